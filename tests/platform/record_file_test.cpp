/*
 * Tests for RecordFile, a file of fixed-length records numbered from 1, where record n occupies
 * bytes (n - 1) * length up to n * length, and for the little-endian 16- and 32-bit helpers. Each
 * fixture test works in its own temporary directory and mostly builds files from handMadeRecord so
 * the expected bytes can be written out by hand. Reads past the end, or into a torn tail shorter
 * than a record, give NUL bytes flagged pastEnd. Writes past the end leave NUL records in the gap.
 * Bad numbers or lengths give Invalid errors that name the file, and a file replaced or deleted
 * since opening gives Changed. The update tests check that the change callback runs under a write
 * lock and that only returned records are written.
 */
#include "platform/little_endian.h"
#include "platform/record_file.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <functional>

using platform::ErrorKind;
using platform::RecordFile;

namespace {

// Record length for every opening here; lockedForWriting also uses it to turn record numbers into
// byte ranges, so the two must agree.
constexpr int kLength = 5;

// Record k of a hand-made file is kLength copies of the letter 'A' + k - 1.
QByteArray handMadeRecord(int k)
{
    // Record 1 is "AAAAA" and record 2 "BBBBB", which is why lowering record 2 later gives
    // "bbbbb".
    return QByteArray(kLength, char('A' + k - 1));
}

class RecordFileTest : public ::testing::Test {
protected:
    QString pathOf(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(RecordFileTest, ReadsRecordNAtItsOffsetAndFlagsPastTheEnd)
{
    // Three whole records, then two bytes of a fourth whose write was cut short.
    const QString path = pathOf(QStringLiteral("MS3.TIV"));
    // 17 bytes in all: 3 * 5 whole records plus 2 bytes of record 4.
    test_files::write(path, handMadeRecord(1) + handMadeRecord(2) + handMadeRecord(3) + QByteArray("DD"));

    auto file = RecordFile::open(path, kLength, RecordFile::Mode::ReadOnly);
    ASSERT_TRUE(file.ok()) << file.error().message.toStdString();

    struct Case {
        const char* name;
        qint64 n;
        QByteArray bytes;
        bool pastEnd;
    };
    const QByteArray nul(kLength, '\0');
    // Record 4 would span bytes 15 to 19 but only 15 and 16 exist, so it counts as past the end
    // and its "DD" is not returned.
    const Case cases[] = {
        {"first record", 1, handMadeRecord(1), false},
        {"middle record", 2, handMadeRecord(2), false},
        {"last whole record", 3, handMadeRecord(3), false},
        {"torn last record", 4, nul, true},
        {"beyond the end", 5, nul, true},
        {"far beyond the end", 1000, nul, true},
    };
    for (const Case& c : cases) {
        auto record = file.value()->read(c.n);
        ASSERT_TRUE(record.ok()) << c.name;
        EXPECT_EQ(record.value().bytes, c.bytes) << c.name;
        EXPECT_EQ(record.value().pastEnd, c.pastEnd) << c.name;
    }
    // Only whole records are counted: 17 bytes / 5 gives 3.
    auto count = file.value()->recordCount();
    ASSERT_TRUE(count.ok());
    EXPECT_EQ(count.value(), 3);
}

TEST_F(RecordFileTest, WritesRecordNAtItsOffsetAndLeavesGapsAsNulRecords)
{
    const QString path = pathOf(QStringLiteral("MS1.TIV"));
    auto file = RecordFile::open(path, kLength, RecordFile::Mode::ReadWrite);
    ASSERT_TRUE(file.ok()) << file.error().message.toStdString();
    // Record 3 is written first into an empty file, at offset 10, before record 1 at offset 0;
    // record 2 is never written.
    ASSERT_TRUE(file.value()->write(3, QByteArray("three")).ok());
    ASSERT_TRUE(file.value()->write(1, QByteArray("one  ")).ok());

    // 15 bytes: record 2 was filled with NULs when record 3 extended the file.
    EXPECT_EQ(test_files::read(path), QByteArray("one  ") + QByteArray(kLength, '\0') + QByteArray("three"));

    auto gap = file.value()->read(2);
    ASSERT_TRUE(gap.ok());
    // A gap inside the file is a real record, unlike the torn and beyond-the-end cases, so pastEnd
    // stays false.
    EXPECT_FALSE(gap.value().pastEnd);
    EXPECT_EQ(gap.value().bytes, QByteArray(kLength, '\0'));
    EXPECT_EQ(file.value()->recordCount().valueOr(-1), 3);

    // Rewriting in place changes that record only.
    ASSERT_TRUE(file.value()->write(1, QByteArray("ONE!!")).ok());
    EXPECT_EQ(test_files::read(path).left(kLength), QByteArray("ONE!!"));
    // A rewrite in place must not grow the file beyond its 15 bytes.
    EXPECT_EQ(test_files::read(path).size(), 3 * kLength);
}

TEST_F(RecordFileTest, RefusesBadCalls)
{
    const QString path = pathOf(QStringLiteral("MS2.TIV"));
    test_files::write(path, handMadeRecord(1));
    auto writable = RecordFile::open(path, kLength, RecordFile::Mode::ReadWrite);
    ASSERT_TRUE(writable.ok());

    struct Case {
        const char* name;
        qint64 n;
        QByteArray bytes;
    };
    // Record numbers start at 1, and a single record must be exactly kLength bytes; both shorter
    // and longer are refused.
    const Case writes[] = {
        {"record zero", 0, QByteArray(kLength, 'x')},
        {"negative record", -1, QByteArray(kLength, 'x')},
        {"short record", 1, QByteArray(kLength - 1, 'x')},
        {"long record", 1, QByteArray(kLength + 1, 'x')},
    };
    for (const Case& c : writes) {
        platform::Status status = writable.value()->write(c.n, c.bytes);
        ASSERT_FALSE(status.ok()) << c.name;
        EXPECT_EQ(status.error().kind, ErrorKind::Invalid) << c.name;
        EXPECT_TRUE(status.error().message.contains(QLatin1String("MS2.TIV"))) << c.name;
    }
    // Several records at once: nothing of them is written when one is wrong.
    const Case spans[] = {
        {"no record", 1, QByteArray()},
        {"a record and a half", 1, QByteArray(kLength + kLength / 2, 'x')},
        {"from record zero", 0, QByteArray(2 * kLength, 'x')},
    };
    // writeRecords needs a non-empty span that is a whole number of records starting at record 1
    // or later; 7 bytes is one and a half records.
    for (const Case& c : spans) {
        platform::Status status = writable.value()->writeRecords(c.n, c.bytes);
        ASSERT_FALSE(status.ok()) << c.name;
        EXPECT_EQ(status.error().kind, ErrorKind::Invalid) << c.name;
        EXPECT_TRUE(status.error().message.contains(QLatin1String("MS2.TIV"))) << c.name;
    }
    EXPECT_FALSE(writable.value()->read(0).ok());
    // After every refusal above the file still holds only its first record.
    EXPECT_EQ(test_files::read(path), handMadeRecord(1));

    auto readOnly = RecordFile::open(path, kLength, RecordFile::Mode::ReadOnly);
    ASSERT_TRUE(readOnly.ok());
    platform::Status status = readOnly.value()->write(1, QByteArray(kLength, 'x'));
    ASSERT_FALSE(status.ok());
    EXPECT_FALSE(readOnly.value()->writeRecords(1, QByteArray(2 * kLength, 'x')).ok());
    EXPECT_EQ(test_files::read(path), handMadeRecord(1));

    // A record length of zero is refused already at open.
    EXPECT_EQ(RecordFile::open(path, 0, RecordFile::Mode::ReadOnly).error().kind, ErrorKind::Invalid);
}

TEST_F(RecordFileTest, ReadOnlyNeedsTheFileAndReadWriteCreatesIt)
{
    const QString path = pathOf(QStringLiteral("FJ4.tiv"));
    auto missing = RecordFile::open(path, kLength, RecordFile::Mode::ReadOnly);
    // Read-only opening of a missing file fails as NotFound and must not create it.
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, ErrorKind::NotFound);
    EXPECT_TRUE(missing.error().message.contains(QLatin1String("FJ4.tiv")));
    EXPECT_FALSE(QFile::exists(path));

    auto created = RecordFile::open(path, kLength, RecordFile::Mode::ReadWrite);
    ASSERT_TRUE(created.ok());
    EXPECT_TRUE(QFile::exists(path));
    // A ReadWrite opening creates an empty file, so it has no records and record 1 reads as past
    // the end.
    EXPECT_EQ(created.value()->recordCount().valueOr(-1), 0);
    auto first = created.value()->read(1);
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(first.value().pastEnd);
}

TEST_F(RecordFileTest, TwoOpeningsSeeEachOthersWrites)
{
    const QString path = pathOf(QStringLiteral("MS3.tiv"));
    auto writer = RecordFile::open(path, kLength, RecordFile::Mode::ReadWrite);
    auto reader = RecordFile::open(path, kLength, RecordFile::Mode::ReadOnly);
    ASSERT_TRUE(writer.ok());
    ASSERT_TRUE(reader.ok()) << reader.error().message.toStdString();
    // The reader opened before the write; the test requires its read to see the new bytes rather
    // than a copy taken at open.
    ASSERT_TRUE(writer.value()->write(2, QByteArray("abcde")).ok());
    auto record = reader.value()->read(2);
    ASSERT_TRUE(record.ok());
    EXPECT_EQ(record.value().bytes, QByteArray("abcde"));
}

TEST_F(RecordFileTest, ReadWriteExistingNeverCreatesTheFile)
{
    const QString path = pathOf(QStringLiteral("MS4.TIV"));
    // Unlike ReadWrite, this mode fails as NotFound on a missing file and leaves no file behind.
    auto missing = RecordFile::open(path, kLength, RecordFile::Mode::ReadWriteExisting);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, ErrorKind::NotFound);
    EXPECT_FALSE(QFile::exists(path));

