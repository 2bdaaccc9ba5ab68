/*
 * Ranks a pool in three passes. sidesOf keeps one row per ordered pair of places. A stable sort
 * orders fighters on (fought, encounters, victoires, points), then place. Ranker splits each run
 * of equal keys by the results among its members. rankPool turns the resulting blocks into the
 * order and the level lists. poolStandings, boutWinner and encountersAwaitingDecider build the
 * same sidesOf map, so they count a bout as rankPool does.
 */
#include "tableau/pools/pool_ranking.h"

#include "common/fought_bouts.h"
#include "platform/fixed_field.h"

#include <algorithm>
#include <tuple>

namespace tableau {

namespace Base = common::Base_Categorie;

namespace {

using Pair = std::pair<int, int>;

// The row that stands for each fighter's side of a bout: the first that
// holds a result, else the first read. A pair written twice counts once.
QMap<Pair, const Base::CombatRow*> sidesOf(const QList<Base::CombatRow>& bouts)
{
    // The map holds pointers into `bouts`, so it must not outlive that list or see it changed.
    QMap<Pair, const Base::CombatRow*> sides;
    for (const Base::CombatRow& row : bouts) {
        // Places are read as numbers, so "01" and " 1" are one place. Text that is no number reads
        // as 0.
        const Pair key{row.combattant.trimmed().toInt(), row.adversaire.trimmed().toInt()};
        const Base::CombatRow* kept = sides.value(key, nullptr);
        // A later row replaces the kept one only when the kept holds no result and the later does.
        // The first row with a result stands, and later duplicates are ignored.
        if (!kept || (!Base::holdsResult(*kept) && Base::holdsResult(row)))
            sides.insert(key, &row);
    }
    return sides;
}

bool holds(const Base::CombatRow* row)
{
    return row && Base::holdsResult(*row);
}

// One side holding a result is enough for the bout to count as fought.
std::optional<int> winnerOf(const QMap<Pair, const Base::CombatRow*>& sides, int a, int b, bool team)
{
    const Base::CombatRow* rowA = sides.value({a, b}, nullptr);
    const Base::CombatRow* rowB = sides.value({b, a}, nullptr);
    if (!holds(rowA) && !holds(rowB))
        return std::nullopt;
    if (team) {
        // As the score sheet decided the encounter: its bouts won, then its
        // points, from the two rows, and, level on both, the deciding bout
        // their results mark.
        if (const std::optional<int> won = Base::teamEncounterWinner(holds(rowA) ? rowA : nullptr, holds(rowB) ? rowB : nullptr))
            return *won == 0 ? a : b;
        // An encounter saved level waits for its deciding bout: not decided yet.
        if (holds(rowA) && holds(rowB))
            return std::nullopt;
        // Only one side's row holds a result and the sheet names no winner, so the encounter is
        // fought without a winner.
        return 0;
    }
    // Each side is judged on its own row's Vict, with a checked first. If both rows read "1", a is
    // returned.
    for (const auto& [place, own] : {std::pair{a, rowA}, std::pair{b, rowB}}) {
        if (holds(own) && own->vict && own->vict->trimmed() == QLatin1String("1"))
            return place;
    }
    // Fought, and neither side is marked "1": a draw.
    return 0;
}

// Holds `sides` by reference. poolFought is true once no bout of the pool remains to fight.
struct Ranker {
    const QMap<Pair, const Base::CombatRow*>& sides;
    bool team;
    bool poolFought;

    // A run of places that the counts leave level, best first: `level` when
    // their results cannot order them.
    struct Block {
        QList<int> places;
        bool level = false;
    };

