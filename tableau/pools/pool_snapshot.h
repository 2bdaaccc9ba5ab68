#pragma once
// One pool of a pool database as a PC read it: its fighters' Poule rows and
// its bouts' Combat rows, every field as stored. The pool sheet keeps the
// snapshot of what it shows; before it writes a bout or a ranking it reads
// the rows it is about to change again and compares: rows another PC wrote
// in between differ, and the write is refused instead of putting what this
// PC read over them. What counts is a bout's result: the rows a mere choice
// of the bout made on another PC, which hold none (common/fought_bouts.h),
// change nothing a write would go over. A re-reading that finds the very
// same rows has nothing new to show.
//
// Plain value; read on the UI thread through an open Database.

#include "common/pool_rows.h"
#include "platform/database.h"
#include "platform/result.h"

#include <QList>
#include <QString>

namespace tableau {

struct PoolSnapshot {
    QString pool;  // its number, or a final block's letter
    QList<common::Base_Categorie::PouleRow> fighters;  // in place order
    QList<common::Base_Categorie::CombatRow> bouts;    // by fighter, then opponent

    // The Combat rows of the bout of places `a` and `b`, both fighters', in
    // the order they were read; none while the bout was never chosen.
    QList<common::Base_Categorie::CombatRow> boutRows(int a, int b) const;
    // The same snapshot with the bout of `a` and `b` held as `rows`: what
    // the PC itself just wrote into that bout alone.
    void replaceBout(int a, int b, const QList<common::Base_Categorie::CombatRow>& rows);

    // Of `rows`, those that hold a result, in their order.
    static QList<common::Base_Categorie::CombatRow> results(const QList<common::Base_Categorie::CombatRow>& rows);
    // The same fighters' rows and the same bout results as `other`: ranks
    // typed over one are typed over the other.
    bool sameResults(const PoolSnapshot& other) const;

    friend bool operator==(const PoolSnapshot&, const PoolSnapshot&) = default;
};

// Reads pool `pool` ("1", "F"...): its Poule and Combat rows. Inside a
// transaction of the caller's, what that transaction sees.
platform::Result<PoolSnapshot> readPoolSnapshot(platform::Database& db, const QString& pool);

}  // namespace tableau
