#pragma once
// Enregistre_Combat_Poule and Classement_Poule on the pool database: a bout
// of a pool is saved from its two score cells into its two Combat rows, the
// two fighters' totals in Poule are summed again, the whole pool is ranked
// and, once the pool is fought to its end (pool_ranking.h
// poolFoughtToItsEnd: every bout fought to its end, a team encounter waiting
// for its deciding bout being not), the ranking is written back into the
// category file (ranks 1 and 2 qualified with the pool mark in DEP, the others not
// retained, keeping their departement); until then the pool's rows there
// stay as registration left them. A qualifier's
// departement is kept in Dep of his Poule row and goes back into DEP when
// a later save takes his mark away. Enregistre_Classement writes ranks
// typed by hand, with the same marks for those ranks.
//
// The bout rows, the totals, the ranks and the changes to the category
// file's copy run in one transaction: a failure leaves the pool database as
// it was. The category file itself is written after the commit, through the
// write-back of its copy, which refuses (and writes nothing) when another
// program changed one of the same fields meanwhile; the pool's own rows stay
// saved then and the outcome says why the category file was not written.
//
// Order: as pool_ranking.h ranks the pool, on its fought bouts alone. Level
// places that their results cannot order get no rank; the ranks typed by
// hand after their deciding contest stand through later saves while the
// same places stay level.
//
// A write that is given the rows the sheet read (the bout's, or the whole
// pool's for hand ranks) reads them again inside its transaction first: when
// another PC changed what they hold meanwhile (a bout's result, a fighter's
// row; PoolSnapshot) it writes nothing, says so (changedElsewhere) and hands
// back the rows as they stand.
//
// Plain functions on an open database; one UI thread.

#include "common/pool_rows.h"
#include "platform/database.h"
#include "platform/result.h"
#include "tableau/frame/category_table.h"
#include "tableau/pools/final_block_correction.h"
#include "tableau/pools/pool_snapshot.h"

#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace tableau {

struct PoolBoutToSave {
    int pool = 0;    // gPouleCourante
    int place1 = 0;  // gPlace1, the first (smaller) place
    int place2 = 0;  // gPlace2
    QString nom1;    // the sheet's name labels of the two places
    QString nom2;
    QString cell1;   // Text3(10 place1 + place2): the first competitor's result
    QString cell2;   // Text3(10 place2 + place1)
    bool team = false;  // isTeamClass: the cells hold Score_Rencontre
    // The bout's rows as the sheet read them; when set and the bout's
    // result in the file differs, nothing is saved.
    std::optional<QList<common::Base_Categorie::CombatRow>> read;
};

// Where the ranking's marks go.
struct RankingTarget {
    QString folder;         // gDossierCategorie: where the category file lies
    QString codeCategorie;  // gCodeCategorie: its prefix names the file, its end the weight code
    bool eqDivision7 = false;
    bool eqDivisionF7 = false;
    // A team pool (isTeamClass), for the ranks typed by hand and the marks
    // written again: its marks wait for every encounter's winner. A save
    // and Classement_Poule are told by their own argument.
    bool team = false;
    // Runs between the commit and the write-back of the category file; tests
    // let another program write there.
    std::function<void()> beforeWriteBack;
    // A save or ranks that may change who the class's final block takes:
    // once the pool's new ranks are written, the block's fought fights that
    // no longer follow from them stop the write (nothing written, the
    // outcome's blockQuestion names them) or, confirmed, are emptied with it
    // and the block made again (final_block_correction.h). None: the block
    // is not looked at.
    std::optional<FinalBlockFollow> finalBlock;
};

struct PoolRankOutcome {
    QMap<int, QString> ranks;    // place -> rank written into Classement (empty: none)
    std::optional<CategoryTable> table;  // gTableCategorie and gTailleEquipe, when the prefix is known
    // Ok, or why the category file was not written although the pool was
    // saved and ranked (unknown prefix, missing file or field, changed
    // meanwhile).
    platform::Status categoryFile;
    // Nothing was written: what the rows read held no longer stands in the
    // file.
    bool changedElsewhere = false;
    // The pool as it stands once the write (or its refusal) is over, read in
    // the same transaction.
    PoolSnapshot pool;
    // Nothing was written: the new ranks undo these fought fights of the
    // final block, to be emptied only on the operator's yes.
    std::optional<FinalBlockCorrection> blockQuestion;
    // Nothing was written: the yes came over a block another PC changed
    // since the question.
    bool blockChangedSince = false;
    // Written with the fights the yes emptied, the block made again.
    bool blockRemade = false;
};

