// The demo competition, generated from the shipped system folder: the files
// Tableau and Imprevo are tried on, checked byte by byte where a program
// depends on them.

#include "demo/demo_competition.h"

#include "common/catpoids.h"
#include "common/club_table.h"
#include "common/texte_langue.h"
#include "platform/database.h"
#include "platform/dbf_table.h"
#include "platform/manual_clock.h"
#include "tests/support/shipped_system_folder.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

using demo::DemoCompetition;

// A .TIV file is a run of 91-byte records, numbered from 1 by record().
constexpr int kRecord = 91;
// Record 193 holds the competitor count in its first three bytes and the tournament name at
// kNomOffset.
constexpr int kHeaderRecord = 193;
// A draw file ends at record 492 with two sheets and at record 195 with one, so its size is that
// number times kRecord.
constexpr int kLastRecordTwoSheets = 492;
constexpr int kLastRecordOneSheet = 195;
// The name field of a record is 20 bytes from byte 28, so a longer name is cut to 20 characters.
constexpr int kNomOffset = 28;
constexpr int kNomWidth = 20;

// A fixed clock, so that every generation stamps the same time.
const platform::ManualClock kClock(QDateTime(QDate(2024, 3, 16), QTime(9, 30)));

// The generator reads a copy of the shipped system folder (it may add texts
// to BASEMUL.mdb, as Enrolda does) and writes into an empty folder.
class DemoCompetitionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        QDir().mkpath(system());
        QDir().mkpath(competition());
        // Run under ASSERT_NO_FATAL_FAILURE, a failed copy stops the test in SetUp.
        ASSERT_NO_FATAL_FAILURE(shipped_system_folder::copyInto(system(), shipped_system_folder::tables()));
    }

    QString system() const { return root_.filePath("system"); }
    QString competition() const { return root_.filePath("competition"); }
    QString file(const char* name) const { return QDir(competition()).filePath(QString::fromLatin1(name)); }

    QByteArray record(const char* name, int number) const
    {
        // Record 1 starts at byte 0 and record 193 at byte 192 × 91 = 17472.
        return test_files::read(file(name)).mid(qsizetype(number - 1) * kRecord, kRecord);
    }

    QTemporaryDir root_;
};

