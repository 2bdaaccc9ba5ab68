// A competition file that no one may write (marked read-only, as Windows
// marks one) is left whole by every writer: the file layer's own checks, a
// new draw written over a draw file, the results database rebuilt. Each says
// the file is not writable in the words of the one check every writer asks
// first, and the folder keeps every file it held, byte for byte.

#include "common/ecrit_fichier_tiv.h"
#include "common/resultat_database.h"
#include "platform/file_lock.h"
#include "platform/manual_clock.h"

#include "hand_draw_record.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <map>

namespace read_only_test {

using platform::FileUseLock;
using platform::Status;

// Every file of the folder, hidden ones included, with its bytes.
std::map<QString, QByteArray> filesOf(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        files[name] = test_files::read(QDir(folder).filePath(name));
    return files;
}

QStringList namesOf(const std::map<QString, QByteArray>& files)
{
    QStringList names;
    for (const auto& [name, bytes] : files)
        names << name;
    return names;
}

// A draw file of 195 records of one competitor on the mat, written by hand.
QByteArray drawFileBytes()
{
    QByteArray bytes;
    for (int n = 1; n <= 195; ++n)
        bytes += hand_draw::handRecord({"I01", {}, {}, "SUR LE TAPIS", {}, {n, 0, 0, 0, 0, 0, 0, 2}, "I", "W"});
    return bytes;
}

// A new draw of class MS1 of one competitor, into `folder`.
common::WeightClassDraw::DrawFileInput newDraw(const QString& folder)
{
    common::WeightClassDraw::DrawFileInput in;
    in.folder = folder;
    in.sex = QStringLiteral("M");
    in.ageLetter = QStringLiteral("S");
    in.weightCode = QStringLiteral(" 1");
    in.competitorCount = 1;
    in.places = QList<int>(130, 0);
    in.places[1] = 1;
    in.lines = QStringList(129, QString());
    // The 51-character line: code at 1, league at 5, club at 11, name at 28,
    // grade at 50.
    QString line(51, QLatin1Char(' '));
    line.replace(0, 3, QStringLiteral("I01"));
    line.replace(4, 4, QStringLiteral("LIGU"));
    line.replace(10, 6, QStringLiteral("CLUB 1"));
    line.replace(27, 5, QStringLiteral("NOM 1"));
    line.replace(49, 2, QStringLiteral("1D"));
    in.lines[1] = line;
    in.title1 = QStringLiteral("CHAMPIONNAT");
    in.title2 = QStringLiteral("12 MARS 2024 - PARIS");
    return in;
}

const QList<common::ResultatDatabase::Column> kResultColumns = {
    {"pds", 1}, {"place", 1}, {"nom", 20}, {"code", 3}, {"sexe", 1}};

struct ReadOnlyCase {
    const char* name;
    const char* file;  // the file made read-only
    // Writes the folder's files before the file is made read-only.
    std::function<void(const QString& folder)> prepare;
    // The writer's attempt on the read-only file.
    std::function<Status(const QString& folder, const QString& path)> attempt;
};

const platform::ManualClock kClock(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3)));

const ReadOnlyCase kCases[] = {
    {"checked before writing", "MS1.TIV",
     [](const QString& folder) { test_files::write(QDir(folder).filePath("MS1.TIV"), "old"); },
     [](const QString&, const QString& path) { return platform::checkWritable(path); }},
    {"replaced by a file written beside it", "MS1.TIV",
     [](const QString& folder) {
         test_files::write(QDir(folder).filePath("MS1.TIV"), "old");
         test_files::write(QDir(folder).filePath("new.tmp"), "new");
     },
     [](const QString& folder, const QString& path) {
         return platform::replaceFile(path, QDir(folder).filePath("new.tmp"));
     }},
    {"opened for writing", "MS1.TIV",
     [](const QString& folder) { test_files::write(QDir(folder).filePath("MS1.TIV"), "old"); },
     [](const QString&, const QString& path) -> Status {
         auto opened = FileUseLock::acquire(path, FileUseLock::Access::ReadWrite);
         return opened ? Status() : Status(opened.error());
     }},
    {"draw file under a new draw", "MS1.TIV",
     [](const QString& folder) { test_files::write(QDir(folder).filePath("MS1.TIV"), drawFileBytes()); },
     [](const QString& folder, const QString&) -> Status {
         auto written = common::WeightClassDraw::Ecrit_Fichier_TIV(newDraw(folder), kClock);
         return written ? Status() : Status(written.error());
     }},
    {"results database rebuilt", "resultat.mdb",
     [](const QString& folder) {
         const QList<QVariantList> rows = {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("A"),
                                            QStringLiteral("IDF"), QStringLiteral("M")}};
         ASSERT_TRUE(common::ResultatDatabase::build(folder, kResultColumns, rows).ok());
     },
     [](const QString& folder, const QString&) { return common::ResultatDatabase::build(folder, kResultColumns, {}); }},
};

TEST(ReadOnlyFile, EveryWriterLeavesItWholeAndSaysItIsNotWritable)
{
    {
        QTemporaryDir dir;
        EXPECT_TRUE(platform::checkWritable(dir.filePath(QStringLiteral("missing.TIV"))).ok())
            << "a file not there yet may be written";
    }
    for (const ReadOnlyCase& c : kCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        c.prepare(dir.path());
        ASSERT_TRUE(platform::checkWritable(path).ok());
        // Read-only for everyone, the administrator the tests run as included.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const std::map<QString, QByteArray> before = filesOf(dir.path());
        const Status notWritable = platform::checkWritable(path);
        ASSERT_FALSE(notWritable.ok());
        ASSERT_TRUE(notWritable.error().message.contains(path)) << notWritable.error().message.toStdString();

        const Status refused = c.attempt(dir.path(), path);

        EXPECT_FALSE(refused.ok()) << "the writer went ahead";
        if (!refused.ok()) {
            EXPECT_EQ(refused.error().message.toStdString(), notWritable.error().message.toStdString());
        }
        const std::map<QString, QByteArray> after = filesOf(dir.path());
        EXPECT_EQ(namesOf(after).join(u' ').toStdString(), namesOf(before).join(u' ').toStdString());
        EXPECT_TRUE(after == before) << "a file of the folder changed";
        EXPECT_TRUE(FileUseLock::acquire(path, FileUseLock::Access::ReadOnly).ok()) << "it still opens for reading";
    }
}

}  // namespace read_only_test
