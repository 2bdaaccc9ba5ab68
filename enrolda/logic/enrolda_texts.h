#pragma once
// The captions of Enrolda's windows: Texte_Langue under program key "SAISIE"
// in the language that the settings chose (gColLangue).
//
// A text that cannot be looked up (database missing or unreadable) keeps the
// caller's design caption; the first such failure is kept so that the window
// can say why its captions are not translated.
//
// Holds the lookup only; the database is opened within each call. Build one
// per translation pass, after the settings are read. One UI thread.

#include "common/texte_langue.h"
#include "enrolda/logic/enrolda_settings.h"
#include "platform/result.h"

#include <QString>

namespace enrolda {

class EnroldaTexts {
public:
    // Form keys of Enrolda's windows.
    static constexpr char kFormeSaisie[] = "SAISIE";
    static constexpr char kFormeParametres[] = "saisieparam";

    explicit EnroldaTexts(const EnroldaSettings& settings);

    // The text `number` of form `formKey`, or `designCaption` when the lookup fails.
    QString text(const char* formKey, int number, const QString& designCaption);

    // `text` for a button, option, check box, frame or tab, where "&" would
    // otherwise mark a keyboard shortcut ("Nom & prénom").
    static QString literal(const QString& text);

    // The first failure since construction; ok when none.
    const platform::Status& failure() const { return failure_; }

    // The lookup in the chosen language, for windows that take it directly.
    const common::Texte_Langue& lookup() const { return lookup_; }

private:
    common::Texte_Langue lookup_;
    platform::Status failure_;
};

}  // namespace enrolda
