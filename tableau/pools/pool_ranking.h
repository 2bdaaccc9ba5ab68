#pragma once
// How a pool ranks its fighters, from the bouts its Combat rows hold: the
// one rule behind the ranks a save writes, the totals the sheet shows, its
// note on places that are level, and the printed sheets.
//
// Only fought bouts count (common/fought_bouts.h): a row that holds no
// result gives its fighter neither a victory nor points, whatever its Vict.
//
// Order: fighters with a fought bout before those without; then, in a team
// pool, encounters won (the winner as the score sheet decides it), bouts won
// and points; in an individual pool victories and points. Fighters level on
// all of these are ordered by the results between them: of two, the winner
// of their bout or encounter first; of three or more, by the wins each has
// over the others, those still level again by the results between them.
// Fighters whose results cannot order them (a circle where each beat
// another, a drawn bout) are level once every bout of the pool is fought:
// a deciding contest decides their places, and the ranks typed after it
// stand. While bouts remain, fighters still level stand in place order.
//
// A team encounter saved level, all its bouts fought and its deciding bout
// not yet, counts its bouts won and points, but no encounter won: it has no
// winner yet, and the pool is not fought to its end until its deciding bout
// gives it one.
//
// Plain functions over rows already read; any thread.

#include "common/pool_rows.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>
#include <utility>

namespace tableau {

// What the ranking weighs of one fighter.
struct PoolStanding {
    int place = 0;
    int index = -1;       // his row among the fighters ranked
    bool fought = false;  // one of his bouts is fought
    int encounters = 0;   // encounters won, in a team pool
    int victoires = 0;    // bouts won
    int points = 0;
};

// Fighters that the results cannot order: they share the ranks `first` to
// `last` until a deciding contest decides them.
struct LevelPlaces {
    int first = 0;
    int last = 0;
    QList<int> places;  // ascending

    friend bool operator==(const LevelPlaces&, const LevelPlaces&) = default;
};

struct PoolRanking {
    QList<PoolStanding> order;  // best first
    QList<LevelPlaces> level;   // the ranks left to a deciding contest

    // The rank the rule gives place `place`: its position in `order`;
    // nothing when it stands among level places or is not in the pool.
    std::optional<int> rankOf(int place) const;
    // The level places `place` stands among, if any.
    const LevelPlaces* levelOf(int place) const;
};

// The pool of `fighters` (their Place read as a number) ranked on `bouts`.
PoolRanking rankPool(const QList<common::Base_Categorie::PouleRow>& fighters,
                     const QList<common::Base_Categorie::CombatRow>& bouts, bool team);

// Each place's standing, as rankPool weighs it; a place without any Combat
// row is not in the map.
QMap<int, PoolStanding> poolStandings(const QList<common::Base_Categorie::CombatRow>& bouts, bool team);

// The winner of the bout of places `a` and `b`: a or b; 0 when it is fought
// without a winner; nothing while it is not fought, or, a team encounter,
// while it waits for its deciding bout.
std::optional<int> boutWinner(const QList<common::Base_Categorie::CombatRow>& bouts, int a, int b, bool team);

// The encounters of the team pool of `bouts` saved level that wait for
// their deciding bout, as pairs of places, the smaller first, in place
// order. (An individual pool's bouts are no encounters: not to be asked.)
QList<std::pair<int, int>> encountersAwaitingDecider(const QList<common::Base_Categorie::CombatRow>& bouts);

// Level places whose ranks were typed after their deciding contest: each of
// `fighters` among them holds a rank from `level.first` to `level.last`.
bool decidedByHand(const LevelPlaces& level, const QList<common::Base_Categorie::PouleRow>& fighters);

// The level places of `ranking` still waiting for their deciding contest.
QList<LevelPlaces> undecidedPlaces(const PoolRanking& ranking,
                                   const QList<common::Base_Categorie::PouleRow>& fighters);

// Whether the pool of `fighters` is fought to its end, as the category
// file's marks wait for it: every pair of them met in a bout fought to its
// end (common::Base_Categorie::boutFoughtToItsEnd: in a team pool an
// encounter waiting for its deciding bout is not). The one answer to when a
// pool's marks are written.
bool poolFoughtToItsEnd(const QList<common::Base_Categorie::PouleRow>& fighters,
                        const QList<common::Base_Categorie::CombatRow>& bouts, bool team);

// The trimmed names of `places` among `fighters`, in that order.
QStringList namesOf(const QList<int>& places, const QList<common::Base_Categorie::PouleRow>& fighters);

}  // namespace tableau
