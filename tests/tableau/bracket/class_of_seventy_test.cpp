// A class of seventy on two sheets walked on the mat's two PCs, both on the
// settings Tableau ships and opening the table PC's competition folder:
// both open the class on its first fights to be fought, on the same sheet
// (the second, the first sheet being fought to its end); the mouse wheel
// over the sheet scrolls it; "1er Tour" and "Der. Tour" go where they say
// on the sheet shown, wherever the operator stood; and no board, window or
// parameters leave the class menus (Age, Poids, "Tableau 2") greyed.

#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/repechage/windows/two_sheet_repechage_window.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_mat.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <optional>

// Named: the tests of a folder are compiled together.
namespace class_of_seventy_test {

using tableau::Menu;

// One PC of the mat: Tableau as it first starts on its shipped settings.
class SeventyPc : public tableau_test::ShippedTableau {
public:
    tableau::BracketWindow& bracket() { return dynamic_cast<tableau::BracketWindow&>(*mainWindow().services().bracket); }
    QString label(int k) { return mainWindow().Etiquette1(k)->text().trimmed(); }
    QStringList labels()
    {
        QStringList all;
        for (int k = 0; k < 15; ++k)
            all << label(k);
        return all;
    }
    // The class menus an operator goes on to another class with.
    void expectClassMenusOpen(const char* after)
    {
        for (const Menu m : {Menu::age, Menu::pds, Menu::tablplus64})
            EXPECT_TRUE(mainWindow().action(m)->isEnabled()) << after << ": menu " << int(m);
    }
    // A turn of the mouse wheel over label k, `notches` towards the user.
    void wheel(int k, int notches)
    {
        QLabel* over = mainWindow().Etiquette1(k);
        const QPointF at(4, 4);
        QWheelEvent turn(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &turn);
    }
};

class ClassOfSeventyTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        language = GetParam();
        writeWeights(table);
        // The first sheet fought to its winner, nothing fought on the second.
        repechage_draws::seventy(1).writeTo(table.competition(QStringLiteral("MS3.TIV")), 492);
        table.start(language);
        // The display's dialog seam, installed last, answers both PCs.
        display.emplace();
        writeWeights(*display);
        display->start(language);
        display->state.classe.gDossierCategorie = table.folders.competition() + QLatin1Char('/');
    }

    void TearDown() override
    {
        display.reset();
        table.program.reset();
    }

    static void writeWeights(const SeventyPc& pc)
    {
        test_files::write(pc.folders.system() + QStringLiteral("catpoids.dbf"),
                          test_dbf::table(test_dbf::kCatpoidsFields, {{"M", "S", "1", "-60", "4", "00"},
                                                                      {"M", "S", "2", "-66", "4", "00"},
                                                                      {"M", "S", "3", "-73", "4", "00"},
                                                                      {"M", "S", "4", "-81", "4", "00"}}));
    }

    int language = 0;
    SeventyPc table;
    std::optional<SeventyPc> display;
};

