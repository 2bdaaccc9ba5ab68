/*
 * Checks the team-encounter code from its scoring rules to the files it writes. The path runs like
 * this: TeamEncounter::open takes a class and two club names, prepareTeam imports each club's
 * fighters and gives the pair a slot, blankSheet and fillSheet build the sheet from the line-up,
 * recount and winner score it, storeEncounter and rewriteBoutRows write Combattants1 and
 * equipecbt, and recordBracketEncounter puts the winner into the draw file's node. Every fixture
 * works in its own temporary folder, so no test sees another's files. EncounterSaveTest adds a
 * category of two clubs of seven fighters, with a namesake DUPONT on each side.
 */
#include "tableau/teams/encounter_save.h"
#include "tableau/teams/encounter_sheet.h"
#include "tableau/teams/team_composition.h"
#include "tableau/teams/team_database.h"
#include "tableau/teams/team_encounter.h"
#include "tableau/teams/team_import.h"
#include "tests/common/hand_draw_record.h"
#include "tests/support/test_files.h"
#include "tests/tableau/teams/team_fixture.h"

#include "common/score_rencontre.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <optional>

using namespace tableau;
using namespace team_test;

namespace {

// Fixture for tests that need a folder. The category file is written there, and encounters are
// opened on bracketClass of that folder unless a class is given.
class TeamEncounterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If the temporary directory could not be made, folder_ would name nowhere and every file
        // step below would fail for an unrelated reason.
        ASSERT_TRUE(dir_.isValid());
        // The trailing slash lets the tests build paths by plain concatenation, as folder_ +
        // "MSEN.DBF".
        folder_ = dir_.path() + QLatin1Char('/');
    }

    void writeCategory(const QList<CategoryRow>& rows)
    {
        // Every test here uses the one category MSEN. A test that never calls this has no category
        // file, and the missing-file test relies on that.
        test_category::writeCategory(folder_ + QStringLiteral("MSEN.DBF"), rows);
    }

    // A default EncounterClass has an empty codeCategorie, and that is what selects
    // bracketClass(folder_). Tests that need other division settings pass a filled class instead.
    TeamEncounter open(const QString& t1, const QString& t2, EncounterClass c = {})
    {
        if (c.codeCategorie.isEmpty())
            c = bracketClass(folder_);
        auto e = TeamEncounter::open(c, t1, t2);
        EXPECT_TRUE(e.ok()) << e.error().message.toStdString();
        return std::move(e.value());
    }

    // Both teams prepared and their sheet sides filled.
    EncounterSheet prepare(TeamEncounter& e)
    {
        // Passing true lets each side import its club and take a slot.
        // WithoutTheRightNothingIsImportedOrAllocated shows that false leaves slot 0 and no rows.
        for (int side = 0; side < 2; ++side) {
            auto imported = e.prepareTeam(side, true);
            EXPECT_TRUE(imported.ok()) << imported.error().message.toStdString();
        }
        // The returned sheet is blank. Tests that need the names call fillSheet for each side
        // themselves.
        return e.blankSheet();
    }

    QTemporaryDir dir_;
    QString folder_;
};

