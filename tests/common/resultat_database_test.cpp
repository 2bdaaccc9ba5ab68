/*
 * Checks that ResultatDatabase::build writes resultat.mdb into a folder from column definitions
 * and rows, and that its medal tables count places 1 to 3 per code. The tables rank codes by first
 * places, then seconds, then thirds. Each test gets a fresh temporary folder from the fixture.
 * table() reads one medal table through ResultatDatabase::medalTable, while columnsOf() opens the
 * file directly to check column layouts. Other tests cover rebuilding over an existing file,
 * refused input, a file without the medal tables and a file held open by another process.
 */
#include "common/resultat_database.h"

#include "holding_process.h"
#include "platform/database.h"
#include "platform/platform_texts.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSqlRecord>
#include <QTemporaryDir>

using common::ResultatDatabase;
using platform::ErrorKind;
using MedalRow = ResultatDatabase::MedalRow;

namespace {

// Row values follow this column order, so place is the second value, code the fourth and sexe the
// fifth.
const QList<ResultatDatabase::Column> kColumns = {{"pds", 1}, {"place", 1}, {"nom", 20}, {"code", 3}, {"sexe", 1}};

// Every row gets pds "1". The code is a QVariant so that a row can hold a null as well as text.
QVariantList row(const char* place, const char* nom, const QVariant& code, const char* sexe)
{
    return {QStringLiteral("1"), QLatin1String(place), QLatin1String(nom), code, QLatin1String(sexe)};
}

QVariant text(const char* value)
{
    return QString::fromLatin1(value);
}

// An absent count stands for no medal of that place. IDF in sortieM has places 1 and 3, which
// gives total 2, first 1, second absent and third 1. Rows of sortieT carry an empty sexe.
MedalRow medals(const char* code, int total, std::optional<int> gold, std::optional<int> silver,
                std::optional<int> bronze, const char* sexe = "")
{
    return {QLatin1String(code), total, gold, silver, bronze, QLatin1String(sexe)};
}

// The rows of one category or more: places 1 2 3 3 5 5 7 7.
const QList<QVariantList> kRows = {
    row("1", "A", text("IDF"), "M"), row("2", "B", text("NOR"), "M"), row("3", "C", text("IDF"), "M"),
    row("3", "D", text("SUD"), "M"), row("5", "E", text("EST"), "M"), row("5", "F", text("EST"), "M"),
    row("7", "G", text("EST"), "M"), row("7", "H", text("EST"), "M"),
    row("1", "I", text("NOR"), "F"), row("2", "J", text("NOR"), "F"), row("3", "K", text("NOR"), "F"),
    row("3", "L", text("IDF"), "F"),
    // Unfought places and blank grouping fields count nothing.
    row("3", "", text("   "), "F"), row("1", "M", QVariant(), "F"), row("2", "N", text(""), "M"),
};

class ResultatDatabaseTest : public ::testing::Test {
protected:
    QString folder() const { return dir_.path(); }
    QString path() const { return QDir(folder()).filePath(QStringLiteral("resultat.mdb")); }

    // A failed read fails the test with its message and returns an empty list, so the comparison
    // after it fails too rather than reading a missing value.
    QList<MedalRow> table(const char* name)
    {
        auto rows = ResultatDatabase::medalTable(path(), QLatin1String(name));
        EXPECT_TRUE(rows.ok()) << rows.error().message.toStdString();
        return rows.ok() ? rows.value() : QList<MedalRow>{};
    }

    // Column names of a table or view, in order.
    QStringList columnsOf(const char* name)
    {
        auto db = platform::Database::open(path(), platform::Database::Mode::OpenExisting);
        EXPECT_TRUE(db.ok());
        QStringList names;
        auto q = db.value().query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(name)));
        EXPECT_TRUE(q.ok());
        // The record describes the columns even when the query returns no row, which the checks
        // after an empty build rely on.
        const QSqlRecord record = q.value().record();
        for (int i = 0; i < record.count(); ++i)
            names << record.fieldName(i);
        return names;
    }

    // The folder is removed with the fixture, so no test sees another test's file.
    QTemporaryDir dir_;
};