struct PoolSaveOutcome : PoolRankOutcome {
    QString cell1;               // the cells as they stand after the save
    QString cell2;
};

// The text stored for a score cell: the cell as typed, one blank for an
// empty cell, a text over five characters trimmed and cut to five.
QString storedPoolScore(const QString& cell);

// The rows of one bout once a write is over.
struct BoutRowsOutcome {
    bool changedElsewhere = false;  // nothing written: the result is not the one read
    QList<common::Base_Categorie::CombatRow> rows;  // the bout's rows now
};

// The two Combat rows of the bout of places `a` and `b` of pool `pool` (a
// pool number, or the final block's letter), each fighter's own beside its
// opponent, named `nomA` and `nomB`: written in one transaction when the
// bout is chosen. A row already there keeps its result until the bout is
// saved again. With `read`, the bout's rows as the caller read them, a bout
// whose result differs now is left as it is (changedElsewhere).
platform::Result<BoutRowsOutcome> createBoutRows(
    platform::Database& db, const QString& pool, int a, const QString& nomA, int b, const QString& nomB,
    const std::optional<QList<common::Base_Categorie::CombatRow>>& read = std::nullopt);

// The bout of places `a` and `b` of pool `pool` left as it was before it was
// chosen: its Combat rows that hold no result (common/fought_bouts.h), made
// by the choice, are deleted; a row with a result stays. One transaction.
platform::Status dropBoutRowsWithoutResult(platform::Database& db, const QString& pool, int a, int b);

// Enregistre_Combat_Poule followed by Classement_Poule. An error means that
// nothing was written; so does changedElsewhere (bout.read no longer the
// bout's rows).
platform::Result<PoolSaveOutcome> Enregistre_Combat_Poule(platform::Database& db, const PoolBoutToSave& bout,
                                                          const RankingTarget& target);

// Classement_Poule alone: pool `pool` ranked on the totals its rows hold, as
// a save ranks it, and the category file marked so (`team`: a team pool).
// A pool whose fighter stands alone has no bout to save and is ranked so.
// An error means that nothing was written.
platform::Result<PoolRankOutcome> Classement_Poule(platform::Database& db, int pool, bool team,
                                                   const RankingTarget& target);

// "Enregistrer Classement": `ranks[k]` is the rank of the pool's row k in
// place order (none: no rank, Classement NULL). Writes each into Classement
// and marks the category file as the ranking would for those ranks: 1 and 2
// qualified, any other and none not. Ranks are the caller's to check. One
// transaction; an error means that nothing was written. With `read`, the
// pool as the ranks were typed over it: when a fighter's row or a bout's
// result differs now, nothing is written (changedElsewhere).
platform::Result<PoolRankOutcome> Enregistre_Classement(platform::Database& db, int pool,
                                                        const QList<std::optional<int>>& ranks,
                                                        const RankingTarget& target,
                                                        const std::optional<PoolSnapshot>& read = std::nullopt);

// The category file's marks of the class written again from its pool
// database wherever the file disagrees with it, as a save writes them: for
// every pool fought to its end (poolFoughtToItsEnd), ranks 1 and 2 qualified and any other rank
// and none not retained, as the pool's rows hold their ranks (a fighter
// alone in his pool, once he is ranked). Nothing else in the file is
// touched. The pool database is whole after a save killed midway (its
// journal), the category file need not be: this puts it back in step.
// Nothing when no pool carries marks (the category file is not opened);
// else the outcome's categoryFile says why the file was not written. An
// error means that nothing was written.
platform::Result<std::optional<PoolRankOutcome>> rewriteCategoryMarks(platform::Database& db,
                                                                      const RankingTarget& target);

// Victories and points of place `place` of pool `pool`, summed from its
// Combat rows that hold a result (common/fought_bouts.h), as the sheet
// shows them; nothing when it has no row.
struct PoolTotals {
    int victoires = 0;
    int points = 0;
};
platform::Result<QMap<int, PoolTotals>> poolTotals(platform::Database& db, const QString& pool);
// The same from rows already read.
QMap<int, PoolTotals> poolTotals(const QList<common::Base_Categorie::CombatRow>& bouts);

}  // namespace tableau
