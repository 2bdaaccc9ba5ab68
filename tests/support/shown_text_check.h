#pragma once
// The check the tests of the programs run under: each text an operator would
// see through the message seam (a message box's text and title, an input
// box's prompt) and each title of a window shown is made of rows of the
// shipped UI-text table (data/sources/langue.csv) in the language of the
// captions the test's windows looked up (of one language, whichever, while
// none did); a text that is not fails the running test and names itself.
//
// A line passes when it is a row; a row whose %1, %2... are filled with
// names, figures or texts of the language; a row followed by such a filling;
// or names and figures alone (paths, file names, words in capitals, a
// capitalised name). A filling passes unless it holds a word that only the
// other language's rows use.
//
// The language a test starts in is the one JUDO_TEST_LANGUAGE names (FRA or
// GBR; FRA when it is not set), with the messages of the libraries and the
// programs loaded in it as a program loads them at its start; the suite runs
// once in each (see the CMakeLists.txt at the top). A window that takes its
// captions in a language brings the messages into it, as a program does when
// its language is chosen, and the check follows.
//
// Process-wide, one UI thread.

#include <QString>
#include <QStringList>

namespace shown_text_check {

// The position in the language list of the language the tests start in.
int startLanguage();

// Installs the check behind the test dialogs and over every window shown,
// and the start language before each test. Once, after the QApplication is
// made and before the tests run.
void install();

// The lines of `text` that are not of the language at `language` (0 French,
// 1 English); empty when all are.
QStringList foreignLines(const QString& text, int language);

// Stops the check for its lifetime: for the tests of the seam itself, whose
// texts are made up.
class Suspended {
public:
    Suspended();
    ~Suspended();
    Suspended(const Suspended&) = delete;
    Suspended& operator=(const Suspended&) = delete;

private:
    bool before_;
};

}  // namespace shown_text_check
