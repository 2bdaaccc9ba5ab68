/*
 * Tests how a dBASE table file and a database exchange data. loadDbfIntoTempTable copies a file's
 * live rows into a table whose rowid is the dBASE row number. SQL statements then change that
 * copy, and writeBackDbfTempTable puts only the changed fields back into the file. SetUp builds
 * each test's file by hand, creates a database holding a Poule table and loads the file under the
 * name MSEN. Write-backs are compared byte for byte with the hand-built file, header date blanked,
 * and refused write-backs must leave the file as it was. Further cases cover row filters, names
 * that are not plain, fields named twice and broken or missing files.
 */
#include "platform/dbf_temp_table.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using platform::Database;
using platform::ErrorKind;
using platform::Status;

namespace {

// A registration table written by hand from the dBASE III layout: fields
// PDS C 2, NOM C 10, XTYPE C 1 (record length 1 + 13 = 14, header length
// 32 + 3 x 32 + 1 = 129), three rows of which the second is deleted.
constexpr int kHeaderLength = 129;
// One deletion-flag byte plus the field widths 2 + 10 + 1; it steps from one record to the next,
// so the third record starts at 129 + 2 x 14 = 157.
constexpr int kRecordLength = 14;
// XTYPE follows the flag byte (1), PDS (2) and NOM (10), so it sits at 1 + 2 + 10 = 13 within a
// record, and the first record's XTYPE is file byte 129 + 13 = 142.
constexpr int kXtypeOffsetInRecord = 13;

// Builds one 32-byte field descriptor: the name from offset 0 with zero bytes after it, the type
// letter at 11 and the length in the single byte at 16.
QByteArray descriptor(const char* name, char type, int length)
{
    QByteArray d(32, '\0');
    d.replace(0, int(qstrlen(name)), name);
    d[11] = type;
    d[16] = char(length);
    return d;
}

// Lays out, in order, the 32-byte header, three descriptors, the 0x0D byte that ends them at
// offset 128, three 14-byte records each opening with ' ' (live) or '*' (deleted), and the 0x1A
// end byte.
QByteArray handMadeTable()
{
    // The last 20 header bytes stay zero, which fills the header to 32 bytes so the descriptors
    // begin at offset 32.
    QByteArray bytes = QByteArray::fromHex("037C0102"      // version, 2024-01-02
                                           "03000000"      // 3 records
                                           "8100" "0E00")  // header 129, record 14
                       + QByteArray(20, '\0');
    bytes += descriptor("PDS", 'C', 2) + descriptor("NOM", 'C', 10) + descriptor("XTYPE", 'C', 1);
    bytes += '\x0D';
    // Fields are fixed width and blank-padded, so PDS holds ' 1' with a leading blank; the tests'
    // SQL compares against that stored form.
    bytes += QByteArray(" ") + " 1" + "DUPONT    " + "R";
    // The deleted row takes row number 2 but is never loaded, so the live rows keep numbers 1 and
    // 3.
    bytes += QByteArray("*") + " 1" + "MARTIN    " + "R";
    // A blank XTYPE, which the loaded copy shows as an empty value.
    bytes += QByteArray(" ") + " 2" + "D'ANNECY  " + " ";
    bytes += '\x1A';
    return bytes;
}

// The date of last update (header bytes 1 to 3) changes with every write.
QByteArray withoutDate(QByteArray bytes)
{
    // Takes its argument by value, so the caller's array is left unchanged.
    return bytes.replace(1, 3, QByteArray(3, '\0'));
}

class DbfTempTableTest : public ::testing::Test {
protected:
    // The file must be written before the load reads it, and Poule must exist before the tests
    // join against it. A failing ASSERT here ends SetUp and the test body is skipped.
    void SetUp() override
    {
        dbfPath = dir.filePath(QStringLiteral("MSEN.dbf"));
        test_files::write(dbfPath, handMadeTable());
        // CreateIfMissing lets the database file be created inside the empty temporary directory.
        auto opened = Database::open(dir.filePath(QStringLiteral("MS3.mdb")), Database::Mode::CreateIfMissing);
        ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
        // Database is held in an optional because it can only be built from a successful open.
        db.emplace(std::move(opened).value());
        ASSERT_TRUE(db->exec(QStringLiteral("CREATE TABLE Poule (Nom TEXT, Poule TEXT)")).ok());
        ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO Poule VALUES (?, ?)"), {QStringLiteral("DUPONT"), QStringLiteral("1")}).ok());
        ASSERT_TRUE(platform::loadDbfIntoTempTable(*db, dbfPath, QStringLiteral("MSEN")).ok());
    }

