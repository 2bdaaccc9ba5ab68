// Properties every accepted draw must have, checked from the finished bracket
// over thousands of seeded draws: every size from 1 to 128, several shapes of
// separation groups, and every seeding method with 2 to 8 seeds.

#include "enrolda/draw/weight_class_draw.h"
#include "platform/seeded_random_source.h"
#include "tests/enrolda/draw/draw_members.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

using enrolda::WeightClassDraw;
using enrolda_test::addMember;

struct SeedPattern {
    const char* name;
    int method;
    QList<int> numbers;
};

const QList<SeedPattern> kSeedPatterns = {
    {"none", WeightClassDraw::MethodeSansTetes, {}},
    {"one", WeightClassDraw::MethodeParNumero, {1}},
    {"1-3", WeightClassDraw::MethodeParNumero, {1, 2, 3}},
    {"1-4", WeightClassDraw::MethodeParNumero, {1, 2, 3, 4}},
    {"1-6", WeightClassDraw::MethodeParNumero, {1, 2, 3, 4, 5, 6}},
    {"1-8", WeightClassDraw::MethodeParNumero, {1, 2, 3, 4, 5, 6, 7, 8}},
    {"two 1s", WeightClassDraw::MethodeAleatoire, {1, 1}},
    {"five 1s", WeightClassDraw::MethodeAleatoire, {1, 1, 1, 1, 1}},
    {"eight 1s", WeightClassDraw::MethodeAleatoire, {1, 1, 1, 1, 1, 1, 1, 1}},
    {"1133", WeightClassDraw::MethodePaires, {1, 1, 3, 3}},
    {"113", WeightClassDraw::MethodePairesEtendues, {1, 1, 3}},
    {"11335", WeightClassDraw::MethodePairesEtendues, {1, 1, 3, 3, 5}},
    {"113355", WeightClassDraw::MethodePairesEtendues, {1, 1, 3, 3, 5, 5}},
    {"1133557", WeightClassDraw::MethodePairesEtendues, {1, 1, 3, 3, 5, 5, 7}},
    {"11333333", WeightClassDraw::MethodePairesEtendues, {1, 1, 3, 3, 3, 3, 3, 3}},
    {"11335577", WeightClassDraw::MethodePairesEtendues, {1, 1, 3, 3, 5, 5, 7, 7}},
    {"11335555", WeightClassDraw::MethodePairesEtendues, {1, 1, 3, 3, 5, 5, 5, 5}},
};

enum class Shape { Singletons, OneBigClub, ClubsOfFour, ClubsOfTwenty, Mixed };
const Shape kShapes[] = {Shape::Singletons, Shape::OneBigClub, Shape::ClubsOfFour, Shape::ClubsOfTwenty,
                         Shape::Mixed};

const char* shapeName(Shape shape)
{
    switch (shape) {
    case Shape::Singletons: return "singletons";
    case Shape::OneBigClub: return "one big club";
    case Shape::ClubsOfFour: return "clubs of four";
    case Shape::ClubsOfTwenty: return "clubs of twenty";
    case Shape::Mixed: return "mixed";
    }
    return "";
}

// Group sizes of n present competitors in that shape.
QList<int> groupSizes(Shape shape, int n, platform::RandomSource& random)
{
    QList<int> sizes;
    int left = n;
    const auto take = [&](int size) {
        size = std::min({size, left, WeightClassDraw::kMaxMembres});
        sizes.append(size);
        left -= size;
    };
    switch (shape) {
    case Shape::Singletons:
        while (left > 0)
            take(1);
        break;
    case Shape::OneBigClub:
        take(20);
        while (left > 0)
            take(1);
        break;
    case Shape::ClubsOfFour:
        while (left > 0)
            take(4);
        break;
    case Shape::ClubsOfTwenty:
        while (left > 0)
            take(20);
        break;
    case Shape::Mixed:
        while (left > 0)
            take(1 + random.nextInt(9));
        break;
    }
    // A weight class holds at most 100 groups: the members of the others
    // join the first groups with room.
    while (sizes.size() > WeightClassDraw::kMaxGroupes) {
        int extra = sizes.takeLast();
        for (int& size : sizes) {
            const int moved = std::min(extra, WeightClassDraw::kMaxMembres - size);
            size += moved;
            extra -= moved;
        }
    }
    return sizes;
}

