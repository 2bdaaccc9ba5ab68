// The class menus of a mat's display PC showing a pool sheet of the table
// PC's folder, both on the settings Tableau ships: the operator ticks the
// refresh and the fight clock in the parameters once the pool is shown,
// then a bout is fought on his board. Age and Poids stay open throughout,
// so that he goes on to another class without choosing Sexe again.

#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tests/tableau/pools/second_pc.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

// Named: the tests of a folder are compiled together.
namespace pool_class_menus_test {

using tableau::Menu;

class PoolClassMenusTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        second_pc::writeShippedWeights(table.folders);
        second_pc::writeCompetition(table);
        table.start(GetParam());
        display.emplace();
        display->startBeside(table, GetParam(), false);
    }

    void expectClassMenusOpen(const char* after)
    {
        for (const Menu m : {Menu::age, Menu::pds})
            EXPECT_TRUE(display->mainWindow().action(m)->isEnabled()) << after << ": menu " << int(m);
    }

    tableau_test::ShippedTableau table;
    std::optional<second_pc::SecondPc> display;
};

TEST_P(PoolClassMenusTest, TheParametersAndTheBoardLeaveAgeAndPoidsOpen)
{
    display->chooseClass(second_pc::kFour);
    expectClassMenusOpen("the pool opened");
    display->tickRefresh();
    expectClassMenusOpen("the refresh ticked");
    display->tickFightClock();
    expectClassMenusOpen("the fight clock ticked");

    // Bout 1x2 on the board, won by ippon by the coloured side.
    display->dialogs.driveWindow([this](QDialog& shown) {
        auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
        QTest::keyClick(&board, Qt::Key_Space);
        display->clock.advance(60'000);
        QTest::keyClick(&board, Qt::Key_I, Qt::ShiftModifier);
        QTest::keyClick(&board, Qt::Key_V, Qt::ShiftModifier);
    });
    second_pc::chooseBout(*display, 40);
    EXPECT_EQ(display->dialogs.pending(), 0);
    expectClassMenusOpen("the board closed");
}

INSTANTIATE_TEST_SUITE_P(Languages, PoolClassMenusTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace pool_class_menus_test