    test_files::write(path, handMadeRecord(1));
    auto existing = RecordFile::open(path, kLength, RecordFile::Mode::ReadWriteExisting);
    ASSERT_TRUE(existing.ok());
    ASSERT_TRUE(existing.value()->write(2, handMadeRecord(2)).ok());
    EXPECT_EQ(test_files::read(path), handMadeRecord(1) + handMadeRecord(2));
}

TEST_F(RecordFileTest, UpdateWritesWhatTheChangeMakesOfTheRecordReadUnderItsLock)
{
    const QString path = pathOf(QStringLiteral("MS5.TIV"));
    test_files::write(path, handMadeRecord(1) + handMadeRecord(2));
    auto file = RecordFile::open(path, kLength, RecordFile::Mode::ReadWriteExisting);
    ASSERT_TRUE(file.ok());

    QByteArray seen;
    // Returning nullopt means no change: the call succeeds with false and the file is untouched.
    auto left = file.value()->update(2, [&](const RecordFile::RecordRead& r) -> std::optional<QByteArray> {
        seen = r.bytes;
        return std::nullopt;
    });
    ASSERT_TRUE(left.ok());
    EXPECT_FALSE(left.value());
    EXPECT_EQ(seen, handMadeRecord(2));

    auto changed = file.value()->update(2, [](const RecordFile::RecordRead& r) -> std::optional<QByteArray> {
        // Returned bytes replace the record and the call reports true; "BBBBB" becomes "bbbbb".
        return r.bytes.toLower();
    });
    ASSERT_TRUE(changed.ok());
    EXPECT_TRUE(changed.value());
    EXPECT_EQ(test_files::read(path), handMadeRecord(1) + QByteArray("bbbbb"));

    // Two bytes for a five-byte record is refused as Invalid, like a write of the wrong length.
    auto wrongLength = file.value()->update(1, [](const RecordFile::RecordRead&) -> std::optional<QByteArray> {
        return QByteArray("xy");
    });
    ASSERT_FALSE(wrongLength.ok());
    EXPECT_EQ(wrongLength.error().kind, ErrorKind::Invalid);

    auto readOnly = RecordFile::open(path, kLength, RecordFile::Mode::ReadOnly);
    ASSERT_TRUE(readOnly.ok());
    // A read-only opening refuses update, and the file keeps its earlier contents.
    auto refused = readOnly.value()->update(1, [](const RecordFile::RecordRead& r) -> std::optional<QByteArray> {
        return r.bytes;
    });
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(test_files::read(path), handMadeRecord(1) + QByteArray("bbbbb"));
}

// Whether another opening of `path` sees records first..last write-locked.
bool lockedForWriting(const QString& path, qint64 first, qint64 last)
{
    // A separate descriptor is used because open file description locks conflict between
    // descriptions even within one process, so a lock held by the RecordFile's own opening is
    // reported here; fcntl failure or an unopenable file counts as unlocked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    // Records first to last map to bytes: for 2 to 6 that is start 5 and length 25.
    lock.l_start = (first - 1) * kLength;
    lock.l_len = (last - first + 1) * kLength;
    // A read lock is blocked only by a write lock, so F_OFD_GETLK reports F_WRLCK when another
    // description holds one over any part of the range, and F_UNLCK otherwise.
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type == F_WRLCK;
    ::close(fd);
    return held;
}

TEST_F(RecordFileTest, ReadAllGivesTheWholeRecordsWithoutATornTail)
{
    const QString path = pathOf(QStringLiteral("MS6.TIV"));
    test_files::write(path, QByteArray());
    auto file = RecordFile::open(path, kLength, RecordFile::Mode::ReadOnly);
    ASSERT_TRUE(file.ok());
    auto none = file.value()->readAll();
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.value().isEmpty());

