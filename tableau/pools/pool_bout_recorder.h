#pragma once
// The one way a board records the result of a bout opened from the pool
// sheet: the scoreboard (individual class) and the encounter sheet (team
// class) call it when a winner is validated, with the two results in the
// bout's order: the first competitor (the coloured one, team 1) first.
//
// For a bout of a pool the two results go into the bout's two score cells
// and the bout is saved and the pool ranked (Enregistre_Combat_Poule). For
// a final or bronze bout of two pools they go into the bout's two "F" or
// "B" Combat rows, the winner's with Vict "1", and the winner's name into
// the final block; the pool shown is not touched.
//
// Every write needs the edit right (gModifAutorisee); without it nothing is
// written and the notice says so. The caller shows the notice.
//
// Implemented by PoolSheet, which hands itself to the board it opens; lives
// as long as the sheet. One UI thread.

#include "tableau/pools/pool_notice.h"

#include <QString>

namespace tableau {

class PoolBoutRecorder {
public:
    virtual ~PoolBoutRecorder() = default;

    // score1: the first competitor's Score_Combat (or team 1's
    // Score_Rencontre), score2 the second's; firstWon: the side the board
    // validated (a pool bout's winner comes from the scores themselves, a
    // final-block bout's from this).
    virtual PoolOutcome recordPoolResult(const QString& score1, const QString& score2, bool firstWon) = 0;

    // Before a board's result is stored anywhere else (an encounter's bouts
    // in the team tables): nothing when the bout's rows are still those the
    // sheet read; otherwise the notice that another PC changed them, the
    // sheet then showing them as they stand, and nothing may be stored. A
    // recorder that reads nothing has nothing to check.
    virtual PoolOutcome checkBoutAsRead() { return std::nullopt; }
};

// The names and codes a board shows for the bout it opens.
struct PoolBoardBout {
    QString nom1;   // first competitor (coloured; team 1)
    QString nom2;
    QString code1;  // IR codes
    QString code2;
    bool finalBlock = false;  // a final or bronze bout of two pools
};

}  // namespace tableau
