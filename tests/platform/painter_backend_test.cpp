// The painter back-end on a window's image: what the canvas draws is what the
// window shows.

#include "platform/print/page_canvas.h"
#include "platform/print/painter_backend.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QImage>

using namespace platform;

namespace {

// Each test draws on a fresh 400 × 200 white image, and the dots-per-metre settings give that
// image the same resolution on every machine.
QImage whiteSurface()
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

TEST(PainterBackend, TextIsMeasuredInItsFont)
{
    QImage image = whiteSurface();
    PainterBackend backend(image, "window");
    PageCanvas canvas(backend);
    canvas.setFontName("Arial");
    canvas.setFontSize(12);
    const double narrow = canvas.textWidth("iiii");
    const double wide = canvas.textWidth("WWWW");
    // Four W's must be more than twice as wide as four i's, which a width counted per character
    // would not give.
    EXPECT_GT(wide, 2 * narrow);
    canvas.setFontSize(24);
    // Doubling the size from 12 to 24 points should double the width, within 5% of the 12-point
    // width.
    EXPECT_NEAR(canvas.textWidth("WWWW"), 2 * wide, wide * 0.05);
    // Liberation Sans has the line spacing of Arial: about 1.15 em.
    EXPECT_NEAR(canvas.textHeight(), 24 * 20 * 1.15, 24 * 20 * 0.05);
}

// One case of the opacity test: whether the font is transparent, and the colour expected at (20,
// 20), where the red line passes under the text cell.
struct OpacityCase {
    const char* name;
    bool transparent;
    QColor underText;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const OpacityCase& c, std::ostream* os)
{
    *os << c.name;
}

class PainterOpacityTest : public ::testing::TestWithParam<OpacityCase> {};

// A line crossing a text: opaque text hides it, transparent text does not.
TEST_P(PainterOpacityTest, LineUnderText)
{
    QImage image = whiteSurface();
    {
        PainterBackend backend(image, "window");
        PageCanvas canvas(backend);
        canvas.setScaleMode(ScaleMode::Pixels);
        canvas.setForeColor(Qt::red);
        // A red line crosses the whole image at y = 20. The blanks printed at (10, 5) in 20-point
        // type lie over it near x = 20 but not at x = 390.
        canvas.line({0, 20}, {399, 20});
        canvas.setForeColor(Qt::black);
        canvas.setFontTransparent(GetParam().transparent);
        canvas.setFontSize(20);
        canvas.setCurrentX(10);
        canvas.setCurrentY(5);
        canvas.print("    ");  // blanks: only the text cell, no glyph
        ASSERT_TRUE(canvas.endDoc().ok());
    }
    EXPECT_EQ(image.pixelColor(20, 20), GetParam().underText);
    EXPECT_EQ(image.pixelColor(390, 20), QColor(Qt::red));
}

INSTANTIATE_TEST_SUITE_P(Fonts, PainterOpacityTest,
                         ::testing::Values(OpacityCase{"Opaque", false, QColor(Qt::white)},
                                           OpacityCase{"Transparent", true, QColor(Qt::red)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PainterBackend, FilledBoxAndOutline)
{
    QImage image = whiteSurface();
    {
        PainterBackend backend(image, "window");
        PageCanvas canvas(backend);
        canvas.setScaleMode(ScaleMode::Pixels);
        canvas.setForeColor(Qt::blue);
        // The test reads three pixels: the inside of the filled box at (30, 30), the empty inside
        // of the outline at (125, 30), and the outline's left edge at (100, 30).
        canvas.line({10, 10}, {50, 50}, LineShape::FilledBox);
        canvas.line({100, 10}, {150, 50}, LineShape::Box);
        ASSERT_TRUE(canvas.endDoc().ok());
    }
    EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(125, 30), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(100, 30), QColor(Qt::blue));
}

TEST(PainterBackend, AWindowHasOnePage)
{
    QImage image = whiteSurface();
    PainterBackend backend(image, "window");
    PageCanvas canvas(backend);
    canvas.print("one");
    // A window image holds one page, so after newPage, endDoc reports Unsupported with a message
    // naming the "window" given to the backend.
    canvas.newPage();
    canvas.print("two");
    const Status ended = canvas.endDoc();
    ASSERT_FALSE(ended.ok());
    EXPECT_EQ(ended.error().kind, ErrorKind::Unsupported);
    EXPECT_NE(ended.error().message.indexOf("window"), -1);
}

}  // namespace
