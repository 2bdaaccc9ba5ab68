#pragma once
// What "Finale" may build for a class of two pools, decided from the rows of
// its pool database before anything is written.
//
// The block is built on complete pools only: while a bout of the fixed fight
// order of a pool is not fought (common/fought_bouts.h), the missing bouts
// are named and nothing is built. Nor is it built while a pool has not one
// fighter ranked 1 and one ranked 2 (ranks read as numbers: "01" is 1, "10"
// is no qualifier); those pools are named. The qualifiers are pool 1's
// winner, pool 2's, then the runners-up. The final ("F") and the bronze fight ("B") are each
// compared with what their pseudo-pool already holds, by the names of its
// Poule rows and of its Combat rows: the same two fighters are kept; a
// pseudo-pool still empty is built; one holding other fighters is replaced
// while its bout is unfought, and refused once a result stands in it, so
// that the block on screen is always the one the results read.
//
// Plain values and one plain function; one UI thread.

#include "common/pool_rows.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tableau {

struct FinalBlockPlan {
    // The bouts of the pools not fought to their end (common/fought_bouts.h
    // boutsToFight), as "1 : 1x3" (pool, bout).
    QStringList unfought;
    // The ranks 1 and 2 not held by exactly one fighter of their pool, as
    // "1, 2 : NAME, NAME" (pool, rank: who holds it; "-" for nobody).
    QStringList rankFaults;
    // The qualifiers of slots 0, 1, 3 and 4 in that order; none where the
    // ranking names nobody.
    std::array<std::optional<common::Base_Categorie::PouleRow>, 4> qualifiers;

    enum class Action {
        Keep,     // the pseudo-pool holds the qualifiers already
        Build,    // the pseudo-pool is empty: its rows are added
        Replace,  // it holds other fighters, unfought: emptied, then built
        Refuse,   // it holds other fighters and a result: left as it is
    };
    struct Bout {
        const char* letter = common::Base_Categorie::kPouleFinale;
        Action action = Action::Keep;
        QStringList stored;     // the names it holds, in table order
        QStringList qualified;  // the names the ranking gives it
        bool fought = false;    // a result stands in its Combat rows
        QString winner;         // the name of its row marked "1", if any
    };
    std::array<Bout, 2> bouts;  // the final, then the bronze fight

    bool refused() const;
};

// The slot of the block (0, 1, 3, 4) of qualifier k (0 to 3).
inline constexpr std::array<int, 4> kFinalBlockSlots = {0, 1, 3, 4};

// `team`: the pools are team pools, whose encounters waiting for their
// deciding bout are still to fight.
FinalBlockPlan planFinalBlock(const common::Base_Categorie::PoolClassRows& rows, bool team);

}  // namespace tableau
