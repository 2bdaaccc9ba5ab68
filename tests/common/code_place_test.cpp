/*
 * Checks Code_Place's place scale. For each main-table or repechage round, forLoser and
 * forWinnerNode must give the place in kScale, or nothing where the scale holds 0. A Code_Place
 * must also keep the integer it is given.
 */
#include "common/code_place.h"

#include <gtest/gtest.h>

namespace {

using common::Code_Place;
using common::FightRound;

// The place scale by round; 0 stands for "the integer is left unchanged".
struct ScaleRow {
    int round;
    int loserMain, loserRepechage, winnerMain, winnerRepechage;
};

constexpr ScaleRow kScale[] = {
    {-1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {1, 33, 33, 17, 17},
    {2, 17, 17, 9, 9},
    {3, 9, 9, 7, 7},
    {4, 7, 7, 5, 5},
    {5, 5, 5, 2, 3},
    {6, 2, 3, 1, 1},
    {7, 1, 3, 0, 0},
    {8, 0, 0, 0, 0},
    {100, 0, 0, 0, 0},
};

void expectPlace(std::optional<Code_Place> got, int expected)
{
    if (expected == 0) {
        // A zero in the scale means no place, so the optional must be empty; the streamed value
        // shows what was wrongly returned.
        EXPECT_FALSE(got.has_value()) << "got " << (got ? got->stored() : 0);
    } else {
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->stored(), expected);
    }
}

TEST(CodePlace, EveryRoundGivesThePlaceOfItsScale)
{
    for (const ScaleRow& row : kScale) {
        SCOPED_TRACE(row.round);
        // Each round is tried once as a main-table round and once as a repechage round, with the
        // other round at 0.
        const FightRound main{row.round, 0};
        const FightRound repechage{0, row.round};
        expectPlace(Code_Place::forLoser(main), row.loserMain);
        expectPlace(Code_Place::forLoser(repechage), row.loserRepechage);
        expectPlace(Code_Place::forWinnerNode(main), row.winnerMain);
        expectPlace(Code_Place::forWinnerNode(repechage), row.winnerRepechage);
    }
}

TEST(CodePlace, NodePlaceIsTheLosersPlaceOfTheNextRoundUpToRoundSix)
{
    for (int r = 2; r <= 6; ++r) {
        SCOPED_TRACE(r);
        // For example, with r = 3 a loser of main round 3 gets 9, as the winner node of main round
        // 2 does.
        EXPECT_EQ(Code_Place::forLoser({r, 0}), Code_Place::forWinnerNode({r - 1, 0}));
    }
}

TEST(CodePlace, TheMainTableRoundDecidesWhenItIsSet)
{
    // Round 6 differs between the scales: 2 for a main-table loser, 3 in the repechage.
    expectPlace(Code_Place::forLoser({6, 6}), 2);
    expectPlace(Code_Place::forWinnerNode({5, 5}), 2);
    expectPlace(Code_Place::forLoser({0, 6}), 3);
    expectPlace(Code_Place::forWinnerNode({0, 5}), 3);
    // A main-table round with no entry leaves the integer, whatever the repechage round.
    expectPlace(Code_Place::forWinnerNode({7, 1}), 0);
}

TEST(CodePlace, StoredIntegerIsKeptAsItIs)
{
    // A default place is unset and stores 0; any integer given, even a negative one, is kept as it
    // is.
    EXPECT_FALSE(Code_Place().isSet());
    EXPECT_EQ(Code_Place().stored(), 0);
    EXPECT_TRUE(Code_Place(33).isSet());
    EXPECT_EQ(Code_Place(-5).stored(), -5);
    EXPECT_EQ(Code_Place(17), Code_Place(17));
    EXPECT_NE(Code_Place(17), Code_Place(9));
}

}  // namespace
