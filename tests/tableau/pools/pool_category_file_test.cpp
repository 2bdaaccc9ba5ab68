/*
 * Checks how saving a pool bout ranks the pool in its database and writes that ranking back into
 * the class's dBASE category file. SetUp writes the category file from before() and two pool
 * databases, MS3 and MS12. Each test then calls save(), which records one bout and passes it to
 * Enregistre_Combat_Poule with a RankingTarget. The file is compared byte for byte with after(),
 * or the failure is checked: an unknown prefix, a missing file, a missing field, or a child run of
 * this same binary that holds the files and changes DEP during the save.
 */
#include "common/pool_rows.h"
#include "platform/dbf_table.h"
#include "platform/file_lock.h"
#include "tableau/pools/pool_recording.h"
#include "tests/common/category_bytes.h"
#include "tests/support/child_test_process.h"
#include "tests/tableau/pools/pool_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace tableau;
using test_category::CategoryRow;

// The class-3 fighters of pool 1 and the class-12 fighters of pool 11, with
// rows of other classes bearing the same names, and a fighter of class 3 in
// no pool.
QList<CategoryRow> before()
{
    // Row order is the file's record order, and after() keeps it, so the two lists can be compared
    // as whole files. DUPONT Jean of class 1 and MARTIN Paul of class 4 share names with pool
    // fighters but are in other classes. PETIT Marc is in class 3 but in no pool.
    return {
        {{"PDS", " 3"}, {"DEP", "75"}, {"IR", "IDF"}, {"NOM", "D'ARTAGNAN Louis"}, {"PI", "3"}, {"PN", "2"}, {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "-73"}},
        {{"PDS", "12"}, {"DEP", "13"}, {"IR", "PRO"}, {"NOM", "DUPONT Jean"}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "+100"}},
        {{"PDS", " 3"}, {"IR", "NOR"}, {"NOM", "O\"NEIL Sean"}, {"PI", "3"}, {"PN", "1"}, {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "-73"}},
        {{"PDS", " 1"}, {"DEP", "P1"}, {"IR", "PRO"}, {"NOM", "DUPONT Jean"}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "-60"}},
        {{"PDS", " 3"}, {"GROUPE", "S"}, {"DEP", "P1"}, {"IR", "IDF"}, {"NOM", "MARTIN Paul"}, {"PI", "1"}, {"PN", "0"}, {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "-73"}},
        {{"PDS", "12"}, {"IR", "BRE"}, {"NOM", "L'HERMITE Eric"}, {"PI", "3"}, {"PN", "4"}, {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "+100"}},
        {{"PDS", " 4"}, {"DEP", "P1"}, {"IR", "IDF"}, {"NOM", "MARTIN Paul"}, {"PI", "2"}, {"PN", "0"}, {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "-81"}},
        {{"PDS", "12"}, {"DEP", "PB"}, {"IR", "BRE"}, {"NOM", "BERNARD Luc"}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "+100"}},
        {{"PDS", " 3"}, {"DEP", "33"}, {"IR", "AQU"}, {"NOM", "PETIT Marc"}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "R"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "-73"}},
    };
}

// After pool 1 of class 3 ranked D'ARTAGNAN, O"NEIL, MARTIN and pool 11 of
// class 12 ranked DUPONT, L'HERMITE, BERNARD: only GROUPE, DEP, PI, PN and
// XTYPE of those six rows differ.
QList<CategoryRow> after()
{
    // In both pools fighter 1 ends first, 2 second and 3 third. The first two get GROUPE S, DEP P1
    // or PB, their PI and PN 0. The third gets PI 3, XTYPE R, and GROUPE and DEP cleared: MARTIN
    // Paul loses his old S and P1.
    return {
        {{"PDS", " 3"}, {"GROUPE", "S"}, {"DEP", "P1"}, {"IR", "IDF"}, {"NOM", "D'ARTAGNAN Louis"}, {"PI", "1"}, {"PN", "0"}, {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "-73"}},
        {{"PDS", "12"}, {"GROUPE", "S"}, {"DEP", "PB"}, {"IR", "PRO"}, {"NOM", "DUPONT Jean"}, {"PI", "1"}, {"PN", "0"}, {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "+100"}},
        {{"PDS", " 3"}, {"GROUPE", "S"}, {"DEP", "P1"}, {"IR", "NOR"}, {"NOM", "O\"NEIL Sean"}, {"PI", "2"}, {"PN", "0"}, {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "-73"}},
        {{"PDS", " 1"}, {"DEP", "P1"}, {"IR", "PRO"}, {"NOM", "DUPONT Jean"}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "-60"}},
        {{"PDS", " 3"}, {"IR", "IDF"}, {"NOM", "MARTIN Paul"}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "R"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "-73"}},
        {{"PDS", "12"}, {"GROUPE", "S"}, {"DEP", "PB"}, {"IR", "BRE"}, {"NOM", "L'HERMITE Eric"}, {"PI", "2"}, {"PN", "0"}, {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "+100"}},
        {{"PDS", " 4"}, {"DEP", "P1"}, {"IR", "IDF"}, {"NOM", "MARTIN Paul"}, {"PI", "2"}, {"PN", "0"}, {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "-81"}},
        {{"PDS", "12"}, {"IR", "BRE"}, {"NOM", "BERNARD Luc"}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "R"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "+100"}},
        {{"PDS", " 3"}, {"DEP", "33"}, {"IR", "AQU"}, {"NOM", "PETIT Marc"}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "R"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "-73"}},
    };
}

