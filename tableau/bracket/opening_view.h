#pragma once
// Where the bracket window stands when a class is opened, and where its
// first-round view goes: on the fights to be fought, not on the top of the
// sheet. A draw spreads its byes over the sheet, so that the top window of a
// small class often holds one competitor alone, carried by byes through
// every box up to the eighth's winner, while its fights stand further down
// the sheet or only in the last rounds; opened there, a bracket reads as
// fought, or as a broken draw.
//
// A fight is to be fought when both its sides hold a name and its winner
// node none. The first-round view shows eight slots and the three levels
// above them (the nodes of levels 1 to 3), from an offset of 0 to 112 in
// steps of 16; the last-rounds view the nodes of levels 3 to 6.
//
// Plain functions over the draw file as it stands; one UI thread.

#include "common/draw_file.h"
#include "platform/result.h"

namespace tableau {

struct BracketPlace {
    bool lastRounds = false;  // the last-rounds view; else the first-round view from `offset`
    int offset = 0;           // of the first-round view

    bool operator==(const BracketPlace&) const = default;
};

// The step between two windows of the first-round view.
inline constexpr int kFirstRoundStep = 16;

// The view a class opens on, on its sheet at `base` (0 or 300): the one that
// shows the first of its fights to be fought, the lowest round first, then
// the sheet's order: the first-round view on the window holding it when its
// winner node is of level 1 to 3, the last-rounds view above. With no fight
// to be fought, the last-rounds view when the sheet's final has a winner (a
// sheet fought to its end shows its final and its places), else the
// first-round view where firstRoundOffset places it.
platform::Result<BracketPlace> openingView(const common::DrawFile& file, int base);

// Whether the sheet at `base` has a fight to be fought, of any round.
platform::Result<bool> hasFightToBeFought(const common::DrawFile& file, int base);

// The offset at which the first-round view shows the sheet at `base`: the
// window of the first fight of levels 1 to 3 still to be fought; else the
// window of the first such fight fought (two names met there); else 0, the
// top of the sheet.
platform::Result<int> firstRoundOffset(const common::DrawFile& file, int base);

}  // namespace tableau
