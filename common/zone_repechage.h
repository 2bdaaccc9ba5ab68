#pragma once
// The repechage region of a bracket sheet (records 129 to 192 of a draw of
// up to 64): four ladders of 16 records, the repechage finals and the bronze
// fights, as the mat program fills them.
//
// Ladder h (1..4) has base b = 128 + 16 (h - 1); ladders 1 and 2 belong to
// the first half of the bracket, 3 and 4 to the second. Its fights: b + 1
// against b + 3 (winner to b + 2), b + 2 against b + 6 (to b + 4), b + 4
// against b + 12 (to b + 8). The repechage final of a half opposes the
// winners of its two ladders; its bronze fight opposes that winner to the
// other half's beaten table finalist, copied into record 159 or 190 in the
// double repechage.
//
// Draws of 65 or more arrange their repechage otherwise; readers that take
// these fixed records for every draw say so.
//
// Plain constexpr values and functions; preconditions are the ranges named.

namespace common::Zone_Repechage {

struct Fight {
    int first;   // record of the first-named fighter
    int second;  // record of the other fighter
    int winner;  // record that receives the winner
};

inline constexpr int kLadders = 4;
inline constexpr int kLadderLevels = 3;
inline constexpr int kLadderSize = 16;
inline constexpr int kFirstLadderBase = 128;

// Base record of ladder h (1..4).
constexpr int ladderBase(int h)
{
    return kFirstLadderBase + kLadderSize * (h - 1);
}

// Whether ladder h belongs to the first half of the bracket.
constexpr bool inFirstHalf(int h)
{
    return h <= kLadders / 2;
}

// The fight of level r (1..3) of ladder h.
constexpr Fight ladderFight(int h, int r)
{
    const int first = ladderBase(h) + (1 << (r - 1));
    return {first, first + (1 << r), first + (1 << (r - 1))};
}

// The repechage finals and the bronze fights of the first and second half.
inline constexpr Fight kRepechageFinals[2] = {{136, 152, 144}, {168, 184, 176}};
inline constexpr Fight kBronzeFights[2] = {{144, 159, 160}, {176, 190, 192}};

static_assert(ladderFight(1, 1).first == 129 && ladderFight(1, 1).second == 131 && ladderFight(1, 1).winner == 130);
static_assert(ladderFight(1, 2).first == 130 && ladderFight(1, 2).second == 134 && ladderFight(1, 2).winner == 132);
static_assert(ladderFight(4, 3).first == 180 && ladderFight(4, 3).second == 188 && ladderFight(4, 3).winner == 184);
// The repechage final of a half takes the last winners of its two ladders.
static_assert(kRepechageFinals[0].first == ladderFight(1, 3).winner
              && kRepechageFinals[0].second == ladderFight(2, 3).winner);
static_assert(kRepechageFinals[1].first == ladderFight(3, 3).winner
              && kRepechageFinals[1].second == ladderFight(4, 3).winner);

}  // namespace common::Zone_Repechage