// Builds the members: groups of the given sizes, placings 1 and 2 in some
// groups, one absent member in every fifth group, and the seeds on members of
// distinct groups that hold no placing. Returns false when the shape has too
// few groups for the seeds.
bool build(WeightClassDraw& t, const QList<int>& sizes, const SeedPattern& seeds, platform::RandomSource& random)
{
    int seedIndex = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        const QString club = QStringLiteral("CLUB%1").arg(i);
        const bool placings = sizes[i] >= 2 && random.nextInt(2) == 0;
        for (int m = 1; m <= sizes[i]; ++m) {
            int pi = 3;
            if (placings && m <= 2)
                pi = m;
            int pn = 0;
            if (pi == 3 && seedIndex < seeds.numbers.size() && m == sizes[i])
                pn = seeds.numbers[seedIndex++];
            addMember(t, club, QStringLiteral("G%1M%2").arg(i).arg(m), pi, pn);
        }
        if (i % 5 == 4 && t.gEffectifGroupe[t.gNbGroupes] < WeightClassDraw::kMaxMembres)
            addMember(t, club, QStringLiteral("G%1ABSENT").arg(i), 3, 1, QStringLiteral("R"));
    }
    t.gMethodeTetes = seeds.method;
    return seedIndex == seeds.numbers.size();
}

struct Geometry {
    int places;
    int perEighth;
    int eighthOf(int slot) const { return (slot - 1) / perEighth + 1; }
    int quarterOf(int slot) const { return (eighthOf(slot) + 1) / 2; }
    int halfOf(int slot) const { return (quarterOf(slot) + 1) / 2; }
    int sideOf(int slot) const { return (slot - 1) % perEighth < perEighth / 2 ? 1 : 2; }
};

template <class Counts>
::testing::AssertionResult spreadAtMostOne(const Counts& counts)
{
    const auto [low, high] = std::minmax_element(counts.begin(), counts.end());
    if (*high - *low <= 1)
        return ::testing::AssertionSuccess();
    QStringList texts;
    for (int c : counts)
        texts << QString::number(c);
    return ::testing::AssertionFailure() << "counts " << texts.join(u' ').toStdString();
}

// First-round fights between members of one group that the side of the
// eighth they stand in could have kept apart: on a side where no group holds
// more members than the side has first-round pairs, every group can have a
// pair of its own.
int avoidableFirstRoundMates(const WeightClassDraw& t, const Geometry& geo)
{
    const int half = geo.perEighth / 2;
    const auto group = [&t](int s) { return t.gTableauPlaces[s] == 0 ? 0 : t.gGroupeCombattant[t.gTableauPlaces[s]]; };
    int avoidable = 0;
    for (int first = 1; first <= geo.places; first += half) {
        std::map<int, int> counts;
        for (int s = first; s < first + half; ++s) {
            if (group(s) != 0)
                ++counts[group(s)];
        }
        const bool separable = std::all_of(counts.begin(), counts.end(),
                                           [half](const auto& count) { return count.second <= half / 2; });
        for (int s = first; s < first + half && separable; s += 2) {
            if (group(s) != 0 && group(s) == group(s + 1)) {
                ADD_FAILURE() << "slots " << s << " and " << s + 1 << ": group " << group(s) << " meets itself";
                ++avoidable;
            }
        }
    }
    return avoidable;
}

