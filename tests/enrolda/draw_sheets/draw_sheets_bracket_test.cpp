/*
 * Tests the printing of knockout draw sheets: each test writes a fixture's records as the draw
 * file MS3.TIV in a temporary directory, prints through DrawOutput::printSheets onto a PageCanvas
 * over a RecordingBackend, and then inspects the recorded page operations. Sheet converts recorded
 * twips into millimetres or sheet rows and columns, so expected positions are written in the
 * layout's own units. Parameterised suites cover the page count, orientation and header of each
 * size class, and how far the header stays clear of the first row. Fixed tests cover text and box
 * placement, repechage frames, the legend, header wording, a missing draw file and a failing
 * printer.
 */
#include "draw_sheets_fixture.h"

#include "enrolda/draw_sheets/bracket_sheet.h"
#include "enrolda/draw_sheets/draw_sheet_header.h"
#include "enrolda/draw_sheets/draw_output.h"
#include "platform/manual_clock.h"
#include "platform/print/page_canvas.h"
#include "platform/scripted_random_source.h"
#include "platform/seeded_random_source.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

using enrolda::DrawOutput;
using enrolda::DrawSheetContext;
using enrolda::DrawSheetData;
using platform::PageOperation;
using platform::PageOrientation;
using platform::RecordingBackend;
using namespace draw_sheets_test;

namespace {

// A landscape page is as wide as a portrait A4 page is high, so its width is kA4HeightMm.
constexpr double kA4WidthMm = 210;
constexpr double kA4HeightMm = 297;

// The recording's text line is 1.2 em, so the header's five lines (24, 14,
// 16, 14 and 12 points) are 80 x 24 twips high, its leading 14-point line
// 14 x 24.
constexpr double kHeaderLinesTwips = 80 * 24;
// The title may start at most this far below the top of the page, one 14-point line.
constexpr double kHeaderLeadingTwips = 14 * 24;

// Even from the top of the page those lines reach below row 1 of a landscape
// sheet, so its row 0 moves down until the first names' top (row 1 - 1.5)
// meets the header's lowest line.
double landscapeRow0(const Sheet& sheet)
{
    // The header's lines, starting at the top, end at sheet.y(kHeaderLinesTwips). The first names'
    // top, row0 + 1 - 1.5, must equal that bottom, so row0 is the bottom plus 0.5.
    return sheet.y(kHeaderLinesTwips) + 0.5;
}

// Shared fixture: prepare writes the draw file, and print sends the data through DrawOutput with
// this fixture's random source and clock. Every operation lands on the one recording backend,
// which tests inspect afterwards.
class BracketSheetTest : public ::testing::Test {
protected:
    DrawSheetData prepare(const DrawFixture& fixture)
    {
        // The file name matters: the missing-file test expects it in the error message.
        writeDrawFile(dir.filePath(QStringLiteral("MS3.TIV")), fixture.records, fixture.lastRecord);
        // The returned data points at the temporary directory, so printing reads the file just
        // written.
        return baseData(dir.path(), fixture.count);
    }

    platform::Status print(const DrawSheetData& data)
    {
        platform::PageCanvas canvas(backend);
        // Each print starts from an empty notice list, so notices holds only this run's.
        DrawSheetContext context{random, clock, {}};
        const platform::Status status = DrawOutput::printSheets(canvas, data, context);
        // Copied out after printing, because the context is local and gone once print returns.
        notices = context.notices;
        return status;
    }

    // Binds the fixture's backend, so tests pass only the text and the page.
    PageOperation onlyText(const QString& text, int page = 0) { return draw_sheets_test::onlyText(backend, text, page); }

