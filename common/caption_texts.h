#pragma once
// The captions of a program's windows and printed pages: Texte_Langue in the
// language its settings chose, with the design caption kept wherever the
// lookup fails (database missing or unreadable). The first failure is kept so
// that a window can say why its captions are not translated.
//
// Holds the lookup only; the database is opened within each call. One UI thread.

#include "common/texte_langue.h"
#include "platform/result.h"

#include <QString>

namespace common {

class CaptionTexts {
public:
    // The texts of the program of `policy` in `systemFolder`, in the text
    // column `textColumn` (the programs' gColLangue: langue_format::
    // kColonneFrancais for French, 0 before a language is loaded). A column
    // past French that the table does not list reads French.
    CaptionTexts(const TexteLanguePolicy& policy, const QString& systemFolder, int textColumn);

    // The text `number` of form `formKey`, or `designCaption` when the lookup fails.
    QString text(const char* formKey, int number, const QString& designCaption);

    // The text `number` of form `formKey` as text() gives it, but where the
    // table has no text of the language in use for it (its row missing, or
    // added with its French text only) the design caption of that language:
    // `french` in French, `english` in English (the languages the programs
    // ship; any further language takes French). For the captions whose
    // design was a form's name ("Form3"), which reads as nothing.
    QString text(const char* formKey, int number, const QString& french, const QString& english);

    // `text` for a button, option, check box, frame, tab or menu entry, where
    // "&" would otherwise mark a keyboard shortcut ("Nom & prénom").
    static QString literal(const QString& text);

    // The first failure since construction; ok when none.
    const platform::Status& failure() const { return failure_; }

    // The lookup in the chosen language, for windows that take it directly.
    const Texte_Langue& lookup() const { return lookup_; }

private:
    void noteFailure(const platform::Status& status);

    Texte_Langue lookup_;
    platform::Status failure_;
};

}  // namespace common
