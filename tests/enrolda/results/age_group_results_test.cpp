/*
 * Tests the age-group results end to end. Each test writes draw files (.TIV), category tables
 * (.DBF) or pool databases into a fresh competition folder, then runs AgeGroupResults::run against
 * a fixed clock. It then checks what came out: the three text files (R, F, I), the medaille and
 * sortie tables of resultat.mdb, the column lines built by AgeGroupResults::column and the page
 * drawn by AgeGroupResults::draw. The fixture's input, run and rows helpers carry folders_ and
 * clock_ through every call. Tests that read outputs call writeCompetition first.
 */
#include "enrolda/results/age_group_results.h"

#include "common/resultat_database.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "platform/platform_texts.h"
#include "platform/print/recording_backend.h"
#include "tests/common/holding_process.h"
#include "tests/common/result_draws.h"
#include "tests/enrolda/category_fixture.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/support/test_files.h"
#include "tests/tableau/pools/pool_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlRecord>

using enrolda::AgeGroupResults;
using platform::ErrorKind;
using result_draws::Draw;
using result_draws::person;

namespace {

// n blanks.
QByteArray sp(int n)
{
    // Builds the fixed-width blank runs inside expected lines, for example sp(22) between the
    // weight and the place digit of each F line.
    return QByteArray(n, ' ');
}

// gtest builds a new fixture for each test, so every test starts from its own folders_ and a clock
// set to the same instant.
class AgeGroupResultsTest : public ::testing::Test {
protected:
    // draw names inputs and file names outputs, but both resolve the name inside the competition
    // folder.
    QString draw(const char* name) const { return QDir(folders_.competition()).filePath(QLatin1String(name)); }
    QString file(const char* name) const { return draw(name); }

    // Input fields in order: competition folder, system folder, the "S" string, grouping, master
    // flag, then "SEN". The defaults (grouping IR, master off) are what most tests expect.
    AgeGroupResults::Input input(int grouping = AgeGroupResults::IR, bool master = false) const
    {
        return {folders_.competition(), folders_.system(), QStringLiteral("S"), grouping, master, QStringLiteral("SEN")};
    }

    AgeGroupResults::Outcome run(int grouping = AgeGroupResults::IR, bool master = false)
    {
        // Passes the manual clock, so the run never reads the real time.
        return AgeGroupResults::run(input(grouping, master), clock_);
    }

    // Women -48 (FS1): the final not fought, DELTA won the first bronze fight.
    // Men +100 (MS10, the tenth class): the complete double-repechage bracket.
    void writeCompetition()
    {
        Draw women(5);
        women.set(160, person(QStringLiteral("DELTA Denise"), QStringLiteral("NOR"), QStringLiteral("JC Créteil"),
                              QStringLiteral("NORD")));
        women.writeTo(draw("FS1.TIV"));
        Draw men = result_draws::doubleRepechage();
        // Copies record 195, puts a date string in its Club field and writes it back. The men's F
        // lines then carry 20250314 and 2025/03/14, while the women's class shows 20250924.
        common::Enreg_Tirage date = men.at(195);
        date.Club = QStringLiteral("03-14-2025");
        men.set(195, date);
        men.writeTo(draw("MS10.TIV"));
        // Where the medallists are registered: their inter-regions are the
        // codes the draw separated them by.
        const auto row = [](const char* pds, const char* nom, const char* club, const char* dep, const char* ir) {
            // Builds one category row with the PDS, NOM, CLUB, DEP and IR columns, in that order.
            return enrolda_test::CategoryRow{{"PDS", pds}, {"NOM", nom}, {"CLUB", club}, {"DEP", dep}, {"IR", ir}};
        };
        enrolda_test::writeCategory(draw("FSEN.DBF"), {row("1", "DELTA Denise", "JC Cr\xE9teil", "94", "NOR")});
        // Only the four medallists are listed, all with PDS 10, matching the MS10 draw.
        enrolda_test::writeCategory(draw("MSEN.DBF"), {row("10", "ALPHA Anne", "JC PARIS", "75", "IDF"),
                                                       row("10", "CHARLIE Claire", "DOJO NICE", "06", "SUD"),
                                                       row("10", "DELTA Denise", "JC ARRAS", "62", "NOR"),
                                                       row("10", "HOTEL Helene", "JC NANCY", "54", "EST")});
    }

