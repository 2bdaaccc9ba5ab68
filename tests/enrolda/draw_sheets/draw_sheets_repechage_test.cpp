/*
 * Checks where the repechage frames and the legend with its information lines are drawn.
 * RepechageFramesTest runs one FramesCase per layout: the competitor count picks portrait or
 * landscape, the scale height and the starting height, and Imprime_Corps_Tableau draws the chosen
 * sheet. The test then finds each expected frame and exit, one or two groups deep, and requires
 * the line count to match exactly, so nothing extra is drawn. LegendInfoLinesTest writes an
 * information file, reads it with readInfoLines and prints the legend, checking each line's row,
 * column and font. Two plain tests cover the 64 KiB read limit and a missing file.
 */
#include "draw_sheets_fixture.h"

#include "enrolda/draw_sheets/draw_sheet_legend.h"
#include "enrolda/draw_sheets/repechage_frames.h"
#include "platform/print/page_canvas.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using enrolda::DrawSheetData;
using enrolda::DrawSheetLegend;
using enrolda::RepechageFrames;
using platform::PageOperation;
using platform::PageOrientation;
using platform::RecordingBackend;
using namespace draw_sheets_test;

namespace {

// A frame by its open and closed sides, top and bottom, relative to the
// current position the frames start from (absolute for the Master layout).
struct Frame {
    // The x of the frame's open and closed sides, then its top and bottom, all in millimetres.
    double openX, closedX, top, bottom;
};
// An exit from its far end back to the frame.
struct Exit {
    // A horizontal stroke at height y, drawn from fromX to toX.
    double fromX, toX, y;
};

// One layout case: the competitor count, the double and master flags, and the sheet number passed
// to Imprime_Corps_Tableau. It also holds the first group's expected frames and exits, and whether
// the " 1 - " legend marker appears.
struct FramesCase {
    const char* name;
    int competitors;
    bool doubleLayout;
    bool master;
    int sheet;
    QList<Frame> frames;  // of the first group
    QList<Exit> exits;
    bool secondGroup;     // a portrait sheet repeats the group 25 lower
    bool relative;        // positions follow the starting height
    bool legend;
};

// Lets gtest show a case by its name in failure messages instead of its raw bytes.
void PrintTo(const FramesCase& c, std::ostream* os)
{
    *os << c.name;
}

// The frames of the chain that runs 20 mm a stage from x = 0, and their mirrors at 285 - x.
const QList<Frame> kDouble64Left = {{0, 20, 17, 23},  {0, 20, 29, 35},  {20, 40, 20, 26}, {20, 40, 32, 38},
                                    {40, 60, 23, 29}, {40, 60, 35, 41}, {60, 80, 26, 38}, {80, 100, 32, 44}};

// Each left frame is repeated mirrored about 285 with the same top and bottom, so {0, 20, 17, 23}
// gains {285, 265, 17, 23}. The open side stays on the outer edge, and the list doubles.
QList<Frame> withMirrors(const QList<Frame>& left)
{
    QList<Frame> all = left;
    for (const Frame& f : left)
        all.append({285 - f.openX, 285 - f.closedX, f.top, f.bottom});
    return all;
}

const QList<Frame> kSimple64Left = {{20, 40, 20, 26}, {40, 60, 23, 29}, {60, 80, 26, 38}, {80, 100, 32, 44}};
const QList<Frame> kDouble16 = {{40, 60, 16, 22}, {40, 60, 28, 34}, {60, 80, 19, 31}, {80, 100, 25, 37}};
const QList<Frame> kDouble128 = {{0, 20, 17, 23},  {0, 20, 29, 35},  {20, 40, 20, 26}, {20, 40, 32, 38},
                                 {40, 60, 23, 29}, {40, 60, 35, 41}, {60, 80, 26, 32}, {60, 80, 38, 44},
                                 {80, 100, 29, 41}, {100, 120, 35, 47}};
// The single portrait exit, from x 120 back to 100 at 31 mm.
const QList<Exit> kPortraitExit = {{120, 100, 31}};

class RepechageFramesTest : public ::testing::TestWithParam<FramesCase> {};

TEST_P(RepechageFramesTest, FramesStandWhereTheLayoutPutsThem)
{
    const FramesCase& c = GetParam();
    // Up to 32 competitors use a portrait sheet of scale height 210 starting at 142.5 mm; larger
    // counts use landscape at 220 and 147.5.
    const bool portrait = c.competitors <= 32;
    const PageOrientation orientation = portrait ? PageOrientation::Portrait : PageOrientation::Landscape;
    const double scaleHeight = portrait ? 210 : 220;
    const double y0 = portrait ? 142.5 : 147.5;

    RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    canvas.setOrientation(orientation);
    canvas.setScaleMode(platform::ScaleMode::Millimetres);
    canvas.setScaleHeight(scaleHeight);
    canvas.setCurrentY(y0);
    DrawSheetData data = baseData(QString(), c.competitors);
    data.doubleRepechage = c.doubleLayout;
    data.master = c.master;
    RepechageFrames::Imprime_Corps_Tableau(canvas, data, c.sheet);

    const Sheet sheet = Sheet::of(backend, orientation, scaleHeight);
    // Relative cases are measured from the starting height, master cases from the page top, and a
    // second group adds 25 mm. Simple8's frame top of 25 thus lands at 142.5 + 25 + 25 = 192.5 in
    // group 2.
    const double shift = c.relative ? y0 : 0;
    const int groups = c.secondGroup ? 2 : 1;
    for (int g = 0; g < groups; ++g) {
        const double base = shift + 25 * g;
        for (const Frame& f : c.frames)
            EXPECT_TRUE(hasOpenBox(backend, sheet, f.openX, f.closedX, base + f.top, f.bottom - f.top))
                << c.name << " group " << g + 1 << ": frame " << f.openX << "-" << f.closedX << " at " << f.top;
        for (const Exit& e : c.exits)
            EXPECT_TRUE(hasLine(backend, sheet, e.fromX, base + e.y, e.toX, base + e.y))
                << c.name << " group " << g + 1 << ": exit " << e.fromX << "-" << e.toX << " at " << e.y;
    }
    // No frame besides those: three strokes a frame, one an exit.
    EXPECT_EQ(ops(backend, PageOperation::Kind::Line).size(), groups * (3 * c.frames.size() + c.exits.size()))
        << c.name;
    // The legend marker appears once where the case expects a legend, and not at all otherwise.
    EXPECT_EQ(textsEqual(backend, QStringLiteral(" 1 - ")).size(), c.legend ? 1 : 0) << c.name;
}

// Double5 and double8 share double16's frames. Sheet 2 of a 128 double draw adds a frame at 180 to
// 200 and a second exit, without a legend. Master layouts draw one frame and one exit at absolute
// heights. The lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    DrawSheets, RepechageFramesTest,
    ::testing::Values(
        FramesCase{"simple8", 8, false, false, 1, {{80, 100, 25, 37}}, kPortraitExit, true, true, true},
        FramesCase{"simple16", 16, false, false, 1, {{60, 80, 19, 31}, {80, 100, 25, 37}}, kPortraitExit, true, true,
                   true},
        FramesCase{"simple32", 32, false, false, 1, {{40, 60, 16, 22}, {60, 80, 19, 31}, {80, 100, 25, 37}},
                   kPortraitExit, true, true, true},
        FramesCase{"simple64", 64, false, false, 1, withMirrors(kSimple64Left), {{120, 100, 38}, {165, 185, 38}},
                   false, true, true},
        FramesCase{"simple128", 128, false, false, 1,
                   {{20, 40, 20, 26}, {40, 60, 23, 29}, {60, 80, 26, 32}, {80, 100, 29, 41}, {100, 120, 35, 47}},
                   {{140, 120, 41}}, false, true, true},
        FramesCase{"double5", 5, true, false, 1, kDouble16, kPortraitExit, true, true, true},
        FramesCase{"double8", 8, true, false, 1, kDouble16, kPortraitExit, true, true, true},
        FramesCase{"double16", 16, true, false, 1, kDouble16, kPortraitExit, true, true, true},
        FramesCase{"double32", 32, true, false, 1,
                   {{20, 40, 13, 19}, {20, 40, 25, 31}, {40, 60, 16, 22}, {40, 60, 28, 34}, {60, 80, 19, 31},
                    {80, 100, 25, 37}},
                   kPortraitExit, true, true, true},
        FramesCase{"double64", 64, true, false, 1, withMirrors(kDouble64Left), {{120, 100, 38}, {165, 185, 38}},
                   false, true, true},
        FramesCase{"double128sheet2", 128, true, false, 2, kDouble128 + QList<Frame>{{180, 200, 35, 47}},
                   {{140, 120, 41}, {220, 200, 41}}, false, true, false},
        FramesCase{"masterSheet2", 100, true, true, 2, {{20, 50, 170, 190}}, {{50, 80, 180}}, false, false, false},
        FramesCase{"master", 20, false, true, 1, {{20, 50, 170, 190}}, {{50, 80, 180}}, false, false, false}),
    [](const ::testing::TestParamInfo<FramesCase>& info) { return std::string(info.param.name); });