// Points go by the first of the four digits (ippon, waza-ari, yuko, koka) that differs: 10, 7, 5
// or 3. Two waza-ari count as an ippon. The fifth character is never compared, so "0010 " against
// "0010H" scores 0.
TEST(EncounterRecount, BoutPointsFollowTheSheetsTable)
{
    struct Case {
        const char* name;
        const char* winner;
        const char* loser;
        int points;
    };
    // "0200" against "0130" gives 10 even though the loser holds three yukos: the waza-ari digit
    // differs first, and two of them make an ippon.
    const Case cases[] = {
        {"ippon", "1000", "0100", 10},        {"two waza-ari", "0200", "0130", 10},
        {"three waza-ari", "0300", "0100", 7}, {"yuko differs", "0110", "0100", 5},
        {"koka differs", "0011", "0010", 3},  {"nothing differs", "0010 ", "0010H", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boutPoints(QLatin1String(c.winner), QLatin1String(c.loser)), c.points) << c.name;
}

// A five-bout encounter: bouts 1 and 5 team 1's, 2 and 4 team 2's, bout 3
// with team 1's fighter alone; `change` then sets what each case changes.
struct DefaultCase {
    // Shown with the case's totals when an expectation fails.
    const char* name;
    std::function<void(EncounterSheet&)> change;
    // Bouts won by team 1 and team 2, in that order.
    std::array<int, 2> victories;
    // Points per team, 10 for each default win, as the first case's 30 against 20 shows.
    std::array<int, 2> points;
    bool needsDecider;
    // The side that won the deciding bout, or empty when it decided nothing.
    std::optional<int> decided;
    // What encounterWinner gives for the totals, empty while the encounter is level or undecided.
    std::optional<int> winner;
};

TEST(EncounterRecount, ABoutWithOneSideEmptyIsWonByDefaultAndALevelEncounterByItsDecidingBout)
{
    // Overwrites team 1's default win in bout 3 with the taken-back score. The second
    // settleDefaultWins call in the loop must leave this mark in place.
    const auto takenBack = [](EncounterSheet& s) { s.rows[3].score[0] = kDefaultTakenBackScore; };
    const DefaultCase cases[] = {
        {"two bouts each and a default win: three to two", [](EncounterSheet&) {}, {3, 2}, {30, 20}, false, {}, 0},
        {"the default win taken back: level, a deciding bout needed", takenBack, {2, 2}, {20, 20}, true, {}, {}},
        {"the deciding bout decides, never a bout won",
         [&](EncounterSheet& s) {
             takenBack(s);
             // Deciding bout at the weight of bout 2, which has both fighters, won by team 2. It
             // sets decided and winner to 1 but leaves victories at 2 to 2.
             s.decider = {2, {QStringLiteral("0000 "), QStringLiteral("1000 ")}};
         },
         {2, 2}, {20, 20}, true, 1, 1},
        {"a deciding bout at the weight of a bout without two fighters decides nothing",
         [&](EncounterSheet& s) {
             takenBack(s);
             // Bout 3 has no team-2 fighter, so a deciding bout at its weight is ignored even
             // though team 1 won it.
             s.decider = {3, {QStringLiteral("1000 "), QStringLiteral("0000 ")}};
         },
         {2, 2}, {20, 20}, true, {}, {}},
        {"level while a bout is not fought: no deciding bout yet",
         [&](EncounterSheet& s) {
             takenBack(s);
             // With bouts 4 and 5 emptied, only bouts 1 and 2 count (1 to 1, 10 to 10). Unfought
             // bouts with two fighters hold back any call for a deciding bout, and the one typed
             // in counts nothing.
             s.rows[4].score = {};
             s.rows[5].score = {};
             s.decider = {2, {QStringLiteral("0000 "), QStringLiteral("1000 ")}};
         },
         {1, 1}, {10, 10}, false, {}, {}},
        {"the bouts decide: a deciding bout fought all the same counts nothing",
         [](EncounterSheet& s) { s.decider = {2, {QStringLiteral("0000 "), QStringLiteral("1000 ")}}; },
         {3, 2}, {30, 20}, false, {}, 0},
        {"a bout with both sides empty is no bout",
         [](EncounterSheet& s) {
             // A row with no fighter on either side and no score is skipped entirely. What is left
             // is 2 to 2, 20 to 20, so a deciding bout is needed.
             s.rows[3].fighter = {};
             s.rows[3].score = {};
         },
         {2, 2}, {20, 20}, true, {}, {}},
    };
    for (const DefaultCase& c : cases) {
        EncounterSheet sheet;
        // Team size 6 gives five bouts in rows 1 to 5. Row 0 is never a bout: the bout count is
        // the team size less one, as EncounterDecided's sizes 8, 5 and 6 show.
        sheet.tailleEquipe = 6;
        for (int r = 1; r <= 5; ++r)
            sheet.rows[std::size_t(r)].fighter = {QStringLiteral("A%1").arg(r), r == 3 ? QString() : QStringLiteral("B%1").arg(r)};
        // Row 0 is left empty to match the 1-based rows. Bout 3's boxes are left empty so that the
        // default win has to come from settleDefaultWins.
        const char* scores[6][2] = {{}, {"1000 ", "0000 "}, {"0000 ", "1000 "}, {"", ""}, {"0000 ", "1000 "},
                                    {"1000 ", "0000 "}};
        for (int r = 1; r <= 5; ++r)
            sheet.rows[std::size_t(r)].score = {QLatin1String(scores[r][0]), QLatin1String(scores[r][1])};
        // Never saved, the present fighter wins.
        sheet.settleDefaultWins();
        EXPECT_EQ(sheet.rows[3].score, (std::array<QString, 2>{kDefaultWinScore, QString()})) << c.name;
        c.change(sheet);
        sheet.settleDefaultWins();  // a win taken back stays so
        // recount works only from the rows and the decider, so every case starts from the same
        // freshly built sheet.
        const EncounterTotals totals = sheet.recount();
        EXPECT_EQ(totals.victories, c.victories) << c.name;
        EXPECT_EQ(totals.points, c.points) << c.name;
        EXPECT_EQ(sheet.needsDecider(), c.needsDecider) << c.name;
        EXPECT_EQ(totals.decided, c.decided) << c.name;
        EXPECT_EQ(encounterWinner(totals), c.winner) << c.name;
    }
}

TEST(EncounterRecount, TheDecidingBoutsWinnerIsMarkedInItsTotalsText)
{
    // Totals of 2 to 2 bouts and 20 to 20 points, with the deciding bout won by side 1.
    const EncounterTotals totals{{2, 2}, {20, 20}, 1};
    // Only the deciding bout's winner gets the "+" mark. Side 0's text stays plain.
    EXPECT_EQ(scoreRencontre(totals, 0), QStringLiteral("2v20"));
    EXPECT_EQ(scoreRencontre(totals, 1), QStringLiteral("2v20+"));
    // decidedSide compares the two texts and returns the side whose text carries "+", ignoring a
    // trailing space. With no mark on either side, as in "4v27" against "3v30", it returns
    // nothing.
    EXPECT_EQ(decidedSide(QStringLiteral("2v20"), QStringLiteral("2v20+ ")), 1);
    EXPECT_EQ(decidedSide(QStringLiteral("3v30+"), QStringLiteral("3v30")), 0);
    EXPECT_EQ(decidedSide(QStringLiteral("4v27"), QStringLiteral("3v30")), std::nullopt);
    // Seven bouts make at most 7v70: the mark always fits the field.
    EXPECT_EQ(common::Score_Rencontre::fromTotals(7, 70, true).field(), QStringLiteral("7v70+"));
}

TEST(EncounterRecount, TotalsCountEveryRowAndNeverAccumulate)
{
    EncounterSheet sheet;
    sheet.tailleEquipe = 6;
    // An empty sheet recounts to all-zero totals with nothing decided.
    EXPECT_EQ(sheet.recount(), EncounterTotals{});
    sheet.rows[1].score = {QStringLiteral("1000 "), QStringLiteral("0100 ")};  // team 1: 10
    // "0010" against "0011": the koka digit differs first, so team 2 takes a win worth 3.
    sheet.rows[2].score = {QStringLiteral("0010"), QStringLiteral("0011")};    // team 2: 3
    // The digits are equal, and the H in the fifth character gives no victory.
    sheet.rows[3].score = {QStringLiteral("0010H"), QStringLiteral("0010 ")};  // no victory
    sheet.rows[4].score = {QString(), QString()};
    const EncounterTotals once = sheet.recount();
    EXPECT_EQ(once.victories, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(once.points, (std::array<int, 2>{10, 3}));
    // A second recount gives the same totals, which shows they are rebuilt from the rows and never
    // added to the last result.
    EXPECT_EQ(sheet.recount(), once);
    EXPECT_EQ(encounterWinner(once), 0);
    // Victories are level at 3 to 3, so points decide: 10 against 7 gives team 2.
    EXPECT_EQ(encounterWinner({{3, 3}, {7, 10}, {}}), 1);
    // Level in bouts and points with no deciding bout: no winner.
    EXPECT_EQ(encounterWinner({{3, 3}, {7, 7}, {}}), std::nullopt);
    // More bouts won beats more points: 4 to 3 wins even at 27 against 30.
    EXPECT_EQ(encounterWinner({{4, 3}, {27, 30}, {}}), 0);
}

// An encounter hands on a winner only once it is decided: no bout of two
// fighters left unfought, or the bouts left unable to change who wins (the
// other team winning every one by ippon, ten points each, still losing).
// Each case: the team size, the scores of the bouts as typed ("" an empty
// box; "-" a bout with team 2's fighter missing, team 1's scored as it
// stands), and the winner the sheet gives.
struct DecidedCase {
    // Used as the generated test name, so it must be a valid identifier.
    const char* name;
    int tailleEquipe;
    QList<std::array<const char*, 2>> bouts;
    std::optional<int> winner;
    // The bouts with two fighters and no result, in bout order.
    QList<int> unfought;
};

// Lets googletest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const DecidedCase& c, std::ostream* os)
{
    *os << c.name;
}

class EncounterDecided : public ::testing::TestWithParam<DecidedCase> {};

TEST_P(EncounterDecided, AWinnerOnlyOnceTheBoutsLeftCannotChangeIt)
{
    const DecidedCase& c = GetParam();
    EncounterSheet sheet;
    sheet.tailleEquipe = c.tailleEquipe;
    // Bouts beyond c.bouts fall back to two empty boxes through value()'s default, and so stay
    // unfought.
    for (int r = 1; r <= sheet.boutCount(); ++r) {
        EncounterSheet::Row& row = sheet.rows[std::size_t(r)];
        const auto& [left, right] = c.bouts.value(r - 1, {"", ""});
        // "-" on the right takes away team 2's fighter and its score. Team 1's box keeps whatever
        // was typed, here an ippon.
        row.fighter = {QStringLiteral("A%1").arg(r), QLatin1String(right) == QLatin1String("-") ? QString() : QStringLiteral("B%1").arg(r)};
        row.score = {QLatin1String(left), QLatin1String(right) == QLatin1String("-") ? QString() : QLatin1String(right)};
    }
    // Both checks run on a sheet that was never recounted, so winner() and unfoughtBouts() work
    // from the rows themselves.
    EXPECT_EQ(sheet.winner(), c.winner);
    EXPECT_EQ(sheet.unfoughtBouts(), c.unfought);
}

// FourBoutsTwoToNilTheOtherCanStillLevel: 2 to 0 with 20 points and two bouts left. Two ippons for
// team 2 would make 2 to 2 at 20 to 20, so there is no winner yet. At 3 to 0 with one left, 3 to 1
// is the best team 2 can do, so it is decided.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncounterDecided,
    ::testing::Values(
        DecidedCase{"SevenBoutsOneFought", 8, {{"1000", "0000"}}, std::nullopt, {2, 3, 4, 5, 6, 7}},
        DecidedCase{"FourBoutsTwoToNilTheOtherCanStillLevel", 5, {{"1000", "0000"}, {"1000", "0000"}}, std::nullopt, {3, 4}},
        DecidedCase{"FourBoutsThreeToNilOneLeft", 5, {{"1000", "0000"}, {"1000", "0000"}, {"0001", "0000"}}, 0, {4}},
        DecidedCase{"SevenBoutsFourToNilThreeLeft", 8,
                    {{"0000", "1000"}, {"0000", "0010"}, {"0000", "0001"}, {"0000", "0001"}}, 1, {5, 6, 7}},
        // Two bouts to one, the bout left won by ippon would level the bouts
        // and give 13 points against 20: decided.
        DecidedCase{"TwoToOneThePointsCannotBeCaughtUp", 5, {{"1000", "0000"}, {"1000", "0000"}, {"0000", "0001"}}, 0, {4}},
        // The same with the leader's points from kokas: 6 against 20 then.
        DecidedCase{"TwoToOneThePointsCanBeCaughtUp", 5, {{"0001", "0000"}, {"0001", "0000"}, {"0000", "1000"}},
                    std::nullopt, {4}},
        // A box typed on one side is the bout's result, the other scoring
        // nothing: three to nil, one left.
        DecidedCase{"ABoxTypedOnOneSideIsAResult", 5, {{"1000", "0000"}, {"1000", "0000"}, {"1000", ""}}, 0, {4}},
        DecidedCase{"EveryBoutFought", 5, {{"1000", "0000"}, {"0000", "1000"}, {"0000", "0000"}, {"0010", "0000"}}, 0, {}},
        DecidedCase{"EveryBoutFoughtLevelWaitsForItsDecidingBout", 5,
                    {{"1000", "0000"}, {"0000", "1000"}, {"0000", "0000"}, {"0000", "0000"}}, std::nullopt, {}},
        // A bout with one fighter is no bout to fight: won by default or not.
        DecidedCase{"ABoutWithOneFighterIsNoneLeft", 4, {{"1000", "0000"}, {"1000", "0000"}, {"1000", "-"}}, 0, {}},
        DecidedCase{"NothingFought", 6, {}, std::nullopt, {1, 2, 3, 4, 5}}),
    [](const ::testing::TestParamInfo<DecidedCase>& info) { return std::string(info.param.name); });

// In the bracket system, opening with true creates the class's own file, named after the code with
// EQ appended. Combattants1 has 51 columns: the first six fixed ones, then five per opponent slot
// (EquipeAdverse, Cat, Score, Victoire, W) for nine slots, so 6 + 45 = 51.
TEST_F(TeamEncounterTest, TheTeamDatabaseHasItsTablesInOrderAndAFileOfItsOwnInTheBracketSystem)
{
    auto db = Base_Equipe::open(folder_, QStringLiteral("MS3"), true);
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    EXPECT_TRUE(QFile::exists(folder_ + QStringLiteral("MS3EQ.mdb")));
    // SQLite's table_info gives the column name in field 1 and the declared type in field 2, which
    // is how the type lengths below are read.
    auto q = db.value().query(QStringLiteral("PRAGMA table_info(Combattants1)"));
    ASSERT_TRUE(q.ok());
    QStringList fields;
    while (q.value().next())
        fields << q.value().value(1).toString() + QLatin1Char(' ') + q.value().value(2).toString();
    ASSERT_EQ(fields.size(), 51);
    EXPECT_EQ(fields.mid(0, 7), (QStringList{"PDS TEXT(2)", "NPoids TEXT(4)", "Nom TEXT(20)", "Club TEXT(15)",
                                             "Sexe TEXT(1)", "Selectionne BOOLEAN", "EquipeAdverse1 TEXT(15)"}));
    EXPECT_EQ(fields.mid(46), (QStringList{"EquipeAdverse9 TEXT(15)", "Cat9 TEXT(4)", "Score9 TEXT(5)",
                                           "Victoire9 BOOLEAN", "W9 BOOLEAN"}));
    auto bouts = db.value().query(QStringLiteral("PRAGMA table_info(equipecbt)"));
    ASSERT_TRUE(bouts.ok());
    QStringList boutFields;
    while (bouts.value().next())
        boutFields << bouts.value().value(1).toString() + QLatin1Char(' ') + bouts.value().value(2).toString();
    EXPECT_EQ(boutFields, (QStringList{"Eq1 TEXT(20)", "Pds1 TEXT(4)", "Nom1 TEXT(20)", "score1 TEXT(5)",
                                       "Vict1 TEXT(1)", "Pts1 TEXT(3)", "Eq2 TEXT(20)", "Pds2 TEXT(4)",
                                       "Nom2 TEXT(20)", "score2 TEXT(5)", "Vict2 TEXT(1)", "Pts2 TEXT(3)",
                                       "Reference TEXT(4)"}));
    // A second opening keeps what is there.
    ASSERT_TRUE(db.value().exec(QStringLiteral("INSERT INTO equipecbt (Reference) VALUES (' 37')")).ok());
    // Closed before reopening so the second open sees the file as written. The inserted row must
    // survive, so opening never recreates existing tables.
    db.value().close();
    auto again = Base_Equipe::open(folder_, QStringLiteral("MS3"), true);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(value(again.value(), QStringLiteral("SELECT count(*) FROM equipecbt")).toInt(), 1);
}

TEST_F(TeamEncounterTest, InThePoolSystemTheTablesGoIntoTheExistingPoolDatabaseOnly)
{
    // The pool system never creates a database of its own: with no pool file, the open fails as
    // NotFound and leaves no file behind.
    auto missing = Base_Equipe::open(folder_, QStringLiteral("MS3"), false);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, platform::ErrorKind::NotFound);
    EXPECT_FALSE(QFile::exists(folder_ + QStringLiteral("MS3.mdb")));
    {
        // The pool file is created as "ms3.MDB", which differs in case from the code "MS3". The
        // open below must find it all the same.
        auto pool = platform::Database::open(folder_ + QStringLiteral("ms3.MDB"), platform::Database::Mode::CreateIfMissing);
        ASSERT_TRUE(pool.ok());
        // Stands for the pool's own data, which adding the team tables must leave in place.
        ASSERT_TRUE(pool.value().exec(QStringLiteral("CREATE TABLE Poule (Nom TEXT(20))")).ok());
    }
    auto db = Base_Equipe::open(folder_, QStringLiteral("MS3"), false);
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    EXPECT_TRUE(db.value().hasTable(QStringLiteral("Poule")));
    // The table names are checked in other cases than they are created in, so hasTable compares
    // names without regard to case.
    EXPECT_TRUE(db.value().hasTable(QStringLiteral("combattants1")));
    EXPECT_TRUE(db.value().hasTable(QStringLiteral("EQUIPECBT")));
    // The team tables went into the pool file, and no separate EQ file appears.
    EXPECT_FALSE(QFile::exists(folder_ + QStringLiteral("MS3EQ.mdb")));
}

