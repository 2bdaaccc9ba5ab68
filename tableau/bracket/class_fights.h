#pragma once
// The fights of a bracket class as records of its draw file, for the
// competition system it runs: each fight's two sides and the record its
// winner goes to, and the repechage entries copied from the main table
// (the opponents a semi-finalist or finalist beat on his way, a sheet's
// beaten finalist). Together they say which records follow from a result:
// the fights its winner goes on to, and the repechage its loser is copied
// into.
//
// - Every sheet's tree: the fight of level L into a node of level L.
// - Over 64 competitors, the final between the two sheets' winners (200)
//   and each sheet's repechage (common/zone_repechage.h, DeuxFeuilles).
// - Up to 64, the repechage of the tables in force: the four ladders, the
//   repechage finals and the bronze fights of the double tables, or ladders
//   1 and 3 and their third-place fights of the simple tables; and with the
//   play-off system, the play-off of the two bronze winners (199). The
//   systematic variant keeps its own repechage in these records: none is
//   listed for it.
//
// Plain values; any thread.

#include "common/zone_repechage.h"
#include "tableau/frame/tableau_state.h"

#include <vector>

namespace tableau {

enum class FightKind {
    Main,            // a fight of a sheet's tree
    SheetsFinal,     // the final between the two sheets
    Ladder,          // a fight of a repechage ladder
    RepechageFinal,  // the fight of the two ladders' winners of a half (double tables, two sheets)
    Bronze,          // the fight for a third place
    PlayOff,         // the play-off of the bronze winners for the single third place
};

struct ClassFight {
    int first = 0;   // record of one side
    int second = 0;  // record of the other side
    int winner = 0;  // record the winner goes to
    FightKind kind = FightKind::Main;
    // Main fights: the level (1 for the first fights) and how many rounds
    // the class fights after this one (0 for its final).
    int level = 0;
    int roundsAfter = 0;
};

// A repechage entry and the main-table record whose competitor fills it.
struct RepechageFeed {
    int entry = 0;
    int source = 0;
};

struct ClassSystem {
    int nbCombattants = 0;
    common::Zone_Repechage::Tables tables = common::Zone_Repechage::Tables::None;
    bool playOff = false;       // MASTER
    bool systematique = false;  // the systematic variant
};

struct ClassFights {
    int nbCombattants = 0;           // of the class these fights are of
    std::vector<ClassFight> fights;  // in the order a class fights them: tree, final, repechage
    std::vector<RepechageFeed> feeds;

    // The fight whose winner goes to `record`; nothing for any other record.
    const ClassFight* fightInto(int record) const;
};

ClassFights classFights(const ClassSystem& system);

// The system of the open class: its count and the settings in force.
ClassSystem classSystemOf(const TableauState& state);

}  // namespace tableau
