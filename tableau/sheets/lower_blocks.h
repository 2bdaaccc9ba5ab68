#pragma once
// Imprime_Repechages: what a printed bracket sheet shows below its bracket,
// in the font and pen position the rounds left. Under the Master system the
// final block of the two bronze winners; otherwise, with the repechage
// display, the ladders of the repechage tables in force, then the final
// between the two sheets (over 64) or the right-hand ladder (33 to 64) and
// the footer line; last, whatever the settings, the ranking block.
//
// Only the block of the tables in force prints: the two blocks together
// pushed the second one below the foot of the page.
//
// Stateless; one UI thread.

#include "platform/print/page_canvas.h"
#include "tableau/sheets/bracket_print_input.h"

namespace tableau {

class LowerBlocks {
public:
    enum class Variant { Simple, Double };

    // Preconditions: the canvas is in the sheet's scale (set by
    // BracketSheetPrinter) with the pen where the rounds left it. `decalage` is 0
    // on the first sheet, 22 on the second. Failed steps go to `outcome`;
    // the other steps still print.
    static void print(platform::PageCanvas& canvas, const BracketSheetInput& input, int count, int decalage,
                      PrintOutcome& outcome);

    // The row the ladder block starts from: 64 rows below `penRow` up to
    // 32 competitors, 81 rows above.
    static double hautRepechage(double penRow, int count);
    // The first ladder column that holds short boxes.
    static int colonneDepart(int count, Variant variant);
    // The rows below its top that a ladder block of `count` reaches, with
    // its final between the sheets or its right-hand ladder, in a font
    // `textHeight` rows high; `groups`: the double repechage's texts too.
    static double depth(Variant variant, int count, bool groups, double textHeight);

private:
    static void masterBlock(platform::PageCanvas& canvas, const SheetRecords& records, int count, int decalage,
                            PrintOutcome& outcome);
    static void ladderBlock(platform::PageCanvas& canvas, const BracketSheetInput& input, Variant variant,
                            int count, int decalage, double width, PrintOutcome& outcome);
    static void skeleton(platform::PageCanvas& canvas, Variant variant, int count, double top, double width);
    static double ladderTexts(platform::PageCanvas& canvas, const BracketSheetInput& input, Variant variant,
                              int count, int decalage, double top, PrintOutcome& outcome);
    static void finalBetweenSheets(platform::PageCanvas& canvas, const SheetRecords& records, double y,
                                   PrintOutcome& outcome);
    static void rightHandLadder(platform::PageCanvas& canvas, const SheetRecords& records, double y, double width,
                                PrintOutcome& outcome);
};

}  // namespace tableau
