/*
 * Tests the pool logic without any window. They check the points rule Calcul_Points_Poule on a
 * table of cell pairs, the team-class test, the category table chosen by code prefix, weight
 * codes, pool marks and fight orders. PoolRecordingTest then builds a pool database with
 * pool_test, saves bouts through Enregistre_Combat_Poule and reads back the Combat rows, the Poule
 * totals and the ranks. Each fixture test gets its own temporary folder. The ranking table
 * rewrites its database for every case, so no case sees another's rows.
 */
#include "common/fichier_categorie.h"
#include "common/pool_fight_order.h"
#include "common/pool_rows.h"
#include "tableau/frame/category_table.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/pools/pool_points.h"
#include "tableau/pools/pool_recording.h"
#include "tests/tableau/pools/pool_fixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <variant>

namespace {

using namespace tableau;

// ---- Calcul_Points_Poule -------------------------------------------------

struct PointsCase {
    // One case: the two cells given in, the Vict and Pts each side should get, and the cells as
    // the rule should leave them; name only labels the trace.
    const char* name;
    const char* a;
    const char* b;
    const char* vict1;
    const char* pts1;
    const char* vict2;
    const char* pts2;
    const char* cellA;  // the cells as the rule rewrites them
    const char* cellB;
};

// The winner's Pts follows the score it won by: 10 for ippon or two waza-ari, 7 for a waza-ari, 5
// for a yuko, 3 for a koka. The lead is read from the cells' leading digits as numbers. So "+100"
// reads as 0 and loses to "0010", and "1.5" reads as 1 and draws with "0001".
const PointsCase kPointsCases[] = {
    {"waza-ari against two koka", "0100 ", "0011 ", "1", "7", " ", "0", "0100", "0011"},
    {"leads only in koka", "0011 ", "0010 ", "1", "3", " ", "0", "0011", "0010"},
    {"leads in yuko with fewer koka", "0110 ", "0101 ", "1", "5", " ", "0", "0110", "0101"},
    {"second wins by a yuko", "0101 ", "0110 ", " ", "0", "1", "5", "0101", "0110"},
    {"two waza-ari", "0200 ", "0100 ", "1", "10", " ", "0", "0200", "0100"},
    {"ippon", "1000 ", "0000 ", "1", "10", " ", "0", "1000", "0000"},
    {"two waza-ari and a yuko", "0210 ", "0200 ", "1", "10", " ", "0", "0210", "0200"},
    {"equal scores draw", "0000 ", "0000 ", " ", "0", " ", "0", "0000", "0000"},
    {"two empty cells draw", "", "", " ", "0", " ", "0", "", ""},
    // A decision on one side (H, A, F, M) gives the bout to the other, as
    // by ippon, whatever the counts; a penalty decides nothing itself.
    {"a direct hansoku-make loses the bout", "0000H", "0000 ", " ", "0", "1", "10", "0000H", "0000"},
    {"a forfeit on the second side", "0000 ", "0000F", "1", "10", " ", "0", "0000", "0000F"},
    {"an abandon outweighs a lead", "0100A", "0001 ", " ", "0", "1", "10", "0100A", "0001"},
    {"a medical decision against an empty cell", "0000M", "", " ", "0", "1", "10", "0000M", ""},
    {"decisions on both sides: neither wins", "0000H", "1000F", " ", "0", " ", "0", "0000H", "1000F"},
    {"a penalty code decides nothing itself", "00004", "0000 ", " ", "0", " ", "0", "00004", "0000"},
    {"empty cell loses to a waza-ari", "", "0100", " ", "0", "1", "7", "", "0100"},
    {"a lone 1 wins with no points", "1", "", "1", "0", " ", "0", "1", ""},
    {"blanks around are trimmed", "  0100  ", "0000 ", "1", "7", " ", "0", "0100", "0000"},
    {"long text cut to five", "01000 X", "0000 ", "1", "7", " ", "0", "01000", "0000"},
    // A cell is worth its leading digits only: no exponent, sign or point.
    {"an exponent is a letter", "1e3", "0100", " ", "0", "1", "7", "1e3", "0100"},
    {"a sign is no digit", "+100", "0010", " ", "0", "1", "5", "+100", "0010"},
    {"reading stops at a point", "1.5", "0001", " ", "0", " ", "0", "1.5", "0001"},
    {"blanks inside are skipped", "01 0", "0100", " ", "0", "1", "0", "01 0", "0100"},
};

TEST(PoolPoints, TheRuleGivesMarksAndRewritesTheCells)
{
    // a and b are copies because Calcul_Points_Poule rewrites its arguments; the checks on a and b
    // read that rewrite.
    for (const PointsCase& c : kPointsCases) {
        SCOPED_TRACE(c.name);
        QString a = QString::fromLatin1(c.a);
        QString b = QString::fromLatin1(c.b);
        const PoolBoutMarks m = Calcul_Points_Poule(a, b);
        EXPECT_EQ(m.gVict1, QLatin1String(c.vict1));
        EXPECT_EQ(m.gPts1, QLatin1String(c.pts1));
        EXPECT_EQ(m.gVict2, QLatin1String(c.vict2));
        EXPECT_EQ(m.gPts2, QLatin1String(c.pts2));
        EXPECT_EQ(a, QLatin1String(c.cellA));
        EXPECT_EQ(b, QLatin1String(c.cellB));
        // A second run on the rewritten cells gives the same marks.
        const PoolBoutMarks again = Calcul_Points_Poule(a, b);
        EXPECT_EQ(again.gPts1, m.gPts1);
        EXPECT_EQ(again.gVict2, m.gVict2);
    }
}

TEST(PoolPoints, ATeamClassNeedsAMarkerEqualToTheTrimmedCaptionInAnyLetters)
{
    struct Case {
        const char* caption;
        const char* marker;
        bool team;
    };
    // The caption is trimmed and compared with the marker in any letter case. "EQUIPE" against
    // "EQU" shows the whole caption must match, not a prefix, and an empty marker never makes a
    // team class.
    const Case cases[] = {{" EQU ", "EQU", true}, {"equ", "EQU", true},  {"Team ", "TEAM", true},
                          {"", "", false},        {"-73", "EQU", false}, {"EQUIPE", "EQU", false}};
    for (const Case& c : cases) {
        // Only the two fields isTeamClass reads are set; the rest keep OpenClass's defaults.
        OpenClass classe;
        classe.gPoidsCategorie = QString::fromLatin1(c.caption);
        classe.gLibelleEquipe = QString::fromLatin1(c.marker);
        EXPECT_EQ(classe.isTeamClass(), c.team) << c.caption << " / " << c.marker;
    }
}

// ---- prefix table, weight code, pool code ---------------------------------

TEST(CategoryTable, PrefixesNameTheTableAndTheTeamSize)
{
    // Every prefix under the four settings of "Equipe Masculine 7 Cbt" and
    // "Equipe Féminine 7 Cbt": the seniors of a box's sex fight seven bouts
    // (team size 8) when it is ticked and five (6) when not; the men juniors
    // four (5), every other age group five, whatever the boxes.
    enum Size { BySeniorsMen, BySeniorsWomen };
    // taille is either a fixed team size or which sex's seniors box decides it.
    struct Case {
        const char* prefix;
        const char* table;
        std::variant<int, Size> taille;
    };
    // Each table name is the prefix's sex letter followed by the four-letter age group.
    const Case cases[] = {
        {"MS", "MSEN", BySeniorsMen}, {"FS", "FSEN", BySeniorsWomen}, {"MJ", "MJUN", 5}, {"MC", "MCAD", 6},
        {"MM", "MMIN", 6},            {"FM", "FMIN", 6},              {"FJ", "FJUN", 6}, {"FC", "FCAD", 6},
        {"MB", "MBEN", 6},            {"FB", "FBEN", 6},              {"MP", "MPOU", 6}, {"FP", "FPOU", 6},
    };
    for (const Case& c : cases) {
        for (const bool div7 : {false, true}) {
            for (const bool divF7 : {false, true}) {
                // For example, MS with the men's box ticked expects 8, FS with the women's box
                // clear expects 6, and MJ expects 5 under all four settings.
                int expected = 0;
                if (const int* fixed = std::get_if<int>(&c.taille))
                    expected = *fixed;
                else
                    expected = (std::get<Size>(c.taille) == BySeniorsMen ? div7 : divF7) ? 8 : 6;
                // The code of a class of the prefix, in either letter case.
                for (const QString& code : {QString::fromLatin1(c.prefix) + QStringLiteral("8"),
                                            QString::fromLatin1(c.prefix).toLower() + QStringLiteral("12")}) {
                    // categoryTableOf gives nullopt for a code whose prefix it does not know; the
                    // two spellings check that the case of the letters and the length of the
                    // number do not matter.
                    const std::optional<CategoryTable> t = categoryTableOf(code, div7, divF7);
                    ASSERT_TRUE(t) << code.toStdString();
                    EXPECT_EQ(t->gTableCategorie, QLatin1String(c.table)) << code.toStdString();
                    EXPECT_EQ(t->gTailleEquipe, expected)
                        << code.toStdString() << " men 7: " << div7 << " women 7: " << divF7;
                }
            }
        }
    }
    // None of these starts with one of the twelve prefixes above, so each gives no table even with
    // both boxes ticked.
    for (const char* outside : {"MN2", "", "M", "XS8"})
        EXPECT_FALSE(categoryTableOf(QLatin1String(outside), true, true)) << outside;
}

TEST(CategoryTable, TheWeightCodeIsTheNumberThatEndsTheCode)
{
    // weightCodeOf returns the digits that end the code: "MS12" gives "12", "MNE2" gives "2"
    // though MNE has no table, and "MSX" gives an empty string.
    EXPECT_EQ(weightCodeOf(QStringLiteral("MS3")), QStringLiteral("3"));
    EXPECT_EQ(weightCodeOf(QStringLiteral("MS12")), QStringLiteral("12"));
    EXPECT_EQ(weightCodeOf(QStringLiteral("MNE2")), QStringLiteral("2"));
    EXPECT_EQ(weightCodeOf(QStringLiteral("MSX")), QString());
}

TEST(PoolMark, PoolsOneToSixteenFitTwoCharacters)
{
    using common::Fichier_Categorie::poolMark;
    // Pools 1 to 9 give P and the digit, and 10 onward go on with letters, so 10 gives PA and 16
    // gives PG. Outside 1 to 16 the mark is empty, so it always fits two characters.
    const std::pair<int, const char*> cases[] = {{1, "P1"},  {9, "P9"},  {10, "PA"}, {11, "PB"},
                                                 {16, "PG"}, {0, ""},    {17, ""}};
    for (const auto& [pool, mark] : cases)
        EXPECT_EQ(poolMark(pool), QLatin1String(mark)) << pool;
}

TEST(PoolMark, AMarkIsToldFromADepartement)
{
    using common::Fichier_Categorie::isPoolMark;
    // A mark is P followed by 1 to 9 or A to G, in any case and with blanks trimmed. "PH" (pool
    // 17), "P0" and "P10" are refused, and "08" and "2A" stay département codes.
    const std::pair<const char*, bool> cases[] = {{"P1", true},  {"pg", true},  {" PA ", true}, {"08", false},
                                                  {"2A", false}, {"", false},   {"PH", false},  {"P0", false},
                                                  {"P", false},  {"P10", false}};
    for (const auto& [dep, mark] : cases)
        EXPECT_EQ(isPoolMark(QLatin1String(dep)), mark) << dep;
}

// ---- fight orders ----------------------------------------------------------

TEST(PoolFightOrder, OrdersHoldEveryPairOnceAndPrintAsBefore)
{
    // A pool of n holds n(n-1)/2 bouts, e.g. 15 for six. The pair is looked up larger place first,
    // so each pair must be found whichever side is named first.
    for (int size = 2; size <= 6; ++size) {
        const auto order = common::poolFightOrder(size);
        EXPECT_EQ(int(order.size()), size * (size - 1) / 2) << size;
        for (int a = 1; a <= size; ++a)
            for (int b = a + 1; b <= size; ++b)
                EXPECT_TRUE(common::poolBoutPosition(size, b, a)) << size << ": " << a << "x" << b;
    }
    // The printed texts keep their exact blanks: a trailing blank after three, four and six
    // fighters but none after five, and no text at all for a pool of two.
    EXPECT_EQ(common::poolFightOrderText(3), QStringLiteral(": 1x2 - 2x3 - 1x3 "));
    EXPECT_EQ(common::poolFightOrderText(4), QStringLiteral(": 1x2 - 3x4 - 1x3 - 2x4 - 1x4 - 2x3 "));
    EXPECT_EQ(common::poolFightOrderText(5),
              QStringLiteral(": 4x5 - 1x2 - 3x4 - 1x5 - 2x3 - 1x4 - 3x5 - 2x4 - 1x3 - 2x5"));
    EXPECT_EQ(common::poolFightOrderText(6), QStringLiteral(": 1x2 - 3x4 - 5x6 - 1x4 - 3x6 - 5x2 - 1x3 - 2x6 - 4x5 "
                                                            "- 1x6 - 2x4 - 3x5 - 4x6 - 1x5 - 2x3"));
    EXPECT_EQ(common::poolFightOrderText(2), QString());
    // In the order of six, 1x2, 3x4, 5x6, 1x4, 3x6, 5x2, the pair 2 and 5 is at position 5
    // counting from zero, written there as 5x2.
    EXPECT_EQ(common::poolBoutPosition(6, 2, 5), 5);
    // The order of five opens with 4x5, not 1x2, and the first PoolBout's caption gives it as
    // written.
    EXPECT_EQ(common::poolFightOrder(5)[0].caption(), QStringLiteral("4x5"));
}

// ---- save and ranking on a pool database -----------------------------------

class PoolRecordingTest : public ::testing::Test {
protected:
    // The file name matches the default code "MS3" that save() passes as the category code.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("MS3.mdb"));
    }

