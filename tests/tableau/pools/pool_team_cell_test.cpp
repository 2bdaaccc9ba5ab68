// A team pool on the mat table with the fight clock and "Equipe" ticked, on
// Tableau's shipped settings: a click on either cell of an encounter in the
// pool grid opens that encounter as its label under the grid ("1x3") does,
// and the cells' hint names both ways, without asking for boxes already
// ticked. In French and in English.
//
// A picture of the sheet with the hint of a cell is kept in each language
// in JUDO_WINDOW_SHOTS, on a screen of 1366 x 768.

#include "tests/tableau/message_picture.h"
#include "tests/tableau/pools/second_pc.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

namespace pool_team_cell_test {

// What a click on a team pool's cell or label opens, form "poule".
constexpr int kTeamEncounterHint = 10400;
constexpr int kTeamNeedsSheet = 8410;

struct CellCase {
    const char* name;
    int i;      // the row of the cell clicked
    int j;      // its column
    int label;  // the fight-order label of the encounter: 1x2 2x3 1x3
};

// Named by its case in the test's name and in a failure.
void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << c.name;
}

const CellCase kCells[] = {
    {"Cell1x2", 1, 2, 30}, {"Cell2x1", 2, 1, 30}, {"Cell2x3", 2, 3, 31},
    {"Cell3x2", 3, 2, 31}, {"Cell1x3", 1, 3, 32}, {"Cell3x1", 3, 1, 32},
};

// The main window as it stands on a screen of 1366 x 768, the hint of `cell`
// drawn where it stands; kept as `<name>-fr.png` or `-en.png`.
void keepWithToolTip(QWidget& mainWindow, QWidget& cell, const QString& name, int language)
{
    if (!tableau_test::keepingPictures())
        return;
    const QSize before = mainWindow.size();
    mainWindow.resize(tableau_test::kPictureScreen);
    QApplication::processEvents();
    // The hint as the pointer resting on the cell asks for it.
    QHelpEvent rest(QEvent::ToolTip, cell.rect().center(), cell.mapToGlobal(cell.rect().center()));
    QApplication::sendEvent(&cell, &rest);
    QApplication::processEvents();
    bool tipShown = false;
    tableau_test::keepScreenPicture(name, language, [&](QPainter& painter, const QSize& screen) {
        painter.drawPixmap(0, 0, mainWindow.grab());
        // Placed as on a screen the window fills: under the pointer, moved
        // left as far as it must to stay on the screen.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->inherits("QTipLabel") && top->isVisible()) {
                tipShown = true;
                EXPECT_LE(top->width(), screen.width()) << "the hint is read whole";
                QPoint tip = cell.mapTo(&mainWindow, cell.rect().center()) + QPoint(2, 16);
                tip.setX(std::max(0, std::min(tip.x(), screen.width() - top->width())));
                painter.drawPixmap(tip, top->grab());
            }
        }
    });
    EXPECT_TRUE(tipShown);
    QToolTip::hideText();
    mainWindow.resize(before);
}

class PoolTeamCellTest : public ::testing::TestWithParam<std::tuple<int, CellCase>> {
protected:
    void SetUp() override
    {
        language_ = std::get<0>(GetParam());
        ASSERT_NO_FATAL_FAILURE(second_pc::startOnTheTeamPool(table, language_));
    }

    int language_ = 0;
    tableau_test::ShippedTableau table;
};

TEST_P(PoolTeamCellTest, AClickOnAnEncountersCellOpensItAsItsLabelDoes)
{
    const CellCase& c = std::get<1>(GetParam());
    QLineEdit* cell = table.sheet().Text3(10 * c.i + c.j);
    const QString hint = team_day::shippedText("poule", kTeamEncounterHint, language_);
    EXPECT_EQ(cell->toolTip().toStdString(), hint.toStdString());
    EXPECT_NE(cell->toolTip(), team_day::shippedText("poule", kTeamNeedsSheet, language_))
        << "no box to tick: both are";
    EXPECT_TRUE(hint.contains(QStringLiteral("1x3")));
    if (c.i == 1 && c.j == 3)
        keepWithToolTip(table.mainWindow(), *cell, QStringLiteral("pool-team-cell-hint"), language_);

    second_pc::encounterOpenedBy(table, table.dialogs, [cell] { QTest::mouseClick(cell, Qt::LeftButton); }, true);
    EXPECT_EQ(table.dialogs.pending(), 0) << "the line-ups and the score sheet opened";
    EXPECT_EQ(table.dialogs.windows().count(QStringLiteral("tableau::EncounterSheetWindow")), 1);
    EXPECT_TRUE(table.pools().sheet().labelRed(c.label)) << "the encounter of that cell is saved";
    for (int label : {30, 31, 32}) {
        if (label != c.label) {
            EXPECT_FALSE(table.pools().sheet().labelRed(label)) << label;
        }
    }
    const int a = std::min(c.i, c.j);
    const int b = std::max(c.i, c.j);
    EXPECT_EQ(pool_test::value(table.competition("MS8.mdb"),
                               QStringLiteral("SELECT count(*) FROM Combat WHERE trim(score) <> '' AND "
                                              "((trim(Combattant) = ? AND trim(Adversaire) = ?) OR "
                                              "(trim(Combattant) = ? AND trim(Adversaire) = ?))"),
                               {QString::number(a), QString::number(b), QString::number(b), QString::number(a)})
                  .toInt(),
              2);
    EXPECT_FALSE(table.sheet().Text3(10 * a + b)->text().trimmed().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cells, PoolTeamCellTest, ::testing::Combine(::testing::Values(0, 1), ::testing::ValuesIn(kCells)),
                         [](const ::testing::TestParamInfo<std::tuple<int, CellCase>>& info) {
                             return std::string(std::get<0>(info.param) == 0 ? "French" : "English") + "_"
                                    + std::get<1>(info.param).name;
                         });

}  // namespace pool_team_cell_test
