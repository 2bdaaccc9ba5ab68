#pragma once
// What a change of the pools' places undoes in the final block of a class
// of two pools. The block's final and bronze fight follow from the pools'
// firsts and seconds: once a correction (a bout saved again, ranks typed by
// hand) gives one of them other fighters, a result that stands in it was
// fought by the wrong pair. Such fights are never kept silently, nor left to
// make "Finale" refuse for good: the operator is asked first, naming them,
// as a bracket correction names the later fights it empties
// (tableau/bracket/later_fights.h); on his yes they are emptied with the
// correction, in the same transaction, and the block is made again from the
// new places (when the pools give them: the four qualifiers, each once);
// on his no nothing is written. A block fight still unfought, or whose
// pairing stays, is left as it is: "Finale" keeps or rebuilds it as ever.
//
// The question takes the operator's time: the yes is carried out only over
// the block as it was read for the question (its Poule and Combat rows, and
// the same fights to empty); another PC that recorded or emptied a block
// fight meanwhile makes it write nothing (ChangedSince).
//
// Plain values and functions on an open database; one UI thread.

#include "common/pool_rows.h"
#include "platform/database.h"
#include "platform/result.h"
#include "tableau/pools/final_block_plan.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tableau {

// A fight of the final block with a result that the places no longer give.
struct FinalBlockFight {
    QString letter;  // "F" the final, "B" the bronze fight
    QString first;   // its two fighters as it holds them
    QString second;
    QString winner;  // as recorded; empty when its rows name none
    QStringList next;  // the fighters the places give it now (fewer while they are undecided)

    friend bool operator==(const FinalBlockFight&, const FinalBlockFight&) = default;
};

// The block's own rows: its pseudo-pools' Poule rows and its fights' Combat
// rows, as a question read them.
struct FinalBlockRows {
    QList<common::Base_Categorie::PouleRow> finalRows;
    QList<common::Base_Categorie::PouleRow> bronzeRows;
    QList<common::Base_Categorie::CombatRow> finalBouts;

    static FinalBlockRows of(const common::Base_Categorie::PoolClassRows& rows);
    friend bool operator==(const FinalBlockRows&, const FinalBlockRows&) = default;
};

struct FinalBlockCorrection {
    QList<FinalBlockFight> fought;  // the final first, then the bronze fight
    FinalBlockRows asRead;
};

// The fights of `plan` (made over `rows`) whose result the places no longer
// give (FinalBlockPlan::Action::Refuse); nothing when none.
std::optional<FinalBlockCorrection> correctionOf(const FinalBlockPlan& plan,
                                                 const common::Base_Categorie::PoolClassRows& rows);

// The rows "Finale" writes for `plan` over `rows`: each pseudo-pool to
// replace emptied (its Poule and its Combat rows), with `emptyFought` those
// refused for their result too (the operator's yes); then, when the pools
// give the four qualifiers (every bout fought to its end, ranks 1 and 2
// once in each), each qualifier without a row in his pseudo-pool added
// (Place 1 to 4).
struct FinalBlockWrite {
    QStringList emptied;  // the letters of the pseudo-pools emptied
    QList<common::Base_Categorie::PouleRow> added;

    bool empty() const { return emptied.isEmpty() && added.isEmpty(); }
};
FinalBlockWrite finalBlockWrite(const FinalBlockPlan& plan, const common::Base_Categorie::PoolClassRows& rows,
                                bool emptyFought);

// Writes it, inside the caller's transaction.
platform::Status writeFinalBlock(platform::Database& db, const FinalBlockWrite& write);

// What a write that changed the pools' places asks of the final block.
struct FinalBlockFollow {
    bool team = false;  // team pools (planFinalBlock)
    // The operator's yes to this question: the fights it named are emptied
    // and the block made again. None: a fought fight that no longer follows
    // stops the write for the question.
    std::optional<FinalBlockCorrection> confirmed;
};

struct FinalBlockFollowUp {
    enum class What {
        Unchanged,    // no fought fight of the block is undone: nothing written here
        Asked,        // `question` names them: the write must not stand without the yes
        Remade,       // on the yes: emptied, and the block made again where it can be
        ChangedSince, // on the yes, but the block is no longer as asked: the write must not stand
    };
    What what = What::Unchanged;
    std::optional<FinalBlockCorrection> question;
};

// The fights of the block with a result that the pools' places do not give,
// as the database holds them now (none but in a class of two pools).
platform::Result<QList<FinalBlockFight>> staleFinalBlockFights(platform::Database& db, bool team);

// Inside the write's transaction, once the pools' new ranks are written;
// `before` the block's stale fights as the same transaction found them
// before the write (staleFinalBlockFights): a write that leaves them as
// they were asks nothing, so that a block left behind its places by an
// earlier day stops no correction elsewhere ("Finale" asks about it). Only
// a class of two pools has a block.
platform::Result<FinalBlockFollowUp> followFinalBlock(platform::Database& db, const FinalBlockFollow& follow,
                                                      const QList<FinalBlockFight>& before);

}  // namespace tableau
