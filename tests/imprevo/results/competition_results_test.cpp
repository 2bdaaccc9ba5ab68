/*
 * Tests for CompetitionResults::load, which reads the sixteen day boxes (the first eight headed
 * "Samedi", the last eight "Dimanche"), finds each named class's draw or pool file in the
 * competition folder and writes the result text files and resultat.mdb. Each test builds fresh
 * folders, writes draws with result_draws or pools with pool_test, fills the boxes, calls load
 * with a fixed date, then reads back the three text files, the medaille rows, the sortieF, sortieM
 * and sortieT medal tables and the window lines built from the outcome's per-day passes.
 * OnePoolTest adds a writer for one five-member pool class.
 */
#include "imprevo/results/competition_results.h"

#include "common/print/results_columns.h"
#include "platform/database.h"
#include "platform/print/recording_backend.h"
#include "tests/common/result_draws.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/imprevo/results/competition_draws.h"
#include "tests/support/documentation.h"
#include "tests/support/test_files.h"
#include "tests/tableau/pools/pool_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using common::ResultatDatabase;
using imprevo::CompetitionResults;
using result_draws::Draw;
using result_draws::person;
using MedalRow = ResultatDatabase::MedalRow;

// Passed to every load so the output does not depend on the day the tests run; every test expects
// the result files R32025.txt, F32025.txt and I32025.txt with this date.
const QDate kToday(2025, 3, 14);

// gtest builds a new fixture, and so a new ImprevoFolders, for each test, so no files carry over
// from one test to the next.
class CompetitionResultsTest : public ::testing::Test {
protected:
    QString competition() const { return folders.competition(); }
    QString file(const QString& name) const { return QDir(competition()).filePath(name); }

    // Fields in aggregate order: the boxes, the masters flag, the competition folder, the system
    // folder that holds the weight table.
    CompetitionResults::Input input(const std::array<QString, 16>& jours, bool masters = false) const
    {
        return {jours, masters, competition(), folders.system()};
    }

    // Each reported problem becomes a non-fatal failure, but the outcome is still returned so the
    // test goes on checking. Tests that expect problems call CompetitionResults::load directly
    // instead.
    CompetitionResults::Outcome load(const std::array<QString, 16>& jours, bool masters = false) const
    {
        CompetitionResults::Outcome outcome = CompetitionResults::load(input(jours, masters), kToday);
        for (const platform::Error& problem : outcome.problems)
            ADD_FAILURE() << problem.message.toStdString();
        return outcome;
    }

    // On a read error the failure is recorded and an empty list is returned, so the caller's
    // comparison fails instead of dereferencing a missing value.
    QList<MedalRow> table(const char* name) const
    {
        auto rows = ResultatDatabase::medalTable(file(QStringLiteral("resultat.mdb")), QLatin1String(name));
        EXPECT_TRUE(rows.ok()) << rows.error().message.toStdString();
        return rows.ok() ? rows.value() : QList<MedalRow>{};
    }

