// The printed bracket sheet on the recording back-end: header, geometry,
// boxes and the entries of every round, positions from the layout rules.

#include "tests/tableau/sheets/bracket_sheet_fixture.h"

#include "tableau/sheets/bracket_geometry.h"

using namespace bracket_sheet_test;
using tableau::BracketGeometry;

namespace {

// Sheet 1's header is checked in twips, so a position given in characters converts at this scale:
// the mat label's column 60 lands at 60 × 120 = 7200 twips.
constexpr double kTwipsPerChar = 120;   // character scale across
constexpr double kTwipsPerLine = 240;   // character scale down

// Recording metrics: a character is half an em wide, a line 1.2 em high.
double widthTwips(const QString& text, double size)
{
    // Half an em at `size` points is size / 2 points, and a point is 20 twips, so each character
    // is size × 10 twips wide. For example, "Cat. -73" is 8 characters at 16 points, giving 8 × 16
    // × 10 = 1280 twips.
    return text.size() * size * 10;
}

// Scans the recorded operations in order and returns the first Text operation whose string matches
// exactly, or nullptr. A text printed more than once therefore yields its earliest recording. The
// pointer refers into the job's backend and lives only as long as the job.
const PageOperation* textOp(const Job& job, const QString& text)
{
    for (const PageOperation& op : job.backend.operations()) {
        if (op.kind == PageOperation::Kind::Text && op.text == text)
            return &op;
    }
    return nullptr;
}

}  // namespace

// Checks the geometry tables for each class size. The grid height depends only on the flags up to
// 32 (45 without display, 20 with it, 23 with it and the double flag) and is 30 for any count
// above 32. The start level falls from 4 to 1 as the count rises. The node tables halve above 32.
TEST(BracketGeometry, TablesByCount)
{
    // One row of expected values for a class size and its two flags. Only these entries vary with
    // the count; the other tables are checked as constants below.
    struct Case {
        const char* name;
        int count;
        bool affiche, dbl;
        double hautGrille;
        int niveauDepart, noeud1, pasNoeud1, noeud6;
        double colonne6;
    };
    // Each row sits just at a threshold (4, 8, 16, 17, 32, 33, 64) or beyond, so each step of the
    // start level and of the two-sided tables is pinned. The start level equals the index of the
    // first shown round: 8 gives 3, 16 gives 2, 17 gives 1.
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
        // Names the failing row in the output, since all rows share one test body.
        SCOPED_TRACE(c.name);
        const BracketGeometry g = BracketGeometry::make(c.count, c.affiche, c.dbl);
        EXPECT_EQ(g.HautGrille, c.hautGrille);
        EXPECT_EQ(g.NiveauDepart, c.niveauDepart);
        EXPECT_EQ(g.NoeudDebut[1], c.noeud1);
        EXPECT_EQ(g.PasNoeud[1], c.pasNoeud1);
        EXPECT_EQ(g.NoeudDebut[6], c.noeud6);
        EXPECT_EQ(g.ColonneGauche[6], c.colonne6);
        // The row where each level starts and its step between entries double with each level and
        // are the same for every count. Level 4 starts on row 15 and repeats every 32 rows.
        EXPECT_EQ((std::array<int, 7>{0, 1, 3, 7, 15, 31, 66}), g.LigneDebut);
        EXPECT_EQ((std::array<int, 7>{0, 4, 8, 16, 32, 64, 128}), g.PasLigne);
        // Entry 6 of the left column is the only one that moves: 65 on a one-sided sheet and 55 on
        // a two-sided one, where the final's boxes stand nearer the middle.
        EXPECT_EQ((BracketGeometry::Table{0, -1, 25, 35, 45, 55, c.colonne6}), g.ColonneGauche);
        EXPECT_EQ((BracketGeometry::Table{0, 0, 10, 20, 30, 40, 40}), g.ColonneDroite);
    }
}

