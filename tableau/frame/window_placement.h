#pragma once
// Where a program's main window opens: at its size, or smaller when the
// screen is smaller, and centred on the screen's free area without passing
// any of its edges, so that its title bar and its menus can be reached on a
// display of 1366 x 768 as on a larger one.
//
// Plain function; no state.

#include <QMargins>
#include <QRect>
#include <QSize>

namespace tableau {

// The frame (title bar and borders included) of a window of outer size
// `wanted` placed on the free area `available` of its screen.
QRect placedOnScreen(QSize wanted, const QRect& available);

// The window's frame as the window system gives it, but no less than a
// title bar of `titleBar` pixels over borders of `border` pixels: before the
// window is on the screen the system knows no frame yet (or a border only).
QMargins frameAtLeast(const QMargins& known, int titleBar, int border);

}  // namespace tableau