    // Creates the bout's rows as a selection does, then saves it from the cells.
    platform::Result<PoolSaveOutcome> save(int pool, int a, int b, const QString& cellA, const QString& cellB,
                                           bool team = false, const QString& code = QStringLiteral("MS3"))
    {
        // The file is opened, never created: each test writes the pool database before its first
        // save.
        auto opened = platform::Database::open(path_, platform::Database::Mode::OpenExisting);
        if (!opened.ok())
            return opened.error();
        platform::Database& db = opened.value();
        const QString p = QString::number(pool);
        // Both rows of the pair are inserted only when readCombat finds none. A second save of the
        // same pair therefore reuses its rows, which ABoutSavedTwiceCountsOnce relies on. The
        // insert's result is not checked.
        for (const auto& [own, opp] : {std::pair{a, b}, std::pair{b, a}}) {
            auto row = common::Base_Categorie::readCombat(db, p, own, opp);
            if (row.ok() && !row.value()) {
                (void)db.exec(QStringLiteral("INSERT INTO Combat (Poule, Combattant, Adversaire, Nom) VALUES (?, ?, ?, ?)"),
                              {p, QString::number(own), QString::number(opp), nameOf(pool, own)});
            }
        }
        PoolBoutToSave bout;
        bout.pool = pool;
        bout.place1 = a;
        bout.place2 = b;
        // Names come from the Poule rows, so Combat's Nom matches the fighter at each place.
        bout.nom1 = nameOf(pool, a);
        bout.nom2 = nameOf(pool, b);
        bout.cell1 = cellA;
        bout.cell2 = cellB;
        bout.team = team;
        // The ranking target points at the temporary folder; beforeWriteBack_ is handed over as
        // the fixture holds it.
        RankingTarget target;
        target.folder = dir_.path();
        target.codeCategorie = code;
        target.beforeWriteBack = beforeWriteBack_;
        // The result is what the save gives: an outcome holding the rewritten cells and the ranks,
        // or the error that stopped it.
        return Enregistre_Combat_Poule(db, bout, target);
    }