TEST_F(TeamEncounterTest, ImportTakesTheClubsPresentFightersInWeightOrder)
{
    // Weight codes read as numbers: 1 to 7 are the club's fighters; 8, 9,
    // 10 and 12, team classes or none, are not.
    writeCategory({
        fighter("OPEN", "JUDO CLUB", "10"),
        fighter("DURAND", " JUDO CLUB ", "3"),
        fighter("ABSENT", "JUDO CLUB", "2", "R"),
        fighter("MARTIN", "judo club", "1", "B"),
        fighter("HEAVY", "JUDO CLUB", "8"),
        fighter("NINE", "JUDO CLUB", "9"),
        fighter("LIGHT", "JUDO CLUB", "7"),
        fighter("TWELVE", "JUDO CLUB", "12"),
        fighter("OTHER", "DOJO", "1"),
        fighter("BERNARD", "JUDO CLUB", "2", ""),
    });
    TeamEncounter e = open(QStringLiteral("JUDO CLUB"), QStringLiteral("DOJO"));
    // Imports JUDO CLUB against DOJO from category MSEN. Only weight codes 1 to 7 are taken, the
    // club is matched after trimming and without regard to case, and the fighter with status R is
    // left out. That leaves MARTIN, BERNARD, DURAND and LIGHT.
    auto imported = Importe_Equipe(e.database(), folder_, QStringLiteral("MSEN"), QStringLiteral("JUDO CLUB"),
                                   QStringLiteral("DOJO"));
    ASSERT_TRUE(imported.ok()) << imported.error().message.toStdString();
    EXPECT_EQ(imported.value().imported, 4);
    auto q = e.database().query(QStringLiteral("SELECT Nom, PDS, Club, Sexe, EquipeAdverse1, Cat1, EquipeAdverse2 "
                                               "FROM Combattants1 ORDER BY rowid"));
    ASSERT_TRUE(q.ok());
    QStringList rows;
    while (q.value().next()) {
        QStringList r;
        for (int i = 0; i < 7; ++i)
            r << (q.value().value(i).isNull() ? QStringLiteral("NULL") : q.value().value(i).toString());
        rows << r.join(QLatin1Char('|'));
    }
    // The rows go in by weight code. Club keeps the text as the category wrote it ("judo club"),
    // with DURAND's spaces gone. Slot 1 names DOJO, and the slot's other fields and slot 2 stay
    // NULL.
    EXPECT_EQ(rows, (QStringList{"MARTIN|1|judo club|M|DOJO|NULL|NULL", "BERNARD|2|JUDO CLUB|M|DOJO|NULL|NULL",
                                 "DURAND|3|JUDO CLUB|M|DOJO|NULL|NULL", "LIGHT|7|JUDO CLUB|M|DOJO|NULL|NULL"}));
    // The line-up lists them in the same order.
    TeamComposition composition(e.database(), QStringLiteral("M"), QStringLiteral("JUDO CLUB"), 1);
    auto lineUp = composition.rows();
    ASSERT_TRUE(lineUp.ok()) << lineUp.error().message.toStdString();
    QStringList names;
    for (const TeamComposition::Row& row : lineUp.value())
        names << row.nom;
    EXPECT_EQ(names, (QStringList{"MARTIN", "BERNARD", "DURAND", "LIGHT"}));
}

