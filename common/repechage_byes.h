#pragma once
// A repechage competitor alone in his fight for good: nobody stands on the
// other side of the ladder and nobody can come there any more. Tableau moves
// him on at a click on his box, as the bracket's byes are advanced (no board
// or dialog opens on nobody); until then his next box stays empty, and the
// place it leads to with it. The results name those competitors, so that
// the mat knows what is left to do there.
//
// Nobody can come any more when the other side is blank and is either an
// entry whose competitor is known (the winner whose beaten opponents fill it
// stands in his node, so the fill filled it or left it empty for good; up to
// 64 competitors also an entry of a part of the bracket the draw left
// empty), or a fight record whose two sides are so in turn. Over 64, the
// other sheet's beaten finalist is known once that sheet has a winner. A side
// not known yet is never taken for empty.
//
// Plain functions over a record reader; one UI thread.

#include "common/repechage_fill.h"
#include "common/zone_repechage.h"
#include "platform/result.h"

#include <QStringList>

#include <vector>

namespace common {

class RepechageByes {
public:
    using Read = RepechageFill::Read;

    // The fights of the ladders up to 64 on `tables`, half 1's then half
    // 2's, each ladder from its first round: the ladders' fights, the
    // repechage finals and, on the double tables, the bronze fights.
    static std::vector<Zone_Repechage::Fight> fights(Zone_Repechage::Tables tables);

    // Whether nobody stands in ladder record `record` (up to 64) or can
    // come there any more, on `tables`.
    static platform::Result<bool> settledEmpty(const Read& read, int record, Zone_Repechage::Tables tables);

    // The same over 64: row `row` (a sheet-1 row) of sheet 1 or 2.
    static platform::Result<bool> settledEmptyTwoSheets(const Read& read, int sheet, int row);

    // The competitors alone for good in a repechage fight whose winner's box
    // is still empty, as the ladders stand once filled from the bracket as
    // it stands (the results read the ladders so whether or not a ladder
    // window filled them yet), in ladder order; their names as stored. A
    // draw of `competitors` up to 64 runs the tables its file shows
    // (RepechageFill::ranSimple of either half), else the double tables, as
    // shipped; over 64, the two-sheet ladders. `read` gives a fight number
    // Imprevo wrote into a fight record as blank.
    static platform::Result<QStringList> waiting(const Read& read, int competitors);

    // Whether the play-off system's single third is still to be fought: its
    // box (199, over 64 sheet 1's bronze at 148) is empty while each side
    // holds a competitor or can still get one, as the ladders stand once
    // filled (as for waiting). Up to 64 the play-off opposes the two bronze
    // winners (160, 192) on the double tables, the two repechage final
    // winners (144, 176) on the simple ones; over 64 it is 138 against 149.
    // A side empty for good means no play-off and no third.
    static platform::Result<bool> playOffToCome(const Read& read, int competitors);
};

}  // namespace common
