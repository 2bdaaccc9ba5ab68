// A class of seventy fought to its final on a mat PC that starts in the
// language its settings hold (`Langue=1` for English, as the parameters
// window writes it once English is chosen), on the settings Tableau ships:
// the menu bar shows "Barrage" ("Play-offs") and "Pts" ("Points") beside
// "Tableau 2", the final between the sheets is entered there, and closing
// the parameters window, with or without a change of language, leaves the
// menus as the class's system shows them.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep pictures of the menu bar and of
// the final's window there (run under Xvfb with QT_QPA_PLATFORM=xcb and a
// screen of 1366 x 768).

#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/bracket/windows/sheets_final_dialog.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_mat.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Named: the tests of a folder are compiled together.
namespace sheets_final_every_language_test {

using tableau::Menu;

class SheetsFinalEveryLanguageTest : public tableau_test::ShippedMatTest, public ::testing::WithParamInterface<int> {
protected:
    // The menu as the menu bar shows it: there, and open to a click.
    bool offered(Menu m)
    {
        QAction* action = mainWindow().action(m);
        return mainWindow().menuBar()->actions().contains(action) && action->isVisible() && action->isEnabled();
    }

    // The menus a bracket class of two sheets needs, every one offered.
    void expectTheClassMenus(const char* when)
    {
        for (const Menu m : {Menu::xfinale, Menu::Corg, Menu::tablplus64, Menu::Tableau, Menu::finale, Menu::rep,
                             Menu::age, Menu::pds, Menu::sort})
            EXPECT_TRUE(offered(m)) << when << ": " << tableau::MenuBar::name(m).toStdString() << " \""
                                    << mainWindow().action(m)->text().toStdString() << "\"";
    }

    // The parameters window opened, `language` chosen in its list, closed.
    void chooseLanguage(int language)
    {
        dialogs.driveWindow([language](QDialog& shown) {
            dynamic_cast<tableau::ParametersWindow&>(shown).List1()->setCurrentRow(language);
            shown.reject();
        });
        choose(Menu::param);
        ASSERT_EQ(dialogs.pending(), 0);
        ASSERT_EQ(state.settings.gLangue, language);
    }

    QByteArray record(int n) { return repechage_draws::recordOf(test_files::read(competition(QStringLiteral("MS3.TIV"))), n); }
};

TEST_P(SheetsFinalEveryLanguageTest, AClassOverSixtyFourIsFoughtToItsFinalAndTheParametersKeepItsMenus)
{
    const int language = GetParam();
    // Both sheets fought to their winners, the final between them to fight.
    repechage_draws::seventy(2).writeTo(competition(QStringLiteral("MS3.TIV")), 492);
    startWithLanguageStored(language);
    chooseClass(3, false);
    ASSERT_EQ(state.classe.gNbCombattants, 70);
    expectTheClassMenus("the class opened");
    screen_picture::keep(mainWindow(), QStringLiteral("final-between-sheets-menus"), language);

    // The final between the sheets, from its menu: COMBATTANT 36 wins it by
    // ippon.
    bool barrageShown = false;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& barrage = dynamic_cast<tableau::SheetsFinalDialog&>(shown);
        barrageShown = true;
        EXPECT_EQ(barrage.Label1(6)->text().trimmed(), QStringLiteral("COMBATTANT 1"));
        EXPECT_EQ(barrage.Label1(7)->text().trimmed(), QStringLiteral("COMBATTANT 36"));
        dialogs.driveWindow([](QDialog& resultShown) {
            auto& result = dynamic_cast<tableau::ResultDialog&>(resultShown);
            EXPECT_EQ(result.Etiquette1()->text().trimmed(), QStringLiteral("COMBATTANT 36"));
            QTest::mouseClick(result.Label1(0), Qt::LeftButton);
            QTest::mouseClick(result.Commande1(), Qt::LeftButton);
        });
        QTest::mouseClick(barrage.Label1(7), Qt::LeftButton);
        EXPECT_EQ(barrage.Label1(8)->text().trimmed(), QStringLiteral("COMBATTANT 36")) << "the champion";
        screen_picture::keep(barrage, QStringLiteral("final-between-sheets-fought"), language);
        barrage.Command1()->click();
    });
    ASSERT_TRUE(offered(Menu::xfinale)) << "no final between the sheets on this PC";
    choose(Menu::xfinale);
    EXPECT_TRUE(barrageShown);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(record(200).mid(28, 20), QByteArray("COMBATTANT 36       "));
    EXPECT_EQ(record(200).mid(66, 5), QByteArray("1000 "));

    // The parameters closed without a change, then with the other language
    // chosen and with this one again: the class keeps its menus.
    chooseLanguage(language);
    expectTheClassMenus("the parameters closed");
    chooseLanguage(1 - language);
    expectTheClassMenus("the other language chosen");
    chooseLanguage(language);
    expectTheClassMenus("this language chosen again");
}

INSTANTIATE_TEST_SUITE_P(Languages, SheetsFinalEveryLanguageTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace sheets_final_every_language_test
