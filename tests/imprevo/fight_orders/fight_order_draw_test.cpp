/*
 * Tests FightOrderDraw, which opens a draw file, checks it, keeps its records in memory, and takes
 * planned fight numbers into blank winner records that reach the disk only at commit. The fixture
 * tests start from MS1.TIV, written by SetUp, and compare raw bytes before and after each step to
 * show what was or wasn't written. The tests cover what commit writes and returns, and files
 * refused for a byte no draw writes. They also cover files too large or too short, a file changed
 * or a winner recorded by another handle between open and commit, and a count that competitorCount
 * rejects.
 */
#include "common/format_texts.h"
#include "imprevo/fight_orders/fight_order_draw.h"

#include "tests/imprevo/fight_orders/fight_order_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using fight_order_test::competitor;
using fight_order_test::Draw;
using imprevo::FightOrderDraw;

class FightOrderDrawTest : public fight_order_test::FightOrderFixture {
protected:
    // MS1.TIV: two fights of the first round, their winner records blank.
    void SetUp() override
    {
        // Competitors sit at records 1, 3, 5 and 7, so records 2 and 6, which the tests number,
        // start blank.
        write(QStringLiteral("MS1.TIV"), Draw(4)
                                             .set(1, competitor("A1", "ALPHA"))
                                             .set(3, competitor("B1", "BRAVO"))
                                             .set(5, competitor("C1", "CHARLIE"))
                                             .set(7, competitor("D1", "DELTA")));
    }

    // Builds the record that result_draws::fightNumber makes from the decimal text, so 12 becomes
    // a record whose Nom is "12".
    static common::Enreg_Tirage numbered(int n) { return result_draws::fightNumber(QString::number(n)); }

    // MS1 with a name holding a tab: no draw writes one.
    static Draw withATab()
    {
        return Draw(4)
            .set(1, competitor("A1", "ALPHA\tX"))
            .set(3, competitor("B1", "BRAVO"))
            .set(5, competitor("C1", "CHARLIE"))
            .set(7, competitor("D1", "DELTA"));
    }

    // What the check says of withATab(): its first record's name holds 0x09.
    QString refusalOfTheTab() const
    {
        // The whole message is compared, so the path must use native separators and the inner text
        // must name record 1, field Nom and byte 0x09.
        return platform::wording(common::texts::kNotADrawFile)
            .arg(QDir::toNativeSeparators(path(QStringLiteral("MS1.TIV"))),
                 platform::wording(common::texts::kDrawFileForeignByte)
                     .arg(1)
                     .arg(QStringLiteral("Nom"), QStringLiteral("0x09")));
    }
};

TEST_F(FightOrderDrawTest, NumbersAreReadAtOnceAndWrittenByTheCommit)
{
    auto draw = FightOrderDraw::open(path(QStringLiteral("MS1.TIV")));
    ASSERT_TRUE(draw.ok()) << draw.error().message.toStdString();
    // Kept to show that writeFightNumber changes only the in-memory copy.
    const QByteArray before = bytesOf(QStringLiteral("MS1.TIV"));

    auto given = draw.value().writeFightNumber(2, numbered(12));
    ASSERT_TRUE(given.ok());
    EXPECT_TRUE(given.value());
    // read already returns the planned record, though the file is unchanged.
    EXPECT_EQ(draw.value().read(2).value().Nom, QStringLiteral("12"));
    EXPECT_EQ(bytesOf(QStringLiteral("MS1.TIV")), before);

    auto written = draw.value().commit();
    ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
    // commit returns how many records it wrote: here only record 2.
    EXPECT_EQ(written.value(), 1);
    EXPECT_EQ(record(QStringLiteral("MS1.TIV"), 2).Nom, QStringLiteral("12"));

    // The same number again is nothing to write.
    EXPECT_FALSE(draw.value().writeFightNumber(2, numbered(12)).value());
    // Nothing planned since the last commit, so it writes zero records.
    EXPECT_EQ(draw.value().commit().value(), 0);
}

