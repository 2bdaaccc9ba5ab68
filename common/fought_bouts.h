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
// A pool is fought to its end once every bout of its fight order is fought
// to its end: fought, and, in a team pool, no encounter saved level that
// waits for its deciding bout (it has no winner yet). Every reader that asks
// whether a pool is fought to its end asks boutFoughtToItsEnd: the places of
// the results and the final block of two pools through boutsToFight, the
// category file's marks for each pair of the pool's fighters.
//
// Plain functions over rows already read; any thread.

#include "common/pool_fight_order.h"
#include "common/pool_rows.h"

#include <QList>
#include <QString>

#include <optional>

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

// A mark of a row, its Vict or Pts, as a number: one or two characters, -9
// to 99; 0 when none or none readable.
int markValue(const std::optional<QString>& text);

// The row that stands for place `own`'s side of his bout against
// `opponent`: the first that holds a result; none when none does.
const CombatRow* resultRow(const QList<CombatRow>& bouts, int own, int opponent);

// The winner of a team pool's encounter from its two teams' rows, each
// team's own (none: the team's row holds no result): 0 the first, 1 the
// second, by bouts won (Vict), then points (Pts), then the deciding bout
// their results mark (Score_Rencontre::winner); nothing while none decides.
std::optional<int> teamEncounterWinner(const CombatRow* first, const CombatRow* second);

// The encounter of places `a` and `b` of a team pool was saved level, both
// teams' rows holding a result, and waits for its deciding bout.
bool awaitsDecidingBout(const QList<CombatRow>& bouts, int a, int b);

// The bout of places `a` and `b` is fought to its end: fought, and, in a
// team pool (`team`), no encounter waiting for its deciding bout.
bool boutFoughtToItsEnd(const QList<CombatRow>& bouts, int a, int b, bool team);

// The bouts of the fight order of a pool of `size` not fought to their end
// (`team`: a team pool), in fight order. The pool is fought to its end when
// there is none.
QList<PoolBout> boutsToFight(const QList<CombatRow>& bouts, int size, bool team);

}  // namespace common::Base_Categorie
