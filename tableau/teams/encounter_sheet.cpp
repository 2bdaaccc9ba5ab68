/*
 * Scores one team encounter sheet. Single scores go through Score_Combat to give a value and bout
 * points. settleDefaultWins rewrites the scores of one-fighter bouts, and boutTotals then sums
 * victories and points over all rows. recount adds the deciding bout only while needsDecider
 * holds. winner asks whether the unfought bouts could still turn the lead. The final rule comes
 * from Score_Rencontre, so the sheet and any other caller of encounterWinner count alike.
 */
#include "tableau/teams/encounter_sheet.h"

#include "common/score_combat.h"
#include "common/score_rencontre.h"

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
    // Either condition gives 10 whatever the loser holds, so an ippon against an ippon-less loser
    // and two waza-ari both score 10.
    if (x.ippon() > 0 || x.wazaAri() == 2)
        return 10;
    // A waza-ari counts only when the counts differ: 1 against 0 gives 7, while 1 against 1 falls
    // through to the yuko test.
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
    // For example, tailleEquipe 6 gives 5 bouts, 0 gives 0 rather than -1, and anything above 8
    // stays at 7.
    return std::clamp(tailleEquipe - 1, 0, kEncounterRows);
}

bool EncounterSheet::boutPaired(int r) const
{
    // Only the array range is checked, not rowShown, so a hidden row with two names still counts
    // as paired here.
    if (r < 1 || r > kEncounterRows)
        return false;
    // Rows are indexed by bout number directly, since rows[0] is unused.
    const Row& row = rows[std::size_t(r)];
    return !row.fighter[0].trimmed().isEmpty() && !row.fighter[1].trimmed().isEmpty();
}

std::optional<int> EncounterSheet::presentSide(int r) const
{
    if (!rowShown(r))
        return std::nullopt;
    const Row& row = rows[std::size_t(r)];
    const bool left = !row.fighter[0].trimmed().isEmpty();
    const bool right = !row.fighter[1].trimmed().isEmpty();
    // Both names present or both empty mean no default win: a normal bout or no bout.
    if (left == right)
        return std::nullopt;
    return left ? 0 : 1;
}

bool EncounterSheet::wonByDefault(int r) const
{
    const std::optional<int> side = presentSide(r);
    // The stored score decides whether the win stands: "1000" keeps it, "0000" is a win taken
    // back.
    return side && scoreValue(rows[std::size_t(r)].score[std::size_t(*side)]) > 0;
}

void EncounterSheet::settleDefaultWins()
{
    for (int r = 1; r <= kEncounterRows; ++r) {
        const std::optional<int> side = presentSide(r);
        if (!side)
            continue;
        Row& row = rows[std::size_t(r)];
        QString& own = row.score[std::size_t(*side)];
        // Never saved: the present fighter wins. A stored score worth
        // nothing is a win taken back, and stays so.
        const bool takenBack = !own.trimmed().isEmpty() && scoreValue(own) == 0;
        // The default score is written even when it is already there, so each call leaves the same
        // two values.
        own = takenBack ? kDefaultTakenBackScore : kDefaultWinScore;
        // The absent side's box is emptied so it can never outscore the present fighter.
        row.score[std::size_t(1 - *side)].clear();
    }
}

bool EncounterSheet::bothTeamsNamed() const
{
    return !teams[0].trimmed().isEmpty() && !teams[1].trimmed().isEmpty();
}

bool EncounterSheet::boutDecided(int r) const
{
    if (!boutPaired(r))
        return false;
    const Row& row = rows[std::size_t(r)];
    return scoreValue(row.score[0]) != scoreValue(row.score[1]);
}

namespace {

EncounterTotals boutTotals(const EncounterSheet& sheet)
{
    EncounterTotals totals;
    // All seven rows are summed, not just the shown ones, so hidden rows must stay empty or they
    // would count.
    for (int r = 1; r <= kEncounterRows; ++r) {
        const EncounterSheet::Row& row = sheet.rows[std::size_t(r)];
        const int left = scoreValue(row.score[0]);
        const int right = scoreValue(row.score[1]);
        // Equal values give nobody the bout, for example "0010H" against "0010".
        if (left == right)
            continue;
        const int winner = left > right ? 0 : 1;
        totals.victories[std::size_t(winner)] += 1;
        totals.points[std::size_t(winner)] += boutPoints(row.score[std::size_t(winner)], row.score[std::size_t(1 - winner)]);
    }
    return totals;
}

bool level(const EncounterTotals& totals)
{
    return totals.victories[0] == totals.victories[1] && totals.points[0] == totals.points[1];
}

}  // namespace

bool EncounterSheet::needsDecider() const
{
    bool anyBout = false;
    // One unfought paired bout means no deciding bout yet. anyBout keeps a sheet with no fighters
    // at all from ever asking for one.
    for (int r = 1; r <= boutCount(); ++r) {
        if (boutUnfought(r))
            return false;
        anyBout = anyBout || presentSide(r) || boutPaired(r);
    }
    return anyBout && level(boutTotals(*this));
}

bool EncounterSheet::deciderDrawn() const
{
    return rowShown(decider.row) && boutPaired(decider.row);
}

EncounterTotals EncounterSheet::recount() const
{
    EncounterTotals totals = boutTotals(*this);
    // A deciding bout is counted only when it is drawn on a paired shown row and the totals are
    // still level; equal decider scores leave decided empty.
    if (deciderDrawn() && needsDecider()) {
        const int left = scoreValue(decider.score[0]);
        const int right = scoreValue(decider.score[1]);
        if (left != right)
            totals.decided = left > right ? 0 : 1;
    }
    return totals;
}

bool EncounterSheet::boutUnfought(int r) const
{
    // Hidden rows and one-fighter rows are never unfought, so they never hold back a result.
    if (!rowShown(r) || !boutPaired(r))
        return false;
    const Row& row = rows[std::size_t(r)];
    return row.score[0].trimmed().isEmpty() && row.score[1].trimmed().isEmpty();
}

QList<int> EncounterSheet::unfoughtBouts() const
{
    QList<int> left;
    for (int r = 1; r <= boutCount(); ++r) {
        if (boutUnfought(r))
            left.append(r);
    }
    return left;
}

std::optional<int> EncounterSheet::winner() const
{
    const qsizetype left = unfoughtBouts().size();
    // With bouts left no deciding bout counts: the bouts fought alone.
    const EncounterTotals fought = recount();
    if (left == 0)
        return encounterWinner(fought);
    const std::optional<int> leader = encounterWinner(fought);
    if (!leader)
        return std::nullopt;
    // The other team's best: every bout left won by ippon, 10 points each.
    const std::size_t other = std::size_t(1 - *leader);
    EncounterTotals best = fought;
    best.victories[other] += int(left);
    best.points[other] += int(left) * boutPoints(kDefaultWinScore, kDefaultTakenBackScore);
    // For example, a lead of 3 victories to 1 with one bout left gives the other side at best 2,
    // so the leader stands. A lead of 2 to 1 becomes level on victories, and points then decide.
    // If the totals come out fully level, encounterWinner gives nothing and so does this.
    return encounterWinner(best) == leader ? leader : std::nullopt;
}

std::optional<int> encounterWinner(const EncounterTotals& totals)
{
    return common::Score_Rencontre::winner(totals.victories, totals.points, totals.decided);
}

std::optional<int> decidedSide(const QString& result1, const QString& result2)
{
    return common::Score_Rencontre::decidedSide(common::Score_Rencontre::fromField(result1),
                                                common::Score_Rencontre::fromField(result2));
}

}  // namespace tableau
