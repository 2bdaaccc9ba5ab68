#pragma once
// Where a window opens: centred over the window it belongs to (or on the
// screen), never larger than the screen's available area and never partly
// off it, with room kept for the title bar and borders that the window
// manager adds around it, and wide enough for the title bar to show its
// title whole. Free function; one UI thread.

class QWidget;

namespace platform {

// The width a window manager's title bar takes beside the title: its
// buttons and margins.
inline constexpr int kTitleBarButtons = 120;

// Widens `window` to its title, resizes it down to what the available area
// of its screen holds and moves it inside that area, centred over `over`
// when given. Call before the window is shown, once it has its size.
void placeOnScreen(QWidget& window, const QWidget* over = nullptr);

}  // namespace platform