TEST_F(FightOrderDrawTest, AFileHoldingWhatNoDrawWritesIsNotReadAndTakesNoNumber)
{
    // Replaces the file SetUp wrote before anything opens it.
    write(QStringLiteral("MS1.TIV"), withATab());
    const QByteArray before = bytesOf(QStringLiteral("MS1.TIV"));

    auto draw = FightOrderDraw::open(path(QStringLiteral("MS1.TIV")));

    ASSERT_FALSE(draw.ok());
    EXPECT_EQ(draw.error().kind, platform::ErrorKind::Malformed);
    EXPECT_EQ(draw.error().message,
              refusalOfTheTab());
    // A refused open leaves the file byte for byte as it was.
    EXPECT_EQ(bytesOf(QStringLiteral("MS1.TIV")), before);
}

// Read whole, then changed under the run into what no draw writes: the
// commit checks the file again and writes no number into it.
TEST_F(FightOrderDrawTest, AFileThatBecameWhatNoDrawWritesTakesNoNumber)
{
    auto draw = FightOrderDraw::open(path(QStringLiteral("MS1.TIV")));
    ASSERT_TRUE(draw.ok()) << draw.error().message.toStdString();
    ASSERT_TRUE(draw.value().writeFightNumber(2, numbered(12)).value());
    // The file changes after the number is planned, so only a check at commit can catch it.
    write(QStringLiteral("MS1.TIV"), withATab());
    const QByteArray before = bytesOf(QStringLiteral("MS1.TIV"));

    auto written = draw.value().commit();

    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().message,
              refusalOfTheTab());
    EXPECT_EQ(bytesOf(QStringLiteral("MS1.TIV")), before);
}

TEST_F(FightOrderDrawTest, AWinnerRecordedMeanwhileIsNeverWrittenOver)
{
    auto draw = FightOrderDraw::open(path(QStringLiteral("MS1.TIV")));
    ASSERT_TRUE(draw.ok());
    ASSERT_TRUE(draw.value().writeFightNumber(2, numbered(12)).value());
    ASSERT_TRUE(draw.value().writeFightNumber(6, numbered(13)).value());

    // The mat records fight 12 while the fight order is being made.
    {
        // A second handle writes the winner; the block ends its life before commit runs.
        auto mat = common::DrawFile::open(path(QStringLiteral("MS1.TIV")), common::DrawFile::Mode::ReadWriteExisting);
        ASSERT_TRUE(mat.ok());
        ASSERT_TRUE(mat.value()->write(2, competitor("A1", "ALPHA")).ok());
    }
    const QByteArray recorded = bytesOf(QStringLiteral("MS1.TIV"));

    auto written = draw.value().commit();
    ASSERT_TRUE(written.ok());
    // Record 2 is skipped because it is no longer blank, and record 6 is written, so the count is
    // one.
    EXPECT_EQ(written.value(), 1);
    EXPECT_EQ(record(QStringLiteral("MS1.TIV"), 2).Nom, QStringLiteral("ALPHA"));
    EXPECT_EQ(record(QStringLiteral("MS1.TIV"), 6).Nom, QStringLiteral("13"));
    // The draw's own copy now shows the winner that the file holds.
    EXPECT_EQ(draw.value().read(2).value().Nom, QStringLiteral("ALPHA"));
    constexpr int kLength = common::tirage_format::kRecordLength;
    // The first five record lengths match what the mat left, so commit changed nothing there.
    EXPECT_EQ(bytesOf(QStringLiteral("MS1.TIV")).left(5 * kLength), recorded.left(5 * kLength));
}

TEST_F(FightOrderDrawTest, ARecordedWinnerIsNotEvenPlannedOver)
{
    // Record 2 holds a name with an empty code, which is enough for it to count as recorded.
    write(QStringLiteral("MS2.TIV"), Draw(4).set(1, competitor("A1", "ALPHA")).set(2, competitor("", "ALPHA")));
    const QByteArray before = bytesOf(QStringLiteral("MS2.TIV"));
    auto draw = FightOrderDraw::open(path(QStringLiteral("MS2.TIV")));
    ASSERT_TRUE(draw.ok());
    EXPECT_FALSE(draw.value().writeFightNumber(2, numbered(12)).value());
    // Past the end of the file nothing is written either.
    EXPECT_FALSE(draw.value().writeFightNumber(400, numbered(13)).value());
    // Both plans were refused, so commit writes nothing and the bytes stay the same.
    EXPECT_EQ(draw.value().commit().value(), 0);
    EXPECT_EQ(bytesOf(QStringLiteral("MS2.TIV")), before);
}

