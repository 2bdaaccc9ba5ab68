#include "tableau/repechage/repechage_ladder.h"

#include "common/draw_file.h"
#include "repechage_draws.h"
#include "tableau/frame/tableau_state.h"
#include "platform/record_file.h"
#include "tests/support/child_test_process.h"
#include "tests/support/test_files.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <vector>

using repechage_draws::competitor;
using repechage_draws::drawOf;
using repechage_draws::Fields;
using repechage_draws::handRecord;
using repechage_draws::HandDraw;
using repechage_draws::recordOf;
using tableau::AFREP;
using tableau::TableauState;

namespace {

constexpr int kLast = 197;

// The entry a copied competitor becomes: its identity, blank scores and
// technique, the entry's own links.
QByteArray entryOf(int competitorNumber, std::array<int, 8> links = {})
{
    Fields f = competitor(competitorNumber);
    f.links = links;
    return handRecord(f);
}

class RepechageLadder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("MS3.TIV"));
        state_.run.gModifAutorisee = true;
    }

    void write(const HandDraw& d) { d.writeTo(path_, kLast); }

    tableau::LadderFill fill(int rep)
    {
        auto file = common::DrawFile::open(path_, common::DrawFile::Mode::ReadWriteExisting);
        EXPECT_TRUE(file.ok());
        auto filled = AFREP(*file.value(), rep, state_);
        EXPECT_TRUE(filled.ok()) << (filled.ok() ? "" : filled.error().message.toStdString());
        return filled.ok() ? filled.value() : tableau::LadderFill{};
    }

    void flags(bool doubleRep, bool simpleRep)
    {
        state_.settings.gDoubleRep = doubleRep;
        state_.settings.gSimpleRep = simpleRep;
    }

    QByteArray bytes() const { return test_files::read(path_); }

    QTemporaryDir dir_;
    QString path_;
    TableauState state_;
};

HandDraw played64()
{
    HandDraw d = drawOf(64);
    d.play(0, 5);
    return d;
}

struct LadderCase {
    const char* name;
    bool doubleRep;
    bool simpleRep;
    int rep;
    std::vector<std::pair<int, std::array<int, 5>>> links;  // winner record: links 1 to 5
    std::vector<std::pair<int, int>> entries;               // entry record: competitor copied
};

// 64 competitors, competitor i in slot i, every fight won by the upper one:
// the opponent beaten at level L by the competitor of slot s is the one of
// slot s + 2^(L-1).
const LadderCase kLadderCases[] = {
    {"DoubleUpperHalf", true, false, 1, {{16, {3, 6, 12, 24, 0}}, {48, {35, 38, 44, 56, 0}}},
     {{129, 2}, {131, 3}, {134, 5}, {140, 9}, {145, 18}, {147, 19}, {150, 21}, {156, 25}, {159, 49}}},
    {"DoubleLowerHalf", true, false, 2, {{80, {67, 70, 76, 88, 0}}, {112, {99, 102, 108, 120, 0}}},
     {{161, 34}, {163, 35}, {166, 37}, {172, 41}, {177, 50}, {179, 51}, {182, 53}, {188, 57}, {190, 17}}},
    // Both flags: the double tables, the search down to level 5.
    {"BothFlagsUpperHalf", true, true, 1, {{16, {3, 6, 12, 24, 48}}, {48, {35, 38, 44, 56, 0}}},
     {{129, 2}, {131, 3}, {134, 5}, {140, 9}, {145, 18}, {147, 19}, {150, 21}, {156, 25}, {159, 49}}},
    {"SimpleUpperHalf", false, true, 1, {{32, {3, 6, 12, 24, 48}}},
     {{129, 2}, {131, 3}, {134, 5}, {140, 9}, {152, 17}}},
    {"SimpleLowerHalf", false, true, 2, {{96, {67, 70, 76, 88, 112}}},
     {{161, 34}, {163, 35}, {166, 37}, {172, 41}, {184, 49}}},
};

TEST_F(RepechageLadder, LinksAndEntriesOfEachTable)
{
    for (const LadderCase& c : kLadderCases) {
        SCOPED_TRACE(c.name);
        const HandDraw d = played64();
        write(d);
        flags(c.doubleRep, c.simpleRep);
        const tableau::LadderFill filled = fill(c.rep);
        const QByteArray after = bytes();
        for (const auto& [winner, links] : c.links) {
            Fields expected = d.get(winner);
            for (int k = 0; k < 5; ++k)
                expected.links[k] = links[k];
            expected.links[5] = d.get(winner).links[5];
            EXPECT_TRUE(test_files::sameBytes(handRecord(expected), recordOf(after, winner))) << "winner " << winner;
        }
        std::set<int> written;
        for (const auto& [entry, number] : c.entries) {
            EXPECT_TRUE(test_files::sameBytes(entryOf(number), recordOf(after, entry))) << "entry " << entry;
            written.insert(entry);
        }
        // Nothing else changed.
        const QByteArray before = d.bytes(kLast);
        for (int n = 1; n <= kLast; ++n) {
            bool isWinner = false;
            for (const auto& l : c.links)
                isWinner = isWinner || l.first == n;
            if (!isWinner && !written.count(n)) {
                EXPECT_EQ(recordOf(before, n), recordOf(after, n)) << "record " << n;
            }
        }
        EXPECT_EQ(state_.repechage.gBaseRep, c.rep == 1 ? 0 : 32);
        EXPECT_TRUE(filled.boxes[0].startsWith(QStringLiteral("COMBATTANT ")));
    }
}