    // With pool_test::pool the names are A, B, C...; a place with no row gives "<no row>" from
    // pool_test::value.
    QString nameOf(int pool, int place)
    {
        return pool_test::value(path_, QStringLiteral("SELECT Nom FROM Poule WHERE Poule = ? AND Place = ?"),
                                {QString::number(pool), QString::number(place)})
            .toString();
    }

    // The column is put into the SQL text, while pool and place are bound as parameters.
    QVariant poule(const char* column, int pool, int place)
    {
        return pool_test::value(path_, QStringLiteral("SELECT %1 FROM Poule WHERE Poule = ? AND Place = ?").arg(QLatin1String(column)),
                                {QString::number(pool), QString::number(place)});
    }

    QVariant combat(const char* column, int pool, int a, int b)
    {
        return pool_test::value(
            path_,
            QStringLiteral("SELECT %1 FROM Combat WHERE Poule = ? AND Combattant = ? AND Adversaire = ?").arg(QLatin1String(column)),
            {QString::number(pool), QString::number(a), QString::number(b)});
    }

    // Each test gets a new folder, removed with the fixture.
    QTemporaryDir dir_;
    QString path_;
    std::function<void()> beforeWriteBack_;
};

// A bout between places a and b, with the cell typed for each side in that order.
struct RankBout {
    int a;
    int b;
    const char* scoreA;
    const char* scoreB;
};