    // The same opening, read again after the file grew to 13 bytes, returns only the two whole
    // records and drops the 3-byte tail "xyz".
    test_files::writeInPlace(path, handMadeRecord(1) + handMadeRecord(2) + QByteArray("xyz"));
    auto two = file.value()->readAll();
    ASSERT_TRUE(two.ok());
    EXPECT_EQ(two.value(), handMadeRecord(1) + handMadeRecord(2));
}

TEST_F(RecordFileTest, UpdateOfSeveralRecordsChangesThemUnderOneLockAndWritesOnlyWhatChanged)
{
    const QString path = pathOf(QStringLiteral("MS7.TIV"));
    const QByteArray before = handMadeRecord(1) + handMadeRecord(2) + handMadeRecord(3) + handMadeRecord(4);
    test_files::write(path, before);
    auto file = RecordFile::open(path, kLength, RecordFile::Mode::ReadWriteExisting);
    ASSERT_TRUE(file.ok());

    QList<qint64> seen;
    bool sixPastEnd = false;
    // Starts true and is ANDed on every call, so a single call made without the lock fails the
    // test.
    bool lockedMeanwhile = true;
    auto written = file.value()->update(
        {4, 2, 6}, [&](qint64 n, const RecordFile::RecordRead& r) -> std::optional<QByteArray> {
            seen.append(n);
            // The range checked runs from the lowest to the highest record asked for, 2 to 6.
            lockedMeanwhile = lockedMeanwhile && lockedForWriting(path, 2, 6);
            if (n == 6)
                sixPastEnd = r.pastEnd && r.bytes == QByteArray(kLength, '\0');
            if (n == 2)
                return r.bytes.toLower();
            return std::nullopt;
        });
    ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
    // Only record 2 returned bytes, so the count is 1 and the file is not extended to record 6.
    EXPECT_EQ(written.value(), 1);
    EXPECT_EQ(seen, (QList<qint64>{4, 2, 6}));
    EXPECT_TRUE(sixPastEnd);
    EXPECT_TRUE(lockedMeanwhile);
    // Once update returns, no part of records 1 to 6 is write-locked any more.
    EXPECT_FALSE(lockedForWriting(path, 1, 6));
    EXPECT_EQ(test_files::read(path), handMadeRecord(1) + QByteArray("bbbbb") + handMadeRecord(3) + handMadeRecord(4));

    // Record 0 is invalid, so the whole call is refused and record 1 is not lowered either, though
    // its change would have been valid.
    auto outOfRange = file.value()->update({1, 0}, [](qint64, const RecordFile::RecordRead& r) {
        return std::optional<QByteArray>(r.bytes.toLower());
    });
    ASSERT_FALSE(outOfRange.ok());
    EXPECT_EQ(outOfRange.error().kind, ErrorKind::Invalid);
    EXPECT_EQ(test_files::read(path), handMadeRecord(1) + QByteArray("bbbbb") + handMadeRecord(3) + handMadeRecord(4));
}