void checkBracket(const WeightClassDraw& t, int present, const SeedPattern& seeds, const std::string& what)
{
    SCOPED_TRACE(what);
    ASSERT_EQ(t.gNbCombattants, present);
    const Geometry geo{t.nombrePlaces(), t.nombrePlaces() / 8};
    ASSERT_EQ(geo.places, present > 64 ? 128 : 64);

    // Every competitor in exactly one slot, nothing past the bracket.
    std::array<int, WeightClassDraw::kMaxCombattants + 1> slotOf{};
    for (int s = 1; s <= WeightClassDraw::kMaxCombattants; ++s) {
        const int n = t.gTableauPlaces[s];
        if (n == 0)
            continue;
        ASSERT_LE(s, geo.places) << "slot " << s;
        ASSERT_TRUE(n >= 1 && n <= present) << "slot " << s << " holds " << n;
        ASSERT_EQ(slotOf[n], 0) << "competitor " << n << " in two slots";
        slotOf[n] = s;
    }
    for (int n = 1; n <= present; ++n)
        ASSERT_NE(slotOf[n], 0) << "competitor " << n << " has no slot";

    // The present members, each once; the absent ones nowhere.
    std::set<QString> names;
    for (int n = 1; n <= present; ++n) {
        const QString name = t.gLignesCombattants[n].mid(27, 20).trimmed();
        ASSERT_FALSE(name.contains(QStringLiteral("ABSENT")));
        ASSERT_TRUE(names.insert(name).second) << name.toStdString();
    }

    // Balance: halves, the quarters of a half, the eighths of a quarter.
    std::array<int, 3> halves{};
    std::array<int, 5> quarters{};
    std::array<int, 9> eighths{};
    for (int n = 1; n <= present; ++n) {
        ++halves[geo.halfOf(slotOf[n])];
        ++quarters[geo.quarterOf(slotOf[n])];
        ++eighths[geo.eighthOf(slotOf[n])];
    }
    EXPECT_LE(std::abs(halves[1] - halves[2]), 1) << "halves";
    for (int q = 1; q <= 3; q += 2)
        EXPECT_LE(std::abs(quarters[q] - quarters[q + 1]), 1) << "quarters " << q;
    for (int e = 1; e <= 7; e += 2)
        EXPECT_LE(std::abs(eighths[e] - eighths[e + 1]), 1) << "eighths " << e;

    // Seeds, in the order the placement took them.
    const int k = int(seeds.numbers.size());
    ASSERT_EQ(t.gNbTetes, k);
    for (int i = 1; i <= k; ++i) {
        const int n = t.gListeTetes[i];
        ASSERT_NE(n, 0) << "seed position " << i;
        if (seeds.method == WeightClassDraw::MethodeParNumero) {
            EXPECT_EQ(t.gPNCombattant[n], i);
        } else if (seeds.method == WeightClassDraw::MethodePaires ||
                   seeds.method == WeightClassDraw::MethodePairesEtendues) {
            // The two seeds numbered 1 first, then the others by number.
            const int before = i <= 2 ? 1 : t.gPNCombattant[t.gListeTetes[i - 1]];
            EXPECT_EQ(t.gPNCombattant[n] == 1, i <= 2);
            EXPECT_GE(t.gPNCombattant[n], before);
        }
    }
    const auto seedSlot = [&](int i) { return slotOf[t.gListeTetes[i]]; };
    if (k >= 2) {
        EXPECT_NE(geo.halfOf(seedSlot(1)), geo.halfOf(seedSlot(2))) << "seeds 1 and 2";
    }
    for (int i = 1; i <= std::min(k, 4); ++i) {
        for (int j = i + 1; j <= std::min(k, 4); ++j)
            EXPECT_NE(geo.quarterOf(seedSlot(i)), geo.quarterOf(seedSlot(j))) << "seeds " << i << ", " << j;
    }
    for (int i = 5; i <= k; ++i) {
        EXPECT_EQ(geo.quarterOf(seedSlot(i)), geo.quarterOf(seedSlot(i - 4))) << "seed " << i;
        EXPECT_NE(geo.eighthOf(seedSlot(i)), geo.eighthOf(seedSlot(i - 4))) << "seed " << i;
    }

    // Groups: spread over halves, quarters and eighths; ranks 1 and 2 apart;
    // two members in one eighth on its two sides.
    struct GroupCounts {
        bool seeded = false;
        std::array<int, 2> halves{};
        std::array<int, 4> quarters{};
        std::array<int, 8> eighths{};
        std::array<std::array<int, 2>, 8> sides{};
    };
    std::vector<GroupCounts> groups(t.gNbGroupesTirage + 1);
    for (int n = 1; n <= present; ++n) {
        GroupCounts& c = groups[t.gGroupeCombattant[n]];
        const int s = slotOf[n];
        c.seeded = c.seeded || t.gPNCombattant[n] != 0;
        ++c.halves[geo.halfOf(s) - 1];
        ++c.quarters[geo.quarterOf(s) - 1];
        ++c.eighths[geo.eighthOf(s) - 1];
        ++c.sides[geo.eighthOf(s) - 1][geo.sideOf(s) - 1];
    }
    for (int g = 1; g <= t.gNbGroupesTirage; ++g) {
        const GroupCounts& c = groups[g];
        if (!c.seeded) {
            EXPECT_TRUE(spreadAtMostOne(c.halves)) << "group " << g << " halves";
            EXPECT_TRUE(spreadAtMostOne(c.quarters)) << "group " << g << " quarters";
            EXPECT_TRUE(spreadAtMostOne(c.eighths)) << "group " << g << " eighths";
        }
        const int first = t.gMembreRang[1][g];
        const int second = t.gMembreRang[2][g];
        if (first != 0 && second != 0) {
            EXPECT_NE(geo.halfOf(slotOf[first]), geo.halfOf(slotOf[second])) << "group " << g << " ranks 1, 2";
        }
        for (int e = 0; e < 8; ++e) {
            if (c.sides[e][0] + c.sides[e][1] == 2) {
                EXPECT_EQ(c.sides[e][0], 1) << "group " << g << " eighth " << e + 1;
            }
        }
    }
    EXPECT_EQ(avoidableFirstRoundMates(t, geo), 0);
}

