#pragma once
// Work a window does not need in order to show (reaching the sound output, a
// service that may be slow to answer) runs once the window has painted for
// the first time, from the event loop: it neither holds back the window's
// first appearance nor its first paint. Free function; one UI thread.

#include <functional>

class QWidget;

namespace platform {

// Runs `task` once, from the event loop, after `window` first paints; never
// when the window is destroyed before it paints.
void afterFirstPaint(QWidget& window, std::function<void()> task);

}  // namespace platform