TEST(BracketSheetHeader, LinesCentredInCharacterUnitsWithTheMatLine)
{
    // 23 competitors keep the sheet one-sided and portrait.
    BracketSheetInput input = inputFor(23);
    input.records.set(197, countRecord(QStringLiteral("2")));
    const auto job = run(input);
    // The centring is checked against the full page width in twips, not against a margin box.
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
        // Half a twip of slack allows for rounding when halving the free width.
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
    // The first recorded operation carries the page setup, so its orientation applies to the whole
    // document.
    EXPECT_EQ(job->backend.operations().front().setup.orientation, platform::PageOrientation::Portrait);
    // No step failed, so the outcome counts as complete.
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
        {65, true, 2, QStringLiteral("Cat. -73      N° 1/2"), QStringLiteral("Cat. -73      N° 2/2")},
        {128, true, 2, QStringLiteral("Cat. -73      N° 1/2"), QStringLiteral("Cat. -73      N° 2/2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const auto job = run(inputFor(c.count));
        // The outcome reports the class size the sheet was printed for.
        EXPECT_EQ(job->outcome.count, c.count);
        EXPECT_EQ(job->backend.operations().front().setup.orientation,
                  c.landscape ? platform::PageOrientation::Landscape : platform::PageOrientation::Portrait);
        // The document always closes with an End operation, whose page number gives the number of
        // sheets printed.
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

// With two sheets, the mat label is printed on each, but in a different scale. Sheet 1 places it
// in twips, as a character column, and sheet 2 places it in the bracket's units at x 60.
TEST(BracketSheetHeader, SecondSheetMatLineInTheBracketScale)
{
    BracketSheetInput input = inputFor(70);
    input.records.set(197, countRecord(QStringLiteral("3")));
    const auto job = run(input);
    const auto sheet2 = find(*job, QStringLiteral("Tapis N°3  "), 2);
    ASSERT_TRUE(sheet2);
    EXPECT_NEAR(sheet2->x, 60, 0.01);
    // textOp finds the first recording, which is sheet 1's, still placed in twips.
    const PageOperation* sheet1 = textOp(*job, QStringLiteral("Tapis N°3  "));
    EXPECT_NEAR(sheet1->from.x(), 60 * kTwipsPerChar, 0.01);
}

// A team class prints "Nombre d'Equipes" instead of the competitor count and no weight line. A mat
// given as empty or as "0" prints no mat line at all.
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
        // 24 × 24 + 14 × 24 + 16 × 24 = 1296 twips, the same place as when the titles are present.
        EXPECT_NEAR(line4->from.y(), 24 * 24 + 14 * 24 + 16 * 24, 0.01);
        // Covers both the empty mat and "0": no text of the sheet may start with the mat label.
        for (const Text& t : texts(*job))
            EXPECT_FALSE(t.text.startsWith(QStringLiteral("Tapis"))) << mat.toStdString();
    }
}

// The first printed level draws its boxes from x 13, wider than the normal column, while later
// levels keep their own left column. With 17 entries level 1 prints from 0 to 25. With 16 it is
// skipped and level 2 widens to start at 13. With 8, level 3 does. From 4 down to 0, level 4 does.
TEST(BracketSheetBoxes, FirstShownLevelTakesTheWiderBoxes)
{
    struct Case {
        int count;
        double hg;
        bool level1, level2;
        double x0Level2, x0Level3, x0Level4;
    };
    // The grid height is 45 in every row, as these runs keep the display flag off.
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
        // Level 1's top entry line (row 1) and its bottom one (row 121) exist only when level 1
        // prints.
        EXPECT_EQ(hasLine(*job, 0, c.hg + 1, 25, c.hg + 1), c.level1);
        EXPECT_EQ(hasLine(*job, 0, c.hg + 121, 25, c.hg + 121), c.level1);
        if (c.level2) {
            EXPECT_TRUE(hasLine(*job, c.x0Level2, c.hg + 3, 35, c.hg + 3));
            // Each level-2 box is closed on the right by a vertical at x 35 from row 3 to row 11.
            EXPECT_TRUE(hasLine(*job, 35, c.hg + 3, 35, c.hg + 11));
            EXPECT_TRUE(hasLine(*job, 35, c.hg + 11, c.x0Level2, c.hg + 11));
        }
        if (c.x0Level3 > 0) {
            EXPECT_TRUE(hasLine(*job, c.x0Level3, c.hg + 103, 45, c.hg + 103));
        }
        // Level 4 always prints, and its line at row 79 runs to x 55 from wherever the level
        // starts.
        EXPECT_TRUE(hasLine(*job, c.x0Level4, c.hg + 79, 55, c.hg + 79));
        // The vertical at x 65 from row 31 to row 95 joins the two halves below the winner box.
        EXPECT_TRUE(hasLine(*job, 65, c.hg + 31, 65, c.hg + 95));
        // The winner box, x 65 to 75, rows 62 to 66.
        bool winnerBox = false;
        for (const Line& b : lines(*job, PageOperation::Kind::Box))
            winnerBox |= near(b.x1, 65) && near(b.y1, c.hg + 62) && near(b.x2, 75) && near(b.y2, c.hg + 66);
        EXPECT_TRUE(winnerBox);
    }
}

