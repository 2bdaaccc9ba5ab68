#pragma once
// The scroll area in which a results window shows its sheet, and the opening
// size that puts the whole sheet in view. The sheet's size follows its text
// (its sizeHint); the area lets the operator make the window smaller and
// scroll. One UI thread.

#include <QSize>

class QScrollArea;
class QWidget;

namespace common {

// A scroll area in `parent` holding `sheet`, on the sheet's own colours.
QScrollArea* sheetScrollArea(QWidget* sheet, QWidget* parent);

// Sizes the sheet to its text, then `window` so that the sheet in `scroll`
// is wholly in view where the screen allows (at most eight tenths of it).
// The window may be made smaller afterwards.
void openWithSheetInView(QWidget& window, QScrollArea& scroll);

// The same for a window with a size of its own, `designSize`: it opens at
// least that large (within the screen), and a window already shown, its
// sheet drawn again, keeps at least the size it has, so that a run with less
// to show never shrinks it.
void openWithSheetInView(QWidget& window, QScrollArea& scroll, QSize designSize);

}  // namespace common
