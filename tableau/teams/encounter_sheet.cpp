#include "tableau/teams/encounter_sheet.h"

#include "common/score_combat.h"

#include <algorithm>

namespace tableau {

namespace {

common::Score_Combat score(const QString& box)
{
    return common::Score_Combat::fromField(box);
}

}  // namespace

int scoreValue(const QString& box)
{
    return score(box).value();
}

int boutPoints(const QString& winner, const QString& loser)
{
    const common::Score_Combat x = score(winner);
    const common::Score_Combat y = score(loser);
    if (x.ippon() > 0 || x.wazaAri() == 2)
        return 10;
    if (x.wazaAri() > 0 && x.wazaAri() != y.wazaAri())
        return 7;
    if (x.yuko() > 0 && x.yuko() != y.yuko())
        return 5;
    if (x.koka() > 0 && x.koka() != y.koka())
        return 3;
    return 0;
}

int EncounterSheet::boutCount() const
{
    return std::clamp(tailleEquipe - 1, 0, kEncounterRows);
}

bool EncounterSheet::boutPaired(int r) const
{
    if (r < 1 || r > kEncounterRows)
        return false;
    const Row& row = rows[std::size_t(r)];
    return !row.fighter[0].trimmed().isEmpty() && !row.fighter[1].trimmed().isEmpty();
}

bool EncounterSheet::bothTeamsNamed() const
{
    return !teams[0].trimmed().isEmpty() && !teams[1].trimmed().isEmpty();
}

bool EncounterSheet::boutDecided(int r) const
{
    if (r < 1 || r > kEncounterRows)
        return false;
    const Row& row = rows[std::size_t(r)];
    return scoreValue(row.score[0]) != scoreValue(row.score[1]);
}

EncounterTotals EncounterSheet::recount() const
{
    EncounterTotals totals;
    for (int r = 1; r <= kEncounterRows; ++r) {
        const Row& row = rows[std::size_t(r)];
        const int left = scoreValue(row.score[0]);
        const int right = scoreValue(row.score[1]);
        if (left == right)
            continue;
        const int winner = left > right ? 0 : 1;
        totals.victories[std::size_t(winner)] += 1;
        totals.points[std::size_t(winner)] += boutPoints(row.score[std::size_t(winner)], row.score[std::size_t(1 - winner)]);
    }
    return totals;
}

std::optional<int> encounterWinner(const EncounterTotals& totals)
{
    if (totals.victories[0] != totals.victories[1])
        return totals.victories[0] > totals.victories[1] ? 0 : 1;
    if (totals.points[0] != totals.points[1])
        return totals.points[0] > totals.points[1] ? 0 : 1;
    return std::nullopt;
}

}  // namespace tableau