TEST_F(RecordFileTest, RecordsChangedAroundOthersAreWrittenAndTheOthersKeepTheirBytes)
{
    const QString path = pathOf(QStringLiteral("MS8.TIV"));
    test_files::write(path, handMadeRecord(1) + handMadeRecord(2) + handMadeRecord(3) + handMadeRecord(4));
    auto file = RecordFile::open(path, kLength, RecordFile::Mode::ReadWriteExisting);
    ASSERT_TRUE(file.ok());

    // All three records return bytes: 1 and 3 are lowered, and 6, past the end, becomes "fffff".
    // Record 5, never asked for, becomes a NUL gap, while 2 and 4 keep their bytes, for 30 bytes
    // in all.
    auto written = file.value()->update({3, 1, 6}, [](qint64, const RecordFile::RecordRead& r) {
        return std::optional<QByteArray>(r.pastEnd ? QByteArray(kLength, 'f') : r.bytes.toLower());
    });
    ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
    EXPECT_EQ(written.value(), 3);
    EXPECT_EQ(test_files::read(path), QByteArray("aaaaa") + handMadeRecord(2) + QByteArray("ccccc") + handMadeRecord(4)
                                          + QByteArray(kLength, '\0') + QByteArray("fffff"));
}

struct Le16Case {
    const char* name;
    unsigned char low;
    unsigned char high;
    qint16 value;
};

