/*
 * Keeps the final block of a two-pool class in line with the pools' places. A plan from
 * planFinalBlock becomes either a correction, listing the bouts marked Refuse as fought, or a
 * write, listing pool letters to empty and qualifiers to add. staleFinalBlockFights reports the
 * correction. followFinalBlock first returns it as a question, and rewrites the block only when
 * the confirmed question still matches freshly read rows. Classes without exactly two pools are
 * left untouched.
 */
#include "tableau/pools/final_block_correction.h"

#include "platform/fixed_field.h"

#include <algorithm>

namespace tableau {

namespace {

namespace Base = common::Base_Categorie;

// The number of pools a final block closes.
constexpr int kPoolsOfABlock = 2;

QString trimmedName(const QString& nom)
{
    return platform::withoutTrailingBlanks(nom).trimmed();
}

// Replace always empties a bout. Refuse empties it only when fought bouts are to be emptied.
bool emptiedBy(const FinalBlockPlan::Bout& bout, bool emptyFought)
{
    return bout.action == FinalBlockPlan::Action::Replace
           || (emptyFought && bout.action == FinalBlockPlan::Action::Refuse);
}

}  // namespace

FinalBlockRows FinalBlockRows::of(const Base::PoolClassRows& rows)
{
    // The three parts copied here are what a later confirmation compares to detect changes.
    return {rows.finalRows, rows.bronzeRows, rows.finalBouts};
}

// Returns nullopt when no bout is marked Refuse. The names missing from a bout's stored list come
// out as empty strings.
std::optional<FinalBlockCorrection> correctionOf(const FinalBlockPlan& plan, const Base::PoolClassRows& rows)
{
    FinalBlockCorrection correction;
    for (const FinalBlockPlan::Bout& bout : plan.bouts) {
        if (bout.action != FinalBlockPlan::Action::Refuse)
            continue;
        correction.fought.append(
            {QLatin1String(bout.letter), bout.stored.value(0), bout.stored.value(1), bout.winner, bout.qualified});
    }
    if (correction.fought.isEmpty())
        return std::nullopt;
    correction.asRead = FinalBlockRows::of(rows);
    return correction;
}

FinalBlockWrite finalBlockWrite(const FinalBlockPlan& plan, const Base::PoolClassRows& rows, bool emptyFought)
{
    FinalBlockWrite write;
    for (const FinalBlockPlan::Bout& bout : plan.bouts) {
        if (emptiedBy(bout, emptyFought))
            write.emptied << QLatin1String(bout.letter);
    }
    // The block is built on the pools' places only once they give its four
    // qualifiers, each once.
    if (!plan.unfought.isEmpty() || !plan.rankFaults.isEmpty())
        return write;
    for (std::size_t k = 0; k < plan.qualifiers.size(); ++k) {
        if (!plan.qualifiers[k])
            continue;
        const Base::PouleRow& row = *plan.qualifiers[k];
        // Slots 0 and 1 go to the final bout (bout 0); other slots go to bout 1.
        const bool final = kFinalBlockSlots[k] <= 1;
        const FinalBlockPlan::Bout& bout = plan.bouts[final ? 0 : 1];
        // A refused bout keeps its rows unless fought bouts are being emptied.
        if (bout.action == FinalBlockPlan::Action::Refuse && !emptyFought)
            continue;
        const QList<Base::PouleRow>& poule = final ? rows.finalRows : rows.bronzeRows;
        // A qualifier already in that bout's rows, matched by trimmed name, is skipped. When the
        // bout is being emptied, its qualifiers are always added again.
        const bool present = !emptiedBy(bout, emptyFought)
                             && std::any_of(poule.begin(), poule.end(), [&row](const Base::PouleRow& other) {
                                    return trimmedName(other.nom) == trimmedName(row.nom);
                                });
        if (present)
            continue;
        Base::PouleRow added = row;
        added.poule = QLatin1String(bout.letter);
        // The place is the qualifier's position plus one; e.g. index 2 gives "3".
        added.place = QString::number(k + 1);
        write.added.append(added);
    }
    return write;
}

platform::Status writeFinalBlock(platform::Database& db, const FinalBlockWrite& write)
{
    // Each emptied letter loses its rows in Poule and then in Combat. The first failure stops the
    // write and is returned.
    for (const QString& letter : write.emptied) {
        for (const char* table : {"Poule", "Combat"}) {
            if (platform::Status s =
                    db.exec(QStringLiteral("DELETE FROM %1 WHERE rtrim(Poule) = ?").arg(QLatin1String(table)), {letter});
                !s)
                return s;
        }
    }
    for (const Base::PouleRow& row : write.added) {
        if (platform::Status s = db.exec(
                QStringLiteral("INSERT INTO Poule (Nom, IR, Dep, Ligue, Grade, Sexe, Age, PDS, NPoids, Place, Poule) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {row.nom, row.ir, row.dep.isEmpty() ? QVariant() : QVariant(row.dep), row.ligue, row.grade, row.sexe,
                 row.age, row.pds, row.npoids, row.place, row.poule});
            !s)
            return s;
    }
    return {};
}

platform::Result<QList<FinalBlockFight>> staleFinalBlockFights(platform::Database& db, bool team)
{
    platform::Result<Base::PoolClassRows> rows = Base::readPoolClass(db);
    if (!rows.ok())
        return rows.error();
    // Not a two-pool class: there is no stale fight, and no error either.
    if (rows.value().pools.size() != kPoolsOfABlock)
        return QList<FinalBlockFight>();
    const std::optional<FinalBlockCorrection> stale = correctionOf(planFinalBlock(rows.value(), team), rows.value());
    return stale ? stale->fought : QList<FinalBlockFight>();
}

platform::Result<FinalBlockFollowUp> followFinalBlock(platform::Database& db, const FinalBlockFollow& follow,
                                                      const QList<FinalBlockFight>& before)
{
    platform::Result<Base::PoolClassRows> rows = Base::readPoolClass(db);
    if (!rows.ok())
        return rows.error();
    FinalBlockFollowUp up;
    if (rows.value().pools.size() != kPoolsOfABlock)
        return up;
    const FinalBlockPlan plan = planFinalBlock(rows.value(), follow.team);
    std::optional<FinalBlockCorrection> now = correctionOf(plan, rows.value());
    // Unconfirmed with the same fights as before gives the default follow-up, so the same question
    // is not asked twice.
    if (!now || (!follow.confirmed && now->fought == before))
        return up;
    if (!follow.confirmed) {
        up.what = FinalBlockFollowUp::What::Asked;
        up.question = std::move(now);
        return up;
    }
    // The yes answered this very question: the same fights, the block's rows
    // as they were read for it.
    if (now->fought != follow.confirmed->fought || now->asRead != follow.confirmed->asRead) {
        up.what = FinalBlockFollowUp::What::ChangedSince;
        return up;
    }
    // Empties fought bouts as well, so refused bouts are cleared and their qualifiers added again.
    if (platform::Status s = writeFinalBlock(db, finalBlockWrite(plan, rows.value(), true)); !s)
        return s.error();
    up.what = FinalBlockFollowUp::What::Remade;
    return up;
}

}  // namespace tableau
