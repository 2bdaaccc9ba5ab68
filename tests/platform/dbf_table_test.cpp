/*
 * Tests DbfTable, the reader and writer of dBASE III table files, by checking the bytes it writes
 * against headers and records built here by hand, and by feeding it damaged, mislaid and oddly
 * shaped files. handHeader and handRecord build the expected bytes, and each test compares them
 * with what DbfTable::create, append, setRow, setValue and markDeleted leave on disk. Each test
 * works in the fixture's own temporary folder. Other tests cover files cut short, files replaced
 * or made read-only while open, repair of a damaged tail, a row held by another process's record
 * lock, and two child processes appending to one table at once.
 */
#include "platform/dbf_table.h"

#include "platform/file_lock.h"
#include "platform/platform_texts.h"
#include "tests/support/named_pipe.h"
#include "tests/support/test_files.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

using platform::DbfField;
using platform::DbfTable;
using platform::ErrorKind;

namespace {

// The category file of one sex and age group: 21 fields, DATENAIS a date.
const QList<DbfField> kCategoryFields = {
    {"PDS", 'C', 2, 0},      {"GROUPE", 'C', 1, 0},   {"NBGROUPE", 'C', 2, 0}, {"DEP", 'C', 2, 0},
    {"QUOTA", 'C', 3, 0},    {"BONUS", 'C', 2, 0},    {"IR", 'C', 3, 0},       {"LIGUE", 'C', 10, 0},
    {"CLUB", 'C', 15, 0},    {"NOM", 'C', 20, 0},     {"GRADE", 'C', 2, 0},    {"PI", 'C', 2, 0},
    {"PN", 'C', 2, 0},       {"XTYPE", 'C', 1, 0},    {"AGE", 'C', 1, 0},      {"SEXE", 'C', 1, 0},
    {"DATENAIS", 'D', 8, 0}, {"NLICENCE", 'C', 16, 0}, {"NPOIDS", 'C', 4, 0},  {"controle", 'C', 1, 0},
    {"PLACE", 'C', 1, 0},
};

// One category row as text, value for value in the order of kCategoryFields; row and forEachRow
// must return exactly this list when the table holds dupontBytes().
const QStringList kDupont = {"3", "S", "", "75", "0", "50", "IDF", "PARIS", "JC PARIS 15", "DUPONT Jean",
                             "1D", "3", "0", "Q", "S", "M", "19990412", "M123456789", "-73", "", ""};
// A row with accented names, blank cells and a blank date, so that decoding, trailing-blank
// trimming and empty dates are all checked against mullerBytes().
const QStringList kMuller = {"10", "", "", "67", "0", "50", "EST", "ALSACE", "Judo Œuvre", "MÜLLER Zoë",
                             "2D", "1", "2", "R", "S", "M", "", "", "+100", "", ""};

// A dBASE III file built byte by byte from the format description, with
// numbers written out here rather than taken from the writer's constants.
QByteArray handHeader(const QList<DbfField>& fields, int year, int month, int day, quint32 count)
{
    // Every record starts with one deletion-flag byte, so the width starts at 1. For
    // kCategoryFields the widths add up to 99, giving records of 100 bytes.
    int recordLength = 1;
    for (const DbfField& f : fields)
        recordLength += f.length;
    // A 32-byte file header, one 32-byte descriptor per field, then one terminator byte: 32 + 32 *
    // 21 + 1 = 705 for the category file.
    const int headerLength = 32 + 32 * int(fields.size()) + 1;
    QByteArray b(32, '\0');
    b[0] = 0x03;
    // The update date is stored as three bytes, the year counted from 1900, so 2024 is written as
    // 124.
    b[1] = char(year - 1900);
    b[2] = char(month);
    b[3] = char(day);
    // The record count and the two lengths below are little-endian, low byte first.
    b[4] = char(count & 0xFF);
    b[5] = char((count >> 8) & 0xFF);
    b[6] = char((count >> 16) & 0xFF);
    b[7] = char((count >> 24) & 0xFF);
    b[8] = char(headerLength & 0xFF);
    b[9] = char(headerLength >> 8);
    b[10] = char(recordLength & 0xFF);
    b[11] = char(recordLength >> 8);
    for (const DbfField& f : fields) {
        QByteArray d(32, '\0');
        // The name fills the start of the descriptor and the bytes left over stay zero; the type
        // sits at offset 11, the width at 16 and the decimals at 17.
        const QByteArray name = f.name.toLatin1();
        for (int i = 0; i < name.size(); ++i)
            d[i] = name[i];
        d[11] = f.type;
        d[16] = char(f.length);
        d[17] = char(f.decimals);
        b += d;
    }
    // Ends the header; the records follow it directly.
    b += '\x0D';
    return b;
}

// Builds one record: the flag byte (' ' for a live row, '*' for a deleted one), then each value
// cut or blank-padded on the right to its field's width. values needs at least one entry per
// field.
QByteArray handRecord(const QList<DbfField>& fields, const QList<QByteArray>& values, char flag = ' ')
{
    QByteArray r(1, flag);
    for (int i = 0; i < fields.size(); ++i)
        r += values[i].leftJustified(fields[i].length, ' ', true);
    return r;
}

// The two rows above as the file holds them (Windows-1252 bytes).
QList<QByteArray> dupontBytes()
{
    // Byte form of kDupont; it is plain ASCII, so text and bytes match.
    return {"3", "S", "", "75", "0", "50", "IDF", "PARIS", "JC PARIS 15", "DUPONT Jean",
            "1D", "3", "0", "Q", "S", "M", "19990412", "M123456789", "-73", "", ""};
}

QList<QByteArray> mullerBytes()
{
    // Byte form of kMuller in Windows-1252. The string is split after the escape so that the
    // following letters are not read as more hex digits.
    return {"10", "", "", "67", "0", "50", "EST", "ALSACE", "Judo \x8C" "uvre", "M\xDCLLER Zo\xEB",
            "2D", "1", "2", "R", "S", "M", "", "", "+100", "", ""};
}

// Opens a table and reports the error message as a test failure when opening does not succeed. The
// result is returned whether or not opening succeeded.
DbfTable openTable(const QString& path, DbfTable::OpenMode mode = DbfTable::OpenMode::ReadWrite)
{
    auto opened = DbfTable::open(path, mode);
    EXPECT_TRUE(opened.ok()) << opened.error().message.toStdString();
    return std::move(opened).value();
}

// Each test gets a fresh QTemporaryDir, which is removed when the test ends, so file names can
// repeat across tests.
class DbfTableTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// A named pipe in place of a table (club.dbf, catpoids.dbf, a category
// file) and of any file the programs lock: refused as not a file, as a
// folder is, before it is opened, so that nothing waits for a writer.
TEST_F(DbfTableTest, ANamedPipeInPlaceOfATableIsRefusedBeforeItIsOpened)
{
    // Covers a table name, the weight-category table and a file that is only locked; each must
    // fail the same way.
    for (const char* name : {"catpoids.dbf", "club.dbf", "BASEMUL.mdb"}) {
        SCOPED_TRACE(name);
        const QString path = file(QString::fromLatin1(name));
        named_pipe::NamedPipeInPlace pipe(path);
        ASSERT_TRUE(pipe.created());
        const QString notAFile = platform::wording(platform::texts::kFileNotAFile).arg(path);

        auto table = DbfTable::open(path, DbfTable::OpenMode::ReadOnly);
        // The lock is tried on the same pipe. It must fail too, with kind Invalid and the same
        // not-a-file wording as the open.
        auto lock = platform::FileUseLock::acquire(path, platform::FileUseLock::Access::ReadOnly);

        // Checked before the outcomes, because an open that blocked on the pipe would hang here
        // rather than fail.
        EXPECT_TRUE(pipe.wasNeverWaitedOn());
        ASSERT_FALSE(table.ok());
        EXPECT_EQ(table.error().message, notAFile);
        ASSERT_FALSE(lock.ok());
        EXPECT_EQ(lock.error().kind, platform::ErrorKind::Invalid);
        EXPECT_EQ(lock.error().message, notAFile);
    }
}

TEST_F(DbfTableTest, CreatedCategoryFileMatchesTheFormatByteForByte)
{
    const QString path = file("MSEN.DBF");
    // A new table holds only the 705-byte header with a zero count, plus the 0x1A end-of-file
    // byte.
    ASSERT_TRUE(DbfTable::create(path, kCategoryFields, QDate(2024, 3, 15)).ok());
    const QByteArray header = handHeader(kCategoryFields, 2024, 3, 15, 0);
    ASSERT_EQ(header.size(), 705);
    EXPECT_TRUE(test_files::sameBytes(header + '\x1A', test_files::read(path)));

    DbfTable table = openTable(path);
    // Sets the date the next write stamps into the header, so the expected header can carry
    // 2024-03-16 instead of today.
    table.setUpdateDate(QDate(2024, 3, 16));
    // append returns the index of the new row, and -1 stands for failure; the header count becomes
    // 2 and the end byte moves past the last record.
    ASSERT_EQ(table.append(kDupont).valueOr(-1), 0);
    ASSERT_EQ(table.append(kMuller).valueOr(-1), 1);
    const QByteArray expected = handHeader(kCategoryFields, 2024, 3, 16, 2) + handRecord(kCategoryFields, dupontBytes())
        + handRecord(kCategoryFields, mullerBytes()) + '\x1A';
    EXPECT_TRUE(test_files::sameBytes(expected, test_files::read(path)));
}

TEST_F(DbfTableTest, HandWrittenCategoryFileReadsBack)
{
    const QString path = file("FJUN.DBF");
    // Row 1 carries the deletion flag '*'; row 2 repeats its values as a live row.
    test_files::write(path, handHeader(kCategoryFields, 2023, 12, 1, 3) + handRecord(kCategoryFields, dupontBytes())
                       + handRecord(kCategoryFields, mullerBytes(), '*') + handRecord(kCategoryFields, mullerBytes())
                       + '\x1A');
    DbfTable table = openTable(path, DbfTable::OpenMode::ReadOnly);
    EXPECT_EQ(table.fields(), kCategoryFields);
    EXPECT_EQ(table.recordCount().valueOr(-1), 3);
    // row still returns a deleted row's values; the flag is reported only by isDeleted.
    EXPECT_EQ(table.row(0).valueOr({}), kDupont);
    EXPECT_EQ(table.row(1).valueOr({}), kMuller);
    EXPECT_FALSE(table.isDeleted(0).valueOr(true));
    EXPECT_TRUE(table.isDeleted(1).valueOr(false));
    // Field lookup ignores case: "nom" finds NOM and "Controle" finds the field named "controle"
    // at index 19. The value comes back decoded from Windows-1252.
    EXPECT_EQ(table.value(2, table.fieldIndex("nom")).valueOr({}), QString("MÜLLER Zoë"));
    EXPECT_EQ(table.fieldIndex("Controle"), 19);
    EXPECT_EQ(table.fieldIndex("missing"), -1);

    QList<int> seen;
    ASSERT_TRUE(table.forEachRow([&](int row, const QStringList& values) {
        seen.append(row);
        EXPECT_EQ(values, row == 0 ? kDupont : kMuller);
        return true;
    }).ok());
    // forEachRow skips the deleted row 1 and hands each remaining row its original index, so the
    // rows seen are 0 and 2.
    EXPECT_EQ(seen, QList<int>({0, 2}));
}

TEST_F(DbfTableTest, ReadsNulAsBlankAndTrimsOnlyTrailingBlanksOfText)
{
    const QList<DbfField> fields = {{"NOM", 'C', 6, 0}, {"N", 'N', 5, 0}};
    // One record: the flag ' ', then the six text bytes with a NUL in them, then a numeric field
    // holding "   42".
    test_files::write(file("T.DBF"), handHeader(fields, 2024, 1, 1, 1) + ' ' + QByteArray(" ab\0 c", 6) + "   42" + '\x1A');
    DbfTable table = openTable(file("T.DBF"));
    // The NUL reads as a blank and the leading blank of the text stays; the number loses its
    // leading blanks.
    EXPECT_EQ(table.row(0).valueOr({}), QStringList({" ab  c", "42"}));
}

struct EncodeCase {
    const char* name;
    DbfField field;
    QString value;
    QByteArray stored;  // empty: refused
};

// Named by its case in the test's name and in a failure.
void PrintTo(const EncodeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each case appends one value to a one-field table. Text is cut on the right, but a character
// outside Windows-1252 is refused even when it lies past the width. Numbers are trimmed and
// right-aligned, so " 42" becomes "   42" and "-3.50" becomes " -3.50". Dates must be real
// YYYYMMDD days, so 2023-02-29 is refused. Logicals map "y" to T, keep F, store "?" for an empty
// value and refuse anything else.
const EncodeCase kEncodeCases[] = {
    {"TextPadded", {"C", 'C', 5, 0}, "ab", "ab   "},
    {"TextCutOnTheRight", {"C", 'C', 5, 0}, "abcdefg", "abcde"},
    {"TextWindows1252", {"C", 'C', 3, 0}, "é€œ", "\xE9\x80\x9C"},
    {"TextOutsideWindows1252", {"C", 'C', 5, 0}, "Ωmega", ""},
    {"TextOutsideWindows1252BeyondWidth", {"C", 'C', 2, 0}, "abΩ", ""},
    {"NumberRightAligned", {"N", 'N', 5, 0}, " 42", "   42"},
    {"NumberWithDecimals", {"N", 'N', 6, 2}, "-3.50", " -3.50"},
    {"NumberEmpty", {"N", 'N', 3, 0}, "", "   "},
    {"NumberTooWide", {"N", 'N', 3, 0}, "1234", ""},
    {"NumberNotANumber", {"N", 'N', 5, 0}, "12a", ""},
    {"Date", {"D", 'D', 8, 0}, "20240229", "20240229"},
    {"DateEmpty", {"D", 'D', 8, 0}, "", "        "},
    {"DateImpossible", {"D", 'D', 8, 0}, "20230229", ""},
    {"DateOtherLayout", {"D", 'D', 8, 0}, "29/02/2024", ""},
    {"LogicalTrue", {"L", 'L', 1, 0}, "y", "T"},
    {"LogicalFalse", {"L", 'L', 1, 0}, "F", "F"},
    {"LogicalUnknown", {"L", 'L', 1, 0}, "", "?"},
    {"LogicalOther", {"L", 'L', 1, 0}, "maybe", ""},
};

// The fixture supplies the temporary folder; the parameter supplies the case.
class DbfEncodeTest : public DbfTableTest, public ::testing::WithParamInterface<EncodeCase> {};

TEST_P(DbfEncodeTest, StoresOrRefuses)
{
    const EncodeCase& c = GetParam();
    const QList<DbfField> fields = {c.field};
    const QString path = file("E.DBF");
    // A fresh one-field table each time, so the stored value is the only record in the file.
    ASSERT_TRUE(DbfTable::create(path, fields, QDate(2024, 1, 1)).ok());
    DbfTable table = openTable(path);
    const QByteArray before = test_files::read(path);
    const auto appended = table.append({c.value});
    // A refusal must name the file, must be matched by checkValue, and must leave the file byte
    // for byte as it was.
    if (c.stored.isEmpty()) {
        ASSERT_FALSE(appended.ok());
        EXPECT_EQ(appended.error().kind, ErrorKind::Invalid);
        EXPECT_TRUE(appended.error().message.contains("E.DBF")) << appended.error().message.toStdString();
        EXPECT_FALSE(table.checkValue(0, c.value).ok());
        EXPECT_EQ(test_files::read(path), before);
        return;
    }
    ASSERT_TRUE(appended.ok()) << appended.error().message.toStdString();
    EXPECT_TRUE(table.checkValue(0, c.value).ok());
    const QByteArray bytes = test_files::read(path);
    // The file ends with the last record's flag byte, the stored value and 0x1A, so its last 2 +
    // width bytes hold the whole record and the end byte.
    EXPECT_EQ(bytes.mid(bytes.size() - 2 - c.stored.size()), ' ' + c.stored + '\x1A');
}

// Names each instance after its case, such as Values/DbfEncodeTest.StoresOrRefuses/DateImpossible.
INSTANTIATE_TEST_SUITE_P(Values, DbfEncodeTest, ::testing::ValuesIn(kEncodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One way to spoil a sound table, the error kind expected and a phrase the message must contain.
struct MalformedCase {
    const char* name;
    std::function<QByteArray(QByteArray)> damage;
    ErrorKind kind;
    const char* says;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each case spoils a sound two-field table with one record.
const MalformedCase kMalformedCases[] = {
    {"EmptyFile", [](QByteArray) { return QByteArray(); }, ErrorKind::Malformed, "truncated header"},
    {"TruncatedHeader", [](QByteArray b) { return b.left(20); }, ErrorKind::Malformed, "truncated header"},
    {"TruncatedDescriptors", [](QByteArray b) { return b.left(70); }, ErrorKind::Malformed, "truncated header"},
    {"NotDbase", [](QByteArray) { return QByteArray("This is a plain text file, not a table at all.\r\n"); },
     ErrorKind::Unsupported, "not a dBASE III table"},
    {"WrongVersion", [](QByteArray b) { b[0] = 0x30; return b; }, ErrorKind::Unsupported, "version byte 0x30"},
    {"WrongRecordLength", [](QByteArray b) { b[10] = 9; return b; }, ErrorKind::Malformed, "wrong record length"},
    {"MissingTerminator", [](QByteArray b) { b[96] = ' '; return b; }, ErrorKind::Malformed, "missing header terminator"},
    {"MemoField", [](QByteArray b) { b[32 + 11] = 'M'; return b; }, ErrorKind::Unsupported, "type 'M'"},
    {"ZeroWidth", [](QByteArray b) { b[64 + 16] = 0; return b; }, ErrorKind::Malformed, "width 0"},
    // Values are written at their type's width: a narrower date would overrun.
    {"DateNot8Wide", [](QByteArray b) { b[32 + 11] = 'D'; return b; }, ErrorKind::Malformed, "(NOM) is a date field 4 wide, not 8"},
    {"LogicalNot1Wide", [](QByteArray b) { b[64 + 11] = 'L'; return b; }, ErrorKind::Malformed, "(PDS) is a logical field 2 wide, not 1"},
    {"NumericOver20Wide", [](QByteArray b) { b[32 + 11] = 'N'; b[32 + 16] = 21; b[10] = 24; return b; },
     ErrorKind::Malformed, "(NOM) is a numeric field 21 wide, more than 20"},
};

// Same pairing of fixture and parameter as DbfEncodeTest.
class DbfMalformedTest : public DbfTableTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(DbfMalformedTest, GivesAClearError)
{
    const QList<DbfField> fields = {{"NOM", 'C', 4, 0}, {"PDS", 'C', 2, 0}};
    const QByteArray sound = handHeader(fields, 2024, 1, 1, 1) + " ABCD12" + '\x1A';
    ASSERT_EQ(sound.size(), 97 + 7 + 1);
    const QString path = file("BAD.DBF");
    test_files::write(path, GetParam().damage(sound));
    // Opened for writing, so a damaged header cannot fall back to read-only; each case must fail
    // outright.
    const auto opened = DbfTable::open(path, DbfTable::OpenMode::ReadWrite);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().kind, GetParam().kind);
    const std::string message = opened.error().message.toStdString();
    // Every message must name the file as well as carry the case's phrase.
    EXPECT_NE(message.find("BAD.DBF"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Headers, DbfMalformedTest, ::testing::ValuesIn(kMalformedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A 66-byte table with one date field one byte wide and no row: once opened,
// every check of a date wrote eight bytes into its one.
TEST_F(DbfTableTest, DateFieldOfOneByteIsRefusedAtOpen)
{
    const QString path = file("NARROW.DBF");
    // Written as raw hex because handHeader's layout is what the test expects to be refused.
    test_files::write(path, QByteArray::fromHex("037c01010000000041000200000000000000000000000000000000000000000044000000"
                                                "000000000000004400000000010000000000000000000000000000000d1a"));
    const auto opened = DbfTable::open(path, DbfTable::OpenMode::ReadWrite);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().kind, ErrorKind::Malformed);
    const std::string message = opened.error().message.toStdString();
    // The message names the field by its 1-based number and its name in brackets.
    EXPECT_NE(message.find("NARROW.DBF: field 1 (D) is a date field 1 wide, not 8"), std::string::npos) << message;
}

// Twenty is the widest numeric field accepted, against the 21 refused in NumericOver20Wide.
TEST_F(DbfTableTest, NumericFieldOf20IsRead)
{
    const QList<DbfField> fields = {{"N", 'N', 20, 0}};
    const QString path = file("WIDE.DBF");
    test_files::write(path, handHeader(fields, 2024, 1, 1, 1) + ' ' + QByteArray(19, ' ') + '7' + '\x1A');
    DbfTable table = openTable(path);
    // The nineteen leading blanks are trimmed, leaving "7".
    EXPECT_EQ(table.value(0, 0).valueOr({}), "7");
}

// A copy cut short within its last record: the header promises three rows,
// the file holds two whole ones and part of the third.
class DbfDamagedTailTest : public DbfTableTest {
protected:
    // Writes 705 header bytes, two whole 100-byte records and the first 37 bytes of a third, with
    // no end byte.
    void SetUp() override
    {
        damaged = handHeader(kCategoryFields, 2024, 1, 1, 3) + handRecord(kCategoryFields, dupontBytes())
            + handRecord(kCategoryFields, mullerBytes()) + handRecord(kCategoryFields, dupontBytes()).left(37);
        test_files::write(path, damaged);
    }
    // Initialised after the base class has created dir, so the path lies in this test's folder.
    const QString path = file("MSEN.DBF");
    QByteArray damaged;
};

TEST_F(DbfDamagedTailTest, OpensReadOnlyWithTheWholeRecords)
{
    // Asked for read-write, the table opens read-only, and damagedTail records 3 promised rows
    // against 2 present.
    DbfTable table = openTable(path, DbfTable::OpenMode::ReadWrite);
    EXPECT_EQ(table.mode(), DbfTable::OpenMode::ReadOnly);
    ASSERT_TRUE(table.damagedTail().has_value());
    EXPECT_EQ(table.damagedTail()->promised, 3u);
    EXPECT_EQ(table.damagedTail()->present, 2u);
    EXPECT_EQ(table.recordCount().valueOr(-1), 2);
    QList<QStringList> rows;
    ASSERT_TRUE(table.forEachRow([&](int, const QStringList& values) { return rows << values, true; }).ok());
    EXPECT_EQ(rows, (QList<QStringList>{kDupont, kMuller}));
    // The partial third record cannot be read.
    EXPECT_FALSE(table.row(2).ok());

    const auto appended = table.append(kDupont);
    ASSERT_FALSE(appended.ok());
    // Every write is refused while the tail is damaged, and the append's message states the two
    // counts.
    EXPECT_NE(appended.error().message.indexOf("3 records promised, 2 present"), -1) << appended.error().message.toStdString();
    EXPECT_FALSE(table.setValue(0, 9, "X").ok());
    EXPECT_FALSE(table.markDeleted(0).ok());
    // The damaged file is left exactly as it was.
    EXPECT_TRUE(test_files::sameBytes(damaged, test_files::read(path)));
}

TEST_F(DbfDamagedTailTest, RepairSavesWhatWasReadAndKeepsTheOriginalBeside)
{
    // A file whose name differs from the kept copy's first choice only in case. The test expects
    // the copy to take the next free name, MSEN-damaged-2.DBF, and this file to stay untouched.
    test_files::write(file("msen-damaged.dbf"), "an earlier copy");
    const DbfTable table = openTable(path);
    // Callable on a const table. It returns the path of the kept copy of the damaged file, and the
    // file at the original path is rewritten with the two whole records and a count of 2.
    const auto kept = table.repairDamagedTail();
    ASSERT_TRUE(kept.ok()) << kept.error().message.toStdString();
    EXPECT_EQ(kept.value(), file("MSEN-damaged-2.DBF"));
    EXPECT_TRUE(test_files::sameBytes(damaged, test_files::read(kept.value())));
    EXPECT_EQ(test_files::read(file("msen-damaged.dbf")), "an earlier copy");
    const QByteArray repaired = handHeader(kCategoryFields, 2024, 1, 1, 2) + handRecord(kCategoryFields, dupontBytes())
        + handRecord(kCategoryFields, mullerBytes()) + '\x1A';
    EXPECT_TRUE(test_files::sameBytes(repaired, test_files::read(path)));

    // Once repaired, the file opens read-write and appends after the two rows kept.
    DbfTable again = openTable(path);
    EXPECT_FALSE(again.damagedTail().has_value());
    EXPECT_EQ(again.mode(), DbfTable::OpenMode::ReadWrite);
    again.setUpdateDate(QDate(2024, 1, 1));
    EXPECT_EQ(again.append(kDupont).valueOr(-1), 2);
}

TEST_F(DbfDamagedTailTest, RepairIsRefusedWhileAnotherProgramHoldsTheFile)
{
    const DbfTable table = openTable(path);
    // A use lock on the file by another holder, taken through FileUseLock.
    auto held = platform::FileUseLock::acquire(path);
    ASSERT_TRUE(held.ok());
    const auto kept = table.repairDamagedTail();
    ASSERT_FALSE(kept.ok());
    EXPECT_EQ(kept.error().kind, ErrorKind::InUse);
    EXPECT_TRUE(test_files::sameBytes(damaged, test_files::read(path)));
    // With the lock held, the repair fails with InUse, leaves the file as it was and makes no
    // copy.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"MSEN.DBF"});
}

TEST_F(DbfDamagedTailTest, RepairIsRefusedWhenTheFileWasMendedMeanwhile)
{
    const DbfTable table = openTable(path);
    // Another program has already mended the file: the two whole records, a count of 2 and an end
    // byte. It no longer matches what the table read at open.
    test_files::write(path, handHeader(kCategoryFields, 2024, 1, 1, 2) + damaged.mid(705, 200) + '\x1A');
    const auto kept = table.repairDamagedTail();
    ASSERT_FALSE(kept.ok());
    // The repair refuses with Malformed and leaves no copy beside the file.
    EXPECT_EQ(kept.error().kind, ErrorKind::Malformed);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"MSEN.DBF"});
}

TEST_F(DbfTableTest, MissingFileIsNotFound)
{
    const auto opened = DbfTable::open(file("NONE.DBF"), DbfTable::OpenMode::ReadOnly);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().kind, ErrorKind::NotFound);
}

TEST_F(DbfTableTest, HeaderLongerThanItsFieldsIsRead)
{
    // Some writers leave bytes between the terminator and the first record.
    const QList<DbfField> fields = {{"NOM", 'C', 3, 0}};
    QByteArray bytes = handHeader(fields, 2024, 1, 1, 1) + QByteArray(4, '\0') + " abc" + '\x1A';
    // The header length byte now covers the four pad bytes: 32 + 32 + 1 = 65, plus 4 is 69. The
    // high byte stays 0.
    bytes[8] = char(65 + 4);
    test_files::write(file("PAD.DBF"), bytes);
    DbfTable table = openTable(file("PAD.DBF"));
    EXPECT_EQ(table.value(0, 0).valueOr({}), QString("abc"));
}

TEST_F(DbfTableTest, CreateNeverReplacesAFileAndChecksFields)
{
    const QString path = file("MSEN.DBF");
    // An existing file must not be overwritten, whatever it holds.
    test_files::write(path, "keep me");
    EXPECT_FALSE(DbfTable::create(path, kCategoryFields, QDate(2024, 1, 1)).ok());
    EXPECT_EQ(test_files::read(path), QByteArray("keep me"));

    // Field lists create must refuse: no fields, an 11-letter name, text widths 0 and 255, a date
    // 10 wide, a memo field and a numeric field with 2 decimals in 3 places.
    const QList<QList<DbfField>> refused = {
        {},
        {{"TOOLONGNAME", 'C', 2, 0}},
        {{"NOM", 'C', 0, 0}},
        {{"NOM", 'C', 255, 0}},
        {{"DATE", 'D', 10, 0}},
        {{"MEMO", 'M', 10, 0}},
        {{"N", 'N', 3, 2}},
    };
    for (const auto& fields : refused) {
        const QString other = file("NEW.DBF");
        EXPECT_FALSE(DbfTable::create(other, fields, QDate(2024, 1, 1)).ok()) << fields.size();
        // A refused create must leave no file behind.
        EXPECT_FALSE(QFile::exists(other));
    }
    // Nothing else is left in the folder either, such as temporary files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"MSEN.DBF"}));
}

TEST_F(DbfTableTest, UpdatesWriteInPlaceAndKeepTheCount)
{
    const QString path = file("MSEN.DBF");
    ASSERT_TRUE(DbfTable::create(path, kCategoryFields, QDate(2024, 3, 15)).ok());
    DbfTable table = openTable(path);
    table.setUpdateDate(QDate(2024, 3, 15));
    ASSERT_TRUE(table.append(kDupont).ok());
    ASSERT_TRUE(table.append(kDupont).ok());
    // The date stamped by the updates below, so the expected header shows 2025-06-30.
    table.setUpdateDate(QDate(2025, 6, 30));

    QStringList changed = kMuller;
    // setRow, setValue and markDeleted rewrite bytes in place: the count stays 2 and the file does
    // not grow.
    ASSERT_TRUE(table.setRow(1, changed).ok());
    ASSERT_TRUE(table.setValue(0, table.fieldIndex("XTYPE"), "R").ok());
    ASSERT_TRUE(table.markDeleted(1).ok());

    QList<QByteArray> dupontAbsent = dupontBytes();
    // Index 13 is XTYPE, the field changed in row 0.
    dupontAbsent[13] = "R";
    const QByteArray expected = handHeader(kCategoryFields, 2025, 6, 30, 2) + handRecord(kCategoryFields, dupontAbsent)
        + handRecord(kCategoryFields, mullerBytes(), '*') + '\x1A';
    EXPECT_TRUE(test_files::sameBytes(expected, test_files::read(path)));

    // Row indexes outside 0 to count - 1 give NotFound, and a value list of the wrong length gives
    // Invalid.
    EXPECT_EQ(table.setRow(2, kDupont).error().kind, ErrorKind::NotFound);
    EXPECT_EQ(table.setValue(-1, 0, "1").error().kind, ErrorKind::NotFound);
    EXPECT_EQ(table.value(2, 0).error().kind, ErrorKind::NotFound);
    EXPECT_EQ(table.append(QStringList({"too", "few"})).error().kind, ErrorKind::Invalid);
}

TEST_F(DbfTableTest, ReadOnlyTableRefusesWrites)
{
    const QString path = file("R.DBF");
    ASSERT_TRUE(DbfTable::create(path, {{"NOM", 'C', 3, 0}}, QDate(2024, 1, 1)).ok());
    const QByteArray before = test_files::read(path);
    DbfTable table = openTable(path, DbfTable::OpenMode::ReadOnly);
    EXPECT_FALSE(table.append({"abc"}).ok());
    // A table opened read-only must refuse append and leave every byte of the file alone.
    EXPECT_EQ(test_files::read(path), before);
}

TEST_F(DbfTableTest, SeesRowsAnotherProgramAppended)
{
    const QString path = file("MSEN.DBF");
    ASSERT_TRUE(DbfTable::create(path, kCategoryFields, QDate(2024, 1, 1)).ok());
    DbfTable reader = openTable(path, DbfTable::OpenMode::ReadOnly);
    DbfTable writer = openTable(path);
    EXPECT_EQ(reader.recordCount().valueOr(-1), 0);
    ASSERT_TRUE(writer.append(kMuller).ok());
    // The reader opened before the append still sees the new count and row. recordCount and row
    // follow the file, not a count read at open.
    EXPECT_EQ(reader.recordCount().valueOr(-1), 1);
    EXPECT_EQ(reader.row(0).valueOr({}), kMuller);
}

// What an append that died between its two writes leaves: the record (whole
// or in part) past the end, the header still giving the old count.
TEST_F(DbfTableTest, AppendCutShortLeavesEveryEarlierRow)
{
    // The leftovers are a whole record with its end byte, or the first 37 bytes of one. Either way
    // the header still says 2.
    const QList<QByteArray> leftovers = {
        handRecord(kCategoryFields, mullerBytes()) + '\x1A',
        handRecord(kCategoryFields, mullerBytes()).left(37),
    };
    for (const QByteArray& leftover : leftovers) {
        const QString path = file("MSEN.DBF");
        // Each pass starts from a new file at the same path.
        QFile::remove(path);
        const QByteArray twoRows = handHeader(kCategoryFields, 2024, 1, 1, 2) + handRecord(kCategoryFields, dupontBytes())
            + handRecord(kCategoryFields, dupontBytes());
        test_files::write(path, twoRows + leftover);

        DbfTable table = openTable(path);
        // Bytes past the counted records are ignored when reading.
        EXPECT_EQ(table.recordCount().valueOr(-1), 2);
        EXPECT_EQ(table.row(1).valueOr({}), kDupont);
        int visited = 0;
        ASSERT_TRUE(table.forEachRow([&](int, const QStringList&) { return ++visited, true; }).ok());
        EXPECT_EQ(visited, 2);

        table.setUpdateDate(QDate(2024, 1, 1));
        // The new row goes at index 2 and replaces the leftover bytes. Afterwards the file holds
        // exactly three records and one end byte, with nothing left after them.
        ASSERT_EQ(table.append(kMuller).valueOr(-1), 2);
        const QByteArray expected = handHeader(kCategoryFields, 2024, 1, 1, 3) + twoRows.mid(705)
            + handRecord(kCategoryFields, mullerBytes()) + '\x1A';
        EXPECT_TRUE(test_files::sameBytes(expected, test_files::read(path)));
    }
}

// Run as a separate program by the test below: appends rows to the table
// named in the environment.
TEST(DbfTableChild, AppendsRows)
{
    // Set only by TwoProgramsAppendingLoseNoRow. Without it, as in a normal run of the suite, this
    // test is skipped.
    const QString path = qEnvironmentVariable("JUDO_DBF_CHILD_TABLE");
    if (path.isEmpty())
        GTEST_SKIP() << "only run by DbfTableTest.TwoProgramsAppendingLoseNoRow";
    const QString tag = qEnvironmentVariable("JUDO_DBF_CHILD_TAG");
    auto opened = DbfTable::open(path, DbfTable::OpenMode::ReadWrite);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    DbfTable& table = opened.value();
    // 300 appends in order, each tagged with this process's letter and its own sequence number.
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(table.append({tag, QString::number(i)}).ok());
}

TEST_F(DbfTableTest, TwoProgramsAppendingLoseNoRow)
{
    const QString path = file("SHARED.DBF");
    // One-letter tag field and a four-place number, enough for 0 to 299.
    ASSERT_TRUE(DbfTable::create(path, {{"WHO", 'C', 1, 0}, {"N", 'N', 4, 0}}, QDate(2024, 1, 1)).ok());
    QList<QProcess*> children;
    for (const char* tag : {"A", "B"}) {
        auto* child = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("JUDO_DBF_CHILD_TABLE", path);
        env.insert("JUDO_DBF_CHILD_TAG", tag);
        child->setProcessEnvironment(env);
        // Runs this same test program again, limited by the filter to the child test above.
        child->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=DbfTableChild.AppendsRows"});
        children.append(child);
    }
    for (QProcess* child : children) {
        // Waits at most 60 seconds for each child. A nonzero exit code means one of its appends
        // failed, and its output is shown.
        ASSERT_TRUE(child->waitForFinished(60000));
        EXPECT_EQ(child->exitCode(), 0) << child->readAll().toStdString();
        delete child;
    }
    DbfTable table = openTable(path, DbfTable::OpenMode::ReadOnly);
    // 2 * 300 rows, so no append was lost or written over by the other process.
    ASSERT_EQ(table.recordCount().valueOr(-1), 600);
    QMap<QString, int> perTag;
    ASSERT_TRUE(table.forEachRow([&](int, const QStringList& values) {
        // QMap's operator[] starts a new tag at 0, so each row's number must equal the count of
        // rows seen so far from its process.
        EXPECT_EQ(values[1].toInt(), perTag[values[0]]) << "rows of one program out of order";
        ++perTag[values[0]];
        return true;
    }).ok());
    EXPECT_EQ(perTag.value("A"), 300);
    EXPECT_EQ(perTag.value("B"), 300);
}

TEST_F(DbfTableTest, AFileReplacedSinceItWasOpenedTakesNoWrite)
{
    // Two category files of one structure: Dupont on row 0 of the first,
    // Muller on row 0 of the one copied over it.
    const QString path = file("MSEN.DBF");
    test_files::write(path, handHeader(kCategoryFields, 2024, 3, 15, 1) + handRecord(kCategoryFields, dupontBytes()) + '\x1A');
    const QString other = file("copy.DBF");
    const QByteArray otherBytes =
        handHeader(kCategoryFields, 2024, 3, 15, 1) + handRecord(kCategoryFields, mullerBytes()) + '\x1A';
    test_files::write(other, otherBytes);
    DbfTable table = openTable(path);
    // Moves the copy over the path while the table is still open, so the path now names a
    // different file from the one the table holds.
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);

    struct Case {
        const char* name;
        std::function<platform::Status()> write;
    };
    // Each kind of write, tried in turn, must fail with Changed, name the path in native form and
    // leave the new file's bytes untouched.
    const Case cases[] = {
        {"a value", [&] { return table.setValue(0, table.fieldIndex("NOM"), "MARTIN Paul"); }},
        {"a row", [&] { return table.setRow(0, kDupont); }},
        {"an appended row", [&]() -> platform::Status {
             auto added = table.append(kDupont);
             // append returns a row index, so it is turned into a Status to fit the case table.
             return added ? platform::Status() : platform::Status(added.error());
         }},
        {"a deletion", [&] { return table.markDeleted(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::Status written = c.write();
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error().kind, ErrorKind::Changed);
        EXPECT_TRUE(written.error().message.contains(QDir::toNativeSeparators(path)));
        EXPECT_TRUE(test_files::sameBytes(otherBytes, test_files::read(path)));
    }
    // Opened again, the table writes into the file now at the path.
    DbfTable again = openTable(path);
    EXPECT_TRUE(again.setValue(0, again.fieldIndex("XTYPE"), "R").ok());
}

TEST_F(DbfTableTest, AReadOnlyFileIsNotWrittenEvenByTheAdministrator)
{
    const QString path = file("MSEN.DBF");
    ASSERT_TRUE(DbfTable::create(path, kCategoryFields, QDate(2024, 3, 15)).ok());
    DbfTable table = openTable(path);
    ASSERT_TRUE(table.append(kDupont).ok());
    const QByteArray before = test_files::read(path);
    // Removes every write permission from the file.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    // The table was opened for writing before the change, yet the write is still refused, and so
    // is a new read-write open.
    const platform::Status written = table.setValue(0, table.fieldIndex("XTYPE"), "R");
    auto reopened = DbfTable::open(path, DbfTable::OpenMode::ReadWrite);

    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().message.contains(QStringLiteral("is not writable")));
    ASSERT_FALSE(reopened.ok());
    EXPECT_TRUE(reopened.error().message.contains(QStringLiteral("is not writable")));
    EXPECT_EQ(test_files::read(path), before);
    // Reading is still allowed.
    EXPECT_TRUE(DbfTable::open(path, DbfTable::OpenMode::ReadOnly).ok());
}

// Another PC correcting one field of a row while this one corrects another
// field of the same row: this correction waits for the other's lock on the
// row, so that it does not write the other's field back as it read it.
TEST_F(DbfTableTest, AFieldAnotherProgramWritesWhileARowIsCorrectedIsKept)
{
    const QString path = file("MSEN.DBF");
    test_files::write(path, handHeader(kCategoryFields, 2024, 3, 15, 2) + handRecord(kCategoryFields, dupontBytes())
                                + handRecord(kCategoryFields, mullerBytes()) + '\x1A');
    DbfTable table = openTable(path);
    // Byte offset of a field within its record, counting the flag byte at 0. PLACE is at 99, so a
    // record is 100 bytes, and row 1 starts at 705 + 100 = 805.
    auto offsetOf = [](const char* name) {
        qint64 at = 1;
        for (const DbfField& f : kCategoryFields) {
            if (f.name == QLatin1String(name))
                return at;
            at += f.length;
        }
        return qint64(-1);
    };
    const qint64 recordLength = offsetOf("PLACE") + 1;
    const qint64 row1 = 32 + 32 * kCategoryFields.size() + 1 + recordLength;

    // A second open file description stands in for the other PC.
    const int other = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = row1;
    lock.l_len = recordLength;
    // An open-file-description write lock on exactly the bytes of row 1. F_OFD_SETLK fails at once
    // instead of waiting if the range is taken.
    ASSERT_EQ(::fcntl(other, F_OFD_SETLK, &lock), 0);

    std::atomic<bool> done = false;
    std::atomic<pid_t> thread = 0;
    platform::Status written;
    std::thread corrector([&] {
        // Kernel thread id of the corrector, so that its current system call can be read from
        // /proc.
        thread = pid_t(::syscall(SYS_gettid));
        written = table.setValue(1, table.fieldIndex("XTYPE"), "R");
        done = true;
    });
    // The correction is seen waiting in fcntl for the lock on the row, not
    // guessed to wait from how long it takes.
    const auto inFcntl = [&thread] {
        // Zero until the corrector has stored its id.
        if (thread == 0)
            return false;
        QFile call(QStringLiteral("/proc/self/task/%1/syscall").arg(thread.load()));
        // The first field of the syscall file is the number of the call the thread is in.
        return call.open(QIODevice::ReadOnly) && call.readAll().startsWith(QByteArray::number(SYS_fcntl) + ' ');
    };
    // Waits until the corrector is inside fcntl or has already finished; finishing first means it
    // never waited.
    const ::testing::AssertionResult waited = wait_until::holds([&] { return inFcntl() || done; });
    // Still there a moment later: blocked on the lock, not passing through
    // a quick fcntl of its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The corrector must still be unfinished and still inside fcntl after the 50 ms sleep.
    const bool waitedForTheLock = waited && !done && inFcntl();
    // The other PC's own correction, then its lock goes with its file.
    const bool otherWrote = ::pwrite(other, "-81 ", 4, row1 + offsetOf("NPOIDS")) == 4;
    ::close(other);
    corrector.join();

    EXPECT_TRUE(otherWrote);
    EXPECT_TRUE(waitedForTheLock) << "the correction did not wait for the row another program holds";
    // Both fields must hold their new bytes: XTYPE from the corrector and NPOIDS from the other
    // program. The corrector's write must not have put back the NPOIDS value it held before the
    // lock.
    ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
    const QByteArray bytes = test_files::read(path);
    EXPECT_EQ(bytes.mid(row1 + offsetOf("XTYPE"), 1), QByteArray("R"));
    EXPECT_EQ(bytes.mid(row1 + offsetOf("NPOIDS"), 4), QByteArray("-81 "));
}

}  // namespace