TEST_F(TeamEncounterTest, AMissingCategoryFileImportsNothingAndSaysWhich)
{
    TeamEncounter e = open(QStringLiteral("JUDO CLUB"), QStringLiteral("DOJO"));
    // Without writeCategory there is no MSEN file. The error names the file with a lower-case
    // extension, and Combattants1 stays empty.
    auto imported = e.prepareTeam(0, true);
    ASSERT_FALSE(imported.ok());
    EXPECT_EQ(imported.error().kind, platform::ErrorKind::NotFound);
    EXPECT_TRUE(imported.error().message.contains(QStringLiteral("MSEN.dbf")));
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT count(*) FROM Combattants1")).toInt(), 0);
}

TEST_F(TeamEncounterTest, TeamSizeFollowsThePrefixAndTheDivisionSettings)
{
    writeCategory(clubs({"A", "B"}));
    struct Case {
        const char* code;
        bool div7;
        bool divF7;
        int bouts;
    };
    // MS and FS read the two division flags the other way round: MS8 gets 7 bouts with eqDivision7
    // and 5 with eqDivisionF7 only, and FS8 the reverse. MJ gets 4 bouts and MC 5, whatever the
    // flags say.
    const Case cases[] = {{"MS8", true, false, 7}, {"MS8", false, true, 5}, {"FS8", false, true, 7},
                          {"FS8", true, false, 5}, {"MJ8", false, false, 4}, {"MC8", false, false, 5}};
    for (const Case& c : cases) {
        EncounterClass classe = bracketClass(folder_, QLatin1String(c.code));
        classe.eqDivision7 = c.div7;
        classe.eqDivisionF7 = c.divF7;
        auto e = TeamEncounter::open(classe, QStringLiteral("A"), QStringLiteral("B"));
        ASSERT_TRUE(e.ok()) << c.code;
        EXPECT_EQ(e.value().blankSheet().boutCount(), c.bouts) << c.code << c.div7 << c.divF7;
    }
    // A prefix outside those shown is refused as Invalid when opening, before any team is
    // prepared.
    auto other = TeamEncounter::open(bracketClass(folder_, QStringLiteral("XS8")), QStringLiteral("A"),
                                     QStringLiteral("B"));
    ASSERT_FALSE(other.ok());
    EXPECT_EQ(other.error().kind, platform::ErrorKind::Invalid);
}

// ALPHA meets B1, B2 and B3 first and takes slots 1 to 3, so OMEGA lands in its slot 4. OMEGA is
// new and takes slot 1.
TEST_F(TeamEncounterTest, ANewTeamTakesSlotOneAndAnOldOneItsNextFreeSlot)
{
    writeCategory(clubs({"ALPHA", "B1", "B2", "B3", "OMEGA"}));
    for (const char* opponent : {"B1", "B2", "B3"}) {
        TeamEncounter e = open(QStringLiteral("ALPHA"), QLatin1String(opponent));
        prepare(e);
    }
    TeamEncounter e = open(QStringLiteral("ALPHA"), QStringLiteral("OMEGA"));
    prepare(e);
    EXPECT_EQ(e.slot(0), 4);
    EXPECT_EQ(e.slot(1), 1);
    // Each of ALPHA's five fighters gets OMEGA in EquipeAdverse4, not only those who will be lined
    // up.
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT count(*) FROM Combattants1 WHERE Club = 'ALPHA' AND "
                                                 "EquipeAdverse4 = 'OMEGA'"))
                  .toInt(),
              5);
    // Repeated encounter: same slots, stored line-up and scores come back.
    lineUp(e, 0, {{"ALPHA F1", "1"}, {"ALPHA F2", "2"}, {"ALPHA F5", "5"}});
    // Written straight into slot 4's score, so the reopened encounter can only show it by reading
    // that slot.
    ASSERT_TRUE(e.database()
                    .exec(QStringLiteral("UPDATE Combattants1 SET Score4 = '1000 ' WHERE Nom = 'ALPHA F2'"))
                    .ok());
    TeamEncounter again = open(QStringLiteral("ALPHA"), QStringLiteral("OMEGA"));
    EncounterSheet sheet = prepare(again);
    EXPECT_EQ(again.slot(0), 4);
    EXPECT_EQ(again.slot(1), 1);
    // fillSheet puts each fighter in the row of his line-up number: F1 in row 1, F2 in row 2, F5
    // in row 5, and row 3 stays empty. Score and weight come along with the fighter.
    ASSERT_TRUE(again.fillSheet(0, sheet).ok());
    ASSERT_TRUE(again.fillSheet(1, sheet).ok());
    EXPECT_EQ(sheet.teams[0], QStringLiteral("ALPHA"));
    // A side's team name is filled only when someone of that team is lined up.
    EXPECT_EQ(sheet.teams[1], QString());  // OMEGA lined up nobody
    EXPECT_EQ(sheet.rows[1].fighter[0], QStringLiteral("ALPHA F1"));
    EXPECT_EQ(sheet.rows[2].fighter[0], QStringLiteral("ALPHA F2"));
    EXPECT_EQ(sheet.rows[2].score[0], QStringLiteral("1000 "));
    EXPECT_EQ(sheet.rows[2].weight[0], QStringLiteral("-62"));
    EXPECT_EQ(sheet.rows[3].fighter[0], QString());
    EXPECT_EQ(sheet.rows[5].fighter[0], QStringLiteral("ALPHA F5"));
}

