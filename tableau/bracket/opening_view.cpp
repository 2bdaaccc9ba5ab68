#include "tableau/bracket/opening_view.h"

#include "common/arbre_tableau.h"
#include "common/enreg_tirage.h"

#include <QByteArray>

#include <array>
#include <optional>

namespace tableau {

namespace {

namespace arbre = common::Arbre_Tableau;
namespace format = common::tirage_format;

// The last level the first-round view shows a fight of.
constexpr int kFirstRoundTopLevel = 3;

// Whether each tree offset of a sheet (1 to 127) holds a name.
using Named = std::array<bool, arbre::kLastTreeOffset + 1>;

platform::Result<Named> namesOfSheet(const common::DrawFile& file, int base)
{
    auto bytes = file.readAll();
    if (!bytes)
        return bytes.error();
    Named named{};
    for (int o = 1; o <= arbre::kLastTreeOffset; ++o) {
        const qsizetype at = qsizetype(base + o - 1) * format::kRecordLength;
        if (at + format::kRecordLength > bytes.value().size())
            break;
        // Named as the bye advance takes a name: blanks and zeros are none.
        named[o] = common::Enreg_Tirage::decode(QByteArrayView(bytes.value()).sliced(at, format::kRecordLength)).isNamed();
    }
    return named;
}

enum class Fight { None, ToBeFought, Fought };

Fight fightAt(const Named& named, int node)
{
    if (!named[arbre::lowerChild(node)] || !named[arbre::upperChild(node)])
        return Fight::None;
    return named[node] ? Fight::Fought : Fight::ToBeFought;
}

// The winner node of the first fight of kind `wanted`, levels `from` to
// `to`, the lowest level first, then the sheet's order.
std::optional<int> firstFight(const Named& named, Fight wanted, int from, int to)
{
    for (int level = from; level <= to; ++level) {
        for (int j = 1; arbre::nodeRecord(0, level, j) <= arbre::kLastTreeOffset; ++j) {
            const int node = arbre::nodeRecord(0, level, j);
            if (fightAt(named, node) == wanted)
                return node;
        }
    }
    return std::nullopt;
}

int windowOf(int node)
{
    return (node - 1) / kFirstRoundStep * kFirstRoundStep;
}

int firstRoundOffsetOf(const Named& named)
{
    if (const auto node = firstFight(named, Fight::ToBeFought, 1, kFirstRoundTopLevel))
        return windowOf(*node);
    if (const auto node = firstFight(named, Fight::Fought, 1, kFirstRoundTopLevel))
        return windowOf(*node);
    return 0;
}

}  // namespace

platform::Result<BracketPlace> openingView(const common::DrawFile& file, int base)
{
    auto named = namesOfSheet(file, base);
    if (!named)
        return named.error();
    if (const auto node = firstFight(named.value(), Fight::ToBeFought, 1, arbre::kTopLevel)) {
        if (arbre::level(*node) > kFirstRoundTopLevel)
            return BracketPlace{true, 0};
        return BracketPlace{false, windowOf(*node)};
    }
    // Nothing left to fight and the sheet's final fought: where the final and
    // the places stand, with their names.
    if (named.value()[arbre::kWinnerOffset])
        return BracketPlace{true, 0};
    return BracketPlace{false, firstRoundOffsetOf(named.value())};
}

platform::Result<bool> hasFightToBeFought(const common::DrawFile& file, int base)
{
    auto named = namesOfSheet(file, base);
    if (!named)
        return named.error();
    return firstFight(named.value(), Fight::ToBeFought, 1, arbre::kTopLevel).has_value();
}

platform::Result<int> firstRoundOffset(const common::DrawFile& file, int base)
{
    auto named = namesOfSheet(file, base);
    if (!named)
        return named.error();
    return firstRoundOffsetOf(named.value());
}

}  // namespace tableau
