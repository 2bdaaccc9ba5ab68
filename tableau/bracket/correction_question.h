#pragma once
// The question the result entry asks before it gives a fight another result
// while later fights depend on it (later_fights.h), in the language of the
// open class's windows: who becomes the winner instead of whom (or whose
// result is cleared), each later fight with a result by its round and its
// competitors, and what a yes does. Also the refusal of a yes that came too
// late, when another PC changed those fights meanwhile.
//
// Texts of form "tabl_result". Plain functions; one UI thread.

#include "common/enreg_tirage.h"
#include "tableau/bracket/later_fights.h"
#include "tableau/frame/tableau_state.h"

#include <QString>

namespace tableau {

// `stored` the winner recorded now, `next` the new one (blank: cleared).
QString correctionQuestion(const TableauState& state, const LaterFights& later, const common::Enreg_Tirage& stored,
                           const common::Enreg_Tirage& next);

// Nothing was written: another PC changed the later fights since the question.
QString correctionChangedSince(const TableauState& state);

}  // namespace tableau
