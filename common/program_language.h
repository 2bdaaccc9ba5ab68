#pragma once
// What a program does once its language is known, beside translating its own
// windows: Qt's own dialogs and buttons follow, and so do the messages of the
// platform, of the shared formats and of the program's logic, whose wording
// stands in the rows "ERREURS" of the text table (the shared ones under the
// program key "SYSTEME", the program's own under its key).
//
// Process-wide, like the language itself: each program calls useLanguage at
// start and after every change of language. One UI thread.

#include "common/texte_langue.h"
#include "platform/result.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace common {

namespace langue_format {
inline constexpr char kProgrammeSysteme[] = "SYSTEME";  // program key of the shared messages
inline constexpr char kFormeMessages[] = "ERREURS";     // form key of every program's messages
}  // namespace langue_format

// The language at `position` of the text table's language list, whose rows
// name the languages `names`: the first column is French, the second English,
// a further one is found by the name its row gives (in that language or in
// English); English when no language has that name.
QLocale languageLocale(int position, const QStringList& names);

// Puts Qt's texts and the messages into the language at `position` of the
// text table of `systemFolder` (a path of this system), for the program of
// `policy`; a position below 0 (no language chosen yet) is the first one. Both are done as far as they can be: an error names the text table
// that could not be read or the missing translation of Qt. Without the text
// table the windows show their French design captions, so the messages and
// Qt's texts take French too, the messages from the table shipped beside the
// program, or from the table's sources compiled into it when that one cannot
// be read either (common/french_messages.h).
platform::Status useLanguage(const TexteLanguePolicy& policy, const QString& systemFolder, int position);

// useLanguage as the programs call it when their windows take a language, at
// start and after each change: a failure goes to the program's error output
// and the program goes on (a window tells its own captions' failure; without
// Qt's translation only Qt's dialogs stay English).
void applyLanguage(const TexteLanguePolicy& policy, const QString& systemFolder, int position);

}  // namespace common
