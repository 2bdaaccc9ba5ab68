// The board's cells, keys, banner, round texts and layout as tables.
#include "tableau/scoreboard/score_cells.h"
#include "tableau/scoreboard/scoreboard_banner.h"
#include "tableau/scoreboard/scoreboard_keys.h"
#include "tableau/scoreboard/scoreboard_layout.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace tableau;

namespace {

// Opponent counts (ippon, waza-ari, yuko, koka) as a text, for the tables.
QString opponentCounts(const ScoreCells& cells, int penaltyIndex)
{
    // Index 0 is the coloured competitor's penalty and index 1 the white one's, so the opponent's
    // ippon to koka counts sit in cells 0 to 3 (white) or 4 to 7 (coloured); the ScoreCells tests
    // below bear this order out.
    const int o = penaltyIndex == 0 ? 0 : 4;
    QString s;
    for (int k = 0; k < 4; ++k)
        s += QString::number(cells.count(o + k));
    return s;
}

// Reads the four bars at the same offset as opponentCounts, one character per bar, so after four
// white penalties the coloured side reads "1111".
QString barsShown(const ScoreCells& cells, int penaltyIndex)
{
    const int o = penaltyIndex == 0 ? 0 : 4;
    QString s;
    for (int k = 0; k < 4; ++k)
        s += cells.bar(o + k).shown ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// One click on a penalty cell: the penalty character it starts from, the button, the character
// expected after it, the opponent's counts once stepped, the step code returned, and the decision
// bar's colour. A decisionColour of 0 means the bar keeps the side's reference colour (see the
// expectation built below).
struct PenaltyCase {
    char from;
    MouseButton button;
    char to;
    const char* opponentAfter;  // opponent's counts starting from 1111
    int stepCode;
    unsigned decisionColour;    // 0: unchanged from opening
};

}  // namespace

TEST(ScoreCells, PenaltyStepsOfBothButtonsForBothCells)
{
    // The first two reference bar colours, the ones a cell reset with false gives decision bars 0
    // and 5, as the bars test further down shows.
    const unsigned pink = ScoreCells::kBarColours[0];
    const unsigned magenta = ScoreCells::kBarColours[1];
    // Forward steps from ' ' to '4' move the opponent's extra point up one count each time; for
    // example '2' to '3' turns 1111 into 1201 and '3' to '4' into 2011. Past '4' the letters H, A,
    // F, M change only the decision colour, and 'B' is inert.
    const PenaltyCase cases[] = {
        {' ', MouseButton::Left, '1', "1112", 112, 0},
        {'1', MouseButton::Left, '2', "1120", 113, 0},
        {'2', MouseButton::Left, '3', "1201", 114, 0},
        {'3', MouseButton::Left, '4', "2011", 115, 0},
        {'4', MouseButton::Left, 'H', "1111", 0, ScoreCells::kRed},
        {'H', MouseButton::Left, 'A', "1111", 0, ScoreCells::kCyan},
        {'A', MouseButton::Left, 'F', "1111", 0, ScoreCells::kGreen},
        {'F', MouseButton::Left, 'M', "1111", 0, ScoreCells::kWhite},
        {'M', MouseButton::Left, 'M', "1111", 0, ScoreCells::kWhite},
        {' ', MouseButton::Right, ' ', "1111", 101, 0},
        {'1', MouseButton::Right, ' ', "1110", 101, 0},
        {'2', MouseButton::Right, '1', "1102", 101, 0},
        {'3', MouseButton::Right, '2', "1021", 101, 0},
        {'4', MouseButton::Right, '3', "0211", 101, magenta},
        {'H', MouseButton::Right, '4', "1111", 0, ScoreCells::kRed},
        {'A', MouseButton::Right, 'H', "1111", 0, ScoreCells::kCyan},
        {'F', MouseButton::Right, 'A', "1111", 0, ScoreCells::kGreen},
        {'M', MouseButton::Right, 'F', "1111", 0, ScoreCells::kGreen},
        {'B', MouseButton::Left, 'B', "1111", 0, 0},
        {'B', MouseButton::Right, 'B', "1111", 0, 0},
    };
    // Each case runs once for each competitor, so both penalty cells must follow the same table.
    for (int index : {0, 1}) {
        for (const PenaltyCase& c : cases) {
            // A fresh ScoreCells for each case, so no count, penalty or colour carries over from
            // the previous click.
            ScoreCells cells;
            cells.reset(false);
            // A stored score is four counts followed by the penalty character; the case's penalty
            // goes on the clicked side and the other side starts at "1111 ".
            const QString own = QStringLiteral("1111") + QLatin1Char(c.from);
            // The first argument is the coloured competitor's score, so index 0 puts the case's
            // penalty on the coloured side.
            cells.setFromScores(index == 0 ? own : QStringLiteral("1111 "), index == 0 ? QStringLiteral("1111 ") : own);
            const auto step = cells.clickPenalty(index, c.button);
            const QString what = QStringLiteral("cell %1 from '%2'").arg(index).arg(QLatin1Char(c.from));
            EXPECT_EQ(cells.penalty(index), QLatin1Char(c.to)) << qPrintable(what);
            EXPECT_EQ(opponentCounts(cells, index), QLatin1String(c.opponentAfter)) << qPrintable(what);
            EXPECT_EQ(step.stepCode, c.stepCode) << qPrintable(what);
            // The decision bar is bar 0 for the coloured cell and bar 5 for the white one; with no
            // colour named, the expectation falls back to pink or magenta respectively.
            const int decisionBar = index == 0 ? 0 : 5;
            const unsigned expected = c.decisionColour != 0 ? c.decisionColour : (index == 0 ? pink : magenta);
            EXPECT_EQ(cells.bar(decisionBar).colour, expected) << qPrintable(what);
        }
    }
}

// Four forward steps of the white penalty from 0000 leave the coloured competitor with only an
// ippon, "1000 ", while the white score carries '4' as its fifth character; stepping back four
// times undoes both.
TEST(ScoreCells, FourStepsForwardThenBackMoveOnlyTheIppon)
{
    ScoreCells cells;
    cells.reset(false);
    cells.setFromScores(QStringLiteral("0000 "), QStringLiteral("0000 "));
    for (int i = 0; i < 4; ++i)
        (void)cells.clickPenalty(1, MouseButton::Left);
    EXPECT_EQ(cells.colouredScore(), QStringLiteral("1000 "));
    EXPECT_EQ(cells.whiteScore(), QStringLiteral("00004"));
    // All four of the coloured side's bars (4 to 7) show after the fourth penalty and hide again
    // once the penalty is back to blank.
    EXPECT_EQ(barsShown(cells, 1), QStringLiteral("1111"));
    for (int i = 0; i < 4; ++i)
        (void)cells.clickPenalty(1, MouseButton::Right);
    EXPECT_EQ(cells.colouredScore(), QStringLiteral("0000 "));
    EXPECT_EQ(barsShown(cells, 1), QStringLiteral("0000"));
}

// Counts saturate: clicks past 9 or below 0 still report a change, yet the stored digit stays at
// its bound.
TEST(ScoreCells, CountsStayWithinZeroAndNineOnEveryPath)
{
    ScoreCells cells;
    // Reset with true, so every bar starts black, as the bars test below shows.
    cells.reset(true);
    cells.setFromScores(QStringLiteral("9999 "), QStringLiteral("0000 "));
    for (int cell = 4; cell < 8; ++cell)
        EXPECT_TRUE(cells.clickScore(cell, MouseButton::Left));
    EXPECT_EQ(cells.colouredScore(), QStringLiteral("9999 "));
    for (int cell = 0; cell < 4; ++cell)
        EXPECT_TRUE(cells.clickScore(cell, MouseButton::Right));
    EXPECT_EQ(cells.whiteScore(), QStringLiteral("0000 "));
    // A penalty of the white competitor gives the coloured one a koka it has
    // no room for, and takes back one it does not have.
    (void)cells.clickPenalty(1, MouseButton::Left);
    // The coloured koka stays at 9: the white penalty's gain is dropped rather than spilling into
    // another count.
    EXPECT_EQ(cells.colouredScore(), QStringLiteral("9999 "));
    (void)cells.clickPenalty(0, MouseButton::Left);
    (void)cells.clickPenalty(0, MouseButton::Left);
    // Two coloured penalties take white from 0000 to 0001 then 0010, following the table's '1' and
    // '2' steps; the trailing '1' is white's own penalty from the earlier click.
    EXPECT_EQ(cells.whiteScore(), QStringLiteral("00101"));
    // The middle button changes nothing.
    EXPECT_FALSE(cells.clickScore(0, MouseButton::Middle));
    EXPECT_FALSE(cells.clickPenalty(0, MouseButton::Middle).stepped);
    EXPECT_EQ(cells.whiteScore(), QStringLiteral("00101"));
}

// Short or blank stored scores are padded: a missing fifth character becomes a blank, an empty
// string reads as "0000 ", and blanks inside read as 0, so "  1" gives "0010 ".
TEST(ScoreCells, StoredScoresSplitIntoCells)
{
    ScoreCells cells;
    cells.reset(false);
    cells.setFromScores(QStringLiteral("10002"), QStringLiteral("0001"));
    EXPECT_EQ(cells.colouredScore(), QStringLiteral("10002"));
    EXPECT_EQ(cells.whiteScore(), QStringLiteral("0001 "));
    cells.setFromScores(QString(), QStringLiteral("  1"));
    EXPECT_EQ(cells.colouredScore(), QStringLiteral("0000 "));
    EXPECT_EQ(cells.whiteScore(), QStringLiteral("0010 "));
}

// From the highest scored count down, every lower cell shows: "0100 " shows waza-ari, yuko and
// koka, while "0000 " shows none. Hidden cells are black; white cells show on white, coloured ones
// on the colour passed in.
TEST(ScoreCells, TestPointShowsFromTheFirstScoredCell)
{
    const unsigned red = 0x0000FF;
    const struct {
        const char* score;
        const char* shown;  // cells ippon..koka of each row, 1: shown
    } cases[] = {{"0100 ", "0111"}, {"0000 ", "0000"}, {"1000 ", "1111"}, {"0001 ", "0001"}};
    for (const auto& c : cases) {
        ScoreCells cells;
        cells.reset(false);
        cells.setFromScores(QLatin1String(c.score), QLatin1String(c.score));
        for (int k = 0; k < 4; ++k) {
            const bool shown = c.shown[k] == '1';
            const auto white = cells.cellLook(k, red);
            const auto coloured = cells.cellLook(4 + k, red);
            EXPECT_EQ(white.back, shown ? ScoreCells::kWhite : ScoreCells::kBlack) << c.score << k;
            EXPECT_EQ(coloured.back, shown ? red : ScoreCells::kBlack) << c.score << k;
            EXPECT_EQ(white.text, ScoreCells::kBlack);
        }
    }
    // A penalty text takes the given colour for cell 0, and white or black for cell 1 depending on
    // the flag.
    EXPECT_EQ(ScoreCells::penaltyTextColour(0, true, red), red);
    EXPECT_EQ(ScoreCells::penaltyTextColour(1, true, red), ScoreCells::kWhite);
    EXPECT_EQ(ScoreCells::penaltyTextColour(1, false, red), ScoreCells::kBlack);
}

// reset(true) blackens all eight bars; reset(false) gives bar i the reference colour i mod 4 and
// hides it, which is why bar 5 defaults to magenta above.
TEST(ScoreCells, BarsBlackWithPenaltiesShownElseTheReferenceColours)
{
    ScoreCells cells;
    cells.reset(true);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(cells.bar(i).colour, ScoreCells::kBlack);
    cells.reset(false);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(cells.bar(i).colour, ScoreCells::kBarColours[std::size_t(i % 4)]);
        EXPECT_FALSE(cells.bar(i).shown);
    }
}

