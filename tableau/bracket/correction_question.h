#pragma once
// The question the result entry asks before it gives a fight another result
// while later fights depend on it (later_fights.h), in the language of the
// open class's windows: who becomes the winner instead of whom (or whose
// result is cleared), each later fight with a result by its round and its
// competitors, and what a yes does. Also the refusal of a yes that came too
// late, when another PC changed those fights meanwhile. A team encounter's
// score sheet asks the same question for the encounter.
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

// Nothing was written: another PC saved the fight itself since this PC
// opened it (its dialog, board or repechage window), and the bracket shows
// it as it now stands.
QString fightSavedElsewhere(const TableauState& state);

// The same for a team encounter, whose score sheet has closed: the reason
// that follows the sheet's "not saved".
QString encounterSavedElsewhere(const TableauState& state);

// The same for a team encounter, whose score sheet has closed: the reason
// that follows the sheet's "not saved" or "not carried over".
QString encounterCorrectionChangedSince(const TableauState& state);

// The encounter and the emptied fights are written, but the bouts of the
// emptied encounters stay in the team database: %1 the reason.
QString encounterBoutsKept(const TableauState& state);

}  // namespace tableau