// A club has nine opponent slots, EquipeAdverse1 to 9. The tenth opponent is refused as Invalid
// with its name in the message, and nothing is allocated.
TEST_F(TeamEncounterTest, ATenthOpponentIsRefused)
{
    QList<QByteArray> names{"ALPHA", "OMEGA"};
    for (int k = 1; k <= 9; ++k)
        names << "T" + QByteArray::number(k);
    writeCategory(clubs(names));
    for (int k = 1; k <= 9; ++k) {
        TeamEncounter e = open(QStringLiteral("ALPHA"), QStringLiteral("T%1").arg(k));
        prepare(e);
        EXPECT_EQ(e.slot(0), k);
    }
    TeamEncounter e = open(QStringLiteral("ALPHA"), QStringLiteral("OMEGA"));
    auto refused = e.prepareTeam(0, true);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, platform::ErrorKind::Invalid);
    EXPECT_TRUE(refused.error().message.contains(QStringLiteral("OMEGA")));
}

TEST_F(TeamEncounterTest, WithoutTheRightNothingIsImportedOrAllocated)
{
    writeCategory(clubs({"ALPHA", "OMEGA"}));
    TeamEncounter e = open(QStringLiteral("ALPHA"), QStringLiteral("OMEGA"));
    // Without the right, prepareTeam still succeeds, but it takes no slot (0) and imports no
    // fighter.
    ASSERT_TRUE(e.prepareTeam(0, false).ok());
    EXPECT_EQ(e.slot(0), 0);
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT count(*) FROM Combattants1")).toInt(), 0);
}

TEST_F(TeamEncounterTest, CompositionStoresBoutNumbersAndTheSelectionMark)
{
    writeCategory(clubs({"ALPHA", "OMEGA"}));
    TeamEncounter e = open(QStringLiteral("ALPHA"), QStringLiteral("OMEGA"));
    prepare(e);
    TeamComposition composition(e.database(), e.sexe(), e.team(0), e.slot(0));
    auto rows = composition.rows();
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows.value().size(), 5);
    // Every edit below goes to the same row, so each case starts from the last case's stored
    // values.
    const qint64 id = rows.value().first().id;
    struct Case {
        const char* typed;
        const char* stored;
        bool selected;
    };
    // "0" and an empty entry both store a single space. Only 1 to 7 mark the fighter selected; "8"
    // and "A" are stored but leave him unselected.
    const Case cases[] = {{"3", "3", true}, {"0", " ", false}, {"", " ", false},
                          {"8", "8", false}, {"A", "A", false}, {"7", "7", true}};
    for (const Case& c : cases) {
        auto row = composition.setCat(id, QLatin1String(c.typed));
        ASSERT_TRUE(row.ok()) << c.typed;
        EXPECT_EQ(row.value().cat, QLatin1String(c.stored)) << c.typed;
        EXPECT_EQ(row.value().selectionne, c.selected) << c.typed;
    }
    // Too long for the four-character Cat column: refused.
    EXPECT_FALSE(composition.setCat(id, QStringLiteral("12345")).ok());
    // 21 characters is one more than Nom TEXT(20) holds: refused.
    EXPECT_FALSE(composition.setName(id, QString(21, QLatin1Char('X'))).ok());
    ASSERT_TRUE(composition.setName(id, QStringLiteral("ALPHA UN")).ok());
    EXPECT_EQ(composition.rows().value().first().nom, QStringLiteral("ALPHA UN"));
}

// Team 1 wins 4 bouts to 3 with 27 points against 30.
EncounterSheet fourToThree(TeamEncounter& e)
{
    EncounterSheet sheet = e.blankSheet();
    EXPECT_EQ(sheet.boutCount(), 7);
    EXPECT_TRUE(e.fillSheet(0, sheet).ok());
    EXPECT_TRUE(e.fillSheet(1, sheet).ok());
    // Team 1 wins by ippon, waza-ari, yuko and yuko (10 + 7 + 5 + 5 = 27). Team 2 wins the last
    // three by ippon (30).
    const char* scores[8][2] = {{}, {"1000 ", "0000 "}, {"0100 ", "0000 "}, {"0010 ", "0000 "},
                                {"0010 ", "0000 "}, {"0000 ", "1000 "}, {"0000 ", "1000 "},
                                {"0000 ", "1000 "}};
    for (int r = 1; r <= 7; ++r)
        sheet.rows[std::size_t(r)].score = {QLatin1String(scores[r][0]), QLatin1String(scores[r][1])};
    const EncounterTotals totals = sheet.recount();
    EXPECT_EQ(totals.victories, (std::array<int, 2>{4, 3}));
    EXPECT_EQ(totals.points, (std::array<int, 2>{27, 30}));
    return sheet;
}

// Each club gets fighters of weight codes 1 to 7. Code 1 is DUPONT in both clubs; the others are
// named from the club's first three letters and the code, such as D'A2 and DOJ2.
class EncounterSaveTest : public TeamEncounterTest {
protected:
    void SetUp() override
    {
        TeamEncounterTest::SetUp();
        QList<CategoryRow> rows;
        for (const QByteArray& club : {QByteArray("D'ANNECY"), QByteArray("DOJO")}) {
            for (int w = 1; w <= 7; ++w)
                rows << fighter(w == 1 ? QByteArray("DUPONT") : club.left(3) + QByteArray::number(w), club,
                                QByteArray::number(w));
        }
        writeCategory(rows);
    }

    // The bracket class with eqDivision7 set gives 7 bouts, and with it cleared 5. Each fighter is
    // lined up in the bout of his own weight code.
    TeamEncounter lineUpBoth(bool sevenBouts = true)
    {
        EncounterClass classe = bracketClass(folder_);
        classe.eqDivision7 = sevenBouts;
        TeamEncounter e = open(QStringLiteral("D'ANNECY"), QStringLiteral("DOJO"), classe);
        prepare(e);
        QList<std::pair<QString, QString>> a{{"DUPONT", "1"}}, b{{"DUPONT", "1"}};
        for (int w = 2; w <= 7; ++w) {
            a << std::pair{QStringLiteral("D'A%1").arg(w), QString::number(w)};
            b << std::pair{QStringLiteral("DOJ%1").arg(w), QString::number(w)};
        }
        lineUp(e, 0, a);
        lineUp(e, 1, b);
        return e;
    }
};

