#include "common/repechage_byes.h"

#include "common/arbre_tableau.h"
#include "common/enreg_tirage.h"

#include <functional>
#include <map>
#include <optional>
#include <span>

namespace common {

namespace {

namespace zone = Zone_Repechage;
namespace arbre = Arbre_Tableau;
namespace deux = Zone_Repechage::DeuxFeuilles;
using platform::Result;

// The node of the competitor whose beaten opponents fill entry `record` (up
// to 64).
std::optional<int> searchedFor(int record, zone::Tables tables)
{
    const bool isDouble = tables == zone::Tables::Double;
    const std::span<const zone::Entry> entries = isDouble ? std::span<const zone::Entry>(zone::kDoubleEntries)
                                                          : std::span<const zone::Entry>(zone::kSimpleEntries);
    for (int half = 0; half < zone::kHalves; ++half) {
        const std::span<const zone::Searched> searched =
            isDouble ? std::span<const zone::Searched>(zone::kDoubleSearched[half])
                     : std::span<const zone::Searched>(zone::kSimpleSearched[half]);
        for (const zone::Searched& s : searched) {
            for (const zone::Entry& e : entries) {
                if (e.record + s.entryOffset == record)
                    return s.record;
            }
        }
        if (isDouble && record == zone::kBronzeEntry[half])
            return zone::kOtherFinalist[half];
    }
    return std::nullopt;
}

// Whether no first-round slot below bracket node `node` (sheet 1) holds a
// competitor: nobody can ever reach the node, nor beat anyone there.
Result<bool> nobodyBelow(const RepechageByes::Read& read, int node)
{
    const int reach = (1 << arbre::level(node)) - 1;
    for (int slot = node - reach; slot <= node + reach; slot += 2) {
        auto got = read(slot);
        if (!got.ok())
            return got.error();
        if (got.value().isNamed())
            return false;
    }
    return true;
}

// The semi-finalist over 64 whose beaten opponents fill row `row` of sheet
// `sheet`, if it is an entry.
std::optional<int> semiFinalistOf(int sheet, int row)
{
    for (const zone::Searched& semi : deux::kSemiFinalists[sheet - 1]) {
        for (const int entry : deux::kEntryRows) {
            if (entry + semi.entryOffset - deux::kSheetOffset[sheet - 1] == row)
                return semi.record;
        }
    }
    return std::nullopt;
}

// The draw's records with a fill's copies laid over them, written nowhere.
class Filled {
public:
    explicit Filled(const RepechageByes::Read& read) : read_(read) {}

    Result<Enreg_Tirage> operator()(int n) const
    {
        if (const auto kept = copies_.find(n); kept != copies_.end())
            return kept->second;
        return read_(n);
    }