// The bytes without the date of last update, which every write sets to today.
QByteArray withoutDate(QByteArray bytes)
{
    // In a dBASE header, bytes 1 to 3 hold the last-update date. They are zeroed so that two
    // writes made on different days still compare equal. Input of 4 bytes or fewer is returned
    // unchanged.
    if (bytes.size() > 4)
        bytes.replace(1, 3, QByteArray(3, '\0'));
    return bytes;
}

// Each test gets a fresh temporary folder holding the category file and both pool databases.
// beforeWriteBack_ is empty unless a test sets it before calling save().
class PoolCategoryFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        category_ = dir_.filePath(QStringLiteral("msen.dbf"));  // found in any letter case
        test_category::writeCategory(category_, before());
        // Places are numbered from class3.size() + 1 before each append, so they run 1, 2, 3 in
        // list order. save() relies on that order when it reads name `own` at index own - 1.
        QList<pool_test::Fighter> class3;
        for (const char* nom : {"D'ARTAGNAN Louis", "O\"NEIL Sean", "MARTIN Paul"})
            class3.append({QStringLiteral("1"), QString::number(class3.size() + 1), QString::fromLatin1(nom)});
        pool_test::writePoolDatabase(dir_.filePath(QStringLiteral("MS3.mdb")), class3);
        QList<pool_test::Fighter> class12;
        // DUPONT Jean is padded with trailing spaces here but not in the category file. after()
        // still expects his class-12 row to be marked, so the match has to ignore that padding.
        for (const char* nom : {"DUPONT Jean          ", "L'HERMITE Eric", "BERNARD Luc"})
            class12.append({QStringLiteral("11"), QString::number(class12.size() + 1), QString::fromLatin1(nom)});
        // A first pool of the class, whose rows the ranking of pool 11 leaves alone.
        class12.append({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("ROUX Jean")});
        pool_test::writePoolDatabase(dir_.filePath(QStringLiteral("MS12.mdb")), class12);
    }

    // `a` and `b` are 1-based places in `pool`, and `sa` and `sb` are the two fighters' score
    // cells. The pool's rows are read without checking ok(), so the place must exist in that pool.
    platform::Result<PoolSaveOutcome> save(const QString& code, int pool, int a, int b, const char* sa, const char* sb)
    {
        auto opened = platform::Database::open(dir_.filePath(code + QStringLiteral(".mdb")),
                                               platform::Database::Mode::OpenExisting);
        if (!opened.ok())
            return opened.error();
        platform::Database& db = opened.value();
        const QString p = QString::number(pool);
        auto rows = common::Base_Categorie::readPoule(db, p);
        // One Combat row is written from each side, roles swapped, so both fighters have the bout
        // before it is saved. The result of exec is ignored.
        for (const auto& [own, opp] : {std::pair{a, b}, std::pair{b, a}}) {
            (void)db.exec(QStringLiteral("INSERT INTO Combat (Poule, Combattant, Adversaire, Nom) VALUES (?, ?, ?, ?)"),
                          {p, QString::number(own), QString::number(opp), rows.value().at(own - 1).nom});
        }
        PoolBoutToSave bout;
        bout.pool = pool;
        bout.place1 = a;
        bout.place2 = b;
        bout.nom1 = rows.value().at(a - 1).nom;
        bout.nom2 = rows.value().at(b - 1).nom;
        bout.cell1 = QString::fromLatin1(sa);
        bout.cell2 = QString::fromLatin1(sb);
        // The category file is looked up in the test's folder. beforeWriteBack_ lets the conflict
        // test act just before the ranking is written back.
        RankingTarget target;
        target.folder = dir_.path();
        target.codeCategorie = code;
        target.beforeWriteBack = beforeWriteBack_;
        return Enregistre_Combat_Poule(db, bout, target);
    }

    QTemporaryDir dir_;
    QString category_;
    std::function<void()> beforeWriteBack_;
};

