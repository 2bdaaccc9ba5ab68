#pragma once
// A fight opens only between two competitors: every way to the scoreboard,
// a result dialog, the encounter sheet or the technique window asks this
// first, so that nothing is scored or recorded against nobody. A side is
// empty when its name holds nothing but blanks; a competitor whose opponent
// can no longer come advances as a bye, never through a fight.
//
// The refusal's text, in the window's language, says why. Plain functions;
// one UI thread.

#include "tableau/frame/tableau_state.h"

#include <QString>

namespace tableau {

// UI texts of the refusal (form "feuille").
inline constexpr int kTexteCoteVide = 7500;      // one side is empty, %1 the competitor there, if any
inline constexpr int kTexteDeuxCotesVides = 7501;  // both sides are empty

// Both competitors of a fight are named.
bool bothSidesNamed(const QString& nom1, const QString& nom2);

// Why a fight between nom1 and nom2 does not open; empty when it opens.
QString emptySideRefusal(const TableauState& state, const QString& nom1, const QString& nom2);

}  // namespace tableau
