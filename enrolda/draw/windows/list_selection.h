#pragma once
// The selected line of a single-selection list of the draw windows, or -1.
// A current line that is not selected (after clearSelection) counts as none,
// so Ok or Suite with nothing chosen does nothing. One UI thread.

class QListWidget;

namespace enrolda {

int selectedRow(const QListWidget& list);

}  // namespace enrolda