    // The competitor of `source` (nobody below 1) into `target`, as
    // RepechageFill::copyInto.
    platform::Status copy(int source, int target, bool oneSheet)
    {
        Enreg_Tirage identity;
        if (source >= 1) {
            auto got = (*this)(source);
            if (!got.ok())
                return got.error();
            identity = got.value();
        }
        auto got = (*this)(target);
        if (!got.ok())
            return got.error();
        Enreg_Tirage entry = got.value();
        RepechageFill::copyInto(entry, identity, oneSheet);
        copies_[target] = entry;
        return {};
    }

private:
    const RepechageByes::Read& read_;
    std::map<int, Enreg_Tirage> copies_;
};

// The competitor alone in `fight` for good, if one is: its winner's box
// empty, one side named, the other settled empty.
Result<std::optional<QString>> alone(const RepechageByes::Read& read, const zone::Fight& fight,
                                     const std::function<Result<bool>(int side)>& settled)
{
    auto winner = read(fight.winner);
    if (!winner.ok())
        return winner.error();
    if (winner.value().isNamed())
        return std::optional<QString>();
    auto first = read(fight.first);
    if (!first.ok())
        return first.error();
    auto second = read(fight.second);
    if (!second.ok())
        return second.error();
    if (first.value().isNamed() == second.value().isNamed())
        return std::optional<QString>();
    const bool firstAlone = first.value().isNamed();
    auto empty = settled(firstAlone ? fight.second : fight.first);
    if (!empty.ok())
        return empty.error();
    if (!empty.value())
        return std::optional<QString>();
    return std::optional<QString>(firstAlone ? first.value().Nom : second.value().Nom);
}

// Whether nobody stands in `record` or can come there any more: it is blank
// and either the winner of one of `fights`, both of whose sides are so in
// turn, or an entry that `entrySettled` says is settled.
Result<bool> settled(const RepechageByes::Read& read, int record, const std::vector<zone::Fight>& fights,
                     const std::function<Result<bool>(int entry)>& entrySettled)
{
    auto got = read(record);
    if (!got.ok())
        return got.error();
    if (got.value().isNamed())
        return false;
    for (const zone::Fight& fight : fights) {
        if (fight.winner != record)
            continue;
        for (const int side : {fight.first, fight.second}) {
            auto empty = settled(read, side, fights, entrySettled);
            if (!empty.ok() || !empty.value())
                return empty;
        }
        return true;
    }
    return entrySettled(record);
}

}  // namespace

std::vector<zone::Fight> RepechageByes::fights(zone::Tables tables)
{
    std::vector<zone::Fight> all;
    if (tables == zone::Tables::None)
        return all;
    const bool isDouble = tables == zone::Tables::Double;
    for (int half = 0; half < zone::kHalves; ++half) {
        const int first = 1 + 2 * half;
        for (const int h : isDouble ? std::vector<int>{first, first + 1} : std::vector<int>{first}) {
            for (int r = 1; r <= zone::kLadderLevels; ++r)
                all.push_back(zone::ladderFight(h, r));
        }
        all.push_back(zone::kRepechageFinals[half]);
        if (isDouble)
            all.push_back(zone::kBronzeFights[half]);
    }
    return all;
}

Result<bool> RepechageByes::settledEmpty(const Read& read, int record, zone::Tables tables)
{
    return settled(read, record, fights(tables), [&read, tables](int entry) -> Result<bool> {
        const std::optional<int> searched = searchedFor(entry, tables);
        if (!searched)
            return false;
        auto known = read(*searched);
        if (!known.ok())
            return known.error();
        if (known.value().isNamed())
            return true;
        // A part of the bracket the draw left empty never fills its entries.
        return nobodyBelow(read, *searched);
    });
}

Result<bool> RepechageByes::settledEmptyTwoSheets(const Read& read, int sheet, int row)
{
    const int b = deux::kSheetOffset[sheet - 1];
    std::vector<zone::Fight> shifted;
    for (const zone::Fight& f : deux::kFights)
        shifted.push_back({b + f.first, b + f.second, b + f.winner});
    return settled(read, b + row, shifted, [&read, sheet, b](int entry) -> Result<bool> {
        int known = 0;
        if (const std::optional<int> semi = semiFinalistOf(sheet, entry - b))
            known = *semi;
        else if (entry - b == deux::kOtherFinalLoser)
            known = deux::kSheetWinner[2 - sheet];
        if (known == 0)
            return false;
        auto searched = read(known);
        if (!searched.ok())
            return searched.error();
        return searched.value().isNamed();
    });
}

namespace {

// The draw's ladders as a fill of every half (sheet) leaves them, laid over
// the records in `filled`; the tables a draw up to 64 runs: those its file
// shows (RepechageFill::ranSimple of either half), else the double tables,
// as shipped.
Result<zone::Tables> fillLadders(Filled& filled, const RepechageByes::Read& read, int competitors)
{
    const RepechageByes::Read over = [&filled](int n) { return filled(n); };
    if (competitors > arbre::kSlotsPerSheet) {
        for (int sheet = 1; sheet <= deux::kSheets; ++sheet) {
            auto copies = RepechageFill::sheet(over, sheet);
            if (!copies.ok())
                return copies.error();
            for (const RepechageFill::EntryCopy& c : copies.value()) {
                if (platform::Status s = filled.copy(c.source, c.target, false); !s.ok())
                    return s.error();
            }
        }
        return zone::Tables::Double;
    }
    bool simple = false;
    for (int half = 1; half <= zone::kHalves && !simple; ++half) {
        auto ran = RepechageFill::ranSimple(read, half);
        if (!ran.ok())
            return ran.error();
        simple = ran.value();
    }
    const zone::Tables tables = simple ? zone::Tables::Simple : zone::Tables::Double;
    for (int rep = 1; rep <= zone::kHalves; ++rep) {
        // As shipped, SIMPLE_REP is set with the double tables too.
        auto plan = RepechageFill::half(over, rep, tables, true);
        if (!plan.ok())
            return plan.error();
        std::vector<RepechageFill::EntryCopy> copies;
        for (const RepechageFill::Searched& s : plan.value().searched)
            copies.insert(copies.end(), s.copies.begin(), s.copies.end());
        if (plan.value().bronze)
            copies.push_back(*plan.value().bronze);
        for (const RepechageFill::EntryCopy& c : copies) {
            if (platform::Status s = filled.copy(c.source, c.target, true); !s.ok())
                return s.error();
        }
    }
    return tables;
}

}  // namespace

Result<QStringList> RepechageByes::waiting(const Read& read, int competitors)
{
    Filled filled(read);
    const Read over = [&filled](int n) { return filled(n); };
    auto tables = fillLadders(filled, read, competitors);
    if (!tables.ok())
        return tables.error();
    QStringList names;
    const auto take = [&names](const Result<std::optional<QString>>& lone) -> platform::Status {
        if (!lone.ok())
            return lone.error();
        if (lone.value())
            names << *lone.value();
        return {};
    };

    if (competitors > arbre::kSlotsPerSheet) {
        for (int sheet = 1; sheet <= deux::kSheets; ++sheet) {
            const int b = deux::kSheetOffset[sheet - 1];
            const auto settled = [&over, sheet](int side) {
                return settledEmptyTwoSheets(over, sheet, side - deux::kSheetOffset[sheet - 1]);
            };
            for (const zone::Fight& f : deux::kFights) {
                if (platform::Status s = take(alone(over, {b + f.first, b + f.second, b + f.winner}, settled)); !s.ok())
                    return s.error();
            }
        }
        return names;
    }

    const auto settled = [&over, t = tables.value()](int side) { return settledEmpty(over, side, t); };
    for (const zone::Fight& f : fights(tables.value())) {
        if (platform::Status s = take(alone(over, f, settled)); !s.ok())
            return s.error();
    }
    return names;
}

Result<bool> RepechageByes::playOffToCome(const Read& read, int competitors)
{
    Filled filled(read);
    const Read over = [&filled](int n) { return filled(n); };
    auto tables = fillLadders(filled, read, competitors);
    if (!tables.ok())
        return tables.error();
    const bool twoSheets = competitors > arbre::kSlotsPerSheet;
    // The play-off opposes the winners of the two sides' last repechage
    // fights; over 64 the single third is sheet 1's bronze fight.
    const zone::Fight playOff =
        twoSheets ? deux::kFights[deux::kBronzeFight]
        : tables.value() == zone::Tables::Double
            ? zone::Fight{zone::kBronzeFights[0].winner, zone::kBronzeFights[1].winner, tirage_format::kSelection1Record}
            : zone::Fight{zone::kRepechageFinals[0].winner, zone::kRepechageFinals[1].winner,
                          tirage_format::kSelection1Record};
    auto winner = over(playOff.winner);
    if (!winner.ok())
        return winner.error();
    if (winner.value().isNamed())
        return false;
    for (const int side : {playOff.first, playOff.second}) {
        auto empty = twoSheets ? settledEmptyTwoSheets(over, 1, side) : settledEmpty(over, side, tables.value());
        if (!empty.ok())
            return empty.error();
        if (empty.value())
            return false;
    }
    return true;
}

}  // namespace common
