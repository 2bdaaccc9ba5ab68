// Tableau's first start: with no language in its settings it asks for one, in
// French, in its parameters window over the main window; the language chosen
// is kept, Qt's own dialogs follow it, and the next start asks nothing.

#include "platform/qt_translations.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/windows/main_window.h"
#include "tests/support/first_start.h"
#include "tests/tableau/other_parts.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QAction>
#include <QDialog>

#include <gtest/gtest.h>

namespace {

using tableau::MainWindow;
using tableau::Menu;
using tableau_test::TableauFolders;

using first_start::qtCancel;

class TableauFirstStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Dialogs::setAnswerCaptions({});
        tableau_test::useShippedTexts(folders);
    }
    void TearDown() override
    {
        platform::Dialogs::setAnswerCaptions({});
        EXPECT_TRUE(platform::useQtTranslations(QLocale(QLocale::English)).ok());
    }

    // Starts the program as its main() does.
    MainWindow& start()
    {
        state = folders.state();
        feuille = std::make_unique<MainWindow>(state);
        parts.installIn(*feuille);
        feuille->Form_Initialize();
        feuille->show();
        feuille->askLanguageAtFirstStart();
        return *feuille;
    }

    TableauFolders folders;
    tableau::TableauState state;
    platform::ScriptedDialogs dialogs;
    tableau_test::OtherParts parts;
    std::unique_ptr<MainWindow> feuille;
};

TEST_F(TableauFirstStartTest, AsksTheLanguageInFrenchAndKeepsTheOneChosen)
{
    dialogs.driveWindow(first_start::chooseEnglishAskedInFrench("tableau::ParametersWindow"));
    MainWindow& f = start();
    EXPECT_EQ(dialogs.windows(), QList<QString>{QStringLiteral("tableau::ParametersWindow")});
    EXPECT_EQ(f.action(Menu::sexe)->menu()->title(), QStringLiteral("&Sex"));
    EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));

    // The next start asks nothing and opens in English.
    feuille.reset();
    MainWindow& again = start();
    EXPECT_EQ(dialogs.windows().size(), 1);
    EXPECT_EQ(again.action(Menu::sexe)->menu()->title(), QStringLiteral("&Sex"));
}

TEST_F(TableauFirstStartTest, AStoredLanguageIsNotAskedAgain)
{
    folders.writeIni("[PARAM]\r\nLangue=0\r\n");
    MainWindow& f = start();
    EXPECT_TRUE(dialogs.windows().isEmpty());
    EXPECT_EQ(f.action(Menu::sexe)->menu()->title(), QStringLiteral("&Sexe"));
    EXPECT_EQ(qtCancel(), QStringLiteral("Annuler"));
}

}  // namespace
