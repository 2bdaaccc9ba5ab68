#pragma once
// Qt's own file dialogs (those a program opens and those Qt opens itself,
// as the print dialog's choice of a PDF file) show sizes and dates in the
// program's language. Qt writes them in the language of the machine's
// locale, read once at the start, where the file types and every other text
// of the dialog follow the language the program chose (Qt's translation and
// the default locale, platform/qt_translations.h).
//
// Process-wide; one UI thread.

namespace platform {

// From now on every Qt file dialog shown writes its sizes and dates in the
// default locale's language. Installed once; later calls do nothing. Call
// after the QApplication exists.
void followLanguageInFileDialogs();

}  // namespace platform
