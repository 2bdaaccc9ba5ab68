// The lower blocks of a printed bracket sheet on the recording back-end:
// Master block, ladder skeleton, ladder texts, final between the sheets,
// right-hand ladder and footer, each at the place the layout gives.

#include "tests/tableau/sheets/bracket_sheet_fixture.h"

#include "tableau/sheets/lower_blocks.h"

#include "common/zone_repechage.h"
#include "data/tools/csv_file.h"
#include "tests/support/sheet_layout.h"

#include <algorithm>
#include <set>

using namespace bracket_sheet_test;
using tableau::LowerBlocks;

namespace {

// Repechage record n holds "R<n>", code n (last three digits), a score and
// the technique "t<n>".
Enreg_Tirage repechage(int n)
{
    // The scores always read 1000 and 0001H, so a fought fight prints " 1000 /0001H".
    Enreg_Tirage r = winner(QStringLiteral("R%1").arg(n), QStringLiteral("1000"), QStringLiteral("0001H"),
                            QStringLiteral("t%1").arg(n));
    // For records 129 to 192 the last three digits are the whole number. The code therefore
    // matches the record, as in "160   R160".
    r.Code = QString::number(n).right(3);
    return r;
}

// Fills the whole repechage range 129 to 192, so that every block that prints finds a named
// record.
BracketSheetInput ladders(int count, BracketPrintSettings settings)
{
    BracketSheetInput input = inputFor(count, settings);
    for (int n = 129; n <= 192; ++n)
        input.records.set(n, repechage(n));
    return input;
}

// The row the ladder texts start from when the sheet winner is empty: the
// pen stays on its line, HautGrille + 63.5.
double ladderBase(int count, double hautGrille)
{
    // The pen stays on the winner's line at the grid height plus 63.5, and the block top is
    // derived from there. The texts start one row lower, and half a row more up to 32. For
    // example, a count of 32 with a grid height of 20 gives 147.5 + 1 + 0.5 = 149.
    const double top = LowerBlocks::hautRepechage(hautGrille + 63.5, count);
    return top + 1 + (count <= 32 ? 0.5 : 0);
}

QString scoreLine(const QString& prefix, int record)
{
    // Only the technique part is padded: " t132" is 5 characters, so 6 blanks follow it, and the
    // prefix comes before it unpadded. An empty prefix leaves just the padded technique.
    return prefix + QStringLiteral(" t%1").arg(record).leftJustified(11, QLatin1Char(' '));
}

QString pair()
{
    // A leading blank, Score1, " /" and Score2 of a repechage record.
    return QStringLiteral(" 1000 /0001H");
}

// A score line's row: its own, or lower when the name `nameRow` above it is
// taller than the rows between them, in the lower blocks' size for `count`.
double scoreRow(int count, double nameRow, double row)
{
    // The lower blocks print at 5.5 points above 32, 5 from 9 to 32 and 8 up to 8. A score line
    // keeps its own row unless the name above it, measured in that size, reaches lower.
    const double size = count > 32 ? 5.5 : count > 8 ? 5 : 8;
    return std::max(row, nameRow + size * 24 / unitsOf(count > 32).y);
}

// Asserts that the text exists and checks its top-left corner within 0.01 unit.
void expectAt(const Job& job, const QString& text, double x, double y)
{
    SCOPED_TRACE(text.toStdString());
    const auto t = find(job, text);
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->x, x, 0.01);
    EXPECT_NEAR(t->y, y, 0.01);
}

}  // namespace

