/*
 * Points the answer buttons of every box at the entry window's texts, then applies the chosen
 * language to the whole process.
 */
#include "enrolda/frame/windows/dialogs_language.h"

#include "common/program_language.h"
#include "enrolda/frame/enrolda_ini_format.h"
#include "platform/ui/dialogs.h"

namespace enrolda {

namespace {

// The captions of the boxes' five buttons, from OK on.
constexpr int kTexteBoutonOk = 940;

}  // namespace

void useLanguageInDialogs(const EnroldaSettings& settings, EnroldaTexts& texts)
{
    platform::Dialogs::setAnswerCaptionsFrom(
        [&texts](int number, const QString& design) { return texts.text(EnroldaTexts::kFormeSaisie, number, design); },
        kTexteBoutonOk);
    // applyLanguage counts languages from the first text column, hence the subtraction from the
    // settings' column.
    common::applyLanguage(common::kTextesEnrolda, settings.systemFolderPath(),
                          settings.gColLangue - ini_format::kPremiereColonneTexte);
}

}  // namespace enrolda
