// The draw of one weight class: loading from the category file, erasing, the
// draw order, the placement and the slots, each on small cases whose random
// values are scripted so the outcome is known exactly.

#include "enrolda/draw/weight_class_draw.h"
#include "platform/scripted_random_source.h"
#include "platform/seeded_random_source.h"
#include "tests/enrolda/category_fixture.h"
#include "tests/enrolda/draw/draw_members.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using enrolda::WeightClassDraw;
using enrolda_test::addMember;
using enrolda_test::CategoryRow;
using enrolda_test::newDraw;
using enrolda_test::slotOf;
using Arret = WeightClassDraw::Chargement::Arret;

// ---- Loading -----------------------------------------------------------------------

CategoryRow row(const char* pds, const char* club, const char* nom)
{
    // Builds one file row with every field loading reads. PDS "1" puts it in the class that load()
    // selects with code " 1", and PI 3 with PN 0 gives an ordinary member without a placing or
    // seed.
    return {{"PDS", pds}, {"CLUB", club}, {"NOM", nom}, {"XTYPE", "Q"}, {"PI", "3"}, {"PN", "0"},
            {"AGE", "S"}};
}

// Each test gets its own temporary directory, removed with the fixture, and a fresh draw object.
class DrawLoadingTest : public ::testing::Test {
protected:
    // Writes the rows to MSEN.DBF and erases the competitors first, so every call starts from
    // empty tables even when a test loads twice. It sets the separation level (4 by default) and
    // the weight code before Charge_Categorie runs.
    platform::Result<WeightClassDraw::Chargement> load(const QList<CategoryRow>& rows, const char* level = "4",
                                                 const char* code = " 1")
    {
        enrolda_test::writeCategory(path(), rows);
        draw->Efface_Combattants();
        draw->gNiveauSeparation = QString::fromLatin1(level);
        draw->gCodePoids = QString::fromLatin1(code);
        draw->gAgeFichier = QStringLiteral("SEN");
        return draw->Charge_Categorie({path(), QStringLiteral("SEN"), QStringLiteral("Open de France"),
                                       QStringLiteral("Paris, 3 mars")});
    }
    QString path() const { return dir.filePath(QStringLiteral("MSEN.DBF")); }

    QTemporaryDir dir;
    std::unique_ptr<WeightClassDraw> draw = newDraw();
};

TEST_F(DrawLoadingTest, GroupsBySeparationValueIgnoringOuterBlanksButNotCase)
{
    // " JUDO NICE" joins "JUDO NICE" because outer blanks are dropped, while "judo nice" stays a
    // group of its own. The empty club forms a blank group.
    const auto loaded = load({row("1", "JUDO NICE", "AA"), row("1", " JUDO NICE", "BB"),
                              row("1", "judo nice", "CC"), row("1", "", "DD")});
    ASSERT_TRUE(loaded.ok()) << loaded.error().message.toStdString();
    const auto& t = *draw;
    // Ordered by club: blank first, then the two spellings of JUDO NICE.
    ASSERT_EQ(t.gNbGroupes, 3);
    // The blank club still has a key, padded to 15 characters like every club key at level 4.
    EXPECT_EQ(t.gCleGroupe[1], QString(15, QLatin1Char(' ')));
    // Names are stored left-justified to 20 characters.
    EXPECT_EQ(t.gNomMembre[1][1], QStringLiteral("DD").leftJustified(20));
    EXPECT_EQ(t.gCleGroupe[2].trimmed(), QStringLiteral("JUDO NICE"));
    EXPECT_EQ(t.gEffectifGroupe[2], 2);
    EXPECT_EQ(t.gCleGroupe[3].trimmed(), QStringLiteral("judo nice"));
    EXPECT_EQ(t.gEffectifGroupe[3], 1);
    EXPECT_EQ(t.gTitre1, QStringLiteral("Open de France"));
    EXPECT_EQ(t.gTitre2, QStringLiteral("Paris, 3 mars"));
}

