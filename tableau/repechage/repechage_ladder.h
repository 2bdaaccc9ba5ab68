#pragma once
// The repechage of a bracket up to 64 competitors: the search of the
// opponents beaten by the semi-finalists (double tables) or the finalists
// (simple tables) and the copy of those opponents into the entry records of
// one half of the ladder (common/zone_repechage.h), with the captions of the
// ladder window's 17 boxes.
//
// A fill computes in memory (DrawEdits) and writes a record only when its
// bytes change and the run holds the right to write results: the ladder
// window refills every few seconds, also on display PCs that must never
// write the shared file. Without the right the boxes show the ladder as it
// would be.
//
// What the fill copies where is common::RepechageFill's reckoning, which the
// results share.

#include "common/draw_file.h"
#include "common/zone_repechage.h"
#include "platform/result.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/repechage/draw_edits.h"

#include <QString>

#include <array>

namespace tableau {

struct LadderFill {
    common::Zone_Repechage::Tables tables = common::Zone_Repechage::Tables::None;
    std::array<QString, common::Zone_Repechage::kBoxes> boxes;  // names as stored
    int written = 0;    // records written to the file
    int fileReads = 0;  // records read from the file
};

// RECHERCHE_BATTU within a pass: sets links 1 to 5 of winner record n to the
// opponents it beat at levels 1 to deepestLevel(simpleRep), 0 where none (an
// opponent whose decision code is X or W, in either case, gives none).
platform::Status RECHERCHE_BATTU(DrawEdits& pass, int n, bool simpleRep);

// Mise_Jour_Repechage within a pass: copies the identity of record source
// (blank when source < 1) into record target with empty scores and text, its
// links kept. Sets the copy buffers of state and returns the target's name.
platform::Result<QString> Mise_Jour_Repechage(DrawEdits& pass, int source, int target, RepechageState& state);

// AFREP: fills half rep (1 or 2) of the ladder for the tables in force,
// writing only with gModifAutorisee. Sets gBaseRep, gTourTableau (0) and
// gCopieAutorisee (true). Neither DOUBLE_REP nor SIMPLE_REP set: an empty
// ladder with tables None, nothing read or written.
platform::Result<LadderFill> AFREP(common::DrawFile& file, int rep, TableauState& state);

}  // namespace tableau
