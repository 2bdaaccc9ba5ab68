#pragma once
// The printed bracket of a drawn weight class: the empty elimination bracket
// drawn as lines, the competitors read back from the draw file written on the
// lines where the draw placed them, under the page header; for a team event
// the opening weight classes of its stages; with repechages the empty
// repechage frames and the legend. Portrait up to 32 competitors, landscape
// (two mirrored halves) from 33, a second page from 65.
//
// Reading the draw file is a step of its own, done before the first page is
// begun, so that a file that cannot be read leaves no half-printed document.
//
// Stateless. One UI thread.

#include "common/enreg_tirage.h"
#include "enrolda/draw_sheets/draw_sheet_context.h"
#include "enrolda/draw_sheets/draw_sheet_data.h"
#include "platform/print/page_canvas.h"
#include "platform/result.h"

#include <QHash>

namespace enrolda {

class BracketSheet {
public:
    // Draw-file records by record number.
    using Records = QHash<int, common::Enreg_Tirage>;

    // How a size class of the bracket is laid out.
    struct SizeClass {
        platform::PageOrientation orientation;
        double scaleHeight;  // vertical sheet units of the page
        double y0;           // row 0, unless the page header reaches below it
        double firstColumn;  // width w of the first column (mm)
        int sheets;
        int startLevel;      // first text level printed (1..3)
        bool landscape() const { return orientation == platform::PageOrientation::Landscape; }
    };

    // The size class of a draw of `competitors` (1 to 128). A draw of 4 or
    // fewer (final-bracket mode) is laid out as one of 5 to 8, so its
    // competitors, carried up by their byes, are printed in column 3.
    static SizeClass sizeClass(int competitors);

    // The inner side (towards the middle) of the left half's fifth column, in
    // millimetres from the left edge; in landscape no line of the bracket
    // stands between it and its mirror above the final boxes.
    static double lastColumnInnerSide(int competitors);

    // Reads the bracket records of every sheet (tree records 1 to 127, and
    // 301 to 427 for two sheets) from the class's draw file. Errors: the
    // draw file's name refused (Invalid), missing (NotFound), held by another
    // program (InUse), unreadable (Io); the message names the file.
    static platform::Result<Records> readDrawFile(const DrawSheetData& data);

    // Prints the bracket sheet(s) from records. Precondition: the class is
    // not small (DrawSheetData::isSmallClass() is false). Leaves the
    // document open; the caller ends it. Each page's header stands above
    // everything the sheet prints: it rises into its leading space, and the
    // sheet moves down, only as far as that needs.
    static void Imprime_Tableau_Tirage(platform::PageCanvas& canvas, const DrawSheetData& data,
                                       const Records& records, DrawSheetContext& context);

    // The lines of the bracket and its final boxes, in the scale the sheet
    // has set (millimetres across, sheet units down); sw is the printable
    // width, y0 the sheet's row 0 (the size class's y0 when not given).
    static void drawBracketLines(platform::PageCanvas& canvas, int competitors, double sw);
    static void drawBracketLines(platform::PageCanvas& canvas, int competitors, double sw, double y0);
};

}  // namespace enrolda
