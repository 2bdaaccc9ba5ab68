#pragma once
// Where a window opens: centred over the window it belongs to (or on the
// screen), never larger than the screen's available area and never partly
// off it, with room kept for the title bar and borders that the window
// manager adds around it, and wide enough for the title bar to show its
// title whole. Free function; one UI thread.

#include <QSize>

class QString;
class QWidget;

namespace platform {

// The width a window manager's title bar takes beside the title: its
// buttons and margins.
inline constexpr int kTitleBarButtons = 120;
// The height a window manager's title bar adds above a window, before the
// window is shown and the real frame is known.
inline constexpr int kTitleBarHeight = 32;

// What a window manager adds around a window, reckoned before it is shown
// and its real frame is known: a title bar above, thin borders elsewhere.
QSize frameBeforeShown();

// The width a window needs for its title bar to show `title` whole: the
// title as window managers draw it, followed by the program's name as the
// toolkit adds it, in a bold font a quarter larger than the program's own,
// and the buttons beside it.
int titleBarWidth(const QString& title);

// Gives `window` its layout's size unless it was sized already, widens it
// to its title, resizes it down to what the available area
// of its screen holds (unless `shrink` is false: a window that lays itself
// out for the size it was given) and moves it inside that area: centred over
// `over` when given, or where the program moved it, if it did. Call before
// the window is shown.
void placeOnScreen(QWidget& window, const QWidget* over = nullptr, bool shrink = true);

// Sizes `window` to the available area of its screen, less the frame the
// window manager adds, and places it at the area's left: the size and place
// a window that opens maximised keeps when the operator restores it, or
// where no window manager maximises it. Its title bar stays on the screen
// whether the window manager reads the place as the frame's corner or as
// the window's own (it then puts the title bar above it). Call before the
// window is shown.
void sizeToScreen(QWidget& window);

// A modal window as the dialog seam opens it: at the size its layout gives
// it (unless it was sized already, and then never cut down), placed on the
// screen over the window it belongs to.
void placeModal(QWidget& window);

}  // namespace platform