TEST_F(EncounterSaveTest, DAnnecyIsSavedEndToEndAndEachNamesakeKeepsHisOwnScore)
{
    TeamEncounter e = lineUpBoth();
    EncounterSheet sheet = fourToThree(e);
    EXPECT_EQ(sheet.teams[0], QStringLiteral("D'ANNECY"));
    EXPECT_EQ(sheet.rows[1].fighter, (std::array<QString, 2>{"DUPONT", "DUPONT"}));
    // Team 1 now wins bout 1 by a yuko. Team 2's score is seven characters long and gets cut to
    // the five of the Score column.
    sheet.rows[1].score = {QStringLiteral("0010 "), QStringLiteral("0000123")};
    // The slots tell the save which Combattants1 slot of each club takes the scores. The key " 37"
    // becomes each bout row's Reference.
    ASSERT_TRUE(storeEncounter(e.database(), bracketEncounterKey(37), sheet, {e.sexe(), {e.slot(0), e.slot(1)}}).ok());

    // The two DUPONTs differ only by club, and ordering by Club puts D'ANNECY first.
    auto q = e.database().query(
        QStringLiteral("SELECT Club, Score1, Victoire1 FROM Combattants1 WHERE Nom = 'DUPONT' ORDER BY Club"));
    ASSERT_TRUE(q.ok());
    ASSERT_TRUE(q.value().next());
    EXPECT_EQ(q.value().value(0).toString(), QStringLiteral("D'ANNECY"));
    EXPECT_EQ(q.value().value(1).toString(), QStringLiteral("0010 "));
    EXPECT_EQ(q.value().value(2).toInt(), 1);
    ASSERT_TRUE(q.value().next());
    EXPECT_EQ(q.value().value(0).toString(), QStringLiteral("DOJO"));
    EXPECT_EQ(q.value().value(1).toString(), QStringLiteral("00001"));  // cut to five
    EXPECT_EQ(q.value().value(2).toInt(), 0);

    auto bouts = e.database().query(QStringLiteral(
        "SELECT Reference, Eq1, Nom1, score1, Vict1, Pts1, Eq2, Nom2, score2, Vict2, Pts2, Pds1 FROM equipecbt ORDER BY rowid"));
    ASSERT_TRUE(bouts.ok());
    QStringList rows;
    while (bouts.value().next()) {
        QStringList r;
        for (int i = 0; i < 12; ++i)
            r << bouts.value().value(i).toString();
        rows << r.join(QLatin1Char('|'));
    }
    ASSERT_EQ(rows.size(), 7);
    // Pts1 and Pts2 are the team totals, repeated on each bout row. 22 is the 27 of fourToThree
    // with bout 1's ippon (10) replaced by a yuko (5).
    EXPECT_EQ(rows[0], QStringLiteral(" 37|D'ANNECY|DUPONT|0010 |1|22|DOJO|DUPONT|00001|0|30|-73"));
    EXPECT_EQ(rows[6], QStringLiteral(" 37|D'ANNECY|D'A7|0000 |0|22|DOJO|DOJ7|1000 |1|30|-73"));
}

// One bout of seven fought: the six empty boxes of each team are stored as
// no result, an empty text, never "0000"; the encounter counts as saved,
// and its sheet reads the six bouts back empty. An encounter a former save
// stored with "0000" for its empty boxes reads as this one: a bout whose
// row holds no result was never fought; one fought to 0000 against 0000 on
// the board keeps its scores.
TEST_F(EncounterSaveTest, AnEmptyBoxIsStoredAsNoResultAndReadBackEmpty)
{
    TeamEncounter e = lineUpBoth();
    EncounterSheet sheet = e.blankSheet();
    ASSERT_TRUE(e.fillSheet(0, sheet).ok());
    ASSERT_TRUE(e.fillSheet(1, sheet).ok());
    sheet.rows[1].score = {QStringLiteral("1000 "), QStringLiteral("0000 ")};
    // One bout of seven leaves six that could change the result, so there is no winner, and yet
    // the save below still goes ahead.
    ASSERT_EQ(sheet.winner(), std::nullopt);
    const EncounterSlots slots{e.sexe(), {e.slot(0), e.slot(1)}};
    ASSERT_TRUE(storeEncounter(e.database(), bracketEncounterKey(37), sheet, slots).ok());
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT count(*) FROM Combattants1 WHERE Score1 = '0000'")).toInt(), 0);
    // Six empty bouts times the two DUPONT-to-7 sides gives twelve empty texts in slot 1. The NULL
    // check below shows they are written as text.
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT count(*) FROM Combattants1 WHERE Score1 = ''")).toInt(), 12);
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT count(*) FROM Combattants1 WHERE Score1 IS NULL")).toInt(), 0);
    auto saved = e.saved();
    ASSERT_TRUE(saved.ok());
    EXPECT_TRUE(saved.value()) << "saved with one bout fought";

    const auto readBack = [&e]() {
        EncounterSheet read = e.blankSheet();
        EXPECT_TRUE(e.fillSheet(0, read).ok());
        EXPECT_TRUE(e.fillSheet(1, read).ok());
        // After fillSheet has read the slots, readNeverFought empties the score of each bout whose
        // equipecbt row holds no result.
        EXPECT_TRUE(readNeverFought(e.database(), bracketEncounterKey(37), read).ok());
        QStringList scores;
        for (int r = 1; r <= read.boutCount(); ++r)
            scores << read.rows[std::size_t(r)].score[0].trimmed() + QLatin1Char('/') + read.rows[std::size_t(r)].score[1].trimmed();
        return scores;
    };
    const QStringList oneFought{"1000/0000", "/", "/", "/", "/", "/", "/"};
    EXPECT_EQ(readBack(), oneFought);

    // As a former save left it: "0000" for the empty boxes, the bout rows
    // blank.
    ASSERT_TRUE(e.database().exec(QStringLiteral("UPDATE Combattants1 SET Score1 = '0000' WHERE Score1 = ''")).ok());
    EXPECT_EQ(readBack(), oneFought);
    // Bout 2 fought to 0000 against 0000 on the board: its row holds them.
    ASSERT_TRUE(e.database()
                    .exec(QStringLiteral("UPDATE equipecbt SET score1 = '0000 ', score2 = '0000 ' WHERE Nom1 = 'D''A2'"))
                    .ok());
    EXPECT_EQ(readBack(), (QStringList{"1000/0000", "0000/0000", "/", "/", "/", "/", "/"}));
}

// A sheet that names one team only (the other lined nobody up) is neither
// saved nor printed: bout rows without their teams would be encounters of
// nobody in "Rencontre".
TEST_F(EncounterSaveTest, AnEncounterIsSavedOnlyWithBothTeamsNamed)
{
    TeamEncounter e = lineUpBoth(false);
    EncounterSheet sheet = e.blankSheet();
    ASSERT_TRUE(e.fillSheet(0, sheet).ok());
    ASSERT_TRUE(e.fillSheet(1, sheet).ok());
    ASSERT_TRUE(sheet.bothTeamsNamed());
    for (int side = 0; side < 2; ++side) {
        // A copy is taken for each side, so the second pass starts again from the full sheet.
        EncounterSheet oneTeam = sheet;
        oneTeam.teams[std::size_t(side)].clear();
        for (int r = 1; r <= 7; ++r)
            oneTeam.rows[std::size_t(r)].fighter[std::size_t(side)].clear();
        oneTeam.rows[1].score = {QStringLiteral("1000 "), QStringLiteral("0000 ")};
        // Refused as Invalid even with a result typed. rewriteBoutRows refuses on its own too, so
        // neither path writes anything.
        const platform::Status stored =
            storeEncounter(e.database(), bracketEncounterKey(37), oneTeam, {e.sexe(), {e.slot(0), e.slot(1)}});
        ASSERT_FALSE(stored.ok()) << side;
        EXPECT_EQ(stored.error().kind, platform::ErrorKind::Invalid);
        EXPECT_FALSE(rewriteBoutRows(e.database(), bracketEncounterKey(37), oneTeam).ok());
    }
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT count(*) FROM equipecbt")).toInt(), 0);
    // The counts show that no bout row and no fighter score came from either attempt.
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT count(*) FROM Combattants1 WHERE Score1 IS NOT NULL")).toInt(), 0);
}