// The separation groups stand in the order people read their clubs: an
// accented capital among the clubs of its letter, not after Z.
TEST_F(DrawLoadingTest, GroupsStandInTheOrderPeopleReadTheirClubs)
{
    // The expected order compares letters before accents. "ÉCOLE DU DOJO" comes before "ECOLE
    // JUDO" because D < J, and "ÉTOILE" falls after both, among the E clubs rather than after ZEN
    // CLUB.
    const auto loaded = load({row("1", "ZEN CLUB", "AA"), row("1", "\xC9TOILE JUDO", "BB"), row("1", "ECOLE JUDO", "CC"),
                              row("1", "\xC9" "COLE DU DOJO", "DD"), row("1", "FLAMME", "EE")});
    ASSERT_TRUE(loaded.ok()) << loaded.error().message.toStdString();
    QStringList groups;
    for (int g = 1; g <= draw->gNbGroupes; ++g)
        groups << draw->gCleGroupe[g].trimmed();
    EXPECT_EQ(groups.join(QLatin1Char('|')).toStdString(),
              "ÉCOLE DU DOJO|ECOLE JUDO|ÉTOILE JUDO|FLAMME|ZEN CLUB");
}

TEST_F(DrawLoadingTest, KeepsTheFileRowOfEveryMemberAmongNamesakesOfOtherClasses)
{
    // Row 0 and row 2 belong to another weight class and carry the same name.
    const auto loaded = load({row("2", "A", "MARTIN PAUL"), row("1", "B", "MARTIN PAUL"),
                              row("2", "B", "MARTIN PAUL"), row("1", "A", "DURAND LEO")});
    ASSERT_TRUE(loaded.ok());
    const auto& t = *draw;
    ASSERT_EQ(t.gNbGroupes, 2);
    EXPECT_EQ(t.gNomMembre[1][1].trimmed(), QStringLiteral("DURAND LEO"));
    // gMemberRow holds the 0-based file row. DURAND LEO is row 3, and the MARTIN PAUL of class 1
    // is row 1, not his namesakes in rows 0 and 2.
    EXPECT_EQ(t.gMemberRow[1][1], 3);
    EXPECT_EQ(t.gNomMembre[2][1].trimmed(), QStringLiteral("MARTIN PAUL"));
    EXPECT_EQ(t.gMemberRow[2][1], 1);
}

TEST_F(DrawLoadingTest, MissingFieldsReadAsTheirDefaults)
{
    // This row carries only the weight and the club, so every other field comes from its default.
    CategoryRow bare{{"PDS", "1"}, {"CLUB", "X"}};
    const auto loaded = load({bare});
    ASSERT_TRUE(loaded.ok());
    const auto& t = *draw;
    EXPECT_EQ(t.gPIMembre[1][1], 3);
    EXPECT_EQ(t.gPNMembre[1][1], 0);
    // With no XTYPE the member reads as "R", the same value the tests give absent members.
    EXPECT_EQ(t.gXTypeMembre[1][1], QStringLiteral("R"));
    // Missing text fields are blanks at their full width: 3 for IR, 20 for the name, 10 for the
    // league and 2 for the grade.
    EXPECT_EQ(t.gIRMembre[1][1], QStringLiteral("   "));
    EXPECT_EQ(t.gNomMembre[1][1], QString(20, QLatin1Char(' ')));
    EXPECT_EQ(t.gLigueMembre[1][1], QString(10, QLatin1Char(' ')));
    EXPECT_EQ(t.gGradeMembre[1][1], QStringLiteral("  "));
    EXPECT_EQ(t.gQuotaGroupe[1], 0.0);
    EXPECT_EQ(t.gBonusGroupe[1], 0.0);
}

TEST_F(DrawLoadingTest, LaterPlacingsOneAndTwoOfAGroupReadAsNotPlaced)
{
    QList<CategoryRow> rows;
    // The placings 1, 2, 1, 1, 2 load as 1, 2, 3, 3, 3. Only the first PI 1 and the first PI 2 of
    // the group keep their placing.
    for (const char* pi : {"1", "2", "1", "1", "2"}) {
        rows.append(row("1", "C", "N"));
        rows.last()["PI"] = pi;
    }
    ASSERT_TRUE(load(rows).ok());
    const auto& t = *draw;
    const int expected[] = {1, 2, 3, 3, 3};
    for (int m = 1; m <= 5; ++m)
        EXPECT_EQ(t.gPIMembre[1][m], expected[m - 1]) << "member " << m;
}