    // Collects the first column of each row as text. A failed query records a failure and yields
    // an empty list, because the loop checks ok() before each next().
    QStringList column(const QString& sql)
    {
        QStringList values;
        auto q = db->query(sql);
        EXPECT_TRUE(q.ok()) << q.error().message.toStdString();
        while (q.ok() && q.value().next())
            values.append(q.value().value(0).toString());
        return values;
    }

    // dir is declared before db, so db is destroyed first and the database is closed before the
    // directory is removed.
    QTemporaryDir dir;
    QString dbfPath;
    std::optional<Database> db;
};

TEST_F(DbfTempTableTest, LoadsLiveRowsWithTheirDbaseRowNumbers)
{
    // Trailing blanks are dropped ('DUPONT    ' reads as 'DUPONT', XTYPE ' ' reads as empty) while
    // PDS keeps its leading blank, so ' 1' appears after the first colon.
    EXPECT_EQ(column(QStringLiteral("SELECT rowid || ':' || PDS || ':' || NOM || ':' || XTYPE FROM MSEN ORDER BY rowid")),
              (QStringList{QStringLiteral("1: 1:DUPONT:R"), QStringLiteral("3: 2:D'ANNECY:")}));
    // Joined with a table of the database, as the pool ranking does.
    EXPECT_EQ(column(QStringLiteral("SELECT m.NOM FROM Poule p JOIN MSEN m ON m.NOM = p.Nom")),
              QStringList{QStringLiteral("DUPONT")});
}

TEST_F(DbfTempTableTest, WritesBackOnlyTheChangedFields)
{
    // Matches the first row alone: its PDS is ' 1' and its NOM is in Poule.
    ASSERT_TRUE(db->exec(QStringLiteral("UPDATE MSEN SET XTYPE = ? WHERE PDS = ? AND NOM IN (SELECT Nom FROM Poule)"),
                         {QStringLiteral("Q"), QStringLiteral(" 1")})
                    .ok());
    // NULL goes back as blanks, the bytes the third row already holds, so the expected file
    // differs only in the first row's XTYPE.
    ASSERT_TRUE(db->exec(QStringLiteral("UPDATE MSEN SET XTYPE = NULL WHERE NOM = ?"), {QStringLiteral("D'ANNECY")}).ok());
    Status written = platform::writeBackDbfTempTable(*db, dbfPath, QStringLiteral("MSEN"));
    ASSERT_TRUE(written.ok()) << written.error().message.toStdString();

    QByteArray expected = handMadeTable();
    // File byte 129 + 13 = 142 is the first record's XTYPE.
    expected[kHeaderLength + kXtypeOffsetInRecord] = 'Q';
    EXPECT_EQ(withoutDate(test_files::read(dbfPath)), withoutDate(expected));

    // Written once: a second write-back finds nothing more to write, even
    // after another program changed that field again.
    QByteArray changedElsewhere = test_files::read(dbfPath);
    changedElsewhere[kHeaderLength + kXtypeOffsetInRecord] = 'R';
    test_files::write(dbfPath, changedElsewhere);
    ASSERT_TRUE(platform::writeBackDbfTempTable(*db, dbfPath, QStringLiteral("MSEN")).ok());
    // Compared whole, date included: the second write-back did not touch the file at all.
    EXPECT_EQ(test_files::read(dbfPath), changedElsewhere);
}

// A copy whose statements changed nothing has nothing to write back: a
// file nobody may write (marked read-only) is then no failure, while a change
// to it is refused and leaves it as it was.
TEST_F(DbfTempTableTest, ACopyWithoutChangesNeedsNoWritableFile)
{
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(dbfPath, readOnly));
    // XTYPE = XTYPE rewrites every row with its own value, and that must count as no change.
    ASSERT_TRUE(db->exec(QStringLiteral("UPDATE MSEN SET XTYPE = XTYPE")).ok());
    Status written = platform::writeBackDbfTempTable(*db, dbfPath, QStringLiteral("MSEN"));
    EXPECT_TRUE(written.ok()) << written.error().message.toStdString();
    EXPECT_EQ(test_files::read(dbfPath), handMadeTable());