    // The medaille rows as "pds|place|nom|pays|code|poids|sexe|AGE", NULL as "~".
    QStringList medaille() const
    {
        // OpenExisting means a load that never created resultat.mdb shows up here as a failure.
        auto db = platform::Database::open(file(QStringLiteral("resultat.mdb")),
                                           platform::Database::Mode::OpenExisting);
        EXPECT_TRUE(db.ok());
        QStringList rows;
        if (!db.ok())
            return rows;
        // Ordering by rowid gives the rows in the order they were inserted, which the tests index
        // into.
        auto query = db.value().query(QStringLiteral("SELECT * FROM medaille ORDER BY rowid"));
        EXPECT_TRUE(query.ok());
        if (!query.ok())
            return rows;
        QSqlQuery& q = query.value();
        while (q.next()) {
            QStringList values;
            for (int c = 0; c < q.record().count(); ++c)
                values << (q.value(c).isNull() ? QStringLiteral("~") : q.value(c).toString());
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The window's lines of each pass, blank names kept.
    static QList<QStringList> lines(const CompetitionResults::Outcome& outcome)
    {
        return CompetitionResults::columns(outcome.passes, {});
    }

    imprevo_test::ImprevoFolders folders;
};

// The three result files are compared byte for byte with the hand-written fixtures in the source
// tree, then the folder listing proves nothing else was created.
TEST_F(CompetitionResultsTest, TwoDaysGiveTheHandWrittenResultFilesAndNoFileForTheBlankBox)
{
    competition_draws::writeCompetition(competition());
    // Taken before load, so the expected listing is the draws plus exactly the four outputs; the
    // later listing also takes hidden files, so a stray hidden file would fail too.
    const QStringList drawsBefore = QDir(competition()).entryList(QDir::Files);

    const CompetitionResults::Outcome outcome = load(competition_draws::kTwoDays);

    for (const char* name : {"R32025.txt", "F32025.txt", "I32025.txt"}) {
        EXPECT_TRUE(test_files::sameBytes(test_files::read(QStringLiteral(JUDO_SOURCE_DIR "/tests/imprevo/results/fixtures/") + QLatin1String(name)),
                                          test_files::read(file(QLatin1String(name)))))
            << name;
    }
    // Box 2 named no file: nothing was created for it, nor for boxes 4 to 8.
    QStringList expected = drawsBefore;
    expected << QStringLiteral("F32025.txt") << QStringLiteral("I32025.txt") << QStringLiteral("R32025.txt")
             << QStringLiteral("resultat.mdb");
    expected.sort();
    EXPECT_EQ(QDir(competition()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);

    // One pass per day. Saturday places FS1 and skips FS2; Sunday places MS3.
    ASSERT_EQ(outcome.passes.size(), 2);
    EXPECT_EQ(outcome.passes[0].categories.size(), 1);
    EXPECT_EQ(outcome.passes[0].skipped.size(), 1);
    EXPECT_EQ(outcome.passes[1].categories.size(), 1);
    // Each day under its name, each class under its sex, age group and weight.
    const QList<QStringList> columns = lines(outcome);
    EXPECT_EQ(columns[0][0], QStringLiteral("Samedi"));
    EXPECT_EQ(columns[0][1], QStringLiteral("       Seniors féminines -48 kg"));
    EXPECT_EQ(columns[0][2], QStringLiteral("1 - IDF ALPHA Anne          "));
    // FS2's final and bronze fights are not fought: its heading and what it lacks.
    EXPECT_EQ(columns[0].size(), 1 + 1 + 8 + 1 + 1 + 1);
    EXPECT_EQ(columns[0].mid(11), (QStringList{"       Seniors féminines -49 kg",
                                               "  Tableau, finale et combats pour la 3e place pas encore combattus"}));
    // Sunday has no skipped class: day name, heading, eight places and the closing line.
    EXPECT_EQ(columns[1].size(), 1 + 1 + 8 + 1);
    EXPECT_EQ(columns[1][0], QStringLiteral("Dimanche"));
    EXPECT_EQ(columns[1][1], QStringLiteral("       Seniors masculins -62 kg"));
    // Index 0 is the day name, 1 the heading, 2 and 3 first and second, so 4 is the first third
    // place: the header's place list gives S there.
    EXPECT_EQ(columns[1][4], QStringLiteral("3 - SUD SIMON Samuel        "));
}

// Only places 1 to 3 reach the medal tables, while every placed competitor gets a medaille row.
TEST_F(CompetitionResultsTest, MedailleRowsAndMedalTablesCountTheDrawCodes)
{
    competition_draws::writeCompetition(competition());
    load(competition_draws::kTwoDays);

    const QStringList rows = medaille();
    // Eight placed competitors in FS1 and eight in MS3; the second class's rows start at index 8.
    ASSERT_EQ(rows.size(), 8 + 8);
    EXPECT_EQ(rows[0], QStringLiteral("1|1|ALPHA Anne          |JC PARIS       |IDF|-48|F|S"));
    // In these rows the first field follows the draw code's number: 1 for FS1, 3 for MS3.
    EXPECT_EQ(rows[8], QStringLiteral("3|1|PETIT Paul          |JC LILLE       |NOR|-62|M|S"));
    // Row 11 is MS3's fourth row, the second third place, R.
    EXPECT_EQ(rows[11], QStringLiteral("3|3|ROUX Romain         |JC MELUN       |IDF|-62|M|S"));

    const std::optional<int> none;
    // A MedalRow reads code, total, golds, silvers, bronzes, sex; a count of zero is left unset,
    // not 0.
    EXPECT_EQ(table("sortieF"), (QList<MedalRow>{{"IDF", 1, 1, none, none, "F"},
                                                 {"SUD", 1, none, 1, none, "F"},
                                                 {"EST", 1, none, none, 1, "F"},
                                                 {"NOR", 1, none, none, 1, "F"}}));
    // IDF has Q's silver and R's bronze, total 2; T, NOR's fifth, counts for nothing, so NOR has
    // only P's gold.
    EXPECT_EQ(table("sortieM"), (QList<MedalRow>{{"NOR", 1, 1, none, none, "M"},
                                                 {"IDF", 2, none, 1, 1, "M"},
                                                 {"SUD", 1, none, none, 1, "M"}}));
    // sortieT adds the two sexes with an empty sex: IDF is FS1's gold plus MS3's silver and
    // bronze, total 3; NOR has a gold from MS3 and a bronze from FS1.
    EXPECT_EQ(table("sortieT"), (QList<MedalRow>{{"IDF", 3, 1, 1, 1, ""},
                                                 {"NOR", 2, 1, none, 1, ""},
                                                 {"SUD", 2, none, 1, 1, ""},
                                                 {"EST", 1, none, none, 1, ""}}));
}

// Boxes holding only spaces are read as blank, so no class is loaded and no problem is reported.
TEST_F(CompetitionResultsTest, SixteenBlankBoxesGiveTheTwoHeadingsAndEmptyMedalTables)
{
    std::array<QString, 16> blank;
    blank.fill(QStringLiteral("  "));
    const CompetitionResults::Outcome outcome = load(blank);

    EXPECT_TRUE(test_files::sameBytes("//R\xe9sultats F\xe9minins\r\n \r\n//R\xe9sultats Masculins\r\n \r\n",
                                      test_files::read(file(QStringLiteral("I32025.txt")))));
    // R32025.txt is still created, only empty.
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("R32025.txt"))));
    EXPECT_TRUE(test_files::read(file(QStringLiteral("R32025.txt"))).isEmpty());
    EXPECT_TRUE(test_files::read(file(QStringLiteral("F32025.txt"))).isEmpty());
    EXPECT_TRUE(medaille().isEmpty());
    for (const char* name : {"sortieT", "sortieF", "sortieM"})
        EXPECT_TRUE(table(name).isEmpty()) << name;
    // A day with nothing to show gives an empty list, not even its day name.
    EXPECT_TRUE(lines(outcome)[0].isEmpty());
    EXPECT_TRUE(lines(outcome)[1].isEmpty());
}

