/*
 * Reads one pool's Poule and Combat rows into a snapshot and works on its bout rows.
 * readPoolSnapshot fills the snapshot, and boutRows picks one bout's rows. replaceBout swaps those
 * rows for freshly written ones while keeping the reading order. results and sameResults compare
 * snapshots only by the rows that hold a result.
 */
#include "tableau/pools/pool_snapshot.h"

#include "common/fought_bouts.h"

#include <algorithm>
#include <tuple>

namespace tableau {

namespace Base = common::Base_Categorie;

namespace {

bool ofBout(const Base::CombatRow& row, int a, int b)
{
    // A fighter or opponent text that is not a number reads as 0, so such a row matches no place
    // from 1 up.
    const int own = row.combattant.trimmed().toInt();
    const int opponent = row.adversaire.trimmed().toInt();
    // Either order matches, so both fighters' rows of the bout are taken.
    return (own == a && opponent == b) || (own == b && opponent == a);
}

}  // namespace

QList<Base::CombatRow> PoolSnapshot::boutRows(int a, int b) const
{
    QList<Base::CombatRow> rows;
    for (const Base::CombatRow& row : bouts) {
        if (ofBout(row, a, b))
            rows.append(row);
    }
    return rows;
}

void PoolSnapshot::replaceBout(int a, int b, const QList<Base::CombatRow>& rows)
{
    // Every old row of the bout goes first: the bout never holds rows twice, and an empty `rows`
    // leaves it with none.
    bouts.removeIf([a, b](const Base::CombatRow& row) { return ofBout(row, a, b); });
    // Kept in the order a reading gives: by fighter, then opponent, then row.
    for (const Base::CombatRow& row : rows) {
        const auto before = [&row](const Base::CombatRow& other) {
            const auto key = [](const Base::CombatRow& r) {
                return std::tuple{r.combattant.trimmed().toInt(), r.adversaire.trimmed().toInt(), r.rowid};
            };
            return key(row) < key(other);
        };
        // Each row goes before the first row with a greater key, after any equal ones. For
        // example, (2,3,rowid 7) lands after (2,3,5) and before (2,4,1), which keeps an already
        // sorted list sorted.
        const auto at = std::find_if(bouts.begin(), bouts.end(), before);
        bouts.insert(at, row);
    }
}

QList<Base::CombatRow> PoolSnapshot::results(const QList<Base::CombatRow>& rows)
{
    QList<Base::CombatRow> fought;
    for (const Base::CombatRow& row : rows) {
        if (Base::holdsResult(row))
            fought.append(row);
    }
    return fought;
}

bool PoolSnapshot::sameResults(const PoolSnapshot& other) const
{
    // Rows without a result do not count, so a bout only chosen elsewhere leaves two snapshots
    // equal.
    return fighters == other.fighters && results(bouts) == results(other.bouts);
}

platform::Result<PoolSnapshot> readPoolSnapshot(platform::Database& db, const QString& pool)
{
    PoolSnapshot snapshot;
    snapshot.pool = pool;
    platform::Result<QList<Base::PouleRow>> fighters = Base::readPoule(db, pool);
    // The first failed read is returned as is, and the Combat rows are then not read.
    if (!fighters.ok())
        return fighters.error();
    snapshot.fighters = fighters.value();
    platform::Result<QList<Base::CombatRow>> bouts = Base::readCombats(db, pool);
    if (!bouts.ok())
        return bouts.error();
    snapshot.bouts = bouts.value();
    return snapshot;
}

}  // namespace tableau