    ASSERT_TRUE(db->exec(QStringLiteral("UPDATE MSEN SET XTYPE = 'Q' WHERE rowid = 1")).ok());
    written = platform::writeBackDbfTempTable(*db, dbfPath, QStringLiteral("MSEN"));
    // With a real change, the read-only file cannot be opened for writing, and this is reported as
    // an Io error.
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().kind, ErrorKind::Io) << written.error().message.toStdString();
    EXPECT_EQ(test_files::read(dbfPath), handMadeTable());
}

TEST_F(DbfTempTableTest, AFilteredCopyHoldsItsRowsAloneAndTheWriteBackLeavesTheOthers)
{
    // " 2" stored, "2 " asked: blanks on either side do not count.
    ASSERT_TRUE(platform::loadDbfIntoTempTable(*db, dbfPath, QStringLiteral("MSEN"),
                                               platform::DbfRowFilter{QStringLiteral("pds"), QStringLiteral("2 ")})
                    .ok());
    // The filter names the field in lower case yet matches PDS. Only row 3 holds ' 2', and it
    // keeps its row number from the whole file.
    EXPECT_EQ(column(QStringLiteral("SELECT rowid || ':' || NOM FROM MSEN")), QStringList{QStringLiteral("3:D'ANNECY")});
    // Every row marked in the copy: only the kept one changes in the file.
    ASSERT_TRUE(db->exec(QStringLiteral("UPDATE MSEN SET XTYPE = 'Q'")).ok());
    Status written = platform::writeBackDbfTempTable(*db, dbfPath, QStringLiteral("MSEN"));
    ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
    QByteArray expected = handMadeTable();
    // The third record's XTYPE is at 129 + 2 x 14 + 13 = 170.
    expected[kHeaderLength + 2 * kRecordLength + kXtypeOffsetInRecord] = 'Q';
    EXPECT_EQ(withoutDate(test_files::read(dbfPath)), withoutDate(expected));

    // A filter on a field the file does not have is refused as Malformed.
    EXPECT_EQ(platform::loadDbfIntoTempTable(*db, dbfPath, QStringLiteral("MSEN"),
                                             platform::DbfRowFilter{QStringLiteral("POIDS"), QStringLiteral("2")})
                  .error()
                  .kind,
              ErrorKind::Malformed);
}

TEST_F(DbfTempTableTest, RefusedWriteBacksLeaveTheFileAsItWas)
{
    // With changeFileMeanwhile set, a case overwrites the first record's XTYPE on disk between the
    // load and the write-back, as another program would.
    struct Case {
        const char* name;
        const char* statement;
        ErrorKind kind;
        bool changeFileMeanwhile;
    };
    // InUse when the file no longer holds what was loaded; Invalid when the copy gained or lost
    // rows or holds text the file's encoding cannot store.
    const Case cases[] = {
        {"field changed by another program", "UPDATE MSEN SET XTYPE = 'Q' WHERE rowid = 1", ErrorKind::InUse, true},
        {"row added", "INSERT INTO MSEN (PDS, NOM) VALUES (' 3', 'NEW')", ErrorKind::Invalid, false},
        {"row deleted", "DELETE FROM MSEN WHERE rowid = 3", ErrorKind::Invalid, false},
        {"character outside Windows-1252", "UPDATE MSEN SET NOM = 'ŁUKASZ' WHERE rowid = 1", ErrorKind::Invalid, false},
    };
    for (const Case& c : cases) {
        // Each pass starts from a fresh file, and loading again over the MSEN copy that earlier
        // passes changed succeeds.
        test_files::write(dbfPath, handMadeTable());
        ASSERT_TRUE(platform::loadDbfIntoTempTable(*db, dbfPath, QStringLiteral("MSEN")).ok()) << c.name;
        ASSERT_TRUE(db->exec(QString::fromUtf8(c.statement)).ok()) << c.name;
        // before is what the file must still hold after the refusal: the hand-made bytes, or those
        // bytes with the outside change.
        QByteArray before = handMadeTable();
        if (c.changeFileMeanwhile) {
            before[kHeaderLength + kXtypeOffsetInRecord] = 'X';
            test_files::write(dbfPath, before);
        }
        Status written = platform::writeBackDbfTempTable(*db, dbfPath, QStringLiteral("MSEN"));
        ASSERT_FALSE(written.ok()) << c.name;
        EXPECT_EQ(written.error().kind, c.kind) << c.name << ": " << written.error().message.toStdString();
        // The refusal's message names the table.
        EXPECT_TRUE(written.error().message.contains(QLatin1String("MSEN"))) << c.name;
        EXPECT_EQ(test_files::read(dbfPath), before) << c.name;
    }
}

