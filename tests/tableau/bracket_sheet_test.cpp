// The printed bracket sheet on the recording back-end: header, geometry,
// boxes and the entries of every round, positions from the layout rules.

#include "tests/tableau/bracket_sheet_fixture.h"

#include "tableau/logic/bracket_geometry.h"

using namespace bracket_sheet_test;
using tableau::BracketGeometry;

namespace {

// Twips are 1/1440 inch, so 60 characters at 120 twips each give 7200 twips, the 5 inches the mat
// label stands from the edge.
constexpr double kTwipsPerChar = 120;   // character scale across
constexpr double kTwipsPerLine = 240;   // character scale down

// Recording metrics: a character is half an em wide, a line 1.2 em high.
double widthTwips(const QString& text, double size)
{
    // One point is 20 twips, so half an em is the point size times 10 per character. For example,
    // "1D" at 5.5 points is 2 × 5.5 × 10 = 110 twips.
    return text.size() * size * 10;
}

// Returns the first recorded text operation whose text matches exactly, trailing blanks included.
// The position it holds is the raw page point in twips. The pointer points into the job's
// operation list, so it is only valid while that job lives; nullptr means no such text.
const PageOperation* textOp(const Job& job, const QString& text)
{
    for (const PageOperation& op : job.backend.operations()) {
        if (op.kind == PageOperation::Kind::Text && op.text == text)
            return &op;
    }
    return nullptr;
}

}  // namespace

// The starting level falls as the count grows: 4 for up to 4 competitors, 3 for 8, 2 for 16 and 1
// from 17. From 33 on, the node tables halve (NoeudDebut 1, PasNoeud 2, level-6 node 32), and
// HautGrille is 30 whatever the flags.
TEST(BracketGeometry, TablesByCount)
{
    struct Case {
        const char* name;
        int count;
        bool affiche, dbl;
        double hautGrille;
        int niveauDepart, noeud1, pasNoeud1, noeud6;
        double colonne6;
    };
    const Case cases[] = {
        {"blank count", 0, false, false, 45, 4, 2, 4, 64, 65},
        {"four", 4, true, false, 20, 4, 2, 4, 64, 65},
        {"eight, double", 8, true, true, 23, 3, 2, 4, 64, 65},
        {"sixteen", 16, false, false, 45, 2, 2, 4, 64, 65},
        {"seventeen", 17, true, false, 20, 1, 2, 4, 64, 65},
        {"thirty-two", 32, true, true, 23, 1, 2, 4, 64, 65},
        {"thirty-three", 33, false, false, 30, 1, 1, 2, 32, 55},
        {"sixty-four, double", 64, true, true, 30, 1, 1, 2, 32, 55},
        {"hundred", 100, true, false, 30, 1, 1, 2, 32, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BracketGeometry g = BracketGeometry::make(c.count, c.affiche, c.dbl);
        // HautGrille depends on the flags up to 32: 45 when not shown, 20 when shown, 23 when
        // shown and double.
        EXPECT_EQ(g.HautGrille, c.hautGrille);
        EXPECT_EQ(g.NiveauDepart, c.niveauDepart);
        EXPECT_EQ(g.NoeudDebut[1], c.noeud1);
        EXPECT_EQ(g.PasNoeud[1], c.pasNoeud1);
        EXPECT_EQ(g.NoeudDebut[6], c.noeud6);
        EXPECT_EQ(g.ColonneGauche[6], c.colonne6);
        // The row tables are the same for every count. Each level starts at 2^n − 1 up to 31, but
        // level 6 starts at 66, and the row step doubles from 4 up to 128.
        EXPECT_EQ((std::array<int, 7>{0, 1, 3, 7, 15, 31, 66}), g.LigneDebut);
        EXPECT_EQ((std::array<int, 7>{0, 4, 8, 16, 32, 64, 128}), g.PasLigne);
        // Only the level-6 left column varies: 65 up to 32 competitors and 55 from 33 on, the
        // two-sided form.
        EXPECT_EQ((BracketGeometry::Table{0, -1, 25, 35, 45, 55, c.colonne6}), g.ColonneGauche);
        EXPECT_EQ((BracketGeometry::Table{0, 0, 10, 20, 30, 40, 40}), g.ColonneDroite);
    }
}

TEST(BracketSheetHeader, LinesCentredInCharacterUnitsWithTheMatLine)
{
    BracketSheetInput input = inputFor(23);
    // Record 197 carries the mat number that the header's mat line prints.
    input.records.set(197, countRecord(QStringLiteral("2")));
    const auto job = run(input);
    const double width = platform::RecordingBackend::kA4WidthTwips;
    struct Expected {
        QString text;
        double size;
        bool italic;
        double y;  // twips
    };
    const Expected expected[] = {
        {QStringLiteral("Championnat"), 24, false, 0},
        {QStringLiteral("12 mai, Dojo"), 14, false, 24 * 24},
        {QStringLiteral("Cat. -73"), 16, true, 24 * 24 + 14 * 24},
        {QStringLiteral("Nb. de Judokas: 23"), 14, true, 24 * 24 + 14 * 24 + 16 * 24},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text.toStdString());
        const PageOperation* op = textOp(*job, e.text);
        ASSERT_NE(op, nullptr);
        // The line is centred on the page width. "Championnat" at 24 points is 11 × 240 = 2640
        // twips wide.
        EXPECT_NEAR(op->from.x(), (width - widthTwips(e.text, e.size)) / 2, 0.5);
        EXPECT_NEAR(op->from.y(), e.y, 0.01);
        EXPECT_EQ(op->font.size, e.size);
        EXPECT_EQ(op->font.italic, e.italic);
        EXPECT_EQ(op->font.name, QStringLiteral("Arial"));
    }
    // Mat 2 as stored: the label, 2 and two blanks, 5 inches from the edge.
    const PageOperation* mat = textOp(*job, QStringLiteral("Tapis N°2  "));
    ASSERT_NE(mat, nullptr);
    EXPECT_NEAR(mat->from.x(), 60 * kTwipsPerChar, 0.01);
    EXPECT_NEAR(mat->from.y(), 24 * 24 + 14 * 24 + 16 * 24 + 14 * 24, 0.01);
    EXPECT_TRUE(mat->font.italic);
    // The first operation carries the page setup; with 23 competitors the sheet is portrait.
    EXPECT_EQ(job->backend.operations().front().setup.orientation, platform::PageOrientation::Portrait);
    EXPECT_TRUE(job->outcome.complete());
}