// 300 is 0x012C, so the low byte 0x2C comes first; -300 in two's complement is 0xFED4, stored as
// D4 FE.
TEST(LittleEndian, Sixteen)
{
    const Le16Case cases[] = {
        {"zero", 0x00, 0x00, 0},
        {"one", 0x01, 0x00, 1},
        {"record 300", 0x2C, 0x01, 300},
        {"high byte only", 0x00, 0x01, 256},
        {"largest", 0xFF, 0x7F, 32767},
        {"minus one", 0xFF, 0xFF, -1},
        {"smallest", 0x00, 0x80, -32768},
        {"minus 300", 0xD4, 0xFE, -300},
    };
    for (const Le16Case& c : cases) {
        const char bytes[2] = {char(c.low), char(c.high)};
        EXPECT_EQ(platform::readLe16(bytes), c.value) << c.name;
        // Starts as '?' so the check fails unless writeLe16 sets both bytes.
        char written[2] = {'?', '?'};
        platform::writeLe16(written, c.value);
        EXPECT_EQ(QByteArray(written, 2), QByteArray(bytes, 2)) << c.name;
    }
}

TEST(LittleEndian, ThirtyTwo)
{
    struct Case {
        const char* name;
        unsigned char bytes[4];
        qint32 value;
    };
    // 10000 is 0x2710, stored low byte first as 10 27 00 00.
    const Case cases[] = {
        {"zero", {0x00, 0x00, 0x00, 0x00}, 0},
        {"10000 rows", {0x10, 0x27, 0x00, 0x00}, 10000},
        {"every byte", {0x78, 0x56, 0x34, 0x12}, 0x12345678},
        {"minus one", {0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {"smallest", {0x00, 0x00, 0x00, 0x80}, INT32_MIN},
    };
    for (const Case& c : cases) {
        const QByteArray bytes(reinterpret_cast<const char*>(c.bytes), 4);
        EXPECT_EQ(platform::readLe32(bytes.constData()), c.value) << c.name;
        char written[4] = {'?', '?', '?', '?'};
        platform::writeLe32(written, c.value);
        EXPECT_EQ(QByteArray(written, 4), bytes) << c.name;
    }
}

// The three ways to write, each as a writer of record n calls it.
struct Writer {
    const char* name;
    std::function<platform::Status(RecordFile&, qint64 n, const QByteArray&)> write;
};

// Each test that loops over kWriters requires all four ways to write to fail or succeed alike and
// leave the same bytes.
const Writer kWriters[] = {
    {"write", [](RecordFile& f, qint64 n, const QByteArray& b) { return f.write(n, b); }},
    {"update of one record",
     [](RecordFile& f, qint64 n, const QByteArray& b) -> platform::Status {
         // The change ignores the current record and always returns the new bytes.
         auto done = f.update(n, [&](const RecordFile::RecordRead&) { return std::optional<QByteArray>(b); });
         return done ? platform::Status() : platform::Status(done.error());
     }},
    {"update of several records",
     [](RecordFile& f, qint64 n, const QByteArray& b) -> platform::Status {
         // Records 1 and n are updated together; record 1 is returned as it reads, so only record
         // n's content changes.
         auto done = f.update(QList<qint64>{1, n}, [&](qint64 k, const RecordFile::RecordRead& now) {
             return k == n ? std::optional<QByteArray>(b) : std::optional<QByteArray>(now.bytes);
         });
         return done ? platform::Status() : platform::Status(done.error());
     }},
    {"write of several records",
     [](RecordFile& f, qint64 n, const QByteArray& b) -> platform::Status {
         // Records 1 to n at once, the ones before n as they read.
         QByteArray span;
         // Records 1 to n - 1 are read as they are now, NULs for any past the end, and written
         // back in one span with the new record n.
         for (qint64 k = 1; k < n; ++k)
             span += f.read(k).value().bytes;
         return f.writeRecords(1, span + b);
     }},
};

TEST_F(RecordFileTest, AFileReplacedSinceItWasOpenedTakesNoWrite)
{
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        const QString path = pathOf(QStringLiteral("MS1.TIV"));
        test_files::write(path, handMadeRecord(1) + handMadeRecord(2));
        auto file = RecordFile::open(path, kLength, RecordFile::Mode::ReadWrite);
        ASSERT_TRUE(file.ok()) << file.error().message.toStdString();

        // Another draw copied in by a program that ignores the lock.
        const QString other = pathOf(QStringLiteral("other.TIV"));
        test_files::write(other, handMadeRecord(3) + handMadeRecord(4));
        // rename puts a different file at the path while the opening still holds the old one.
        ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);

        const platform::Status written = writer.write(*file.value(), 2, QByteArray(kLength, 'x'));

        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error().kind, ErrorKind::Changed);
        EXPECT_TRUE(written.error().message.contains(path)) << written.error().message.toStdString();
        EXPECT_EQ(test_files::read(path), handMadeRecord(3) + handMadeRecord(4));
        // The opening still reads the file it opened, whose record 2 is "BBBBB", not the "DDDDD"
        // now at the path.
        EXPECT_EQ(file.value()->read(2).value().bytes, handMadeRecord(2));
        // Drops the opening before the next writer reuses the same file names.
        file.value().reset();
        QFile::remove(path);
    }
}

