#pragma once
// The five centred lines that begin every page of a draw sheet: title, date
// and place, weight category (with the sheet number on a two-sheet bracket;
// a team class as the weight list names it), number of competitors or
// teams, weigh-in place and times.
//
// Stateless. One UI thread.

#include "enrolda/draw_sheets/draw_sheet_data.h"
#include "platform/print/page_canvas.h"

namespace enrolda {

class DrawSheetHeader {
public:
    // The five lines as printed, for a sheet numbered sheetNumber.
    static QStringList lines(const DrawSheetData& data, const QString& sheetNumber);

    // Prints the header from the current position, which the caller has put
    // at the top of a fresh page, in the canvas's present scale. Sets the
    // font (Arial, 24/14/16/14/12 points, italic from line 3 on) and leaves
    // it at Arial 12 italic, the position at the left edge below line 5; the
    // bold attribute is left as it was. Without repechages the header starts
    // four 14-point lines lower.
    static void Entete_Feuille(platform::PageCanvas& canvas, const DrawSheetData& data,
                               const QString& sheetNumber);

    // The blank space Entete_Feuille leaves above line 1 (one 14-point line,
    // five without repechages), in the canvas's present vertical units. The
    // canvas's font is left as it was.
    static double leadingHeight(platform::PageCanvas& canvas, const DrawSheetData& data);
    // The height of the five lines, in the canvas's present vertical units;
    // the same whatever the texts, since an empty line keeps its height. The
    // canvas's font is left as it was.
    static double linesHeight(platform::PageCanvas& canvas);
    // The five lines alone, from the current position down, in the fonts and
    // with the end state of Entete_Feuille: for a sheet that must start the
    // header higher than its leading space puts it.
    static void printLines(platform::PageCanvas& canvas, const DrawSheetData& data, const QString& sheetNumber);
};

}  // namespace enrolda