// The block top lies 64 rows below the pen at 83.5 for 32, and 81 rows below it at 93.5 for 33.
// The start column falls as the class grows. The double variant starts one column later from 9 to
// 32, and both start at column 1 from 33.
TEST(LowerBlocks, BlockTopAndStartColumn)
{
    EXPECT_EQ(LowerBlocks::hautRepechage(83.5, 32), 147.5);
    EXPECT_EQ(LowerBlocks::hautRepechage(93.5, 33), 174.5);
    struct Case {
        int count, simple, dbl;
    };
    const Case cases[] = {{0, 6, 6}, {4, 6, 6}, {5, 5, 5}, {8, 5, 5}, {9, 3, 4},
                          {16, 3, 4}, {17, 2, 3}, {32, 2, 3}, {33, 1, 1}, {128, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(LowerBlocks::colonneDepart(c.count, LowerBlocks::Variant::Simple), c.simple) << c.count;
        EXPECT_EQ(LowerBlocks::colonneDepart(c.count, LowerBlocks::Variant::Double), c.dbl) << c.count;
    }
}

// Only one lower block prints for any setting. Master wins over everything and prints no footer.
// With the display flag off nothing prints. Otherwise the simple or the double ladder prints, the
// double one when both flags are set, and it comes with a single footer at x 5, row 215.
TEST(LowerBlocks, WhichBlockPrintsUnderWhichSettings)
{
    struct Case {
        const char* name;
        BracketPrintSettings settings;
        bool master, simpleTexts, doubleTexts, footer;
    };
    const Case cases[] = {
        {"master alone", settingsOf(true, false, false, false), true, false, false, false},
        {"master with both", settingsOf(true, true, true, true), true, false, false, false},
        {"display without repechage", settingsOf(false, true, false, false), false, false, false, false},
        {"nothing shown", settingsOf(false, false, true, true), false, false, false, false},
        {"simple alone", settingsOf(false, true, true, false), false, true, false, true},
        {"double alone", settingsOf(false, true, false, true), false, true, true, true},
        // Both flags: the double tables are in force, only their block prints.
        {"both", settingsOf(false, true, true, true), false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto job = run(ladders(20, c.settings));
        // The Master line is code, three blanks, and the name padded to 20 characters.
        EXPECT_EQ(find(*job, QStringLiteral("160   R160                ")).has_value(), c.master);
        // R132 belongs to both ladders, while R148 belongs only to the double one.
        EXPECT_EQ(find(*job, QStringLiteral("R132")).has_value(), c.simpleTexts);
        EXPECT_EQ(find(*job, QStringLiteral("R148")).has_value(), c.doubleTexts);
        EXPECT_EQ(count(*job, QStringLiteral("PIED")), c.footer ? 1 : 0);
        if (c.footer) {
            const auto foot = find(*job, QStringLiteral("PIED"));
            EXPECT_NEAR(foot->x, 5, 0.01);
            EXPECT_NEAR(foot->y, 215, 0.01);
        }
    }
}

// Up to 64, the Master block brackets the bronze winners 160 and 192 with record 199 between them.
// Each text stands 3 rows above its line: 183 and 203 are joined by a vertical at x 50, and an
// exit line leaves from row 193 to x 80.
TEST(LowerBlocks, MasterBlockUpTo64ReadsTheBronzeWinnersAndRecord199)
{
    BracketSheetInput input = ladders(20, settingsOf(true, false, false, false));
    input.records.set(199, person(QStringLiteral("MASTER THIRD")));
    const auto job = run(input);
    expectAt(*job, QStringLiteral("160   R160                "), 20, 180);
    expectAt(*job, QStringLiteral("MASTER THIRD        "), 55, 190);
    expectAt(*job, QStringLiteral("192   R192                "), 20, 200);
    EXPECT_TRUE(hasLine(*job, 20, 183, 50, 183));
    EXPECT_TRUE(hasLine(*job, 50, 183, 50, 203));
    EXPECT_TRUE(hasLine(*job, 50, 203, 20, 203));
    EXPECT_TRUE(hasLine(*job, 50, 193, 80, 193));
}

// Above 64, each sheet shows its own bronze fight. On sheet 1, 138 meets 149 and 148 wins. Sheet 2
// uses the same steps 22 records later: 160, 170 and 171. Record 192 is not read.
TEST(LowerBlocks, MasterBlockOver64ReadsEachSheetsBronzeFight)
{
    BracketSheetInput input = inputFor(80, settingsOf(true, true, false, true));
    for (int n = 129; n <= 171; ++n)
        input.records.set(n, repechage(n));
    const auto job = run(input);
    // Sheet 1: 138 and 149 fight, 148 wins; sheet 2 the same 22 records on.
    EXPECT_EQ(find(*job, QStringLiteral("138   R138                "))->page, 1);
    EXPECT_EQ(find(*job, QStringLiteral("R148                "))->page, 1);
    EXPECT_EQ(find(*job, QStringLiteral("149   R149                "))->page, 1);
    expectAt(*job, QStringLiteral("160   R160                "), 20, 180);
    EXPECT_EQ(find(*job, QStringLiteral("160   R160                "))->page, 2);
    EXPECT_EQ(find(*job, QStringLiteral("R170                "))->page, 2);
    EXPECT_EQ(find(*job, QStringLiteral("171   R171                "))->page, 2);
    EXPECT_FALSE(find(*job, QStringLiteral("192   R192                ")));
}

TEST(LowerBlocks, SkeletonBoxesByCountAndVariant)
{
    struct Case {
        const char* name;
        int count;
        bool dbl;
        double hautGrille;
        QList<QList<double>> shortTops;  // per column 1 to 4: rows below the block top
        QList<int> tall;
        double exitX, exitRow;
    };
    const Case cases[] = {
        {"8 simple", 8, false, 20, {{}, {}, {}, {}}, {4}, 50, 18},
        {"12 simple", 12, false, 20, {{}, {}, {9}, {}}, {4}, 50, 18},
        {"16 double", 16, true, 23, {{}, {}, {}, {}}, {4, 5}, 60, 24},
        {"24 double", 24, true, 23, {{}, {}, {9, 21}, {}}, {4, 5}, 60, 24},
        {"48 simple", 48, false, 30, {{3}, {6}, {9}, {}}, {4}, 50, 18},
        {"100 double", 100, true, 30, {{3, 15}, {6, 18}, {9, 21}, {12, 24}}, {5, 6}, 70, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The display flag is on, together with exactly one of the two variant flags.
        const auto job = run(ladders(c.count, settingsOf(false, true, !c.dbl, c.dbl)));
        const double top = LowerBlocks::hautRepechage(c.hautGrille + 63.5, c.count);
        for (int col = 1; col <= 4; ++col) {
            const double x = 10 * (col - 1);
            for (double t : c.shortTops[col - 1]) {
                EXPECT_TRUE(hasLine(*job, x, top + t, x + 10, top + t)) << col << " " << t;
                EXPECT_TRUE(hasLine(*job, x + 10, top + t, x + 10, top + t + 6)) << col << " " << t;
            }
        }
        // No short box left of the start column.
        if (c.shortTops[0].isEmpty()) {
            EXPECT_FALSE(hasLine(*job, 0, top + 3, 10, top + 3));
        }
        const int lastTall = c.tall.last();
        // For example, "16 double" has its last tall column at 5 with at most 64 competitors,
        // which gives a top 18 rows below the block top.
        const double tallTop = c.count > 64 ? (lastTall == 5 ? 15 : 21) : (lastTall == 4 ? 12 : 18);
        EXPECT_TRUE(hasLine(*job, 10 * lastTall, top + tallTop, 10 * lastTall, top + tallTop + 12));
        EXPECT_TRUE(hasLine(*job, c.exitX, top + c.exitRow, c.exitX - 10, top + c.exitRow));
        // Up to 32 the second half's ladder stands 25 rows lower.
        EXPECT_EQ(hasLine(*job, c.exitX, top + 25 + c.exitRow, c.exitX - 10, top + 25 + c.exitRow), c.count <= 32);
        // 33 to 64: the mirrored copy at the right edge.
        const double w = pageWidth(true);
        // Only from 33 to 64 is the ladder repeated mirrored at the right edge. Above 64 each
        // sheet carries just one ladder.
        EXPECT_EQ(hasLine(*job, w - c.exitX, top + c.exitRow, w - c.exitX + 10, top + c.exitRow),
                  c.count > 32 && c.count <= 64);
    }
}

// The simple ladder of four is printed twice. The second copy stands 25 rows lower and reads
// records 32 further on. Names stand at their column plus 0.5 and codes at x 18, just left of
// them. The double ladder adds the bronze steps, and in its second half the entrant is record 190
// rather than 159 + 32.
TEST(LowerBlocks, LadderTextsOfFourCompetitors)
{
    const double b = ladderBase(4, 20);
    const auto simple = run(ladders(4, settingsOf(false, true, true, false)));
    for (int half : {0, 25}) {
        const int o = half ? 32 : 0;
        expectAt(*simple, QStringLiteral("R%1").arg(132 + o), 20.5, b + half + 6);
        expectAt(*simple, QString::number(132 + o), 18, b + half + 6);
        // Every fight fought prints its scores, however small the class.
        expectAt(*simple, scoreLine(pair(), 132 + o), 20.5, scoreRow(4, b + half + 6, b + half + 8));
        expectAt(*simple, scoreLine(pair(), 136 + o), 30.5, scoreRow(4, b + half + 9, b + half + 11));
        expectAt(*simple, QStringLiteral("R%1").arg(140 + o), 20.5, b + half + 12);
        expectAt(*simple, QStringLiteral("R%1").arg(144 + o), 40.5, b + half + 15);
        expectAt(*simple, scoreLine(pair(), 144 + o), 40.5, scoreRow(4, b + half + 15, b + half + 17));
        expectAt(*simple, scoreLine(pair(), 152 + o), 30.5, scoreRow(4, b + half + 21, b + half + 23));
    }
    // At this size the code of record 140 is not printed, while the name is.
    EXPECT_FALSE(find(*simple, QString::number(140)));  // step 7 shows no code up to 8
    // These records are not used by the simple ladder of four, so none of their names may appear.
    for (int r : {129, 130, 131, 134, 145, 146, 148, 156, 159, 160})
        EXPECT_FALSE(find(*simple, QStringLiteral("R%1").arg(r))) << r;

    const double d = ladderBase(4, 23);
    const auto dbl = run(ladders(4, settingsOf(false, true, false, true)));
    expectAt(*dbl, QStringLiteral("R148"), 20.5, d + 18);
    expectAt(*dbl, QString::number(148), 18, d + 18);
    expectAt(*dbl, scoreLine(pair(), 148), 20.5, scoreRow(4, d + 18, d + 20));
    expectAt(*dbl, scoreLine(pair(), 160), 50.5, scoreRow(4, d + 21, d + 23));
    expectAt(*dbl, QStringLiteral("R160"), 50.5, d + 21);
    expectAt(*dbl, QStringLiteral("R156"), 20.5, d + 24);
    EXPECT_FALSE(find(*dbl, QString::number(156)));
    // The bronze entrant stands half a row lower than the rows around it, at the base plus 28.5.
    expectAt(*dbl, QStringLiteral("R159"), 40.5, d + 28.5);
    // The second half's bronze entrant is record 190 itself.
    expectAt(*dbl, QStringLiteral("R190"), 40.5, d + 25 + 28.5);
    EXPECT_FALSE(find(*dbl, QStringLiteral("R191")));
}

// A fight not fought yet prints its fixed prefix in a small class: "-" under
// steps 4 and 6, nothing before the technique under steps 11 and 17.
TEST(LowerBlocks, LadderFightsNotFoughtOfFourCompetitors)
{
    // Clearing both scores of every repechage record leaves each fight unfought. What remains
    // under the name is only the fixed prefix and the technique.
    BracketSheetInput input = ladders(4, settingsOf(false, true, true, false));
    for (int n = 129; n <= 192; ++n) {
        Enreg_Tirage r = repechage(n);
        r.Score1.clear();
        r.Score2.clear();
        input.records.set(n, r);
    }
    const auto job = run(input);
    const double b = ladderBase(4, 20);
    expectAt(*job, scoreLine(QStringLiteral("-"), 132), 20.5, scoreRow(4, b + 6, b + 8));
    expectAt(*job, scoreLine(QStringLiteral("-"), 136), 30.5, scoreRow(4, b + 9, b + 11));
    expectAt(*job, scoreLine(QString(), 144), 40.5, scoreRow(4, b + 15, b + 17));
    expectAt(*job, scoreLine(QString(), 152), 30.5, scoreRow(4, b + 21, b + 23));
}

// What the ladder prints changes with the class size. The codes of steps 4 and 7 appear only in
// some sizes, step 2 appears from 24 with its code and its score, and the outer entrants at x 0
// appear from 48. Every fight that has been fought prints its scores at every size.
TEST(LowerBlocks, LadderTextsByCount)
{
    struct Case {
        const char* name;
        int count;
        double hautGrille;
        // An empty step-2 score in a row means step 2 is not printed at all, and its record is
        // looked for as absent.
        QString step11Score, step4Score, step2Score, step10Score;  // empty text: not printed
        bool step4Code, step7Code, outerEntrants;
    };
    const Case cases[] = {
        // A fight fought prints its scores at every size.
        {"8", 8, 20, pair(), pair(), {}, {}, true, false, false},
        {"12", 12, 20, pair(), pair(), {}, {}, true, true, false},
        {"24", 24, 20, pair(), pair(), pair(), pair(), false, true, false},
        {"48", 48, 30, pair(), pair(), pair(), pair(), false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto job = run(ladders(c.count, settingsOf(false, true, true, false)));
        const double b = ladderBase(c.count, c.hautGrille);
        expectAt(*job, scoreLine(c.step11Score, 144), 40.5, scoreRow(c.count, b + 15, b + 17));
        expectAt(*job, scoreLine(c.step4Score, 132), 20.5, scoreRow(c.count, b + 6, b + 8));
        EXPECT_EQ(find(*job, QStringLiteral("132")).has_value(), c.step4Code);
        EXPECT_EQ(find(*job, QStringLiteral("140")).has_value(), c.step7Code);
        if (c.step2Score.isEmpty()) {
            EXPECT_FALSE(find(*job, QStringLiteral("R130")));
        } else {
            expectAt(*job, QStringLiteral("R130"), 10.5, b + 3);
            expectAt(*job, QStringLiteral("130"), 8, b + 3);
            expectAt(*job, scoreLine(c.step2Score, 130), 10.5, scoreRow(c.count, b + 3, b + 5));
            expectAt(*job, QStringLiteral("134"), 8, b + 9);
            expectAt(*job, scoreLine(c.step10Score, 146), 10.5, scoreRow(c.count, b + 15, b + 17));
        }
        EXPECT_EQ(find(*job, QStringLiteral("R129")).has_value(), c.outerEntrants);
        if (c.outerEntrants) {
            expectAt(*job, QStringLiteral("R129"), 0, b);
            expectAt(*job, QStringLiteral("R131"), 0, b + 6);
            expectAt(*job, QStringLiteral("R145"), 0, b + 12);
            // One pass: the second half stands on the right.
            EXPECT_FALSE(find(*job, QStringLiteral("R161"), 1) && near(find(*job, QStringLiteral("R161"))->x, 0));
        }
    }
}

// Above 64, each sheet prints its own repechage zone from its own records, sheet 2's lying 22
// further on, at the same places. Steps 14 and 19 and record 149's entrant exist only in the
// double variant.
TEST(LowerBlocks, OverSixtyFourEachSheetPrintsItsOwnZone)
{
    for (bool dbl : {false, true}) {
        SCOPED_TRACE(dbl ? "double" : "simple");
        BracketSheetInput input = inputFor(100, settingsOf(false, true, !dbl, dbl));
        for (int n = 129; n <= 171; ++n)
            input.records.set(n, repechage(n));
        const auto job = run(input);
        const double b = ladderBase(100, 30);
        for (int sheet : {1, 2}) {
            const int d = sheet == 1 ? 0 : 22;
            const auto at = [&](int record, double x, double y) {
                const auto t = find(*job, QStringLiteral("R%1").arg(record + d), sheet);
                ASSERT_TRUE(t) << record + d;
                EXPECT_NEAR(t->x, x, 0.01) << record + d;
                EXPECT_NEAR(t->y, y, 0.01) << record + d;
            };
            at(137, 30.5, b + 14);     // step 8
            at(136, 40.5, b + 13);     // step 11
            at(146, 40.5, b + 24);     // step 12
            at(148, 60.5, b + 24);     // step 13
            at(147, 30.5, b + 27);     // step 18
            EXPECT_EQ(find(*job, QStringLiteral("R%1").arg(141 + d), sheet).has_value(), dbl);
            EXPECT_EQ(find(*job, QStringLiteral("R%1").arg(149 + d), sheet).has_value(), dbl);
            if (dbl) {
                at(141, 0, b + 22);    // step 14
                at(138, 50.5, b + 19); // step 19
                at(149, 50.5, b + 29.5);
            }
            const auto score11 = find(*job, scoreLine(pair(), 136 + d), sheet);
            ASSERT_TRUE(score11);
            // Step 11's name stands on row 13, but its score drops to row 19, unless the 5.5-point
            // name reaches lower.
            EXPECT_NEAR(score11->y, scoreRow(100, b + 13, b + 19), 0.01);
        }
    }
}

// With two sheets, the final between the two sheet winners, records 64 and 364, prints on both
// sheets in a frame from x 98 to 138. The frame spans rows 10 to 34 below the block top plus 1.
// Each winner line is the code, four blanks, and the name padded to 20 characters.
TEST(LowerBlocks, FinalBetweenTheSheets)
{
    BracketSheetInput input = inputFor(65, settingsOf(false, true, false, true));
    input.records.set(64, person(QStringLiteral("WINNER ONE"), QStringLiteral("AAA")));
    input.records.set(364, person(QStringLiteral("WINNER TWO"), QStringLiteral("BBB")));
    const auto job = run(input);
    const double y = LowerBlocks::hautRepechage(93.5, 65) + 1;
    for (int sheet : {1, 2}) {
        SCOPED_TRACE(sheet);
        const auto one = find(*job, QStringLiteral("AAA    WINNER ONE          "), sheet);
        ASSERT_TRUE(one);
        EXPECT_NEAR(one->x, 100, 0.01);
        EXPECT_NEAR(one->y, y + 14, 0.01);
        const auto two = find(*job, QStringLiteral("BBB    WINNER TWO          "), sheet);
        ASSERT_TRUE(two);
        EXPECT_NEAR(two->y, y + 29, 0.01);
        // Not fought yet: a blank name and a lone "/" among blanks.
        const auto score = find(*job, QString(5, QLatin1Char(' ')) + QLatin1Char('/') + QString(22, QLatin1Char(' ')), sheet);
        ASSERT_TRUE(score);
        EXPECT_NEAR(score->x, 121, 0.01);
        EXPECT_NEAR(score->y, scoreRow(65, y + 21, y + 23), 0.01);
        EXPECT_TRUE(hasLine(*job, 120, y + 22.5, 135, y + 22.5, sheet));
    }
    bool frame = false;
    for (const Line& box : lines(*job, PageOperation::Kind::Box))
        frame |= near(box.x1, 98) && near(box.y1, y + 10) && near(box.x2, 138) && near(box.y2, y + 34);
    EXPECT_TRUE(frame);
}

// From 33 to 64, the second half of the ladder is printed on the right edge, with columns measured
// leftwards from the page width less 8.5. Entrants print without a score or a code. At 32 none of
// it prints.
TEST(LowerBlocks, RightHandLadderOfThirtyThreeToSixtyFour)
{
    for (int n : {33, 64}) {
        SCOPED_TRACE(n);
        const auto job = run(ladders(n, settingsOf(false, true, true, false)));
        const double y = LowerBlocks::hautRepechage(93.5, n) + 1;
        const double edge = pageWidth(true) - 8.5;
        expectAt(*job, QStringLiteral("R161"), edge, y);
        expectAt(*job, QStringLiteral("R176"), edge - 41, y + 15);
        expectAt(*job, scoreLine(pair(), 176), edge - 41, scoreRow(n, y + 15, y + 17));
        expectAt(*job, QStringLiteral("R192"), edge - 51, y + 21);
        expectAt(*job, QStringLiteral("R190"), edge - 41, y + 29);
        // Entrants carry no score line, fights one without a fixed prefix.
        EXPECT_FALSE(find(*job, scoreLine(pair(), 161)));
        EXPECT_FALSE(find(*job, QStringLiteral("161")));
    }
    // Up to 32 neither block of the right edge.
    const auto small = run(ladders(32, settingsOf(false, true, true, false)));
    EXPECT_FALSE(find(*small, QStringLiteral("R177")));
}

// A record without Score1 prints only the padded technique as its score line. A wholly blank
// record still prints its score line, as eleven blanks at the step's place.
TEST(LowerBlocks, ScoreLineWithoutAResultAndABlankRecord)
{
    BracketSheetInput input = ladders(40, settingsOf(false, true, true, false));
    Enreg_Tirage noResult = repechage(130);
    noResult.Score1.clear();
    input.records.set(130, noResult);
    input.records.set(136, Enreg_Tirage{});
    const auto job = run(input);
    const double b = ladderBase(40, 30);
    expectAt(*job, scoreLine(QString(), 130), 10.5, scoreRow(40, b + 3, b + 5));
    // A blank record: an empty name, three blanks for a code, blanks for the
    // score line.
    expectAt(*job, QStringLiteral("           "), 30.5, scoreRow(40, b + 9, b + 11));
}

// A failed read of record 132 removes only that step. The rest of the ladder and the footer print,
// and the failure message is reported.
TEST(LowerBlocks, FailedRecordLeavesOnlyItsStep)
{
    BracketSheetInput input = ladders(20, settingsOf(false, true, true, false));
    input.records.setFailure(132, {platform::ErrorKind::Io, QStringLiteral("record 132")});
    const auto job = run(input);
    EXPECT_FALSE(find(*job, QStringLiteral("R132")));
    EXPECT_TRUE(find(*job, QStringLiteral("R136")));
    EXPECT_TRUE(find(*job, QStringLiteral("PIED")));
    EXPECT_EQ(job->outcome.failures, QStringList{QStringLiteral("record 132")});
}

// Every class size from 2 to 128, on the simple and on the double
// repechage, with the footer line Tableau ships in French and in English:
// every text of the sheet stands above the footer line and none runs into
// it, and every repechage fight whose winner the sheet names prints its
// scores under him, whatever the size of the class (a class of 5 fights
// its bronze fights too).
namespace footer_cases {

namespace zone = common::Zone_Repechage;

// The footer line as the shipped text table holds it (`column` 0 French,
// 1 English).
QString shippedFooter(int column)
{
    // The path is built from the source directory given at build time, so the test reads the same
    // table the program is built with.
    auto records = system_folder::readCsvFile(QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"));
    EXPECT_TRUE(records.ok());
    for (const system_folder::CsvRecord& record : records.valueOr({})) {
        // The footer is the row keyed TABLEAU, TAB1281, 4. Fields 3 and 4 hold its French and
        // English text, and rows with fewer than 5 fields are skipped.
        if (record.fields.size() >= 5 && record.fields[0] == QLatin1String("TABLEAU")
            && record.fields[1] == QLatin1String("TAB1281") && record.fields[2] == QLatin1String("4"))
            return record.fields[3 + column];
    }
    // A missing row fails the test and returns an empty footer text.
    ADD_FAILURE() << "no footer line in the shipped texts";
    return {};
}

struct FooterCase {
    int count;
    bool doubleTables;
    int language;
};

// Builds a label such as "simple20French", made of letters and digits only, so that it can serve
// as the parameter's name in the test's name.
std::string caseLabel(const FooterCase& c)
{
    return std::string(c.doubleTables ? "double" : "simple") + std::to_string(c.count)
           + (c.language == 0 ? "French" : "English");
}

// Lets the test framework print a failing case by its label instead of its raw bytes.
void PrintTo(const FooterCase& c, std::ostream* os)
{
    *os << caseLabel(c);
}

// Each record's own name and scores, found on no other record.
QString footerCaseName(int record)
{
    // Each name contains non-ASCII letters, so measuring and printing them is exercised too. The
    // record number keeps each name distinct.
    return QStringLiteral("DORÉ Maëlys %1").arg(record);
}

QString footerCaseScores(int record)
{
    // For example, record 5 gives "0005H/00005". The part before '/' serves as the first score and
    // the part after as the second.
    return QString::number(record).rightJustified(4, QLatin1Char('0')) + QLatin1Char('H') + QLatin1Char('/')
           + QLatin1Char('0') + QString::number(record).rightJustified(4, QLatin1Char('0'));
}

BracketSheetInput sheetOf(const FooterCase& c)
{
    BracketSheetInput input = inputFor(c.count, settingsOf(false, true, !c.doubleTables, c.doubleTables));
    input.texts.piedDePage = shippedFooter(c.language);
    // Two sheets above 64. Sheet 2's records lie 300 further on, so every record from 1 to 192 of
    // each sheet gets a distinct name and scores.
    const int sheets = c.count > 64 ? 2 : 1;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        for (int o = 1; o <= 192; ++o) {
            if (o == 128)
                continue;
            const int record = sheet * 300 + o;
            const QString score = footerCaseScores(record);
            // left(5) takes the score before the '/', and mid(6) the one after it.
            input.records.set(record, winner(footerCaseName(record), score.left(5), score.mid(6), QStringLiteral("uchi-mata")));
        }
    }
    // Records 199 to 201 are filled as well, so the ranking block has names of its own.
    for (int r : {199, 200, 201})
        input.records.set(r, winner(footerCaseName(r), footerCaseScores(r).left(5), footerCaseScores(r).mid(6), QStringLiteral("seoi-nage")));
    return input;
}

// The fights of the repechage of `c`, by the record of their winner.
std::set<int> repechageFights(const FooterCase& c)
{
    // Above 64, every fight winner of the two-sheet zone is taken at each sheet's offset.
    // Otherwise each entry of the chosen variant is taken together with its copy in the second
    // half. The set removes any duplicate.
    std::set<int> fights;
    if (c.count > 64) {
        for (const int offset : zone::DeuxFeuilles::kSheetOffset) {
            for (const zone::Fight& f : zone::DeuxFeuilles::kFights)
                fights.insert(f.winner + offset);
        }
        return fights;
    }
    const auto add = [&fights](const auto& entries) {
        for (const zone::Entry& e : entries) {
            fights.insert(e.record);
            fights.insert(e.record + zone::kHalfOffset);
        }
    };
    if (c.doubleTables)
        add(zone::kDoubleFights);
    else
        add(zone::kSimpleFights);
    return fights;
}

class LowerBlocksFooterTest : public ::testing::TestWithParam<FooterCase> {};

TEST_P(LowerBlocksFooterTest, EveryTextStandsAboveTheFooterAndEveryFightPrintsItsScores)
{
    const FooterCase& c = GetParam();
    const std::unique_ptr<Job> job = bracket_sheet_test::run(sheetOf(c));
    // A failed step would leave texts out, so the checks stop at once and print the failure
    // messages.
    ASSERT_TRUE(job->outcome.complete()) << job->outcome.failures.join(QLatin1Char('\n')).toStdString();

    const QString footer = shippedFooter(c.language);
    int footers = 0;
    // Each Page operation stands for a sheet. Its texts are collected and its footer line is
    // located among them.
    for (const PageOperation& page : sheet_layout::operations(job->backend, PageOperation::Kind::Page)) {
        const QList<PageOperation> onPage = sheet_layout::operations(job->backend, PageOperation::Kind::Text, page.page);
        const auto foot = std::find_if(onPage.begin(), onPage.end(),
                                       [&footer](const PageOperation& op) { return op.text == footer; });
        ASSERT_NE(foot, onPage.end()) << "page " << page.page << ": no footer line";
        ++footers;
        // The footer's box is measured with the same metrics as every other text on the sheet.
        const QRectF footBox = sheet_layout::boxOf(job->backend, *foot);
        for (const PageOperation& op : onPage) {
            // The footer itself and any text that is all blanks are not checked against the
            // footer.
            if (op.text == footer || op.text.trimmed().isEmpty())
                continue;
            const QRectF box = sheet_layout::boxOf(job->backend, op);
            // A hair, as rounding leaves, is no collision.
            EXPECT_LE(box.bottom(), footBox.top() + 1)
                << "page " << page.page << ": " << sheet_layout::describe(op, box).toStdString() << " reaches the footer "
                << sheet_layout::describe(*foot, footBox).toStdString();
        }
    }
    // Exactly one footer is found per sheet, so two above 64.
    EXPECT_EQ(footers, c.count > 64 ? 2 : 1);

    // A fight whose winner is named prints its scores, once on each sheet
    // that names him.
    const QList<Text> printed = bracket_sheet_test::texts(*job);
    // A fight is checked only when its winner's name is printed whole. Its scores must then appear
    // within some printed text.
    for (const int record : repechageFights(c)) {
        // Named by the ladders as they name a winner, whole and unpadded
        // (the ranking block pads its names to their field).
        const bool named = std::any_of(printed.begin(), printed.end(), [record](const Text& t) {
            return t.text == footerCaseName(record);
        });
        if (!named)
            continue;
        const bool scored = std::any_of(printed.begin(), printed.end(), [record](const Text& t) {
            return t.text.contains(footerCaseScores(record));
        });
        EXPECT_TRUE(scored) << "record " << record << " names its winner without the scores " << footerCaseScores(record).toStdString();
    }
}

// Class sizes 2 to 128, each on both variants and in both languages: 127 × 2 × 2 = 508 cases.
std::vector<FooterCase> allSizes()
{
    std::vector<FooterCase> cases;
    for (int count = 2; count <= 128; ++count) {
        for (const bool doubleTables : {false, true}) {
            for (const int language : {0, 1})
                cases.push_back({count, doubleTables, language});
        }
    }
    return cases;
}

// Each case's label becomes its test name, so a failure names the size, the variant and the
// language.
INSTANTIATE_TEST_SUITE_P(Sizes, LowerBlocksFooterTest, ::testing::ValuesIn(allSizes()),
                         [](const ::testing::TestParamInfo<FooterCase>& info) { return caseLabel(info.param); });

}  // namespace footer_cases
