/*
 * Checks the repechage kept on two sheets for classes over 64. Affiche_Rep2 fills the sheet chosen
 * in gFeuilleRep2: records 129 to 149 for sheet 1 and 151 to 171 for sheet 2, the last entry of
 * each taking the beaten finalist of the other sheet. It returns the box texts and the number of
 * records it wrote. rep2Fight maps a box to the records of its fight, and Rep2WriteResult applies
 * a result dialog button to a target record. Each fill opens the file anew, so it sees what the
 * previous call wrote.
 */
#include "tableau/repechage/two_sheet_repechage.h"

#include "common/draw_file.h"
#include "repechage_draws.h"
#include "tableau/frame/tableau_state.h"
#include "tests/support/test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using repechage_draws::competitor;
using repechage_draws::drawOf;
using repechage_draws::Fields;
using repechage_draws::handRecord;
using repechage_draws::HandDraw;
using repechage_draws::hundred;
using repechage_draws::recordOf;
using tableau::Rep2Fight;
using tableau::ResultDialogButton;
using tableau::TableauState;

namespace {

// The draw's last record; the tests write up to it and compare every record up to it.
constexpr int kLastRepechageTwoSheetsTest = 492;

// An entry of the two-sheet repechage: the name, club, league and code of the
// competitor, nothing else.
QByteArray sheetEntryOf(int number)
{
    const Fields c = competitor(number);
    Fields f;
    f.nom = c.nom;
    f.club = c.club;
    f.ligue = c.ligue;
    f.code = c.code;
    return handRecord(f);
}

class TwoSheetRepechage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("MS3.TIV"));
        state_.run.gModifAutorisee = true;
    }

    // Sets the sheet before opening, since Affiche_Rep2 reads it from the state. On failure it
    // returns an empty Rep2Fill, so the test goes on and reports its checks.
    tableau::Rep2Fill fill(int sheet)
    {
        state_.repechage.gFeuilleRep2 = sheet;
        auto file = common::DrawFile::open(path_, common::DrawFile::Mode::ReadWriteExisting);
        EXPECT_TRUE(file.ok());
        auto filled = tableau::Affiche_Rep2(*file.value(), state_);
        EXPECT_TRUE(filled.ok());
        return filled.ok() ? filled.value() : tableau::Rep2Fill{};
    }

    QByteArray bytes() const { return test_files::read(path_); }

    QTemporaryDir dir_;
    QString path_;
    TableauState state_;
};

