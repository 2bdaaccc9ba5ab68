#pragma once
// The fixed fight order of a pool: which places meet, in which order, for a
// pool of two to six fighters. The pool sheet's labels, the printed pool
// sheets of both programs and Enrolda's draw sheets all read this one table.
//
// A bout is written as the draw sheets print it ("5x2" in a pool of six);
// its pair is always stored smaller place first (2 and 5).
//
// Plain constant data; usable from any thread.

#include <QString>

#include <optional>
#include <span>

namespace common {

struct PoolBout {
    int first;   // place as printed before the "x"
    int second;  // place as printed after it

    int smaller() const { return first < second ? first : second; }
    int larger() const { return first < second ? second : first; }
    // "1x2", "5x2": the caption of the bout.
    QString caption() const;
};

inline constexpr int kPlacesParPoule = 6;

// The bouts of a pool of `size` fighters in fight order; empty for sizes
// outside 2 to 6.
std::span<const PoolBout> poolFightOrder(int size);

// Position of the bout of places a and b (either order) in that order.
std::optional<int> poolBoutPosition(int size, int a, int b);

// The printed fight order of a pool of 3 to 6, as the draw sheets print it
// after their label (": 1x2 - 2x3 - 1x3 "); empty for other sizes.
QString poolFightOrderText(int size);

}  // namespace common