TEST_F(DrawLoadingTest, TwentyMembersLoadAndATwentyFirstStops)
{
    QList<CategoryRow> rows(20, row("1", "BIG CLUB", "N"));
    auto loaded = load(rows);
    ASSERT_TRUE(loaded.ok());
    // Twenty members of one club load with no stop.
    EXPECT_EQ(loaded.value().arret, Arret::Aucun);
    EXPECT_EQ(draw->gIndexMembre, 20);

    rows.append(row("1", "BIG CLUB", "LAST"));
    // A twenty-first member of the same club still gives ok(). The stop is reported through arret
    // and its message, which names the club, and gIndexMembre is set to kChargementArrete.
    loaded = load(rows);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value().arret, Arret::GroupePlein);
    EXPECT_TRUE(loaded.value().message.contains(QStringLiteral("BIG CLUB")));
    EXPECT_EQ(draw->gIndexMembre, WeightClassDraw::kChargementArrete);
    // The group keeps its first 20 members, and nothing is written beyond them.
    EXPECT_EQ(draw->gEffectifGroupe[1], 20);
}

TEST_F(DrawLoadingTest, AHundredAndFirstGroupStopsWithoutWritingPastTheTables)
{
    QList<CategoryRow> rows;
    // The clubs 1000 to 1100 are 101 distinct keys, one group each.
    for (int i = 0; i < 101; ++i)
        rows.append(row("1", QByteArray::number(1000 + i).constData(), "N"));
    const auto loaded = load(rows);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value().arret, Arret::TropDeGroupes);
    // The load stops at group 100 rather than opening a 101st.
    EXPECT_EQ(draw->gNbGroupes, 100);
    EXPECT_EQ(draw->gIndexMembre, WeightClassDraw::kChargementArrete);
}

TEST_F(DrawLoadingTest, AgeLetterOfTheRowsNamesTheDrawFileElseTheAgeCodesFirstLetter)
{
    auto loaded = load({row("1", "A", "N")});
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(draw->gAgeFichier, QStringLiteral("S"));
    EXPECT_FALSE(loaded.value().ageDeRepli);

    CategoryRow noAge = row("1", "A", "N");
    noAge.remove("AGE");
    loaded = load({noAge});
    ASSERT_TRUE(loaded.ok());
    // Without AGE the letter comes from the first character of gAgeFichier ("SEN"). Both loads end
    // with "S", so only ageDeRepli tells them apart.
    EXPECT_EQ(draw->gAgeFichier, QStringLiteral("S"));
    EXPECT_TRUE(loaded.value().ageDeRepli);
}

TEST_F(DrawLoadingTest, SeparationLevelChoosesTheFieldAndItsWidth)
{
    CategoryRow r = row("1", "CLUB", "N");
    r["IR"] = "IDF";
    r["LIGUE"] = "ILE DE FRA";
    r["DEP"] = "75";
    const struct {
        const char* level;
        QString key;
    } cases[] = {{"1", QStringLiteral("IDF")},
                 {"2", QStringLiteral("ILE DE FRA")},
                 {"3", QStringLiteral("75")},
                 {"4", QStringLiteral("CLUB").leftJustified(15)}};
    for (const auto& c : cases) {
        ASSERT_TRUE(load({r}, c.level).ok()) << c.level;
        EXPECT_EQ(draw->gCleGroupe[1], c.key) << c.level;
    }
}

TEST_F(DrawLoadingTest, InternationalGroupListShowsTheClubOfTheFirstMember)
{
    CategoryRow r = row("1", "KODOKAN", "N");
    r["IR"] = "JPN";
    ASSERT_TRUE(load({r}, "1").ok());
    // At level 1 the group key is IR. "NAT" lists that key, while "INT" lists the club of the
    // group's first member, padded to 15.
    EXPECT_EQ(draw->Liste_Groupes(QStringLiteral("NAT")), QStringList{QStringLiteral("JPN")});
    EXPECT_EQ(draw->Liste_Groupes(QStringLiteral("INT")),
              QStringList{QStringLiteral("KODOKAN").leftJustified(15)});
}

TEST_F(DrawLoadingTest, RefusesAMissingFileAndABadLevel)
{
    draw->gNiveauSeparation = QStringLiteral("4");
    draw->gCodePoids = QStringLiteral(" 1");
    // The missing file is refused with its name in the message.
    const auto missing = draw->Charge_Categorie({dir.filePath(QStringLiteral("NONE.DBF")), {}, {}, {}});
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().message.contains(QStringLiteral("NONE.DBF")));

    // Level "7" is not one of the levels 1 to 4 above, and it is refused as Invalid.
    const auto badLevel = load({row("1", "A", "N")}, "7");
    ASSERT_FALSE(badLevel.ok());
    EXPECT_EQ(badLevel.error().kind, platform::ErrorKind::Invalid);
}