// A draw with only a third place at record 160 and no fought final: the medal tables must still be
// created with every column, including those no row fills.
TEST_F(CompetitionResultsTest, NoSilverAnywhereStillGivesTheThreeTablesWithTheirColumns)
{
    Draw unfought(8);
    unfought.set(16, person(QStringLiteral("A"))).set(48, person(QStringLiteral("B")));
    unfought.set(160, person(QStringLiteral("THIRD One"), QStringLiteral("NOR")));
    unfought.writeTo(file(QStringLiteral("MS1.TIV")));
    std::array<QString, 16> jours;
    // Box 8 is Sunday's first box, and MS1 is a men's class, so sortieF stays empty.
    jours[8] = QStringLiteral("MS1");
    load(jours);

    EXPECT_EQ(table("sortieM"), (QList<MedalRow>{{"NOR", 1, std::nullopt, std::nullopt, 1, "M"}}));
    EXPECT_EQ(table("sortieT"), (QList<MedalRow>{{"NOR", 1, std::nullopt, std::nullopt, 1, ""}}));
    EXPECT_TRUE(table("sortieF").isEmpty());
    auto db = platform::Database::open(file(QStringLiteral("resultat.mdb")), platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok());
    auto query = db.value().query(QStringLiteral("SELECT * FROM sortieT"));
    ASSERT_TRUE(query.ok());
    // QSqlRecord::indexOf returns -1 for a missing column, so each of the five columns must exist
    // even though no row has a value in "1" or "2".
    for (const char* column : {"code", "Total", "1", "2", "3"})
        EXPECT_GE(query.value().record().indexOf(QLatin1String(column)), 0) << column;
}

