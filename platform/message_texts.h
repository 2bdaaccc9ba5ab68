#pragma once
// The wording of the messages that the libraries put into their errors, in
// the program's language. Every message has a number among the rows "ERREURS"
// of the UI-text table: the platform's and the shared formats' under the
// program key "SYSTEME", each program's own logic under its own key. The
// program loads the rows of its language at start and at every change of
// language (common::useLanguage); until then, and in the tests of the
// libraries, the English wording written beside the number holds.
//
// Process-wide state, read and replaced on the one UI thread.

#include <QHash>
#include <QString>

namespace platform {

struct MessageText {
    int number;
    const char* english;  // UTF-8; %1, %2... stand for what the message names
};

// `text` in the language loaded last; its English wording when no language
// is loaded or the loaded rows lack its number.
QString wording(const MessageText& text);

// The position in the text table's language list of the English wording
// written beside each number: the second language's column.
inline constexpr int kWordingLanguage = 1;

// Replaces the wording in use (number to text) by the rows of the language at
// `language` in the text table's language list. An empty table brings back
// the English wording.
void setMessageTexts(QHash<int, QString> texts, int language = kWordingLanguage);

// The position in the language list of the language the messages are in:
// the one loaded last, kWordingLanguage while no rows are loaded. A number
// the loaded rows lack still speaks its English wording.
int messageLanguage();

// What is told of the language each caption a window looks up is in (see
// common::Texte_Langue::text): the tests' check, which keeps the messages in
// the language of the windows as a program does when it loads both together.
// None in the programs.
using ShownLanguageObserver = void (*)(int language);
inline ShownLanguageObserver shownLanguageObserver = nullptr;

// What the system's error number `error` (errno) means, in the program's
// language for the errors a competition meets (a full or read-only disk, a
// refused access, a missing file); the number with the system's own wording
// for the others.
QString systemErrorText(int error);

}  // namespace platform

// A list of messages is written once as M(name, number, "English wording")
// entries: the first macro declares each entry as a constant, the second
// names it in an array of the whole list (which the tests walk).
#define JUDO_DECLARE_MESSAGE_TEXT(name, number, english) inline constexpr ::platform::MessageText name{number, english};
#define JUDO_LIST_MESSAGE_TEXT(name, number, english) name,
