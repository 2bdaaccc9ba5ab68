#pragma once
// Imprevo's fight orders number the fights still to come and, on request,
// write each number into the fight's winner record of the draw file: `Nom`
// holds the number, `Code` stays blank. Tableau shows such a record as it
// shows a name until the fight's result overwrites it, so every reader that
// takes a winner record as a result must first tell a fight number apart.
//
// A plain function over one record; usable from any thread.

#include "common/enreg_tirage.h"

namespace common {

// True when the record holds a fight number: a blank Code and a Nom made of
// digits only (blanks around them aside). Blank means the blank character:
// a no-break space or a tab is part of a name. A competitor always has a Code from
// the draw, and an empty slot has no Nom, so neither is taken for one.
bool isFightNumber(const Enreg_Tirage& record);

// True when a winner record holds a recorded winner, which nothing but the
// mat may change: a Code, or a Nom that is neither blank nor a fight number
// (a competitor without a code, such as one advanced past a bye).
bool holdsRecordedWinner(const Enreg_Tirage& record);

}  // namespace common