TEST_F(DbfTempTableTest, RefusesNamesThatAreNotPlain)
{
    // A name that carries a second statement, a quoted name, one starting with a digit and the
    // empty name are each refused as Invalid.
    for (const char* name : {"MSEN; DROP TABLE Poule", "\"MSEN\"", "1MSEN", ""}) {
        Status loaded = platform::loadDbfIntoTempTable(*db, dbfPath, QString::fromLatin1(name));
        ASSERT_FALSE(loaded.ok()) << name;
        EXPECT_EQ(loaded.error().kind, ErrorKind::Invalid) << name;
    }
    // Poule still exists, so the DROP TABLE inside the refused name never ran.
    EXPECT_TRUE(db->hasTable(QStringLiteral("Poule")));
    // Writing back a table that was never loaded is reported as NotFound.
    EXPECT_EQ(platform::writeBackDbfTempTable(*db, dbfPath, QStringLiteral("FSEN")).error().kind, ErrorKind::NotFound);
}

// A file naming one field twice (in any letter case) cannot be copied into a
// table: the refusal names the file and the field, not the database.
TEST_F(DbfTempTableTest, AFieldNamedTwiceIsRefusedNamingTheFile)
{
    // Both the same letter case and a different one collide with the NOM field.
    for (const char* twice : {"NOM", "nom"}) {
        SCOPED_TRACE(twice);
        const QString path = dir.filePath(QStringLiteral("FSEN.dbf"));
        QByteArray bytes = handMadeTable();
        // Replaces the third descriptor, at 32 + 2 x 32 = 96, with a one-character field as wide
        // as XTYPE, so only the names change.
        bytes.replace(32 + 2 * 32, 32, descriptor(twice, 'C', 1));
        test_files::write(path, bytes);
        Status loaded = platform::loadDbfIntoTempTable(*db, path, QStringLiteral("FSEN"));
        ASSERT_FALSE(loaded.ok());
        EXPECT_EQ(loaded.error().kind, ErrorKind::Malformed);
        EXPECT_TRUE(loaded.error().message.contains(path)) << loaded.error().message.toStdString();
        EXPECT_TRUE(loaded.error().message.contains(QLatin1String(twice))) << loaded.error().message.toStdString();
        // The refusal creates no table and leaves the file untouched.
        EXPECT_FALSE(db->hasTable(QStringLiteral("FSEN")));
        EXPECT_EQ(test_files::read(path), bytes);
    }
}

TEST_F(DbfTempTableTest, AMissingOrBrokenFileLoadsNothing)
{
    const QString truncated = dir.filePath(QStringLiteral("FSEN.dbf"));
    // 40 bytes hold the header and only the first 8 bytes of the first descriptor.
    test_files::write(truncated, handMadeTable().left(40));
    Status loaded = platform::loadDbfIntoTempTable(*db, truncated, QStringLiteral("FSEN"));
    ASSERT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.error().message.contains(QLatin1String("FSEN.dbf")));
    EXPECT_FALSE(db->hasTable(QStringLiteral("FSEN")));

    // A file that does not exist fails too and creates no table.
    EXPECT_FALSE(platform::loadDbfIntoTempTable(*db, dir.filePath(QStringLiteral("MJUN.dbf")), QStringLiteral("MJUN")).ok());
    EXPECT_FALSE(db->hasTable(QStringLiteral("MJUN")));
}

}  // namespace
