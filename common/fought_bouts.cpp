/*
 * Decides from Combat rows whether pool bouts are fought and, in team pools, whether an encounter
 * has a winner. `holdsResult` is the base test. `resultRow` picks one side's row, and `boutFought`
 * looks in both directions. `teamEncounterWinner` weighs both sides' marks and their deciding-bout
 * scores through `Score_Rencontre`. `boutsToFight` and `unfoughtBouts` walk `poolFightOrder`,
 * keeping the bouts still open.
 */
#include "common/fought_bouts.h"

#include "common/score_rencontre.h"
#include "platform/fixed_field.h"
#include "platform/vb_conversions.h"

namespace common::Base_Categorie {

bool scoreHoldsResult(const QString& score)
{
    // Trimmed so a score of blanks, as an empty cell saved, is not a result.
    return !score.trimmed().isEmpty();
}

bool holdsResult(const CombatRow& row)
{
    return (row.score && scoreHoldsResult(*row.score))
           || (row.vict && platform::withoutTrailingBlanks(*row.vict) == QLatin1String("1"));
}

bool boutFought(const QList<CombatRow>& bouts, int a, int b)
{
    return resultRow(bouts, a, b) != nullptr || resultRow(bouts, b, a) != nullptr;
}

const CombatRow* resultRow(const QList<CombatRow>& bouts, int own, int opponent)
{
    for (const CombatRow& row : bouts) {
        // Places are read with trimmed `toInt()`: text that is no number reads as 0.
        if (row.combattant.trimmed().toInt() == own && row.adversaire.trimmed().toInt() == opponent && holdsResult(row))
            return &row;
    }
    return nullptr;
}

int markValue(const std::optional<QString>& text)
{
    // Unreadable text or a value outside -9 to 99 counts as 0, as does a NULL mark.
    return platform::vb::ValInRange(text.value_or(QString()), -9, 99).value_or(0);
}

namespace {

Score_Rencontre resultOf(const CombatRow* row)
{
    return row ? Score_Rencontre::fromField(row->score.value_or(QString())) : Score_Rencontre();
}

}  // namespace

std::optional<int> teamEncounterWinner(const CombatRow* first, const CombatRow* second)
{
    const auto count = [](const CombatRow* row, const std::optional<QString> CombatRow::*field) {
        // A missing row counts as 0 bouts won and 0 points for that team.
        return row ? markValue(row->*field) : 0;
    };
    return Score_Rencontre::winner({count(first, &CombatRow::vict), count(second, &CombatRow::vict)},
                                   {count(first, &CombatRow::pts), count(second, &CombatRow::pts)},
                                   Score_Rencontre::decidedSide(resultOf(first), resultOf(second)));
}

bool awaitsDecidingBout(const QList<CombatRow>& bouts, int a, int b)
{
    const CombatRow* first = resultRow(bouts, a, b);
    const CombatRow* second = resultRow(bouts, b, a);
    // Both sides must hold a result: an encounter with only one side saved is not waiting but only
    // partly saved.
    return first && second && !teamEncounterWinner(first, second);
}

bool boutFoughtToItsEnd(const QList<CombatRow>& bouts, int a, int b, bool team)
{
    // An individual pool (`team` false) needs only `boutFought`.
    return boutFought(bouts, a, b) && !(team && awaitsDecidingBout(bouts, a, b));
}

QList<PoolBout> boutsToFight(const QList<CombatRow>& bouts, int size, bool team)
{
    QList<PoolBout> left;
    for (const PoolBout& bout : poolFightOrder(size)) {
        if (!boutFoughtToItsEnd(bouts, bout.smaller(), bout.larger(), team))
            left.append(bout);
    }
    return left;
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
