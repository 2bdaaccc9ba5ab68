// A bracket opened from the weight menu on the mat table's shipped settings
// shows its first fights to be fought, with their names, wherever the draw
// put them: a class of 9 the one fight of its first rounds, three windows
// down the sheet; the demo's class of 12 the first of its quarter-finals
// between two competitors, in the second window; a team bracket of 6 its quarter-finals, in the last-rounds
// view, since its clubs reach them through byes; a class fought to its end
// its final and its places, in the last-rounds view. "1er Tour" goes to where
// the first-round fights stand, not to a window of byes.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep a picture of each opening there
// (run under Xvfb with QT_QPA_PLATFORM=xcb and a screen of 1366 x 768).

#include "tableau/bracket/windows/bracket_window.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_mat.h"

#include <QLabel>
#include <QScrollBar>

#include <set>
#include <tuple>
#include <vector>

namespace {

using repechage_draws::competitor;
using repechage_draws::HandDraw;

// As the draw lays out a class it spreads over the eighths of the sheet
// (eight slots each, a first-round window): one competitor in the first slot
// of each eighth listed, a second in its fifth slot where `twice` says.
HandDraw spreadOverEighths(const std::vector<int>& eighths, const std::set<int>& twice, bool teams)
{
    HandDraw draw;
    int number = 1;
    const auto entrant = [&] {
        const int i = number++;
        return teams ? competitor(i, "CLUB " + QByteArray::number(i)) : competitor(i);
    };
    for (const int e : eighths) {
        const int first = 16 * (e - 1) + 1;
        draw.place(first, entrant());
        if (twice.count(e) != 0)
            draw.place(first + 8, entrant());
    }
    draw.at(193).code = " " + QByteArray::number(number - 1);
    return draw;
}

// The first-round records of a class as a draw of Enrolda laid it out, one
// competitor in each, in the order given.
HandDraw placedAt(const std::vector<int>& records)
{
    HandDraw draw;
    int number = 1;
    for (const int record : records)
        draw.place(record, competitor(number++));
    draw.at(193).code = " " + QByteArray::number(number - 1);
    return draw;
}

struct Opening {
    const char* name;
    HandDraw draw;
    bool teams;
    // The view the class opens on: NiveauFenetre and the first-round offset.
    int niveau;
    int offset;
    // The labels that show the fight to be fought: both sides, and its
    // winner's box, empty; for a class fought to its end, its final.
    int side1, side2, winnerBox;
    const char* name1;
    const char* name2;
    // Where "1er Tour" goes from the last-rounds view.
    int firstRoundOffset;
    // The final's winner, for a class with nothing left to fight.
    const char* winner = "";
};

// Eight competitors fought to the final's winner, each fight won by the
// upper competitor.
HandDraw eightFoughtToTheirEnd()
{
    HandDraw draw = repechage_draws::drawOf(8);
    draw.play(0, 6);
    draw.at(193).code = "  8";
    return draw;
}

std::vector<Opening> openings()
{
    return {
        {"class of 9", spreadOverEighths({1, 2, 3, 4, 5, 6, 7, 8}, {4}, false), false,
         tableau::BracketWindow::kNiveauPremierTour, 48, 3, 11, 7, "COMBATTANT 4", "COMBATTANT 5", 48},
        // The demo's class of 12: its first window holds one competitor who
        // reaches the quarter-final box through byes; the first fight stands
        // in the second, at the quarter-final.
        {"demo class of 12", placedAt({1, 17, 25, 41, 49, 57, 65, 73, 89, 97, 113, 121}), false,
         tableau::BracketWindow::kNiveauPremierTour, 16, 3, 11, 7, "COMBATTANT 2", "COMBATTANT 3", 16},
        {"team bracket of 6", spreadOverEighths({1, 2, 3, 5, 6, 7}, {}, true), true,
         tableau::BracketWindow::kNiveauDerniersTours, 0, 0, 2, 1, "CLUB 1", "CLUB 2", 0},
        // Nothing left to fight: the final and the places, with their names.
        {"class of 8 fought to its end", eightFoughtToTheirEnd(), false, tableau::BracketWindow::kNiveauDerniersTours, 0,
         3, 11, 7, "COMBATTANT 1", "COMBATTANT 5", 0, "COMBATTANT 1"},
    };
}

class OpeningViewTest : public tableau_test::ShippedMatTest,
                        public ::testing::WithParamInterface<std::tuple<std::size_t, int>> {
protected:
    tableau::BracketWindow& bracket()
    {
        return dynamic_cast<tableau::BracketWindow&>(*mainWindow().services().bracket);
    }
    QString label(int k) { return mainWindow().Etiquette1(k)->text().trimmed(); }
};

TEST_P(OpeningViewTest, ABracketOpensOnItsFirstFightsToBeFought)
{
    const Opening o = openings().at(std::get<0>(GetParam()));
    const int language = std::get<1>(GetParam());
    o.draw.writeTo(competition(QStringLiteral("MS3.TIV")), 197);
    ShippedTableau::start(language, o.teams);
    chooseClass(3, false);
    ASSERT_NE(bracket().drawFile(), nullptr);
    EXPECT_EQ(dialogs.pending(), 0);

    EXPECT_EQ(bracket().NiveauFenetre(), o.niveau);
    EXPECT_EQ(state.bracket.gVueDerniersTours, o.niveau == tableau::BracketWindow::kNiveauDerniersTours ? 32 : 0);
    EXPECT_EQ(state.bracket.gDecalageVertical, o.offset);
    EXPECT_EQ(label(o.side1), QString::fromLatin1(o.name1));
    EXPECT_EQ(label(o.side2), QString::fromLatin1(o.name2));
    EXPECT_EQ(label(o.winnerBox), QString::fromLatin1(o.winner)) << "a fight still to be fought, or the final fought";
    screen_picture::keep(mainWindow(), QStringLiteral("bracket-opens-%1").arg(QString::fromLatin1(o.name).replace(QLatin1Char(' '), QLatin1Char('-'))),
                         language);

    // From the last rounds, "1er Tour" goes to where the first-round fights
    // stand.
    choose(tableau::Menu::finale);
    choose(tableau::Menu::Tableau);
    EXPECT_EQ(bracket().NiveauFenetre(), tableau::BracketWindow::kNiveauPremierTour);
    EXPECT_EQ(state.bracket.gDecalageVertical, o.firstRoundOffset);
    EXPECT_EQ(mainWindow().Vertical()->value(), o.firstRoundOffset);
    EXPECT_EQ(dialogs.pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Openings, OpeningViewTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, openings().size()), ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<std::tuple<std::size_t, int>>& info) {
                             QString name = QString::fromLatin1(openings().at(std::get<0>(info.param)).name);
                             name.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return name.toStdString() + (std::get<1>(info.param) == 0 ? "_French" : "_English");
                         });

}  // namespace
