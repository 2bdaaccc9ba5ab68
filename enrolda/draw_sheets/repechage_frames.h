#pragma once
// The empty repechage frames under the bracket of a printed draw sheet: open
// boxes in which the officials write the repechage bouts by hand, chained so
// that each frame's upper arm lies at the middle of the frame before it, in
// the simple, double or Master layout. Lines only; on sheet 1 the legend
// follows (but for the Master layout).
//
// Stateless. One UI thread.

#include "enrolda/draw_sheets/draw_sheet_data.h"
#include "platform/print/page_canvas.h"

namespace enrolda {

class RepechageFrames {
public:
    // Draws the frames of sheet `sheet` (1 or 2) from the canvas's current
    // vertical position, which the bracket leaves at its last text row, then
    // the legend on sheet 1 or the final frame between the sheets on sheet 2.
    // Expects the bracket sheet's scale (millimetres across, sheet units
    // down); changes only the current position, and the font size through
    // the legend.
    static void Imprime_Corps_Tableau(platform::PageCanvas& canvas, const DrawSheetData& data, int sheet);
};

}  // namespace enrolda
