/*
 * Holds one fixed bout table per pool size from two to six and serves it three ways: as the raw
 * span, as the position of a given pair, and as the text printed after a sheet's label. The tables
 * are constexpr arrays that live for the whole program, so the spans handed out never dangle. The
 * index of a bout in its table is its place in fight order, and poolBoutPosition relies on this.
 */
#include "common/pool_fight_order.h"

#include <array>

namespace common {

namespace {

constexpr std::array<PoolBout, 1> kOrder2 = {{{1, 2}}};
constexpr std::array<PoolBout, 3> kOrder3 = {{{1, 2}, {2, 3}, {1, 3}}};
constexpr std::array<PoolBout, 6> kOrder4 = {{{1, 2}, {3, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}}};
constexpr std::array<PoolBout, 10> kOrder5 = {
    {{4, 5}, {1, 2}, {3, 4}, {1, 5}, {2, 3}, {1, 4}, {3, 5}, {2, 4}, {1, 3}, {2, 5}}};
// {5, 2} is stored in printed order, so its caption reads "5x2". Code after the pair itself goes
// through smaller() and larger().
constexpr std::array<PoolBout, 15> kOrder6 = {{{1, 2},
                                               {3, 4},
                                               {5, 6},
                                               {1, 4},
                                               {3, 6},
                                               {5, 2},
                                               {1, 3},
                                               {2, 6},
                                               {4, 5},
                                               {1, 6},
                                               {2, 4},
                                               {3, 5},
                                               {4, 6},
                                               {1, 5},
                                               {2, 3}}};

}  // namespace

QString PoolBout::caption() const
{
    return QString::number(first) + QLatin1Char('x') + QString::number(second);
}

// The switch returns a span over the matching array. A size outside the table gets an empty span,
// so callers simply loop zero times.
std::span<const PoolBout> poolFightOrder(int size)
{
    switch (size) {
    case 2: return kOrder2;
    case 3: return kOrder3;
    case 4: return kOrder4;
    case 5: return kOrder5;
    case 6: return kOrder6;
    default: return {};
    }
}

// Returns a 0-based index and matches the pair in either orientation. For example, size 6 with a=2
// and b=5 matches {5, 2} and returns 5. A size with no table, or a pair it does not hold, gives
// nothing.
std::optional<int> poolBoutPosition(int size, int a, int b)
{
    const std::span<const PoolBout> order = poolFightOrder(size);
    for (std::size_t p = 0; p < order.size(); ++p) {
        if ((order[p].first == a && order[p].second == b) || (order[p].first == b && order[p].second == a))
            return int(p);
    }
    return std::nullopt;
}

QString poolFightOrderText(int size)
{
    // A pool of two has a table but no printed order.
    if (size < 3 || size > kPlacesParPoule)
        return {};
    // For size 3 the text builds up as ":", then " 1x2", " - 2x3" and " - 1x3", plus the trailing
    // blank.
    QString text = QStringLiteral(":");
    const std::span<const PoolBout> order = poolFightOrder(size);
    for (std::size_t p = 0; p < order.size(); ++p)
        text += (p == 0 ? QStringLiteral(" ") : QStringLiteral(" - ")) + order[p].caption();
    // The draw sheets have always printed the two short orders with a blank
    // after them; printed sheets are compared against earlier ones.
    if (size <= 4)
        text += QLatin1Char(' ');
    return text;
}

}  // namespace common
