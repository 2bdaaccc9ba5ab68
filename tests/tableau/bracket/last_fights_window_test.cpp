// The last fights' window ("Barrage", "Play-offs" in English) on a mat PC
// on the settings Tableau ships, in French and in English, reached from the
// main window's menu as the operator reaches it:
//
// - a bracket of four whose final is entered there shows its champion in
//   the bracket at once, without going to "Der. Tour" again;
// - a class of seventy whose sheets' finals were fought after "Rep." last
//   showed them shows both bronze fights whole: each takes the other
//   sheet's beaten finalist as "Rep." would, and is fought there.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep pictures of the window there
// (run under Xvfb with QT_QPA_PLATFORM=xcb and a screen of 1366 x 768).

#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/bracket/windows/sheets_final_dialog.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_mat.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// Named: the tests of a folder are compiled together.
namespace last_fights_window_test {

using repechage_draws::competitor;
using repechage_draws::HandDraw;
using tableau::Menu;

class LastFightsWindowTest : public tableau_test::ShippedMatTest, public ::testing::WithParamInterface<int> {
protected:
    QByteArray record(int n)
    {
        return repechage_draws::recordOf(test_files::read(competition(QStringLiteral("MS3.TIV"))), n);
    }

    // "Barrage" from the menu; `inside` looks at the window and clicks in it
    // before "Tableau" closes it.
    void playOffs(const std::function<void(tableau::SheetsFinalDialog&)>& inside)
    {
        bool shown = false;
        dialogs.driveWindow([&](QDialog& window) {
            auto& barrage = dynamic_cast<tableau::SheetsFinalDialog&>(window);
            shown = true;
            inside(barrage);
            barrage.Command1()->click();
        });
        choose(Menu::xfinale);
        EXPECT_TRUE(shown);
        EXPECT_EQ(dialogs.pending(), 0);
    }

    // A click on box `box`, whose competitor `winner` wins by ippon in the
    // result dialog.
    void win(tableau::SheetsFinalDialog& barrage, int box, const QString& winner)
    {
        dialogs.driveWindow([&](QDialog& shown) {
            auto& result = dynamic_cast<tableau::ResultDialog&>(shown);
            EXPECT_EQ(result.Etiquette1()->text().trimmed(), winner);
            QTest::mouseClick(result.Label1(0), Qt::LeftButton);
            QTest::mouseClick(result.Commande1(), Qt::LeftButton);
        });
        QTest::mouseClick(barrage.Label1(box), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0) << "box " << box;
    }
};

TEST_P(LastFightsWindowTest, AFinalEnteredThereShowsItsChampionInTheBracketAtOnce)
{
    const int language = GetParam();
    // Four competitors one every sixteenth slot, fought to the final:
    // COMBATTANT 1 and COMBATTANT 3 are the finalists.
    HandDraw draw = repechage_draws::drawOf(4);
    draw.play(0, 5);
    draw.at(193).code = "  4";
    draw.writeTo(competition(QStringLiteral("MS3.TIV")), 197);
    start(language);
    chooseClass(3, false);
    choose(Menu::finale);
    ASSERT_EQ(mainWindow().Etiquette1(7)->text().trimmed(), QString()) << "no champion yet";

    playOffs([&](tableau::SheetsFinalDialog& barrage) {
        EXPECT_EQ(barrage.Label1(6)->text().trimmed(), QStringLiteral("COMBATTANT 1"));
        EXPECT_EQ(barrage.Label1(7)->text().trimmed(), QStringLiteral("COMBATTANT 3"));
        win(barrage, 7, QStringLiteral("COMBATTANT 3"));
        EXPECT_EQ(barrage.Label1(8)->text().trimmed(), QStringLiteral("COMBATTANT 3"));
    });
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(record(64).mid(28, 20), QByteArray("COMBATTANT 3        "));
    EXPECT_EQ(mainWindow().Etiquette1(7)->text().trimmed().toStdString(), "COMBATTANT 3")
        << "the champion, without \"Der. Tour\" again";
}

TEST_P(LastFightsWindowTest, BetweenTwoSheetsBothBronzeFightsTakeTheOtherSheetsBeatenFinalist)
{
    const int language = GetParam();
    // Both sheets fought to their winners: COMBATTANT 1 beat COMBATTANT 33
    // in sheet 1's final, COMBATTANT 36 beat COMBATTANT 68 in sheet 2's.
    // Each sheet's repechage was fought to its final (COMBATTANT 2 and 37
    // won them) while the other sheet's final was still to fight: the
    // bronze entries, 149 and 171, are empty.
    HandDraw draw = repechage_draws::seventy(2);
    draw.at(138) = competitor(2);
    draw.at(160) = competitor(37);
    draw.writeTo(competition(QStringLiteral("MS3.TIV")), 492);
    ASSERT_EQ(record(149), hand_draw::kBlankRecord);
    ASSERT_EQ(record(171), hand_draw::kBlankRecord);
    start(language);
    chooseClass(3, false);
    ASSERT_EQ(state.classe.gNbCombattants, 70);

    playOffs([&](tableau::SheetsFinalDialog& barrage) {
        const auto box = [&barrage](int k) { return barrage.Label1(k)->text().trimmed().toStdString(); };
        EXPECT_EQ(box(0), "COMBATTANT 2");
        EXPECT_EQ(box(3), "COMBATTANT 37");
        EXPECT_EQ(box(4), "COMBATTANT 33") << "sheet 1's beaten finalist";
        ASSERT_EQ(box(1), "COMBATTANT 68") << "sheet 2's beaten finalist";
        screen_picture::keep(barrage, QStringLiteral("play-offs-bronze-fights"), language);
        win(barrage, 1, QStringLiteral("COMBATTANT 68"));
        EXPECT_EQ(box(2), "COMBATTANT 68");
    });
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // The entries hold them as "Rep." writes them, and sheet 1's bronze
    // fight its winner.
    EXPECT_EQ(record(149).left(48), hand_draw::handRecord(competitor(68)).left(48));
    EXPECT_EQ(record(171).left(48), hand_draw::handRecord(competitor(33)).left(48));
    EXPECT_EQ(record(148).mid(28, 20), QByteArray("COMBATTANT 68       "));
    EXPECT_EQ(record(148).mid(66, 5), QByteArray("1000 "));
}

INSTANTIATE_TEST_SUITE_P(Languages, LastFightsWindowTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace last_fights_window_test