// A pool of three is complete after its three bouts. Every save must report the category file
// written and name its table MSEN, which is the table for both MS3 and MS12.
TEST_F(PoolCategoryFileTest, RankingMarksTheFirstTwoOfEachPoolAndNothingElse)
{
    for (const auto& [code, pool, a, b, sa, sb] :
         {std::tuple{"MS3", 1, 1, 2, "1000", "0000"}, std::tuple{"MS3", 1, 2, 3, "0100", "0000"},
          std::tuple{"MS3", 1, 1, 3, "0010", "0000"}, std::tuple{"MS12", 11, 1, 2, "1000", "0000"},
          std::tuple{"MS12", 11, 2, 3, "0001", "0000"}, std::tuple{"MS12", 11, 1, 3, "1000", "0000"}}) {
        auto saved = save(QString::fromLatin1(code), pool, a, b, sa, sb);
        ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
        EXPECT_TRUE(saved.value().categoryFile.ok()) << saved.value().categoryFile.error().message.toStdString();
        ASSERT_TRUE(saved.value().table);
        EXPECT_EQ(saved.value().table->gTableCategorie, QStringLiteral("MSEN"));
    }
    // The whole file must match after(), so any change to a row of another class or another pool
    // makes the bytes differ.
    EXPECT_TRUE(test_files::sameBytes(withoutDate(test_category::categoryBytes(after())),
                                      withoutDate(test_files::read(category_))));
}

// XS3 is a copy of MS3 under a prefix with no known category. The pool is still ranked, but no
// table is given and the category file keeps its exact bytes.
TEST_F(PoolCategoryFileTest, AnUnknownPrefixSavesThePoolAndWritesNoCategoryFile)
{
    QFile::copy(dir_.filePath(QStringLiteral("MS3.mdb")), dir_.filePath(QStringLiteral("XS3.mdb")));
    const QByteArray bytes = test_files::read(category_);
    auto saved = save(QStringLiteral("XS3"), 1, 1, 2, "1000", "0000");
    ASSERT_TRUE(saved.ok());
    EXPECT_FALSE(saved.value().categoryFile.ok());
    EXPECT_FALSE(saved.value().table);
    EXPECT_EQ(saved.value().ranks.value(1), QStringLiteral("1"));
    EXPECT_EQ(test_files::read(category_), bytes);
}

// The error names MSEN.dbf in capitals, although the file on disk was msen.dbf. After the single
// bout 1 beat 2, place 2 is still ranked 2.
TEST_F(PoolCategoryFileTest, AMissingCategoryFileIsSaidAndThePoolIsSaved)
{
    QFile::remove(category_);
    auto saved = save(QStringLiteral("MS3"), 1, 1, 2, "1000", "0000");
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.value().categoryFile.error().kind, platform::ErrorKind::NotFound);
    EXPECT_TRUE(saved.value().categoryFile.error().message.contains(QStringLiteral("MSEN.dbf")));
    EXPECT_EQ(saved.value().ranks.value(2), QStringLiteral("2"));
}

// Each pass writes a one-row category file lacking one of the fields the ranking marks. The error
// must name both the file path and the field. The pool is still ranked and the file is left byte
// for byte as it was.
TEST_F(PoolCategoryFileTest, ACategoryFileWithoutAFieldTheRankingMarksIsNamedAndThePoolIsSaved)
{
    for (const char* missing : {"PN", "GROUPE", "XTYPE"}) {
        SCOPED_TRACE(missing);
        // Fields the row does not list get an empty value from row.value().
        const CategoryRow row = {{"PDS", " 3"}, {"NOM", "MARTIN Paul"}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "Q"}};
        QList<test_dbf::Field> fields;
        QList<QByteArray> values;
        for (const test_dbf::Field& field : test_category::kCategoryFields) {
            if (QByteArray(field.name) != missing) {
                fields << field;
                values << row.value(field.name);
            }
        }
        const QByteArray bytes = test_dbf::table(fields, {values});
        test_files::write(category_, bytes);
        auto saved = save(QStringLiteral("MS3"), 1, 1, 2, "1000", "0000");
        ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
        ASSERT_FALSE(saved.value().categoryFile.ok());
        EXPECT_TRUE(saved.value().categoryFile.error().message.contains(category_))
            << saved.value().categoryFile.error().message.toStdString();
        EXPECT_TRUE(saved.value().categoryFile.error().message.contains(QLatin1String(missing)));
        EXPECT_EQ(saved.value().ranks.value(1), QStringLiteral("1"));
        EXPECT_EQ(test_files::read(category_), bytes);
    }
}

// ---- another program holds the files and writes the same field meanwhile ----

constexpr char kDbVariable[] = "JUDO_POOL_DB";
// These variables carry paths from the parent test to the child. kWritten is the line the child
// prints once its write is done.
constexpr char kCategoryVariable[] = "JUDO_POOL_CATEGORY";
constexpr char kGoVariable[] = "JUDO_POOL_GO";
constexpr char kWritten[] = "CHILD WROTE THE FIELD";

