#pragma once
// The final block of a class of two pools (FRAME2): the two pool winners
// meet in the final, the two runners-up in the bronze fight. Opening the
// block, once every pool bout is fought, enters the four qualifiers as rows
// of the pseudo-pools "F" and "B" of table Poule; a click on a fighter creates the bout's two Combat rows
// (Cree_Combat_Finale); recordBout writes a decided bout into them and names
// the winner.
//
// Slots (labels Label5(i)): 0 and 1 the finalists, 2 the final's winner, 3
// and 4 the bronze fighters, 5 the bronze winner. A fighter's label index is
// also his place in the bout's Combat rows.
//
// The block keeps its bouts' rows as it read them: a bout whose result
// another PC changed since is neither chosen nor recorded over
// (BoutChangedElsewhere).
//
// Owned by PoolSheet; works on the database the sheet holds open. One UI
// thread.

#include "platform/database.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/pools/final_block_correction.h"
#include "tableau/pools/pool_bout_recorder.h"
#include "tableau/pools/pool_notice.h"
#include "tableau/pools/pool_snapshot.h"

#include <QString>

#include <array>
#include <optional>

namespace tableau {

class PoolFinalBlock {
public:
    static constexpr int kLabels = 6;

    // What a click on a fighter asks the window to open.
    enum class Entry {
        None,          // nothing (a winner label, an empty slot, a refusal)
        ResultDialog,  // PoolResultDialog, the clicked fighter as winner side
        Scoreboard,
        EncounterSheet,
    };

    // Command11_Click: fills the labels from the ranks "1" and "2" of the
    // pools (winners of pool 1 and 2, then the runners-up) and the winners
    // from the decided bouts, as FinalBlockPlan decides. While a pool bout
    // is not fought to its end nothing is built: FinalPoolsIncomplete names them; nor
    // while a pool's rank 1 or 2 is not one fighter's: FinalRanksNotOnce
    // names the pool, the rank and who holds it. A
    // pseudo-pool holding other fighters is emptied (its Poule and Combat
    // rows) and built again while unfought; once fought, FinalBlockFought
    // names it and nothing is written; staleFights() then holds what the
    // operator is asked before remake() empties them. With mayWrite, a
    // qualifier without a row in his pseudo-pool gets one (Place 1 to 4), in
    // one transaction; without it nothing is written.
    // `team`: a team class (TableauState::OpenClass::isTeamClass).
    PoolOutcome open(platform::Database& db, bool mayWrite, bool team);

    // The fights of the block with a result that the pools' places no
    // longer give, as the last open() found them (final_block_correction.h).
    const std::optional<FinalBlockCorrection>& staleFights() const { return stale_; }

    // The operator's yes to `asked` (staleFights()): those fights emptied
    // and the block opened again on the pools' places, in one transaction
    // over the block as it was read for the question. Another PC changed it
    // since: FinalBlockChangedSince, nothing written.
    PoolOutcome remake(platform::Database& db, bool team, const FinalBlockCorrection& asked);

    // Label5_Click: sets gPlace1, gPlace2 (the clicked fighter first without
    // the fight clock; the block's order with it), gNom1, gCode1, gNom2,
    // gCode2, makes sure the bout's two rows exist, and says what to open
    // (the caller has brought gModeEquipe up to date). A bout whose result
    // another PC changed since the block was read is refused.
    PoolOutcome Label5_Click(platform::Database& db, int index, TableauState& state, Entry& entry);

    // The block recording: the bout of places winner and loser (0 and 1, or
    // 3 and 4) is decided; the winner's row gets its score and Vict "1", the
    // loser's its score and " ", in one transaction; the winner's name goes
    // into Label5(2) or Label5(5). Needs the edit right. Refused, nothing
    // written, when the bout's rows are no longer those read.
    PoolOutcome recordBout(platform::Database& db, bool mayWrite, int winnerPlace, int loserPlace,
                           const QString& winnerScore, const QString& loserScore);

    // The bout of places a and b still holds the rows the block read or
    // wrote: nothing; otherwise BoutChangedElsewhere naming it.
    PoolOutcome checkBout(platform::Database& db, int a, int b);

    const QString& label(int index) const { return labels_[std::size_t(index)]; }
    // The pool row of the qualifier in slot `index` (0, 1, 3 or 4), his club,
    // league and code among it; an empty row for another slot.
    const common::Base_Categorie::PouleRow& qualifier(int index) const { return qualifiers_[std::size_t(index)]; }
    bool isBlockPlace(int place) const { return place == 0 || place == 1 || place == 3 || place == 4; }

    // The letter of the bout a place belongs to: "F" for 0 and 1, "B" for 3 and 4.
    static QString letterOf(int place);

private:
    PoolOutcome Cree_Combat_Finale(platform::Database& db, const QString& letter, int a, int b);
    PoolSnapshot& readOf(const QString& letter);
    // Both fighters' names of the bout of places a and b, for a notice.
    QString boutNames(int a, int b) const;

    std::array<QString, kLabels> labels_{};
    std::array<common::Base_Categorie::PouleRow, kLabels> qualifiers_{};
    // The final's and the bronze fight's rows as last read or written here.
    PoolSnapshot finalRead_;
    PoolSnapshot bronzeRead_;
    std::optional<FinalBlockCorrection> stale_;
};

}  // namespace tableau
