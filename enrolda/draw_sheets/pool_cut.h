#pragma once
// The cut of a drawn bracket into pools: each pool is a run of consecutive
// slots (a half, a quarter, an eighth or a sixteenth of the 64-slot bracket)
// and its members are the competitors of those slots in slot order, placed
// 1, 2, 3 ... without gaps.
//
// Cutting is separate from storing: the pool sheets cut again each time they
// print, and only save() writes table Poule, once per accepted draw, so
// printing again never stores a member twice.
//
// A plain value; copyable. One UI thread.

#include "enrolda/draw_sheets/draw_sheet_data.h"
#include "platform/result.h"

#include <QList>
#include <QStringList>

namespace enrolda {

class PoolCut {
public:
    // The cut of the pool system, by the number of competitors: 16 pools of 4
    // slots above 47, 8 of 8 above 23, 4 of 16 above 11, 2 of 32 above 5,
    // else 1 of 64. Errors (Invalid, nothing cut): a competitor in a slot
    // beyond 64, which no pool takes, or a slot naming a competitor without
    // a line.
    static platform::Result<PoolCut> poolSystem(const DrawSheetData& data);

    // The most competitors the one page of a small category holds.
    static constexpr int kSmallSheetMost = 7;

    // The cut of a small category: at a level other than "INT", 1 pool for 1
    // to 5 competitors and 2 (the bracket's halves) for 6 or 7; at "INT", 1
    // pool for 1 to 3 and 2 for 4 to 7; no pool for none or more than
    // kSmallSheetMost. Errors as poolSystem().
    static platform::Result<PoolCut> smallCategory(const DrawSheetData& data);

    // The cut into `pools` runs of `slotsPerPool` slots from slot 1.
    // Preconditions: pools >= 0, slotsPerPool > 0.
    static PoolCut cut(const DrawSheetData& data, int pools, int slotsPerPool);

    // Pool p (from 0) holds the member lines of places 1, 2, ...
    const QList<QStringList>& pools() const { return pools_; }
    int memberCount() const;

    // Creates the class's pool database afresh (an earlier one is replaced
    // whole, so a retry after a failure starts clean) and appends one Poule
    // row per member. Returns the database's path. Errors: those of
    // Cree_Base_Poule and Ajoute_Combattant_Poule, the message naming the
    // pool and place of a member that could not be stored.
    platform::Result<QString> save(const common::WeightClassDraw::PoolClass& classe) const;

private:
    QList<QStringList> pools_;
};

}  // namespace enrolda