    QStringList folderFiles() const
    {
        // Includes hidden files and sorts by name, so comparisons with literal lists are
        // order-stable and also catch stray hidden files.
        return QDir(folders_.competition()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // The rows of a query on resultat.mdb, fields joined by "|", NULL as "<null>".
    QStringList rows(const QString& sql)
    {
        // OpenExisting makes a missing database an error. The EXPECT records it and the empty list
        // returned makes the caller's comparison fail instead of querying nothing.
        auto db = platform::Database::open(file("resultat.mdb"), platform::Database::Mode::OpenExisting);
        EXPECT_TRUE(db.ok()) << db.error().message.toStdString();
        QStringList out;
        if (!db.ok())
            return out;
        auto q = db.value().query(sql);
        EXPECT_TRUE(q.ok());
        while (q.value().next()) {
            QStringList fields;
            // Every column of the current row is read, so callers using SELECT * also compare
            // column order.
            for (int i = 0; i < q.value().record().count(); ++i)
                fields << (q.value().value(i).isNull() ? QStringLiteral("<null>") : q.value().value(i).toString());
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    }

    enrolda_test::EnroldaFolders folders_;
    // A fixed evening instant keeps the generated file names and dates independent of when the
    // test runs.
    platform::ManualClock clock_{QDateTime(QDate(2025, 9, 30), QTime(18, 0))};
};

TEST_F(AgeGroupResultsTest, ResultFilesEqualTheHandWrittenOnes)
{
    writeCompetition();
    const AgeGroupResults::Outcome outcome = run();
    // Uses value(0) rather than [0] because the list is normally empty; value(0) then yields a
    // default problem for the message.
    EXPECT_TRUE(outcome.problems.isEmpty()) << outcome.problems.value(0).message.toStdString();

    // The women's final and second bronze fight are not fought: no place for them yet.
    const QByteArray r = QByteArray("13DELTA Denise        JC Cr\xE9teil     NORD      NOR 0-48FS\r\n")
                         + "11ALPHA Anne          JC PARIS       ILE       IDF 0+100MS\r\n"
                         "12CHARLIE Claire      DOJO NICE      COTE      SUD 0+100MS\r\n"
                         "13DELTA Denise        JC ARRAS       NORD      NOR 0+100MS\r\n"
                         "13HOTEL Helene        JC NANCY       LORR      EST 0+100MS\r\n"
                         "15ECHO Emma           JC CRETEIL     ILE       IDF 0+100MS\r\n"
                         "15BRAVO Berthe        JC LILLE       NORD      NOR 0+100MS\r\n"
                         "17FOXTROT Fanny       DOJO NICE      COTE      SUD 0+100MS\r\n"
                         "17GOLF Gaelle         JC METZ        LORR      EST 0+100MS\r\n";
    EXPECT_TRUE(test_files::sameBytes(r, test_files::read(file("R92025.txt"))));

    // Each F line starts with T, the compact date, the class letters and the place, then the
    // slashed date and the weight. Next come 22 blanks, the place again, and the name and club
    // columns.
    const QByteArray f =
        "T20250924FS132025/09/24-48" + sp(22) + "3DELTA Denise        JC Cr\xE9teil     TFS1JC Cr\xE9teil       NORD"
        "         1\r\n"
        "T20250314MS112025/03/14+100" + sp(22) + "1ALPHA Anne          JC PARIS       TMS1JC PARIS         ILE"
        "          1\r\n"
        "T20250314MS122025/03/14+100" + sp(22) + "2CHARLIE Claire      DOJO NICE      TMS1DOJO NICE        COTE"
        "         1\r\n"
        "T20250314MS132025/03/14+100" + sp(22) + "3DELTA Denise        JC ARRAS       TMS1JC ARRAS         NORD"
        "         1\r\n"
        "T20250314MS132025/03/14+100" + sp(22) + "3HOTEL Helene        JC NANCY       TMS1JC NANCY         LORR"
        "         1\r\n"
        "T20250314MS152025/03/14+100" + sp(22) + "5ECHO Emma           JC CRETEIL     TMS1JC CRETEIL       ILE"
        "          1\r\n"
        "T20250314MS152025/03/14+100" + sp(22) + "5BRAVO Berthe        JC LILLE       TMS1JC LILLE         NORD"
        "         1\r\n"
        "T20250314MS172025/03/14+100" + sp(22) + "7FOXTROT Fanny       DOJO NICE      TMS1DOJO NICE        COTE"
        "         1\r\n"
        "T20250314MS172025/03/14+100" + sp(22) + "7GOLF Gaelle         JC METZ        TMS1JC METZ          LORR"
        "         1\r\n";
    EXPECT_TRUE(test_files::sameBytes(f, test_files::read(file("F92025.txt"))));

    const QByteArray i = "//R\xE9sultats F\xE9minins\r\n"
                         " \r\n"
                         "/-48 Kg\r\n"
                         "- 3-DELTA Denise         - JC Cr\xE9teil     \r\n"
                         "//R\xE9sultats Masculins\r\n"
                         " \r\n"
                         "/+100 Kg\r\n"
                         "- 1-ALPHA Anne           - JC PARIS       \r\n"
                         "- 2-CHARLIE Claire       - DOJO NICE      \r\n"
                         "- 3-DELTA Denise         - JC ARRAS       \r\n"
                         "- 3-HOTEL Helene         - JC NANCY       \r\n"
                         "- 5-ECHO Emma            - JC CRETEIL     \r\n"
                         "- 5-BRAVO Berthe         - JC LILLE       \r\n"
                         "- 7-FOXTROT Fanny        - DOJO NICE      \r\n"
                         "- 7-GOLF Gaelle          - JC METZ        \r\n"
                         " \r\n";
    EXPECT_TRUE(test_files::sameBytes(i, test_files::read(file("I92025.txt"))));
}

// Shows that the runs only read the draws. Modification times are pushed back two days so any
// rewrite would change them, and two runs with different groupings produce only the three text
// files and resultat.mdb.
TEST_F(AgeGroupResultsTest, DrawFilesKeepTheirBytesAndTimeAndNoOtherFileAppears)
{
    writeCompetition();
    QHash<QString, QByteArray> bytes;
    QHash<QString, QDateTime> stamps;
    for (const char* name : {"FS1.TIV", "MS10.TIV"}) {
        QFile f(draw(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // setFileTime works on an open file, which is why the draw is opened read-write before its
        // time is set and closed afterwards.
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
        f.close();
        bytes[QLatin1String(name)] = test_files::read(draw(name));
        stamps[QLatin1String(name)] = QFileInfo(draw(name)).lastModified();
    }
    const QStringList before = folderFiles();

    (void)run();
    (void)run(AgeGroupResults::Club);

    for (const QString& name : bytes.keys()) {
        EXPECT_EQ(test_files::read(QDir(folders_.competition()).filePath(name)), bytes[name]) << name.toStdString();
        EXPECT_EQ(QFileInfo(QDir(folders_.competition()).filePath(name)).lastModified(), stamps[name]);
    }
    EXPECT_EQ(folderFiles(), (QStringList{"F92025.txt", "FS1.TIV", "FSEN.DBF", "I92025.txt", "MS10.TIV", "MSEN.DBF",
                                          "R92025.txt", "resultat.mdb"}));
    // The snapshot taken before the runs shows that none of the four outputs existed beforehand.
    EXPECT_EQ(before, (QStringList{"FS1.TIV", "FSEN.DBF", "MS10.TIV", "MSEN.DBF"}));
}

// Each grouping fills the code field (the eighth) of the medaille rows differently, and grouping 0
// leaves it NULL. There are nine rows: DELTA's women's row first, then the eight men, so stored[1]
// is ALPHA.
TEST_F(AgeGroupResultsTest, MedailleRowsTakeTheGroupingCode)
{
    writeCompetition();
    struct Case {
        int grouping;
        const char* firstMan;  // the code column of ALPHA's row
    };
    // By IR and by département, the codes of ALPHA's row of MSEN.
    const Case cases[] = {{AgeGroupResults::IR, "IDF"},
                          {AgeGroupResults::Ligue, "ILE       "},
                          {AgeGroupResults::Departement, "75"},
                          {AgeGroupResults::Club, "JC PARIS       "},
                          {0, "<null>"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(run(c.grouping).problems.isEmpty());
        const QStringList stored = rows(QStringLiteral("SELECT * FROM medaille"));
        ASSERT_EQ(stored.size(), 9) << c.grouping;
        EXPECT_EQ(stored[1], QStringLiteral("1|1|ALPHA Anne          |JC PARIS       |IDF|ILE       | |%1|+100|M|S")
                                 .arg(QLatin1String(c.firstMan)))
            << c.grouping;
    }
    // The loop's last run used grouping 0, so DELTA's women's row also holds a NULL code here; the
    // table keeps only the latest run.
    EXPECT_EQ(rows(QStringLiteral("SELECT pds, place, nom, code, poids, sexe, AGE FROM medaille WHERE sexe = 'F'")),
              (QStringList{"1|3|DELTA Denise        |<null>|-48|F|S"}));
}

// Only places one to three are counted, per code. ECHO, fifth for IDF, adds nothing to IDF's
// single first. In sortieT, NOR totals 2 because DELTA took a third in both the women's and the
// men's class.
TEST_F(AgeGroupResultsTest, MedalTablesCountNamedCodesOnly)
{
    writeCompetition();
    ASSERT_TRUE(run().problems.isEmpty());
    // The women's unfought final and empty bronze count nothing; DELTA's code counts.
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM sortieF")), QStringList{"NOR|1|<null>|<null>|1|F"});
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM sortieM")),
              (QStringList{"IDF|1|1|<null>|<null>|M", "SUD|1|<null>|1|<null>|M", "EST|1|<null>|<null>|1|M",
                           "NOR|1|<null>|<null>|1|M"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM sortieT")),
              (QStringList{"IDF|1|1|<null>|<null>", "SUD|1|<null>|1|<null>", "NOR|2|<null>|<null>|2",
                           "EST|1|<null>|<null>|1"}));
}

TEST_F(AgeGroupResultsTest, ThePlayOffSystemGivesOneThirdPlace)
{
    // Master set: the two bronze winners met again, HOTEL won the play-off.
    Draw men = result_draws::doubleRepechage();
    // Copying record 192 into 199 makes the play-off record name the winner of record 192. With
    // master set, only that record's winner keeps a third place.
    men.set(199, men.at(192));
    men.writeTo(draw("MS10.TIV"));
    const AgeGroupResults::Outcome outcome = run(AgeGroupResults::IR, true);
    // passes[1] holds the men's classes, passes[0] the women's.
    ASSERT_EQ(outcome.passes[1].categories.size(), 1);
    QStringList places;
    for (const common::PlaceFinder::Placed& p : outcome.passes[1].categories[0].places.placed)
        places << QStringLiteral("%1 %2@%3").arg(QLatin1Char(p.place)).arg(p.competitor.Nom).arg(p.record);
    EXPECT_EQ(places, (QStringList{"1 ALPHA Anne@64", "2 CHARLIE Claire@96", "3 HOTEL Helene@199"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT place FROM medaille")), (QStringList{"1", "2", "3"}));
}

TEST_F(AgeGroupResultsTest, SecondRunReplacesTheFirst)
{
    writeCompetition();
    ASSERT_TRUE(run().problems.isEmpty());
    ASSERT_TRUE(QFile::remove(draw("MS10.TIV")));
    ASSERT_TRUE(run().problems.isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM medaille")), QStringList{"1"});
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM sortieM")), QStringList{});
    EXPECT_EQ(test_files::read(file("R92025.txt")).count("\r\n"), 1);
    EXPECT_FALSE(test_files::read(file("I92025.txt")).contains("+100"));
}

// Must equal the suite and test name below, since it is passed to HoldingProcess so the holding
// program can select that test.
constexpr char kHelperTest[] = "AgeGroupResultsHolder.DISABLED_HoldsTheFileOpen";

// The DISABLED_ prefix keeps gtest from running this in normal runs. It runs only when picked
// explicitly, and then keeps its file open until stdin closes.
TEST(AgeGroupResultsHolder, DISABLED_HoldsTheFileOpen)
{
    test_holding::holdUntilStdinCloses();
}

// R92025.txt is removed first, so its return with nine lines proves the text files are still
// written while the database is held. The database bytes stay unchanged and exactly one InUse
// problem is reported.
TEST_F(AgeGroupResultsTest, DatabaseHeldByAnotherProgramStaysAndTheFilesAreComplete)
{
    writeCompetition();
    ASSERT_TRUE(run().problems.isEmpty());
    const QByteArray before = test_files::read(file("resultat.mdb"));
    ASSERT_TRUE(QFile::remove(file("R92025.txt")));

    test_holding::HoldingProcess other(file("resultat.mdb"), QStringLiteral("database"),
                                       QString::fromLatin1(kHelperTest));
    ASSERT_TRUE(other.ready()) << other.output();
    const AgeGroupResults::Outcome outcome = run(AgeGroupResults::Club);
    ASSERT_EQ(outcome.problems.size(), 1);
    EXPECT_EQ(outcome.problems[0].kind, ErrorKind::InUse);
    // arg(QString()) fills the wording's placeholder with nothing, so only the fixed part of the
    // message is matched.
    EXPECT_TRUE(outcome.problems[0].message.contains(platform::wording(platform::texts::kFileInUse).arg(QString())));
    EXPECT_EQ(test_files::read(file("resultat.mdb")), before);
    EXPECT_EQ(test_files::read(file("R92025.txt")).count("\r\n"), 9);
    EXPECT_EQ(outcome.passes[1].categories.size(), 1);
}

TEST_F(AgeGroupResultsTest, DrawFilesAreFoundWhateverTheCaseOfTheirNames)
{
    writeCompetition();
    // After the rename to lower case the draw is still read, and the class code is still reported
    // in upper case as MS10.
    ASSERT_TRUE(QFile::rename(draw("MS10.TIV"), draw("ms10.tiv")));
    const AgeGroupResults::Outcome outcome = run();
    ASSERT_EQ(outcome.passes[1].categories.size(), 1);
    EXPECT_EQ(outcome.passes[1].categories[0].code, QStringLiteral("MS10"));
    EXPECT_EQ(outcome.passes[1].categories[0].places.placed.size(), 8);
}

TEST_F(AgeGroupResultsTest, ClassesWithoutDrawFilesGiveNothingAndLeaveNoFile)
{
    const AgeGroupResults::Outcome outcome = run();
    EXPECT_TRUE(outcome.problems.isEmpty());
    EXPECT_TRUE(outcome.passes[0].categories.isEmpty());
    EXPECT_TRUE(outcome.passes[1].categories.isEmpty());
    EXPECT_EQ(folderFiles(), (QStringList{"F92025.txt", "I92025.txt", "R92025.txt", "resultat.mdb"}));
    EXPECT_EQ(test_files::read(file("I92025.txt")),
              QByteArray("//R\xE9sultats F\xE9minins\r\n \r\n//R\xE9sultats Masculins\r\n \r\n"));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM sortieT")), QStringList{"0"});
}

// MS2 and MS3 give a label and a reason line. MS3 adds its ten unfought bouts on two lines, MS4
// lists its three ranked places, MS5 gives a label and a line, then comes MS10 with its eight
// places. That accounts for 1+2+4+4+2+1+8 = 22 lines.
TEST_F(AgeGroupResultsTest, AClassFoughtInPoolsIsNamedWithWhyAClassNeverDrawnIsNot)
{
    writeCompetition();
    // MS2 ran two pools whose final block is not fought yet, MS3 one pool
    // not fought yet, MS4 one pool fought and ranked, MS5 three pools.
    QList<pool_test::Fighter> two = pool_test::pool(QStringLiteral("1"), 3) + pool_test::pool(QStringLiteral("2"), 3, QStringLiteral("B"));
    pool_test::writePoolDatabase(draw("MS2.mdb"), two,
                                 {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("A"),
                                   QStringLiteral("1000 "), QStringLiteral("1")}});
    pool_test::writePoolDatabase(draw("ms3.MDB"), pool_test::pool(QStringLiteral("1"), 5));
    QList<pool_test::Fighter> ranked = pool_test::pool(QStringLiteral("1"), 3);
    // The classement values rank the second fighter first and the first fighter third, so MS4
    // lists B, C, then A.
    ranked[0].classement = QStringLiteral("3");
    ranked[1].classement = QStringLiteral("1");
    ranked[2].classement = QStringLiteral("2");
    pool_test::writePoolDatabase(draw("MS4.mdb"), ranked, pool_test::foughtBouts(QStringLiteral("1"), 3));
    pool_test::writePoolDatabase(draw("MS5.mdb"), pool_test::pool(QStringLiteral("1"), 3)
                                                      + pool_test::pool(QStringLiteral("2"), 3, QStringLiteral("B"))
                                                      + pool_test::pool(QStringLiteral("3"), 3, QStringLiteral("C")),
                                 pool_test::foughtBouts(QStringLiteral("1"), 3));
    const AgeGroupResults::Outcome outcome = run();
    EXPECT_TRUE(outcome.problems.isEmpty());
    AgeGroupResults::Texts texts;
    texts.skip.pools = QStringLiteral("Pools, see the pool sheet");
    texts.skip.finalBlockPending = QStringLiteral("Two pools, final block not fought yet");
    texts.skip.poolUnfought = QStringLiteral("One pool, bouts not fought yet:");
    texts.men = QStringLiteral("Men's results");
    texts.headings.groups[6] = QStringLiteral("Men seniors");
    QStringList men;
    for (const AgeGroupResults::ColumnLine& line : AgeGroupResults::column(outcome.passes[1], texts))
        men << (line.label ? QStringLiteral("[%1]").arg(line.text) : line.text);
    ASSERT_EQ(men.size(), 1 + 2 + 4 + 4 + 2 + 1 + 8);
    EXPECT_EQ(men[0], QStringLiteral("[Men's results]"));
    EXPECT_EQ(men[1], QStringLiteral("[Men seniors -66 kg]"));
    EXPECT_EQ(men[2], QStringLiteral("Two pools, final block not fought yet"));
    // No bout fought: the ten, five a line.
    EXPECT_EQ(men.mid(4, 3), (QStringList{"One pool, bouts not fought yet:", "4x5, 1x2, 3x4, 1x5, 2x3",
                                          "1x4, 3x5, 2x4, 1x3, 2x5"}));
    EXPECT_EQ(men.mid(8, 3), (QStringList{"1 - IDF B                   ", "2 - IDF C                   ",
                                          "3 - IDF A                   "}));
    EXPECT_EQ(men[12], QStringLiteral("Pools, see the pool sheet"));
    for (int label : {1, 3, 7, 11})
        EXPECT_TRUE(men[label].startsWith(QLatin1Char('['))) << label;
    EXPECT_EQ(men[13], QStringLiteral("[Men seniors +100 kg]"));

    // The pool's three places are in the result files and counted as medals.
    const QByteArray i = test_files::read(file("I92025.txt"));
    EXPECT_TRUE(i.contains("\r\n- 1-B" + sp(19) + " - JUDO CLUB      \r\n- 2-C")) << i.constData();
    // pds '4' selects the MS4 pool rows, stored in place order with names padded to 20 characters.
    EXPECT_EQ(rows(QStringLiteral("SELECT place, nom FROM medaille WHERE pds = '4' ORDER BY rowid")),
              (QStringList{"1|B" + QString(19, u' '), "2|C" + QString(19, u' '), "3|A" + QString(19, u' ')}));
}

TEST_F(AgeGroupResultsTest, AnUnreadableWeightTableIsToldAndTheOtherSexIsRead)
{
    writeCompetition();
    ASSERT_TRUE(QFile::remove(folders_.system() + QStringLiteral("catpoids.dbf")));
    const AgeGroupResults::Outcome outcome = run();
    ASSERT_EQ(outcome.problems.size(), 2);
    EXPECT_TRUE(outcome.problems[0].message.contains(QStringLiteral("catpoids.dbf")));
    EXPECT_TRUE(QFileInfo::exists(file("I92025.txt")));
}

// The drawn page holds the title, then for the women a heading, a class label, one place and the
// pending note. For the men it holds a heading, a class label and eight places: fifteen texts in
// all.
TEST_F(AgeGroupResultsTest, WindowTextHasTheTitleThenTwoColumnsFromOneTop)
{
    writeCompetition();
    const AgeGroupResults::Outcome outcome = run();
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    AgeGroupResults::draw(canvas, QStringLiteral("OPEN DE PARIS"), outcome.passes);
    ASSERT_TRUE(canvas.endDoc().ok());

    QList<platform::PageOperation> texts;
    for (const platform::PageOperation& op : backend.operations()) {
        if (op.kind == platform::PageOperation::Kind::Text)
            texts << op;
    }
    // Each column under its heading; the women's class, its final not
    // fought, says so under its third.
    ASSERT_EQ(texts.size(), 1 + 1 + 1 + 2 + 1 + 1 + 8);
    EXPECT_EQ(texts[0].text, QStringLiteral("OPEN DE PARIS"));
    EXPECT_EQ(texts[0].font.size, 24);
    const double top = texts[1].from.y();
    EXPECT_EQ(texts[1].text, QStringLiteral("Résultats féminins"));
    EXPECT_EQ(texts[1].from.x(), 0);
    EXPECT_EQ(texts[2].text, QStringLiteral("Seniors féminines -48 kg"));
    EXPECT_EQ(texts[3].text, QStringLiteral("3 - NOR DELTA Denise        "));
    EXPECT_EQ(texts[4].text, QStringLiteral("Pas encore combattue jusqu'au bout : d'autres places sont à venir"));
    EXPECT_EQ(texts[5].text, QStringLiteral("Résultats masculins"));
    // The two columns share one top: the men's heading is placed at the same y as the women's,
    // shifted right.
    EXPECT_EQ(texts[5].from.y(), top) << "the men's column starts at the women's top";
    EXPECT_NEAR(texts[5].from.x(), 9 * 1440 / 2.54, 0.5);
    EXPECT_EQ(texts[6].text, QStringLiteral("Seniors masculins +100 kg"));
    EXPECT_EQ(texts[7].text, QStringLiteral("1 - IDF ALPHA Anne          "));
    EXPECT_EQ(texts[14].text, QStringLiteral("7 - EST GOLF Gaelle         "));
    EXPECT_EQ(texts[14].font.size, 7);
    // 24 × 24 + 18 × 24 − 1 = 1007, so the columns start below both heading lines.
    EXPECT_GT(top, 24 * 24 + 18 * 24 - 1) << "below a 24-point and an 18-point line";
}

}  // namespace
