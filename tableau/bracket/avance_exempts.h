#pragma once
// Avance_Exempts: carries every competitor whose opponent's side of the tree
// is empty into the next node of the draw file, as if he had won a fight
// against nobody, level by level so that a competitor alone in a part of
// the tree climbs several levels in one walk.
//
// The parent of a pair (p, q) receives p when p is named and q blank (case
// A), q when p is blank and q named (case B); above level 1 only when the
// outer child of the blank side is blank too, so that a fight still to be
// fought there keeps the pair open, and when nothing at all stands below
// the blank side: a fight emptied by a correction, to be fought again, is
// not a bye, and nobody goes on alone through it. The parent gets every field of the
// advancing record with blank scores and technique, and at levels 1 to 4
// link h naming the empty side.
//
// The walk is idempotent: a parent that already holds the advancing
// competitor (same Code, Ligue, Club, Nom and Grade) is left as it is, so a
// place code or score written there later survives every opening; only a
// link h still 0 is set. Each parent is written under its record's lock
// after reading it again. Reads past the end of the file end the level.
//
// Plain function; one UI thread.

#include "common/draw_file.h"
#include "platform/result.h"

namespace tableau {

// Walks sheet 1, and sheet 2 when nbCombattants is above 64; returns the
// number of records written. Error: a read or write the system refused (the
// walk stops there).
platform::Result<int> Avance_Exempts(common::DrawFile& file, int nbCombattants);

// Whether two records name the same competitor (the five identity fields).
bool sameCompetitor(const common::Enreg_Tirage& a, const common::Enreg_Tirage& b);

}  // namespace tableau