// DISABLED keeps this test out of normal runs. It only runs when the parent starts it with
// --gtest_also_run_disabled_tests and a filter on this name.
TEST(PoolCategoryFileChild, DISABLED_HoldsBothFilesAndWritesDep)
{
    auto db = platform::Database::open(qEnvironmentVariable(kDbVariable), platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok());
    // The child holds the pool database open and a use lock on the category file until its stdin
    // closes.
    auto held = platform::FileUseLock::acquire(qEnvironmentVariable(kCategoryVariable));
    ASSERT_TRUE(held.ok());
    // stdout is a pipe to the parent, so each mark is flushed at once on a line of its own for
    // waitFor to find.
    std::printf("\n%s\n", test_support::kChildReady);
    std::fflush(stdout);
    // Waits up to 1000 × 10 ms, that is 10 seconds, for the parent to create the go file.
    for (int i = 0; i < 1000 && !QFile::exists(qEnvironmentVariable(kGoVariable)); ++i)
        QThread::msleep(10);
    auto table = platform::DbfTable::open(qEnvironmentVariable(kCategoryVariable), platform::DbfTable::OpenMode::ReadWrite);
    ASSERT_TRUE(table.ok());
    // Record 0 is D'ARTAGNAN's row in before(), which the ranking is about to mark.
    ASSERT_TRUE(table.value().setValue(0, table.value().fieldIndex(QStringLiteral("DEP")), QStringLiteral("92")).ok());
    std::printf("\n%s\n", kWritten);
    std::fflush(stdout);
    test_support::announceAndWaitForStdinToClose();
}

TEST_F(PoolCategoryFileTest, AFieldChangedByAnotherProgramMeanwhileIsAConflict)
{
    const QString go = dir_.filePath(QStringLiteral("go"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kDbVariable), dir_.filePath(QStringLiteral("MS3.mdb")));
    env.insert(QString::fromLatin1(kCategoryVariable), category_);
    env.insert(QString::fromLatin1(kGoVariable), go);
    child.setProcessEnvironment(env);
    // The child is this same test executable, run with only the child test selected.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PoolCategoryFileChild.DISABLED_HoldsBothFilesAndWritesDep"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    QByteArray output;
    // Adds stdout until the mark appears or 10 seconds pass with no new output. Returns whether
    // the mark was seen.
    auto waitFor = [&](const char* mark) {
        while (!output.contains(mark) && child.waitForReadyRead(10000))
            output += child.readAllStandardOutput();
        return output.contains(mark);
    };
    ASSERT_TRUE(waitFor(test_support::kChildReady)) << output.toStdString();

    // The pool's last bout marks the file.
    for (const auto& [a, b] : {std::pair{2, 3}, std::pair{1, 3}}) {
        auto fought = save(QStringLiteral("MS3"), 1, a, b, "1000", "0000");
        // These two bouts must report the category file fine even while the child holds its lock.
        ASSERT_TRUE(fought.ok() && fought.value().categoryFile.ok());
    }
    // Runs inside the third save, just before its write-back. It creates the go file and blocks
    // until the child has changed DEP, so the change lands between the ranking's read and its
    // write.
    beforeWriteBack_ = [&] {
        QFile flag(go);
        ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
        flag.close();
        ASSERT_TRUE(waitFor(kWritten)) << output.toStdString();
    };
    auto saved = save(QStringLiteral("MS3"), 1, 1, 2, "1000", "0000");
    // Closing stdin ends the child's wait, so it releases its lock and exits.
    child.closeWriteChannel();
    child.waitForFinished(10000);

    ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
    ASSERT_FALSE(saved.value().categoryFile.ok());
    // The conflict is reported as InUse and names DEP, the field both programs wrote.
    EXPECT_EQ(saved.value().categoryFile.error().kind, platform::ErrorKind::InUse);
    EXPECT_TRUE(saved.value().categoryFile.error().message.contains(QStringLiteral("DEP")));
    // The other program's bytes stay: its 92, nothing of the ranking.
    QList<CategoryRow> expected = before();
    // Only the child's 92 differs from before(). No mark of the ranking reaches the file.
    expected[0]["DEP"] = "92";
    EXPECT_TRUE(test_files::sameBytes(withoutDate(test_category::categoryBytes(expected)),
                                      withoutDate(test_files::read(category_))));
    // The pool itself is ranked.
    EXPECT_EQ(pool_test::value(dir_.filePath(QStringLiteral("MS3.mdb")),
                               QStringLiteral("SELECT Classement FROM Poule WHERE Place = '1'"))
                  .toString(),
              QStringLiteral("1"));
}

}  // namespace
