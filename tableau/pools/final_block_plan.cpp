#include "tableau/pools/final_block_plan.h"

#include "common/pool_fight_order.h"
#include "platform/fixed_field.h"

#include <algorithm>
#include <tuple>

namespace tableau {

namespace {

namespace Base = common::Base_Categorie;
using platform::withoutTrailingBlanks;

// Texts of the pool database compare without their trailing blanks.
bool same(const QString& stored, const QString& wanted)
{
    return withoutTrailingBlanks(stored) == withoutTrailingBlanks(wanted);
}

// A saved result: a score that is not blank (an empty cell is saved as one
// blank), or the winner's mark.
bool holdsResult(const Base::CombatRow& row)
{
    return (row.score && !row.score->trimmed().isEmpty()) || (row.vict && same(*row.vict, QStringLiteral("1")));
}

bool fought(const QList<Base::CombatRow>& bouts, int a, int b)
{
    return std::any_of(bouts.begin(), bouts.end(), [a, b](const Base::CombatRow& row) {
        const int own = row.combattant.trimmed().toInt();
        const int opponent = row.adversaire.trimmed().toInt();
        return ((own == a && opponent == b) || (own == b && opponent == a)) && holdsResult(row);
    });
}

void appendName(QStringList& names, const QString& nom)
{
    const QString name = withoutTrailingBlanks(nom).trimmed();
    if (!name.isEmpty() && !names.contains(name))
        names.append(name);
}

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

FinalBlockPlan planFinalBlock(const Base::PoolClassRows& rows)
{
    FinalBlockPlan plan;
    for (const Base::PoolClassRows::Pool& pool : rows.pools) {
        for (const common::PoolBout& bout : common::poolFightOrder(int(pool.fighters.size()))) {
            if (!fought(pool.bouts, bout.smaller(), bout.larger()))
                plan.unfought << QStringLiteral("%1 : %2").arg(pool.number).arg(bout.caption());
        }
    }

    // The ranks below "3" as text, by rank, then pool, then row.
    struct Ranked {
        QString rank;
        int pool;
        Base::PouleRow row;
    };
    QList<Ranked> ranked;
    for (const Base::PoolClassRows::Pool& pool : rows.pools) {
        for (const Base::PouleRow& fighter : pool.fighters) {
            const QString rank = withoutTrailingBlanks(fighter.classement.value_or(QString()));
            if (!rank.isEmpty() && rank < QStringLiteral("3"))
                ranked.append({rank, pool.number, fighter});
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& x, const Ranked& y) {
        return std::tie(x.rank, x.pool, x.row.rowid) < std::tie(y.rank, y.pool, y.row.rowid);
    });
    for (int k = 0; k < std::min(int(ranked.size()), int(plan.qualifiers.size())); ++k)
        plan.qualifiers[std::size_t(k)] = ranked.at(k).row;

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
        bool result = false;
        for (const Base::PouleRow& row : *letters[i].poule)
            appendName(bout.stored, row.nom);
        for (const Base::CombatRow& row : rows.finalBouts) {
            if (!same(row.poule, QString::fromLatin1(bout.letter)))
                continue;
            appendName(bout.stored, row.nom);
            result = result || holdsResult(row);
        }
        if (bout.stored.isEmpty())
            bout.action = FinalBlockPlan::Action::Build;
        else if (sorted(bout.stored) == sorted(bout.qualified))
            bout.action = FinalBlockPlan::Action::Keep;
        else
            bout.action = result ? FinalBlockPlan::Action::Refuse : FinalBlockPlan::Action::Replace;
    }
    return plan;
}

}  // namespace tableau
