/*
 * Checks that removing, replacing or checking a file fails with an InUse error while another
 * process or a lock in this process holds it, and succeeds once it is let go. The parameterised
 * test starts this same binary through Holder. The child runs the disabled helper test, reads the
 * path and kind from environment variables, opens the file as a record file or as a database, and
 * waits for its standard input to close. holder.ready() must hold before any attempt is made, and
 * only holder.stop() lets the later calls succeed. The other tests cover shared holders within one
 * process, missing files, and release after a move.
 */
#include "platform/database.h"
#include "platform/file_lock.h"
#include "platform/record_file.h"

#include "tests/support/test_files.h"
#include "tests/support/child_test_process.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>

using platform::ErrorKind;
using platform::FileUseLock;

namespace {

// The child process: this same test binary, running only the helper below,
// which opens a file the way a program on another PC would and keeps it open
// until its standard input closes.
constexpr char kChildPathVariable[] = "JUDO_LOCK_CHILD_PATH";
// Both variables are set by Holder from its constructor arguments and read back by the child test.
constexpr char kChildKindVariable[] = "JUDO_LOCK_CHILD_KIND";

// gtest skips DISABLED_ tests unless it is told to run them, so this one stays out of an ordinary
// run; Holder passes this exact name to the child.
TEST(FileLockChild, DISABLED_HoldOpenUntilStdinCloses)
{
    const QString path = qEnvironmentVariable(kChildPathVariable);
    const QString kind = qEnvironmentVariable(kChildKindVariable);
    ASSERT_FALSE(path.isEmpty());

    // Both are declared outside the branch so the opened file stays open past the if, until the
    // wait below returns.
    std::unique_ptr<platform::RecordFile> record;
    std::optional<platform::Database> database;
    if (kind == QLatin1String("database")) {
        auto opened = platform::Database::open(path, platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
        database.emplace(std::move(opened).value());
    } else {
        // 91 is the record size, the same as the single record oldContent writes for the "record"
        // kind.
        auto opened = platform::RecordFile::open(path, 91, platform::RecordFile::Mode::ReadWrite);
        ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
        record = std::move(opened).value();
    }
    // The file stays held until the parent closes this process's standard input through
    // holder.stop().
    test_support::announceAndWaitForStdinToClose();
}

// Starts the child on path and waits until it holds the file.
class Holder : public test_support::ChildTestProcess {
public:
    Holder(const QString& path, const QString& kind)
        : ChildTestProcess(QStringLiteral("FileLockChild.DISABLED_HoldOpenUntilStdinCloses"),
                           {{QString::fromLatin1(kChildPathVariable), path},
                            {QString::fromLatin1(kChildKindVariable), kind}})
    {
    }
};

// Content the held file starts with: one 91-byte draw record, or a small
// SQLite database with one table.
QByteArray oldContent(const QString& kind, const QString& scratch)
{
    // A record file is simply 91 bytes of 'R'; a database is built at scratch and copied, so the
    // target starts with real database bytes.
    if (kind == QLatin1String("record"))
        return QByteArray(91, 'R');
    {
        // The inner scope destroys db before its bytes are read, and scratch is removed afterwards
        // so nothing else holds it.
        auto db = platform::Database::open(scratch, platform::Database::Mode::CreateIfMissing);
        EXPECT_TRUE(db.ok());
        EXPECT_TRUE(db.value().exec(QStringLiteral("CREATE TABLE Poule (Nom TEXT)")).ok());
    }
    QByteArray bytes = test_files::read(scratch);
    QFile::remove(scratch);
    return bytes;
}

struct HolderCase {
    const char* name;
    const char* kind;
    const char* fileName;
};

// gtest calls this to print the case name in failure output instead of the raw bytes of the
// struct.
void PrintTo(const HolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileInUseAcrossProcesses : public ::testing::TestWithParam<HolderCase> {};

TEST_P(FileInUseAcrossProcesses, RemoveAndReplaceWaitForTheOtherProgramToClose)
{
    QTemporaryDir dir;
    const QString kind = QString::fromLatin1(GetParam().kind);
    const QString target = dir.filePath(QString::fromLatin1(GetParam().fileName));
    // The scratch name differs from target, and that file is deleted before target is written.
    const QByteArray before = oldContent(kind, dir.filePath(QStringLiteral("scratch.mdb")));
    test_files::write(target, before);
    const QString replacement = dir.filePath(QStringLiteral("new.tmp"));
    test_files::write(replacement, QByteArray("replacement"));

    // Asserting ready() first means each attempt below runs while the child truly has the file
    // open.
    Holder holder(target, kind);
    ASSERT_TRUE(holder.ready()) << holder.output();

    // Only the file name appears in the message, not the temporary folder, for example "MS3.TIV:
    // file in use".
    const QString expectedMessage = QString::fromLatin1(GetParam().fileName) + QStringLiteral(": file in use");
    struct Attempt {
        const char* name;
        platform::Status status;
    };
    // All three calls run while the child holds the file; each must fail with InUse, and neither
    // the target nor the replacement may change.
    const Attempt attempts[] = {
        {"check", platform::checkNotInUse(target)},
        {"remove", platform::removeFile(target)},
        {"replace", platform::replaceFile(target, replacement)},
    };
    for (const Attempt& a : attempts) {
        ASSERT_FALSE(a.status.ok()) << a.name;
        EXPECT_EQ(a.status.error().kind, ErrorKind::InUse) << a.name;
        EXPECT_EQ(a.status.error().message, expectedMessage) << a.name;
    }
    EXPECT_EQ(test_files::read(target), before);
    EXPECT_EQ(test_files::read(replacement), QByteArray("replacement"));

    // A reader on this PC may open the file while the other program has it.
    {
        // A FileUseLock still succeeds here, so the other program's opening does not shut out
        // shared holders on this PC.
        auto reader = FileUseLock::acquire(target);
        EXPECT_TRUE(reader.ok()) << reader.error().message.toStdString();
    }

    // With the child gone, replaceFile moves the replacement onto the target, leaving no new.tmp,
    // and removeFile then deletes the target.
    holder.stop();
    EXPECT_TRUE(platform::checkNotInUse(target).ok());
    ASSERT_TRUE(platform::replaceFile(target, replacement).ok());
    EXPECT_EQ(test_files::read(target), QByteArray("replacement"));
    EXPECT_FALSE(QFile::exists(replacement));
    ASSERT_TRUE(platform::removeFile(target).ok());
    EXPECT_FALSE(QFile::exists(target));
}

const HolderCase kHolders[] = {
    {"DrawFileOpenOnAMat", "record", "MS3.TIV"},
    {"PoolDatabaseOpenOnAMat", "database", "MS3.mdb"},
};

// Each instance is named by HolderCase::name, so it shows as …/DrawFileOpenOnAMat or
// …/PoolDatabaseOpenOnAMat.
INSTANTIATE_TEST_SUITE_P(Holders, FileInUseAcrossProcesses, ::testing::ValuesIn(kHolders),
                         [](const ::testing::TestParamInfo<HolderCase>& info) { return info.param.name; });

TEST(FileUseLock, AnOpeningInThisProgramCountsAsInUseToo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MS1.TIV"));
    test_files::write(path, QByteArray("data"));
    {
        auto held = FileUseLock::acquire(path);
        ASSERT_TRUE(held.ok());
        // Two shared locks in one process coexist, yet while either is held removeFile refuses and
        // the bytes stay unchanged.
        auto second = FileUseLock::acquire(path);
        EXPECT_TRUE(second.ok()) << "shared holders coexist";
        platform::Status removed = platform::removeFile(path);
        ASSERT_FALSE(removed.ok());
        EXPECT_EQ(removed.error().kind, ErrorKind::InUse);
        EXPECT_EQ(removed.error().message, QStringLiteral("MS1.TIV: file in use"));
        EXPECT_EQ(test_files::read(path), QByteArray("data"));
    }
    // Both locks are destroyed at the end of the block, so removal now succeeds.
    EXPECT_TRUE(platform::removeFile(path).ok());
}

TEST(FileUseLock, MissingFiles)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("MS9.TIV"));
    // A missing file counts as not in use, while removeFile and acquire report NotFound for it.
    EXPECT_TRUE(platform::checkNotInUse(missing).ok());

    platform::Status removed = platform::removeFile(missing);
    ASSERT_FALSE(removed.ok());
    EXPECT_EQ(removed.error().kind, ErrorKind::NotFound);
    EXPECT_TRUE(removed.error().message.contains(QLatin1String("MS9.TIV")));

    auto acquired = FileUseLock::acquire(missing);
    ASSERT_FALSE(acquired.ok());
    EXPECT_EQ(acquired.error().kind, ErrorKind::NotFound);

    // Replacing a file that is not there yet just puts the new one in place.
    const QString replacement = dir.filePath(QStringLiteral("new.tmp"));
    test_files::write(replacement, QByteArray("new"));
    // Replacing a missing target moves the replacement into place; only a missing replacement
    // fails, with Io.
    ASSERT_TRUE(platform::replaceFile(missing, replacement).ok());
    EXPECT_EQ(test_files::read(missing), QByteArray("new"));

    // A replacement that does not exist leaves the target as it was.
    platform::Status failed = platform::replaceFile(missing, dir.filePath(QStringLiteral("absent.tmp")));
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().kind, ErrorKind::Io);
    EXPECT_EQ(test_files::read(missing), QByteArray("new"));
}

TEST(FileUseLock, ReleaseLetsTheFileGo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MS2.TIV"));
    // ReadWriteCreate creates the file when it is absent, so it exists at once and counts as in
    // use.
    auto held = FileUseLock::acquire(path, FileUseLock::Access::ReadWriteCreate);
    ASSERT_TRUE(held.ok());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(platform::checkNotInUse(path).error().kind, ErrorKind::InUse);

    // Moving the lock out of the Result keeps it held; only release() lets it go, after which
    // isHeld() is false.
    FileUseLock moved = std::move(held).value();
    EXPECT_EQ(platform::checkNotInUse(path).error().kind, ErrorKind::InUse);
    moved.release();
    EXPECT_FALSE(moved.isHeld());
    EXPECT_TRUE(platform::checkNotInUse(path).ok());
}

}  // namespace
