/*
 * Computes a main window's frame on the screen, and a frame that is never smaller than a title bar
 * over borders.
 */
#include "tableau/frame/window_placement.h"

#include <algorithm>

namespace tableau {

QRect placedOnScreen(QSize wanted, const QRect& available)
{
    const QSize size = wanted.boundedTo(available.size());
    QPoint topLeft(available.x() + (available.width() - size.width()) / 2,
                   available.y() + (available.height() - size.height()) / 2);
    // QRect's right() is left + width - 1, hence the + 1: a 1366-wide area and a 1600-wide wish
    // give a size of 1366 and x equal to left.
    topLeft.setX(std::clamp(topLeft.x(), available.left(), available.right() + 1 - size.width()));
    topLeft.setY(std::clamp(topLeft.y(), available.top(), available.bottom() + 1 - size.height()));
    return QRect(topLeft, size);
}

QMargins frameAtLeast(const QMargins& known, int titleBar, int border)
{
    return QMargins(std::max(known.left(), border), std::max(known.top(), titleBar + border),
                    std::max(known.right(), border), std::max(known.bottom(), border));
}

}  // namespace tableau
