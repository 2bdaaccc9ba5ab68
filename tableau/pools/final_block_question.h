#pragma once
// The question asked before the fights of a final block of two pools are
// emptied because the pools' places no longer give them
// (final_block_correction.h), in the language of the open class's windows:
// what changed them (a correction being saved, or places changed earlier
// when "Finale" finds them), each such fight by its name, its two fighters
// and its winner, whom the places give it now, and what a yes does.
//
// Texts of form "poule". Plain functions; one UI thread.

#include "tableau/frame/tableau_state.h"
#include "tableau/pools/final_block_correction.h"

#include <QString>

namespace tableau {

enum class FinalBlockAsker {
    Correction,  // a bout saved again or ranks typed: asked before it is written
    Finale,      // "Finale" found the block behind the places
};

QString finalBlockQuestion(const TableauState& state, const FinalBlockCorrection& correction, FinalBlockAsker asker);

}  // namespace tableau
