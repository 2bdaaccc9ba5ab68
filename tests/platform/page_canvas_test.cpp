// The page canvas against the recording back-end, whose fixed metrics make
// every position exact: a character is size x 10 twips wide, a text line
// size x 24 twips high (Arial 10: 100 and 240 twips).

#include "platform/print/page_canvas.h"
#include "platform/print/recording_backend.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QFile>
#include <QStringList>

#include <functional>

using namespace platform;

namespace {

// A printable area with round numbers: 11000 x 15000 twips in portrait.
const QSizeF kPrintable(11000, 15000);
// 1440 twips make an inch of 25.4 mm, so about 56.69 twips per millimetre.
constexpr double kMm = 1440.0 / 25.4;  // twips per millimetre

// Each test draws through the canvas and inspects what the recording back-end kept; `last()` is
// the newest operation and `drawn()` keeps one kind, in order.
class PageCanvasTest : public ::testing::Test {
protected:
    // Declared before the canvas, so it is built first and already exists when the canvas takes
    // it.
    RecordingBackend backend{kPrintable};
    PageCanvas canvas{backend};

    // Calling `back()` needs at least one recorded operation.
    const PageOperation& last() const { return backend.operations().back(); }
    QList<PageOperation> drawn(PageOperation::Kind kind) const
    {
        QList<PageOperation> found;
        for (const PageOperation& op : backend.operations()) {
            if (op.kind == kind)
                found.append(op);
        }
        return found;
    }
};

// ---- Scale conversions: a point in the scale lands at these twips. ----

struct ScaleCase {
    const char* name;
    // Applied to the canvas before the point is drawn, to set up the scale under test.
    std::function<void(PageCanvas&)> setUp;
    QPointF point;
    QPointF twips;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const ScaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScaleTest : public PageCanvasTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleTest, PointLandsAtTwips)
{
    GetParam().setUp(canvas);
    // A line of zero length records the point's position in twips as its `from`.
    canvas.line(GetParam().point, GetParam().point);
    ASSERT_EQ(last().kind, PageOperation::Kind::Line);
    EXPECT_NEAR(last().from.x(), GetParam().twips.x(), 1e-6);
    EXPECT_NEAR(last().from.y(), GetParam().twips.y(), 1e-6);
}

// Worked conversions: a point is 20 twips, so 10 gives 200; 600 pixels at 600 per inch give 1440.
// In Characters mode 3 columns give 360 (120 each) and 2 rows give 480 (240 each). One inch is
// 1440 twips, so 25.4 mm and 2.54 cm both give 1440.
INSTANTIATE_TEST_SUITE_P(
    Modes, ScaleTest,
    ::testing::Values(
        ScaleCase{"Twips", [](PageCanvas&) {}, {100, 200}, {100, 200}},
        ScaleCase{"Points", [](PageCanvas& c) { c.setScaleMode(ScaleMode::Points); }, {10, 5}, {200, 100}},
        // The recording back-end has 600 pixels per inch.
        ScaleCase{"Pixels", [](PageCanvas& c) { c.setScaleMode(ScaleMode::Pixels); }, {600, 300}, {1440, 720}},
        ScaleCase{"Characters", [](PageCanvas& c) { c.setScaleMode(ScaleMode::Characters); }, {3, 2}, {360, 480}},
        ScaleCase{"Inches", [](PageCanvas& c) { c.setScaleMode(ScaleMode::Inches); }, {1, 0.5}, {1440, 720}},
        ScaleCase{"Millimetres", [](PageCanvas& c) { c.setScaleMode(ScaleMode::Millimetres); }, {25.4, 10},
                  {1440, 10 * kMm}},
        ScaleCase{"Centimetres", [](PageCanvas& c) { c.setScaleMode(ScaleMode::Centimetres); }, {2.54, 1},
                  {1440, 10 * kMm}},
        // The bracket sheet: millimetres across, the height cut into 210 rows.
        ScaleCase{"HeightAloneKeepsMillimetresAcross",
                  [](PageCanvas& c) {
                      c.setScaleMode(ScaleMode::Millimetres);
                      // Only the height becomes 210 rows of 15000 / 210 ≈ 71.4 twips, so row 105
                      // lands at 7500 while x stays in millimetres.
                      c.setScaleHeight(210);
                  },
                  {25.4, 105}, {1440, 7500}},
        // Tableau's sheet: 220 rows, x unit 2 mm (half the width in mm).
        ScaleCase{"WidthAndHeightSetApart",
                  [](PageCanvas& c) {
                      c.setScaleMode(ScaleMode::Millimetres);
                      c.setScaleHeight(220);
                      // Halving the width in units doubles each unit to 2 mm, so x 10 is 20 mm;
                      // 220 rows put row 110 at 7500.
                      c.setScaleWidth(c.scaleWidth() / 2);
                  },
                  {10, 110}, {20 * kMm, 7500}},
        // The window bracket: 80 units across, 130 down.
        ScaleCase{"UserScale", [](PageCanvas& c) { c.setScale({0, 0}, {80, 130}); }, {40, 13}, {5500, 1500}},
        ScaleCase{"UserScaleWithOrigin", [](PageCanvas& c) { c.setScale({10, 20}, {110, 120}); }, {60, 70},
                  {5500, 7500}},
        ScaleCase{"LandscapeThenMillimetres",
                  [](PageCanvas& c) {
                      // In landscape the printable height is 11000, so 220 rows are 50 twips each
                      // and row 110 is 5500.
                      c.setOrientation(PageOrientation::Landscape);
                      c.setScaleMode(ScaleMode::Millimetres);
                      c.setScaleHeight(220);
                  },
                  {0, 110}, {0, 5500}},
        // A user extent stays a count of units across the new orientation.
        ScaleCase{"OrientationAfterScaleHeight",
                  [](PageCanvas& c) {
                      c.setScaleMode(ScaleMode::Millimetres);
                      c.setScaleHeight(220);
                      // The 220 rows set in portrait still span the whole height after turning to
                      // landscape, so row 220 reaches the new bottom at 11000.
                      c.setOrientation(PageOrientation::Landscape);
                  },
                  {25.4, 220}, {1440, 11000}}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST_F(PageCanvasTest, ScaleExtentsReadBackInTheirUnits)
{
    canvas.setScaleMode(ScaleMode::Millimetres);
    // In millimetre mode the extents are the printable area in millimetres, about 194 by 265.
    EXPECT_NEAR(canvas.scaleWidth(), 11000 / kMm, 1e-9);
    EXPECT_NEAR(canvas.scaleHeight(), 15000 / kMm, 1e-9);
    canvas.setScaleHeight(210);
    // Setting an extent alone switches the mode to User.
    EXPECT_EQ(canvas.scaleMode(), ScaleMode::User);
    EXPECT_DOUBLE_EQ(canvas.scaleHeight(), 210);
    EXPECT_NEAR(canvas.scaleWidth(), 11000 / kMm, 1e-9);
    canvas.setOrientation(PageOrientation::Landscape);
    EXPECT_DOUBLE_EQ(canvas.scaleHeight(), 210);
    // Landscape swaps the twips; the height stays 210 units, but the width in millimetres now
    // comes from the 15000-twip side.
    EXPECT_NEAR(canvas.scaleWidth(), 15000 / kMm, 1e-9);
}

TEST_F(PageCanvasTest, AStandardModeResetsAUserScale)
{
    canvas.setScale({10, 20}, {110, 120});
    canvas.setScaleMode(ScaleMode::Twips);
    // Choosing a standard mode puts the origin back at 0 and the extent back to the printable size
    // in that unit.
    EXPECT_EQ(canvas.scaleLeft(), 0);
    EXPECT_EQ(canvas.scaleTop(), 0);
    EXPECT_DOUBLE_EQ(canvas.scaleWidth(), 11000);
}

TEST_F(PageCanvasTest, AnEmptyScaleIsRefused)
{
    // A zero extent is refused, and the error stays in `status()` so `endDoc()` fails as well.
    canvas.setScaleHeight(0);
    EXPECT_EQ(canvas.status().error().kind, ErrorKind::Invalid);
    EXPECT_FALSE(canvas.endDoc().ok());
}

// ---- Printing text: where it lands and where the position goes next. ----

struct PrintStep {
    QString text;
    PrintEnd end;
};

struct PrintCase {
    const char* name;
    // `textsAt` holds the top-left corners of only the non-empty texts; `after` is the final
    // current position.
    QPointF start;                 // twips
    QList<PrintStep> steps;
    QList<QPointF> textsAt;        // top-left corners of the non-empty texts
    QPointF after;                 // current position at the end
};

// Named by its case in the test's name and in a failure.
void PrintTo(const PrintCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintTest : public PageCanvasTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintTest, TextsLandAndPositionMoves)
{
    // Set in the default Twips scale, so the start is in twips.
    canvas.setCurrentX(GetParam().start.x());
    canvas.setCurrentY(GetParam().start.y());
    for (const PrintStep& step : GetParam().steps)
        canvas.print(step.text, step.end);
    const QList<PageOperation> texts = drawn(PageOperation::Kind::Text);
    ASSERT_EQ(texts.size(), GetParam().textsAt.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i].from, GetParam().textsAt[i]) << "text " << i << " " << texts[i].text.toStdString();
    EXPECT_DOUBLE_EQ(canvas.currentX(), GetParam().after.x());
    EXPECT_DOUBLE_EQ(canvas.currentY(), GetParam().after.y());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, PrintTest,
    ::testing::Values(
        PrintCase{"EndsItsLine", {500, 200}, {{"AB", PrintEnd::NewLine}}, {{500, 200}}, {0, 440}},
        PrintCase{"EmptyPrintIsOneLineDown", {500, 200}, {{"", PrintEnd::NewLine}}, {}, {0, 440}},
        PrintCase{"AdjacentTextsStandSideBySide", {500, 200},
                  {{"AB", PrintEnd::Adjacent}, {"C", PrintEnd::Adjacent}, {"DE", PrintEnd::NewLine}},
                  {{500, 200}, {700, 200}, {800, 200}}, {0, 440}},
        PrintCase{"LinesFollowOneAnother", {0, 0},
                  {{"one", PrintEnd::NewLine}, {"", PrintEnd::NewLine}, {"two", PrintEnd::NewLine}},
                  {{0, 0}, {0, 480}}, {0, 720}},
        // Zones every 14 average characters: 1400 twips at Arial 10.
        PrintCase{"ZoneFromTheLeftEdge", {0, 0}, {{"", PrintEnd::NextZone}, {"x", PrintEnd::Adjacent}},
                  {{1400, 0}}, {1500, 0}},
        PrintCase{"ZoneAfterAText", {0, 0},
                  {{"AB", PrintEnd::NextZone}, {"par", PrintEnd::NextZone}, {"a", PrintEnd::NewLine}},
                  {{0, 0}, {1400, 0}, {2800, 0}}, {0, 240}},
        PrintCase{"TextFillingAZoneJumpsToTheOneAfter", {0, 0},
                  {{"12345678901234", PrintEnd::NextZone}, {"x", PrintEnd::Adjacent}}, {{0, 0}, {2800, 0}},
                  {2900, 0}}),
    [](const ::testing::TestParamInfo<PrintCase>& info) { return std::string(info.param.name); });

TEST_F(PageCanvasTest, LineHeightFollowsTheFontInForce)
{
    canvas.setFontSize(14);
    canvas.print("Title");
    canvas.setFontSize(6.5);
    canvas.print("small");
    // Each line moves down by the height of the font used to print it: 14 × 24 = 336, then 6.5 ×
    // 24 = 156, for 492 in all.
    EXPECT_DOUBLE_EQ(canvas.currentY(), 14 * 24 + 6.5 * 24);
}

// In twips at 10 points every character is 100 wide.
TEST_F(PageCanvasTest, FittingKeepsTheLongestBeginningThatFits)
{
    canvas.setFontSize(10);
    // Five characters take exactly 500 twips and fit; at 499 the "E" is dropped. At 50 not even
    // one character fits, and an empty text stays empty.
    EXPECT_EQ(canvas.fitting(QStringLiteral("ABCDE"), 500), QStringLiteral("ABCDE"));
    EXPECT_EQ(canvas.fitting(QStringLiteral("ABCDE"), 499), QStringLiteral("ABCD"));
    EXPECT_EQ(canvas.fitting(QStringLiteral("ABCDE"), 50), QString());
    EXPECT_EQ(canvas.fitting(QString(), 10), QString());
}

// A line read from a file may run to tens of thousands of characters (an
// information line of a draw sheet): fitting it measures a few beginnings,
// not one per character dropped, which took minutes for one page.
TEST(PageCanvasFitting, ALongLineIsFittedWithAFewMeasurements)
{
    // Counts calls to `textWidth` so the test can bound how many measurements `fitting` makes.
    class CountingBackend : public RecordingBackend {
    public:
        using RecordingBackend::RecordingBackend;
        double textWidth(const PageFont& font, const QString& text) const override
        {
            ++measured;
            return RecordingBackend::textWidth(font, text);
        }
        // `mutable` because `textWidth` is const.
        mutable int measured = 0;
    };
    CountingBackend backend{kPrintable};
    PageCanvas canvas{backend};
    canvas.setFontSize(10);
    const QString line(65536, QLatin1Char('A'));
    // 499 twips hold four 100-twip characters.
    EXPECT_EQ(canvas.fitting(line, 499), QStringLiteral("AAAA"));
    // 6553600 is 65536 × 100, so the whole line fits exactly.
    EXPECT_EQ(canvas.fitting(line, 6553600), line);
    // The limit is twice 17, one more than the base-2 logarithm of 65536, plus 2: far fewer
    // measurements than one per character.
    EXPECT_LE(backend.measured, 2 * 17 + 2) << "measurements for two fittings of a 65,536-character line";
}

TEST_F(PageCanvasTest, NewLineGoesBackToScaleLeft)
{
    // A scale with its left edge at 10, so a new line returns x to 10 rather than to 0.
    canvas.setScale({10, 0}, {120, 150});
    canvas.setCurrentX(50);
    canvas.print("x");
    EXPECT_DOUBLE_EQ(canvas.currentX(), 10);
}

TEST_F(PageCanvasTest, WidthsAndHeightsAreInTheCurrentScale)
{
    canvas.setScaleMode(ScaleMode::Millimetres);
    canvas.setFontSize(12);
    EXPECT_NEAR(canvas.textWidth("Nb. Judokas"), 11 * 120 / kMm, 1e-9);
    EXPECT_NEAR(canvas.textHeight(), 288 / kMm, 1e-9);
    canvas.setScaleHeight(220);
    // With 220 rows, a unit of height is 15000 / 220 twips, so the same 288-twip line gives a
    // different height.
    EXPECT_NEAR(canvas.textHeight(), 288 / (15000.0 / 220), 1e-9);
}

TEST_F(PageCanvasTest, CentredHeaderLineLandsInTheMiddle)
{
    canvas.setScaleMode(ScaleMode::Millimetres);
    canvas.setFontSize(24);
    const QString title = "Championnat";
    // Half the scale width minus half the text width; at 24 points "Championnat" is 11 × 240 =
    // 2640 twips, so its middle falls at 5500.
    canvas.setCurrentX(canvas.scaleWidth() / 2 - canvas.textWidth(title) / 2);
    canvas.print(title);
    const PageOperation text = drawn(PageOperation::Kind::Text).front();
    // The text's left edge plus half its width must be the page middle, 5500.
    EXPECT_NEAR(text.from.x() + 11 * 240 / 2.0, 5500, 1e-6);
}

struct TabCase {
    const char* name;
    double startX;  // twips
    // 1-based column; column n starts at (n - 1) × 100 twips, so column 30 is at 2900.
    int column;
    QPointF after;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const TabCase& c, std::ostream* os)
{
    *os << c.name;
}

class TabTest : public PageCanvasTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabTest, GoesToTheColumn)
{
    canvas.setCurrentY(1000);
    canvas.setCurrentX(GetParam().startX);
    canvas.tab(GetParam().column);
    EXPECT_DOUBLE_EQ(canvas.currentX(), GetParam().after.x());
    EXPECT_DOUBLE_EQ(canvas.currentY(), GetParam().after.y());
}

// Moving to a column left of the current position goes to the next line: y 1000 becomes 1240 and x
// the column. Already being on the column moves nothing.
INSTANTIATE_TEST_SUITE_P(
    Columns, TabTest,
    ::testing::Values(TabCase{"ColumnOneIsTheLeftEdge", 500, 1, {0, 1240}},
                      TabCase{"Column30", 0, 30, {2900, 1000}},
                      TabCase{"AlreadyOnTheColumn", 2900, 30, {2900, 1000}},
                      TabCase{"PastTheColumnGoesToTheNextLine", 3000, 30, {2900, 1240}}),
    [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

TEST_F(PageCanvasTest, TextCarriesFontColourAndOpacity)
{
    canvas.setFontName("Arial");
    canvas.setFontSize(6.5);
    canvas.setBold(true);
    canvas.setItalic(true);
    canvas.setUnderline(true);
    canvas.setForeColor(Qt::blue);
    canvas.print("bold", PrintEnd::Adjacent);
    // The recorded font matches what was set; transparent text records no background.
    EXPECT_EQ(last().font, (PageFont{"Arial", 6.5, true, true, true}));
    EXPECT_EQ(last().colour, QColor(Qt::blue));
    EXPECT_FALSE(last().background.has_value());

    // With transparency off, the text is recorded with a white background.
    canvas.setFontTransparent(false);
    canvas.print("opaque");
    ASSERT_TRUE(last().background.has_value());
    EXPECT_EQ(*last().background, QColor(Qt::white));
}

// ---- Lines and boxes. ----

TEST_F(PageCanvasTest, LineFormsAndThePositionAfterThem)
{
    canvas.line({100, 200}, {300, 200});
    // A line leaves the current position at its end.
    EXPECT_EQ(canvas.currentX(), 300);
    EXPECT_EQ(canvas.currentY(), 200);
    // `lineTo` starts at the current position, (300, 200).
    canvas.lineTo({300, 500});                       // from the end of the previous line
    canvas.lineToRelative({-200, 0});                // and relative to it
    // Starts at (1000, 1000) and ends at the start plus (50, -20), which becomes the new position.
    canvas.lineRelative({1000, 1000}, {50, -20});    // a point and a step from it

    const QList<PageOperation> lines = drawn(PageOperation::Kind::Line);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1].from, QPointF(300, 200));
    EXPECT_EQ(lines[1].to, QPointF(300, 500));
    EXPECT_EQ(lines[2].from, QPointF(300, 500));
    EXPECT_EQ(lines[2].to, QPointF(100, 500));
    EXPECT_EQ(lines[3].from, QPointF(1000, 1000));
    EXPECT_EQ(lines[3].to, QPointF(1050, 980));
    EXPECT_EQ(canvas.currentX(), 1050);
    EXPECT_EQ(canvas.currentY(), 980);
}

struct CanvasBoxCase {
    const char* name;
    LineShape shape;
    FillStyle fillStyle;
    // The background the box should be recorded with, or none.
    std::optional<QColor> fill;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const CanvasBoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class BoxTest : public PageCanvasTest, public ::testing::WithParamInterface<CanvasBoxCase> {};

TEST_P(BoxTest, FillFollowsShapeAndFillStyle)
{
    canvas.setForeColor(Qt::darkGreen);
    canvas.setFillColor(Qt::red);
    canvas.setFillStyle(GetParam().fillStyle);
    canvas.setCurrentX(130);
    canvas.setCurrentY(130);
    // A box drawn from the current corner (130, 130) to that corner plus (35, 27).
    canvas.lineToRelative({35, 27}, GetParam().shape);
    ASSERT_EQ(last().kind, PageOperation::Kind::Box);
    EXPECT_EQ(last().from, QPointF(130, 130));
    EXPECT_EQ(last().to, QPointF(165, 157));
    EXPECT_EQ(last().colour, QColor(Qt::darkGreen));
    EXPECT_EQ(last().background, GetParam().fill);
    EXPECT_EQ(canvas.currentX(), 165);
    EXPECT_EQ(canvas.currentY(), 157);
}

// A Box outline is filled only when the fill style is not Transparent, and then with the fill
// colour. A FilledBox is filled with the drawing colour whatever the fill style.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BoxTest,
    ::testing::Values(CanvasBoxCase{"OutlineTransparent", LineShape::Box, FillStyle::Transparent, std::nullopt},
                      CanvasBoxCase{"OutlineFilledByFillStyle", LineShape::Box, FillStyle::Solid, QColor(Qt::red)},
                      CanvasBoxCase{"FilledWithDrawingColour", LineShape::FilledBox, FillStyle::Transparent,
                              QColor(Qt::darkGreen)}),
    [](const ::testing::TestParamInfo<CanvasBoxCase>& info) { return std::string(info.param.name); });

TEST_F(PageCanvasTest, BoxCornersGivenInAnyOrderMakeOneBox)
{
    // The recorded box always runs from its top-left to its bottom-right corner.
    canvas.line({200, 300}, {100, 100}, LineShape::Box);
    EXPECT_EQ(last().from, QPointF(100, 100));
    EXPECT_EQ(last().to, QPointF(200, 300));
    // The position is the second corner as given, as VB leaves it.
    EXPECT_EQ(canvas.currentX(), 100);
}

TEST_F(PageCanvasTest, DrawWidthBelowOneIsRefused)
{
    // The width reaches the recorded line.
    canvas.setDrawWidth(3);
    canvas.line({0, 0}, {10, 0});
    EXPECT_EQ(last().width, 3);
    canvas.setDrawWidth(0);
    // Widths below one are refused with Invalid.
    EXPECT_EQ(canvas.status().error().kind, ErrorKind::Invalid);
}

// ---- Pages, document and failures. ----

TEST_F(PageCanvasTest, PagesBeginWithTheirFirstDrawingInTheOrientationThen)
{
    // A page takes the orientation in force at its first drawing, so page 2 is portrait even
    // though `newPage` came while landscape was set.
    canvas.setOrientation(PageOrientation::Landscape);
    canvas.setColorMode(ColorMode::Monochrome);
    canvas.print("sheet 1");
    canvas.setCurrentX(500);
    canvas.newPage();
    // A new page starts at the top-left.
    EXPECT_EQ(canvas.currentX(), 0);
    EXPECT_EQ(canvas.currentY(), 0);
    canvas.setOrientation(PageOrientation::Portrait);
    canvas.print("sheet 2");
    ASSERT_TRUE(canvas.endDoc().ok());
    EXPECT_EQ(canvas.pageCount(), 2);
    EXPECT_EQ(backend.dump(DumpUnit::Twips),
              "page 1 landscape monochrome\n"
              "text 0.00 0.00 \"sheet 1\" Arial 10 #000000 transparent\n"
              "page 2 portrait monochrome\n"
              "text 0.00 0.00 \"sheet 2\" Arial 10 #000000 transparent\n"
              "end\n");
}

TEST_F(PageCanvasTest, NewPageOnAnEmptyPageStillPrintsIt)
{
    // `newPage` on a page with nothing drawn still counts that page, giving 2 pages.
    canvas.newPage();
    canvas.print("x");
    ASSERT_TRUE(canvas.endDoc().ok());
    EXPECT_EQ(canvas.pageCount(), 2);
}

TEST_F(PageCanvasTest, NothingDrawnAfterTheEnd)
{
    canvas.print("x");
    ASSERT_TRUE(canvas.endDoc().ok());
    // Drawing after `endDoc` fails the status and is not recorded, and a second `endDoc` fails as
    // well.
    canvas.print("late");
    EXPECT_FALSE(canvas.status().ok());
    EXPECT_FALSE(canvas.endDoc().ok());
    EXPECT_EQ(drawn(PageOperation::Kind::Text).size(), 1);
}

TEST_F(PageCanvasTest, ABackEndFailureStopsTheDocumentAndIsReported)
{
    canvas.print("first");
    // Only the next drawing, the line, fails; everything after it is skipped.
    backend.failNextDraw("printer HP off line");
    canvas.line({0, 0}, {100, 0});
    canvas.print("after the failure");
    const Status ended = canvas.endDoc();
    ASSERT_FALSE(ended.ok());
    EXPECT_EQ(ended.error().kind, ErrorKind::Io);
    // `endDoc` reports the back-end's own message as an Io error.
    EXPECT_EQ(ended.error().message, "printer HP off line");
    EXPECT_EQ(drawn(PageOperation::Kind::Text).size(), 1);
    // After a failure the document is never ended, so no End operation is recorded.
    EXPECT_TRUE(drawn(PageOperation::Kind::End).isEmpty());
}

TEST_F(PageCanvasTest, WindowImageLandsAtItsPhysicalSize)
{
    QImage image(96, 48, QImage::Format_RGB32);
    // 3780 dots per metre is about 96 dpi (96.01), hence the half-twip tolerance: 96 pixels is one
    // inch, 1440 twips, and 48 pixels is 720.
    image.setDotsPerMeterX(3780);  // 96 dpi
    image.setDotsPerMeterY(3780);
    canvas.printImage(image);
    ASSERT_EQ(last().kind, PageOperation::Kind::Image);
    EXPECT_EQ(last().from, QPointF(0, 0));
    EXPECT_NEAR(last().to.x(), 1440, 0.5);
    EXPECT_NEAR(last().to.y(), 720, 0.5);
}

// ---- A sheet against its golden dump. ----

// The legend of a portrait draw sheet: a box, then labels two lines apart,
// in the bracket scale (millimetres across, 210 rows down), opaque text.
void drawLegend(PageCanvas& canvas)
{
    // Millimetres across with 210 rows down; on the golden page below, one row is exactly 1 mm.
    canvas.setScaleMode(ScaleMode::Millimetres);
    canvas.setScaleHeight(210);
    canvas.setFontSize(6.5);
    canvas.setFontTransparent(false);
    canvas.setCurrentY(130);
    canvas.setCurrentX(130);
    // A 35 × 35 box from (130, 130).
    canvas.lineToRelative({35, 35}, LineShape::Box);
    canvas.setCurrentY(132);
    // Each label starts at x 131; printing it ends its line, and the empty `print()` adds one more
    // line, leaving the labels two lines apart.
    for (const char* place : {" 1 - ", " 2 - "}) {
        canvas.setCurrentX(131);
        canvas.print(place);
        canvas.print();
    }
    // A frame of three strokes, open on the left.
    canvas.lineRelative({80, 167.5}, {20, 0});
    canvas.lineToRelative({0, 12});
    canvas.lineToRelative({-20, 0});
    // Ends the document so the dump includes its closing; success is judged only by the golden
    // comparison.
    canvas.endDoc().ok();
}

TEST(PageCanvasGolden, LegendMatchesTheRecordedOperations)
{
    // 200 x 210 mm of printable area, so that one row is exactly 1 mm.
    RecordingBackend backend(QSizeF(200 * kMm, 210 * kMm));
    PageCanvas canvas(backend);
    drawLegend(canvas);

    // The fixture is read from the source tree, through a folder prefix given when the test is
    // built.
    QFile golden(QStringLiteral(JUDO_SOURCE_DIR "/tests/platform/fixtures/page_canvas_legend.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    const QStringList expected = QString::fromUtf8(golden.readAll()).split('\n');
    const QStringList actual = backend.dump().split('\n');
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const QString want = i < expected.size() ? expected[i] : QStringLiteral("<none>");
        const QString got = i < actual.size() ? actual[i] : QStringLiteral("<none>");
        ASSERT_EQ(got.toStdString(), want.toStdString()) << "first difference at operation " << i + 1;
    }
}

}  // namespace