// ---- Erasing -----------------------------------------------------------------------

TEST(DrawErasingTest, EraseDrawKeepsMembersAndEraseCompetitorsEmptiesThem)
{
    auto t = newDraw();
    addMember(*t, QStringLiteral("A"), QStringLiteral("ONE"));
    addMember(*t, QStringLiteral("B"), QStringLiteral("TWO"));
    t->gMethodeTetes = WeightClassDraw::MethodeSansTetes;
    platform::SeededRandomSource random(7);
    // With one member each in clubs A and B and no seeds, both become competitors.
    ASSERT_TRUE(t->Tirage_Au_Sort(random).ok());
    ASSERT_EQ(t->gNbCombattants, 2);

    // Efface_Tirage clears the slots and the competitor lines but leaves the members and the two
    // groups.
    t->Efface_Tirage();
    EXPECT_EQ(slotOf(*t, 1), 0);
    EXPECT_TRUE(t->gLignesCombattants[1].isEmpty());
    EXPECT_EQ(t->gNomMembre[1][1].trimmed(), QStringLiteral("ONE"));
    EXPECT_EQ(t->gNbGroupes, 2);

    // Efface_Combattants empties the member tables: names become empty, counts 0 and file rows -1.
    t->Efface_Combattants();
    EXPECT_TRUE(t->gNomMembre[1][1].isEmpty());
    EXPECT_EQ(t->gEffectifGroupe[1], 0);
    EXPECT_EQ(t->gMemberRow[1][1], -1);
}

// ---- Draw order --------------------------------------------------------------------

TEST(DrawPermutationTest, ScriptedValuesPickAmongTheFreeCells)
{
    auto t = newDraw();
    // 0.9 of 3 free cells: the third; 0.0 of 2: the first; the last free cell.
    platform::ScriptedRandomSource random({0.9, 0.0, 0.5});
    t->gTaillePermutation = 3;
    // Each value chooses among the cells still free, and the number is written there. 0.9 of cells
    // 1–3 puts 1 in cell 3, 0.0 of cells 1–2 puts 2 in cell 1, and 3 fills cell 2, giving {2, 3,
    // 1}. The last cell still consumes a value.
    t->Permutation_Aleatoire(random);
    EXPECT_EQ((std::array{t->gPermutation[1], t->gPermutation[2], t->gPermutation[3]}),
              (std::array{2, 3, 1}));
    EXPECT_EQ(random.remaining(), 0);

    platform::ScriptedRandomSource one({0.99});
    t->gTaillePermutation = 1;
    // With one cell, any value puts 1 in it.
    t->Permutation_Aleatoire(one);
    EXPECT_EQ(t->gPermutation[1], 1);

    platform::ScriptedRandomSource none({});
    t->gTaillePermutation = 0;
    t->Permutation_Aleatoire(none);
    // An empty permutation draws no value.
    EXPECT_EQ(none.used(), 0);
}

TEST(DrawPermutationTest, EveryArrangementIsEquallyLikely)
{
    auto t = newDraw();
    platform::SeededRandomSource random(2024);
    std::map<int, int> counts;
    // There are 4! = 24 arrangements, so 24000 runs expect 1000 each, within ±150.
    constexpr int kRuns = 24000;
    for (int i = 0; i < kRuns; ++i) {
        t->gTaillePermutation = 4;
        t->Permutation_Aleatoire(random);
        // Each arrangement is read as a four-digit number. For example, cells 2, 3, 1, 4 give
        // 2314.
        counts[t->gPermutation[1] * 1000 + t->gPermutation[2] * 100 + t->gPermutation[3] * 10 +
               t->gPermutation[4]]++;
    }
    ASSERT_EQ(counts.size(), 24u);
    // 1000 expected each; the probing of an occupied cell to the next one
    // would give some arrangements three times as often as others.
    for (const auto& [arrangement, count] : counts)
        EXPECT_NEAR(count, kRuns / 24, 150) << arrangement;
}