// One category of a day in each case, read alone: the places as the window
// lists them ("p name", blank names as "-").
TEST_F(CompetitionResultsTest, PlacesOfTheCasesTheFinderSettles)
{
    struct Case {
        const char* name;
        Draw draw;
        bool masters;
        QStringList places;
        bool closingBlank;
    };
    // Record 199 holds a third competitor that only the masters case reads; its expected list has
    // just three places.
    Draw masters = result_draws::doubleRepechage();
    masters.set(199, person(QStringLiteral("MASTERS Third")));
    // Record 64 holds a fight number instead of a competitor; places 1 and 2 are then absent while
    // the repechage places stay.
    Draw numbered = result_draws::doubleRepechage();
    numbered.set(64, result_draws::fightNumber(QStringLiteral("12")));
    Draw unfought = result_draws::doubleRepechage();
    // Record 64 emptied and relinked: the expected places are the same as with a fight number in
    // it.
    unfought.set(64, common::Enreg_Tirage{}).link(64, 6, 0);
    Draw eighty = result_draws::twoSheets();
    const Case cases[] = {
        {"masters", masters, true, {"1 ALPHA Anne", "2 CHARLIE Claire", "3 MASTERS Third"}, false},
        // The places of the repechage stand without the final.
        {"fight number in record 64",
         numbered,
         false,
         {"3 DELTA Denise", "3 HOTEL Helene", "5 ECHO Emma", "5 BRAVO Berthe", "7 FOXTROT Fanny", "7 GOLF Gaelle"},
         false},
        {"unfought final",
         unfought,
         false,
         {"3 DELTA Denise", "3 HOTEL Helene", "5 ECHO Emma", "5 BRAVO Berthe", "7 FOXTROT Fanny", "7 GOLF Gaelle"},
         false},
        {"bronze won by 159",
         result_draws::doubleRepechage(),
         false,
         {"1 ALPHA Anne", "2 CHARLIE Claire", "3 DELTA Denise", "3 HOTEL Helene", "5 ECHO Emma", "5 BRAVO Berthe",
          "7 FOXTROT Fanny", "7 GOLF Gaelle"},
         true},
        {"80 competitors",
         eighty,
         false,
         {"1 A", "2 C", "3 D", "3 G", "5 E", "5 B", "7 F", "7 I"},
         true},
    };
    // Only box 0 is used; FS1.TIV is rewritten for each case and removed at the end of the loop so
    // the next case starts without it.
    std::array<QString, 16> jours;
    jours[0] = QStringLiteral("FS1");
    for (const Case& c : cases) {
        c.draw.writeTo(file(QStringLiteral("FS1.TIV")));
        // Each case loads into the same folder; medaille's size matching the case's places each
        // time shows that a load replaces the earlier rows rather than adding to them.
        const CompetitionResults::Outcome outcome = load(jours, c.masters);
        ASSERT_EQ(outcome.passes[0].categories.size(), 1) << c.name;
        QStringList found;
        // place is a single character, printed through QLatin1Char; an empty name prints as "-".
        for (const common::PlaceFinder::Placed& p : outcome.passes[0].categories[0].places.placed)
            found << QStringLiteral("%1 %2").arg(QLatin1Char(p.place)).arg(p.competitor.Nom.isEmpty() ? QStringLiteral("-")
                                                                                                     : p.competitor.Nom);
        EXPECT_EQ(found, c.places) << c.name;
        const QByteArray i = test_files::read(file(QStringLiteral("I32025.txt")));
        EXPECT_EQ(i.count("\r\n \r\n"), c.closingBlank ? 3 : 2) << c.name;
        EXPECT_EQ(medaille().size(), c.places.size()) << c.name;
        QFile::remove(file(QStringLiteral("FS1.TIV")));
    }
}

// MS1 and FJ2 are placed; MS2, MS5 and MS6 must be skipped, each with its own reason, and no file
// may change.
TEST_F(CompetitionResultsTest, ClassesWithoutPlacesAreNamedWithWhyWhereTheyStand)
{
    // Saturday: a finished bracket, a class of one pool not fought yet, a
    // class never drawn, an empty draw file and the team class.
    result_draws::doubleRepechage().writeTo(file(QStringLiteral("MS1.TIV")));
    // The pool file is written in lower case, "ms2.MDB", and still has to be found for box "MS2".
    pool_test::writePoolDatabase(file(QStringLiteral("ms2.MDB")), pool_test::pool(QStringLiteral("1"), 4));
    const QByteArray pools = test_files::read(file(QStringLiteral("ms2.MDB")));
    test_files::write(file(QStringLiteral("MS6.TIV")), QByteArray());
    result_draws::doubleRepechage().writeTo(file(QStringLiteral("FJ2.TIV")));
    std::array<QString, 16> jours;
    const char* const saturday[] = {"MS1", "MS2", "MS5", "MS6", "FJ2"};
    for (int k = 0; k < 5; ++k)
        jours[k] = QString::fromLatin1(saturday[k]);

    const CompetitionResults::Outcome outcome = load(jours);

    using Why = common::SkippedClass::Why;
    const QList<common::SkippedClass>& skipped = outcome.passes[0].skipped;
    // Skipped classes come in box order; before is 1 for each, matching the one class, MS1, placed
    // ahead of them in the boxes.
    ASSERT_EQ(skipped.size(), 3);
    const struct {
        const char* code;
        const char* label;
        Why why;
    } expected[] = {{"MS2", "-61", Why::PoolUnfought}, {"MS5", "-64", Why::NoDraw}, {"MS6", "-65", Why::EmptyDraw}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(skipped[k].code, QLatin1String(expected[k].code));
        EXPECT_EQ(skipped[k].label, QLatin1String(expected[k].label));
        EXPECT_EQ(skipped[k].why, expected[k].why);
        EXPECT_EQ(skipped[k].before, 1);
    }
    CompetitionResults::Texts texts;
    // Only the pool reason is replaced; the other reasons keep the default wording seen below.
    texts.skip.poolUnfought = QStringLiteral("One pool, bouts not fought yet:");
    const QStringList lines = CompetitionResults::windowLines(outcome.passes[0], texts);
    // 10 lines for MS1, 4 for MS2 (heading, reason, two lines of bouts), 2 each for MS5 and MS6,
    // 10 for FJ2: 28 in all, FJ2's heading at index 18.
    ASSERT_EQ(lines.size(), 10 + 4 + 2 * 2 + 10);
    // The unfought bouts of a four-member pool are listed five to a line, so the sixth, 2x3,
    // starts a second line.
    EXPECT_EQ(lines.mid(10, 8),
              (QStringList{"       Seniors masculins -61 kg", "  One pool, bouts not fought yet:", "  1x2, 3x4, 1x3, 2x4, 1x4",
                           "  2x3", "       Seniors masculins -64 kg",
                           "  Pas de fichier de tirage", "       Seniors masculins -65 kg", "  Fichier de tirage vide"}));
    EXPECT_EQ(lines.at(18), QStringLiteral("       Juniors féminines EQU"));
    // " kg" is added to a weight such as "+100" but not to the team label "EQU".
    EXPECT_EQ(CompetitionResults::labelWithUnit(QStringLiteral("EQU")), QStringLiteral("EQU"));
    EXPECT_EQ(CompetitionResults::labelWithUnit(QStringLiteral("+100")), QStringLiteral("+100 kg"));

    // The result files list the classes read, the files found are left as they were.
    const QByteArray i = test_files::read(file(QStringLiteral("I32025.txt")));
    EXPECT_TRUE(i.contains("/-60 Kg\r\n") && i.contains("/EQU Kg\r\n"));
    EXPECT_FALSE(i.contains("-61") || i.contains("-64") || i.contains("-65"));
    EXPECT_EQ(test_files::read(file(QStringLiteral("MS6.TIV"))), QByteArray());
    EXPECT_EQ(test_files::read(file(QStringLiteral("ms2.MDB"))), pools);
}