TEST_F(EncounterSaveTest, AFiveBoutEncounterReplacesItsOwnRowsOnly)
{
    TeamEncounter e = lineUpBoth(false);
    EncounterSheet sheet = e.blankSheet();
    ASSERT_EQ(sheet.boutCount(), 5);
    ASSERT_TRUE(e.fillSheet(0, sheet).ok());
    ASSERT_TRUE(e.fillSheet(1, sheet).ok());
    ASSERT_TRUE(e.database().exec(QStringLiteral("INSERT INTO equipecbt (Reference, Nom1) VALUES (' 37', 'OLD')")).ok());
    ASSERT_TRUE(e.database().exec(QStringLiteral("INSERT INTO equipecbt (Reference, Nom1) VALUES (' 38', 'KEPT')")).ok());
    // Deletes the rows with this Reference and writes one per bout: five. The " 38" row of another
    // encounter stays.
    ASSERT_TRUE(rewriteBoutRows(e.database(), bracketEncounterKey(37), sheet).ok());
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT count(*) FROM equipecbt WHERE Reference = ' 37'")).toInt(), 5);
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT count(*) FROM equipecbt WHERE Nom1 = 'OLD'")).toInt(), 0);
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT count(*) FROM equipecbt WHERE Reference = ' 38'")).toInt(), 1);
}

TEST_F(EncounterSaveTest, TwoPoolEncountersKeepTheirOwnBouts)
{
    // Pool keys are "P", the pool and the two team numbers, one character each, and pool 10
    // becomes "A" so the key stays four characters. A bracket key is the node number right-aligned
    // in three.
    EXPECT_EQ(poolEncounterKey(1, 2, 5), QStringLiteral("P125"));
    EXPECT_EQ(poolEncounterKey(10, 1, 2), QStringLiteral("PA12"));
    EXPECT_EQ(poolFinalBlockKey(1, 0), QStringLiteral("F01"));
    EXPECT_EQ(poolFinalBlockKey(3, 4), QStringLiteral("B34"));
    EXPECT_EQ(bracketEncounterKey(37), QStringLiteral(" 37"));
    TeamEncounter e = lineUpBoth();
    EncounterSheet sheet = fourToThree(e);
    // The same sheet stored under two pool keys: each keeps its own seven rows, and the second
    // write does not delete the first.
    ASSERT_TRUE(rewriteBoutRows(e.database(), poolEncounterKey(1, 1, 2), sheet).ok());
    ASSERT_TRUE(rewriteBoutRows(e.database(), poolEncounterKey(1, 1, 3), sheet).ok());
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT count(*) FROM equipecbt WHERE Reference = 'P112'")).toInt(), 7);
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT count(*) FROM equipecbt WHERE Reference = 'P113'")).toInt(), 7);
}

TEST_F(EncounterSaveTest, AFailedSaveLeavesNothingOfIt)
{
    TeamEncounter e = lineUpBoth();
    EncounterSheet sheet = fourToThree(e);
    ASSERT_TRUE(e.database().exec(QStringLiteral("INSERT INTO equipecbt (Reference, Nom1) VALUES (' 37', 'OLD')")).ok());
    // The first save goes through, replacing the " 37" row that held OLD with seven bout rows.
    ASSERT_TRUE(storeEncounter(e.database(), bracketEncounterKey(37), sheet, {e.sexe(), {e.slot(0), 0}}).ok());
    // Without Combattants1 the fighters' step fails after the bout rows were
    // written again: they go back to the first save's.
    ASSERT_TRUE(e.database().exec(QStringLiteral("DROP TABLE Combattants1")).ok());
    sheet.rows[1].score = {QStringLiteral("0000 "), QStringLiteral("0001 ")};
    // This save fails at the fighters' step. Its bout rows with the new bout-1 score must not
    // stay, which the two checks below confirm.
    ASSERT_FALSE(storeEncounter(e.database(), bracketEncounterKey(37), sheet, {e.sexe(), {1, 1}}).ok());
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT count(*) FROM equipecbt WHERE Reference = ' 37'")).toInt(), 7);
    // Bout 1 still reads "1000 " from the first save, not the "0000 " this save tried to write.
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT score1 FROM equipecbt WHERE Nom1 = 'DUPONT'")).toString(),
              QStringLiteral("1000 "));
}

// Five bouts: DOJO's fighter of bout 3 is not lined up, D'Annecy's wins it
// by default; bouts 1 and 4 D'Annecy's, 2 and 5 Dojo's; the deciding bout
// at the weight of bout 2 D'Annecy's. Stored as a reader of the earlier
// rows reads a sound encounter: the default win an ippon of the present
// fighter (1000, a bout won), the opponent's side of its row empty; the
// deciding bout one more row after the bouts whose winner's Vict is "D",
// which such a reader counts as no bout won, and the fighters' slots hold
// their own bouts only.
TEST_F(EncounterSaveTest, ADefaultWinAndADecidingBoutAreStoredSoAnEarlierReaderReadsASoundEncounter)
{
    TeamEncounter e = lineUpBoth(false);
    // A space in Cat unselects DOJ3, so bout 3 has only D'A3.
    lineUp(e, 1, {{"DOJ3", " "}});
    EncounterSheet sheet = e.blankSheet();
    ASSERT_TRUE(e.fillSheet(0, sheet).ok());
    ASSERT_TRUE(e.fillSheet(1, sheet).ok());
    const char* scores[6][2] = {{}, {"1000 ", "0000 "}, {"0000 ", "1000 "}, {"", ""}, {"1000 ", "0000 "},
                                {"0000 ", "1000 "}};
    for (int r = 1; r <= 5; ++r)
        sheet.rows[std::size_t(r)].score = {QLatin1String(scores[r][0]), QLatin1String(scores[r][1])};
    // Gives D'A3 the default win in bout 3.
    sheet.settleDefaultWins();
    // Level with the default win taken back; the deciding bout is fought.
    sheet.rows[3].score[0] = kDefaultTakenBackScore;
    sheet.decider = {2, {QStringLiteral("1000 "), QStringLiteral("0000 ")}};
    // The deciding bout gives the encounter to team 0 even though the bouts are level.
    EXPECT_EQ(encounterWinner(sheet.recount()), 0);
    const EncounterSlots slots{e.sexe(), {e.slot(0), e.slot(1)}};
    ASSERT_TRUE(storeEncounter(e.database(), bracketEncounterKey(37), sheet, slots).ok());

    const auto rows = [&e] {
        auto bouts = e.database().query(QStringLiteral(
            "SELECT Reference, Eq1, Pts1, Pds1, Nom1, score1, Vict1, Eq2, Pts2, Pds2, Nom2, score2, Vict2 FROM equipecbt "
            "ORDER BY rowid"));
        QStringList all;
        while (bouts.ok() && bouts.value().next()) {
            QStringList r;
            for (int i = 0; i < 13; ++i)
                r << bouts.value().value(i).toString();
            all << r.join(QLatin1Char('|'));
        }
        return all;
    };
    // Rows in rowid order. Pts is 20 for both teams on every row. The absent DOJO side of bout 3
    // has no weight or name and a score of a single space. The deciding bout is the sixth row,
    // with Vict1 "D".
    EXPECT_EQ(rows().join(QLatin1Char('\n')).toStdString(), (QStringList{
                          " 37|D'ANNECY|20|-73|DUPONT|1000 |1|DOJO|20|-73|DUPONT|0000 |0",
                          " 37|D'ANNECY|20|-73|D'A2|0000 |0|DOJO|20|-73|DOJ2|1000 |1",
                          " 37|D'ANNECY|20|-73|D'A3|0000 |0|DOJO|20||| |0",
                          " 37|D'ANNECY|20|-73|D'A4|1000 |1|DOJO|20|-73|DOJ4|0000 |0",
                          " 37|D'ANNECY|20|-73|D'A5|0000 |0|DOJO|20|-73|DOJ5|1000 |1",
                          " 37|D'ANNECY|20|-73|D'A2|1000 |D|DOJO|20|-73|DOJ2|0000 |0",
                      })
                                                         .join(QLatin1Char('\n'))
                                                         .toStdString());
    // Given back, the win by default is an ippon in the fighter's slot.
    sheet.rows[3].score[0] = kDefaultWinScore;
    EXPECT_EQ(sheet.recount().decided, std::nullopt) << "the bouts decide now";
    ASSERT_TRUE(storeEncounter(e.database(), bracketEncounterKey(37), sheet, slots).ok());
    // The deciding bout's row goes once the bouts decide, since the rewrite keeps only the bouts.
    EXPECT_EQ(rows().size(), 5) << "no deciding bout once the bouts decide";
    // Team 1's Pts rises to 30 with bout 3's win counted as an ippon.
    EXPECT_EQ(rows().value(2).toStdString(), " 37|D'ANNECY|30|-73|D'A3|1000 |1|DOJO|20||| |0");
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT Score1 || '|' || Victoire1 FROM Combattants1 WHERE Nom = 'D''A3'"))
                  .toString(),
              QStringLiteral("1000|1"));
    // The absent DOJ3 has nothing stored in his slot.
    EXPECT_EQ(value(e.database(), QStringLiteral("SELECT count(*) FROM Combattants1 WHERE Nom = 'DOJ3' AND Score1 IS NOT NULL"))
                  .toInt(),
              0);
}

