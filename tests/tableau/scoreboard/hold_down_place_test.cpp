// Where the hold-down window opens on the board: clear of the texts the mat
// reads, then of the clock, then of the codes, nearest to the place asked
// for; on boards drawn by hand, each case naming what it holds.

#include "tableau/scoreboard/hold_down_place.h"

#include <gtest/gtest.h>

namespace {

using tableau::HoldDownKeep;
using tableau::holdDownPlace;

TEST(HoldDownPlace, ClearOfTheTextsThenTheClockThenTheCodesNearestToThePlaceAsked)
{
    const QRect board(0, 0, 200, 100);
    const QSize window(60, 30);
    // A banner across the top, a clock in the middle, a code on the left,
    // cells across the bottom.
    const QRect banner(0, 0, 200, 20);
    const QRect clock(60, 30, 80, 30);
    const QRect code(0, 30, 50, 30);
    const QRect cells(0, 70, 200, 30);
    const struct {
        const char* what;
        HoldDownKeep keep;
        QPoint preferred;
        QPoint expected;
    } cases[] = {
        {"a free board: where asked", {}, QPoint(70, 35), QPoint(70, 35)},
        {"beside the clock, nearest to the middle", {{banner, cells}, {clock}, {code}}, QPoint(70, 35), QPoint(140, 35)},
        {"a clock up to the right edge: over as little of the code as can be, not the clock",
         {{banner, cells}, {QRect(60, 30, 140, 30)}, {code}},
         QPoint(70, 35),
         QPoint(0, 40)},
        {"no room beside a wide clock: over as little clock as can be",
         {{banner, cells}, {QRect(20, 20, 170, 50)}, {}},
         QPoint(70, 35),
         QPoint(0, 35)},
        {"never over the banner, even when asked there", {{banner, cells}, {}, {}}, QPoint(70, 0), QPoint(70, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint place = holdDownPlace(board, window, c.keep, c.preferred);
        EXPECT_EQ(place, c.expected) << place.x() << ", " << place.y();
        EXPECT_TRUE(board.contains(QRect(place, window)));
    }
    EXPECT_EQ(holdDownPlace(QRect(10, 10, 40, 40), window, {}, QPoint(0, 0)), QPoint(10, 10))
        << "a window larger than the board stands at its top left corner";
}

}  // namespace