    QTemporaryDir dir;
    RecordingBackend backend;
    platform::ScriptedRandomSource random{{}};
    platform::ManualClock clock;
    QStringList notices;
};

// One size class, with the page count, orientation and header lines it should produce.
struct SizeCase {
    const char* name;
    DrawFixture (*fixture)();
    int pages;
    PageOrientation orientation;
    // Passed to Sheet::of: 210 for the portrait case, 220 for the landscape ones.
    double scaleHeight;
    QStringList categoryLines;  // line 3 of each page's header
};

// Named by its case in the test's name and in a failure.
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class BracketSizes : public BracketSheetTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BracketSizes, PagesCarryTheCentredHeaderAndTheLegendOnTheFirstOnly)
{
    const SizeCase& c = GetParam();
    const DrawFixture fixture = c.fixture();
    ASSERT_TRUE(print(prepare(fixture)).ok());

    const QList<PageOperation> pages = ops(backend, PageOperation::Kind::Page);
    ASSERT_EQ(pages.size(), c.pages);
    // Landscape pages are measured across the A4 height.
    const double pageWidthMm = c.orientation == PageOrientation::Portrait ? kA4WidthMm : kA4HeightMm;
    const Sheet mm = Sheet::millimetres();
    for (int page = 1; page <= c.pages; ++page) {
        EXPECT_EQ(pages.at(page - 1).setup.orientation, c.orientation);
        // Title 24 points, at most one 14-point line below the top; each line centred.
        const PageOperation title = onlyText(QStringLiteral("Championnat de Test"), page);
        // The small tolerances absorb rounding in the twip positions.
        EXPECT_GE(title.from.y(), -0.01);
        EXPECT_LE(title.from.y(), kHeaderLeadingTwips + 0.01);
        EXPECT_DOUBLE_EQ(title.font.size, 24);
        const PageOperation category = onlyText(c.categoryLines.at(page - 1), page);
        EXPECT_TRUE(category.font.italic);
        // The expected width is the character count times 16 × 10 twips. "Cat. -66", with 8
        // characters, gives 1280 twips. Its left edge should sit half that width left of the
        // page's centre.
        EXPECT_NEAR(mm.x(category.from.x()), pageWidthMm / 2 - mm.x(category.text.size() * 16 * 10) / 2, 0.01);
        // The count follows two spaces after the colon, e.g. "Nb. Judokas :  20".
        const QString count = QStringLiteral("Nb. Judokas : ") + QLatin1Char(' ') + QString::number(fixture.count);
        EXPECT_EQ(textsEqual(backend, count, page).size(), 1);
        // The weigh-in line built from baseData's fields, joined by single spaces.
        EXPECT_EQ(textsEqual(backend, QStringLiteral("Dojo 8h 9h"), page).size(), 1);
        // The legend's eight labels on the first sheet only.
        EXPECT_EQ(textsEqual(backend, QStringLiteral(" 3 - "), page).size(), page == 1 ? 2 : 0);
        EXPECT_EQ(textsEqual(backend, QStringLiteral(" 7 - "), page).size(), page == 1 ? 2 : 0);
    }
    // The final box is taken in sheet units; the landscape one is narrower and lower.
    const Sheet sheet = Sheet::of(backend, c.orientation, c.scaleHeight);
    if (c.orientation == PageOrientation::Portrait)
        EXPECT_TRUE(hasBox(backend, sheet, 130, 130, 165, 165, false, 1));
    else
        EXPECT_TRUE(hasBox(backend, sheet, 125, 130, 160, 157, false, 1));
    // All pages belong to one print job, which ends once.
    EXPECT_EQ(ops(backend, PageOperation::Kind::End).size(), 1);
    EXPECT_TRUE(notices.isEmpty());
}