// Above 32 the sheet is two-sided. Every left-hand element reappears mirrored about the page
// width, with x becoming w − x. The final's two boxes sit side by side, 55 to 65 on the left and w
// − 65 to w − 55 on the right.
TEST(BracketSheetBoxes, TwoSidedSheetMirrorsEveryBox)
{
    const auto job = run(inputFor(33));
    const double w = pageWidth(true);
    // The grid height is 30 above 32, so level 1's top line is on row 31.
    EXPECT_TRUE(hasLine(*job, 0, 31, 25, 31));
    EXPECT_TRUE(hasLine(*job, w, 31, w - 25, 31));
    EXPECT_TRUE(hasLine(*job, w - 25, 33, w - 35, 33));
    // The mirrored vertical joining the right-hand half spans rows 61 to 125, that is, the grid
    // height plus 31 and plus 95.
    EXPECT_TRUE(hasLine(*job, w - 65, 61, w - 65, 125));
    int boxes = 0;
    for (const Line& b : lines(*job, PageOperation::Kind::Box)) {
        // Counts the left final box and its mirror. Both must be present, and no other box may
        // match, which gives exactly 2.
        boxes += (near(b.x1, 55) && near(b.y1, 92) && near(b.x2, 65) && near(b.y2, 96))
                 || (near(b.x1, w - 65) && near(b.y1, 92) && near(b.x2, w - 55) && near(b.y2, 96));
    }
    EXPECT_EQ(boxes, 2);
}

// Each text's box in sheet units, from the recording's metrics.
double widthUnits(const QString& text, double size, bool landscape)
{
    // Converts a recorded width in twips into sheet units across, through the twips per unit of
    // the orientation.
    return widthTwips(text, size) / unitsOf(landscape).x;
}

double heightRows(double size, bool landscape)
{
    // A line of `size` points is size × 24 twips high. Dividing by the twips per row gives its
    // height in the sheet's rows.
    return size * 24 / unitsOf(landscape).y;
}

// The expected top-left corner of a text in sheet units, together with its point size.
struct Expected {
    QString text;
    double x, y, size;
};

// Asserts that each text is present and checks its corner within 0.01 unit and its exact point
// size. An absent text stops the current test.
void expectTexts(const Job& job, const QList<Expected>& expected)
{
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text.toStdString());
        const auto t = find(job, e.text);
        ASSERT_TRUE(t);
        EXPECT_NEAR(t->x, e.x, 0.01);
        EXPECT_NEAR(t->y, e.y, 0.01);
        EXPECT_EQ(t->size, e.size);
    }
}

// A first-round line: its parts three blanks apart from `x`, standing on the
// line of `row`.
QList<Expected> firstRoundLine(const QStringList& parts, double x, double row, double size, bool landscape)
{
    QList<Expected> out;
    const double top = row - 0.3 - heightRows(size, landscape);
    for (const QString& part : parts) {
        // All parts of one line share the same top, because they share one size.
        out.append({part, x, top, size});
        x += widthUnits(part + QStringLiteral("   "), size, landscape);
    }
    return out;
}

