// The bracket labels' layout as a pure function of the window's size, and the
// label font that lets every caption show whole.

#include "tableau/frame/label_geometry.h"

#include <gtest/gtest.h>

namespace {

using tableau::LabelBox;

TEST(LabelGeometry, AWindowOfTwelveThousandByEightThousandFiveHundredTwips)
{
    const tableau::LabelLayout layout = tableau::resizeLayout(12000, 8500);
    // Every left is a multiple of the 4000-wide label plus 24: label 7 at 4000 + 1.2 × 4000 + 24 =
    // 8824, labels 3 and 11 at 4000 + 4000 / 1.5 + 24. Tops go up by 500 from one label to the
    // next, from 212.5.
    const struct {
        int label;
        double left;
        double top;
    } cases[] = {
        {0, 24, 212.5},       {1, 4024, 712.5},    {2, 24, 1212.5},  {3, 4000 + 4000 / 1.5 + 24, 1712.5},
        {5, 4024, 2712.5},    {7, 8824, 3712.5},   {11, 4000 + 4000 / 1.5 + 24, 5712.5},
        {13, 4024, 6712.5},   {14, 24, 7212.5},
    };
    for (const auto& c : cases) {
        const LabelBox& box = layout[std::size_t(c.label)];
        EXPECT_DOUBLE_EQ(box.left, c.left) << "label " << c.label;
        EXPECT_DOUBLE_EQ(box.top, c.top) << "label " << c.label;
    }
    // Every label here is 4000 × 1000 with a 40-point font, a third of the 12000 width.
    for (const LabelBox& box : layout) {
        EXPECT_DOUBLE_EQ(box.width, 4000);
        EXPECT_DOUBLE_EQ(box.height, 1000);
        EXPECT_DOUBLE_EQ(box.fontPoints, 40);
    }
    // Label 7 runs past the right edge, as it always has.
    EXPECT_GT(layout[7].left + layout[7].width, 12000);
}

TEST(LabelGeometry, TheFirstLoadLaysOutFromTheUnit)
{
    const double u = 450;
    const tableau::LabelLayout layout = tableau::loadLayout(u);
    // With u = 450 the label width is 4050 and the height 900; the tops run 112.5, 562.5, and so
    // on, one unit apart.
    const double w = 9 * u;
    const double lefts[] = {0, w, 0, w + w / 1.5, 0, w, 0, w + 1.2 * w, 0, w, 0, w + w / 1.5, 0, w, 0};
    for (int i = 0; i < tableau::kNombreEtiquettes; ++i) {
        const LabelBox& box = layout[std::size_t(i)];
        EXPECT_DOUBLE_EQ(box.left, lefts[i]) << i;
        EXPECT_DOUBLE_EQ(box.top, u / 4 + i * u) << i;
        EXPECT_DOUBLE_EQ(box.width, w);
        EXPECT_DOUBLE_EQ(box.height, 2 * u);
        EXPECT_DOUBLE_EQ(box.fontPoints, 36);
    }
}

TEST(LabelGeometry, TheWindowStartsAtTheUnitsSize)
{
    const struct {
        double unit;
        double width;
        double height;
    } cases[] = {{450, 28.8 * 450, 25.5 * 450}, {300, 28.8 * 300, 25.5 * 300}};
    for (const auto& c : cases) {
        // The window opens at 28.8 by 25.5 units, so 12960 by 11475 twips for a unit of 450.
        const tableau::WindowSize size = tableau::loadWindowSize(c.unit);
        EXPECT_DOUBLE_EQ(size.width, c.width);
        EXPECT_DOUBLE_EQ(size.height, c.height);
    }
}

TEST(LabelGeometry, TheUpperCompetitorsLabelsTakeTheBoxColour)
{
    for (int i = 0; i < tableau::kNombreEtiquettes; ++i) {
        // Exactly these seven labels are coloured and no other.
        const bool coloured = i == 0 || i == 1 || i == 3 || i == 4 || i == 8 || i == 9 || i == 12;
        EXPECT_EQ(tableau::isColouredLabel(i), coloured) << i;
    }
}

TEST(FittingPoints, TheLayoutSizeUnlessACaptionIsTooWide)
{
    // Every character `points` wide, plus `extra` for the whole text (what
    // hinting and bearings add beyond plain scaling).
    auto widthAt = [](double extra) {
        // A linear measure, so the expected size can be worked out by hand: 10 characters at p
        // points with extra 30 fit in 250 when 10p + 30 ≤ 250, so p = 22.
        return [extra](const QString& s, double points) { return double(s.size()) * points + extra; };
    };
    const struct {
        const char* why;
        QStringList captions;
        double room;
        double extra;
        double points;
    } cases[] = {
        {"fits exactly", {"ABCDEFGHIJ", "ABC"}, 400, 0, 40},
        {"the widest caption sets the size", {"ABC", "ABCDEFGHIJ"}, 300, 0, 30},
        {"trailing blanks draw nothing", {"ABCDE          "}, 200, 0, 40},
        {"blank captions never lower it", {"                    ", ""}, 10, 0, 40},
        {"no captions", {}, 10, 0, 40},
        {"half points, rounded down", {"ABCDEFGHIJ"}, 305, 0, 30.5},
        {"steps down past what scaling misses", {"ABCDEFGHIJ"}, 250, 30, 22},
        {"never below one point", {"ABCDEFGHIJ"}, 5, 0, 1},
    };
    // The result is the largest size, in half points and at most 40, at which every caption,
    // trailing blanks aside, fits `room`, and never less than 1: 10 characters in 305 gives 30.5.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(tableau::fittingPoints(40, c.room, c.captions, widthAt(c.extra)), c.points) << c.why;
}

}  // namespace