TEST_P(ClassOfSeventyTest, BothPcsOpenTheClassOnItsFirstFightsAndItsSheetIsWalkedWithTheWheelAndTheMenus)
{
    // Both PCs open the class where its first fights to be fought stand:
    // the second sheet, its first window, COMBATTANT 36 against 37.
    table.chooseClass(3, false);
    display->chooseClass(3, false);
    for (SeventyPc* pc : {&table, &*display}) {
        SCOPED_TRACE(pc == &table ? "table" : "display");
        ASSERT_EQ(pc->state.classe.gNbCombattants, 70);
        EXPECT_EQ(pc->state.bracket.gBaseFeuille, 300);
        EXPECT_EQ(pc->bracket().NiveauFenetre(), tableau::BracketWindow::kNiveauPremierTour);
        EXPECT_EQ(pc->state.bracket.gDecalageVertical, 0);
        EXPECT_EQ(pc->label(0), QStringLiteral("COMBATTANT 36"));
        EXPECT_EQ(pc->label(2), QStringLiteral("COMBATTANT 37"));
        EXPECT_EQ(pc->label(1), QString()) << "their fight, to be fought";
        pc->expectClassMenusOpen("the class opened");
    }
    EXPECT_EQ(table.labels(), display->labels()) << "the same sheet on both PCs";
    screen_picture::keep(table.mainWindow(), QStringLiteral("class-of-seventy-opens"), language);

    // The wheel over the sheet: two notches down, one up.
    table.wheel(4, 2);
    EXPECT_EQ(table.mainWindow().Vertical()->value(), 32);
    EXPECT_EQ(table.state.bracket.gDecalageVertical, 32);
    EXPECT_EQ(table.label(0), QStringLiteral("COMBATTANT 52"));
    table.wheel(0, -1);
    EXPECT_EQ(table.state.bracket.gDecalageVertical, 16);
    EXPECT_EQ(table.label(0), QStringLiteral("COMBATTANT 44"));
    screen_picture::keep(table.mainWindow(), QStringLiteral("class-of-seventy-wheel"), language);

    // "1er Tour" from where the wheel left the view: the first fights of
    // the sheet shown.
    table.choose(Menu::Tableau);
    EXPECT_EQ(table.state.bracket.gDecalageVertical, 0);
    EXPECT_EQ(table.mainWindow().Vertical()->value(), 0);
    EXPECT_EQ(table.label(0), QStringLiteral("COMBATTANT 36"));

    // "Der. Tour", then the first sheet by its menu: "1er Tour" there goes
    // where its first-round fights stand, "Der. Tour" to its final.
    table.choose(Menu::finale);
    EXPECT_EQ(table.bracket().NiveauFenetre(), tableau::BracketWindow::kNiveauDerniersTours);
    EXPECT_EQ(table.label(7), QString()) << "sheet 2's winner, to be fought";
    table.choose(Menu::tablplus64);
    EXPECT_EQ(table.state.bracket.gBaseFeuille, 0);
    table.wheel(2, 3);
    table.choose(Menu::Tableau);
    EXPECT_EQ(table.state.bracket.gDecalageVertical, 0);
    EXPECT_EQ(table.label(0), QStringLiteral("COMBATTANT 1"));
    EXPECT_EQ(table.label(1), QStringLiteral("COMBATTANT 1")) << "the first fight, fought";
    table.choose(Menu::finale);
    EXPECT_EQ(table.label(7), QStringLiteral("COMBATTANT 1")) << "sheet 1's winner";
    table.expectClassMenusOpen("the views walked");

    // A fight of the second sheet on the display's board (the fight clock
    // ticked in its parameters), its repechage window, its parameters: the
    // class menus stay as they were.
    display->tickFightClock();
    display->expectClassMenusOpen("the parameters closed");
    display->dialogs.driveWindow([&](QDialog& shown) {
        auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
        EXPECT_EQ(board.Label5(0)->text().trimmed(), QStringLiteral("COMBATTANT 36"));
        QTest::keyClick(&board, Qt::Key_Space);
        display->clock.advance(60'000);
        QTest::keyClick(&board, Qt::Key_I, Qt::ShiftModifier);
        QTest::keyClick(&board, Qt::Key_V, Qt::ShiftModifier);
    });
    QTest::mouseClick(display->mainWindow().Etiquette1(0), Qt::LeftButton);
    EXPECT_EQ(display->dialogs.pending(), 0);
    EXPECT_TRUE(display->dialogs.messages().isEmpty());
    display->expectClassMenusOpen("the board closed");
    display->choose(Menu::Tableau);
    EXPECT_EQ(display->label(1), QStringLiteral("COMBATTANT 36"));
    display->dialogs.driveWindow([](QDialog& shown) { shown.reject(); });
    display->choose(Menu::rep);
    EXPECT_EQ(display->dialogs.pending(), 0);
    display->expectClassMenusOpen("the repechage window closed");
}

INSTANTIATE_TEST_SUITE_P(Languages, ClassOfSeventyTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace class_of_seventy_test
