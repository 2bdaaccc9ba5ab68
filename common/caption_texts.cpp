/*
 * Gives form captions in the program's language. A text lookup built over the system folder
 * supplies each text, the design or French/English caption serves when the lookup fails, and only
 * the first failure is kept.
 */
#include "common/caption_texts.h"

namespace common {

// A textColumn one past the French column selects language setting firstLanguageSetting + 1; at or
// below the French column, no language is selected here.
CaptionTexts::CaptionTexts(const TexteLanguePolicy& policy, const QString& systemFolder, int textColumn)
    : lookup_(policy, systemFolder)
{
    // The policy says how the program stores its language: as a position in
    // the language list or as the column itself.
    if (textColumn > langue_format::kColonneFrancais)
        noteFailure(lookup_.selectLanguage(textColumn - langue_format::kColonneFrancais + policy.firstLanguageSetting));
}

QString CaptionTexts::text(const char* formKey, int number, const QString& designCaption)
{
    auto texte = lookup_.text(QString::fromLatin1(formKey), number, designCaption);
    if (texte)
        return texte.value();
    noteFailure(texte.error());
    return designCaption;
}

QString CaptionTexts::text(const char* formKey, int number, const QString& french, const QString& english)
{
    constexpr int kAnglais = 1;
    const QString inLanguage = lookup_.languagePosition() == kAnglais ? english : french;
    auto texte = lookup_.text(QString::fromLatin1(formKey), number, french, inLanguage);
    if (texte)
        return texte.value();
    noteFailure(texte.error());
    return inLanguage;
}

// Doubling each & keeps Qt from reading it as a shortcut marker, so "A&B" displays as written.
QString CaptionTexts::literal(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void CaptionTexts::noteFailure(const platform::Status& status)
{
    // Later failures never overwrite the first one recorded.
    if (failure_.ok() && !status.ok())
        failure_ = status;
}

}  // namespace common