TEST(DrawOrderTest, RanksNumberingAndLinesFollowPlacingsAndGroups)
{
    auto t = newDraw();
    // Group 1 (département 75): PI 2, PI 3, PI 1, absent PI 3. Group 2: one PI 3.
    const int g1 = addMember(*t, QStringLiteral("75"), QStringLiteral("SECOND"), 2);
    addMember(*t, QStringLiteral("75"), QStringLiteral("OTHER"), 3);
    addMember(*t, QStringLiteral("75"), QStringLiteral("FIRST"), 1);
    // "R" marks this member absent, so group 75 has 3 competitors and 4 are present in all.
    addMember(*t, QStringLiteral("75"), QStringLiteral("AWAY"), 3, 0, QStringLiteral("R"));
    t->gCleGroupe[g1] = QStringLiteral("75");  // as loaded at level 3, two wide
    t->gCodeGroupe[g1] = QStringLiteral("75");
    addMember(*t, QStringLiteral("CLUB"), QStringLiteral("ALONE"), 3);
    t->gMethodeTetes = WeightClassDraw::MethodeSansTetes;

    platform::SeededRandomSource random(11);
    ASSERT_TRUE(t->Tirage_Au_Sort(random).ok());
    EXPECT_EQ(t->gNbCombattants, 4);
    // The group order is drawn, so k1 finds where group 75 landed in gOrdreGroupes before its
    // per-order tables are read.
    const int k1 = t->gOrdreGroupes[1] == g1 ? 1 : 2;
    const int k2 = 3 - k1;
    EXPECT_EQ(t->gNbActifsGroupe[k1], 3);
    EXPECT_EQ(t->gRangMaxGroupe[k1], 3);
    EXPECT_EQ(t->gNbActifsGroupe[k2], 1);
    // A lone member without a placing leaves ranks 1 and 2 empty, so its rank is 3.
    EXPECT_EQ(t->gRangMaxGroupe[k2], 3);  // ranks 1 and 2 empty, the member drew 3
    EXPECT_EQ(t->gMembreRang[1][k2], 0);
    EXPECT_EQ(t->gMembreRang[2][k2], 0);

    // Within group 75, the placed ones come first in member order, then the rest.
    const int first = t->gMembreRang[1][k1];
    const int second = t->gMembreRang[2][k1];
    const int other = t->gMembreRang[3][k1];
    EXPECT_EQ(t->gLignesCombattants[first].mid(27, 20).trimmed(), QStringLiteral("FIRST"));
    EXPECT_EQ(t->gLignesCombattants[second].mid(27, 20).trimmed(), QStringLiteral("SECOND"));
    EXPECT_EQ(t->gLignesCombattants[other].mid(27, 20).trimmed(), QStringLiteral("OTHER"));
    // Competitor numbers follow member order among the placed ones: SECOND is member 1 and FIRST
    // is member 3. OTHER, unplaced, comes after both.
    EXPECT_LT(second, first);
    EXPECT_LT(first, other);

    // Line of a two-letter département: "75 ", blank, league, club, name, grade.
    const QString line = t->gLignesCombattants[first];
    // The line is 51 characters: the département code padded to 3, a blank, the league, the club,
    // the name and the grade. The group's code is widened to "75 " by the draw.
    EXPECT_EQ(line, QStringLiteral("75  LIGU  75               FIRST                 1D"));
    EXPECT_EQ(line.size(), 51);
    EXPECT_EQ(t->gCodeGroupe[g1], QStringLiteral("75 "));
}

TEST(DrawOrderTest, TwoMembersWithPlacingOneBothGetARank)
{
    auto t = newDraw();
    // addMember skips the loader's demotion of a second PI 1, so the draw itself must cope with
    // two members placed first.
    addMember(*t, QStringLiteral("A"), QStringLiteral("ONE"), 1);
    addMember(*t, QStringLiteral("A"), QStringLiteral("TWO"), 1);
    addMember(*t, QStringLiteral("A"), QStringLiteral("ZERO"), 0);
    t->gMethodeTetes = WeightClassDraw::MethodeSansTetes;
    platform::SeededRandomSource random(3);
    ASSERT_TRUE(t->Tirage_Au_Sort(random).ok());
    ASSERT_EQ(t->gNbCombattants, 3);
    for (int n = 1; n <= 3; ++n)
        EXPECT_NE(slotOf(*t, n), 0) << n;
    // The ranks are: 1 for one PI-1 member, 2 left empty, then 3 and 4 drawn for the other PI-1
    // member and the PI-0 member, so the highest is 4.
    EXPECT_EQ(t->gRangMaxGroupe[1], 4);  // rank 1, rank 2 empty, two drawn ranks
}