struct RankCase {
    const char* name;
    QList<RankBout> bouts;
    bool team;
    // nullopt means the place's Pts must be NULL; only Pts is checked then, not Vict.
    QList<std::optional<std::pair<int, int>>> victPts;  // per place; nullopt: no totals
    // The expected Classement of each place; an empty string also stands for NULL, since a NULL
    // value reads as an empty string.
    QList<const char*> ranks;
};

TEST_F(PoolRecordingTest, APoolRanksOnVictoriesThenPointsATeamPoolOnEncountersWonFirst)
{
    using VP = std::optional<std::pair<int, int>>;
    // A team cell "NvP" gives N bouts won and P points, and a team's Vict and Pts are sums over
    // its encounters. In the second team case, team 1 totals 4+3 = 7 and 12+60 = 72.
    const QList<RankCase> cases = {
        // 2 wins two bouts by koka (6 points), 1 one by ippon (10).
        {"two wins rank above one, whatever the points",
         {{1, 2, "0000", "0001"}, {2, 3, "0001", "0000"}, {1, 3, "1000", "0000"}},
         false,
         {VP{{1, 10}}, VP{{2, 6}}, VP{{0, 0}}},
         {"2", "1", "3"}},
        {"equal victories, points decide",
         {{1, 2, "1000", "0000"}, {2, 3, "0001", "0000"}, {1, 3, "0000", "0100"}},
         false,
         {VP{{1, 10}}, VP{{1, 3}}, VP{{1, 7}}},
         {"1", "3", "2"}},
        // Each beat another: their results cannot order them, a deciding
        // contest does; no rank until then.
        {"full tie in a circle, no rank",
         {{1, 2, "0100", "0000"}, {2, 3, "0100", "0000"}, {1, 3, "0000", "0100"}},
         false,
         {VP{{1, 7}}, VP{{1, 7}}, VP{{1, 7}}},
         {"", "", ""}},
        {"two level on victories and points, the winner of their bout first",
         {{1, 2, "0000", "0100"}, {2, 3, "0000", "0001"}, {1, 3, "0100", "0000"}},
         false,
         {VP{{1, 7}}, VP{{1, 7}}, VP{{1, 3}}},
         {"2", "1", "3"}},
        {"two pairs level, each ordered by its bout",
         {{1, 2, "0000", "0100"}, {2, 3, "0100", "0000"}, {1, 3, "0100", "0000"}, {1, 4, "0000", "0100"},
          {2, 4, "0000", "0100"}, {3, 4, "0100", "0000"}},
         false,
         {VP{{1, 7}}, VP{{2, 14}}, VP{{1, 7}}, VP{{2, 14}}},
         {"3", "2", "4", "1"}},
        // 1, 2 and 3 level on two wins each: 3 beat both others, 2 beat 1.
        {"three level, ordered by their wins over one another",
         {{1, 2, "0000", "0100"}, {1, 3, "0000", "0100"}, {2, 3, "0000", "0100"}, {1, 4, "0100", "0000"},
          {1, 5, "0100", "0000"}, {2, 4, "0100", "0000"}, {2, 5, "0000", "0100"}, {3, 4, "0000", "0100"},
          {3, 5, "0000", "0100"}, {4, 5, "0000", "0100"}},
         false,
         {VP{{2, 14}}, VP{{2, 14}}, VP{{2, 14}}, VP{{1, 7}}, VP{{3, 21}}},
         {"4", "3", "2", "5", "1"}},
        {"no saved bout ranks last", {{2, 3, "0000", "0001"}}, false, {std::nullopt, VP{{0, 0}}, VP{{1, 3}}}, {"3", "2", "1"}},
        // As README says: while bouts remain, a fighter who lost his only
        // bout stands above those still to fight, who stand in place order.
        {"while bouts remain, those who fought first, the others in place order",
         {{3, 4, "0000", "0001"}},
         false,
         {std::nullopt, std::nullopt, VP{{0, 0}}, VP{{1, 3}}},
         {"3", "4", "2", "1"}},
        // Team 1 wins both its encounters by three bouts to two, each by
        // koka, and loses the two by ippon; team 3 wins none.
        {"team pool: encounters won first, whatever the bouts and points",
         {{1, 2, "3v9", "2v20"}, {2, 3, "3v9", "2v20"}, {1, 3, "3v9", "2v20"}},
         true,
         {VP{{6, 18}}, VP{{5, 29}}, VP{{4, 40}}},
         {"1", "2", "3"}},
        {"team pool: one encounter each, bouts won decide before points",
         {{1, 2, "4v12", "3v9"}, {2, 3, "5v15", "2v6"}, {1, 3, "3v60", "4v12"}},
         true,
         {VP{{7, 72}}, VP{{8, 24}}, VP{{6, 18}}},
         {"2", "1", "3"}},
        // 1 and 3 are level on every count: 3 beat 1.
        {"team pool: equal encounters, bouts and points, the winner of their encounter first",
         {{1, 2, "4v27", "3v20"}, {2, 3, "4v30", "3v21"}, {1, 3, "3v22", "4v28"}},
         true,
         {VP{{7, 49}}, VP{{7, 50}}, VP{{7, 49}}},
         {"3", "1", "2"}},
        // As the score sheet decides: equal bouts won, more points wins the
        // encounter.
        {"team pool: an encounter of equal bouts is won on points",
         {{1, 2, "3v30", "3v20"}, {1, 3, "3v30", "2v20"}, {2, 3, "4v40", "1v10"}},
         true,
         {VP{{6, 60}}, VP{{7, 60}}, VP{{3, 30}}},
         {"1", "2", "3"}},
        // Level on bouts and points, 1 - 2 goes to the winner of its
        // deciding bout, marked with its result: 2 wins two encounters.
        {"team pool: a level encounter is won by its deciding bout",
         {{1, 2, "3v30", "3v30+"}, {1, 3, "4v40", "3v30"}, {2, 3, "4v40", "3v30"}},
         true,
         {VP{{7, 70}}, VP{{7, 70}}, VP{{6, 60}}},
         {"2", "1", "3"}},
        // 1, 2 and 3 beat one another in a circle, level on every count;
        // each met 4 in an encounter saved level, waiting for its deciding
        // bout: the pool is not fought to its end, and the three keep ranks
        // in place order until it is.
        {"team pool: a circle keeps its ranks while an encounter waits for its deciding bout",
         {{1, 2, "4v40", "3v30"}, {2, 3, "4v40", "3v30"}, {1, 3, "3v30", "4v40"}, {1, 4, "3v30", "3v30"},
          {2, 4, "3v30", "3v30"}, {3, 4, "3v30", "3v30"}},
         true,
         {VP{{10, 100}}, VP{{10, 100}}, VP{{10, 100}}, VP{{9, 90}}},
         {"1", "2", "3", "4"}},
        // Their deciding bouts fought, 4 lost all three: the circle is level
        // for good, left to its deciding contest.
        {"team pool: the same circle once every encounter has its winner",
         {{1, 2, "4v40", "3v30"}, {2, 3, "4v40", "3v30"}, {1, 3, "3v30", "4v40"}, {1, 4, "3v30+", "3v30"},
          {2, 4, "3v30+", "3v30"}, {3, 4, "3v30+", "3v30"}},
         true,
         {VP{{10, 100}}, VP{{10, 100}}, VP{{10, 100}}, VP{{9, 90}}},
         {"", "", "", "4"}},
    };
    for (const RankCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is removed and rewritten for each case, so totals and ranks never carry over
        // between cases.
        QFile::remove(path_);
        // The pool's size is the number of places in victPts.
        const int size = int(c.victPts.size());
        pool_test::writePoolDatabase(path_, pool_test::pool(QStringLiteral("1"), size));
        for (const RankBout& b : c.bouts) {
            // Bouts are saved in the listed order, and the totals and ranks are checked only after
            // the last save.
            auto saved = save(1, b.a, b.b, QString::fromLatin1(b.scoreA), QString::fromLatin1(b.scoreB), c.team);
            ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
        }
        for (int place = 1; place <= size; ++place) {
            const VP& expected = c.victPts[place - 1];
            if (expected) {
                EXPECT_EQ(poule("Vict", 1, place).toInt(), expected->first) << place;
                EXPECT_EQ(poule("Pts", 1, place).toInt(), expected->second) << place;
            } else {
                EXPECT_TRUE(poule("Pts", 1, place).isNull()) << place;
            }
            EXPECT_EQ(poule("Classement", 1, place).toString(), QLatin1String(c.ranks[place - 1])) << place;
        }
    }
}

