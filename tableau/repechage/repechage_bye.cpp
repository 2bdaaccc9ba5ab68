#include "tableau/repechage/repechage_bye.h"

#include "tableau/repechage/position_rep.h"
#include "tableau/repechage/repechage_result.h"

#include <bit>
#include <span>
#include <vector>

namespace tableau {

namespace {

namespace zone = common::Zone_Repechage;
using common::Enreg_Tirage;

constexpr int kFirstRepechageRecord = 129;

// The records whose winner goes into `record`: the boxes of either half that
// the tables in force show and that target it.
std::vector<int> sidesOf(int record, zone::Tables tables)
{
    std::vector<int> sides;
    for (const int h : {zone::halfBase(1), zone::halfBase(2)}) {
        for (int box = 0; box < zone::kBoxes; ++box) {
            if (!boxInTables(box, tables))
                continue;
            const std::optional<PositionRep> row = positionRep(box, h);
            if (row && row->recCible == record)
                sides.push_back(row->recSource);
        }
    }
    return sides;
}

// The node of the competitor whose beaten opponents fill entry `record`.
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
platform::Result<bool> nobodyBelow(common::DrawFile& file, int node)
{
    const int reach = (1 << std::countr_zero(static_cast<unsigned>(node))) - 1;
    for (int slot = node - reach; slot <= node + reach; slot += 2) {
        auto got = file.read(slot);
        if (!got.ok())
            return got.error();
        if (got.value().record.isNamed())
            return false;
    }
    return true;
}

}  // namespace

platform::Result<bool> settledEmpty(common::DrawFile& file, int record, zone::Tables tables)
{
    auto got = file.read(record);
    if (!got.ok())
        return got.error();
    if (got.value().record.isNamed())
        return false;
    const std::vector<int> sides = sidesOf(record, tables);
    if (!sides.empty()) {
        for (const int side : sides) {
            auto empty = settledEmpty(file, side, tables);
            if (!empty.ok() || !empty.value())
                return empty;
        }
        return true;
    }
    const std::optional<int> searched = searchedFor(record, tables);
    if (!searched)
        return false;
    auto known = file.read(*searched);
    if (!known.ok())
        return known.error();
    if (known.value().record.isNamed())
        return true;
    // A part of the bracket the draw left empty never fills its entries.
    return nobodyBelow(file, *searched);
}

platform::Result<std::optional<QString>> advanceRepechageBye(common::DrawFile& file, int recSource, int recCible,
                                                             zone::Tables tables, bool mayWrite)
{
    // Without tables there is no ladder to advance in.
    if (tables == zone::Tables::None)
        return std::optional<QString>();
    auto source = file.read(recSource);
    if (!source.ok())
        return source.error();
    Enreg_Tirage competitor = source.value().record;
    if (!competitor.isNamed())
        return std::optional<QString>();
    const FightPair pair = fightPair(recSource, recCible);
    const int other = pair.first == recSource ? pair.second : pair.first;
    auto empty = settledEmpty(file, other, tables);
    if (!empty.ok())
        return empty.error();
    if (!empty.value())
        return std::optional<QString>();

    for (int k = 0; k < 5; ++k) {
        if (competitor.Liens[std::size_t(k)] < kFirstRepechageRecord)
            competitor.Liens[std::size_t(k)] = 0;
    }
    competitor.Score1.clear();
    competitor.Score2.clear();
    competitor.Texte.clear();
    if (const std::optional<int> link = fightLink(recCible, recSource))
        competitor.Liens[std::size_t(*link - 1)] = static_cast<qint16>(other);
    if (mayWrite) {
        if (platform::Status wrote = writeIfChanged(file, recCible, competitor); !wrote.ok())
            return wrote.error();
    }
    return std::optional<QString>(competitor.Nom);
}

}  // namespace tableau