TEST(DrawOrderTest, SectionTablesFollowTheBracketSize)
{
    // 64 present still fit the 64-slot bracket, while 65 need the 128-slot one.
    for (const int size : {64, 65}) {
        auto t = newDraw();
        for (int i = 0; i < size; ++i)
            addMember(*t, QStringLiteral("C%1").arg(i), QStringLiteral("N%1").arg(i));
        t->gMethodeTetes = WeightClassDraw::MethodeSansTetes;
        platform::SeededRandomSource random(size);
        ASSERT_TRUE(t->Tirage_Au_Sort(random).ok());
        auto expected = enrolda_test::newDraw();
        // setSections on a fresh draw gives the reference section tables for each bracket size.
        enrolda_test::setSections(*expected, size > 64);
        EXPECT_EQ(t->gTableSections, expected->gTableSections) << size;
        EXPECT_EQ(t->gDebutNiveau, expected->gDebutNiveau) << size;
        EXPECT_EQ(t->gLongueurNiveau, expected->gLongueurNiveau) << size;
        EXPECT_EQ(t->nombrePlaces(), size > 64 ? 128 : 64);
    }
}

// ---- Whole draws with scripted values ------------------------------------------------

TEST(DrawScriptedTest, ThreeCompetitorsOfThreeGroupsWithoutSeeds)
{
    auto t = newDraw();
    addMember(*t, QStringLiteral("A"), QStringLiteral("ALAIN"));
    addMember(*t, QStringLiteral("B"), QStringLiteral("BRUNO"));
    addMember(*t, QStringLiteral("C"), QStringLiteral("CYRIL"));
    t->gMethodeTetes = WeightClassDraw::MethodeSansTetes;
    QList<double> values = {
        0.9, 0.0, 0.5,  // group order B, C, A: competitors 1 = BRUNO, 2 = CYRIL, 3 = ALAIN
        0.3, 0.3, 0.3,  // each group draws rank 3 for its one member
        0.7, 0.2, 0.6,  // BRUNO: half 2, quarter 3, eighth 6 (all ties)
        0.4, 0.8,       // CYRIL: half 1 (fewer), quarter 1, eighth 2
        0.1, 0.55,      // ALAIN: half 1 (tie), quarter 2 (fewer), eighth 4
    };
    // Slots: per eighth, one turn value per member, then the four levels.
    const std::map<int, double> levelOne = {{2, 0.0}, {4, 0.0}, {6, 0.75}};
    for (int e = 1; e <= 8; ++e) {
        if (levelOne.count(e))
            values.append(0.0);  // the member's turn
        values.append({levelOne.count(e) ? levelOne.at(e) : 0.0, 0.0, 0.0, 0.0});
    }
    platform::ScriptedRandomSource random(values);
    // The second argument caps the attempts. With 1, the script must succeed on the first try, and
    // an empty reseeds() shows the source was never reseeded.
    const auto drawn = t->Tirage_Au_Sort(random, 1);
    ASSERT_TRUE(drawn.ok()) << drawn.error().message.toStdString();
    // remaining() == 0 checks that the draw consumed exactly the scripted values, in that order.
    EXPECT_EQ(random.remaining(), 0);
    EXPECT_TRUE(random.reseeds().isEmpty());

    EXPECT_EQ(t->gLignesCombattants[1].mid(27, 20).trimmed(), QStringLiteral("BRUNO"));
    EXPECT_EQ(t->gNbMoitie[1], 2);
    EXPECT_EQ(t->gNbMoitie[2], 1);
    EXPECT_EQ(slotOf(*t, 2), 9);   // eighth 2, value 1
    EXPECT_EQ(slotOf(*t, 3), 25);  // eighth 4, value 1
    EXPECT_EQ(slotOf(*t, 1), 45);  // eighth 6, value 9
}

TEST(DrawScriptedTest, OneSeedGoesToTheCursorsQuarterAndAnEighthAtRandom)
{
    auto t = newDraw();
    addMember(*t, QStringLiteral("A"), QStringLiteral("SEED"), 3, 1);
    t->gMethodeTetes = WeightClassDraw::MethodeParNumero;
    QList<double> values = {0.0, 0.0};  // group order, rank 3
    // In a 64-slot bracket, eighth 3 starts at slot 17, and a level-one value of 0.5 moves to its
    // fifth slot, 21.
    values += {0.5, 0.0};               // cursor 3 -> quarter 2; tie offset -1 -> eighth 3
    values += {0.0, 0.0, 0.0, 0.0};     // eighth 1
    values += {0.0, 0.0, 0.0, 0.0};     // eighth 2
    // Only eighth 3 holds a member, so only it consumes a turn value before its four levels.
    values += {0.0, 0.5, 0.0, 0.0, 0.0};  // eighth 3: turn, level 1 starts with 9
    for (int e = 4; e <= 8; ++e)
        values += {0.0, 0.0, 0.0, 0.0};
    platform::ScriptedRandomSource random(values);
    ASSERT_TRUE(t->Tirage_Au_Sort(random, 1).ok());
    EXPECT_EQ(random.remaining(), 0);
    EXPECT_EQ(t->gListeTetes[1], 1);
    EXPECT_EQ(slotOf(*t, 1), 16 + 5);
}

