#pragma once
// A window of Tableau looked at as the operator sees it, in the shipped UI
// texts: shown at its opening size, its picture kept in the folder named by
// JUDO_WINDOW_SHOTS, no text cut, every text readable and of the chosen
// language.
// Header-only test support; one UI thread.

#include "tests/support/window_check.h"
#include "tests/tableau/tableau_fixture.h"

#include <QDir>
#include <QFile>

namespace tableau_test {

// The texts the program ships (BASEMUL.mdb generated from langue.csv) in
// the test's system folder.
inline void useShippedTexts(const TableauFolders& folders)
{
    const QString shipped = QStringLiteral(JUDO_BINARY_DIR "/data/system/BASEMUL.mdb");
    const QString target = folders.system() + QStringLiteral("BASEMUL.mdb");
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(shipped, target)) << shipped.toStdString();
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

// `language`: 0 French, 1 English (the Langue setting). `data`: texts shown
// as they are stored (names, clubs, scores). The window's texts all have
// their rows: none was added to the shipped texts in `folders`.
inline void lookAt(const TableauFolders& folders, QWidget& window, const QString& name, int language,
                   const QStringList& data = {})
{
    static const window_check::LanguageTexts french = window_check::LanguageTexts::fromSources(
        QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"), 0);
    static const window_check::LanguageTexts english = window_check::LanguageTexts::fromSources(
        QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"), 1);
    const QString shown = QStringLiteral("%1-%2").arg(name, language == 0 ? QStringLiteral("fr") : QStringLiteral("en"));
    window_check::showAtOpeningSize(window);
    window_check::keepPicture(window, shown);
    EXPECT_TRUE(window_check::nothingCut(window)) << shown.toStdString();
    EXPECT_TRUE(window_check::textsReadable(window)) << shown.toStdString();
    EXPECT_TRUE((language == 0 ? french : english).allTextsOfLanguage(window, data)) << shown.toStdString();
    EXPECT_TRUE(french.noRowAddedTo(folders.system() + QStringLiteral("BASEMUL.mdb"))) << shown.toStdString();
}

}  // namespace tableau_test