// Five cadets fought in one pool (MC1, "-51"), every bout fought, ranked by
// Tableau 3, 1, 5, 2, 4 in place order.
class OnePoolTest : public CompetitionResultsTest {
protected:
    // ranks and the codes below go to members A to E in order; clubs are "JC 1" to "JC 5".
    // unfought lists the bouts, by member numbers, left without a result.
    void writePool(const QList<std::optional<QString>>& ranks, const QList<std::pair<int, int>>& unfought = {})
    {
        QList<pool_test::Fighter> fighters = pool_test::pool(QStringLiteral("1"), 5, QStringLiteral("CADET "));
        const char* const codes[] = {"NOR", "IDF", "SUD", "EST", "IDF"};
        for (int k = 0; k < 5; ++k) {
            fighters[k].classement = ranks[k];
            fighters[k].ir = QLatin1String(codes[k]);
            fighters[k].club = QStringLiteral("JC %1").arg(k + 1);
        }
        pool_test::writePoolDatabase(file(QStringLiteral("MC1.mdb")), fighters,
                                     pool_test::foughtBouts(QStringLiteral("1"), 5, unfought));
    }
    // A null pointer stands for a member with no rank and becomes std::nullopt; any other text is
    // kept as written, spaces included.
    static QList<std::optional<QString>> ranks(std::initializer_list<const char*> texts)
    {
        QList<std::optional<QString>> r;
        for (const char* t : texts)
            r << (t ? std::optional<QString>(QLatin1String(t)) : std::nullopt);
        return r;
    }
    std::array<QString, 16> saturday() const
    {
        std::array<QString, 16> jours;
        jours[0] = QStringLiteral("MC1");
        return jours;
    }
};

// Ranks 3, 1, 5, 2, 4 for A to E give the place order B, D, A, E, C.
TEST_F(OnePoolTest, IsPlacedFromTheRanksItsPoolWasGivenAndCountsItsThreeMedals)
{
    writePool(ranks({"3", "1", "5", "2", "4"}));
    const CompetitionResults::Outcome outcome = load(saturday());

    ASSERT_EQ(outcome.passes[0].categories.size(), 1);
    EXPECT_TRUE(outcome.passes[0].skipped.isEmpty());
    EXPECT_EQ(lines(outcome)[0],
              (QStringList{"Samedi", "       Cadets masculins -51 kg", "1 - IDF CADET B             ", "2 - EST CADET D             ",
                           "3 - NOR CADET A             ", "4 - IDF CADET E             ",
                           "5 - SUD CADET C             ", QLatin1String(CompetitionResults::kDashes)}));
    // All five members get a medaille row; the first field is the class number 1 of MC1 and the
    // age letter is C.
    EXPECT_EQ(medaille(), (QStringList{"1|1|CADET B             |JC 2           |IDF|-51|M|C",
                                       "1|2|CADET D             |JC 4           |EST|-51|M|C",
                                       "1|3|CADET A             |JC 1           |NOR|-51|M|C",
                                       "1|4|CADET E             |JC 5           |IDF|-51|M|C",
                                       "1|5|CADET C             |JC 3           |SUD|-51|M|C"}));
    // A gold, a silver and a bronze: the fourth (IDF again) and the fifth win none.
    const std::optional<int> none;
    // A pool gives one bronze, to place 3: E, fourth and IDF, adds nothing to IDF's gold.
    EXPECT_EQ(table("sortieM"), (QList<MedalRow>{{"IDF", 1, 1, none, none, "M"},
                                                 {"EST", 1, none, 1, none, "M"},
                                                 {"NOR", 1, none, none, 1, "M"}}));
    EXPECT_EQ(table("sortieT").size(), 3);
    const QByteArray first = QByteArray("CADET B").leftJustified(20) + QByteArray("JC 2").leftJustified(15);
    const QByteArray i = test_files::read(file(QStringLiteral("I32025.txt")));
    EXPECT_TRUE(i.contains("/-51 Kg\r\n- 1-" + first.left(20) + " - " + first.mid(20) + "\r\n- 2-CADET D"))
        << i.constData();
    EXPECT_TRUE(test_files::read(file(QStringLiteral("R32025.txt"))).startsWith("11" + first));
}