TEST_F(RepechageLadder, BoxesShowEntriesFightsAndBronzeEntryOfTheHalf)
{
    HandDraw d = played64();
    // Fights already fought in the lower half's ladder: 162 and 192.
    d.at(162) = competitor(34);
    d.at(192) = competitor(50);
    write(d);
    flags(true, true);
    const tableau::LadderFill filled = fill(2);
    const std::array<const char*, 17> expected = {
        "COMBATTANT 34", "COMBATTANT 34", "COMBATTANT 35", "", "COMBATTANT 37", "", "COMBATTANT 41", "",
        "COMBATTANT 50", "",              "COMBATTANT 51", "", "COMBATTANT 53", "", "COMBATTANT 57", "COMBATTANT 50",
        "COMBATTANT 17"};
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(filled.boxes[i], QString::fromLatin1(expected[i])) << "box " << i;
}

TEST_F(RepechageLadder, ByesXAndWLosersAndPlaceCodes)
{
    // 16 competitors one every fourth slot: the semi-finalist of slot 1 won
    // its first two rounds by byes (links to empty places).
    HandDraw d = drawOf(16);
    // Competitor 2 (slot 5) loses the level-3 fight of competitor 1 with
    // code "x"; competitor 7 the level-4 fight of competitor 5 with "W".
    d.play(0, 5, {}, {{8, 'x'}, {48, 'W'}});
    // An entry of an earlier run keeps its place code; a stale one stays
    // where the link is 0.
    Fields old = competitor(99);
    old.links[7] = 7;
    old.score1 = "0100 ";
    d.at(129) = old;
    d.at(134) = competitor(98);
    d.at(156) = competitor(97);
    write(d);
    flags(true, false);
    const tableau::LadderFill filled = fill(1);
    const QByteArray after = bytes();
    // 129: the empty slot 3; its place code kept, its score blanked.
    Fields byeEntry;
    byeEntry.links[7] = 7;
    EXPECT_TRUE(test_files::sameBytes(handRecord(byeEntry), recordOf(after, 129)));
    EXPECT_TRUE(test_files::sameBytes(handRecord({}), recordOf(after, 131)));
    // Level 3 of 16 was won against an "x": no link, the entry stays.
    EXPECT_TRUE(test_files::sameBytes(handRecord(competitor(98)), recordOf(after, 134)));
    EXPECT_TRUE(test_files::sameBytes(entryOf(3), recordOf(after, 140)));
    // Semi-finalist 48 (competitor 9): level 4 won against a "W".
    EXPECT_TRUE(test_files::sameBytes(handRecord(competitor(97)), recordOf(after, 156)));
    Fields w48 = d.get(48);
    w48.links = {35, 38, 44, 0, 0, 0, 0, 0};
    EXPECT_TRUE(test_files::sameBytes(handRecord(w48), recordOf(after, 48)));
    // A link of 0 leaves its box blank; a bye shows the empty place.
    EXPECT_EQ(filled.boxes[0], QString());
    EXPECT_EQ(filled.boxes[4], QString());
    EXPECT_EQ(filled.boxes[6], QStringLiteral("COMBATTANT 3"));
}

TEST_F(RepechageLadder, ANamesakeInTheOtherHalfIsNotTaken)
{
    HandDraw d = drawOf(64);
    // Competitor 3 (upper half, slot 3) bears the name of competitor 33,
    // lower semi-finalist 80: its level-1 node 6 comes first in the scan.
    d.at(5) = competitor(3, "COMBATTANT 33");
    d.play(0, 5);
    write(d);
    flags(true, false);
    fill(2);
    Fields expected = d.get(80);
    expected.links = {67, 70, 76, 88, 0, 0, 0, 0};
    EXPECT_TRUE(test_files::sameBytes(handRecord(expected), recordOf(bytes(), 80)));
    EXPECT_TRUE(test_files::sameBytes(entryOf(34), recordOf(bytes(), 161)));
}

TEST_F(RepechageLadder, AnUnknownFirstSemiFinalistLeavesFightBoxesAndBronzeBlank)
{
    // 33 competitors in slots 1 to 33: the lower half holds only slot 33,
    // its second semi-finalist 112 is empty.
    HandDraw d = drawOf(33);
    d.play(0, 4);
    d.at(80) = Fields{};
    d.at(176) = competitor(7);  // a fight record: shown only once 80 is known
    write(d);
    flags(true, false);
    const QByteArray before = bytes();
    tableau::LadderFill filled = fill(2);
    EXPECT_EQ(filled.written, 0);
    EXPECT_EQ(bytes(), before);
    for (const QString& box : filled.boxes)
        EXPECT_TRUE(box.isEmpty());
    // Once 80 is known (slot 33 past its byes), its entries are the empty places.
    d.play(0, 4);
    write(d);
    filled = fill(2);
    EXPECT_EQ(filled.boxes[7], QStringLiteral("COMBATTANT 7"));
    EXPECT_TRUE(test_files::sameBytes(handRecord({}), recordOf(bytes(), 161)));
    EXPECT_TRUE(test_files::sameBytes(handRecord({}), recordOf(bytes(), 190)));
}

