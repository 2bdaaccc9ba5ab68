/*
 * Decides, from rows already read and before anything is written, what "Finale" may do with the
 * final and bronze pseudo-pools. It lists the pool bouts still to fight, checks that ranks 1 and 2
 * of each pool have one holder each, and sorts those holders into four qualifiers. It then
 * compares the names each pseudo-pool stores with the names the ranking gives it. Names are
 * compared without their blanks.
 */
#include "tableau/pools/final_block_plan.h"

#include "common/fought_bouts.h"
#include "common/pool_fight_order.h"
#include "platform/fixed_field.h"

#include <algorithm>
#include <tuple>

namespace tableau {

namespace {

namespace Base = common::Base_Categorie;
using platform::withoutTrailingBlanks;

constexpr int kQualifyingRanks[] = {1, 2};

// Texts of the pool database compare without their trailing blanks.
bool same(const QString& stored, const QString& wanted)
{
    return withoutTrailingBlanks(stored) == withoutTrailingBlanks(wanted);
}

// Skips empty names and names already listed, so a fighter named in both his Poule row and his
// Combat row counts once.
void appendName(QStringList& names, const QString& nom)
{
    const QString name = withoutTrailingBlanks(nom).trimmed();
    if (!name.isEmpty() && !names.contains(name))
        names.append(name);
}

// Stored names come in table order and qualified names in slot order, so both lists are sorted
// before they are compared.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

}  // namespace

bool FinalBlockPlan::refused() const
{
    return std::any_of(bouts.begin(), bouts.end(), [](const Bout& b) { return b.action == Action::Refuse; });
}

FinalBlockPlan planFinalBlock(const Base::PoolClassRows& rows, bool team)
{
    FinalBlockPlan plan;
    for (const Base::PoolClassRows::Pool& pool : rows.pools) {
        for (const common::PoolBout& bout : Base::boutsToFight(pool.bouts, int(pool.fighters.size()), team))
            plan.unfought << QStringLiteral("%1 : %2").arg(pool.number).arg(bout.caption());
    }

    // The first and the second of each pool, ranks read as numbers: each
    // must be one fighter, else the block would seat a third or two winners.
    struct Ranked {
        int rank;
        int pool;
        Base::PouleRow row;
    };
    QList<Ranked> ranked;
    for (const Base::PoolClassRows::Pool& pool : rows.pools) {
        for (const int rank : kQualifyingRanks) {
            QStringList holders;
            for (const Base::PouleRow& fighter : pool.fighters) {
                if (fighter.rank() == rank) {
                    // Every holder is kept, so a rank held twice still adds two entries to ranked.
                    ranked.append({rank, pool.number, fighter});
                    holders << withoutTrailingBlanks(fighter.nom).trimmed();
                }
            }
            if (holders.size() != 1) {
                plan.rankFaults << QStringLiteral("%1, %2 : %3")
                                       .arg(pool.number)
                                       .arg(rank)
                                       .arg(holders.isEmpty() ? QStringLiteral("-") : holders.join(QStringLiteral(", ")));
            }
        }
    }
    // Sorting by rank, then pool, then rowid gives pool 1's winner, pool 2's winner, pool 1's
    // second, then pool 2's second as qualifiers 0 to 3. An extra holder would shift the later
    // entries, but rankFaults already stops the callers.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& x, const Ranked& y) {
        return std::tie(x.rank, x.pool, x.row.rowid) < std::tie(y.rank, y.pool, y.row.rowid);
    });
    for (int k = 0; k < std::min(int(ranked.size()), int(plan.qualifiers.size())); ++k)
        plan.qualifiers[std::size_t(k)] = ranked.at(k).row;

    // The final takes qualifiers 0 and 1 and the bronze fight takes 2 and 3, in the order of
    // plan.bouts.
    const struct {
        const char* letter;
        const QList<Base::PouleRow>* poule;
        int first;  // its first qualifier
    } letters[] = {{Base::kPouleFinale, &rows.finalRows, 0}, {Base::kPouleBronze, &rows.bronzeRows, 2}};
    for (std::size_t i = 0; i < plan.bouts.size(); ++i) {
        FinalBlockPlan::Bout& bout = plan.bouts[i];
        bout.letter = letters[i].letter;
        for (int k = letters[i].first; k < letters[i].first + 2; ++k) {
            if (plan.qualifiers[std::size_t(k)])
                appendName(bout.qualified, plan.qualifiers[std::size_t(k)]->nom);
        }
        for (const Base::PouleRow& row : *letters[i].poule)
            appendName(bout.stored, row.nom);
        for (const Base::CombatRow& row : rows.finalBouts) {
            if (!same(row.poule, QString::fromLatin1(bout.letter)))
                continue;
            appendName(bout.stored, row.nom);
            bout.fought = bout.fought || Base::holdsResult(row);
            if (bout.winner.isEmpty() && row.vict && same(*row.vict, QStringLiteral("1")))
                bout.winner = withoutTrailingBlanks(row.nom).trimmed();
        }
        // No stored names gives Build, and the same set of names gives Keep even when fought.
        // Otherwise the bout is Refuse if fought and Replace if not. Example: a final storing A
        // and C while the ranks give A and B.
        if (bout.stored.isEmpty())
            bout.action = FinalBlockPlan::Action::Build;
        else if (sorted(bout.stored) == sorted(bout.qualified))
            bout.action = FinalBlockPlan::Action::Keep;
        else
            bout.action = bout.fought ? FinalBlockPlan::Action::Refuse : FinalBlockPlan::Action::Replace;
    }
    return plan;
}

}  // namespace tableau