// Shift addresses the coloured cells 4 to 7 and Ctrl the white cells 0 to 3; adding Alt turns the
// left button into the right. Penalty and hold-down take index 0 with Shift and 1 with Ctrl. Alt
// is accepted only with I, W, Y, K and P, and Shift with Ctrl, Alt alone or no modifier yields the
// empty action.
TEST(ScoreboardKeys, BoardKeyTable)
{
    const KeyModifiers shift{true, false, false}, ctrl{false, true, false};
    const KeyModifiers shiftAlt{true, false, true}, ctrlAlt{false, true, true};
    const KeyModifiers none{}, alt{false, false, true}, shiftCtrl{true, true, false};
    using C = BoardCommand;
    const MouseButton L = MouseButton::Left, R = MouseButton::Right;
    const struct {
        int key;
        KeyModifiers m;
        BoardKeyAction expected;
    } cases[] = {
        {'I', shift, {C::Score, 4, L}},    {'W', shift, {C::Score, 5, L}},   {'Y', shift, {C::Score, 6, L}},
        {'K', shift, {C::Score, 7, L}},    {'I', ctrl, {C::Score, 0, L}},    {'K', ctrl, {C::Score, 3, L}},
        {'I', shiftAlt, {C::Score, 4, R}}, {'W', ctrlAlt, {C::Score, 1, R}}, {'P', shift, {C::Penalty, 0, L}},
        {'P', ctrl, {C::Penalty, 1, L}},   {'P', shiftAlt, {C::Penalty, 0, R}}, {'P', ctrlAlt, {C::Penalty, 1, R}},
        {'O', shift, {C::HoldDown, 0, L}}, {'O', ctrl, {C::HoldDown, 1, L}}, {'V', shift, {C::Validate, 3, R}},
        {'V', ctrl, {C::Validate, 2, R}},  {'T', shift, {C::OpenTimeBox, 0, L}}, {'T', ctrl, {C::ApplyTime, 0, L}},
        {'F', shift, {C::Close, 0, L}},    {'F', ctrl, {C::Close, 0, L}},    {'G', shift, {C::Extension, 0, L}},
        {'G', ctrl, {}},                   {'I', shiftCtrl, {}},             {'I', alt, {}},
        {'I', none, {}},                   {'O', shiftAlt, {}},              {'V', ctrlAlt, {}},
        {'T', shiftAlt, {}},               {'F', ctrlAlt, {}},               {'G', shiftAlt, {}},
        {'Z', shift, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(boardKeyAction(c.key, c.m), c.expected) << char(c.key) << c.m.shift << c.m.ctrl << c.m.alt;
}

TEST(ScoreboardKeys, HoldDownWindowForwardsWykpOnly)
{
    const KeyModifiers shift{true, false, false}, ctrl{false, true, false}, ctrlAlt{false, true, true};
    using C = HoldDownCommand;
    // F11 needs Ctrl while F12 is matched with no modifier; both open a hold-down with the left
    // button.
    EXPECT_EQ(holdDownKeyAction(kKeyF11, ctrl), (HoldDownKeyAction{C::ColouredHolds, 0, MouseButton::Left}));
    EXPECT_EQ(holdDownKeyAction(kKeyF12, {}), (HoldDownKeyAction{C::WhiteHolds, 0, MouseButton::Left}));
    EXPECT_EQ(holdDownKeyAction('W', shift), (HoldDownKeyAction{C::Score, 5, MouseButton::Left}));
    EXPECT_EQ(holdDownKeyAction('K', ctrlAlt), (HoldDownKeyAction{C::Score, 3, MouseButton::Right}));
    EXPECT_EQ(holdDownKeyAction('P', ctrl), (HoldDownKeyAction{C::Penalty, 1, MouseButton::Left}));
    // Keys that drive only the board (I, O, V, T, F, G) give no command inside the hold-down
    // window, and a scoring letter without Shift or Ctrl gives none either.
    for (int key : {'I', 'O', 'V', 'T', 'F', 'G'})
        EXPECT_EQ(holdDownKeyAction(key, shift).command, C::None) << char(key);
    EXPECT_EQ(holdDownKeyAction('W', {}).command, C::None);
}

namespace {

// What the banner shows in second `d` of its cycle.
struct BannerSecond {
    int d;
    const char* text;
    BannerColour colour;
};

// The same toggles object is passed to every second in turn, so each expectation depends on the
// calls made before it; the order of the array matters.
template <std::size_t N>
void expectBanner(const BannerInput& in, BannerToggles& t, const BannerSecond (&seconds)[N])
{
    for (const BannerSecond& s : seconds)
        EXPECT_EQ(bannerTick(s.d, in, t), (BannerLine{QLatin1String(s.text), s.colour})) << s.d;
}

}  // namespace

// Each name whole, however long: the banner says who fights in full.
TEST(ScoreboardBanner, IndividualSecondsAlternateTitleRoundAndNames)
{
    BannerInput in;
    in.poidsCategorie = QStringLiteral("-73");
    in.libelleTour = QStringLiteral("Finale");
    in.nom1 = QStringLiteral("DURANDEAU-MARTIN LUC");
    in.nom2 = QStringLiteral("PETIT MARC          ");
    BannerToggles t;
    // A ten-second cycle; the trailing blanks of nom2 are dropped, and the category gets " Kg"
    // appended, so "-73" shows as "-73 Kg".
    const BannerSecond seconds[] = {
        {0, "PETIT MARC", BannerColour::White},    {1, "DURANDEAU-MARTIN LUC", BannerColour::Coloured},
        {2, "-73 Kg", BannerColour::Yellow},       {3, "DURANDEAU-MARTIN LUC", BannerColour::Coloured},
        {4, "Finale", BannerColour::Yellow},       {5, "DURANDEAU-MARTIN LUC", BannerColour::Coloured},
        {6, "PETIT MARC", BannerColour::White},    {7, "-73 Kg", BannerColour::Yellow},
        {8, "PETIT MARC", BannerColour::White},    {9, "Finale", BannerColour::Yellow},
    };
    expectBanner(in, t, seconds);
    // With a decisive advantage and titreAffiche set to 1, second 2 shows the round text in red
    // instead of the category.
    in.avantageDecisif = true;
    t.titreAffiche = 1;
    EXPECT_EQ(bannerTick(2, in, t), (BannerLine{QStringLiteral("Finale"), BannerColour::Red}));
    // The toggles now carry the state left by the previous call, so second 4 shows the category; a
    // team class's "EQU" is shown without " Kg".
    in.poidsCategorie = QStringLiteral("EQU");
    in.teamClass = true;
    EXPECT_EQ(bannerTick(4, in, t).text, QStringLiteral("EQU"));
}

TEST(ScoreboardBanner, TeamEncounterShowsScoresWeightsAndTeamsInTurn)
{
    BannerInput in;
    in.teamEncounter = true;
    in.nom1 = QStringLiteral("DURAND LUC");
    in.nom2 = QStringLiteral("PETIT MARC");
    // Team names first, then the two counts, then the two point totals, then the category; the
    // banner joins them as count/points of each team, "3/25-2/17".
    in.team = {QStringLiteral("JC NICE"), QStringLiteral("US METZ"), QStringLiteral("3"), QStringLiteral("2"),
               QStringLiteral("25"), QStringLiteral("17"), QStringLiteral("-81")};
    BannerToggles t;
    const BannerSecond seconds[] = {
        {0, "PETIT MARC", BannerColour::White},  {1, "JC NICE", BannerColour::Coloured},
        {2, "-81 Kg", BannerColour::Yellow},     {3, "DURAND LUC", BannerColour::Coloured},
        {4, "-81 Kg", BannerColour::Yellow},     {5, "JC NICE", BannerColour::Coloured},
        {6, "PETIT MARC", BannerColour::White},  {7, "3/25-2/17", BannerColour::Yellow},
        {8, "US METZ", BannerColour::White},     {9, "3/25-2/17", BannerColour::Yellow},
    };
    expectBanner(in, t, seconds);
}

TEST(ScoreboardBanner, RoundTexts)
{
    const struct {
        int node;
        int text;
    } cases[] = {{64, 1}, {32, 2}, {96, 6}, {128, 3}, {130, 5}, {144, 4}, {2, 6},
                 {364, 1}, {332, 2}, {302, 6}, {427, 6}, {300, 5}, {429, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(roundTextNumber(c.node), c.text) << c.node;
}

// Places and widths follow the width, tops and heights the height, and
// fonts the smaller of the two: a board twice as wide keeps its fonts, one
// twice as large in both directions doubles them.
TEST(ScoreboardLayout, ReferenceSizeKeepsEveryControlAndFontsFollowTheSmallerScale)
{
    // Sizes are in twips: 12105 by 8955 is the reference board, wide doubles only the width, and
    // large doubles both dimensions.
    const auto reference = ScoreboardLayout::scaled(12105, 8955);
    const auto wide = ScoreboardLayout::scaled(24210, 8955);
    const auto large = ScoreboardLayout::scaled(24210, 17910);
    ASSERT_EQ(reference.size(), wide.size());
    const ScoreboardControl label1 = ScoreboardLayout::control(reference, QStringLiteral("Label1"));
    EXPECT_EQ(label1.rect, (TwipRect{3510, 1694, 1425, 2200}));
    EXPECT_DOUBLE_EQ(label1.pointSize, 84.75);
    for (std::size_t i = 0; i < reference.size(); ++i) {
        const ScoreboardControl& r = reference[i];
        const ScoreboardControl& w = wide[i];
        EXPECT_DOUBLE_EQ(w.rect.left, 2 * r.rect.left) << qPrintable(r.name);
        EXPECT_DOUBLE_EQ(w.rect.width, 2 * r.rect.width) << qPrintable(r.name);
        EXPECT_DOUBLE_EQ(w.rect.top, r.rect.top) << qPrintable(r.name);
        EXPECT_DOUBLE_EQ(w.rect.height, r.rect.height) << qPrintable(r.name);
        EXPECT_DOUBLE_EQ(w.pointSize, r.pointSize) << qPrintable(r.name);
        EXPECT_DOUBLE_EQ(large[i].pointSize, 2 * r.pointSize) << qPrintable(r.name);
        // Every control within the board.
        EXPECT_LE(r.rect.left + r.rect.width, 12105) << qPrintable(r.name);
        EXPECT_LE(r.room.left + r.room.width, 12105) << qPrintable(r.name);
    }
    // The second hold-down label scales like its twin.
    EXPECT_DOUBLE_EQ(ScoreboardLayout::control(large, QStringLiteral("Label15(1)")).pointSize, 31.5);
}

// The texts sized to their caption have the room up to the next control:
// the names up to the flags, the hold-down seconds down to the next row,
// the deciding-extension link ending at the board's edge.
TEST(ScoreboardLayout, TextsSizedToTheirCaptionHaveRoomUpToTheNextControl)
{
    const auto controls = ScoreboardLayout::scaled(12105, 8955);
    const auto room = [&](const char* name) { return ScoreboardLayout::control(controls, QString::fromLatin1(name)).room; };
    const TwipRect flag = ScoreboardLayout::control(controls, QStringLiteral("Image1(0)")).rect;
    // A name's room must end at or before the left edge of its flag.
    EXPECT_LE(room("Label5(0)").left + room("Label5(0)").width, flag.left);
    EXPECT_LE(room("Label15(0)").top + room("Label15(0)").height, room("Label15(1)").top);
    const TwipRect penalty = ScoreboardLayout::control(controls, QStringLiteral("Label8(0)")).rect;
    EXPECT_LE(room("Label15(1)").top + room("Label15(1)").height, penalty.top);
    EXPECT_TRUE(ScoreboardLayout::control(controls, QStringLiteral("Label18")).rightAligned);
    // A box without a room of its own keeps its box.
    EXPECT_EQ(room("Label4(4)"), ScoreboardLayout::control(controls, QStringLiteral("Label4(4)")).rect);
}

// Once the cells show, each name stands over its code in the column left of
// its row: clear of every cell, penalty cell, flag and of the other name.
TEST(ScoreboardLayout, InTheScoringViewTheNamesStandClearOfTheCells)
{
    const auto controls = ScoreboardLayout::scaled(12105, 8955, ScoreboardLayout::View::Scoring);
    const auto box = [&](const QString& name) { return ScoreboardLayout::control(controls, name).rect; };
    // Strict comparisons, so boxes that only touch along an edge are not counted as overlapping.
    const auto overlap = [](const TwipRect& a, const TwipRect& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
               && b.top < a.top + a.height;
    };
    QStringList others{QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                       QStringLiteral("Label16"), QStringLiteral("Image1(0)"), QStringLiteral("Image1(1)"),
                       QStringLiteral("Label8(0)"), QStringLiteral("Label8(1)"), QStringLiteral("Label13(0)"),
                       QStringLiteral("Label11"), QStringLiteral("Label12"), QStringLiteral("Text1")};
    for (int i = 0; i < 8; ++i)
        others << QStringLiteral("Label4(%1)").arg(i);
    const QStringList texts{QStringLiteral("Label5(0)"), QStringLiteral("Label5(3)"), QStringLiteral("Label5(1)"),
                            QStringLiteral("Label5(2)")};
    for (const QString& name : texts) {
        const ScoreboardControl c = ScoreboardLayout::control(controls, name);
        // In the scoring view each name's room is its box, with more than 3000 twips of width.
        EXPECT_EQ(c.room, c.rect) << qPrintable(name);
        EXPECT_GT(c.rect.width, 3000) << qPrintable(name) << ": room for a whole name";
        for (const QString& other : others)
            EXPECT_FALSE(overlap(c.rect, box(other))) << qPrintable(name) << " over " << qPrintable(other);
        for (const QString& text : texts) {
            if (text != name) {
                EXPECT_FALSE(overlap(c.rect, box(text))) << qPrintable(name) << " over " << qPrintable(text);
            }
        }
    }
    // Each name beside its own row, over its own code.
    EXPECT_LT(box(QStringLiteral("Label5(0)")).top, box(QStringLiteral("Label5(3)")).top);
    // Label5(0) and Label5(3) lie above the first cell row, while Label5(1) starts at or below it.
    EXPECT_LT(box(QStringLiteral("Label5(3)")).top, box(QStringLiteral("Label4(0)")).top);
    EXPECT_GE(box(QStringLiteral("Label5(1)")).top, box(QStringLiteral("Label4(0)")).top);
    // The presentation view keeps its large names.
    const auto presentation = ScoreboardLayout::scaled(12105, 8955);
    // The scoring view moves the names; the presentation view still places Label5(0) at its large
    // reference box.
    EXPECT_EQ(ScoreboardLayout::control(presentation, QStringLiteral("Label5(0)")).rect, (TwipRect{2865, 4035, 5790, 1815}));
}

TEST(ScoreboardLayout, BarsLieAlongTheTopOfTheirCells)
{
    const auto bars = ScoreboardLayout::bars(ScoreboardLayout::scaled(12105, 8955));
    // The bars share width 1335; bar 4 sits at the same left as bar 0 but on the second row, 10
    // twips thinner, and bar 7 lies in that row at the right.
    EXPECT_EQ(bars[0], (TwipRect{3840, 3870, 1335, 180}));
    EXPECT_EQ(bars[4], (TwipRect{3840, 6315, 1335, 170}));
    EXPECT_EQ(bars[7], (TwipRect{7785, 6315, 1335, 170}));
}
