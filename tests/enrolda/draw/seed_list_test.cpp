/*
 * Tests SeedList, which maps a set of seed numbers to one of WeightClassDraw's placement methods,
 * lists the accepted patterns for each count, words a refusal, formats one seed line and reads a
 * draw's seeds from its members. The method table is checked twice. First by hand-picked cases,
 * then exhaustively: everySet enumerates every non-decreasing set of each size up to
 * kMaxTetesPlacees and compares methodeTetes with the hand-written kAcceptedSets. The last test
 * builds a draw with addMember, checks the global seed arrays that Liste_Tetes_Serie fills, then
 * renumbers a seed with Modifie_Tete_Serie and lists again.
 */
#include "enrolda/draw/seed_list.h"

#include "tests/enrolda/draw/draw_members.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using enrolda::SeedList;
using enrolda::WeightClassDraw;

// One set of seed numbers, in the order a list may hold them, the method methodeTetes must return
// for it, and the name printed when it does not.
struct MethodCase {
    const char* name;
    QList<int> numeros;
    int methode;
};

// Order is ignored ("3 2 1" is taken by number), and a count can be refused on its own: eight 1s
// are drawn at random, nine are refused. "1 1 1 9" is refused although its product equals that of
// the accepted "1 1 3 3".
const MethodCase kMethodCases[] = {
    {"none", {}, WeightClassDraw::MethodeSansTetes},
    {"one numbered 1", {1}, WeightClassDraw::MethodeParNumero},
    {"one numbered 2", {2}, WeightClassDraw::MethodeRefusee},
    {"1 1", {1, 1}, WeightClassDraw::MethodeAleatoire},
    {"1 2", {1, 2}, WeightClassDraw::MethodeRefusee},
    {"1 1 1", {1, 1, 1}, WeightClassDraw::MethodeAleatoire},
    {"3 2 1 in any order", {3, 2, 1}, WeightClassDraw::MethodeParNumero},
    {"1 3 1", {1, 3, 1}, WeightClassDraw::MethodePairesEtendues},
    {"1 1 6", {1, 1, 6}, WeightClassDraw::MethodeRefusee},
    {"1 1 3 3", {1, 1, 3, 3}, WeightClassDraw::MethodePaires},
    {"1 2 3 4", {1, 2, 3, 4}, WeightClassDraw::MethodeParNumero},
    {"1 1 2 2", {1, 1, 2, 2}, WeightClassDraw::MethodeRefusee},
    {"1 1 1 9, same product as 1 1 3 3", {1, 1, 1, 9}, WeightClassDraw::MethodeRefusee},
    {"1 1 3 3 5", {1, 1, 3, 3, 5}, WeightClassDraw::MethodePairesEtendues},
    {"1 1 3 3 3", {1, 1, 3, 3, 3}, WeightClassDraw::MethodePairesEtendues},
    {"1 to 5", {5, 4, 3, 2, 1}, WeightClassDraw::MethodeParNumero},
    {"1 1 3 3 5 5", {1, 1, 3, 3, 5, 5}, WeightClassDraw::MethodePairesEtendues},
    {"1 1 3 3 5 5 7", {1, 1, 3, 3, 5, 5, 7}, WeightClassDraw::MethodePairesEtendues},
    {"1 1 3 3 5 5 5 5", {1, 1, 3, 3, 5, 5, 5, 5}, WeightClassDraw::MethodePairesEtendues},
    {"1 1 3 3 5 5 7 7", {1, 1, 3, 3, 5, 5, 7, 7}, WeightClassDraw::MethodePairesEtendues},
    {"1 to 8", {1, 2, 3, 4, 5, 6, 7, 8}, WeightClassDraw::MethodeParNumero},
    {"eight 1s", {1, 1, 1, 1, 1, 1, 1, 1}, WeightClassDraw::MethodeAleatoire},
    {"nine 1s: more than the placement keeps apart", {1, 1, 1, 1, 1, 1, 1, 1, 1}, WeightClassDraw::MethodeRefusee},
    {"negative numbers", {-1, -1}, WeightClassDraw::MethodeRefusee},
};

TEST(SeedListTest, MethodOfEachSetOfSeedNumbers)
{
    for (const MethodCase& c : kMethodCases)
        EXPECT_EQ(SeedList::methodeTetes(c.numeros), c.methode) << c.name;
}

// Every set of n numbers from 1 to 8, in ascending order.
void everySet(int n, int from, QList<int>& set, const std::function<void(const QList<int>&)>& visit)
{
    // A set of the requested size is complete: hand it to the visitor and stop, so no longer sets
    // are built.
    if (int(set.size()) == n) {
        visit(set);
        return;
    }
    // Each level appends a number no smaller than the last, so every multiset is visited exactly
    // once and in ascending order; with numbers 1 to 8, n = 2 gives {1,1}, {1,2} … {8,8}, 36 sets.
    for (int numero = from; numero <= SeedList::kDernierNumero; ++numero) {
        set.append(numero);
        // Passing numero rather than numero + 1 lets a number repeat, as the pairs of 1s and 3s
        // need.
        everySet(n, numero, set, visit);
        // Undo the append so the next candidate at this level starts from the same prefix.
        set.removeLast();
    }
}