TEST_F(RecordFileTest, ADeletedFileTakesNoWrite)
{
    const QString path = pathOf(QStringLiteral("MS1.TIV"));
    test_files::write(path, handMadeRecord(1));
    auto file = RecordFile::open(path, kLength, RecordFile::Mode::ReadWrite);
    ASSERT_TRUE(file.ok());
    // The file is removed while still open; the write must report Changed and not bring the path
    // back.
    ASSERT_TRUE(QFile::remove(path));

    const platform::Status written = file.value()->write(1, QByteArray(kLength, 'x'));

    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().kind, ErrorKind::Changed);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(RecordFileTest, ATornRecordWrittenPastIsBlankNotBroughtBack)
{
    // Two whole records, then three bytes of a third whose write was cut short.
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        const QString path = pathOf(QStringLiteral("MS1.TIV"));
        // The torn tail "TOR" sits at bytes 10 to 12, where record 3 would be.
        test_files::write(path, handMadeRecord(1) + handMadeRecord(2) + QByteArray("TOR"));
        auto file = RecordFile::open(path, kLength, RecordFile::Mode::ReadWrite);
        ASSERT_TRUE(file.ok());

        // Record 5 goes to bytes 20 to 24, past both the torn record 3 and the missing record 4.
        ASSERT_TRUE(writer.write(*file.value(), 5, handMadeRecord(5)).ok());

        const QByteArray nul(kLength, '\0');
        // Record 3 must come out as five NULs, not "TOR" padded with NULs, and record 4 as a NUL
        // gap.
        EXPECT_TRUE(test_files::sameBytes(handMadeRecord(1) + handMadeRecord(2) + nul + nul + handMadeRecord(5),
                                          test_files::read(path)));
        file.value().reset();
        QFile::remove(path);
    }
}

TEST_F(RecordFileTest, TheTornRecordItselfIsWrittenWhole)
{
    const QString path = pathOf(QStringLiteral("MS1.TIV"));
    test_files::write(path, handMadeRecord(1) + QByteArray("TOR"));
    auto file = RecordFile::open(path, kLength, RecordFile::Mode::ReadWrite);
    ASSERT_TRUE(file.ok());

    // Writing exactly the torn record replaces its 3 bytes and leaves a 10-byte file of two whole
    // records.
    ASSERT_TRUE(file.value()->write(2, handMadeRecord(2)).ok());

    EXPECT_EQ(test_files::read(path), handMadeRecord(1) + handMadeRecord(2));
}

}  // namespace