TEST_F(OnePoolTest, APoolNotFoughtIsNamedWithWhatIsMissing)
{
    using Why = common::SkippedClass::Why;
    struct Case {
        const char* name;
        QList<std::optional<QString>> ranks;
        QList<std::pair<int, int>> unfought;
        QStringList lines;  // under the class's heading
    };
    const QString unfoughtReason = QStringLiteral("  Une poule, combats pas encore combattus :");
    // With ranks set, one missing bout is still enough to skip the class.
    const Case cases[] = {
        {"one bout not fought", ranks({"3", "1", "5", "2", "4"}), {{2, 4}}, {unfoughtReason, QStringLiteral("  2x4")}},
        {"two bouts, named in fight order", ranks({"3", "1", "5", "2", "4"}), {{3, 5}, {1, 2}},
         {unfoughtReason, QStringLiteral("  1x2, 3x5")}},
        {"none fought", ranks({nullptr, nullptr, nullptr, nullptr, nullptr}),
         {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}},
         {unfoughtReason, QStringLiteral("  4x5, 1x2, 3x4, 1x5, 2x3"), QStringLiteral("  1x4, 3x5, 2x4, 1x3, 2x5")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first so each case's pool is written into an absent file.
        QFile::remove(file(QStringLiteral("MC1.mdb")));
        writePool(c.ranks, c.unfought);
        const CompetitionResults::Outcome outcome = load(saturday());
        EXPECT_TRUE(outcome.passes[0].categories.isEmpty());
        ASSERT_EQ(outcome.passes[0].skipped.size(), 1);
        EXPECT_EQ(outcome.passes[0].skipped[0].why, Why::PoolUnfought);
        EXPECT_EQ(lines(outcome)[0], QStringList({"Samedi", "       Cadets masculins -51 kg"}) + c.lines);
        EXPECT_TRUE(medaille().isEmpty());
    }
}

// A pool fought whose members have not all a rank: Tableau leaves level
// places without one until their deciding contest, and a rank can be
// cleared by hand. The places decided are listed and counted, the others
// named as not decided yet.
TEST_F(OnePoolTest, APoolFoughtListsItsDecidedPlacesAndNamesTheOthersUndecided)
{
    struct Case {
        const char* name;
        QList<std::optional<QString>> ranks;
        QStringList lines;  // under the class's heading
        int medals;
    };
    const QString undecided = QStringLiteral("  Places pas encore décidées :");
    // A pool class with places closes them with the rule a bracket class has.
    const QString dashes = QLatin1String(CompetitionResults::kDashes);
    // A rank of only spaces and a rank past the pool's size of five both count as no rank. A class
    // with no decided place gets no closing line.
    const Case cases[] = {
        {"no rank yet", ranks({nullptr, nullptr, nullptr, nullptr, nullptr}),
         {undecided, QStringLiteral("  CADET A, CADET B, CADET C, CADET D, CADET E")}, 0},
        {"three level, left to a deciding contest", ranks({nullptr, "2", nullptr, "1", nullptr}),
         {QStringLiteral("1 - EST CADET D             "), QStringLiteral("2 - IDF CADET B             "), undecided,
          QStringLiteral("  CADET A, CADET C, CADET E"), dashes},
         2},
        {"a rank cleared by hand", ranks({"3", "1", " ", "2", "4"}),
         {QStringLiteral("1 - IDF CADET B             "), QStringLiteral("2 - EST CADET D             "),
          QStringLiteral("3 - NOR CADET A             "), QStringLiteral("4 - IDF CADET E             "), undecided,
          QStringLiteral("  CADET C"), dashes},
         4},
        {"a rank past the pool's size", ranks({"3", "1", "7", "2", "4"}),
         {QStringLiteral("1 - IDF CADET B             "), QStringLiteral("2 - EST CADET D             "),
          QStringLiteral("3 - NOR CADET A             "), QStringLiteral("4 - IDF CADET E             "), undecided,
          QStringLiteral("  CADET C"), dashes},
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file(QStringLiteral("MC1.mdb")));
        writePool(c.ranks);
        const CompetitionResults::Outcome outcome = load(saturday());
        EXPECT_TRUE(outcome.passes[0].skipped.isEmpty());
        ASSERT_EQ(outcome.passes[0].categories.size(), 1);
        EXPECT_EQ(lines(outcome)[0], QStringList({"Samedi", "       Cadets masculins -51 kg"}) + c.lines);
        EXPECT_EQ(medaille().size(), c.medals);
    }
}

TEST_F(CompetitionResultsTest, EveryWeightCodeTakesItsOwnLabel)
{
    // Veterans' twelve classes over the two days, "-70" to "-81": MV10 to
    // MV12 are never read as class 1.
    std::array<QString, 16> jours;
    // Boxes 0 to 11 span both days, boxes 8 to 11 being Sunday's.
    for (int n = 1; n <= 12; ++n) {
        jours[n - 1] = QStringLiteral("MV%1").arg(n);
        result_draws::doubleRepechage().writeTo(file(QStringLiteral("MV%1.TIV").arg(n)));
    }
    const CompetitionResults::Outcome outcome = load(jours);
    QStringList labels;
    for (const common::ResultsPass& pass : outcome.passes) {
        for (const common::ResultsCategory& category : pass.categories)
            labels << category.code + QLatin1Char(' ') + category.label;
    }
    QStringList expected;
    // Class n is labelled -(69 + n): MV1 is -70, MV12 is -81.
    for (int n = 1; n <= 12; ++n)
        expected << QStringLiteral("MV%1 -%2").arg(n).arg(69 + n);
    EXPECT_EQ(labels, expected);
    const QByteArray i = test_files::read(file(QStringLiteral("I32025.txt")));
    // -79 belongs to MV10, so this checks it is read as class 10 and not as class 1 with a
    // trailing digit.
    EXPECT_TRUE(i.contains("/-79 Kg\r\n- 1-ALPHA Anne")) << i.toStdString();
    EXPECT_TRUE(i.contains("/-81 Kg\r\n"));
}

// Imprevo knows a class of an age group a competition added (veterans under
// V) by its draw code alone, not the group's name Enrolda's settings give:
// its results head it by the code's two letters, as the documentation says.
TEST_F(CompetitionResultsTest, AClassOfAnAgeGroupOfOnesOwnIsHeadedAsReadmeSays)
{
    const QString readme = documentation::text();
    const qsizetype start = readme.indexOf(QStringLiteral("**Age groups.**"));
    ASSERT_GE(start, 0) << "the documentation has no section on age groups";
    // Cut from the heading to the next bold list item and simplified so line wraps in the text do
    // not matter; should no item follow, the length is negative and QString::mid takes the rest of
    // the text.
    const QString section = readme.mid(start, readme.indexOf(QStringLiteral("\n- **"), start) - start).simplified();
    EXPECT_TRUE(section.contains(
        QStringLiteral("Imprevo's, which do not know that name, by the draw code's sex and age letters (\"FV -63 kg\")")))
        << "the documentation does not say how Imprevo heads such a class";

    result_draws::doubleRepechage().writeTo(file(QStringLiteral("MV3.TIV")));
    std::array<QString, 16> jours;
    jours[0] = QStringLiteral("MV3");
    const CompetitionResults::Outcome outcome = load(jours);
    ASSERT_GE(lines(outcome)[0].size(), 2);
    // The heading is the draw code's two letters followed by MV3's label with its unit.
    EXPECT_EQ(lines(outcome)[0][1], QStringLiteral("       MV -72 kg"));
}

TEST_F(CompetitionResultsTest, DrawFilesAreFoundInAnyCaseReadOnlyAndKeepBytesAndTime)
{
    // A lower-case name with a mixed-case extension, to be found for box "FS1".
    result_draws::doubleRepechage().writeTo(file(QStringLiteral("fs1.Tiv")));
    QFile draw(file(QStringLiteral("fs1.Tiv")));
    ASSERT_TRUE(draw.open(QIODevice::ReadWrite));
    // Dated two days back, so any rewrite of the file would move its time to now and fail the
    // stamp check below.
    ASSERT_TRUE(draw.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    draw.close();
    const QByteArray before = test_files::read(draw.fileName());
    const QDateTime stamp = QFileInfo(draw.fileName()).lastModified();

    std::array<QString, 16> jours;
    jours[0] = QStringLiteral("FS1");
    // The same draw named on both days and loaded again with masters on: three reads of one file.
    jours[9] = QStringLiteral("FS1");
    const CompetitionResults::Outcome outcome = load(jours, false);
    EXPECT_EQ(outcome.passes[0].categories.size(), 1);
    EXPECT_EQ(outcome.passes[1].categories.size(), 1);
    load(jours, true);

    EXPECT_EQ(test_files::read(draw.fileName()), before);
    EXPECT_EQ(QFileInfo(draw.fileName()).lastModified(), stamp);
    // No copy under the upper-case name the boxes use may be created beside it.
    EXPECT_FALSE(QDir(competition()).entryList(QDir::Files).contains(QStringLiteral("FS1.tiv")));
}

TEST_F(CompetitionResultsTest, AWeightNamingNoClassIsLabelledEmptyNotWithThePreviousLabel)
{
    result_draws::doubleRepechage().writeTo(file(QStringLiteral("FS1.TIV")));
    result_draws::doubleRepechage().writeTo(file(QStringLiteral("FS9.TIV")));
    std::array<QString, 16> jours;
    jours[0] = QStringLiteral("FS1");
    jours[1] = QStringLiteral("FS9");
    const CompetitionResults::Outcome outcome = load(jours);
    ASSERT_EQ(outcome.passes[0].categories.size(), 2);
    EXPECT_EQ(outcome.passes[0].categories[0].label, QStringLiteral("-48"));
    EXPECT_EQ(outcome.passes[0].categories[1].label, QString());
    const QByteArray i = test_files::read(file(QStringLiteral("I32025.txt")));
    EXPECT_TRUE(i.contains("\r\n/ Kg\r\n")) << i.constData();
}

TEST_F(CompetitionResultsTest, WhatCannotBeReadIsNamedAndTheRestIsBuilt)
{
    result_draws::doubleRepechage().writeTo(file(QStringLiteral("FS1.TIV")));
    // A draw beside the working folder must not be reached from a box.
    result_draws::doubleRepechage().writeTo(folders.path(QStringLiteral("FS2.TIV")));
    std::array<QString, 16> jours;
    jours[0] = QStringLiteral("../FS2");
    jours[1] = QStringLiteral("FS1");
    // Called directly because the fixture's load would fail the test on the problem expected here.
    CompetitionResults::Outcome outcome = CompetitionResults::load(input(jours), kToday);
    ASSERT_EQ(outcome.problems.size(), 1);
    // The problem names the box's text with the ".tiv" extension added.
    EXPECT_TRUE(outcome.problems[0].message.contains(QStringLiteral("../FS2.tiv"))) << outcome.problems[0].message.toStdString();
    ASSERT_EQ(outcome.passes[0].categories.size(), 1);
    EXPECT_EQ(outcome.passes[0].categories[0].code, QStringLiteral("FS1"));

    // Without a weight table the labels are empty, told once.
    QFile::remove(folders.system() + QStringLiteral("catpoids.dbf"));
    // Both boxes now name FS1, so the same class is placed twice.
    jours[0] = QStringLiteral("FS1");
    outcome = CompetitionResults::load(input(jours), kToday);
    // Two classes lack a label, but the missing weight table is reported once.
    ASSERT_EQ(outcome.problems.size(), 1);
    EXPECT_TRUE(outcome.problems[0].message.contains(QStringLiteral("catpoids"), Qt::CaseInsensitive));
    ASSERT_EQ(outcome.passes[0].categories.size(), 2);
    EXPECT_TRUE(outcome.passes[0].categories[1].label.isEmpty());
    const QStringList rows = medaille();
    // 8 rows for each of the two FS1 classes.
    ASSERT_EQ(rows.size(), 16);
    // No weight label to file: poids stays NULL.
    for (const QString& row : rows)
        EXPECT_EQ(row.section(QLatin1Char('|'), 5, 5), QStringLiteral("~")) << row.toStdString();
}

// The columns are drawn on a recording backend and the dump is searched for the title, the two
// column positions and sample lines.
TEST_F(CompetitionResultsTest, TheWindowDrawsTheDaysAtZeroAndNineCentimetresUnderTheTitle)
{
    competition_draws::writeCompetition(competition());
    const CompetitionResults::Outcome outcome = load(competition_draws::kTwoDays);
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    common::ResultsColumns::draw(canvas, QStringLiteral("OPEN DE PARIS"), CompetitionResults::columns(outcome.passes, {}));
    ASSERT_TRUE(canvas.endDoc().ok());
    const QString dump = backend.dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("\"OPEN DE PARIS\" Arial 24"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("text 0.00 ")));
    // 90.00 is the nine centimetres of the test's name.
    EXPECT_TRUE(dump.contains(QStringLiteral("text 90.00 ")));
    EXPECT_TRUE(dump.contains(QStringLiteral("\"Samedi\" Arial 7"))) << "each day has its name";
    EXPECT_TRUE(dump.contains(QStringLiteral("\"       Seniors féminines -48 kg\" Arial 7"))) << "each class has its heading";
    // Sunday's winner must be drawn too, so the second day's column is drawn.
    EXPECT_TRUE(dump.contains(QStringLiteral("\"1 - NOR PETIT Paul          \" Arial 7")));
}

}  // namespace
