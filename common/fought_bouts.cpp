#include "common/fought_bouts.h"

#include "platform/fixed_field.h"

#include <algorithm>

namespace common::Base_Categorie {

bool scoreHoldsResult(const QString& score)
{
    return !score.trimmed().isEmpty();
}

bool holdsResult(const CombatRow& row)
{
    return (row.score && scoreHoldsResult(*row.score))
           || (row.vict && platform::withoutTrailingBlanks(*row.vict) == QLatin1String("1"));
}

bool boutFought(const QList<CombatRow>& bouts, int a, int b)
{
    return std::any_of(bouts.begin(), bouts.end(), [a, b](const CombatRow& row) {
        const int own = row.combattant.trimmed().toInt();
        const int opponent = row.adversaire.trimmed().toInt();
        return ((own == a && opponent == b) || (own == b && opponent == a)) && holdsResult(row);
    });
}

QList<PoolBout> unfoughtBouts(const QList<CombatRow>& bouts, int size)
{
    QList<PoolBout> unfought;
    for (const PoolBout& bout : poolFightOrder(size)) {
        if (!boutFought(bouts, bout.smaller(), bout.larger()))
            unfought.append(bout);
    }
    return unfought;
}

}  // namespace common::Base_Categorie
