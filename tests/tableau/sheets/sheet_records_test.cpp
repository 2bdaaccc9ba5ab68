// The print job's copies of the draw records, read from a draw file written
// byte by byte.

#include "tableau/sheets/sheet_records.h"

#include "common/draw_file.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A 91-byte record: Code at 0 (3), Nom at 28 (20), blanks elsewhere but the
// eight 16-bit links at 50 to 65 (zero).
QByteArray record(const QByteArray& code, const QByteArray& nom)
{
    QByteArray r(91, ' ');
    for (int i = 50; i < 66; ++i)
        r[i] = '\0';
    r.replace(0, code.size(), code);
    r.replace(28, nom.size(), nom);
    return r;
}

QByteArray drawFile(const QByteArray& count, int last)
{
    QByteArray bytes;
    for (int n = 1; n <= last; ++n) {
        if (n == 193)
            bytes += record(count, "TITRE");
        else if (n == 1 || n == 301)
            bytes += record("IDF", "NOM " + QByteArray::number(n));
        else
            bytes += record("", "");
    }
    return bytes;
}

}  // namespace

TEST(SheetRecords, CopiesTheSecondSheetOnlyOverSixtyFour)
{
    struct Case {
        const char* name;
        QByteArray count;
        int last;
        bool second;
    };
    const Case cases[] = {
        {"one sheet", " 20", 195, false},
        {"two sheets", " 70", 492, true},
        {"count 64", " 64", 492, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MS3.TIV"));
        test_files::write(path, drawFile(c.count, c.last));
        auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadOnly);
        ASSERT_TRUE(file.ok());
        const tableau::SheetRecords records = tableau::SheetRecords::load(*file.value());
        EXPECT_EQ(records.at(1).value().Nom, QStringLiteral("NOM 1"));
        EXPECT_EQ(records.at(193).value().Code, QString::fromLatin1(c.count));
        // Past the end of a one-sheet file: blank, as an unwritten record.
        EXPECT_FALSE(records.at(200).value().isNamed());
        EXPECT_EQ(records.at(301).value().Nom, c.second ? QStringLiteral("NOM 301") : QString());
        EXPECT_TRUE(records.failedRecords().isEmpty());
    }
}

// A record the file holds only in part, its write cut short at the end of
// the file, reads blank like one never written; the whole records before it
// read as they are.
TEST(SheetRecords, ARecordCutAtTheEndReadsBlank)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MS3.TIV"));
    test_files::write(path, drawFile(" 70", 301).left(300 * 91 + 40));
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadOnly);
    ASSERT_TRUE(file.ok());
    const tableau::SheetRecords records = tableau::SheetRecords::load(*file.value());
    EXPECT_EQ(records.at(1).value().Nom, QStringLiteral("NOM 1"));
    EXPECT_EQ(records.at(193).value().Code, QStringLiteral(" 70"));
    EXPECT_EQ(records.at(301).value(), common::Enreg_Tirage{});
    EXPECT_TRUE(records.failedRecords().isEmpty());
}

TEST(SheetRecords, AFailedReadKeepsItsError)
{
    tableau::SheetRecords records;
    records.setFailure(64, {platform::ErrorKind::Io, QStringLiteral("MS3.TIV: record 64")});
    EXPECT_FALSE(records.at(64).ok());
    EXPECT_EQ(records.at(64).error().message, QStringLiteral("MS3.TIV: record 64"));
    EXPECT_TRUE(records.at(63).ok());
    EXPECT_EQ(records.failedRecords(), QList<int>{64});
}

TEST(SheetRecords, ACountNoDrawHoldsFailsTheHeaderNamingTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MS1.TIV"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(JUDO_SOURCE_DIR "/tests/common/fixtures/MS1_count_9E9.TIV"), path));
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadOnly);
    ASSERT_TRUE(file.ok());
    const tableau::SheetRecords records = tableau::SheetRecords::load(*file.value());
    EXPECT_EQ(records.failedRecords(), QList<int>{193});
    const auto header = records.at(193);
    ASSERT_FALSE(header.ok());
    EXPECT_TRUE(header.error().message.contains(QDir::toNativeSeparators(path))) << header.error().message.toStdString();
}
