/*
 * Looks captions up in the language column that the settings chose. On a failed lookup it falls
 * back to the design caption and records only the first failure.
 */
#include "enrolda/logic/enrolda_texts.h"

#include "enrolda/logic/enrolda_ini_format.h"

namespace enrolda {

EnroldaTexts::EnroldaTexts(const EnroldaSettings& settings)
    : lookup_(common::kTextesEnrolda, settings.systemFolderPath())
{
    // The language is an offset from the first text column; at 0 or less, selectLanguage() is not
    // called.
    const int position = settings.gColLangue - ini_format::kPremiereColonneTexte;
    if (position > 0) {
        if (platform::Status choisi = lookup_.selectLanguage(position); !choisi)
            failure_ = choisi;
    }
}

QString EnroldaTexts::text(const char* formKey, int number, const QString& designCaption)
{
    auto texte = lookup_.text(QString::fromLatin1(formKey), number, designCaption);
    if (texte)
        return texte.value();
    // Later failures never overwrite the first one.
    if (failure_.ok())
        failure_ = texte.error();
    return designCaption;
}

QString EnroldaTexts::literal(const QString& text)
{
    QString escaped = text;
    // Doubles each ampersand: "Nom & prénom" becomes "Nom && prénom", which is shown as a plain
    // "&".
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace enrolda