TEST_F(RepechageLadder, NeitherFlagGivesAnEmptyLadderAndTouchesNothing)
{
    write(played64());
    flags(false, false);
    const QByteArray before = bytes();
    const tableau::LadderFill filled = fill(1);
    EXPECT_EQ(filled.tables, common::Zone_Repechage::Tables::None);
    EXPECT_EQ(filled.fileReads, 0);
    EXPECT_EQ(bytes(), before);
}

TEST_F(RepechageLadder, ARefillOfAnUnchangedFileWritesNothing)
{
    write(played64());
    flags(true, true);
    EXPECT_GT(fill(1).written, 0);
    const QByteArray before = bytes();
    const QDateTime modified = QFileInfo(path_).lastModified();
    QThread::msleep(20);
    const tableau::LadderFill again = fill(1);
    EXPECT_EQ(again.written, 0);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(QFileInfo(path_).lastModified(), modified);
}

TEST_F(RepechageLadder, WithoutTheRightTheBoxesShowTheLadderAndTheFileStays)
{
    write(played64());
    flags(true, false);
    state_.run.gModifAutorisee = false;
    const QByteArray before = bytes();
    const tableau::LadderFill filled = fill(1);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(filled.boxes[0], QStringLiteral("COMBATTANT 2"));
    EXPECT_EQ(filled.boxes[14], QStringLiteral("COMBATTANT 25"));
    EXPECT_EQ(filled.boxes[16], QStringLiteral("COMBATTANT 49"));
}

constexpr char kChildPath[] = "JUDO_REPECHAGE_DRAW";

// The mat's own PC: records the first semi-final of the upper half (16:
// competitor 1 beat competitor 9) into the draw named in the environment and
// keeps the file open. Run in a child process by the test below.
TEST(RepechageLadderMat, DISABLED_RecordsASemiFinal)
{
    auto file = platform::RecordFile::open(qEnvironmentVariable(kChildPath), 91,
                                           platform::RecordFile::Mode::ReadWriteExisting);
    ASSERT_TRUE(file.ok());
    Fields winner = competitor(1);
    winner.links = {3, 6, 12, 24, 0, 0, 0, 0};
    winner.score1 = "1000 ";
    winner.score2 = "0000 ";
    ASSERT_TRUE(file.value()->write(16, handRecord(winner)).ok());
    test_support::announceAndWaitForStdinToClose();
}

TEST_F(RepechageLadder, AViewerFollowsAnotherProcessesResultAndNeverWrites)
{
    HandDraw d = drawOf(64);
    d.play(0, 3);
    write(d);
    flags(true, false);
    state_.run.gModifAutorisee = false;
    EXPECT_TRUE(fill(1).boxes[0].isEmpty());
    EXPECT_EQ(bytes(), d.bytes(kLast));

    test_support::ChildTestProcess mat(QStringLiteral("RepechageLadderMat.DISABLED_RecordsASemiFinal"),
                                       {{QString::fromLatin1(kChildPath), path_}});
    ASSERT_TRUE(mat.ready()) << mat.output();
    const QByteArray recorded = bytes();
    ASSERT_NE(recorded, d.bytes(kLast));
    const QDateTime modified = QFileInfo(path_).lastModified();
    QThread::msleep(20);
    const tableau::LadderFill filled = fill(1);
    EXPECT_EQ(filled.boxes[0], QStringLiteral("COMBATTANT 2"));
    EXPECT_EQ(filled.boxes[6], QStringLiteral("COMBATTANT 9"));
    EXPECT_EQ(bytes(), recorded);
    EXPECT_EQ(QFileInfo(path_).lastModified(), modified);
}

TEST_F(RepechageLadder, ATornRecordSkippedOverByTheFillStaysBlankAndTheNextFillWritesNothing)
{
    // A draw whose last record, in the second half's ladder, was cut short
    // while being written (a reproducer kept in fixtures/).
    test_files::write(path_, test_files::read(QStringLiteral(JUDO_SOURCE_DIR "/tests/tableau/repechage/fixtures/MS3_torn_ladder_record.TIV")));
    flags(true, false);

    const tableau::LadderFill first = fill(2);
    ASSERT_GT(first.written, 0);
    const QByteArray filled = bytes();
    const tableau::LadderFill second = fill(2);

    EXPECT_EQ(second.written, 0);
    EXPECT_EQ(second.boxes, first.boxes);
    EXPECT_EQ(bytes(), filled);
}

}  // namespace