TEST_F(TwoSheetRepechage, EntriesOfBothSheetsAndTheOtherSheetsBeatenFinalist)
{
    const HandDraw d = hundred();
    d.writeTo(path_, kLastRepechageTwoSheetsTest);
    struct Case {
        int sheet;
        // A zero means the record must be blank.
        std::vector<std::pair<int, int>> entries;  // record: competitor (0: blank)
    };
    const Case cases[] = {
        // Sheet 1: 32 is competitor 1, 96 competitor 33; 149 gets the loser
        // of sheet 2's final, 396 (link 6 of 364): competitor 97.
        {1, {{129, 2}, {131, 3}, {133, 5}, {135, 9}, {137, 17}, {139, 34}, {141, 35}, {143, 37}, {145, 41},
             {147, 49}, {149, 97}}},
        // Sheet 2: 332 is competitor 65, 396 competitor 97 past three byes;
        // 171 gets the loser of sheet 1's final, 96 (link 6 of 64).
        {2, {{151, 66}, {153, 67}, {155, 69}, {157, 73}, {159, 81}, {161, 98}, {163, 99}, {165, 0}, {167, 0},
             {169, 0}, {171, 33}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const tableau::Rep2Fill filled = fill(c.sheet);
        const QByteArray after = bytes();
        for (const auto& [record, number] : c.entries)
            EXPECT_TRUE(test_files::sameBytes(number ? sheetEntryOf(number) : handRecord({}), recordOf(after, record)))
                << "record " << record;
        // Box 0 is the sheet's first entry (129 or 151), box 19 the other sheet's beaten finalist,
        // and box 20 stays empty after the fill.
        EXPECT_EQ(filled.boxes[0], QString::fromLatin1(competitor(c.sheet == 1 ? 2 : 66).nom));
        EXPECT_EQ(filled.boxes[19], QString::fromLatin1(competitor(c.sheet == 1 ? 97 : 33).nom));
        EXPECT_EQ(filled.boxes[20], QString());
    }
    // Nothing outside the two repechages changed.
    const QByteArray before = d.bytes(kLastRepechageTwoSheetsTest);
    for (int n = 1; n <= kLastRepechageTwoSheetsTest; ++n) {
        // Records 129 to 171 belong to the two repechages; every other record must be unchanged.
        if (n < 129 || n > 171) {
            EXPECT_EQ(recordOf(before, n), recordOf(bytes(), n)) << n;
        }
    }
    // With every entry already in place, a second fill of either sheet writes nothing.
    EXPECT_EQ(fill(1).written, 0);
    EXPECT_EQ(fill(2).written, 0);
}

TEST_F(TwoSheetRepechage, EntriesKeepTheirScoresAndAnUnfoughtFinalLeaves149)
{
    HandDraw d = hundred();
    // Link 6 of sheet 2's final cleared: its loser is not known.
    d.at(364).links[5] = 0;  // sheet 2's final not fought yet
    Fields stale = competitor(7);
    stale.score1 = "1000 ";
    // A score and a last link left over from earlier; the fill must keep both.
    stale.links[7] = 9;
    d.at(129) = stale;
    d.at(149) = competitor(8);
    d.writeTo(path_, kLastRepechageTwoSheetsTest);
    fill(1);
    // The entry takes competitor 2's name, club, league and code over the stale record, and its
    // score and links survive.
    Fields expected = stale;
    const Fields c2 = competitor(2);
    expected.nom = c2.nom;
    expected.club = c2.club;
    expected.ligue = c2.ligue;
    expected.code = c2.code;
    EXPECT_TRUE(test_files::sameBytes(handRecord(expected), recordOf(bytes(), 129)));
    // With no loser known, 149 keeps whoever was there.
    EXPECT_TRUE(test_files::sameBytes(handRecord(competitor(8)), recordOf(bytes(), 149)));
}

// Without the right the boxes are still filled from the draw: box 5 of sheet 2 is entry 161,
// competitor 98.
TEST_F(TwoSheetRepechage, WithoutTheRightNothingIsWritten)
{
    hundred().writeTo(path_, kLastRepechageTwoSheetsTest);
    state_.run.gModifAutorisee = false;
    const QByteArray before = bytes();
    const tableau::Rep2Fill filled = fill(2);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(filled.boxes[5], QString::fromLatin1(competitor(98).nom));
}

TEST(TwoSheetRepechageFights, FightOfEachBox)
{
    // Each value lists the box's own record, its opponent's, the fight's and the box the winner
    // goes to: boxes 0 and 1 share fight 130 and send the winner to box 10, which shows record 130
    // and fights 133 in 132.
    const std::pair<int, Rep2Fight> cases[] = {
        {0, {129, 131, 130, 10}},  {1, {131, 129, 130, 10}},  {10, {130, 133, 132, 11}}, {2, {133, 130, 132, 11}},
        {11, {132, 135, 134, 12}}, {4, {137, 134, 136, 13}},  {5, {139, 141, 140, 14}},  {8, {145, 142, 144, 16}},
        {16, {144, 147, 146, 17}}, {13, {136, 146, 138, 18}}, {17, {146, 136, 138, 18}}, {18, {138, 149, 148, 20}},
        {19, {149, 138, 148, 20}},
    };
    for (const auto& [box, fight] : cases)
        EXPECT_EQ(tableau::rep2Fight(box), fight) << box;
    // Box 20 has no fight.
    EXPECT_EQ(tableau::rep2Fight(20), std::nullopt);
}

// The target 152 holds competitor 5 with links 1 to 8, so each button shows whether links are
// kept.
TEST_F(TwoSheetRepechage, ResultDialogButtonsOnTheTarget)
{
    HandDraw d = hundred();
    Fields target = competitor(5);
    target.links = {1, 2, 3, 4, 5, 6, 7, 8};
    target.score1 = "0010 ";
    d.at(152) = target;
    d.writeTo(path_, kLastRepechageTwoSheetsTest);
    auto file = common::DrawFile::open(path_, common::DrawFile::Mode::ReadWriteExisting);
    ASSERT_TRUE(file.ok());
    const tableau::ResultDialogValues values{QStringLiteral("COMBATTANT 66"), QStringLiteral("CLUB 66"),
                                             QStringLiteral("LIG3"),          QStringLiteral("C66"),
                                             QStringLiteral("2D"),            QStringLiteral("1000 "),
                                             QStringLiteral("0000H"),         QStringLiteral("O Goshi")};
    const QByteArray before = bytes();
    // Annuler writes nothing and reports the name already in the record.
    auto shown = tableau::Rep2WriteResult(*file.value(), 152, ResultDialogButton::Annuler, values, true);
    ASSERT_TRUE(shown.ok());
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(shown.value().name, QStringLiteral("COMBATTANT 5"));

    // Validation writes the dialog's values in their fields, keeps the target's links and
    // lowercases the technique.
    shown = tableau::Rep2WriteResult(*file.value(), 152, ResultDialogButton::Validation, values, true);
    Fields won{"C66", "LIG3", "CLUB 66", "COMBATTANT 66", "2D", {1, 2, 3, 4, 5, 6, 7, 8}, "1000 ", "0000H", "o goshi"};
    EXPECT_TRUE(test_files::sameBytes(handRecord(won), recordOf(bytes(), 152)));
    EXPECT_EQ(shown.value().name, QStringLiteral("COMBATTANT 66"));

    // Effacer blanks every field but the links, and reports an empty name.
    shown = tableau::Rep2WriteResult(*file.value(), 152, ResultDialogButton::Effacer, values, true);
    Fields cleared;
    cleared.links = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(test_files::sameBytes(handRecord(cleared), recordOf(bytes(), 152)));
    EXPECT_EQ(shown.value().name, QString());
}

}  // namespace
