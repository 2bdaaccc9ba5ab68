// The percentage bar of a long task: its text, and the done part inverted.
#include "enrolda/draw/weight_class_draw.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>

namespace {

struct TextCase {
    const char* name;
    float fraction;
    bool exact;
    const char* text;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class BarreProgressionText : public ::testing::TestWithParam<TextCase> {};

TEST_P(BarreProgressionText, ShowsThePercentage)
{
    // texteProgression takes the fraction done and the exact flag, and it is compared as a QString
    // built from the case's Latin-1 text.
    EXPECT_EQ(enrolda::WeightClassDraw::texteProgression(GetParam().fraction, GetParam().exact),
              QString::fromLatin1(GetParam().text));
}

// The table pins the rounding. When not exact, 0 and 0.004 show 1% and 0.996 and 1.0 show 99%, so
// a running task never reads as untouched or finished. When exact, 0% and 100% appear. 0.125 gives
// 13%, so 12.5 rounds up.
INSTANTIATE_TEST_SUITE_P(Table, BarreProgressionText,
                         ::testing::Values(TextCase{"AlmostNothing", 0.004f, false, "1%"},
                                           TextCase{"NothingNotExact", 0.0f, false, "1%"},
                                           TextCase{"NothingExact", 0.0f, true, "0%"},
                                           TextCase{"AlmostAll", 0.996f, false, "99%"},
                                           TextCase{"AllNotExact", 1.0f, false, "99%"},
                                           TextCase{"AllExact", 1.0f, true, "100%"},
                                           TextCase{"HalfRoundsUp", 0.125f, true, "13%"}),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The bar's two colours. The test expects dark-blue letters and white ground outside the done
// part.
constexpr QRgb kDarkBlue = qRgb(0, 0, 128);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// The text as the bar places it, drawn alone on white.
QImage textAlone(const QSize& size, const QFont& font, const QString& text)
{
    // RGB32 with a white fill gives the same ground the bar leaves on the part not done.
    QImage image(size, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    painter.setFont(font);
    // The metrics are taken on the image, so width and height match what the painter draws there.
    const QFontMetrics metrics(font, &image);
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    // The box is centred on the image and rounded to the nearest pixel. For example, 50% at 30 px
    // wide in a 300 px image starts at x = 150 - 15 = 135.
    const QRect box(int(std::nearbyint(size.width() / 2.0 - w / 2.0)), int(std::nearbyint(size.height() / 2.0 - h / 2.0)),
                    w, h);
    painter.setPen(QColor(kDarkBlue));
    // Left/top alignment inside a box exactly the text's size means the box position alone decides
    // where the glyphs fall.
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    return image;
}

TEST(BarreProgression, TheDonePartIsInvertedPixelByPixel)
{
    const QSize size(300, 28);
    QFont font;
    font.setPixelSize(16);
    QImage bar(size, QImage::Format_RGB32);
    // Half done and exact, so the bar must read "50%" and invert the left 150 columns.
    enrolda::WeightClassDraw::Barre_Progression(bar, font, 0.5f, true);
    const QImage plain = textAlone(size, font, QStringLiteral("50%"));

    int whiteInDone = 0;
    int blueInRest = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // The mask drops the top byte of QRgb, so only red, green and blue are compared.
            const QRgb under = plain.pixel(x, y) & 0xFFFFFF;
            // In the done part each pixel is the complement of (text pixel XOR dark blue). White
            // ground gives ~(FFFFFF ^ 000080) = 000080, dark blue. A dark-blue letter gives ~0 =
            // FFFFFF, white. Right of the middle the bar must equal the text image.
            const QRgb expected = x < size.width() / 2 ? (~(under ^ kDarkBlue) & 0xFFFFFF) : under;
            ASSERT_EQ(bar.pixel(x, y) & 0xFFFFFF, expected) << "pixel " << x << "," << y;
            whiteInDone += x < size.width() / 2 && (bar.pixel(x, y) & 0xFFFFFF) == (kWhite & 0xFFFFFF);
            blueInRest += x >= size.width() / 2 && (bar.pixel(x, y) & 0xFFFFFF) == (kDarkBlue & 0xFFFFFF);
        }
    }
    // The text spans the middle: white letters in the done part, dark-blue
    // letters on the white ground of the rest.
    EXPECT_GT(whiteInDone, 0);
    EXPECT_GT(blueInRest, 0);
    // Column 0 lies in the done part, so it is dark blue. The last column is not done, so it stays
    // white.
    EXPECT_EQ(bar.pixel(0, 0) & 0xFFFFFF, kDarkBlue & 0xFFFFFF);
    EXPECT_EQ(bar.pixel(size.width() - 1, 0) & 0xFFFFFF, kWhite & 0xFFFFFF);
}

TEST(BarreProgression, NothingDoneDrawsTheTextAlone)
{
    const QSize size(300, 28);
    QFont font;
    font.setPixelSize(16);
    QImage bar(size, QImage::Format_RGB32);
    enrolda::WeightClassDraw::Barre_Progression(bar, font, 0.0f, false);
    // At 0 and not exact, the bar shows "1%" with no inverted column, so the whole image must
    // match the text alone.
    EXPECT_EQ(bar, textAlone(size, font, QStringLiteral("1%")));
}

}  // namespace