TEST_F(PoolRecordingTest, RowsHoldScoreMarksAndPoints)
{
    pool_test::writePoolDatabase(path_, pool_test::pool(QStringLiteral("1"), 3));
    // Place 1 leads by a waza-ari, so it wins with 7, though its cell was typed with a leading
    // blank.
    auto saved = save(1, 1, 2, QStringLiteral(" 0100"), QStringLiteral("0011 "));
    ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
    // The first row keeps the cell as typed, the second is stored after the
    // rule trimmed it.
    EXPECT_EQ(combat("score", 1, 1, 2).toString(), QStringLiteral(" 0100"));
    EXPECT_EQ(combat("Vict", 1, 1, 2).toString(), QStringLiteral("1"));
    EXPECT_EQ(combat("Pts", 1, 1, 2).toString(), QStringLiteral("7"));
    EXPECT_EQ(combat("score", 1, 2, 1).toString(), QStringLiteral("0011"));
    EXPECT_EQ(combat("Vict", 1, 2, 1).toString(), QStringLiteral(" "));
    EXPECT_EQ(combat("Pts", 1, 2, 1).toString(), QStringLiteral("0"));
    EXPECT_EQ(combat("Nom", 1, 2, 1).toString(), QStringLiteral("B"));
    // The outcome gives back the cell as the rule rewrote it, without the blank.
    EXPECT_EQ(saved.value().cell1, QStringLiteral("0100"));
    EXPECT_EQ(saved.value().ranks.value(1), QStringLiteral("1"));

    // A draw stores " " and "0" in both rows; empty cells store one blank.
    ASSERT_TRUE(save(1, 2, 3, QString(), QString()).ok());
    EXPECT_EQ(combat("score", 1, 2, 3).toString(), QStringLiteral(" "));
    EXPECT_EQ(combat("Vict", 1, 3, 2).toString(), QStringLiteral(" "));
    EXPECT_EQ(combat("Pts", 1, 3, 2).toString(), QStringLiteral("0"));

    // A score over five characters is trimmed and cut in both rows.
    ASSERT_TRUE(save(1, 1, 3, QStringLiteral("  1000 H"), QStringLiteral("0000   X")).ok());
    // "  1000 H" is trimmed to "1000 H", six characters, then cut to its first five, "1000 ".
    EXPECT_EQ(combat("score", 1, 1, 3).toString(), QStringLiteral("1000 "));
    EXPECT_EQ(combat("score", 1, 3, 1).toString(), QStringLiteral("0000 "));
}