// A two-sided sheet of 33. Record 1 opens the left level 1 and record 65 the right one. Records 32
// and 96 are the two finalists, and record 64 is the sheet winner, whose name also appears as a
// finalist.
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
    // The right-hand texts are measured from the page width plus 1.25, not from the page width
    // used for the boxes.
    const double lp = pageWidth(true) + 1.25;
    const double hg = 30;

    // Level 1: grade, code, club and name from the left edge, and mirrored
    // from 26 left of the right edge, in the first round's size.
    QList<Expected> expected = firstRoundLine({QStringLiteral("1D"), QStringLiteral("IDF"), QStringLiteral("JC PARIS"),
                                               QStringLiteral("ALPHA")},
                                              0, hg + 1, 5.5, true);
    // The right side prints its parts as grade, name, code, club, starting 26 units in from this
    // edge.
    expected += firstRoundLine({QStringLiteral("2D"), QStringLiteral("BRAVO"), QStringLiteral("BRE"),
                                QStringLiteral("JC BREST")},
                               lp - 26, hg + 1, 5.5, true);
    // The finalists above the bottom line of their boxes, the score and the
    // technique under it, one under the other.
    const double below = hg + 66 + 0.3;
    expected += {
        {QStringLiteral("CHARLIE"), 56, hg + 66 - 0.3 - heightRows(6.5, true), 6.5},
        {QStringLiteral("1000 /0001H"), 56, below, 5},
        {QStringLiteral("seoi nage"), 56, below + heightRows(5, true), 5},
        {QStringLiteral("DELTA"), lp - 66, hg + 66 - 0.3 - heightRows(6.5, true), 6.5},
        {QStringLiteral("0100"), lp - 66, below, 5},
        {QStringLiteral("uchi mata"), lp - 66, below + heightRows(5, true), 5},
    };
    // The sheet winner and the final's result centred between them.
    const double centre = pageWidth(true) / 2;
    expected += {
        {QStringLiteral("CHARLIE"), centre - widthUnits(QStringLiteral("CHARLIE"), 6.5, true) / 2, hg + 70.5, 6.5},
        {QStringLiteral("1000 /0000  o goshi"),
         centre - widthUnits(QStringLiteral("1000 /0000  o goshi"), 6.5, true) / 2, hg + 74.56, 6.5},
    };
    // The last two entries are checked apart, because "CHARLIE" is also printed as a finalist and
    // a plain lookup could land on that copy.
    expectTexts(*job, expected.mid(0, expected.size() - 2));
    int winners = 0;
    // Exactly one "CHARLIE" may stand at the centred x on the winner's row.
    for (const Text& t : texts(*job))
        winners += t.text == QStringLiteral("CHARLIE") && near(t.x, expected.at(expected.size() - 2).x)
                   && near(t.y, hg + 70.5);
    EXPECT_EQ(winners, 1);
    expectTexts(*job, expected.mid(expected.size() - 1));
    // No printed text may keep a backslash.
    for (const Text& t : texts(*job))
        EXPECT_FALSE(t.text.contains(QLatin1Char('\\'))) << t.text.toStdString();
}

