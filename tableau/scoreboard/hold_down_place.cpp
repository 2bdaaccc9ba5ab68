#include "tableau/scoreboard/hold_down_place.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tableau {

namespace {

// Places are tried this many pixels apart at most: fine enough to find a gap
// a little larger than the window, few enough to try them all at once.
constexpr int kLargestStep = 8;
constexpr int kStepsAcross = 200;

qint64 coveredArea(const QRect& place, const QList<QRect>& keepInView)
{
    qint64 area = 0;
    for (const QRect& r : keepInView) {
        const QRect common = place.intersected(r);
        if (!common.isEmpty())
            area += qint64(common.width()) * common.height();
    }
    return area;
}

}  // namespace

QPoint holdDownPlace(const QRect& board, const QSize& window, const HoldDownKeep& keep, const QPoint& preferred)
{
    const int freeX = board.width() - window.width();
    const int freeY = board.height() - window.height();
    if (freeX < 0 || freeY < 0)
        return board.topLeft();
    const int step = std::clamp(std::max(board.width(), board.height()) / kStepsAcross, 1, kLargestStep);
    // Covered texts, clock and codes, then the distance: compared in order.
    using Cost = std::array<qint64, 4>;
    QPoint best = board.topLeft();
    Cost bestCost;
    bestCost.fill(std::numeric_limits<qint64>::max());
    const auto consider = [&](int x, int y) {
        const QPoint corner(board.left() + x, board.top() + y);
        const QRect place(corner, window);
        const qint64 dx = corner.x() - preferred.x();
        const qint64 dy = corner.y() - preferred.y();
        const Cost cost{coveredArea(place, keep.texts), coveredArea(place, keep.clock), coveredArea(place, keep.codes),
                        dx * dx + dy * dy};
        if (cost < bestCost) {
            best = corner;
            bestCost = cost;
        }
    };
    // The last row and column too: a gap at the board's edge counts.
    for (int y = 0;; y = std::min(y + step, freeY)) {
        for (int x = 0;; x = std::min(x + step, freeX)) {
            consider(x, y);
            if (x == freeX)
                break;
        }
        if (y == freeY)
            break;
    }
    return best;
}

}  // namespace tableau
