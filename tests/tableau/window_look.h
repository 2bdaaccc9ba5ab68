#pragma once
// A window of Tableau looked at as the operator sees it, in the shipped UI
// texts: shown at its opening size, its picture kept in the folder named by
// JUDO_WINDOW_SHOTS, no text cut, every text (its menus' too) readable and
// of the chosen language.
// Header-only test support; one UI thread.

#include "tests/support/shipped_system_folder.h"
#include "tests/support/window_check.h"
#include "tests/tableau/tableau_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>

#include <functional>

namespace tableau_test {

// The captions of a main window's visible menus and of the visible items of
// those that open.
inline QStringList menuTexts(const QWidget& window)
{
    QStringList texts;
    const auto* main = qobject_cast<const QMainWindow*>(&window);
    if (!main || !main->menuWidget())
        return texts;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (const QAction* a : actions) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            texts << a->text();
            // A disabled menu does not open: its items are not seen.
            if (a->menu() && a->isEnabled())
                walk(a->menu()->actions());
        }
    };
    walk(main->menuWidget()->actions());
    return texts;
}

// The texts the program ships (BASEMUL.mdb generated from langue.csv) in
// the test's system folder.
inline void useShippedTexts(const TableauFolders& folders)
{
    shipped_system_folder::copyInto(folders.system(), {QString::fromLatin1(common::langue_format::kNomBase)});
}

// `language`: 0 French, 1 English (the Langue setting). `data`: texts shown
// as they are stored (names, clubs, scores). `hiddenOnPurpose`: labels
// whose text is not to be seen (object names). The window's texts all have
// their rows: none was added to the shipped texts in `folders`.
inline void lookAt(const TableauFolders& folders, QWidget& window, const QString& name, int language,
                   const QStringList& data = {}, const QStringList& hiddenOnPurpose = {})
{
    static const window_check::LanguageTexts french = window_check::LanguageTexts::fromSources(
        QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"), 0);
    static const window_check::LanguageTexts english = window_check::LanguageTexts::fromSources(
        QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"), 1);
    const QString shown = QStringLiteral("%1-%2").arg(name, language == 0 ? QStringLiteral("fr") : QStringLiteral("en"));
    window_check::showAtOpeningSize(window);
    window_check::keepPicture(window, shown);
    EXPECT_TRUE(window_check::nothingCut(window)) << shown.toStdString();
    EXPECT_TRUE(window_check::textsReadable(window, hiddenOnPurpose)) << shown.toStdString();
    const window_check::LanguageTexts& texts = language == 0 ? french : english;
    EXPECT_TRUE(texts.allTextsOfLanguage(window, data)) << shown.toStdString();
    QStringList foreignMenus;
    for (const QString& caption : menuTexts(window)) {
        // A row holds its access key as the menu does.
        if (!texts.ofLanguage(caption, data) && !texts.ofLanguage(window_check::shownText(caption), data))
            foreignMenus << caption;
    }
    EXPECT_TRUE(foreignMenus.isEmpty()) << shown.toStdString() << ": menus not of the language: "
                                        << foreignMenus.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(french.noRowAddedTo(folders.system() + QStringLiteral("BASEMUL.mdb"))) << shown.toStdString();
}

}  // namespace tableau_test
