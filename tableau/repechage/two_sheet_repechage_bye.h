#pragma once
// A competitor alone in his fight of the repechage over 64 (the two-sheet
// window REP2): nobody stands on the other side and nobody can come there
// any more. He advances as a bye: his identity and grade go into the fight
// record with empty scores and technique, its links and place code staying,
// as the result dialog's Validation would write them; no dialog opens on
// nobody.
//
// Nobody can come any more as common::RepechageByes::settledEmptyTwoSheets
// says.
//
// Rows are sheet-1 rows (common/zone_repechage.h, DeuxFeuilles); `sheet` is
// 1 or 2. Plain functions; one UI thread.

#include "common/draw_file.h"
#include "platform/result.h"

#include <QString>

#include <optional>

namespace tableau {

// Whether nobody stands in row `row` of sheet `sheet` or can come there any more.
platform::Result<bool> rep2SettledEmpty(const common::DrawFile& file, int sheet, int row);

// The fight into `target` of the competitor in `source` against `opponent`:
// when the competitor is named and the opponent's side is settled empty,
// writes the bye (only with mayWrite) and gives the competitor's name;
// nothing when the fight has an opponent, may still get one, or the clicked
// box is blank.
platform::Result<std::optional<QString>> advanceRep2Bye(common::DrawFile& file, int sheet, int source, int opponent,
                                                        int target, bool mayWrite);

}  // namespace tableau