// Draw-file records 1 (team 1), 2 (team 2) and the node 37, by hand.
class BracketEncounterTest : public ::testing::Test {
protected:
    // Builds forty 91-byte records by hand. Record 1 is team 1, record 2 is team 2 and record 37
    // is the node of their encounter; the others are blank.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("MS8.TIV"));
        QByteArray bytes;
        for (int n = 1; n <= 40; ++n) {
            hand_draw::Fields f;
            if (n == 1)
                f = {"A1 ", "IDF", "", "D'ANNECY", "", {3, 4, 0, 0, 6, 0, 0, 0}};
            else if (n == 2)
                f = {"B2 ", "BRE", "", "DOJO", "", {5, 0, 0, 0, 0, 0, 0, 0}};
            else if (n == 37)
                f = {"", "", "", "", "", {0, 0, 0, 0, 0, 11, 12, 0}, "", "", "texte"};
            // Each Fields ends in eight one-byte values, which the tests below read at offsets 50,
            // 52 and so on up to 64.
            bytes += hand_draw::handRecord(f);
        }
        test_files::write(path_, bytes);
    }

    // Record n sits at (n - 1) * 91 and is read from the file each time, so it sees the latest
    // write.
    QByteArray record(int n) { return test_files::read(path_).mid((n - 1) * 91, 91); }

    void record(common::FightRound round, int winner, const EncounterTotals& totals)
    {
        auto file = common::DrawFile::open(path_, common::DrawFile::Mode::ReadWriteExisting);
        ASSERT_TRUE(file.ok());
        // In order: team 1's record, team 2's record, the node's record and the round.
        ASSERT_TRUE(recordBracketEncounter(*file.value(), {1, 2, 37, round}, winner, totals).ok());
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(BracketEncounterTest, TheWinningTeamGoesIntoTheNodeWithBothTeamTexts)
{
    record({3, 0}, 0, {{4, 3}, {27, 30}, {}});
    const QByteArray node = record(37);
    // The winner's text goes at offset 66 and the loser's at 71, each padded to five characters.
    EXPECT_EQ(node.mid(66, 5), QByteArray("4v27 "));
    EXPECT_EQ(node.mid(71, 5), QByteArray("3v30 "));
    // The node takes the winner's fields and first values but keeps its own 11, 12 and "texte".
    // The value for round 3 holds 2, the loser's record number, and the last value, 7, is the
    // winner's place.
    EXPECT_EQ(node, hand_draw::handRecord({"A1 ", "IDF", "", "D'ANNECY", "", {3, 4, 2, 0, 6, 11, 12, 7},
                                           "4v27", "3v30", "texte"}));
    // The loser's record changes only in its last value, place 9. The winner's own record is left
    // as it was.
    EXPECT_EQ(record(2), hand_draw::handRecord({"B2 ", "BRE", "", "DOJO", "", {5, 0, 0, 0, 0, 0, 0, 9}}));
    EXPECT_EQ(record(1), hand_draw::handRecord({"A1 ", "IDF", "", "D'ANNECY", "", {3, 4, 0, 0, 6, 0, 0, 0}}));
}

// A level encounter won by team 2's deciding bout: the winner is the one
// its totals give (the deciding bout's, whatever the bouts and points),
// the node holds team 2 with both texts, the winner's marked, each in its
// five characters, and team 1 is the one that lost.
TEST_F(BracketEncounterTest, AnEncounterDecidedByItsDecidingBoutMarksTheWinnersText)
{
    const EncounterTotals level{{3, 3}, {30, 30}, 1};
    const std::optional<int> winner = encounterWinner(level);
    ASSERT_EQ(winner, std::optional<int>(1)) << "the deciding bout decides";
    record({3, 0}, *winner, level);
    const QByteArray node = record(37);
    // The winner's text comes first with the "+" mark: "3v30+", then the loser's "3v30 ".
    EXPECT_EQ(node.mid(66, 10), QByteArray("3v30+3v30 "));
    // The node name is DOJO, team 2, since the deciding bout, not the bouts, chose the winner.
    EXPECT_EQ(node.mid(28, 4), QByteArray("DOJO"));
    // The last value of team 1's record is its place, 9, as for any loser of a main round 3.
    EXPECT_EQ(int(uchar(record(1)[50 + 14])), 9) << "team 1 lost in round 3";
    // The round-3 value, at 50 + 2 * (3 - 1), holds the loser's record number.
    EXPECT_EQ(int(uchar(node[50 + 2 * (3 - 1)])), 1) << "the node names team 1 as the loser";
}

TEST_F(BracketEncounterTest, PlaceCodesFollowTheRound)
{
    struct Case {
        const char* name;
        common::FightRound round;
        int loserPlace;
        int winnerPlace;
        int link;
    };
    // Place codes by round: a loser in main round 3 gets 9 and the winner 7; in main round 5, 5
    // and 2; in repechage round 5, 5 and 3. The link value is taken at the round's number.
    const Case cases[] = {{"main round 3", {3, 0}, 9, 7, 3}, {"main round 5", {5, 0}, 5, 2, 5},
                          {"repechage round 5", {0, 5}, 5, 3, 5}};
    for (const Case& c : cases) {
        // Rewrites the file from scratch, since each case's record() changes records 1 and 37.
        SetUp();
        record(c.round, 1, {{3, 3}, {7, 10}, {}});
        const QByteArray node = record(37);
        const QByteArray loser = record(1);
        EXPECT_EQ(int(uchar(loser[50 + 14])), c.loserPlace) << c.name;
        EXPECT_EQ(int(uchar(node[50 + 14])), c.winnerPlace) << c.name;
        EXPECT_EQ(int(uchar(node[50 + 2 * (c.link - 1)])), 1) << c.name;  // the link names the loser
        EXPECT_EQ(node.mid(28, 4), QByteArray("DOJO")) << c.name;
        // Team 2 wins 3 to 3 on points, 10 against 7, so its "3v10" comes first and team 1's "3v7"
        // is padded to five.
        EXPECT_EQ(node.mid(66, 10), QByteArray("3v10 3v7  ")) << c.name;
    }
}

}  // namespace