TEST_F(DemoCompetitionTest, WritesTheCategoryTitleDrawAndPoolFilesOfEachClass)
{
    auto written = DemoCompetition::generate(competition(), system(), 20240316, kClock);
    ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
    // generate returns the files in the order it wrote them. The directory listing, sorted by
    // name, shows that no other file exists.
    EXPECT_EQ(written.value(), (QStringList{"MSEN.DBF", "MSEN.par", "MS1.TIV", "MS2.mdb", "MS3.TIV", "MS8.TIV",
                                            "FJUN.DBF", "FJUN.par", "FJ2.TIV", "STAT.mdb"}));
    EXPECT_EQ(QDir(competition()).entryList(QDir::Files, QDir::Name),
              (QStringList{"FJ2.TIV", "FJUN.DBF", "FJUN.par", "MS1.TIV", "MS2.mdb", "MS3.TIV", "MS8.TIV", "MSEN.DBF",
                           "MSEN.par", "STAT.mdb"}));
    // Two CRLF-ended upper-case lines: the tournament title, then a line of date and place.
    EXPECT_EQ(test_files::read(file("MSEN.par")), "TOURNOI DE DEMONSTRATION\r\n16 MARS 2024 - DOJO DEPARTEMENTAL\r\n");
    // The statistics file: empty DONNEES, the classes and their techniques.
    auto stat = platform::Database::open(file("STAT.mdb"), platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(stat.ok());
    auto counts = stat.value().query(
        "SELECT (SELECT count(*) FROM DONNEES), (SELECT count(*) FROM CLASSE), "
        "(SELECT count(*) FROM MOUVEMENTS WHERE NCLASSE = 3)");
    ASSERT_TRUE(counts.ok() && counts.value().next());
    EXPECT_EQ(counts.value().value(0).toInt(), 0);
    EXPECT_EQ(counts.value().value(1).toInt(), 7);
    EXPECT_EQ(counts.value().value(2).toInt(), 6);
}

TEST_F(DemoCompetitionTest, DrawFilesHoldTheirCountAndOneOrTwoSheets)
{
    ASSERT_TRUE(DemoCompetition::generate(competition(), system(), 20240316, kClock).ok());
    // The 70-competitor class fills two sheets and the others one. A count takes three characters:
    // a space before it and, for a single digit, a space after.
    const struct {
        const char* name;
        QByteArray count;
        int lastRecord;
    } cases[] = {
        {"MS1.TIV", " 12", kLastRecordOneSheet},
        {"MS3.TIV", " 70", kLastRecordTwoSheets},
        {"MS8.TIV", " 8 ", kLastRecordOneSheet},
        {"FJ2.TIV", " 9 ", kLastRecordOneSheet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QFileInfo(file(c.name)).size(), qint64(c.lastRecord) * kRecord);
        EXPECT_EQ(record(c.name, kHeaderRecord).left(3), c.count);
        // The 24-character title is stored cut to its first 20 characters.
        EXPECT_EQ(record(c.name, kHeaderRecord).mid(kNomOffset, kNomWidth), "TOURNOI DE DEMONSTRA");
    }
}

// The team class is an event of clubs: its slots are named after the clubs,
// each club entered once.
TEST_F(DemoCompetitionTest, TheTeamClassIsDrawnAsClubs)
{
    ASSERT_TRUE(DemoCompetition::generate(competition(), system(), 20240316, kClock).ok());
    QSet<QByteArray> names;
    // Each of the 64 slots takes two records with its name on the odd one, so slot 1 is record 1
    // and slot 64 is record 127. Empty slots are skipped.
    for (int slot = 1; slot <= 64; ++slot) {
        const QByteArray nom = record("MS8.TIV", 2 * slot - 1).mid(kNomOffset, kNomWidth);
        if (nom.trimmed().isEmpty())
            continue;
        // The club field is 15 bytes from byte 13; once trimmed, the slot's name must equal it.
        const QByteArray club = record("MS8.TIV", 2 * slot - 1).mid(13, 15);
        EXPECT_EQ(nom.trimmed(), club.trimmed());
        names.insert(nom);
    }
    // The set keeps each name once, so 8 means eight different clubs were drawn.
    EXPECT_EQ(names.size(), 8);
    EXPECT_TRUE(names.contains(QByteArray("JC ARRAS").leftJustified(kNomWidth, ' ')));
}

TEST_F(DemoCompetitionTest, ThePoolClassHasOnePoolRowPerCompetitor)
{
    ASSERT_TRUE(DemoCompetition::generate(competition(), system(), 20240316, kClock).ok());
    auto db = platform::Database::open(file("MS2.mdb"), platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    auto rows = db.value().query(QStringLiteral("SELECT count(*), count(DISTINCT POULE) FROM Poule"));
    ASSERT_TRUE(rows.ok()) << rows.error().message.toStdString();
    ASSERT_TRUE(rows.value().next());
    // Ten rows, one for each of the ten class 2 competitors in MSEN.DBF, spread over at least two
    // pools.
    EXPECT_EQ(rows.value().value(0).toInt(), 10);
    EXPECT_GE(rows.value().value(1).toInt(), 2);
}

TEST_F(DemoCompetitionTest, CategoryRowsArePresentAndFiledUnderTheirClass)
{
    ASSERT_TRUE(DemoCompetition::generate(competition(), system(), 20240316, kClock).ok());
    auto table = platform::DbfTable::open(file("MSEN.DBF"), platform::DbfTable::OpenMode::ReadOnly);
    ASSERT_TRUE(table.ok()) << table.error().message.toStdString();
    QMap<QString, int> perClass;
    // Columns 13 to 15 hold the same letters on every row. The key joins column 0, the class
    // number, with column 18, its label, as in "3 -73".
    ASSERT_TRUE(table.value().forEachRow([&](int, const QStringList& values) {
        EXPECT_EQ(values.at(13), "Q");
        EXPECT_EQ(values.at(14), "S");
        EXPECT_EQ(values.at(15), "M");
        ++perClass[values.at(0).trimmed() + QLatin1Char(' ') + values.at(18).trimmed()];
        return true;
    }).ok());
    // 105 rows in five classes. Class 3's 70 match the count in MS3.TIV, and class 8's eight are
    // the team entries.
    EXPECT_EQ(perClass, (QMap<QString, int>{{"1 -60", 12}, {"2 -66", 10}, {"3 -73", 70}, {"4 -81", 5}, {"8 EQU", 8}}));
}

TEST_F(DemoCompetitionTest, TheSameSeedWritesTheSameDraw)
{
    ASSERT_TRUE(DemoCompetition::generate(competition(), system(), 20240316, kClock).ok());
    const QByteArray first = test_files::read(file("MS3.TIV"));
    QTemporaryDir other;
    ASSERT_TRUE(DemoCompetition::generate(other.path(), system(), 20240316, kClock).ok());
    // The same seed and clock, writing into a second folder, must give the same draw bytes.
    EXPECT_TRUE(test_files::sameBytes(first, test_files::read(QDir(other.path()).filePath("MS3.TIV"))));
}

TEST_F(DemoCompetitionTest, AFolderHoldingFilesIsLeftAlone)
{
    // Any file already in the target folder makes the generator refuse. The file keeps its bytes
    // and no other file appears.
    test_files::write(file("MSEN.DBF"), "not a table");
    auto written = DemoCompetition::generate(competition(), system(), 20240316, kClock);
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().message.contains("holds files already")) << written.error().message.toStdString();
    EXPECT_EQ(QDir(competition()).entryList(QDir::Files), QStringList{"MSEN.DBF"});
    EXPECT_EQ(test_files::read(file("MSEN.DBF")), "not a table");
}

}  // namespace