TEST(DrawScriptedTest, AnInputThatNeverBalancesEndsWithAMessageAndTheMembersIntact)
{
    auto t = newDraw();
    // Seeds 1 and 3 share a half; seed 2 holds PI 1, so the PI-2 member goes
    // opposite to it: three against one in every attempt.
    addMember(*t, QStringLiteral("A"), QStringLiteral("S1"), 3, 1);
    addMember(*t, QStringLiteral("A"), QStringLiteral("S2"), 1, 2);
    addMember(*t, QStringLiteral("A"), QStringLiteral("S3"), 3, 3);
    addMember(*t, QStringLiteral("A"), QStringLiteral("P2"), 2, 0);
    t->gMethodeTetes = WeightClassDraw::MethodeParNumero;
    t->gCodePoids = QStringLiteral(" 4");
    platform::SeededRandomSource random(5);
    // 300 attempts all fail. The error names the count, and nothing of the draw remains: no
    // competitors and every slot 0.
    const auto drawn = t->Tirage_Au_Sort(random, 300);
    ASSERT_FALSE(drawn.ok());
    EXPECT_TRUE(drawn.error().message.contains(QStringLiteral("300")));
    EXPECT_EQ(t->gNbCombattants, 0);
    for (int s = 1; s <= 128; ++s)
        ASSERT_EQ(t->gTableauPlaces[s], 0) << s;
    // The members are untouched, including the seed numbers the refused draw read.
    EXPECT_EQ(t->gEffectifGroupe[1], 4);
    EXPECT_EQ(t->gNomMembre[1][2].trimmed(), QStringLiteral("S2"));
    EXPECT_EQ(t->gPNMembre[1][3], 3);
}

TEST(DrawScriptedTest, RefusesWhatTheTablesCannotHoldBeforeDrawing)
{
    struct Case {
        const char* name;
        int present;
        int seeds;
        int method;
        const char* says;
    };
    // Each case is refused by Controle_Tirage and by Tirage_Au_Sort. random.used() == 0 shows the
    // refusal comes before any value is drawn.
    const Case cases[] = {
        {"nine seeds", 20, 9, WeightClassDraw::MethodeParNumero, "au plus 8"},
        {"129 present", 129, 0, WeightClassDraw::MethodeSansTetes, "au plus 128"},
        {"seeds 1 and 2 as pairs", 10, 2, WeightClassDraw::MethodePaires, "têtes de série 1, 2 ne correspondent"},
        {"seeds without a method", 10, 2, WeightClassDraw::MethodeRefusee, "têtes de série 1, 2 ne correspondent"},
        {"seeds with method 5", 10, 1, WeightClassDraw::MethodeSansTetes, "têtes de série 1 ne correspondent"},
        {"no one present", 0, 0, WeightClassDraw::MethodeSansTetes, "Aucun judoka présent"},
    };
    for (const Case& c : cases) {
        auto t = newDraw();
        for (int i = 0; i < c.present; ++i)
            addMember(*t, QStringLiteral("C%1").arg(i % 10), QStringLiteral("N%1").arg(i), 3,
                      i < c.seeds ? (c.seeds > 8 ? 1 : i + 1) : 0);
        t->gMethodeTetes = c.method;
        EXPECT_FALSE(t->Controle_Tirage().ok()) << c.name;
        platform::ScriptedRandomSource random({});
        const auto drawn = t->Tirage_Au_Sort(random);
        ASSERT_FALSE(drawn.ok()) << c.name;
        EXPECT_TRUE(drawn.error().message.contains(QString::fromUtf8(c.says)))
            << c.name << ": " << drawn.error().message.toStdString();
        EXPECT_EQ(random.used(), 0) << c.name;
    }
}

// ---- Slots inside an eighth ----------------------------------------------------------