TEST_F(PoolRecordingTest, ATeamEncounterStoresItsVictoriesAndPoints)
{
    pool_test::writePoolDatabase(path_, pool_test::pool(QStringLiteral("1"), 3));
    // The same encounter is saved twice: the second save replaces the first, so place 1's Pts
    // stays 27 and does not become 54.
    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(save(1, 1, 2, QStringLiteral("4v27"), QStringLiteral("3v20"), true).ok());
        EXPECT_EQ(combat("score", 1, 1, 2).toString(), QStringLiteral("4v27"));
        EXPECT_EQ(combat("Vict", 1, 1, 2).toString(), QStringLiteral("4"));
        EXPECT_EQ(combat("Pts", 1, 1, 2).toString(), QStringLiteral("27"));
        EXPECT_EQ(combat("Vict", 1, 2, 1).toString(), QStringLiteral("3"));
        EXPECT_EQ(combat("Pts", 1, 2, 1).toString(), QStringLiteral("20"));
        EXPECT_EQ(poule("Pts", 1, 1).toInt(), 27);
    }
}

TEST_F(PoolRecordingTest, ABoutSavedTwiceCountsOnce)
{
    pool_test::writePoolDatabase(path_, pool_test::pool(QStringLiteral("1"), 4));
    ASSERT_TRUE(save(1, 1, 2, QStringLiteral("1000"), QStringLiteral("0000")).ok());
    ASSERT_TRUE(save(1, 1, 3, QStringLiteral("0100"), QStringLiteral("0000")).ok());
    ASSERT_TRUE(save(1, 1, 4, QStringLiteral("0000"), QStringLiteral("0010")).ok());
    // Place 1 has won 1x2 by ippon (10) and 1x3 by waza-ari (7), and lost 1x4 by a koka: 2
    // victories and 17 points.
    EXPECT_EQ(poule("Vict", 1, 1).toInt(), 2);
    EXPECT_EQ(poule("Pts", 1, 1).toInt(), 17);
    // Saved again with another result: replaced, not added.
    ASSERT_TRUE(save(1, 1, 2, QStringLiteral("0000"), QStringLiteral("0001")).ok());
    // With 1x2 now lost by a koka, place 1 keeps only the waza-ari, 7, and place 2 gets the koka's
    // 3 and one victory.
    EXPECT_EQ(poule("Vict", 1, 1).toInt(), 1);
    EXPECT_EQ(poule("Pts", 1, 1).toInt(), 7);
    EXPECT_EQ(poule("Vict", 1, 2).toInt(), 1);
    EXPECT_EQ(poule("Pts", 1, 2).toInt(), 3);
    auto db = platform::Database::open(path_, platform::Database::Mode::OpenExisting);
    // poolTotals reads the same totals back; the entry for 1 agrees with the 7 stored for place 1.
    auto totals = poolTotals(db.value(), QStringLiteral("1"));
    ASSERT_TRUE(totals.ok());
    EXPECT_EQ(totals.value().value(1).points, 7);
}

TEST_F(PoolRecordingTest, AFailedSaveWritesNothing)
{
    pool_test::writePoolDatabase(path_, pool_test::pool(QStringLiteral("1"), 3));
    ASSERT_TRUE(save(1, 1, 2, QStringLiteral("1000"), QStringLiteral("0000")).ok());
    {
        // The braces end this Database object before save() opens the file with its own.
        auto db = platform::Database::open(path_, platform::Database::Mode::OpenExisting);
        // The ranking's update of Classement fails: the column is gone.
        ASSERT_TRUE(db.value().exec(QStringLiteral("ALTER TABLE Poule RENAME COLUMN Classement TO Rang")).ok());
    }
    // The bout's rows are written before the ranking's update of Classement, which is the step
    // that fails here.
    auto saved = save(1, 2, 3, QStringLiteral("1000"), QStringLiteral("0000"));
    ASSERT_FALSE(saved.ok());
    // The Combat row exists because save() inserted it, but its score stays NULL. Place 3's Pts
    // also stays NULL, so nothing of the failed save remains.
    EXPECT_TRUE(combat("score", 1, 2, 3).isNull());
    EXPECT_TRUE(poule("Pts", 1, 3).isNull());
}

}  // namespace