TEST(BracketSheetHeader, OrientationSheetsAndLineThreeByCount)
{
    struct Case {
        int count;
        bool landscape;
        int pages;
        QString line3Sheet1, line3Sheet2;
    };
    const Case cases[] = {
        {32, false, 1, QStringLiteral("Cat. -73"), {}},
        {33, true, 1, QStringLiteral("Cat. -73"), {}},
        {64, true, 1, QStringLiteral("Cat. -73"), {}},
        {65, true, 2, QStringLiteral("Cat. -73      N° 1/2 "), QStringLiteral("Cat. -73      N° 2/2")},
        {128, true, 2, QStringLiteral("Cat. -73      N° 1/2 "), QStringLiteral("Cat. -73      N° 2/2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const auto job = run(inputFor(c.count));
        EXPECT_EQ(job->outcome.count, c.count);
        EXPECT_EQ(job->backend.operations().front().setup.orientation,
                  c.landscape ? platform::PageOrientation::Landscape : platform::PageOrientation::Portrait);
        // The last operation is the End, and its page number is the number of sheets printed.
        EXPECT_EQ(job->backend.operations().last().kind, PageOperation::Kind::End);
        EXPECT_EQ(job->backend.operations().last().page, c.pages);
        const PageOperation* title = textOp(*job, QStringLiteral("Championnat"));
        ASSERT_NE(title, nullptr);
        // Landscape: one empty 14-point line above the header.
        EXPECT_NEAR(title->from.y(), c.landscape ? 14 * 24 : 0, 0.01);
        ASSERT_TRUE(find(*job, c.line3Sheet1, 1));
        if (c.pages == 2) {
            ASSERT_TRUE(find(*job, c.line3Sheet2, 2));
            // Sheet 2's header stands in the bracket scale: mat label at 60 x 2 mm.
        }
    }
}

// With 70 competitors there are two sheets. The fixture's find reads sheet 2's mat label at 60 in
// the bracket scale. textOp returns the first match in recording order, sheet 1's, at 60
// characters in twips.
TEST(BracketSheetHeader, SecondSheetMatLineInTheBracketScale)
{
    BracketSheetInput input = inputFor(70);
    input.records.set(197, countRecord(QStringLiteral("3")));
    const auto job = run(input);
    const auto sheet2 = find(*job, QStringLiteral("Tapis N°3  "), 2);
    ASSERT_TRUE(sheet2);
    EXPECT_NEAR(sheet2->x, 60, 0.01);
    const PageOperation* sheet1 = textOp(*job, QStringLiteral("Tapis N°3  "));
    EXPECT_NEAR(sheet1->from.x(), 60 * kTwipsPerChar, 0.01);
}

// Both an empty mat and mat "0" must leave out the Tapis line. Empty titles still keep the heights
// of their 24-, 14- and 16-point lines.
TEST(BracketSheetHeader, TeamClassNoMatAndEmptyTitles)
{
    const QString mats[] = {QString(), QStringLiteral("0")};
    for (const QString& mat : mats) {
        BracketSheetInput input = inputFor(8);
        input.poidsCategorie = QStringLiteral("EQU ");
        input.teamClass = true;
        input.titre1.clear();
        input.titre2.clear();
        input.records.set(197, countRecord(mat));
        const auto job = run(input);
        EXPECT_TRUE(find(*job, QStringLiteral("Nombre d'Equipes: 8")));
        EXPECT_FALSE(find(*job, QStringLiteral("Cat. EQU ")));
        // Lines 1 to 3 are empty lines: line 4 stands below three of them.
        const PageOperation* line4 = textOp(*job, QStringLiteral("Nombre d'Equipes: 8"));
        EXPECT_NEAR(line4->from.y(), 24 * 24 + 14 * 24 + 16 * 24, 0.01);
        for (const Text& t : texts(*job))
            EXPECT_FALSE(t.text.startsWith(QStringLiteral("Tapis"))) << mat.toStdString();
    }
}

// The first shown level starts its lines at x 13 instead of at the level's usual left column. For
// example, 16 competitors start level 2 at 13, not 25. With 8, level 3 starts at 13, not 35. With
// 4 or none, level 4 starts at 13, not 45.
TEST(BracketSheetBoxes, FirstShownLevelTakesTheWiderBoxes)
{
    struct Case {
        int count;
        double hg;
        bool level1, level2;
        double x0Level2, x0Level3, x0Level4;
    };
    const Case cases[] = {
        {17, 45, true, true, 25, 35, 45},
        {16, 45, false, true, 13, 35, 45},
        {8, 45, false, false, 0, 13, 45},
        {4, 45, false, false, 0, 0, 13},
        {0, 45, false, false, 0, 0, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const auto job = run(inputFor(c.count));
        // Level-1 lines appear only when level 1 is shown, here from 17 competitors; rows 1 and
        // 121 below the grid top are its first and last.
        EXPECT_EQ(hasLine(*job, 0, c.hg + 1, 25, c.hg + 1), c.level1);
        EXPECT_EQ(hasLine(*job, 0, c.hg + 121, 25, c.hg + 121), c.level1);
        if (c.level2) {
            EXPECT_TRUE(hasLine(*job, c.x0Level2, c.hg + 3, 35, c.hg + 3));
            EXPECT_TRUE(hasLine(*job, 35, c.hg + 3, 35, c.hg + 11));
            EXPECT_TRUE(hasLine(*job, 35, c.hg + 11, c.x0Level2, c.hg + 11));
        }
        if (c.x0Level3 > 0) {
            EXPECT_TRUE(hasLine(*job, c.x0Level3, c.hg + 103, 45, c.hg + 103));
        }
        EXPECT_TRUE(hasLine(*job, c.x0Level4, c.hg + 79, 55, c.hg + 79));
        // The vertical line at x 65, rows 31 to 95, joins the two halves into the final whatever
        // the count.
        EXPECT_TRUE(hasLine(*job, 65, c.hg + 31, 65, c.hg + 95));
        // The winner box, x 65 to 75, rows 62 to 66.
        bool winnerBox = false;
        // Any one box with these corners is enough, so the flag is OR-ed over all boxes.
        for (const Line& b : lines(*job, PageOperation::Kind::Box))
            winnerBox |= near(b.x1, 65) && near(b.y1, c.hg + 62) && near(b.x2, 75) && near(b.y2, c.hg + 66);
        EXPECT_TRUE(winnerBox);
    }
}

// With 33 competitors the sheet is two-sided: each left line at x has a twin at w − x. The final
// boxes stand at rows 92 to 96, the grid top 30 plus 62 and 66, once on each side.
TEST(BracketSheetBoxes, TwoSidedSheetMirrorsEveryBox)
{
    const auto job = run(inputFor(33));
    const double w = pageWidth(true);
    EXPECT_TRUE(hasLine(*job, 0, 31, 25, 31));
    EXPECT_TRUE(hasLine(*job, w, 31, w - 25, 31));
    EXPECT_TRUE(hasLine(*job, w - 25, 33, w - 35, 33));
    EXPECT_TRUE(hasLine(*job, w - 65, 61, w - 65, 125));
    int boxes = 0;
    for (const Line& b : lines(*job, PageOperation::Kind::Box)) {
        boxes += (near(b.x1, 55) && near(b.y1, 92) && near(b.x2, 65) && near(b.y2, 96))
                 || (near(b.x1, w - 65) && near(b.y1, 92) && near(b.x2, w - 55) && near(b.y2, 96));
    }
    EXPECT_EQ(boxes, 2);
}

// Records 1 and 65 are the first left and right entries. Records 32 and 96 are the two finalists,
// and 64 is the sheet winner. lp is the right-hand origin that right-side x positions are measured
// back from.
TEST(BracketSheetRounds, TwoSidedSheetEntries)
{
    BracketSheetInput input = inputFor(33);
    input.records.set(1, person(QStringLiteral("ALPHA"), QStringLiteral("IDF"), QStringLiteral("JC PARIS"),
                                QStringLiteral("1D")));
    input.records.set(65, person(QStringLiteral("BRAVO"), QStringLiteral("BRE"), QStringLiteral("JC BREST"),
                                 QStringLiteral("2D")));
    input.records.set(32, winner(QStringLiteral("CHARLIE"), QStringLiteral("1000"), QStringLiteral("0001H"),
                                 QStringLiteral("seoi nage")));
    input.records.set(96, winner(QStringLiteral("DELTA"), QStringLiteral("0100"), QString(), QStringLiteral("uchi mata")));
    input.records.set(64, winner(QStringLiteral("CHARLIE"), QStringLiteral("1000"), QStringLiteral("0000"),
                                 QStringLiteral("o goshi")));
    const auto job = run(input);
    const double lp = pageWidth(true) + 1.25;
    const double hg = 30;

    struct Expected {
        QString text;
        double x, y, size;
    };
    // The grade width in sheet units: 110 twips for "1D" at 5.5 points, divided by the horizontal
    // unit. The code then stands 2 units after it.
    const double gradeWidth = widthTwips(QStringLiteral("1D"), 5.5) / unitsOf(true).x;
    const Expected expected[] = {
        // Left level 1, record 1: grade, code after it, club at 5, name at 15.
        {QStringLiteral("1D"), 0, hg + 1 - 1.5, 5.5},
        {QStringLiteral("IDF"), gradeWidth + 2, hg - 0.5, 5.5},
        {QStringLiteral("JC PARIS      "), 5, hg - 0.5, 5.5},
        {QStringLiteral("ALPHA"), 15, hg - 0.5, 5.5},
        // Right level 1, record 65, in the size the left entry left.
        {QStringLiteral("2D  BRAVO               "), lp - 26, hg - 0.5, 5.5},
        {QStringLiteral("BRE"), lp - 11, hg - 0.5, 5.5},
        {QStringLiteral("JC BREST        "), lp - 9, hg - 0.5, 5.5},
        // Finalists in their boxes, text at row 63.5.
        {QStringLiteral("CHARLIE"), 56, hg + 63.5, 6.5},
        {QStringLiteral("1000"), 56, hg + 67, 6.5},
        {QStringLiteral("\\0001"), 0, hg + 67, 6.5},
        {QStringLiteral("seoi nage"), 56, hg + 68.8, 6.5},
        {QStringLiteral("DELTA"), lp - 66, hg + 63.5, 6.5},
        {QStringLiteral("0100 "), lp - 25.8 - 40, hg + 67, 6.5},
        {QStringLiteral("uchi mata"), lp - 25.8 - 40, hg + 68.8, 5.5},
        // The sheet winner centred, its result line at 104.56.
        {QStringLiteral("CHARLIE        "), lp / 2 - widthTwips(QStringLiteral("CHARLIE        "), 6.5) / unitsOf(true).x / 2,
         hg + 70.5, 6.5},
        {QStringLiteral("1000 /0000    o goshi   "),
         lp / 2 - widthTwips(QStringLiteral("CHARLIE        "), 6.5) / unitsOf(true).x / 2, 104.56, 6.5},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text.toStdString());
        const auto t = find(*job, e.text);
        ASSERT_TRUE(t);
        // An x of 0 means "not checked" here, except for "1D", which truly stands at 0. So the
        // "\0001" loser score is checked only for its row and size.
        if (e.x != 0 || e.text == QStringLiteral("1D")) {
            EXPECT_NEAR(t->x, e.x, 0.01);
        }
        EXPECT_NEAR(t->y, e.y, 0.01);
        EXPECT_EQ(t->size, e.size);
    }
    // The decision letter of a left-half score is 1.5 points smaller.
    const auto letter = find(*job, QStringLiteral("H "));
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->size, 5);
}

// The first printed record is 2 for 17 to 32 competitors, 4 for 9 to 16, 8 for 5 to 8 and 16 for
// 4. In the small form, four blanks stand where the grade was and the grade reprints after five
// blanks at x 0.
TEST(BracketSheetRounds, OneSidedFirstLevelsByCount)
{
    struct Case {
        int count;
        int record;       // first entry of the first printed level
        double x;         // its entry x
        double size;      // first-level size
        double codeGap;   // after the grade or the four blanks
        bool smallForm;   // four blanks, then five blanks and the grade at 0
    };
    const Case cases[] = {
        {32, 2, 0, 6, 2, false},
        {17, 2, 0, 6, 2, false},
        {16, 4, 2, 6, 2, true},
        {9, 4, 2, 6, 2, true},
        {8, 8, 22, 8, 7, true},
        {5, 8, 22, 8, 7, true},
        {4, 16, 42, 8, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        BracketSheetInput input = inputFor(c.count);
        input.records.set(c.record, person(QStringLiteral("ECHO"), QStringLiteral("NOR"), QStringLiteral("CLUB"),
                                           QStringLiteral("3D")));
        const auto job = run(input);
        const double hg = 45;
        // The row offset is the record number minus 2. For example, record 8 gives 45 + 1 + 6 −
        // 1.5 = 50.5.
        const double lineY = hg + 1 + (c.record == 2 ? 0 : c.record == 4 ? 2 : c.record == 8 ? 6 : 14) - 1.5;
        const QString lead = c.smallForm ? QStringLiteral("    ") : QStringLiteral("3D");
        const auto grade = find(*job, lead);
        ASSERT_TRUE(grade);
        EXPECT_NEAR(grade->x, c.x, 0.01);
        EXPECT_NEAR(grade->y, lineY, 0.01);
        EXPECT_EQ(grade->size, c.size);
        const auto code = find(*job, QStringLiteral("NOR"));
        ASSERT_TRUE(code);
        // The code follows the lead text plus the gap. For example, with 8 competitors, four
        // blanks at 8 points are 320 twips, scaled to units, then 7 more.
        EXPECT_NEAR(code->x, c.x + widthTwips(lead, c.size) / unitsOf(false).x + c.codeGap, 0.01);
        EXPECT_NEAR(find(*job, QStringLiteral("CLUB          "))->x, 5, 0.01);
        EXPECT_NEAR(find(*job, QStringLiteral("ECHO"))->x, 15, 0.01);
        EXPECT_EQ(find(*job, QStringLiteral("ECHO"))->y, lineY);
        const auto tail = find(*job, QStringLiteral("     3D"));
        EXPECT_EQ(tail.has_value(), c.smallForm);
        if (tail) {
            EXPECT_NEAR(tail->x, 0, 0.01);
        }
    }
}

// Record 16 is a level-4 winner and record 32 a level-5 entry. Record 64 is the sheet winner,
// whose loser score is empty.
TEST(BracketSheetRounds, LaterLevelsAndTheSheetWinner)
{
    BracketSheetInput input = inputFor(8);
    input.records.set(16, winner(QStringLiteral("FOXTROT"), QStringLiteral("0010"), QStringLiteral("0000"),
                                 QStringLiteral("ko soto gari extra")));
    input.records.set(32, person(QStringLiteral("GOLF BYE")));  // reached by a bye
    input.records.set(64, winner(QStringLiteral("FOXTROT"), QStringLiteral("1000"), QString(), QStringLiteral("ippon")));
    const auto job = run(input);
    const double hg = 45;
    // Level 4 at x 42, its score at ColonneGauche + 1 = 46.
    EXPECT_NEAR(find(*job, QStringLiteral("FOXTROT"))->x, 42, 0.01);
    EXPECT_NEAR(find(*job, QStringLiteral("FOXTROT"))->y, hg + 15 - 1.5, 0.01);
    EXPECT_NEAR(find(*job, QStringLiteral("0010"))->x, 46, 0.01);
    EXPECT_NEAR(find(*job, QStringLiteral("ko soto gari"))->y, hg + 15 + 2.8, 0.01);
    // Level 5 at x 56; a bye node shows its name, its scores as blanks.
    EXPECT_NEAR(find(*job, QStringLiteral("GOLF BYE"))->x, 56, 0.01);
    // The sheet winner: level 6 at x 66, one row higher; without a loser's
    // score the technique keeps the letter's size.
    const auto w = texts(*job);
    // Only the FOXTROT at x 66 counts, so the level-4 FOXTROT at x 42 is left out. The winner's
    // row is 45 + 66 − 2.5 = 108.5.
    int winners = 0;
    for (const Text& t : w) {
        if (t.text == QStringLiteral("FOXTROT") && near(t.x, 66)) {
            ++winners;
            EXPECT_NEAR(t.y, hg + 66 - 2.5, 0.01);
        }
    }
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(find(*job, QStringLiteral("ippon"))->size, 7.5);
    // An empty loser score must not print as a backslash followed by blanks.
    EXPECT_FALSE(find(*job, QStringLiteral("\\    ")));
}

// With 40 competitors the sheet is two-sided. Record 65 pairs with record 1, which is printed, so
// it takes 8.5. Record 67's left slot, record 3, is empty, so it falls back to 6.5.
TEST(BracketSheetRounds, MasterPrintsTheFirstLevelLarger)
{
    BracketSheetInput input = inputFor(40, settingsOf(true, false, false, false));
    input.records.set(1, person(QStringLiteral("HOTEL")));
    input.records.set(65, person(QStringLiteral("INDIA")));
    input.records.set(67, person(QStringLiteral("JULIET")));
    const auto job = run(input);
    EXPECT_EQ(find(*job, QStringLiteral("HOTEL"))->size, 8.5);
    // The right half inherits: 8.5 when its left slot printed, 6.5 when not.
    EXPECT_EQ(find(*job, QStringLiteral("1D  INDIA               "))->size, 8.5);
    EXPECT_EQ(find(*job, QStringLiteral("1D  JULIET              "))->size, 6.5);
}

// Record 301 is read for the second sheet and prints there at the same name column, x 15, as
// record 1 on sheet 1.
TEST(BracketSheetRounds, SecondSheetReadsItsOwnRecords)
{
    BracketSheetInput input = inputFor(65);
    input.records.set(1, person(QStringLiteral("SHEET ONE")));
    input.records.set(301, person(QStringLiteral("SHEET TWO")));
    const auto job = run(input);
    EXPECT_EQ(find(*job, QStringLiteral("SHEET ONE"))->page, 1);
    EXPECT_EQ(find(*job, QStringLiteral("SHEET TWO"))->page, 2);
    EXPECT_NEAR(find(*job, QStringLiteral("SHEET TWO"))->x, 15, 0.01);
}

// Reads of records 6 and 64 fail. The entries read before and after still print, and the failures
// are kept in the order they happened. The outcome is then incomplete, while the document itself
// still ends without error.
TEST(BracketSheetFailures, AFailedReadLeavesItsStepOutAndEndsTheDocument)
{
    BracketSheetInput input = inputFor(20, settingsOf(false, true, true, false));
    input.records.set(2, person(QStringLiteral("KILO")));
    input.records.set(10, person(QStringLiteral("LIMA")));
    input.records.setFailure(6, {platform::ErrorKind::Io, QStringLiteral("MS1.TIV: record 6 cannot be read")});
    input.records.setFailure(64, {platform::ErrorKind::Io, QStringLiteral("MS1.TIV: record 64 cannot be read")});
    const auto job = run(input);
    EXPECT_TRUE(find(*job, QStringLiteral("KILO")));
    EXPECT_TRUE(find(*job, QStringLiteral("LIMA")));
    EXPECT_EQ(job->outcome.failures,
              (QStringList{QStringLiteral("MS1.TIV: record 6 cannot be read"),
                           QStringLiteral("MS1.TIV: record 64 cannot be read")}));
    EXPECT_FALSE(job->outcome.complete());
    EXPECT_TRUE(job->outcome.document.ok());
    EXPECT_EQ(job->backend.operations().last().kind, PageOperation::Kind::End);
    // The footer after the failed steps still prints.
    EXPECT_TRUE(find(*job, QStringLiteral("PIED")));
}
