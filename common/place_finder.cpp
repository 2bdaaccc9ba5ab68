#include "common/place_finder.h"

#include "common/competitor_count.h"
#include "common/fight_number.h"
#include "common/fought_bouts.h"
#include "common/pool_fight_order.h"
#include "common/repechage_byes.h"
#include "common/repechage_fill.h"
#include "platform/fixed_field.h"

#include <algorithm>
#include <array>

namespace common {

namespace {

using platform::ErrorKind;
using platform::Result;
namespace pr = place_records;

// A fight of the draw: its two fighters and the record its winner goes to.
struct Fight {
    int first;
    int second;
    int winner;
};

// One repechage side of a bracket: the fight its third wins (the bronze
// fight, whose loser is its fifth) and the fight whose loser is its seventh
// (none: winner 0).
struct Side {
    Fight bronze;
    Fight seventh;
};

constexpr Fight kNoFight{0, 0, 0};

struct Half {
    Side doubleLadder;
    Side simpleLadder;
    int semiFinalists[2];
};

constexpr Half kHalves[] = {
    {{{159, 144, 160}, {136, 152, 144}}, {{136, 152, 144}, kNoFight}, {16, 48}},
    {{{190, 176, 192}, {168, 184, 176}}, {{168, 184, 176}, kNoFight}, {80, 112}},
};

constexpr Side kTwoSheetSides[] = {
    {{138, 149, 148}, {136, 146, 138}},
    {{160, 171, 170}, {158, 168, 160}},
};

// Reads records of one draw, fight numbers read as blank.
class Reader {
public:
    explicit Reader(const PlaceFinder::RecordSource& source) : source_(source) {}

    Result<Enreg_Tirage> operator()(int n) const
    {
        auto got = source_(n);
        if (!got.ok())
            return got.error();
        if (isFightNumber(got.value()))
            return Enreg_Tirage{};
        return got.value();
    }

private:
    const PlaceFinder::RecordSource& source_;
};

bool sameCompetitor(const Enreg_Tirage& a, const Enreg_Tirage& b)
{
    return RepechageFill::sameCompetitor(a, b);
}

struct Finder {
    const Reader& read;
    PlaceFinder::Places& places;

    // Gives `place` to the competitor of record n when it holds one.
    Result<bool> add(char place, int n)
    {
        auto got = read(n);
        if (!got.ok())
            return got.error();
        if (!got.value().isNamed())
            return false;
        places.placed.append({place, n, got.value()});
        return true;
    }

    // The loser of a fight whose winner is `winner`: its first fighter, or
    // the second when the first is the winner.
    Result<int> loser(const Enreg_Tirage& winner, const Fight& fight) const
    {
        auto a = read(fight.first);
        if (!a.ok())
            return a.error();
        return sameCompetitor(a.value(), winner) ? fight.second : fight.first;
    }