// Members of eighth 1 given directly: group position and PI of each.
void fillEighth(WeightClassDraw& t, const QList<std::pair<int, int>>& members, int competitors)
{
    // The competitor count chooses the sections, so more than 64 gives 16-slot eighths. Competitor
    // i is member i, all members go into eighth 1, and gNbGroupesTirage becomes the highest group
    // index used.
    t.gNbCombattants = competitors;
    enrolda_test::setSections(t, competitors > 64);
    for (int i = 1; i <= members.size(); ++i) {
        const auto [k, pi] = members[i - 1];
        t.gGroupeCombattant[i] = k;
        t.gPICombattant[i] = pi;
        t.gListeHuitieme[1][i] = i;
        ++t.gNbHuitiemeGroupe[1][k];
        t.gNbGroupesTirage = std::max(t.gNbGroupesTirage, k);
    }
    t.gNbHuitieme[1] = int(members.size());
}

TEST(DrawSlotsTest, OneMemberTakesTheFirstSlotOfEitherHalfOfTheEighth)
{
    const struct {
        bool large;
        double levelOne;
        int slot;
    } cases[] = {{false, 0.0, 1}, {false, 0.5, 5}, {true, 0.0, 1}, {true, 0.5, 9}};
    for (const auto& c : cases) {
        auto t = newDraw();
        fillEighth(*t, {{1, 3}}, c.large ? 100 : 10);
        QList<double> values = {0.0, c.levelOne, 0.0, 0.0, 0.0};
        // The larger eighth consumes one more level value.
        if (c.large)
            values.append(0.0);
        platform::ScriptedRandomSource random(values);
        ASSERT_TRUE(t->Place_Huitieme(1, random));
        EXPECT_EQ(random.remaining(), 0);
        EXPECT_EQ(slotOf(*t, 1), c.slot) << c.large << " " << c.levelOne;
    }
}

TEST(DrawSlotsTest, PlacedFirstPartnerAndTwoPlacedFirstOthersSplitByTheSequence)
{
    // A1 (PI 1) and A2 of group 1, B and C (PI 1) of groups 2 and 3. A1 takes
    // its side first, B the other by the PI-1 count, C the side of the next
    // value, A2 the side opposite A1.
    const struct {
        double levelTwo;
        std::array<int, 4> slots;  // of A1, A2, B, C
    } cases[] = {
        {0.0, {1, 7, 5, 3}},  // level 2 is 5, 13: C joins A1's side
        {0.5, {1, 6, 5, 7}},  // level 2 is 13, 5: C joins B's side, which holds three
    };
    for (const auto& c : cases) {
        auto t = newDraw();
        fillEighth(*t, {{1, 1}, {1, 3}, {2, 1}, {3, 1}}, 20);
        // Values are consumed by kind, as the comments say: A1, then B and C, then A2, then the
        // levels of the eighth. Only the second level changes between the cases.
        platform::ScriptedRandomSource random({
            0.0,            // kind 3: A1
            0.0, 0.0,       // kind 4: B, then C
            0.0,            // kind 7: A2
            0.0, c.levelTwo, 0.0, 0.0,  // the four levels
        });
        ASSERT_TRUE(t->Place_Huitieme(1, random));
        EXPECT_EQ(random.remaining(), 0);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(slotOf(*t, n), c.slots[n - 1]) << "competitor " << n << ", level 2 " << c.levelTwo;
    }
}

TEST(DrawSlotsTest, MoreMembersThanSlotsNeverShareASlot)
{
    // Ten members of five clubs in an eighth of eight slots: two find none.
    auto t = newDraw();
    QList<std::pair<int, int>> members;
    // Clubs 1 to 5 get two members each.
    for (int i = 0; i < 10; ++i)
        members.append({1 + i % 5, 3});
    fillEighth(*t, members, 40);
    platform::SeededRandomSource random(1);
    // Place_Huitieme reports failure when members outnumber slots.
    EXPECT_FALSE(t->Place_Huitieme(1, random));
    std::array<int, 11> seen{};
    int filled = 0;
    for (int s = 1; s <= 128; ++s) {
        const int n = t->gTableauPlaces[s];
        if (n == 0)
            continue;
        ++filled;
        EXPECT_LE(s, 8) << "slot outside the eighth";
        EXPECT_EQ(++seen[n], 1) << "competitor " << n << " twice";
    }
    // The eight slots of eighth 1 are filled, each by a different competitor, and nothing lands
    // outside them.
    EXPECT_EQ(filled, 8);
}

}  // namespace