// ---- Legend and information lines ------------------------------------------

struct InfoCase {
    const char* name;
    int competitors;
    int lines;
};

void PrintTo(const InfoCase& c, std::ostream* os)
{
    *os << c.name;
}

class LegendInfoLinesTest : public ::testing::TestWithParam<InfoCase> {};

TEST_P(LegendInfoLinesTest, TheFirstTenLinesStandAtTheirRows)
{
    const InfoCase& c = GetParam();
    QTemporaryDir dir;
    // Each line keeps its leading and trailing blank and an e acute written as one Latin-1 byte,
    // which the reader must return as the same character.
    QFile file(QDir(dir.path()).filePath(QStringLiteral("infotirage.PAR")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Lines end at a carriage return with or without a line feed; blanks are kept.
    for (int j = 1; j <= c.lines; ++j)
        file.write(QStringLiteral(" Info %1 \xe9").arg(j).toLatin1() + (j % 2 ? "\r\n" : "\r"));
    file.close();

    const bool portrait = c.competitors <= 32;
    const PageOrientation orientation = portrait ? PageOrientation::Portrait : PageOrientation::Landscape;
    const double scaleHeight = portrait ? 210 : 220;
    RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    canvas.setOrientation(orientation);
    canvas.setScaleMode(platform::ScaleMode::Millimetres);
    canvas.setScaleHeight(scaleHeight);
    DrawSheetData data = baseData(QString(), c.competitors);
    data.infos = true;
    data.infoLines = DrawSheetLegend::readInfoLines(dir.path());
    // readInfoLines keeps at most kMaxInfoLines lines, so the twelve-line case is cut there.
    ASSERT_EQ(data.infoLines.size(), std::min(c.lines, DrawSheetLegend::kMaxInfoLines)) << c.name;
    DrawSheetLegend::Imprime_Legende(canvas, data, 1);

    const Sheet sheet = Sheet::of(backend, orientation, scaleHeight);
    const double sw = portrait ? 210 : 297;
    for (int j = 1; j <= c.lines; ++j) {
        const QString text = QStringLiteral(" Info %1 \u00e9").arg(j);
        const QList<PageOperation> found = textsEqual(backend, text);
        // Lines past the limit are in the file but never drawn.
        if (j > DrawSheetLegend::kMaxInfoLines) {
            EXPECT_TRUE(found.isEmpty()) << c.name << " line " << j;
            continue;
        }
        ASSERT_EQ(found.size(), 1) << c.name << " line " << j;
        EXPECT_DOUBLE_EQ(found.at(0).font.size, 6.5);
        EXPECT_NEAR(sheet.y(found.at(0).from.y()), 33 + (portrait ? 2 : 4) * j, 0.01) << c.name << " line " << j;
        // Portrait lines start at x 150. Landscape lines are centred on the 297-mm width, using a
        // width worked out from the text's character count at 6.5 points.
        const double x = portrait ? 150 : sw / 2 - sheet.x(text.size() * 6.5 * 10) / 2;
        EXPECT_NEAR(sheet.x(found.at(0).from.x()), x, 0.01) << c.name << " line " << j;
    }
    // The legend follows the lines.
    EXPECT_TRUE(hasBox(backend, sheet, portrait ? 130 : 125, 130, portrait ? 165 : 160, portrait ? 165 : 157));
}

INSTANTIATE_TEST_SUITE_P(DrawSheets, LegendInfoLinesTest,
                         ::testing::Values(InfoCase{"portraitThree", 20, 3}, InfoCase{"landscapeTwelve", 48, 12}),
                         [](const ::testing::TestParamInfo<InfoCase>& info) { return std::string(info.param.name); });

TEST(DrawSheetLegend, OnlyTheFirst64KiBOfTheInformationFileAreRead)
{
    // A line of a megabyte: what lies past the first 64 KiB, the line after
    // it included, is never read.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("InfoTirage.par")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first three bytes are "A\r\n", so the 64 KiB read ends 64 * 1024 - 3 characters into the
    // long line; its line break and "B" lie beyond and are never read.
    file.write("A\r\n" + QByteArray(1024 * 1024, 'x') + "\r\nB\r\n");
    file.close();
    const QStringList lines = DrawSheetLegend::readInfoLines(dir.path());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), QStringLiteral("A"));
    EXPECT_EQ(lines.at(1), QString(64 * 1024 - 3, QLatin1Char('x')));
}

TEST(DrawSheetLegend, WithoutTheInformationFileOnlyTheLegendIsDrawn)
{
    QTemporaryDir dir;
    // A directory without the file yields no lines.
    EXPECT_TRUE(DrawSheetLegend::readInfoLines(dir.path()).isEmpty());

    RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    canvas.setScaleMode(platform::ScaleMode::Millimetres);
    canvas.setScaleHeight(210);
    DrawSheetData data = baseData(QString(), 20);
    data.infos = true;
    DrawSheetLegend::Imprime_Legende(canvas, data, 1);
    const QList<PageOperation> texts = ops(backend, PageOperation::Kind::Text);
    // With no information lines, the legend still prints its eight markers in a fixed order, with
    // 3, 5 and 7 each appearing twice.
    ASSERT_EQ(texts.size(), 8);
    const QStringList expected = {" 1 - ", " 2 - ", " 3 - ", " 3 - ", " 5 - ", " 5 - ", " 7 - ", " 7 - "};
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts.at(i).text, expected.at(i)) << i;
}

}  // namespace