    // Gives `place` to the loser of `fight` once the fight has a winner.
    platform::Status addLoser(char place, const Fight& fight)
    {
        if (fight.winner == 0)
            return {};
        auto winner = read(fight.winner);
        if (!winner.ok())
            return winner.error();
        if (!winner.value().isNamed())
            return {};
        auto lost = loser(winner.value(), fight);
        if (!lost.ok())
            return lost.error();
        if (auto added = add(place, lost.value()); !added.ok())
            return added.error();
        return {};
    }
};

// The repechage each half of a sheet of up to 64 ran, read from the file.
Result<std::array<Side, 2>> oneSheetSides(const Reader& reader)
{
    std::array<Side, 2> sides{};
    for (int h = 0; h < 2; ++h) {
        auto simple = RepechageFill::ranSimple(reader, h + 1);
        if (!simple.ok())
            return simple.error();
        sides[h] = simple.value() ? kHalves[h].simpleLadder : kHalves[h].doubleLadder;
    }
    return sides;
}

// A fight of the repechage sides that gives a place is still to be fought:
// it has its two competitors and no winner; or, up to 64 competitors, fewer
// thirds are given than semi-finals had two competitors, each of whose
// losers goes on to a third place (as after a correction emptied the
// repechage, before it is filled again).
Result<bool> pendingFight(const Reader& reader, const std::array<Side, 2>& sides, bool twoSheets, int thirds)
{
    int semiFinals = 0;
    for (int h = 0; h < 2 && !twoSheets; ++h) {
        bool both = true;
        for (const int n : kHalves[h].semiFinalists) {
            auto semiFinalist = reader(n);
            if (!semiFinalist.ok())
                return semiFinalist.error();
            both = both && semiFinalist.value().isNamed();
        }
        semiFinals += both ? 1 : 0;
    }
    if (thirds < semiFinals)
        return true;
    for (const Side& side : sides) {
        for (const Fight& fight : {side.bronze, side.seventh}) {
            if (fight.winner == 0)
                continue;
            auto winner = reader(fight.winner);
            if (!winner.ok())
                return winner.error();
            if (winner.value().isNamed())
                continue;
            bool both = true;
            for (const int n : {fight.first, fight.second}) {
                auto fighter = reader(n);
                if (!fighter.ok())
                    return fighter.error();
                both = both && fighter.value().isNamed();
            }
            if (both)
                return true;
        }
    }
    return false;
}

}  // namespace

Result<PlaceFinder::Places> PlaceFinder::read(const RecordSource& source, int competitors, bool playOff)
{
    const Reader reader(source);
    Places places;
    Finder finder{reader, places};

    auto date = source(tirage_format::kDrawTimeRecord);
    if (!date.ok())
        return date.error();
    places.drawDate = date.value().Club.leftJustified(tirage_format::kClub.width, QLatin1Char(' '));
    const bool twoSheets = competitors > pr::kOneSheetMaximum;

    // First and second, once the final has a winner.
    const int firstRecord = twoSheets ? pr::kFinalOverTwoSheets : pr::kFirstSheetWinner;
    auto firstPlace = reader(firstRecord);
    if (!firstPlace.ok())
        return firstPlace.error();
    const Enreg_Tirage first = firstPlace.value();
    if (first.isNamed()) {
        places.placed.append({'1', firstRecord, first});
        std::optional<int> second;
        if (twoSheets) {
            auto lost = finder.loser(first, {pr::kFirstSheetWinner, pr::kSecondSheetWinner, firstRecord});
            if (!lost.ok())
                return lost.error();
            second = lost.value();
        } else {
            // The link names the beaten finalist, never the winner's own
            // record: a link to it is damaged, whatever a namesake's name.
            const int link = first.Liens[pr::kBeatenFinalistLink - 1];
            if (link == pr::kFinalists[0] || link == pr::kFinalists[1]) {
                auto beaten = reader(link);
                if (!beaten.ok())
                    return beaten.error();
                if (!sameCompetitor(beaten.value(), first))
                    second = link;
            }
        }
        if (second) {
            if (auto added = finder.add('2', *second); !added.ok())
                return added.error();
        }
    }

    auto waiting = RepechageByes::waiting(reader, competitors);
    if (!waiting.ok())
        return waiting.error();
    places.waiting = waiting.value();

    if (playOff) {
        if (auto added = finder.add('3', twoSheets ? pr::kMastersThirdOverTwoSheets : pr::kMastersThird);
            !added.ok())
            return added.error();
        // The play-off still to fight gives the third: a class whose
        // bronze fights, or the play-off itself, a correction emptied, or
        // that has not fought it yet, says so under its places.
        auto playOffToCome = RepechageByes::playOffToCome(reader, competitors);
        if (!playOffToCome.ok())
            return playOffToCome.error();
        places.unfinished = !places.placed.isEmpty()
                            && (!first.isNamed() || !places.waiting.isEmpty() || playOffToCome.value());
        return places;
    }

    std::array<Side, 2> sides{kTwoSheetSides[0], kTwoSheetSides[1]};
    if (!twoSheets) {
        auto read = oneSheetSides(reader);
        if (!read.ok())
            return read.error();
        sides = read.value();
    }

    for (const Side& side : sides) {
        if (auto added = finder.add('3', side.bronze.winner); !added.ok())
            return added.error();
    }
    const int thirds = int(std::count_if(places.placed.begin(), places.placed.end(),
                                         [](const Placed& p) { return p.place == '3'; }));
    auto pending = pendingFight(reader, sides, twoSheets, thirds);
    if (!pending.ok())
        return pending.error();
    // A fifth or a seventh is given once the fight that decides it has a
    // winner, whatever is still to come before or after it: a correction
    // that empties the final, or one half's fights, leaves the other
    // fights' places standing.
    places.repechagePlaces = first.isNamed();
    for (const Side& side : sides) {
        if (platform::Status s = finder.addLoser('5', side.bronze); !s)
            return s.error();
    }
    for (const Side& side : sides) {
        if (platform::Status s = finder.addLoser('7', side.seventh); !s)
            return s.error();
    }
    places.unfinished =
        !places.placed.isEmpty() && (!first.isNamed() || pending.value() || !places.waiting.isEmpty());
    return places;
}

Result<PlaceFinder::Places> PlaceFinder::read(const DrawFile& draw, bool playOff)
{
    // One read of the whole file: the places come from one state of it,
    // whatever another PC writes meanwhile.
    auto bytes = draw.readAll();
    if (!bytes.ok())
        return bytes.error();
    const RecordSource source = RepechageFill::readerOf(bytes.value());
    auto count = source(tirage_format::kTitle1Record);
    if (!count.ok())
        return count.error();
    auto competitors = competitorCount(draw.path(), count.value().Code);
    if (!competitors.ok())
        return competitors.error();
    return read(source, competitors.value(), playOff);
}

Result<std::optional<PlaceFinder::Places>> PlaceFinder::readFile(const QString& path, bool playOff)
{
    auto opened = DrawFile::open(path, DrawFile::Mode::ReadOnly);
    if (!opened.ok()) {
        if (opened.error().kind == ErrorKind::NotFound)
            return std::optional<Places>();
        return opened.error();
    }
    auto records = opened.value()->recordCount();
    if (!records.ok())
        return records.error();
    if (records.value() < 1)
        return std::optional<Places>();
    auto places = read(*opened.value(), playOff);
    if (!places.ok())
        return places.error();
    return std::optional<Places>(std::move(places).value());
}

namespace {

// A place is one character in every result file and in medaille.
constexpr int kHighestPoolPlace = 9;

// The rank a member holds, when it is one from 1 to `size`. A lone member
// has nobody to lose to: he is first whatever his row holds.
std::optional<int> rankOf(const Base_Categorie::PouleRow& row, int size)
{
    if (size == 1)
        return 1;
    const std::optional<int> rank = row.rank();
    if (!rank || *rank < 1 || *rank > size || *rank > kHighestPoolPlace)
        return std::nullopt;
    return rank;
}

}  // namespace

PlaceFinder::PoolPlaces PlaceFinder::readPool(const Base_Categorie::PoolClassRows::Pool& pool, bool team)
{
    PoolPlaces result;
    const int size = int(pool.fighters.size());
    for (const PoolBout& bout : Base_Categorie::boutsToFight(pool.bouts, size, team))
        result.unfought << bout.caption();
    if (!result.unfought.isEmpty())
        return result;

    struct Ranked {
        int rank;
        int place;
        const Base_Categorie::PouleRow* row;
    };
    QList<Ranked> ranked;
    for (const Base_Categorie::PouleRow& row : pool.fighters) {
        const std::optional<int> rank = rankOf(row, size);
        if (!rank) {
            result.undecided << platform::withoutTrailingBlanks(row.nom);
            continue;
        }
        ranked.append({*rank, row.placeNumber(), &row});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.place < b.place;
    });
    Places places;
    for (const Ranked& r : ranked)
        places.placed.append({char('0' + r.rank), 0, competitorOf(*r.row)});
    result.places = std::move(places);
    return result;
}

Enreg_Tirage PlaceFinder::competitorOf(const Base_Categorie::PouleRow& row)
{
    Enreg_Tirage r;
    r.Code = row.ir.trimmed();
    r.Ligue = row.ligue.trimmed();
    r.Club = row.club.trimmed();
    r.Nom = platform::withoutTrailingBlanks(row.nom);
    r.Grade = row.grade.trimmed();
    return r;
}

}  // namespace common