// On a one-sided sheet the first printed entry is at record 2^level on row LigneDebut[level], plus
// the grid height of 45. For example, 16 competitors start at level 2, so at record 4 on row 3. Up
// to 8 the first level prints at 8 points instead of 6.
TEST(BracketSheetRounds, OneSidedFirstLevelsByCount)
{
    struct Case {
        int count;
        int record;  // first entry of the first printed level
        double row;  // its row
        double size; // first-level size
    };
    const Case cases[] = {
        {32, 2, 1, 6}, {17, 2, 1, 6}, {16, 4, 3, 6}, {9, 4, 3, 6}, {8, 8, 7, 8}, {5, 8, 7, 8}, {4, 16, 15, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        BracketSheetInput input = inputFor(c.count);
        input.records.set(c.record, person(QStringLiteral("ECHO"), QStringLiteral("NOR"), QStringLiteral("CLUB"),
                                           QStringLiteral("3D")));
        const auto job = run(input);
        expectTexts(*job, firstRoundLine({QStringLiteral("3D"), QStringLiteral("NOR"), QStringLiteral("CLUB"),
                                          QStringLiteral("ECHO")},
                                         0, 45 + c.row, c.size, false));
    }
}

// A first-round line too wide for its column is printed in a smaller size, with the name cut to
// its first 20 characters. The name must end before the next round's column. The club must end
// before the name and share its size, which stays below the size used when nothing is cut.
TEST(BracketSheetRounds, AFirstRoundLineTooLongForItsColumnIsPrintedSmaller)
{
    struct Case {
        int count;
        int record;
        double columnEnd;  // the next round's column, less its gap
    };
    const Case cases[] = {{32, 2, 25.5}, {16, 4, 35.5}, {8, 8, 41.5}, {40, 1, 25.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The first settings flag is the Master one. These runs print the first level at its
        // larger size, which is what the long entry overflows.
        BracketSheetInput input = inputFor(c.count, settingsOf(true, false, false, false));
        input.records.set(c.record, person(QStringLiteral("MONTGOMERY-WAWRZYNIAK"), QStringLiteral("MMM"),
                                           QStringLiteral("DOJO CHAMBERIEN"), QStringLiteral("6D")));
        const auto job = run(input);
        // A 21-character name is looked up by its first 20 characters, the part that is printed.
        const auto name = find(*job, QStringLiteral("MONTGOMERY-WAWRZYNIA"));
        ASSERT_TRUE(name);
        // Above 32 the sheet is landscape, which changes the units the widths are measured in.
        const bool landscape = c.count > 32;
        EXPECT_LE(name->x + widthUnits(QStringLiteral("MONTGOMERY-WAWRZYNIA"), name->size, landscape), c.columnEnd);
        const auto club = find(*job, QStringLiteral("DOJO CHAMBERIEN"));
        ASSERT_TRUE(club);
        EXPECT_LE(club->x + widthUnits(club->text, club->size, landscape), name->x);
        EXPECT_EQ(club->size, name->size);
        // The limits are 8.5 points landscape, 9 from 9 to 32, and 11 up to 8. The printed size
        // must lie strictly below them.
        EXPECT_LT(name->size, c.count > 32 ? 8.5 : c.count > 8 ? 9 : 11);
    }
}

// Eight competitors on a one-sided sheet with a grid height of 45. Record 16 wins a level-4 fight,
// record 32 reaches level 5 by a bye, and record 64 is the sheet winner with a single score. All
// of these later levels print at 9 points.
TEST(BracketSheetRounds, LaterLevelsAndTheSheetWinner)
{
    BracketSheetInput input = inputFor(8);
    input.records.set(16, winner(QStringLiteral("FOXTROT"), QStringLiteral("0010"), QStringLiteral("0000"),
                                 QStringLiteral("ko soto gari extra")));
    input.records.set(32, person(QStringLiteral("GOLF BYE")));  // reached by a bye
    input.records.set(64, winner(QStringLiteral("FOXTROT"), QStringLiteral("1000"), QString(), QStringLiteral("ippon")));
    const auto job = run(input);
    const double hg = 45;
    // The height of a 9-point line in portrait rows. It is used to place the name above its line
    // and the technique under the score.
    const double h = heightRows(9, false);
    // Level 4 at x 42: the name above its line, the score and the first 13
    // characters of the technique under it.
    EXPECT_NEAR(find(*job, QStringLiteral("FOXTROT"))->x, 42, 0.01);
    // Level 4 starts on row 15, so the name's top is 15 − 0.3 − h below the grid height.
    EXPECT_NEAR(find(*job, QStringLiteral("FOXTROT"))->y, hg + 15 - 0.3 - h, 0.01);
    expectTexts(*job, {{QStringLiteral("0010 /0000"), 42, hg + 15.3, 9}, {QStringLiteral("ko soto gari"), 42, hg + 15.3 + h, 9}});
    // Level 5 at x 56; a bye node shows its name and no score.
    EXPECT_NEAR(find(*job, QStringLiteral("GOLF BYE"))->x, 56, 0.01);
    // The sheet winner: level 6 at x 66 in the winner box; without a loser's
    // score its own score stands alone.
    int winners = 0;
    for (const Text& t : texts(*job)) {
        if (t.text == QStringLiteral("FOXTROT") && near(t.x, 66)) {
            ++winners;
            EXPECT_NEAR(t.y, hg + 66 - 0.3 - h, 0.01);
        }
    }
    EXPECT_EQ(winners, 1);
    expectTexts(*job, {{QStringLiteral("1000"), 66, hg + 66.3, 9}, {QStringLiteral("ippon"), 66, hg + 66.3 + h, 9}});
}

// With Master on, a two-sided class of 40 prints its level-1 entries at 8.5 points on both sides:
// records 1, 65 and 67. Without Master the size is 5.5.
TEST(BracketSheetRounds, MasterPrintsTheFirstLevelLarger)
{
    BracketSheetInput input = inputFor(40, settingsOf(true, false, false, false));
    input.records.set(1, person(QStringLiteral("HOTEL")));
    input.records.set(65, person(QStringLiteral("INDIA")));
    input.records.set(67, person(QStringLiteral("JULIET")));
    const auto job = run(input);
    EXPECT_EQ(find(*job, QStringLiteral("HOTEL"))->size, 8.5);
    EXPECT_EQ(find(*job, QStringLiteral("INDIA"))->size, 8.5);
    EXPECT_EQ(find(*job, QStringLiteral("JULIET"))->size, 8.5);
}

// With two sheets, sheet 2 reads its records 300 further on. Record 301 prints on sheet 2 exactly
// where record 1 prints on sheet 1.
TEST(BracketSheetRounds, SecondSheetReadsItsOwnRecords)
{
    BracketSheetInput input = inputFor(65);
    input.records.set(1, person(QStringLiteral("SHEET ONE")));
    input.records.set(301, person(QStringLiteral("SHEET TWO")));
    const auto job = run(input);
    EXPECT_EQ(find(*job, QStringLiteral("SHEET ONE"))->page, 1);
    EXPECT_EQ(find(*job, QStringLiteral("SHEET TWO"))->page, 2);
    EXPECT_NEAR(find(*job, QStringLiteral("SHEET TWO"))->x, find(*job, QStringLiteral("SHEET ONE"))->x, 0.01);
    EXPECT_NEAR(find(*job, QStringLiteral("SHEET TWO"))->y, find(*job, QStringLiteral("SHEET ONE"))->y, 0.01);
}

// A failed record read drops only its own step. The other entries and the footer still print, each
// failure message is kept in order of occurrence, and the document still ends properly. The
// outcome is then incomplete, even though the document itself is reported as fine.
TEST(BracketSheetFailures, AFailedReadLeavesItsStepOutAndEndsTheDocument)
{
    BracketSheetInput input = inputFor(20, settingsOf(false, true, true, false));
    input.records.set(2, person(QStringLiteral("KILO")));
    input.records.set(10, person(QStringLiteral("LIMA")));
    // Record 6 lies among the bracket's entries and record 64 is the sheet winner, so one failure
    // falls in a round and one at the top.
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

// The champion's box of a one-sided sheet keeps its width for a short name
// and widens to hold a long one whole, as it is printed in it.
TEST(BracketSheetBoxes, TheWinnerBoxHoldsTheWholeName)
{
    // The winner box is found as the single box at x 65 that is 4 rows high. A name that fits
    // keeps the box's right edge at 75. A longer one pushes the edge out so that the name's
    // measured width ends inside it. "DUBOIS Paul" widens the box at 5, where the size is larger,
    // but not at 32.
    const struct {
        int count;
        const char* nom;
        bool widened;
    } cases[] = {
        {5, "", false},
        {5, "LI Bo", false},
        {5, "DUBOIS Paul", true},
        {5, "MONTGOMERY-WAWRZYNI", true},
        {32, "DUBOIS Paul", false},
        {32, "MONTGOMERY-WAWRZYNI", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " " + c.nom);
        BracketSheetInput input = inputFor(c.count);
        // The case without a name leaves record 64 unset, so the box is drawn empty and must keep
        // its width.
        if (*c.nom)
            input.records.set(64, winner(QString::fromLatin1(c.nom), QStringLiteral("1000"), QStringLiteral("0000"), {}));
        const auto job = run(input);
        QList<Line> boxes;
        for (const Line& b : lines(*job, PageOperation::Kind::Box)) {
            if (near(b.x1, 65) && near(b.y2 - b.y1, 4))
                boxes.append(b);
        }
        ASSERT_EQ(boxes.size(), 1);
        if (*c.nom) {
            const auto name = find(*job, QString::fromLatin1(c.nom));
            ASSERT_TRUE(name);
            // The name's right edge, in portrait units, must not pass the box's right edge.
            EXPECT_LE(name->x + widthUnits(name->text, name->size, false), boxes.front().x2);
        }
        if (c.widened)
            EXPECT_GT(boxes.front().x2, 75);
        else
            EXPECT_NEAR(boxes.front().x2, 75, 0.01);
    }
}