// Only the hundred case spans two sheets, and each category line then carries its sheet number.
INSTANTIATE_TEST_SUITE_P(
    DrawSheets, BracketSizes,
    ::testing::Values(
        SizeCase{"twenty", twenty, 1, PageOrientation::Portrait, 210, {QStringLiteral("Cat. -66")}},
        SizeCase{"fortyEight", fortyEight, 1, PageOrientation::Landscape, 220, {QStringLiteral("Cat. -66")}},
        SizeCase{"hundred", hundred, 2, PageOrientation::Landscape, 220,
                 {QStringLiteral("Cat. -66            N° 1"), QStringLiteral("Cat. -66            N° 2")}}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// 8 competitors, one in each level-3 record 8, 24, .. 120.
DrawFixture eight()
{
    // Count 8, no records yet, last record 195 as written to the draw file.
    DrawFixture f{8, {}, 195};
    for (int k = 0; k < 8; ++k)
        f.records.insert(8 + 16 * k, person(QStringLiteral("E%1").arg(k + 1), k));
    return f;
}

// One header-clearance case, a field count with or without team labels.
struct ClearanceCase {
    const char* name;
    DrawFixture (*fixture)();
    bool team;
    // Whether, where the header's leading space puts it, the header's lines
    // would reach the sheet's first row.
    bool wouldMeet;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const ClearanceCase& c, std::ostream* os)
{
    *os << c.name;
}

class HeaderClearance : public BracketSheetTest, public ::testing::WithParamInterface<ClearanceCase> {};

TEST_P(HeaderClearance, TheHeaderEndsAboveTheFirstRowAndTheLabelsBelowTheWeighInLine)
{
    const ClearanceCase& c = GetParam();
    DrawSheetData data = prepare(c.fixture());
    // The weight label "EQU" makes the class a team event, which prints " kg" labels on the sheet.
    if (c.team)
        data.classe.weightLabel = QStringLiteral("EQU");
    // Wide enough to run across every label column.
    data.lieuPesee = QStringLiteral("Gymnase municipal Pierre de Coubertin, 12 rue des Sports");
    data.heureNonOfficielle = QStringLiteral("7h30 - 8h00");
    data.heureOfficielle = QStringLiteral("8h00 - 8h30");
    // The header joins place and times with single spaces; the test finds that whole line.
    const QString weighIn = data.lieuPesee + QLatin1Char(' ') + data.heureNonOfficielle + QLatin1Char(' ')
                            + data.heureOfficielle;
    // A fixed seed keeps the draw, and so the layout, the same on every run.
    platform::SeededRandomSource seeded(3);
    platform::PageCanvas canvas(backend);
    DrawSheetContext context{seeded, clock, {}};
    ASSERT_TRUE(DrawOutput::printSheets(canvas, data, context).ok());

    const int pages = static_cast<int>(ops(backend, PageOperation::Kind::Page).size());
    // Above 64 entries a draw takes two sheets, as the size-class table below also requires.
    ASSERT_EQ(pages, c.fixture().count > 64 ? 2 : 1);
    for (int page = 1; page <= pages; ++page) {
        // The header's lines are printed at 12 points or more, the sheet's texts below 8.
        double headerBottom = 0;
        double sheetTop = std::numeric_limits<double>::max();
        QList<PageOperation> labels;
        for (const PageOperation& op : ops(backend, PageOperation::Kind::Text, page)) {
            // A line's height is 1.2 em, or 24 twips per point; a 12-point line is 288 twips.
            if (op.font.size >= 12)
                headerBottom = std::max(headerBottom, op.from.y() + op.font.size * 24);
            else
                sheetTop = std::min(sheetTop, op.from.y());
            if (op.text.endsWith(QStringLiteral(" kg")))
                labels.append(op);
        }
        const PageOperation weighInLine = draw_sheets_test::onlyText(backend, weighIn, page);
        // The 12-point weigh-in line must be the lowest header line, ending exactly at
        // headerBottom.
        EXPECT_NEAR(weighInLine.from.y() + 12 * 24, headerBottom, 0.01) << "the weigh-in line ends the header";
        EXPECT_LE(headerBottom, sheetTop + 0.01) << "page " << page;
        // When the header would meet the first row, it is moved down only until it touches that
        // row.
        if (c.wouldMeet)
            EXPECT_NEAR(headerBottom, sheetTop, 0.01) << "moved further than needed, page " << page;
        else
            EXPECT_NEAR(onlyText(QStringLiteral("Championnat de Test"), page).from.y(), kHeaderLeadingTwips, 0.01);
        // Team labels appear only in team events, and always below the header.
        EXPECT_EQ(labels.isEmpty(), !c.team) << "page " << page;
        for (const PageOperation& label : labels)
            EXPECT_GE(label.from.y(), headerBottom - 0.01) << label.text.toStdString() << " page " << page;
    }
}

// Only the eight-entry field without teams leaves the header clear where its leading space puts
// it.
INSTANTIATE_TEST_SUITE_P(DrawSheets, HeaderClearance,
                         ::testing::Values(ClearanceCase{"eight", eight, false, false},
                                           ClearanceCase{"twenty", twenty, false, true},
                                           ClearanceCase{"fortyEight", fortyEight, false, true},
                                           ClearanceCase{"hundred", hundred, false, true},
                                           ClearanceCase{"eightTeams", eight, true, true},
                                           ClearanceCase{"twentyTeams", twenty, true, true},
                                           ClearanceCase{"fortyEightTeams", fortyEight, true, true},
                                           ClearanceCase{"hundredTeams", hundred, true, true}),
                         [](const ::testing::TestParamInfo<ClearanceCase>& info) { return std::string(info.param.name); });

TEST_F(BracketSheetTest, TwentyCompetitorsPrintTheFirstColumnFromTheLevelOneRecords)
{
    ASSERT_TRUE(print(prepare(twenty())).ok());
    // Portrait sheets begin their rows at 25 mm, so row r lies at 25 + r.
    const Sheet sheet = Sheet::of(backend, PageOrientation::Portrait, 210);
    // Record 2 on row 1: Code at 0, Club at 10, the name bold at 32 (7 points), Grade at 58.
    const PageOperation nom = onlyText(QStringLiteral("N01"));
    EXPECT_NEAR(sheet.x(nom.from.x()), 32, 0.01);
    // The text's top stands 1.5 above its row: row 1 gives 25 + 1 - 1.5 = 24.5.
    EXPECT_NEAR(sheet.y(nom.from.y()), 25 + 1 - 1.5, 0.01);
    EXPECT_TRUE(nom.font.bold);
    EXPECT_DOUBLE_EQ(nom.font.size, 7.0);
    // The bold names are printed on a background, which the recording keeps.
    EXPECT_TRUE(nom.background.has_value());
    const PageOperation club = onlyText(QStringLiteral("CLUB 0"));
    EXPECT_NEAR(sheet.x(club.from.x()), 10, 0.01);
    EXPECT_NEAR(club.from.y(), nom.from.y(), 0.01);
    // Record 6 (competitor 2) on row 5.
    EXPECT_NEAR(sheet.y(onlyText(QStringLiteral("N02")).from.y()), 25 + 5 - 1.5, 0.01);

    // N19: row 73 at level 1, and carried to record 76, level 2 row 75 at x 61.
    const QList<PageOperation> n19 = textsEqual(backend, QStringLiteral("N19"));
    // N19 is printed twice: at level 1 and again where it was carried to level 2.
    ASSERT_EQ(n19.size(), 2);
    EXPECT_NEAR(sheet.x(n19.at(1).from.x()), 61, 0.01);
    EXPECT_NEAR(sheet.y(n19.at(1).from.y()), 25 + 75 - 1.5, 0.01);
    EXPECT_FALSE(n19.at(1).font.bold);
    // N20 at level 1 (row 113), level 2 (row 115, x 61) and level 3 (row 119, x 81).
    const QList<PageOperation> n20 = textsEqual(backend, QStringLiteral("N20"));
    // N20 reaches level 3, so it is printed in three columns.
    ASSERT_EQ(n20.size(), 3);
    EXPECT_NEAR(sheet.x(n20.at(2).from.x()), 81, 0.01);
    EXPECT_NEAR(sheet.y(n20.at(2).from.y()), 25 + 119 - 1.5, 0.01);

    // Columns 1 to 5: the first box of each, open to the left.
    EXPECT_TRUE(hasOpenBox(backend, sheet, 0, 60, 25 + 1, 4));
    EXPECT_TRUE(hasOpenBox(backend, sheet, 0, 60, 25 + 121, 4));
    EXPECT_TRUE(hasOpenBox(backend, sheet, 60, 80, 25 + 3, 8));
    EXPECT_TRUE(hasOpenBox(backend, sheet, 80, 100, 25 + 7, 16));
    EXPECT_TRUE(hasOpenBox(backend, sheet, 100, 120, 25 + 15, 32));
    EXPECT_TRUE(hasOpenBox(backend, sheet, 120, 140, 25 + 31, 64));
    // The final box, closed on all sides.
    EXPECT_TRUE(hasBox(backend, sheet, 125, 25 + 61, 150, 25 + 66));

    // The name printed on row 119 ended its line: the repechage frames start one
    // 6.5-point line lower than the last text row.
    const double line = sheet.y(6.5 * 24);
    // Row 119's text top is 25 + 119 - 1.5 = 25 + 117.5. Since that name ended its line, the
    // frames start one further line down.
    const double y0 = 25 + 117.5 + line;
    // The two repechage groups are identical and stand 25 apart.
    for (const double groupBase : {y0 + 7, y0 + 7 + 25}) {
        EXPECT_TRUE(hasOpenBox(backend, sheet, 40, 60, groupBase + 9, 6));
        EXPECT_TRUE(hasOpenBox(backend, sheet, 60, 80, groupBase + 12, 12));
        EXPECT_TRUE(hasOpenBox(backend, sheet, 80, 100, groupBase + 18, 12));
        EXPECT_TRUE(hasLine(backend, sheet, 120, groupBase + 24, 100, groupBase + 24));
    }
    // Legend labels at x 131 from row 132, an empty line after each.
    const QList<PageOperation> thirds = textsEqual(backend, QStringLiteral(" 3 - "));
    ASSERT_EQ(thirds.size(), 2);
    EXPECT_NEAR(sheet.x(thirds.at(0).from.x()), 131, 0.01);
    EXPECT_NEAR(sheet.y(onlyText(QStringLiteral(" 1 - ")).from.y()), 132, 0.01);
    // Consecutive labels of the same kind are two lines apart: the label and the empty line after
    // it.
    EXPECT_NEAR(sheet.y(thirds.at(1).from.y() - thirds.at(0).from.y()), 2 * line, 0.01);
}

// Names and clubs as long as a draw record holds them print whole in every
// column, smaller where the column is too narrow: none is cut, on either
// half of a landscape sheet.
TEST_F(BracketSheetTest, LongNamesAndClubsPrintWholeAndSmallerNeverCut)
{
    // Long accented names, cycled over every record to fill every column.
    const QStringList names = {QStringLiteral("MARÉCHAL Clémentine"), QStringLiteral("FÉVRIER Guillaume-Al"),
                               QStringLiteral("WÖJCIECHOWSKA MÉLÈNE")};
    const QStringList clubs = {QStringLiteral("AIGLONS ÉPERNAY"), QStringLiteral("DOJO CHAMBÉRIEN")};
    struct Case {
        const char* name;
        DrawFixture (*fixture)();
    };
    // Portrait and landscape sheets each get the same long names.
    for (const Case& c : {Case{"twenty", twenty}, Case{"fortyEight", fortyEight}}) {
        SCOPED_TRACE(c.name);
        // The backend is shared across cases, so only operations recorded after this mark are
        // checked.
        const qsizetype before = backend.operations().size();
        DrawFixture fixture = c.fixture();
        int k = 0;
        for (Person& p : fixture.records) {
            // Names and clubs alternate by record order through the two lists, modulo their sizes.
            p.nom = names[k % names.size()];
            p.club = clubs[k % clubs.size()];
            ++k;
        }
        ASSERT_TRUE(print(prepare(fixture)).ok());
        int seen = 0;
        bool smaller = false;
        for (const PageOperation& op : backend.operations().mid(before)) {
            if (op.kind != PageOperation::Kind::Text)
                continue;
            for (const QStringList* list : {&names, &clubs}) {
                for (const QString& whole : *list) {
                    // Texts are matched by their first ten characters, so a shortened text is
                    // still found and then fails the whole-text check.
                    if (!op.text.contains(whole.left(10)))
                        continue;
                    EXPECT_TRUE(op.text.contains(whole)) << "cut: \"" << op.text.toStdString() << "\"";
                    ++seen;
                    // Below 5.5 points, the smallest size these tests see for an uncut name, the
                    // text counts as shrunk.
                    smaller = smaller || op.font.size < 5.5;
                }
            }
        }
        // At least one long text must have been printed, or the checks above prove nothing.
        EXPECT_GT(seen, 0);
        EXPECT_TRUE(smaller) << "a long name in a narrow column prints smaller";
    }
}

TEST_F(BracketSheetTest, FortyEightCompetitorsPrintTwoMirroredHalves)
{
    ASSERT_TRUE(print(prepare(fortyEight())).ok());
    const Sheet sheet = Sheet::of(backend, PageOrientation::Landscape, 220);
    // Landscape rows start below the header, at the point computed by landscapeRow0.
    const double row0 = landscapeRow0(sheet);
    const double sw = kA4HeightMm;
    // Slot 1 (record 1), left half, row 1: Code 0, Club 6, name bold 6 points at 25, Grade 5 points at 60.
    const QList<PageOperation> n01 = textsEqual(backend, QStringLiteral("N01"));
    ASSERT_EQ(n01.size(), 1);
    EXPECT_NEAR(sheet.x(n01.at(0).from.x()), 25, 0.01);
    EXPECT_NEAR(sheet.y(n01.at(0).from.y()), row0 + 1 - 1.5, 0.01);
    EXPECT_DOUBLE_EQ(n01.at(0).font.size, 6.0);
    EXPECT_TRUE(n01.at(0).font.bold);
    // Slot 33 (record 65, competitor 25) on the same row of the right half.
    const PageOperation right = onlyText(QStringLiteral("N25"));
    // The right half mirrors the left: names at sw - 43.5, clubs at sw - 17.
    EXPECT_NEAR(sheet.x(right.from.x()), sw - 43.5, 0.01);
    EXPECT_NEAR(right.from.y(), n01.at(0).from.y(), 0.01);
    EXPECT_DOUBLE_EQ(right.font.size, 5.5);
    EXPECT_NEAR(sheet.x(onlyText(QStringLiteral("CLUB 25")).from.x()), sw - 17, 0.01);
    // Slot 3 (competitor 3), alone in its pair: also on record 6, text level 2,
    // row 11, at x 46; its mirror slot 35 (competitor 27) at SW - 63.5.
    const QList<PageOperation> n03 = textsEqual(backend, QStringLiteral("N03"));
    // A competitor alone in its pair is printed again one level up.
    ASSERT_EQ(n03.size(), 2);
    EXPECT_NEAR(sheet.x(n03.at(1).from.x()), 46, 0.01);
    EXPECT_NEAR(sheet.y(n03.at(1).from.y()), row0 + 11 - 1.5, 0.01);
    const QList<PageOperation> n27 = textsEqual(backend, QStringLiteral("N27"));
    ASSERT_EQ(n27.size(), 2);
    // Mirrored second-level position: 297 - 63.5.
    EXPECT_NEAR(sheet.x(n27.at(1).from.x()), sw - 63.5, 0.01);

    // First column of each half, the three final boxes.
    EXPECT_TRUE(hasOpenBox(backend, sheet, 0, 45, row0 + 1, 4));
    // The right half's first column opens towards the right edge, from sw to sw - 45.
    EXPECT_TRUE(hasOpenBox(backend, sheet, sw, sw - 45, row0 + 1, 4));
    EXPECT_TRUE(hasOpenBox(backend, sheet, sw - 105, sw - 125, row0 + 31, 64));
    // Two boxes mirrored at 285 - x (100 ↔ 185, 125 ↔ 160), and a third between them, lower down.
    EXPECT_TRUE(hasBox(backend, sheet, 100, row0 + 61, 125, row0 + 66));
    EXPECT_TRUE(hasBox(backend, sheet, 160, row0 + 61, 185, row0 + 66));
    EXPECT_TRUE(hasBox(backend, sheet, 130, row0 + 70, 155, row0 + 75));

    // Repechage frames from the text top of row 119, each mirrored at 285 - x; the two exits at 38.
    const double y0 = row0 + 117.5;
    EXPECT_TRUE(hasOpenBox(backend, sheet, 20, 40, y0 + 20, 6));
    EXPECT_TRUE(hasOpenBox(backend, sheet, 265, 245, y0 + 20, 6));
    EXPECT_TRUE(hasOpenBox(backend, sheet, 80, 100, y0 + 32, 12));
    EXPECT_TRUE(hasOpenBox(backend, sheet, 205, 185, y0 + 32, 12));
    EXPECT_TRUE(hasLine(backend, sheet, 120, y0 + 38, 100, y0 + 38));
    EXPECT_TRUE(hasLine(backend, sheet, 165, y0 + 38, 185, y0 + 38));
    // The landscape legend stands at x 126, where the portrait one stands at 131.
    EXPECT_NEAR(sheet.x(onlyText(QStringLiteral(" 1 - ")).from.x()), 126, 0.01);
}

TEST_F(BracketSheetTest, HundredCompetitorsPrintTheSecondSheetFromRecord301)
{
    ASSERT_TRUE(print(prepare(hundred())).ok());
    const Sheet sheet = Sheet::of(backend, PageOrientation::Landscape, 220);
    const double row0 = landscapeRow0(sheet);
    // The second sheet's names start again at row 1 of its left half.
    const PageOperation b01 = onlyText(QStringLiteral("B01"), 2);
    EXPECT_NEAR(sheet.x(b01.from.x()), 25, 0.01);
    EXPECT_NEAR(sheet.y(b01.from.y()), row0 + 1 - 1.5, 0.01);
    // Each sheet shows only its own half of the entries.
    EXPECT_EQ(textsEqual(backend, QStringLiteral("A01"), 2).size(), 0);
    EXPECT_EQ(textsEqual(backend, QStringLiteral("B01"), 1).size(), 0);
    // Slot 33 of each sheet on the right half.
    EXPECT_NEAR(sheet.x(onlyText(QStringLiteral("A33"), 1).from.x()), kA4HeightMm - 43.5, 0.01);
    EXPECT_NEAR(sheet.x(onlyText(QStringLiteral("B33"), 2).from.x()), kA4HeightMm - 43.5, 0.01);

    // Frames of the large draws on both sheets; sheet 2 ends with the frame
    // between the sheets instead of the legend.
    const double y0 = row0 + 117.5;
    // Both sheets carry the same large-draw frames.
    for (const int page : {1, 2}) {
        EXPECT_TRUE(hasOpenBox(backend, sheet, 60, 80, y0 + 26, 6, page));
        EXPECT_TRUE(hasOpenBox(backend, sheet, 80, 100, y0 + 29, 12, page));
        EXPECT_TRUE(hasOpenBox(backend, sheet, 100, 120, y0 + 35, 12, page));
        EXPECT_TRUE(hasLine(backend, sheet, 140, y0 + 41, 120, y0 + 41, page));
    }
    // Only the second sheet has the extra frame, in place of the legend.
    EXPECT_TRUE(hasOpenBox(backend, sheet, 180, 200, y0 + 35, 12, 2));
    EXPECT_TRUE(hasLine(backend, sheet, 220, y0 + 41, 200, y0 + 41, 2));
    EXPECT_FALSE(hasOpenBox(backend, sheet, 180, 200, y0 + 35, 12, 1));
}

TEST_F(BracketSheetTest, SizeClassesChooseLayoutAndStartLevel)
{
    struct Row {
        int count;
        PageOrientation orientation;
        double y0;
        double firstColumn;
        int sheets;
        int startLevel;
    };
    // The class boundaries are tested on each side: 8/9, 16/17, 32/33 and 64/65. A smaller field
    // starts at a higher level, more than 32 entries turn the sheet landscape with rows from 30,
    // and more than 64 take two sheets.
    const Row rows[] = {
        {2, PageOrientation::Portrait, 25, 60, 1, 3},   {8, PageOrientation::Portrait, 25, 60, 1, 3},
        {9, PageOrientation::Portrait, 25, 60, 1, 2},   {16, PageOrientation::Portrait, 25, 60, 1, 2},
        {17, PageOrientation::Portrait, 25, 60, 1, 1},  {32, PageOrientation::Portrait, 25, 60, 1, 1},
        {33, PageOrientation::Landscape, 30, 45, 1, 1}, {64, PageOrientation::Landscape, 30, 45, 1, 1},
        {65, PageOrientation::Landscape, 30, 45, 2, 1}, {128, PageOrientation::Landscape, 30, 45, 2, 1},
    };
    for (const Row& row : rows) {
        const auto size = enrolda::BracketSheet::sizeClass(row.count);
        EXPECT_EQ(size.orientation, row.orientation) << row.count;
        EXPECT_DOUBLE_EQ(size.y0, row.y0) << row.count;
        EXPECT_DOUBLE_EQ(size.firstColumn, row.firstColumn) << row.count;
        EXPECT_EQ(size.sheets, row.sheets) << row.count;
        EXPECT_EQ(size.startLevel, row.startLevel) << row.count;
    }
}

TEST_F(BracketSheetTest, EightCompetitorsPrintColumnsThreeToFiveFromTheLevelThreeRecords)
{
    // Eight entries start at level 3, so the first two columns are never drawn.
    ASSERT_TRUE(print(prepare(eight())).ok());
    const Sheet sheet = Sheet::of(backend, PageOrientation::Portrait, 210);
    const PageOperation e2 = onlyText(QStringLiteral("E2"));
    EXPECT_NEAR(sheet.x(e2.from.x()), 45, 0.01);
    // E2, at record 24, is on row 23: 25 + 23 - 1.5 = 46.5.
    EXPECT_NEAR(sheet.y(e2.from.y()), 25 + 23 - 1.5, 0.01);
    EXPECT_NEAR(sheet.x(onlyText(QStringLiteral("CLUB 1")).from.x()), 21, 0.01);
    EXPECT_TRUE(hasOpenBox(backend, sheet, 80, 100, 25 + 7, 16));
    // The second column's boxes are absent at this start level.
    EXPECT_FALSE(hasOpenBox(backend, sheet, 60, 80, 25 + 3, 8));
    // Row 119's name does not end its line at the start level: frames from 142.5.
    EXPECT_TRUE(hasOpenBox(backend, sheet, 80, 100, 142.5 + 25, 12));
    EXPECT_TRUE(hasOpenBox(backend, sheet, 80, 100, 142.5 + 50, 12));
}

// The third column (boxes 16 rows high, inner side at x 100 in portrait)
// stands on the sheet from five competitors on; a final bracket of four or
// fewer starts at the fourth.
TEST_F(BracketSheetTest, TheThirdColumnIsDrawnFromFiveCompetitors)
{
    struct Row {
        int count;
        bool drawn;
    };
    // At 4 entries or fewer the third column is dropped; the fourth column always has two boxes.
    for (const Row row : {Row{2, false}, Row{4, false}, Row{5, true}, Row{8, true}}) {
        // The backend is reset each round, so lines from earlier counts are not counted again.
        backend = RecordingBackend();
        DrawFixture f{row.count, {}, 195};
        // Records 8, 24, … as in eight(), limited to this round's count.
        for (int k = 0; k < row.count; ++k)
            f.records.insert(8 + 16 * k, person(QStringLiteral("E%1").arg(k + 1), k));
        DrawSheetData data = prepare(f);
        data.modeTableauFinal = true;
        ASSERT_TRUE(print(data).ok()) << row.count;
        const Sheet sheet = Sheet::of(backend, PageOrientation::Portrait, 210);
        int innerSides = 0;
        int fourthColumn = 0;
        // Only vertical lines count: those whose two ends share one x.
        for (const PageOperation& line : draw_sheets_test::ops(backend, PageOperation::Kind::Line)) {
            const double x = sheet.x(line.from.x());
            const double height = std::abs(sheet.y(line.to.y()) - sheet.y(line.from.y()));
            if (std::abs(x - sheet.x(line.to.x())) > 0.01)
                continue;
            // A vertical side at x 100, 16 rows high, is the third column's inner side. Eight
            // entries give four of them.
            innerSides += std::abs(x - 100) < 0.01 && std::abs(height - 16) < 0.01;
            fourthColumn += std::abs(x - 120) < 0.01 && std::abs(height - 32) < 0.01;
        }
        EXPECT_EQ(innerSides, row.drawn ? 4 : 0) << row.count;
        EXPECT_EQ(fourthColumn, 2) << row.count;
    }
}

TEST_F(BracketSheetTest, SixteenCompetitorsDrawTheWideSecondColumn)
{
    DrawFixture f{16, {}, 195};
    // Names padded to two digits, in records 4, 12, … 124.
    for (int k = 0; k < 16; ++k)
        f.records.insert(4 + 8 * k, person(QStringLiteral("S%1").arg(k + 1, 2, 10, QLatin1Char('0')), k));
    ASSERT_TRUE(print(prepare(f)).ok());
    const Sheet sheet = Sheet::of(backend, PageOrientation::Portrait, 210);
    // At this start level the second column spans 40 to 80 instead of 60 to 80.
    EXPECT_TRUE(hasOpenBox(backend, sheet, 40, 80, 25 + 3, 8));
    // S16, at record 124, lies on row 123.
    EXPECT_NEAR(sheet.y(onlyText(QStringLiteral("S16")).from.y()), 25 + 123 - 1.5, 0.01);
}

TEST_F(BracketSheetTest, WithoutRepechageNoFramesNoLegendAndTheHeaderRisesClearOfTheNames)
{
    DrawSheetData data = prepare(fortyEight());
    // Without repechage neither the frames nor the legend are drawn.
    data.repechage = false;
    ASSERT_TRUE(print(data).ok());
    // Four lines lower, the header would stand over the first twenty rows.
    EXPECT_NEAR(onlyText(QStringLiteral("Championnat de Test")).from.y(), 0, 0.01);
    EXPECT_TRUE(textsEqual(backend, QStringLiteral(" 1 - ")).isEmpty());
    // Only the three final boxes remain.
    EXPECT_EQ(ops(backend, PageOperation::Kind::Box).size(), 3);  // the final boxes alone
    const Sheet sheet = Sheet::of(backend, PageOrientation::Landscape, 220);
    EXPECT_FALSE(hasOpenBox(backend, sheet, 20, 40, landscapeRow0(sheet) + 117.5 + 20, 6));
}

TEST_F(BracketSheetTest, APortraitHeaderStandsAsHighWithoutRepechageAsWithIt)
{
    QList<double> titles;
    for (const bool repechage : {true, false}) {
        // A fresh backend for each run, so the two titles are measured independently.
        RecordingBackend page;
        platform::PageCanvas canvas(page);
        DrawSheetContext context{random, clock, {}};
        DrawSheetData data = prepare(twenty());
        data.repechage = repechage;
        ASSERT_TRUE(DrawOutput::printSheets(canvas, data, context).ok());
        titles.append(draw_sheets_test::onlyText(page, QStringLiteral("Championnat de Test")).from.y());
        // The box count changes with repechage, yet the title's position must not.
        EXPECT_EQ(ops(page, PageOperation::Kind::Box).size(), repechage ? 2 : 1);
    }
    EXPECT_NEAR(titles.at(0), titles.at(1), 0.01);
}

TEST_F(BracketSheetTest, HeaderLinesFollowTheCountAndNameEveryClassTeamsIncluded)
{
    struct Row {
        const char* name;
        int count;
        const char* label;
        const char* shown;     // as the weight list named the class
        QStringList expected;  // lines 3 and 4
    };
    const Row rows[] = {
        {"64 entries, no sheet number", 64, "-66", "", {"Cat. -66", "Nb. Judokas :  64"}},
        {"65 entries, sheet number", 65, "-66", "", {"Cat. -66            N° 2", "Nb. Judokas :  65"}},
        {"label kept untrimmed", 7, " -66 ", "", {"Cat.  -66 ", "Nb. Judokas :  7"}},
        {"team event, any case", 4, " equ ", "", {"Cat. equ", "Nombre d'Equipes: 4"}},
        {"one of an age group's team classes", 4, "EQU", "EQU 9", {"Cat. EQU 9", "Nombre d'Equipes: 4"}},
        {"no sheet number for teams", 65, "EQU", "EQU 10", {"Cat. EQU 10", "Nombre d'Equipes: 65"}},
    };
    for (const Row& row : rows) {
        DrawSheetData data = baseData(dir.path(), row.count);
        data.classe.weightLabel = QString::fromUtf8(row.label);
        data.weightShown = QString::fromUtf8(row.shown);
        data.lieuPesee.clear();
        data.heureNonOfficielle.clear();
        data.heureOfficielle.clear();
        const QStringList lines = enrolda::DrawSheetHeader::lines(data, QStringLiteral("2"));
        EXPECT_EQ(lines.mid(2, 2), row.expected) << row.name;
        EXPECT_EQ(lines.at(4), QStringLiteral("  ")) << row.name;
    }
}

TEST_F(BracketSheetTest, AMissingDrawFileIsReportedBeforeAnyPage)
{
    // No prepare, so the draw file is never written.
    const DrawSheetData data = baseData(dir.path(), 20);
    const platform::Status status = print(data);
    ASSERT_FALSE(status.ok());
    // The failure must name the missing file and come before any operation is recorded.
    EXPECT_EQ(status.error().kind, platform::ErrorKind::NotFound);
    EXPECT_TRUE(status.error().message.contains(QStringLiteral("MS3.TIV"))) << status.error().message.toStdString();
    EXPECT_TRUE(backend.operations().isEmpty());
}

TEST_F(BracketSheetTest, APrinterFailureLeavesTheSavedDrawFileAsItWas)
{
    // The draw file is saved before printing, so its bytes can be compared afterwards.
    const DrawSheetData data = prepare(twenty());
    QFile file(dir.filePath(QStringLiteral("MS3.TIV")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // The recording backend fails its next draw with this message, which print must pass on
    // unchanged.
    backend.failNextDraw(QStringLiteral("printer off line"));
    const platform::Status status = print(data);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().message, QStringLiteral("printer off line"));

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A failed print must not rewrite the draw file.
    EXPECT_EQ(file.readAll(), before);
}

}  // namespace
