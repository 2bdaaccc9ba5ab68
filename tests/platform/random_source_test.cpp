#include "platform/random_source.h"
#include "platform/scripted_random_source.h"
#include "platform/seeded_random_source.h"
#include "platform/system_random_source.h"

#include <gtest/gtest.h>

#include <QList>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

using platform::RandomSource;
using platform::ScriptedRandomSource;
using platform::SeededRandomSource;
using platform::SystemRandomSource;

QList<double> uniforms(RandomSource& random, int count)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values.append(random.nextUniform());
    return values;
}

// Pearson's statistic of observed counts against equal expected counts.
double chiSquare(const std::vector<int>& counts)
{
    const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
    const double expected = total / static_cast<double>(counts.size());
    double sum = 0;
    for (int count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

TEST(SeededRandomSourceTest, UniformValuesComeFromTheTopBitsOfTheEngine)
{
    // The first output of the standard 64-bit Mersenne twister with its default
    // seed 5489 is fixed by the C++ standard; its top 53 bits make the value.
    SeededRandomSource random(5489);
    const quint64 first = 14514284786278117030ULL;
    EXPECT_EQ(random.nextUniform(), static_cast<double>(first >> 11) / 9007199254740992.0);
}

TEST(SeededRandomSourceTest, ValuesStayInRange)
{
    SeededRandomSource random(7);
    for (double value : uniforms(random, 20000)) {
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
    const std::array bounds{1, 2, 3, 7, 64, 128, 1000, INT_MAX};
    for (int bound : bounds) {
        for (int i = 0; i < 2000; ++i) {
            const int value = random.nextInt(bound);
            ASSERT_GE(value, 0) << "bound " << bound;
            ASSERT_LT(value, bound) << "bound " << bound;
        }
    }
}

TEST(SeededRandomSourceTest, SameSeedSameValuesOtherSeedOtherValues)
{
    SeededRandomSource a(1234);
    SeededRandomSource b(1234);
    SeededRandomSource c(1235);
    const QList<double> fromA = uniforms(a, 100);
    EXPECT_EQ(fromA, uniforms(b, 100));
    EXPECT_NE(fromA, uniforms(c, 100));
}

TEST(SeededRandomSourceTest, ReseedCombinesTheNumberWithTheRunningState)
{
    SeededRandomSource a(99);
    SeededRandomSource b(99);
    a.reseed(42);
    b.reseed(42);
    // Deterministic: same state and same number give the same values.
    EXPECT_EQ(uniforms(a, 10), uniforms(b, 10));

    // Two attempts within the same second re-seed with the same number, yet
    // must not repeat each other.
    SeededRandomSource random(99);
    random.reseed(17);
    const QList<double> firstAttempt = uniforms(random, 10);
    random.reseed(17);
    EXPECT_NE(uniforms(random, 10), firstAttempt);

    // A fresh source re-seeded with 17 differs from one re-seeded with 18.
    SeededRandomSource d(99);
    SeededRandomSource e(99);
    d.reseed(17);
    e.reseed(18);
    EXPECT_NE(uniforms(d, 10), uniforms(e, 10));
}

TEST(SeededRandomSourceTest, NextIntIsEvenOverASmallBound)
{
    // Fixed seed: the statistic is the same on every run. 13.82 is the 0.001
    // critical value of chi-square with 2 degrees of freedom.
    SeededRandomSource random(2024);
    std::vector<int> counts(3, 0);
    for (int i = 0; i < 30000; ++i)
        ++counts[random.nextInt(3)];
    EXPECT_LT(chiSquare(counts), 13.82);
}

TEST(SystemRandomSourceTest, TwoSourcesDoNotRepeatEachOther)
{
    SystemRandomSource a;
    SystemRandomSource b;
    const QList<double> fromA = uniforms(a, 8);
    EXPECT_NE(fromA, uniforms(b, 8));
    for (double value : fromA) {
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
}

TEST(ScriptedRandomSourceTest, GivesTheScriptedValuesInOrder)
{
    ScriptedRandomSource random({0.0, 0.25, 0.999});
    EXPECT_EQ(random.nextUniform(), 0.0);
    EXPECT_EQ(random.nextUniform(), 0.25);
    EXPECT_EQ(random.used(), 2);
    EXPECT_EQ(random.remaining(), 1);
    EXPECT_EQ(random.nextUniform(), 0.999);
    EXPECT_EQ(random.remaining(), 0);
}

TEST(ScriptedRandomSourceTest, NextIntIsTheWholePartOfValueTimesBound)
{
    struct Case {
        const char* name;
        double value;
        int bound;
        int expected;
    };
    const Case cases[] = {
        {"zero", 0.0, 4, 0},
        {"just below a quarter", 0.2499, 4, 0},
        {"exactly a quarter", 0.25, 4, 1},
        {"the last cell", 0.75, 4, 3},
        {"one ulp below one", 0.99999999999999989, 128, 127},
        {"bound one", 0.7, 1, 0},
        {"a start cell of 64", 0.5, 64, 32},
    };
    for (const Case& c : cases) {
        ScriptedRandomSource random({c.value});
        EXPECT_EQ(random.nextInt(c.bound), c.expected) << c.name;
    }
}

TEST(ScriptedRandomSourceTest, ReseedsAreRecordedAndTakeNoValue)
{
    ScriptedRandomSource random({0.5});
    random.reseed(59);
    random.reseed(0);
    EXPECT_EQ(random.reseeds(), (QList<quint64>{59, 0}));
    EXPECT_EQ(random.nextUniform(), 0.5);
}

TEST(ScriptedRandomSourceDeathTest, AskingPastTheScriptStopsWithAMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ScriptedRandomSource random({0.1});
            random.nextUniform();
            random.nextInt(3);
        },
        "asked for random value 2 but only 1 were scripted");
}

TEST(ScriptedRandomSourceDeathTest, AValueOutsideTheRangeIsRefused)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(ScriptedRandomSource({0.5, 1.0}), "scripted value 2 is 1, outside");
}

TEST(ShuffleTest, FollowsFisherYatesFromTheLastPosition)
{
    // i = 3: nextInt(4) from 0.0 is 0, swap positions 3 and 0;
    // i = 2: nextInt(3) from 0.99 is 2, no move;
    // i = 1: nextInt(2) from 0.5 is 1, no move.
    ScriptedRandomSource random({0.0, 0.99, 0.5});
    std::vector<std::string> items{"a", "b", "c", "d"};
    platform::shuffle(items.begin(), items.end(), random);
    EXPECT_EQ(items, (std::vector<std::string>{"d", "b", "c", "a"}));
    EXPECT_EQ(random.remaining(), 0);
}

TEST(ShuffleTest, EmptyAndSingleRangesTakeNoValue)
{
    ScriptedRandomSource random({});
    std::vector<int> empty;
    platform::shuffle(empty.begin(), empty.end(), random);
    std::vector<int> one{7};
    platform::shuffle(one.begin(), one.end(), random);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(random.used(), 0);
}

TEST(ShuffleTest, GivesAPermutation)
{
    SeededRandomSource random(31);
    QList<int> items(128);
    std::iota(items.begin(), items.end(), 1);
    const QList<int> original = items;
    platform::shuffle(items.begin(), items.end(), random);
    EXPECT_NE(items, original);
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, original);
}

TEST(ShuffleTest, EveryOrderOfThreeIsEquallyLikely)
{
    // 6 orders, 5 degrees of freedom; 20.52 is the 0.001 critical value. The
    // seed is fixed, so the statistic is the same on every run. A shuffle that
    // swaps with any position at every step would give a statistic in the
    // hundreds over this many runs.
    SeededRandomSource random(20240601);
    std::map<std::array<int, 3>, int> seen;
    const int runs = 60000;
    for (int run = 0; run < runs; ++run) {
        std::array<int, 3> items{0, 1, 2};
        platform::shuffle(items.begin(), items.end(), random);
        ++seen[items];
    }
    ASSERT_EQ(seen.size(), 6u);
    std::vector<int> counts;
    for (const auto& [order, count] : seen)
        counts.push_back(count);
    EXPECT_LT(chiSquare(counts), 20.52);
}

}  // namespace