    // Counts only wins among `members`; a draw counts for nobody. In A>B, B>C, C>A each has one
    // win, one run stays, so level if fought. With A beating B and C and B–C drawn, runs are [A]
    // and [B,C]. The recursion on [B,C] finds no split, so that block is level.
    void resolve(const QList<int>& members, QList<Block>& out) const
    {
        if (members.size() < 2) {
            out.append({members, false});
            return;
        }
        QMap<int, int> wins;
        bool allFought = true;
        for (qsizetype i = 0; i < members.size(); ++i) {
            for (qsizetype j = i + 1; j < members.size(); ++j) {
                const std::optional<int> w = winnerOf(sides, members[i], members[j], team);
                if (!w)
                    allFought = false;
                else if (*w > 0)
                    ++wins[*w];
            }
        }
        QList<int> sorted = members;
        // The stable sort keeps the incoming place order among members with equal wins.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&wins](int x, int y) { return wins.value(x) > wins.value(y); });
        QList<QList<int>> runs;
        for (const int place : sorted) {
            if (runs.isEmpty() || wins.value(runs.last().first()) != wins.value(place))
                runs.append(QList<int>{});
            runs.last().append(place);
        }
        if (runs.size() == 1) {
            // An unsplittable run keeps its incoming order. It is level only when every pair
            // inside it is decided and nothing in the pool is left to fight.
            out.append({members, allFought && poolFought});
            return;
        }
        for (const QList<int>& run : runs)
            resolve(run, out);
    }
};

}  // namespace

// Level places get no rank even though they stand in `order`. Any other place gets its 1-based
// position.
std::optional<int> PoolRanking::rankOf(int place) const
{
    if (levelOf(place))
        return std::nullopt;
    for (qsizetype k = 0; k < order.size(); ++k) {
        if (order[k].place == place)
            return int(k) + 1;
    }
    return std::nullopt;
}

const LevelPlaces* PoolRanking::levelOf(int place) const
{
    for (const LevelPlaces& l : level) {
        if (l.places.contains(place))
            return &l;
    }
    return nullptr;
}

std::optional<int> boutWinner(const QList<Base::CombatRow>& bouts, int a, int b, bool team)
{
    return winnerOf(sidesOf(bouts), a, b, team);
}

// Each ordered pair adds only to its own side's totals. A place that appears only as an opponent
// gets no entry.
QMap<int, PoolStanding> poolStandings(const QList<Base::CombatRow>& bouts, bool team)
{
    const QMap<Pair, const Base::CombatRow*> sides = sidesOf(bouts);
    QMap<int, PoolStanding> standings;
    for (auto it = sides.cbegin(); it != sides.cend(); ++it) {
        const auto [own, opponent] = it.key();
        PoolStanding& s = standings[own];
        s.place = own;
        const std::optional<int> winner = winnerOf(sides, own, opponent, team);
        s.fought = s.fought || winner.has_value() || holds(it.value());
        if (holds(it.value())) {
            s.victoires += Base::markValue(it.value()->vict);
            s.points += Base::markValue(it.value()->pts);
        }
        if (team && winner == own)
            ++s.encounters;
    }
    return standings;
}

PoolRanking rankPool(const QList<Base::PouleRow>& fighters, const QList<Base::CombatRow>& bouts, bool team)
{
    // A fighter without Combat rows gets a zero standing. `index` keeps his position in `fighters`
    // so his Poule row can be found later.
    const QMap<int, PoolStanding> counted = poolStandings(bouts, team);
    QList<PoolStanding> standings;
    for (qsizetype k = 0; k < fighters.size(); ++k) {
        PoolStanding s = counted.value(fighters[k].placeNumber());
        s.place = fighters[k].placeNumber();
        s.index = int(k);
        standings.append(s);
    }
    // Keys compare descending, so fought fighters come first. Fighters tied on the whole key fall
    // to the smaller place.
    const auto key = [](const PoolStanding& s) { return std::tuple{s.fought, s.encounters, s.victoires, s.points}; };
    std::stable_sort(standings.begin(), standings.end(), [&key](const PoolStanding& x, const PoolStanding& y) {
        return key(x) != key(y) ? key(x) > key(y) : x.place < y.place;
    });

    const QMap<Pair, const Base::CombatRow*> sides = sidesOf(bouts);
    const Ranker ranker{sides, team, Base::boutsToFight(bouts, int(fighters.size()), team).isEmpty()};
    QList<Ranker::Block> blocks;
    for (qsizetype k = 0; k < standings.size();) {
        qsizetype end = k + 1;
        while (end < standings.size() && key(standings[end]) == key(standings[k]))
            ++end;
        QList<int> run;
        for (qsizetype m = k; m < end; ++m)
            run.append(standings[m].place);
        // An unfought run has no results to order it, so it is never level.
        if (standings[k].fought)
            ranker.resolve(run, blocks);
        else
            blocks.append({run, false});
        k = end;
    }

    PoolRanking ranking;
    // Takes the first unused standing with the place, so each of two rows of one place gets a
    // slot.
    QList<bool> taken(standings.size(), false);
    for (const Ranker::Block& block : blocks) {
        // With two places already ordered and a block of three, first is 3. After the appends,
        // last is 5.
        const int first = int(ranking.order.size()) + 1;
        for (const int place : block.places) {
            // Two rows of one place (a damaged pool) are both ranked.
            for (qsizetype m = 0; m < standings.size(); ++m) {
                if (!taken[m] && standings[m].place == place) {
                    taken[m] = true;
                    ranking.order.append(standings[m]);
                    break;
                }
            }
        }
        if (block.level) {
            QList<int> places = block.places;
            // Sorted ascending, so LevelPlaces compare equal across rankings whatever order the
            // block had.
            std::sort(places.begin(), places.end());
            ranking.level.append({first, int(ranking.order.size()), places});
        }
    }
    return ranking;
}

QList<std::pair<int, int>> encountersAwaitingDecider(const QList<Base::CombatRow>& bouts)
{
    const QMap<Pair, const Base::CombatRow*> sides = sidesOf(bouts);
    QList<Pair> waiting;
    for (auto it = sides.cbegin(); it != sides.cend(); ++it) {
        const auto [a, b] = it.key();
        // `a < b` reports each pair once, and the map's key order yields place order. The
        // encounter is awaiting only when its own row holds a result and winnerOf finds no winner.
        if (a < b && holds(it.value()) && !winnerOf(sides, a, b, true))
            waiting.append({a, b});
    }
    return waiting;
}

bool decidedByHand(const LevelPlaces& level, const QList<Base::PouleRow>& fighters)
{
    for (const Base::PouleRow& row : fighters) {
        if (!level.places.contains(row.placeNumber()))
            continue;
        const std::optional<int> rank = row.rank();
        // Any member without a rank, or with one outside first..last, leaves the level undecided.
        // A level none of whose places has a row counts as decided.
        if (!rank || *rank < level.first || *rank > level.last)
            return false;
    }
    return true;
}

QList<LevelPlaces> undecidedPlaces(const PoolRanking& ranking, const QList<Base::PouleRow>& fighters)
{
    QList<LevelPlaces> undecided;
    for (const LevelPlaces& level : ranking.level) {
        if (!decidedByHand(level, fighters))
            undecided.append(level);
    }
    return undecided;
}

bool poolFoughtToItsEnd(const QList<Base::PouleRow>& fighters, const QList<Base::CombatRow>& bouts, bool team)
{
    // An empty pool is never fought to its end. A single fighter has no pairs, so his pool is.
    if (fighters.isEmpty())
        return false;
    for (qsizetype i = 0; i < fighters.size(); ++i) {
        for (qsizetype j = i + 1; j < fighters.size(); ++j) {
            if (!Base::boutFoughtToItsEnd(bouts, fighters[i].placeNumber(), fighters[j].placeNumber(), team))
                return false;
        }
    }
    return true;
}

QStringList namesOf(const QList<int>& places, const QList<Base::PouleRow>& fighters)
{
    QStringList names;
    for (const int place : places) {
        for (const Base::PouleRow& row : fighters) {
            if (row.placeNumber() == place) {
                // A place without a row is skipped, so the list can be shorter than `places`.
                names << platform::withoutTrailingBlanks(row.nom).trimmed();
                break;
            }
        }
    }
    return names;
}

}  // namespace tableau