// The sets of seed numbers the draw takes, written out by hand from its
// method table: for each count, every set in ascending order with the method
// the placement applies to it.
struct AcceptedSet {
    QList<int> numeros;
    int methode;
};

// Twenty-five sets: one each for one and two seeds, three each for three and four, four each for
// five to seven, five for eight.
const AcceptedSet kAcceptedSets[] = {
    {{1}, WeightClassDraw::MethodeParNumero},
    {{1, 1}, WeightClassDraw::MethodeAleatoire},
    {{1, 1, 1}, WeightClassDraw::MethodeAleatoire},
    {{1, 1, 3}, WeightClassDraw::MethodePairesEtendues},
    {{1, 2, 3}, WeightClassDraw::MethodeParNumero},
    {{1, 1, 1, 1}, WeightClassDraw::MethodeAleatoire},
    {{1, 1, 3, 3}, WeightClassDraw::MethodePaires},
    {{1, 2, 3, 4}, WeightClassDraw::MethodeParNumero},
    {{1, 1, 1, 1, 1}, WeightClassDraw::MethodeAleatoire},
    {{1, 1, 3, 3, 3}, WeightClassDraw::MethodePairesEtendues},
    {{1, 1, 3, 3, 5}, WeightClassDraw::MethodePairesEtendues},
    {{1, 2, 3, 4, 5}, WeightClassDraw::MethodeParNumero},
    {{1, 1, 1, 1, 1, 1}, WeightClassDraw::MethodeAleatoire},
    {{1, 1, 3, 3, 3, 3}, WeightClassDraw::MethodePairesEtendues},
    {{1, 1, 3, 3, 5, 5}, WeightClassDraw::MethodePairesEtendues},
    {{1, 2, 3, 4, 5, 6}, WeightClassDraw::MethodeParNumero},
    {{1, 1, 1, 1, 1, 1, 1}, WeightClassDraw::MethodeAleatoire},
    {{1, 1, 3, 3, 3, 3, 3}, WeightClassDraw::MethodePairesEtendues},
    {{1, 1, 3, 3, 5, 5, 7}, WeightClassDraw::MethodePairesEtendues},
    {{1, 2, 3, 4, 5, 6, 7}, WeightClassDraw::MethodeParNumero},
    {{1, 1, 1, 1, 1, 1, 1, 1}, WeightClassDraw::MethodeAleatoire},
    {{1, 1, 3, 3, 3, 3, 3, 3}, WeightClassDraw::MethodePairesEtendues},
    {{1, 1, 3, 3, 5, 5, 5, 5}, WeightClassDraw::MethodePairesEtendues},
    {{1, 1, 3, 3, 5, 5, 7, 7}, WeightClassDraw::MethodePairesEtendues},
    {{1, 2, 3, 4, 5, 6, 7, 8}, WeightClassDraw::MethodeParNumero},
};

// Every set of one to eight seed numbers from 1 to 8 is taken with its method
// when the method table holds it and refused otherwise, and the sets listed
// for a count (those a refusal names) are the table's for that count.
TEST(SeedListTest, ThePatternsListedAreExactlyTheSetsAccepted)
{
    // For each count, gather the hand-written sets of that size as the expected result of
    // patterns(n).
    for (int n = 1; n <= WeightClassDraw::kMaxTetesPlacees; ++n) {
        QList<QList<int>> expected;
        for (const AcceptedSet& accepted : kAcceptedSets) {
            if (int(accepted.numeros.size()) == n)
                expected << accepted.numeros;
        }
        QList<int> set;
        everySet(n, SeedList::kPremierNumero, set, [&](const QList<int>& numeros) {
            // Refused unless the set equals one listed in kAcceptedSets, whose method is then
            // expected.
            int methode = WeightClassDraw::MethodeRefusee;
            for (const AcceptedSet& accepted : kAcceptedSets) {
                if (accepted.numeros == numeros)
                    methode = accepted.methode;
            }
            // Given in descending order, as a list may hold them.
            const QList<int> reversed(numeros.rbegin(), numeros.rend());
            EXPECT_EQ(SeedList::methodeTetes(reversed), methode)
                << ::testing::PrintToString(std::vector<int>(numeros.begin(), numeros.end()));
        });
        // patterns gives no promised order, so both lists are sorted before being compared.
        QList<QList<int>> listed = SeedList::patterns(n);
        std::sort(listed.begin(), listed.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected) << n << " seeds";
    }
    // One seed beyond the maximum has no accepted pattern at all.
    EXPECT_TRUE(SeedList::patterns(WeightClassDraw::kMaxTetesPlacees + 1).isEmpty());
}

