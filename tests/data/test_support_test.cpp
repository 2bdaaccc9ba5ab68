// The helpers every test area shares, and the rules the tests keep.

#include "tests/support/test_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file one process writes for another appears whole: the reader that
// opened the file before the write still reads the old bytes (the new ones
// went to another file, renamed into place), and the file at the path holds
// all the new bytes.
TEST(TestFiles, AFileWrittenForAnotherProcessIsRenamedIntoPlaceWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("done"));
    test_files::write(path, "before");
    const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    struct stat before {};
    ASSERT_EQ(::fstat(reader, &before), 0);

    const QByteArray after(100000, 'x');
    test_files::write(path, after);

    char seen[16] = {};
    const ssize_t got = ::pread(reader, seen, sizeof seen, 0);
    ::close(reader);
    EXPECT_EQ(QByteArray(seen, int(std::max<ssize_t>(got, 0))), QByteArray("before"));
    struct stat now {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &now), 0);
    EXPECT_NE(now.st_ino, before.st_ino) << "written over in place";
    EXPECT_EQ(test_files::read(path), after);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("done")}) << "no temporary left";
}

// A test that waits fails when its wait times out: QTest's QTRY_, QCOMPARE
// and QVERIFY macros return from a GoogleTest body without failing it, and
// tests/support/wait_until.h waits instead.
TEST(TestSources, NoQTestCheckingMacroInAnyTest)
{
    const QRegularExpression macro(QStringLiteral("\\b(QTRY_[A-Z_]+|QCOMPARE|QVERIFY2?|QFAIL|QSKIP)\\s*\\("));
    QStringList found;
    QDirIterator files(QStringLiteral(JUDO_SOURCE_DIR "/tests"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString text = QString::fromUtf8(test_files::read(path));
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (macro.match(lines.at(i)).hasMatch())
                found << QStringLiteral("%1:%2: %3").arg(path).arg(i + 1).arg(lines.at(i).trimmed());
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
