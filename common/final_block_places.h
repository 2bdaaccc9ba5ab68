#pragma once
// The places a class of two pools takes from its final block, as its pool
// sheet prints them and the results of Enrolda and Imprevo list them: first
// the winner of the final (pseudo-pool "F"), second its loser, third the
// winner of the bronze fight ("B").
//
// A bout's two Combat rows carry the fighters' names and their marks: "1"
// for the winner, a blank for the loser (a row still NULL is a bout not
// fought). Each fighter is then the Poule row bearing his name: his own
// pool's row, else his "F" or "B" row. A place whose bout is not recorded,
// or whose fighter no Poule row names, is not given.
//
// Plain functions over rows already read; one UI thread.

#include "common/pool_rows.h"

#include <QList>

#include <optional>

namespace common::Base_Categorie {

// The first Combat row of the bout `letter` ("F" or "B") whose Vict mark is
// `vict` ("1" the winner's, "" the loser's blank), trailing blanks not
// counting; none when no row bears it.
const CombatRow* finalBlockBout(const PoolClassRows& rows, const char* letter, const char* vict);

// The Poule row bearing the name of `bout`'s fighter (pools first, then the
// "F" and "B" rows); none when no row does.
std::optional<PouleRow> finalBlockFighter(const PoolClassRows& rows, const CombatRow& bout);

struct FinalBlockPlace {
    char place = '1';  // '1', '2' or '3'
    PouleRow competitor;
};

// The places recorded, in the order 1, 2, 3; only for a class of two pools.
QList<FinalBlockPlace> finalBlockPlaces(const PoolClassRows& rows);

// Places were given while the final or the bronze fight is still to be
// fought: a class not fought to its end.
bool finalBlockUnfinished(const QList<FinalBlockPlace>& places);

// Whether the class was fought in its pools: a bout of a pool or of its final
// block holds a result (fought_bouts.h).
bool poolsFought(const PoolClassRows& rows);

}  // namespace common::Base_Categorie
