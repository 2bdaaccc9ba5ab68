#pragma once
// The record numbers of a bracket sheet inside a draw file.
//
// A sheet holds 64 first-round slots as an in-order tree: record base + o for
// an offset o from 1 to 127. Slot t (1..64) lies at the odd offset 2t - 1; a
// node of level L (1..6), which receives the winner of a level-L fight, lies
// at the offsets congruent to 2^L modulo 2^(L+1) (level 1 at 2, 6, .., 126;
// level 5 at 32 and 96; the sheet's winner, level 6, at 64). The children of
// a node of level L lie 2^(L-1) below and above it. Behind the tree, offsets
// 129 to 192 are the repechage region.
//
// Sheet 1 has base 0 and holds slots 1..64 of the draw; sheet 2, present only
// when the draw has more than 64 competitors, has base 300 and holds slots
// 65..128 (slot s of the draw is slot s - 64 of sheet 2).
//
// Plain constexpr functions; preconditions are the ranges named above.

namespace common::Arbre_Tableau {

inline constexpr int kSlotsPerSheet = 64;
inline constexpr int kMaxSheets = 2;
inline constexpr int kMaxCompetitors = kSlotsPerSheet * kMaxSheets;
inline constexpr int kTopLevel = 6;             // the sheet's winner
inline constexpr int kLastTreeOffset = 2 * kSlotsPerSheet - 1;  // 127
inline constexpr int kWinnerOffset = 1 << kTopLevel;            // 64
inline constexpr int kFirstRepechageOffset = 129;
inline constexpr int kLastRepechageOffset = 192;
inline constexpr int kSecondSheetBase = 300;

// Sheets a draw of n competitors takes: one up to 64, two above.
constexpr int sheetCount(int competitors)
{
    return competitors > kSlotsPerSheet ? 2 : 1;
}

// Base of sheet 1 or 2.
constexpr int base(int sheet)
{
    return sheet == 1 ? 0 : kSecondSheetBase;
}

// Sheet (1 or 2) holding slot s (1..128) of the draw, and its slot number there.
constexpr int sheetOfSlot(int s)
{
    return s > kSlotsPerSheet ? 2 : 1;
}
constexpr int slotInSheet(int s)
{
    return s > kSlotsPerSheet ? s - kSlotsPerSheet : s;
}

// Record of slot t (1..64) of the sheet with base b.
constexpr int slotRecord(int b, int t)
{
    return b + 2 * t - 1;
}

// Record of the j-th node (j from 1) of level L (1..6) of the sheet with base b.
constexpr int nodeRecord(int b, int level, int j)
{
    return b + (1 << level) * (2 * j - 1);
}

// Record of the sheet's winner.
constexpr int winnerRecord(int b)
{
    return b + kWinnerOffset;
}

// Level of tree offset o (1..127): 0 for a first-round slot, else 1..6.
constexpr int level(int o)
{
    int l = 0;
    while ((o & 1) == 0) {
        o >>= 1;
        ++l;
    }
    return l;
}

// Children of a node at tree offset o of level >= 1.
constexpr int lowerChild(int o)
{
    return o - (1 << (level(o) - 1));
}
constexpr int upperChild(int o)
{
    return o + (1 << (level(o) - 1));
}

// Parent of tree offset o (1..127 except the winner's 64): the node of the
// next level above the fight that o takes part in.
constexpr int parent(int o)
{
    const int step = 1 << level(o);
    return (o & (2 * step)) == 0 ? o + step : o - step;
}

// Whether record r of the sheet with base b lies in its repechage region.
constexpr bool isRepechage(int b, int r)
{
    return r >= b + kFirstRepechageOffset && r <= b + kLastRepechageOffset;
}

static_assert(slotRecord(0, 1) == 1 && slotRecord(0, 64) == 127 && slotRecord(300, 1) == 301);
static_assert(nodeRecord(0, 1, 1) == 2 && nodeRecord(0, 1, 32) == 126 && nodeRecord(0, 5, 2) == 96);
static_assert(level(64) == 6 && level(96) == 5 && level(127) == 0);
static_assert(parent(1) == 2 && parent(3) == 2 && parent(2) == 4 && parent(6) == 4 && parent(32) == 64
              && parent(96) == 64);
static_assert(lowerChild(64) == 32 && upperChild(64) == 96 && lowerChild(2) == 1 && upperChild(2) == 3);

}  // namespace common::Arbre_Tableau
