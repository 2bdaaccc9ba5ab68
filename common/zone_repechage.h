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
// Which of these records a class uses depends on its tables (tablesInForce):
// the double tables use all four ladders, the simple tables ladders 1 and 3
// only, with record 152 (184) as the fifth entry of the half's ladder.
//
// Draws of 65 or more arrange their repechage otherwise (namespace
// DeuxFeuilles below); readers that take these fixed records for every draw
// say so.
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

// The tables a class's repechage runs on, from the settings DOUBLE_REP and
// SIMPLE_REP: the double tables whenever the first is set, the simple ones
// when only the second is, none when neither is.
enum class Tables { None, Simple, Double };

constexpr Tables tablesInForce(bool doubleRep, bool simpleRep)
{
    if (doubleRep)
        return Tables::Double;
    return simpleRep ? Tables::Simple : Tables::None;
}

// Deepest bracket level whose beaten opponent is searched: 5 whenever
// SIMPLE_REP is set (also with the double tables), else 4.
constexpr int deepestLevel(bool simpleRep)
{
    return simpleRep ? 5 : 4;
}

// Half 1 (upper half of the bracket) and half 2: the records of half 2 are
// those of half 1 plus kHalfOffset, except its bronze entry.
inline constexpr int kHalves = 2;
inline constexpr int kHalfOffset = 32;

constexpr int halfBase(int half)
{
    return half == 1 ? 0 : kHalfOffset;
}

// A competitor whose beaten opponents fill a ladder of the half: its record,
// the offset of its entries from the half-1 rows and the offset of their boxes
// on the ladder window (0 for the first winner of the half, 8 for the second).
struct Searched {
    int record;
    int entryOffset;
    int boxOffset;
};

// The semi-finalists (double) and the finalist (simple) of each half.
inline constexpr Searched kDoubleSearched[kHalves][2] = {{{16, 0, 0}, {48, 16, 8}}, {{80, 32, 0}, {112, 48, 8}}};
inline constexpr Searched kSimpleSearched[kHalves][1] = {{{32, 0, 0}}, {{96, 32, 0}}};

// The entry that receives the opponent beaten at level k (index k - 1), as a
// half-1 record of the first winner, and the box that shows it.
struct Entry {
    int record;
    int box;
};
inline constexpr Entry kDoubleEntries[4] = {{129, 0}, {131, 2}, {134, 4}, {140, 6}};
inline constexpr Entry kSimpleEntries[5] = {{129, 0}, {131, 2}, {134, 4}, {140, 6}, {152, 13}};

// The fight records of half 1 and the boxes that show them.
inline constexpr Entry kDoubleFights[8] = {{130, 1},  {132, 3},  {136, 5},  {144, 7},
                                           {146, 9},  {148, 11}, {152, 13}, {160, 15}};
inline constexpr Entry kSimpleFights[4] = {{130, 1}, {132, 3}, {136, 5}, {144, 7}};

// Double tables: the other half's losing semi-finalist (link 5 of the other
// half's finalist) is the bronze entry of the half.
inline constexpr int kBronzeEntry[kHalves] = {159, 190};
inline constexpr int kBronzeEntryBox = 16;
inline constexpr int kOtherFinalist[kHalves] = {96, 32};
inline constexpr int kFinalistLink = 5;

// The boxes of the ladder window (0 to 16).
inline constexpr int kBoxes = 17;

static_assert(kDoubleFights[0].record == ladderFight(1, 1).winner && kDoubleFights[4].record == ladderFight(2, 1).winner);
static_assert(kDoubleFights[3].record == kRepechageFinals[0].winner && kDoubleFights[7].record == kBronzeFights[0].winner);
static_assert(kBronzeFights[0].second == kBronzeEntry[0] && kBronzeFights[1].second == kBronzeEntry[1]);
static_assert(kDoubleEntries[3].record == ladderFight(1, 3).second);

// Draws of 65 or more: each sheet has its own repechage, sheet 1 in records
// 129 to 149, sheet 2 in the same rows plus kSheetOffset[1] (151 to 171).
// The upper ladder of a sheet takes the opponents beaten in rounds 1 to 5 by
// the sheet's first semi-finalist (32 or 332), the lower ladder, 10 records
// further, those of the second (96 or 396). The repechage final's winner meets
// the other sheet's beaten finalist, named by link 6 of that sheet's winner.
namespace DeuxFeuilles {

inline constexpr int kSheets = 2;
inline constexpr int kSheetOffset[kSheets] = {0, 22};
inline constexpr int kRounds = 5;

// The semi-finalists of sheet s (index s - 1) and the offset of their ladder
// from the sheet-1 upper-ladder rows.
inline constexpr Searched kSemiFinalists[kSheets][2] = {{{32, 0, 0}, {96, 10, 5}}, {{332, 22, 0}, {396, 32, 5}}};

// Entry rows of rounds 1 to 5 of the upper ladder of sheet 1.
inline constexpr int kEntryRows[kRounds] = {129, 131, 133, 135, 137};

// The winners of each sheet and the link that names its beaten finalist.
inline constexpr int kSheetWinner[kSheets] = {64, 364};
inline constexpr int kFinalLoserLink = 6;

// Rows of sheet 1 (add kSheetOffset for sheet 2).
inline constexpr int kUpperLadderWinner = 136;
inline constexpr int kLowerLadderWinner = 146;
inline constexpr int kRepechageFinalWinner = 138;
inline constexpr int kOtherFinalLoser = 149;  // gets the other sheet's beaten finalist
inline constexpr int kBronzeWinner = 148;

// The fights of a sheet-1 ladder: first and second fighter, winner.
inline constexpr Fight kFights[10] = {
    {129, 131, 130}, {130, 133, 132}, {132, 135, 134}, {134, 137, 136},  // upper ladder
    {139, 141, 140}, {140, 143, 142}, {142, 145, 144}, {144, 147, 146},  // lower ladder
    {136, 146, 138},                                                     // repechage final
    {138, 149, 148},                                                     // bronze
};

// Where kFights holds each ladder's fights (level 1 first) and the last two.
inline constexpr int kLadderFights = 4;
inline constexpr int kUpperLadderFights = 0;
inline constexpr int kLowerLadderFights = kUpperLadderFights + kLadderFights;
inline constexpr int kRepechageFinalFight = kLowerLadderFights + kLadderFights;
inline constexpr int kBronzeFight = kRepechageFinalFight + 1;

static_assert(kSheetOffset[1] + kOtherFinalLoser == 171 && kSheetOffset[1] + kEntryRows[0] == 151);
static_assert(kFights[kRepechageFinalFight].winner == kRepechageFinalWinner && kFights[kBronzeFight].winner == kBronzeWinner);
static_assert(kFights[kLowerLadderFights + kLadderFights - 1].winner == kLowerLadderWinner);
static_assert(kFights[3].winner == kUpperLadderWinner && kFights[7].winner == kLowerLadderWinner);
static_assert(kFights[8].winner == kRepechageFinalWinner && kFights[9].winner == kBronzeWinner);

}  // namespace DeuxFeuilles

}  // namespace common::Zone_Repechage
