#pragma once
// The competitor line `Ligne_Combattant` that the draw builds for each
// competitor (51 characters, blank-padded) and that the draw file, the pool
// database, the bracket screens and the draw sheets cut at fixed positions.
// An empty or all-blank line stands for an empty slot.

#include <QString>

namespace common::ligne_combattant {

struct Part {
    int from;  // position from 0
    int width;
};

inline constexpr int kLength = 51;
inline constexpr Part kCode{0, 3};    // first 3 characters of the group's separation value
inline constexpr Part kLigue{4, 4};   // first 4 characters of the league
inline constexpr Part kClub{10, 15};
inline constexpr Part kNom{27, 20};
inline constexpr Part kGrade{49, 2};

static_assert(kGrade.from + kGrade.width == kLength);

// The characters of the line at that part, as they stand (blanks included);
// a line too short gives what it has.
inline QString cut(const QString& line, Part part)
{
    return line.mid(part.from, part.width);
}

inline bool isEmptySlot(const QString& line)
{
    return line.trimmed().isEmpty();
}

}  // namespace common::ligne_combattant