TEST(DrawPropertyTest, EverySizeShapeAndSeedingKeepsTheBracketSound)
{
    platform::SeededRandomSource shapes(20240309);
    // One draw object for all, erased before each class as the program does.
    auto t = enrolda_test::newDraw();
    int draws = 0;
    int attempts = 0;
    int worst = 0;
    for (int n = 1; n <= WeightClassDraw::kMaxCombattants; ++n) {
        for (const Shape shape : kShapes) {
            // Every seeding pattern for a few sizes; one rotating pattern elsewhere.
            QList<SeedPattern> patterns;
            if (n % 16 == 0 || n <= 8)
                patterns = kSeedPatterns;
            else
                patterns = {kSeedPatterns[0], kSeedPatterns[(n + int(shape)) % kSeedPatterns.size()],
                            kSeedPatterns[(2 * n + int(shape)) % kSeedPatterns.size()]};
            for (const SeedPattern& seeds : patterns) {
                if (seeds.numbers.size() > n)
                    continue;
                t->Efface_Combattants();
                t->gNbGroupes = 0;
                if (!build(*t, groupSizes(shape, n, shapes), seeds, shapes))
                    continue;
                const std::string what = std::to_string(n) + " competitors, " + shapeName(shape) +
                                         ", seeds " + seeds.name;
                platform::SeededRandomSource random(quint64(n) * 1000 + quint64(draws));
                const auto drawn = t->Tirage_Au_Sort(random);
                ASSERT_TRUE(drawn.ok()) << what << ": " << drawn.error().message.toStdString();
                attempts += drawn.value();
                worst = std::max(worst, drawn.value());
                checkBracket(*t, n, seeds, what);
                if (::testing::Test::HasFatalFailure())
                    return;
                ++draws;
            }
        }
    }
    EXPECT_GT(draws, 2000);
    RecordProperty("draws", draws);
    RecordProperty("attempts", attempts);
    RecordProperty("worst", worst);
}

// Clubs of 17 to 20 present members in a bracket of 128 put three of theirs
// into some eighths: the odd one still meets none of its club in round 1.
TEST(DrawPropertyTest, ClubsOfSeventeenToTwentyMeetNoClubMateInTheFirstRound)
{
    platform::SeededRandomSource shapes(20261214);
    auto t = enrolda_test::newDraw();
    int draws = 0;
    for (int i = 0; i < 2000; ++i) {
        const int n = 65 + shapes.nextInt(64);
        QList<int> sizes;
        int left = n;
        while (left >= 17) {
            sizes.append(std::min(left, 17 + shapes.nextInt(4)));
            left -= sizes.last();
        }
        while (left > 0) {
            sizes.append(std::min(left, 1 + shapes.nextInt(3)));
            left -= sizes.last();
        }
        const SeedPattern& seeds = kSeedPatterns[i % kSeedPatterns.size()];
        t->Efface_Combattants();
        t->gNbGroupes = 0;
        if (!build(*t, sizes, seeds, shapes))
            continue;
        const std::string what = std::to_string(n) + " competitors, seeds " + seeds.name + ", draw " + std::to_string(i);
        platform::SeededRandomSource random(quint64(i) * 7919 + 1);
        // A few shapes leave eight seeds and the clubs' placings no balanced
        // bracket: the draw then refuses, as it must, and writes nothing.
        if (!t->Tirage_Au_Sort(random).ok())
            continue;
        checkBracket(*t, n, seeds, what);
        if (::testing::Test::HasFailure())
            return;
        ++draws;
    }
    EXPECT_GT(draws, 1500);
}

TEST(DrawPropertyTest, RedrawingTheSameMembersKeepsThemAndChangesTheBracket)
{
    auto t = enrolda_test::newDraw();
    platform::SeededRandomSource shapes(1);
    ASSERT_TRUE(build(*t, groupSizes(Shape::Mixed, 40, shapes), kSeedPatterns[3], shapes));
    platform::SeededRandomSource random(99);
    std::set<std::vector<int>> brackets;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(t->Tirage_Au_Sort(random).ok());
        checkBracket(*t, 40, kSeedPatterns[3], "redraw " + std::to_string(i));
        std::vector<int> key;
        for (int s = 1; s <= 64; ++s)
            key.push_back(t->gTableauPlaces[s] == 0 ? 0 : int(qHash(t->gLignesCombattants[t->gTableauPlaces[s]])));
        brackets.insert(key);
    }
    EXPECT_EQ(brackets.size(), 20u);
}

}  // namespace