TEST(SeedListTest, ARefusalStatesTheSetsTheDrawTakesForThatManySeeds)
{
    struct Case {
        QList<int> numeros;
        const char* accepted;
    };
    // Each refusal names the count and every set the table accepts for it, separated by " ; ", in
    // the order refusSeeds writes them.
    const Case cases[] = {
        {{2}, "Pour 1 tête(s) de série, le tirage prend : 1."},
        {{1, 2}, "Pour 2 tête(s) de série, le tirage prend : 1, 1."},
        {{1, 1, 6}, "Pour 3 tête(s) de série, le tirage prend : 1, 1, 1 ; 1, 2, 3 ; 1, 1, 3."},
        {{1, 1, 2, 2}, "Pour 4 tête(s) de série, le tirage prend : 1, 1, 1, 1 ; 1, 1, 3, 3 ; 1, 2, 3, 4."},
    };
    auto t = enrolda_test::newDraw();
    for (const Case& c : cases) {
        const QString refusal = t->refusSeeds(c.numeros);
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.accepted))) << refusal.toStdString();
    }
}

TEST(SeedListTest, LineShowsNameLeagueAndSeedWithItsSignPosition)
{
    // The name is cut to 15 characters, the league to 5, and the number right-aligned in 3 after
    // "N°": "DUPONT Jean-Bap" + " " + "NORD-" + " N°" + "  3".
    const QString line = SeedList::ligne(QStringLiteral("DUPONT Jean-Baptiste"), QStringLiteral("NORD-PAS-C"), 3);
    EXPECT_EQ(line, QStringLiteral("DUPONT Jean-Bap NORD- N°  3"));
    // 15 + 1 + 5 + 1 + 2 + 3 = 27 whatever the number, so lines stay aligned.
    EXPECT_EQ(SeedList::ligne(QStringLiteral("ABCDEFGHIJKLMNO"), QStringLiteral("LIGUE"), 1).size(), 27);
}

TEST(SeedListTest, ListsPresentSeedsInGroupOrderAndDecidesTheMethod)
{
    auto t = enrolda_test::newDraw();
    // ABSENT carries number 1 but is marked R and is left out, and DEUX has number 0 and is no
    // seed. UN, TROIS (B) and QUATRE (H) remain, giving numbers 1, 3, 2.
    enrolda_test::addMember(*t, QStringLiteral("A"), QStringLiteral("ABSENT"), 3, 1, QStringLiteral("R"));
    enrolda_test::addMember(*t, QStringLiteral("A"), QStringLiteral("UN"), 3, 1, QStringLiteral("Q"));
    enrolda_test::addMember(*t, QStringLiteral("B"), QStringLiteral("DEUX"), 3, 0, QStringLiteral("Q"));
    enrolda_test::addMember(*t, QStringLiteral("B"), QStringLiteral("TROIS"), 3, 3, QStringLiteral("B"));
    enrolda_test::addMember(*t, QStringLiteral("C"), QStringLiteral("QUATRE"), 3, 2, QStringLiteral("H"));

    SeedList list = SeedList::Liste_Tetes_Serie(*t);
    ASSERT_EQ(list.lines().size(), 3);
    EXPECT_EQ(list.lines()[0].groupe, 1);
    EXPECT_EQ(list.lines()[0].membre, 2);
    EXPECT_EQ(list.lines()[1].groupe, 2);
    EXPECT_EQ(list.lines()[1].membre, 2);
    EXPECT_EQ(list.lines()[2].groupe, 3);
    EXPECT_EQ(list.methode(), WeightClassDraw::MethodeParNumero);
    EXPECT_EQ(t->gMethodeTetes, WeightClassDraw::MethodeParNumero);
    EXPECT_EQ(t->gNbTetes, 3);
    // The g arrays count seeds from 1: the third seed is in group 3, and the second (TROIS) is
    // member 2 with number 3.
    EXPECT_EQ(t->gTetesGroupe[3], 3);
    EXPECT_EQ(t->gTetesMembre[2], 2);
    EXPECT_EQ(t->gTetesNumero[2], 3);

    // QUATRE's number goes from 2 to 1; the change lands in gPNMembre of group 3, member 1, so the
    // set becomes 1, 3, 1.
    SeedList::Modifie_Tete_Serie(*t, list.lines()[2], 1);
    list = SeedList::Liste_Tetes_Serie(*t);
    EXPECT_EQ(t->gPNMembre[3][1], 1);
    EXPECT_EQ(list.methode(), WeightClassDraw::MethodePairesEtendues);  // 1, 3, 1 is the set 1, 1, 3
}

}  // namespace
