#pragma once
// The repechage ladder fights of a draw, level by level, as the fight orders
// list them: where the mat program keeps them, which depends on the draw's
// size (see common/zone_repechage.h).
//
// - Up to 64 competitors: four ladders of three levels in records 129 to
//   192; ladders 1 and 2 belong to the first half of the bracket.
// - Above 64: each sheet has an upper and a lower ladder of four levels,
//   sheet 1 in records 129 to 147, sheet 2 the same plus 22; a sheet's
//   ladders belong to it as a half of the draw.
//
// The ladder finals and bronze fights are not ladder fights. Plain functions;
// usable from any thread.

#include "common/zone_repechage.h"

#include <QList>

#include <algorithm>

namespace imprevo {

struct LadderFight {
    common::Zone_Repechage::Fight fight;
    int half;  // 1: the first half (sheet 1 above 64), 2: the second
};

// The deepest ladder level of any draw.
inline constexpr int kMostLadderLevels =
    std::max(common::Zone_Repechage::kLadderLevels, common::Zone_Repechage::DeuxFeuilles::kLadderFights);

// The fights of ladder level `level` (1 ..) of a draw, ladder by ladder;
// none past the draw's last level.
QList<LadderFight> ladderFights(int level, bool twoSheets);

}  // namespace imprevo