TEST_F(ResultatDatabaseTest, MedalTablesCountPlacesOneToThreeByCodeInRankOrder)
{
    ASSERT_TRUE(ResultatDatabase::build(folder(), kColumns, kRows).ok());
    // Worked from kRows: in sortieM, IDF has places 1 and 3, NOR has place 2 and SUD has one place
    // 3. EST's places 5 and 7 count nothing.
    EXPECT_EQ(table("sortieM"), (QList<MedalRow>{medals("IDF", 2, 1, {}, 1, "M"), medals("NOR", 1, {}, 1, {}, "M"),
                                                 medals("SUD", 1, {}, {}, 1, "M")}));
    // The blank and null codes in the last rows are not counted. That leaves NOR with places 1, 2
    // and 3 and IDF with one 3.
    EXPECT_EQ(table("sortieF"), (QList<MedalRow>{medals("NOR", 3, 1, 1, 1, "F"), medals("IDF", 1, {}, {}, 1, "F")}));
    // NOR and IDF have one first place each across both sexes, and NOR's two seconds put it ahead.
    EXPECT_EQ(table("sortieT"), (QList<MedalRow>{medals("NOR", 4, 1, 2, 1), medals("IDF", 3, 1, {}, 2),
                                                 medals("SUD", 1, {}, {}, 1)}));
    // Layouts read from the file: sortieM and sortieF end with SEXE, sortieT and sortie2 have no
    // SEXE, sortie1 starts with it, and medaille keeps the input columns.
    EXPECT_EQ(columnsOf("sortieM"), (QStringList{"code", "Total", "1", "2", "3", "SEXE"}));
    EXPECT_EQ(columnsOf("sortieT"), (QStringList{"code", "Total", "1", "2", "3"}));
    EXPECT_EQ(columnsOf("sortie1"), (QStringList{"SEXE", "code", "Total", "1", "2", "3"}));
    EXPECT_EQ(columnsOf("sortie2"), (QStringList{"code", "Total", "1", "2", "3"}));
    EXPECT_EQ(columnsOf("medaille"), (QStringList{"pds", "place", "nom", "code", "sexe"}));
}

// A class fought in one pool of six: places 1 to 6, of which only the first
// three win a medal, here and in the tables worked out in memory.
TEST_F(ResultatDatabaseTest, APoolsFourthToSixthWinNoMedal)
{
    const QList<QVariantList> rows = {
        row("1", "A", text("IDF"), "M"), row("2", "B", text("NOR"), "M"), row("3", "C", text("SUD"), "M"),
        row("4", "D", text("IDF"), "M"), row("5", "E", text("NOR"), "M"), row("6", "F", text("EST"), "M"),
    };
    const QList<MedalRow> expected = {medals("IDF", 1, 1, {}, {}, "M"), medals("NOR", 1, {}, 1, {}, "M"),
                                      medals("SUD", 1, {}, {}, 1, "M")};
    ASSERT_TRUE(ResultatDatabase::build(folder(), kColumns, rows).ok());
    EXPECT_EQ(table("sortieM"), expected);
    EXPECT_EQ(table("sortieT").size(), 3);
    // medalTables works out the same tables from the columns and rows without writing a file. With
    // no F row, sortieF is empty.
    auto counted = ResultatDatabase::medalTables(kColumns, rows);
    ASSERT_TRUE(counted.ok());
    EXPECT_EQ(counted.value().sortieM, expected);
    EXPECT_TRUE(counted.value().sortieF.isEmpty());
}

TEST_F(ResultatDatabaseTest, NullSortsAfterEveryNumber)
{
    const QList<QVariantList> rows = {
        row("2", "A", text("AAA"), "M"), row("2", "B", text("AAA"), "M"), row("2", "C", text("AAA"), "M"),
        row("1", "D", text("BBB"), "M"), row("3", "E", text("CCC"), "M"), row("2", "F", text("CCC"), "M"),
        row("3", "G", text("DDD"), "M"), row("3", "H", text("DDD"), "M"),
    };
    ASSERT_TRUE(ResultatDatabase::build(folder(), kColumns, rows).ok());
    // BBB's single first ranks it above AAA's three seconds. Among the codes without a first,
    // three seconds beat one second, which beats none, so an absent count ranks below any number.
    EXPECT_EQ(table("sortieM"), (QList<MedalRow>{medals("BBB", 1, 1, {}, {}, "M"), medals("AAA", 3, {}, 3, {}, "M"),
                                                 medals("CCC", 2, {}, 1, 1, "M"), medals("DDD", 2, {}, {}, 2, "M")}));
}

TEST_F(ResultatDatabaseTest, TablesExistWithoutAnySilverOrAnyRow)
{
    ASSERT_TRUE(ResultatDatabase::build(folder(), kColumns,
                                        {row("1", "A", text("IDF"), "M"), row("3", "B", text("NOR"), "M")})
                    .ok());
    // With no place 2 in the rows, sortieT still has its "2" column.
    EXPECT_EQ(table("sortieT"), (QList<MedalRow>{medals("IDF", 1, 1, {}, {}), medals("NOR", 1, {}, {}, 1)}));
    EXPECT_EQ(columnsOf("sortieT"), (QStringList{"code", "Total", "1", "2", "3"}));

    // A build with no rows over the previous file leaves the medal tables in place, with no rows
    // but all their columns.
    ASSERT_TRUE(ResultatDatabase::build(folder(), kColumns, {}).ok());
    EXPECT_TRUE(table("sortieM").isEmpty());
    EXPECT_TRUE(table("sortieT").isEmpty());
    EXPECT_EQ(columnsOf("sortieF"), (QStringList{"code", "Total", "1", "2", "3", "SEXE"}));
}