TEST_F(FightOrderDrawTest, AFileLargerThanADrawIsRefusedNamingIt)
{
    constexpr qint64 kLength = common::tirage_format::kRecordLength;
    constexpr qint64 kLast = common::tirage_format::kLastRecord;
    struct Case {
        const char* what;
        qint64 size;
        bool opens;
    };
    // A tail shorter than one record past kLast still opens; a whole extra record, or 2^31 bytes,
    // is refused.
    const Case cases[] = {
        {"every record a program writes", kLast * kLength, true},
        {"a torn record after the last", kLast * kLength + 40, true},
        {"one record more", (kLast + 1) * kLength, false},
        {"two gigabytes", qint64(2) << 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("MS3.TIV");
        write(name, Draw(4).set(1, competitor("A1", "ALPHA")));
        // Extends the file to the case's size without writing data, so the added records read back
        // as blank.
        test_files::growSparse(path(name), c.size);

        auto draw = FightOrderDraw::open(path(name));

        ASSERT_EQ(draw.ok(), c.opens);
        if (c.opens) {
            EXPECT_EQ(draw.value().read(1).value().Nom, QStringLiteral("ALPHA"));
            // The last record lies in the grown part and equals a default record.
            EXPECT_EQ(draw.value().read(int(kLast)).value(), common::Enreg_Tirage());
        } else {
            EXPECT_EQ(draw.error().kind, platform::ErrorKind::Invalid);
            EXPECT_TRUE(draw.error().message.contains(path(name))) << draw.error().message.toStdString();
        }
        // Removed so each case starts from a fresh file.
        QFile::remove(path(name));
    }
}

// A file without one whole record: empty, it is said empty; with a few
// bytes (a line of text saved under the draw's name) it is named as cut
// short, with its size.
TEST_F(FightOrderDrawTest, AFileShorterThanOneRecordIsNamedCutShortWithItsSize)
{
    const QString name = QStringLiteral("MS3.TIV");
    const struct {
        const char* what;
        QByteArray bytes;
        QString told;
    } cases[] = {
        {"no byte", QByteArray(), platform::wording(common::texts::kDrawFileEmpty).arg(path(name))},
        {"a line of text", QByteArray("Tirage MS3 a refaire : voir la table de pesee du samedi !!\r\n"),
         platform::wording(common::texts::kDrawFileCutInFirstRecord)
             .arg(path(name))
             .arg(60)
             .arg(common::tirage_format::kRecordLength)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test_files::write(path(name), c.bytes);

        auto draw = FightOrderDraw::open(path(name));

        ASSERT_FALSE(draw.ok());
        EXPECT_EQ(draw.error().message, c.told);
    }
}

}  // namespace

// The fixture holds a count no draw holds; open accepts it, and only competitorCount refuses it,
// naming the file.
TEST(FightOrderDrawCount, ACountNoDrawHoldsIsRefusedNamingTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MS1.TIV"));
    // Copied into a temporary directory so the fixture in the source tree is never opened for
    // writing.
    ASSERT_TRUE(QFile::copy(QStringLiteral(JUDO_SOURCE_DIR "/tests/common/fixtures/MS1_count_9E9.TIV"), path));
    auto draw = FightOrderDraw::open(path);
    ASSERT_TRUE(draw.ok()) << draw.error().message.toStdString();
    auto count = draw.value().competitorCount();
    ASSERT_FALSE(count.ok());
    EXPECT_TRUE(count.error().message.contains(QDir::toNativeSeparators(path))) << count.error().message.toStdString();
}
