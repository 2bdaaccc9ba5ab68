/*
 * Turns the repechage zone's fight tables into the fights of one ladder level, each tagged with
 * its half, for a draw of one sheet or of two.
 */
#include "imprevo/fight_orders/repechage_ladders.h"

namespace imprevo {

namespace {

namespace zr = common::Zone_Repechage;
namespace df = zr::DeuxFeuilles;

}  // namespace

QList<LadderFight> ladderFights(int level, bool twoSheets)
{
    QList<LadderFight> fights;
    // An out-of-range level returns an empty list, which lets callers loop to the deepest level of
    // any draw.
    if (!twoSheets) {
        if (level < 1 || level > zr::kLadderLevels)
            return fights;
        for (int h = 1; h <= zr::kLadders; ++h)
            fights.append({zr::ladderFight(h, level), zr::inFirstHalf(h) ? 1 : 2});
        return fights;
    }
    if (level < 1 || level > df::kLadderFights)
        return fights;
    for (int sheet = 1; sheet <= df::kSheets; ++sheet) {
        const int offset = df::kSheetOffset[sheet - 1];
        for (int ladder : {df::kUpperLadderFights, df::kLowerLadderFights}) {
            // Each ladder's fights sit one after another from its start index, so the level picks
            // the entry; the sheet offset shifts all three records.
            const zr::Fight& f = df::kFights[ladder + level - 1];
            fights.append({{f.first + offset, f.second + offset, f.winner + offset}, sheet});
        }
    }
    return fights;
}

}  // namespace imprevo