TEST_F(ResultatDatabaseTest, SecondBuildReplacesTheFirstWhateverTheCaseOfItsName)
{
    ASSERT_TRUE(ResultatDatabase::build(folder(), kColumns, kRows).ok());
    // The file is renamed to capitals first, and the second build must replace it under that name
    // rather than add a resultat.mdb beside it. Listing hidden files too shows that no other file
    // is left.
    ASSERT_TRUE(QFile::rename(path(), QDir(folder()).filePath(QStringLiteral("RESULTAT.MDB"))));
    ASSERT_TRUE(ResultatDatabase::build(folder(), kColumns, {row("1", "Z", text("ZZZ"), "F")}).ok());
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("RESULTAT.MDB")});
    // medalTable also takes the table name in capitals.
    auto rows = ResultatDatabase::medalTable(QDir(folder()).filePath(QStringLiteral("RESULTAT.MDB")),
                                             QStringLiteral("SORTIET"));
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows.value(), (QList<MedalRow>{medals("ZZZ", 1, 1, {}, {})}));
}

TEST_F(ResultatDatabaseTest, RowsAndColumnsTheTableCannotTakeAreRefused)
{
    auto shortRow = ResultatDatabase::build(folder(), kColumns, {{QStringLiteral("1")}});
    ASSERT_FALSE(shortRow.ok());
    EXPECT_EQ(shortRow.error().kind, ErrorKind::Invalid);
    // Without a code column, build is refused with a message naming it, and nothing is written, so
    // the folder stays empty.
    auto noCode = ResultatDatabase::build(folder(), {{"place", 1}, {"nom", 20}, {"sexe", 1}}, {});
    ASSERT_FALSE(noCode.ok());
    EXPECT_TRUE(noCode.error().message.contains(QStringLiteral("code")));
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // A name that is not one of the medal tables is refused as Invalid, here while the folder is
    // still empty.
    auto other = ResultatDatabase::medalTable(path(), QStringLiteral("medaille; DROP TABLE x"));
    ASSERT_FALSE(other.ok());
    EXPECT_EQ(other.error().kind, ErrorKind::Invalid);
}

TEST_F(ResultatDatabaseTest, MissingMedalTableReadsEmpty)
{
    {
        // The inner block closes this connection before table() opens the file. The file then
        // holds medaille alone.
        auto db = platform::Database::open(path(), platform::Database::Mode::CreateIfMissing);
        ASSERT_TRUE(db.ok());
        ASSERT_TRUE(db.value().exec(QStringLiteral("CREATE TABLE medaille (place TEXT(1))")).ok());
    }
    EXPECT_TRUE(table("sortieT").isEmpty());
}

// Full gtest name of the helper test below, handed to HoldingProcess so that the child process
// runs just that test.
constexpr char kHelperTestResultatDatabaseTest[] = "ResultatDatabaseHolder.DISABLED_HoldsTheFileOpen";

// The DISABLED_ prefix keeps gtest from running this in a normal run. Run as the child of
// HoldingProcess, it waits until its standard input closes.
TEST(ResultatDatabaseHolder, DISABLED_HoldsTheFileOpen)
{
    test_holding::holdUntilStdinCloses();
}

TEST_F(ResultatDatabaseTest, DatabaseHeldByAnotherProgramIsLeftWhole)
{
    ASSERT_TRUE(ResultatDatabase::build(folder(), kColumns, kRows).ok());
    const QByteArray before = test_files::read(path());

    test_holding::HoldingProcess other(path(), QStringLiteral("database"), QString::fromLatin1(kHelperTestResultatDatabaseTest));
    // The build runs only once the other process reports ready. Otherwise the test stops and shows
    // the child's output.
    ASSERT_TRUE(other.ready()) << other.output();
    // The build must fail with InUse, and its message must hold the file-in-use wording with the
    // placeholder filled by an empty string. The file's bytes and the folder listing must stay as
    // they were.
    auto refused = ResultatDatabase::build(folder(), kColumns, {});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, ErrorKind::InUse);
    EXPECT_TRUE(refused.error().message.contains(platform::wording(platform::texts::kFileInUse).arg(QString())));
    EXPECT_EQ(test_files::read(path()), before);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("resultat.mdb")});
}

}  // namespace
