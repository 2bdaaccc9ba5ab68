#pragma once
// What makes a pool bout fought, in every program that reads a pool
// database: the places of a class of one pool, "Finale" of a class of two,
// the pool sheet's refusal of a bout saved with nothing typed, and whether a
// class was fought in its pools at all.
//
// A bout is fought when one of its Combat rows holds a result: a score that
// is not blank, or the winner's mark "1". A row only created when the bout
// was chosen (score NULL), or a score of blanks (an empty cell saved), is no
// result.
//
// Plain functions over rows already read; any thread.

#include "common/pool_fight_order.h"
#include "common/pool_rows.h"

#include <QList>
#include <QString>

namespace common::Base_Categorie {

// A score as stored or as typed into a cell holds a result: anything but
// blanks.
bool scoreHoldsResult(const QString& score);

// The row holds a result: a score that is not blank, or Vict "1".
bool holdsResult(const CombatRow& row);

// A Combat row of the pair of places `a` and `b` (either direction) holds a
// result.
bool boutFought(const QList<CombatRow>& bouts, int a, int b);

// The bouts of the fight order of a pool of `size` not fought yet, in fight
// order.
QList<PoolBout> unfoughtBouts(const QList<CombatRow>& bouts, int size);

}  // namespace common::Base_Categorie
