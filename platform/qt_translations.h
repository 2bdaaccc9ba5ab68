#pragma once
// Qt's own texts (the file, print and colour dialogs, the standard buttons,
// the context menus of text boxes) in the program's language, from the
// translations of Qt installed on this machine (Debian's
// qt6-translations-l10n).
//
// Process-wide: the translation lives in the application until the next
// call replaces it. Call on the UI thread after the QCoreApplication exists.

#include "platform/result.h"

#include <QLocale>
#include <QString>

namespace platform {

// Installs Qt's translation of `language` in place of the one installed
// before; English needs none and removes it. NotFound when this machine has
// no translation of Qt for that language: Qt's texts then stay English.
Status useQtTranslations(const QLocale& language);

// The folder Qt's translations are read from.
QString qtTranslationsFolder();

}  // namespace platform
