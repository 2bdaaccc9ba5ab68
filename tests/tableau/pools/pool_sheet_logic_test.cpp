// The pool sheet as plain state: drawing pools of every size, bout labels
// and their colours, navigation, selection and typed entry, the ranking
// edit, the final block and the result dialog's counters.

#include "common/base_categorie.h"
#include "common/final_block_places.h"
#include "common/pool_rows.h"
#include "platform/platform_texts.h"
#include "tableau/pools/pool_result_model.h"
#include "tableau/pools/pool_sheet.h"
#include "tests/common/category_bytes.h"
#include "tests/tableau/pools/pool_fixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "tests/support/test_files.h"
#include <QFile>

namespace {

using namespace tableau;
using pool_test::Bout;

// Drives PoolSheet, its final block and PoolResultModel as plain state, without widgets. Each
// fixture test starts from a temporary folder holding an empty MSEN.DBF, with class MS3 open to
// changes. It writes a pool database through pool_test, opens it with Ouvre_Fichier_Poule, calls
// the sheet's click handlers, and reads the Combat and Poule tables back with SQL. A handler's
// PoolOutcome is empty when there is nothing to say, so ASSERT_FALSE on it means success;
// otherwise it carries a PoolText, a detail and arguments. A test must call closePoolDatabase
// before it removes or rewrites the file, and PoolFinalBlockTest adds two ranked pools of three to
// build the final block on.
class PoolSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        state_.classe.gCodeCategorie = QStringLiteral("MS3");
        state_.classe.gDossierCategorie = dir_.path() + QLatin1Char('/');
        state_.run.gModifAutorisee = true;
        test_category::writeCategory(dir_.filePath(QStringLiteral("MSEN.DBF")), {});
    }

    // The name's case differs from the class code MS3, and the tests still expect
    // Ouvre_Fichier_Poule to find the file.
    QString path() const { return dir_.filePath(QStringLiteral("Ms3.MDB")); }

    void open(const QList<pool_test::Fighter>& fighters, const QList<Bout>& bouts = {})
    {
        pool_test::writePoolDatabase(path(), fighters, bouts);
        ASSERT_FALSE(sheet_.Ouvre_Fichier_Poule());
        ASSERT_TRUE(sheet_.isOpen());
    }

    // The column name is spliced into the text because SQL cannot bind a column name, while pool
    // and places go in as bound parameters; a and b are the fighter's and the opponent's places,
    // with one row for each side of a bout.
    QVariant combat(const char* column, const char* pool, int a, int b)
    {
        return pool_test::value(path(),
                                QStringLiteral("SELECT %1 FROM Combat WHERE Poule = ? AND Combattant = ? AND Adversaire = ?")
                                    .arg(QLatin1String(column)),
                                {QLatin1String(pool), QString::number(a), QString::number(b)});
    }

    // Counts the rows of every pool, block rows included.
    int combatRows() { return pool_test::value(path(), QStringLiteral("SELECT count(*) FROM Combat")).toInt(); }

    QTemporaryDir dir_;
    TableauState state_;
    MainWindowFrames frames_;
    // Declared after state_ and frames_, so both are built before the sheet that takes them.
    PoolSheet sheet_{state_, frames_};
};

TEST_F(PoolSheetTest, EachPoolSizeShowsItsRowsCellsAndFightOrder)
{
    // frame is the frame shown for that size; visible and hidden list label indices, one label per
    // bout.
    struct Case {
        int size;
        int frame;
        QList<int> visible;
        QList<int> hidden;
    };
    // Each size has its own label range: a pool of 3 uses 30 to 32 for its three bouts, a pool of
    // 5 uses 50 to 59 for its ten, and a pool of 6 uses 60 to 74 for its fifteen. A pool of 2
    // shows only label 30 of the pool-of-3 range.
    const QList<Case> cases = {
        {2, 0, {30}, {31, 32, 40}},
        {3, 0, {30, 31, 32}, {40}},
        {5, 2, {50, 59}, {30, 45, 60}},
        {6, 3, {60, 65, 74}, {30, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Closed and deleted so that each size starts from a new file; on the first pass this
        // closes a sheet not yet opened.
        sheet_.closePoolDatabase();
        QFile::remove(path());
        open(pool_test::pool(QStringLiteral("1"), c.size));
        EXPECT_EQ(sheet_.poolSize(), c.size);
        EXPECT_EQ(sheet_.shownFrame(), c.frame);
        for (int index : c.visible)
            EXPECT_TRUE(sheet_.labelVisible(index)) << index;
        for (int index : c.hidden)
            EXPECT_FALSE(sheet_.labelVisible(index)) << index;
        EXPECT_TRUE(sheet_.cell(1, 2).visible);
        EXPECT_EQ(sheet_.cell(c.size, 1).visible, true);
        // pool() names the fighters A, B, C and so on by place, so the last row of a pool of 5
        // reads E.
        EXPECT_EQ(sheet_.row(c.size - 1).nom, QString(QChar(u'A' + c.size - 1)));
        EXPECT_EQ(sheet_.row(0).victoires, QStringLiteral("0"));
        // With no bout fought, victories read "0" and the rank is a blank.
        EXPECT_EQ(sheet_.row(0).rang, QStringLiteral(" "));
        EXPECT_TRUE(frames_.cadre2);
        EXPECT_FALSE(frames_.command11);  // one pool: no final
    }
}

TEST_F(PoolSheetTest, LabelsAreRedOnceTheBoutHasRowsAndCellsShowTheScores)
{
    // Pool of 6: 5x2 has rows without score; 1x2 has a null score and marks.
    open(pool_test::pool(QStringLiteral("1"), 6),
         {{"1", "2", "5", "B"}, {"1", "5", "2", "E"}, {"1", "1", "2", "A", std::nullopt, QString("1"), QString("10")},
          {"1", "2", "1", "B", QString("0000 "), QString(" "), QString("0")}});
    EXPECT_TRUE(sheet_.labelRed(65));   // "5x2"
    EXPECT_TRUE(sheet_.labelRed(60));   // "1x2"
    EXPECT_FALSE(sheet_.labelRed(61));  // "3x4": no rows
    // A bout row without a score, a null score and no row at all read " ", " " and an empty
    // string, so a cell tells an entered bout from one never begun.
    EXPECT_EQ(sheet_.cell(2, 5).text, QStringLiteral(" "));
    EXPECT_EQ(sheet_.cell(1, 2).text, QStringLiteral(" "));
    EXPECT_EQ(sheet_.cell(2, 1).text, QStringLiteral("0000 "));
    EXPECT_EQ(sheet_.cell(3, 4).text, QString());
    // Totals of a fighter with bout rows get a leading blank: A's Vict 1 and Pts 10 show as " 1"
    // and " 10", and B's Pts 0 shows as " 0", while C, with no row, shows a bare "0".
    EXPECT_EQ(sheet_.row(0).victoires, QStringLiteral(" 1"));
    EXPECT_EQ(sheet_.row(0).points, QStringLiteral(" 10"));
    EXPECT_EQ(sheet_.row(1).points, QStringLiteral(" 0"));
    EXPECT_EQ(sheet_.row(2).points, QStringLiteral("0"));
}

TEST_F(PoolSheetTest, NavigationStaysWithinThePoolsAndFinaleNeedsTwoPools)
{
    // Two pools of three; pool 2's names get the prefix Z, so its first row reads ZA.
    QList<pool_test::Fighter> fighters = pool_test::pool(QStringLiteral("1"), 3);
    fighters += pool_test::pool(QStringLiteral("2"), 3, QStringLiteral("Z"));
    open(fighters);
    EXPECT_TRUE(frames_.command11);
    // Command8 moves to the previous pool and Command7 to the next, and neither leaves the range 1
    // to 2.
    EXPECT_FALSE(sheet_.Command8_Click());
    EXPECT_EQ(state_.poule.gPouleCourante, 1);
    EXPECT_FALSE(sheet_.Command7_Click());
    EXPECT_EQ(state_.poule.gPouleCourante, 2);
    EXPECT_EQ(sheet_.row(0).nom, QStringLiteral("ZA"));
    EXPECT_FALSE(sheet_.Command7_Click());
    EXPECT_EQ(state_.poule.gPouleCourante, 2);
    EXPECT_TRUE(frames_.command11);
    EXPECT_FALSE(sheet_.Command8_Click());
    EXPECT_EQ(state_.poule.gPouleCourante, 1);
    // Opening again starts at pool 1.
    ASSERT_FALSE(sheet_.Command7_Click());
    ASSERT_FALSE(sheet_.Ouvre_Fichier_Poule());
    EXPECT_EQ(state_.poule.gPouleCourante, 1);
}

TEST_F(PoolSheetTest, AMissingDatabaseIsNotOpenedAndSaysNothingMore)
{
    const PoolOutcome outcome = sheet_.Ouvre_Fichier_Poule();
    // No file was written for MS3, so the open fails with an empty detail.
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->text, PoolText::CannotOpen);
    EXPECT_TRUE(outcome->detail.isEmpty());
    EXPECT_FALSE(sheet_.isOpen());
    state_.classe.gSystemeTableau = false;
    // Ouvre_Poule reports the same failure and sets gSystemeTableau, cleared just before, back to
    // true.
    ASSERT_TRUE(sheet_.Ouvre_Poule());
    EXPECT_TRUE(state_.classe.gSystemeTableau);
}

TEST_F(PoolSheetTest, APoolOfSevenSaysSoAndShowsSix)
{
    // The sheet is first opened on a one-fighter pool of MS3; then the class code switches to MS4,
    // whose pool has seven fighters.
    open(pool_test::pool(QStringLiteral("1"), 1));
    pool_test::writePoolDatabase(dir_.filePath(QStringLiteral("MS4.mdb")), pool_test::pool(QStringLiteral("1"), 7));
    state_.classe.gCodeCategorie = QStringLiteral("MS4");
    const PoolOutcome outcome = sheet_.Ouvre_Fichier_Poule();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->text, PoolText::PoolTooLarge);
    EXPECT_TRUE(sheet_.isOpen());
    // The sheet stays open on the first six fighters but shows no frame, so shownFrame gives -1.
    EXPECT_EQ(sheet_.poolSize(), 6);
    EXPECT_EQ(sheet_.shownFrame(), -1);
}

TEST_F(PoolSheetTest, SelectingLabelFiveByTwoCreatesBothRowsOnceAndOpensTypedEntry)
{
    open(pool_test::pool(QStringLiteral("1"), 6));
    PoolSheet::Entry entry;
    // Label 65 is bout 5x2 of a pool of 6. The places come back lower first, 2 then 5, and the
    // click makes one Combat row per side, named B and E.
    ASSERT_FALSE(sheet_.Label3_Click(65, entry));
    EXPECT_EQ(entry, PoolSheet::Entry::Typed);
    EXPECT_EQ(state_.fight.gPlace1, 2);
    EXPECT_EQ(state_.fight.gPlace2, 5);
    EXPECT_TRUE(sheet_.cell(2, 5).red);
    EXPECT_TRUE(sheet_.cell(5, 2).editable);
    EXPECT_TRUE(sheet_.typedEntryPending());
    EXPECT_FALSE(sheet_.navigationVisible());
    EXPECT_EQ(combat("Nom", "1", 2, 5).toString(), QStringLiteral("B"));
    EXPECT_EQ(combat("Nom", "1", 5, 2).toString(), QStringLiteral("E"));
    EXPECT_EQ(combatRows(), 2);
    // Covered: another label does nothing until "ENREGISTRER".
    ASSERT_FALSE(sheet_.Label3_Click(60, entry));
    EXPECT_EQ(entry, PoolSheet::Entry::None);
    EXPECT_EQ(combatRows(), 2);

    // Blanks typed around a score are dropped on save, so " 0100" shows back as "0100".
    sheet_.setCell(2, 5, QStringLiteral(" 0100"));
    sheet_.setCell(5, 2, QStringLiteral("0011 "));
    const PoolOutcome saved = sheet_.Command9_Click();
    EXPECT_FALSE(saved) << saved->detail.toStdString();
    EXPECT_FALSE(sheet_.typedEntryPending());
    EXPECT_FALSE(sheet_.cell(2, 5).editable);
    EXPECT_EQ(sheet_.cell(2, 5).text, QStringLiteral("0100"));
    EXPECT_EQ(sheet_.row(1).points, QStringLiteral(" 7"));
    EXPECT_EQ(sheet_.row(1).rang, QStringLiteral("1"));
    // The save also sets the category table name from the class, the category file here being
    // MSEN.DBF.
    EXPECT_EQ(state_.classe.gTableCategorie, QStringLiteral("MSEN"));

    // Selected again: no new rows, the stored results come back editable.
    ASSERT_FALSE(sheet_.Label3_Click(65, entry));
    EXPECT_EQ(combatRows(), 2);
    EXPECT_TRUE(sheet_.cell(5, 2).editable);
    EXPECT_EQ(sheet_.cell(5, 2).text, QStringLiteral("0011"));
}

TEST_F(PoolSheetTest, WithoutTheRightTheSheetShowsButWritesNothing)
{
    QList<pool_test::Fighter> fighters = pool_test::pool(QStringLiteral("1"), 3);
    fighters[0].classement = QStringLiteral("1");
    fighters[1].classement = QStringLiteral("2");
    fighters += pool_test::pool(QStringLiteral("2"), 3, QStringLiteral("Z"));
    // fighters[3] and fighters[4] are ZA and ZB of pool 2.
    fighters[3].classement = QStringLiteral("1");
    fighters[4].classement = QStringLiteral("2");
    open(fighters, pool_test::foughtBouts(fighters));
    const int fought = combatRows();
    // The right is taken away only after opening, so the sheet is shown and only the actions that
    // write are refused.
    state_.run.gModifAutorisee = false;
    PoolSheet::Entry entry;
    PoolOutcome outcome = sheet_.Label3_Click(30, entry);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->text, PoolText::NoRight);
    EXPECT_EQ(entry, PoolSheet::Entry::None);
    EXPECT_FALSE(sheet_.cell(1, 2).red);
    EXPECT_EQ(sheet_.Command10_Click(0)->text, PoolText::NoRight);
    EXPECT_FALSE(sheet_.rankEditing());
    EXPECT_EQ(sheet_.recordPoolResult(QStringLiteral("1000"), QStringLiteral("0000"), true)->text, PoolText::NoRight);
    // The final block shows its fighters and adds no rows.
    EXPECT_FALSE(sheet_.Command11_Click());
    EXPECT_EQ(sheet_.finalBlock().label(0), QStringLiteral("A"));
    PoolFinalBlock::Entry blockEntry;
    EXPECT_EQ(sheet_.Label5_Click(0, blockEntry)->text, PoolText::NoRight);
    // Moving between pools writes nothing, so it still works without the right.
    EXPECT_FALSE(sheet_.Command7_Click());
    EXPECT_EQ(state_.poule.gPouleCourante, 2);
    EXPECT_EQ(combatRows(), fought);
    EXPECT_EQ(pool_test::value(path(), QStringLiteral("SELECT count(*) FROM Poule")).toInt(), 6);
}

TEST_F(PoolSheetTest, ARankTypedIsAWholeNumberFromOneToThePoolsSizeOrNothing)
{
    // A pool of three: what each box holds, then what is stored (NULL: no
    // rank) or said.
    struct Case {
        const char* name;
        QStringList typed;
        std::optional<PoolText> said;
        QString detail;          // of what is said
        QList<QVariant> stored;  // Classement of places 1 to 3 when saved
    };
    // A null QVariant, which is what a place with no rank reads back as.
    const QVariant none;
    const QList<Case> cases = {
        {"past the pool's size", {"1", "10", "2"}, PoolText::RankOutOfRange, "2 : \"10\"", {}},
        {"three digits", {"123", "1", "2"}, PoolText::RankOutOfRange, "1 : \"123\"", {}},
        {"zero", {"1", "2", "0"}, PoolText::RankOutOfRange, "3 : \"0\"", {}},
        {"two zeros", {"00", "1", "2"}, PoolText::RankOutOfRange, "1 : \"00\"", {}},
        {"a letter", {"1", "2a", "3"}, PoolText::RankOutOfRange, "2 : \"2a\"", {}},
        {"a sign", {"+1", "2", "3"}, PoolText::RankOutOfRange, "1 : \"+1\"", {}},
        {"each place once, blanks around", {" 2", "3 ", "1"}, std::nullopt, {}, {"2", "3", "1"}},
        {"a leading zero is the number", {"01", "2", "3"}, std::nullopt, {}, {"1", "2", "3"}},
        {"one left empty", {"2", " ", "1"}, std::nullopt, {}, {"2", none, "1"}},
        {"two share the first", {"1", "1", "3"}, PoolText::RanksShared, "1 : A, B", {"1", "1", "3"}},
    };
    open(pool_test::pool(QStringLiteral("1"), 3));
    // Reads the Classement of one place; only pool 1 exists here, so the place alone finds the
    // row.
    auto rank = [&](int place) {
        return pool_test::value(path(), QStringLiteral("SELECT Classement FROM Poule WHERE Place = ?"),
                                {QString::number(place)});
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases run in order on the same file, so each one compares against what the previous
        // case left.
        const QList<QVariant> before = {rank(1), rank(2), rank(3)};
        // Command10_Click(0) opens the rank boxes and Command10_Click(1) saves them.
        ASSERT_FALSE(sheet_.Command10_Click(0));
        ASSERT_TRUE(sheet_.rankEditing());
        for (int k = 0; k < 3; ++k)
            sheet_.setRankBox(k, c.typed[k]);
        const PoolOutcome saved = sheet_.Command10_Click(1);
        ASSERT_EQ(saved.has_value(), c.said.has_value()) << (saved ? saved->detail.toStdString() : "");
        if (saved) {
            EXPECT_EQ(saved->text, *c.said);
            EXPECT_EQ(saved->detail, c.detail);
        }
        // Example: "10" in a pool of 3 is refused with the detail "2 : \"10\"", which names place
        // 2 and its text, and args holds the size 3. A leading zero as in "01" still reads as 1,
        // but "00", "+1" and "2a" are refused.
        if (c.said == PoolText::RankOutOfRange) {
            EXPECT_EQ(saved->args, QStringList{QStringLiteral("3")}) << "the pool's size";
            EXPECT_TRUE(sheet_.rankEditing()) << "the boxes stay open to be corrected";
            EXPECT_EQ((QList<QVariant>{rank(1), rank(2), rank(3)}), before) << "nothing written";
            continue;
        }
        // Every other case saves. " 2" and "3 " are trimmed, a blank box stores NULL and shows "
        // ", and a shared rank is stored even though RanksShared names the places that share it,
        // as "1 : A, B".
        EXPECT_FALSE(sheet_.rankEditing());
        for (int place = 1; place <= 3; ++place) {
            EXPECT_EQ(rank(place).isNull(), c.stored[place - 1].isNull()) << place;
            if (!c.stored[place - 1].isNull()) {
                EXPECT_EQ(rank(place).toString(), c.stored[place - 1].toString()) << place;
            }
            EXPECT_EQ(sheet_.row(place - 1).rang,
                      c.stored[place - 1].isNull() ? QStringLiteral(" ") : c.stored[place - 1].toString());
        }
    }
}

TEST_F(PoolSheetTest, TheFinalBlockTakesTheFirstTwoOfEachPoolAndRecordsItsBouts)
{
    QList<pool_test::Fighter> fighters = pool_test::pool(QStringLiteral("1"), 3);
    fighters += pool_test::pool(QStringLiteral("2"), 3, QStringLiteral("Z"));
    // Pool 1 ranks B first and A second, pool 2 ranks ZC first and ZB second; C and ZA, ranked
    // third, stay out.
    const char* ranks[] = {"2", "1", "3", "3", "2", "1"};
    for (int k = 0; k < 6; ++k)
        fighters[k].classement = QString::fromLatin1(ranks[k]);
    open(fighters, pool_test::foughtBouts(fighters));
    ASSERT_FALSE(sheet_.Command11_Click());
    EXPECT_TRUE(frames_.frame2);
    EXPECT_FALSE(frames_.command11);
    EXPECT_EQ(sheet_.finalBlock().label(0), QStringLiteral("B"));   // winner of pool 1
    EXPECT_EQ(sheet_.finalBlock().label(1), QStringLiteral("ZC"));  // winner of pool 2
    EXPECT_EQ(sheet_.finalBlock().label(3), QStringLiteral("A"));
    EXPECT_EQ(sheet_.finalBlock().label(4), QStringLiteral("ZB"));
    // Label 2 holds the final's winner (0 against 1) and label 5 the bronze fight's winner (3
    // against 4); both stay empty until fought.
    EXPECT_EQ(sheet_.finalBlock().label(2), QString());
    auto pouleRows = [&] { return pool_test::value(path(), QStringLiteral("SELECT count(*) FROM Poule")).toInt(); };
    // The six pool rows plus two for block F and two for block B; ZB sits at place 4 of block B.
    EXPECT_EQ(pouleRows(), 10);
    EXPECT_EQ(pool_test::value(path(), QStringLiteral("SELECT Place FROM Poule WHERE Poule = 'B' AND Nom = 'ZB'")).toString(),
              QStringLiteral("4"));
    sheet_.Command12_Click();
    ASSERT_FALSE(sheet_.Command11_Click());
    EXPECT_EQ(pouleRows(), 10);  // a second opening adds nothing

    // The second finalist clicked without the fight clock: he is the winner side.
    PoolFinalBlock::Entry entry;
    // With gChrono off, a block bout goes to the result dialog instead of the scoreboard.
    ASSERT_FALSE(sheet_.Label5_Click(1, entry));
    EXPECT_EQ(entry, PoolFinalBlock::Entry::ResultDialog);
    EXPECT_EQ(state_.fight.gPlace1, 1);
    EXPECT_EQ(state_.fight.gPlace2, 0);
    EXPECT_EQ(state_.fight.gNom1, QStringLiteral("B"));  // named before the swap
    EXPECT_EQ(combat("Nom", "F", 0, 1).toString(), QStringLiteral("B"));
    // The first score goes to gPlace1's row, so place 1, ZC, wins the final and shows in label 2.
    ASSERT_FALSE(sheet_.validateResultDialog(QStringLiteral("1000 "), QStringLiteral("0000 ")));
    EXPECT_EQ(combat("score", "F", 1, 0).toString(), QStringLiteral("1000 "));
    EXPECT_EQ(combat("Vict", "F", 1, 0).toString(), QStringLiteral("1"));
    EXPECT_EQ(combat("Vict", "F", 0, 1).toString(), QStringLiteral(" "));
    EXPECT_EQ(sheet_.finalBlock().label(2), QStringLiteral("ZC"));

    // The bronze fight on the scoreboard: the block's order, first fighter 3.
    state_.settings.gChrono = true;
    ASSERT_FALSE(sheet_.Label5_Click(4, entry));
    EXPECT_EQ(entry, PoolFinalBlock::Entry::Scoreboard);
    EXPECT_EQ(state_.fight.gPlace1, 3);
    EXPECT_EQ(state_.fight.gPlace2, 4);
    EXPECT_TRUE(sheet_.boardBout().finalBlock);
    // The first score goes to place 3 and the second to place 4, so place 4, ZB, wins with "0100 "
    // and shows in label 5.
    ASSERT_FALSE(sheet_.recordPoolResult(QStringLiteral("0010 "), QStringLiteral("0100 "), false));
    EXPECT_EQ(combat("Vict", "B", 4, 3).toString(), QStringLiteral("1"));
    EXPECT_EQ(combat("score", "B", 4, 3).toString(), QStringLiteral("0100 "));
    EXPECT_EQ(combat("score", "B", 3, 4).toString(), QStringLiteral("0010 "));
    EXPECT_EQ(sheet_.finalBlock().label(5), QStringLiteral("ZB"));
    // The pool shown is untouched.
    EXPECT_EQ(pool_test::value(path(), QStringLiteral("SELECT count(*) FROM Combat WHERE Poule = '1'")).toInt(), 6);
    EXPECT_EQ(combat("score", "1", 1, 2).toString(), QStringLiteral("0000 "));

    // Reopened, the block shows both winners again.
    sheet_.Command12_Click();
    ASSERT_FALSE(sheet_.Command11_Click());
    EXPECT_EQ(sheet_.finalBlock().label(2), QStringLiteral("ZC"));
    EXPECT_EQ(sheet_.finalBlock().label(5), QStringLiteral("ZB"));
}

TEST_F(PoolSheetTest, TheScoreboardPathSavesThePoolBoutThroughTheRecorder)
{
    open(pool_test::pool(QStringLiteral("1"), 3));
    state_.settings.gChrono = true;
    PoolSheet::Entry entry;
    ASSERT_FALSE(sheet_.Label3_Click(31, entry));  // "2x3"
    // With gChrono on, a pool bout goes to the scoreboard instead of typed entry, and boardBout
    // hands it the two names.
    EXPECT_EQ(entry, PoolSheet::Entry::Scoreboard);
    EXPECT_FALSE(sheet_.typedEntryPending());
    const PoolBoardBout bout = sheet_.boardBout();
    EXPECT_EQ(bout.nom1, QStringLiteral("B"));
    EXPECT_EQ(bout.nom2, QStringLiteral("C"));
    EXPECT_FALSE(bout.finalBlock);
    ASSERT_FALSE(sheet_.recordPoolResult(QStringLiteral("0000 "), QStringLiteral("0100 "), false));
    // C, at place 3, wins with "0100 " and ranks first; its points are the same 7 that the typed
    // save gave for "0100".
    EXPECT_EQ(combat("Pts", "1", 3, 2).toString(), QStringLiteral("7"));
    EXPECT_EQ(sheet_.row(2).rang, QStringLiteral("1"));
    EXPECT_EQ(sheet_.cell(3, 2).text, QStringLiteral("0100"));
}

TEST_F(PoolSheetTest, FinaleIsRefusedForOnePool)
{
    open(pool_test::pool(QStringLiteral("1"), 3));
    EXPECT_EQ(sheet_.Command11_Click()->text, PoolText::FinalNeedsTwoPools);
    EXPECT_FALSE(frames_.frame2);
}

// ---- PoolResultDialog's counters -------------------------------------------------

TEST_F(PoolSheetTest, APendingTypedEntryIsNeverPassedOverAsSaved)
{
    QList<pool_test::Fighter> fighters = pool_test::pool(QStringLiteral("1"), 3);
    fighters += pool_test::pool(QStringLiteral("2"), 3, QStringLiteral("Z"));
    open(fighters);
    EXPECT_TRUE(frames_.command11);
    PoolSheet::Entry entry = PoolSheet::Entry::None;
    ASSERT_FALSE(sheet_.Label3_Click(30, entry));
    ASSERT_EQ(entry, PoolSheet::Entry::Typed);
    sheet_.setCell(1, 2, QStringLiteral("1000"));
    sheet_.setCell(2, 1, QStringLiteral("0000"));
    // While a typed entry is pending, Finale is neither offered nor accepted, so the typed cells
    // cannot be left unsaved behind the block.
    EXPECT_FALSE(frames_.command11) << "Finale is not offered over a typed entry";
    const PoolOutcome finale = sheet_.Command11_Click();
    ASSERT_TRUE(finale);
    EXPECT_EQ(finale->text, PoolText::EntryPending);
    EXPECT_FALSE(frames_.frame2);
    // Were the block shown all the same, the save would say it saved nothing.
    frames_.frame2 = true;
    EXPECT_FALSE(sheet_.enregistrerShown());
    const PoolOutcome over = sheet_.Command9_Click();
    ASSERT_TRUE(over);
    EXPECT_EQ(over->text, PoolText::CannotSave);
    EXPECT_TRUE(sheet_.typedEntryPending());
    frames_.frame2 = false;
    EXPECT_TRUE(sheet_.enregistrerShown());
    // Once the block is hidden again the save goes through: A's row for 1x2 gets Vict 1 and Finale
    // is offered again.
    EXPECT_FALSE(sheet_.Command9_Click());
    EXPECT_EQ(combat("Vict", "1", 1, 2).toString(), QStringLiteral("1"));
    EXPECT_TRUE(frames_.command11);
}

TEST(PoolResultModel, CountersAndPenaltiesStepAsTheButtonsSay)
{
    PoolResultModel m;
    // A new model starts at "0000 ", with the first side's counter 4 blank.
    EXPECT_EQ(m.Texte1(), QStringLiteral("0000 "));
    EXPECT_EQ(m.counter(true, 4), QStringLiteral(" "));
    // Index 0 is the first side's first counter; true steps a counter up and false steps it down.
    m.Label1_MouseDown(0, true);
    EXPECT_EQ(m.Texte1(), QStringLiteral("1000 "));
    m.Label1_MouseDown(8, false);  // the other side's K at 0 stays 0
    EXPECT_EQ(m.counter(false, 3), QStringLiteral("0"));

    struct Step {
        int index;
        bool left;
        const char* texte1;
        const char* texte2;
    };
    PoolResultModel p;
    // Each click up on counter 4 moves the penalty through blank, 1, 2, 3, 4, H and A, while the
    // other side's code shifts its 1 one place left: 0001, 0010, 0100, 1000, where it stays.
    const Step steps[] = {
        {4, true, "00001", "0001 "},   // P: blank -> 1, opponent koka
        {4, true, "00002", "0010 "},   // 1 -> 2: yuko instead
        {4, true, "00003", "0100 "},
        {4, true, "00004", "1000 "},
        {4, true, "0000H", "1000 "},
        {4, true, "0000A", "1000 "},
        {4, true, "0000A", "1000 "},   // A stays
        {4, false, "0000A", "1000 "},  // nor steps back
    };
    for (const Step& s : steps) {
        p.Label1_MouseDown(s.index, s.left);
        EXPECT_EQ(p.Texte1(), QLatin1String(s.texte1));
        EXPECT_EQ(p.Texte2(), QLatin1String(s.texte2));
    }
    PoolResultModel back;
    back.Label1_MouseDown(9, true);   // the other side's penalty 1: winner side koka
    EXPECT_EQ(back.Texte1(), QStringLiteral("0001 "));
    back.Label1_MouseDown(9, false);  // back from 1: empty code, koka taken back
    EXPECT_EQ(back.Texte2(), QStringLiteral("0000"));
    EXPECT_EQ(back.Texte1(), QStringLiteral("0000 "));
    PoolResultModel top;
    for (int k = 0; k < 12; ++k)
        top.Label1_MouseDown(1, true);
    EXPECT_EQ(top.Texte1(), QStringLiteral("0900 "));  // counts stay within 9
}

TEST_F(PoolSheetTest, ADamagedDatabaseIsNotOpened)
{
    // Pool 2's rows lie on pages whose cells point past the page.
    ASSERT_TRUE(QFile::copy(QStringLiteral(JUDO_SOURCE_DIR "/tests/tableau/pools/fixtures/pool_damaged_pages.mdb"), path()));
    // The bytes are read before the open, to show that the failed open leaves the file as it was.
    const QByteArray before = test_files::read(path());

    const PoolOutcome outcome = sheet_.Ouvre_Fichier_Poule();

    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->text, PoolText::CannotOpen);
    EXPECT_TRUE(outcome->detail.contains(path())) << outcome->detail.toStdString();
    // Either damage wording may come back; the second one names the file.
    EXPECT_TRUE(outcome->detail.contains(platform::wording(platform::texts::kDatabaseDamaged))
                || outcome->detail.contains(platform::wording(platform::texts::kDatabaseDamagedNotWritten).arg(path())))
        << outcome->detail.toStdString();
    EXPECT_FALSE(sheet_.isOpen());
    EXPECT_EQ(test_files::read(path()), before);
}

TEST_F(PoolSheetTest, RanksThatReachNoRowAreNotReportedSaved)
{
    open(pool_test::pool(QStringLiteral("1"), 3));
    // Another program made the rows of the pool refuse every change.
    pool_test::value(path(), QStringLiteral("CREATE TRIGGER keep BEFORE UPDATE ON Poule BEGIN SELECT RAISE(IGNORE); END"));
    ASSERT_FALSE(sheet_.Command10_Click(0));
    sheet_.setRankBox(0, QStringLiteral("1"));
    sheet_.setRankBox(1, QStringLiteral("2"));
    sheet_.setRankBox(2, QStringLiteral("3"));

    // The UPDATE runs but changes no row. That alone must make the save report CannotSaveRanks
    // with the file named, keep the boxes open and leave Classement NULL.
    const PoolOutcome saved = sheet_.Command10_Click(1);

    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->text, PoolText::CannotSaveRanks);
    EXPECT_TRUE(saved->detail.contains(path())) << saved->detail.toStdString();
    EXPECT_TRUE(sheet_.rankEditing());
    EXPECT_TRUE(pool_test::value(path(), QStringLiteral("SELECT Classement FROM Poule WHERE Place = '1'")).isNull());
}

}  // namespace

namespace {

using namespace tableau;

// Adds helpers to build and check the final block over two pools of three; ranks are given in the
// fighter order A, B, C, ZA, ZB, ZC.
class PoolFinalBlockTest : public PoolSheetTest {
protected:
    // Two pools of three ranked as `ranks`, every bout fought as they say
    // but those of `unfought` ("1:1x3").
    void openRanked(const char* const (&ranks)[6], const QStringList& unfought = {})
    {
        fighters_ = pool_test::pool(QStringLiteral("1"), 3);
        fighters_ += pool_test::pool(QStringLiteral("2"), 3, QStringLiteral("Z"));
        for (int k = 0; k < 6; ++k)
            fighters_[k].classement = QString::fromLatin1(ranks[k]);
        open(fighters_, pool_test::foughtBouts(fighters_, unfought));
    }

    // The pool ranking after a correction: new ranks, as the pool's save
    // writes them.
    void rerank(const char* const (&ranks)[6])
    {
        for (int k = 0; k < 6; ++k) {
            // Matches each fighter by name and by pool 1 or 2, so the block's rows, which are in
            // pools F and B, are never changed.
            ASSERT_TRUE(platform::Database::open(path(), platform::Database::Mode::OpenExisting)
                            .value()
                            .exec(QStringLiteral("UPDATE Poule SET Classement = ? WHERE Nom = ? AND Poule = ?"),
                                  {QLatin1String(ranks[k]), fighters_[k].nom, fighters_[k].poule})
                            .ok());
        }
    }

    QStringList blockLabels() const
    {
        QStringList labels;
        // Trimmed labels, in this order: the final's pair, its winner, the bronze fight's pair,
        // its winner.
        for (int i = 0; i < 6; ++i)
            labels << sheet_.finalBlock().label(i).trimmed();
        return labels;
    }

    // The places the results of Enrolda and Imprevo read from the file.
    QStringList resultPlaces()
    {
        auto db = common::Base_Categorie::open(path());
        EXPECT_TRUE(db.ok());
        auto rows = common::Base_Categorie::readPoolClass(db.value());
        EXPECT_TRUE(rows.ok());
        QStringList places;
        // Each place prints as its place character followed by the trimmed name, for example "1
        // ZB".
        for (const common::Base_Categorie::FinalBlockPlace& p : common::Base_Categorie::finalBlockPlaces(rows.value()))
            places << QStringLiteral("%1 %2").arg(QLatin1Char(p.place)).arg(p.competitor.nom.trimmed());
        return places;
    }

    int blockRows(const char* table)
    {
        // rtrim lets padded pool codes still count as F or B.
        return pool_test::value(path(), QStringLiteral("SELECT count(*) FROM %1 WHERE rtrim(Poule) IN ('F', 'B')")
                                            .arg(QLatin1String(table)))
            .toInt();
    }

    QList<pool_test::Fighter> fighters_;
};

// "Finale" while a pool bout is unfought names the missing bouts and builds
// nothing; the individual and the team class alike.
TEST_F(PoolFinalBlockTest, FinaleBeforeEveryPoolBoutIsFoughtNamesThemAndBuildsNothing)
{
    for (const bool team : {false, true}) {
        SCOPED_TRACE(team ? "team class" : "individual class");
        QFile::remove(path());
        // The team class is made by giving gPoidsCategorie the value of gLibelleEquipe, EQU here;
        // the individual class gets -73 instead.
        state_.classe.gPoidsCategorie = team ? QStringLiteral("EQU") : QStringLiteral("-73");
        state_.classe.gLibelleEquipe = QStringLiteral("EQU");
        // Unfought bouts are written as "pool:AxB"; here they are 1x3 of pool 1 and 2x3 of pool 2.
        openRanked({"1", "2", "3", "2", "1", "3"}, {QStringLiteral("1:1x3"), QStringLiteral("2:2x3")});
        const PoolOutcome refused = sheet_.Command11_Click();
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->text, PoolText::FinalPoolsIncomplete);
        // One line per missing bout, as "pool : AxB".
        EXPECT_EQ(refused->detail, QStringLiteral("1 : 1x3\n2 : 2x3"));
        EXPECT_FALSE(frames_.frame2);
        EXPECT_EQ(blockRows("Poule"), 0);
        EXPECT_EQ(blockRows("Combat"), 0);
        // Closed so that the next pass can remove the file.
        sheet_.closePoolDatabase();
    }
}

// A team class whose encounter 2x3 of pool 2 was saved level, both teams'
// rows "3v30" without the deciding bout's mark: "Finale" names it among the
// bouts still to fight and builds nothing. Its deciding bout saved (the
// mark "+" on the winner's row), the block is built.
TEST_F(PoolFinalBlockTest, FinaleWhileATeamEncounterWaitsForItsDecidingBoutNamesItAndBuildsNothing)
{
    state_.classe.gPoidsCategorie = QStringLiteral("EQU");
    state_.classe.gLibelleEquipe = QStringLiteral("EQU");
    openRanked({"1", "2", "3", "2", "1", "3"});
    // Closed so that saveLevel can rewrite the Combat rows; Ouvre_Fichier_Poule opens the file
    // again after each rewrite.
    sheet_.closePoolDatabase();
    const auto saveLevel = [this](const QString& second) {
        auto db = platform::Database::open(path(), platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(db.ok());
        for (const auto& [own, score] : {std::pair{"2", QStringLiteral("3v30")}, std::pair{"3", second}}) {
            ASSERT_TRUE(db.value()
                            .exec(QStringLiteral("UPDATE Combat SET score = ?, Vict = '3', Pts = '30' "
                                                 "WHERE Poule = '2' AND Combattant = ? AND Adversaire = ?"),
                                  {score, QLatin1String(own), QLatin1String(own[0] == '2' ? "3" : "2")})
                            .ok());
        }
    };
    saveLevel(QStringLiteral("3v30"));
    sheet_.Ouvre_Fichier_Poule();
    ASSERT_TRUE(sheet_.isOpen());
    const PoolOutcome refused = sheet_.Command11_Click();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, PoolText::FinalPoolsIncomplete);
    EXPECT_EQ(refused->detail, QStringLiteral("2 : 2x3"));
    EXPECT_FALSE(frames_.frame2);
    EXPECT_EQ(blockRows("Poule"), 0);
    sheet_.closePoolDatabase();

    // Only place 3's row gets the "+", and that one mark is enough for the encounter to count as
    // decided.
    saveLevel(QStringLiteral("3v30+"));
    sheet_.Ouvre_Fichier_Poule();
    ASSERT_TRUE(sheet_.isOpen());
    EXPECT_FALSE(sheet_.Command11_Click());
    EXPECT_TRUE(frames_.frame2);
    // Four block rows, two for F and two for B.
    EXPECT_EQ(blockRows("Poule"), 4);
}

// Built on a complete ranking, then the ranking changes (a bout corrected):
// the unfought block is replaced, its old rows gone, and the final fought
// on it gives the places the screen shows. Once fought, a block is not
// replaced: "Finale" says so and writes nothing. A block is fought when one
// of its rows holds a result (common/fought_bouts.h).
TEST_F(PoolFinalBlockTest, AnUnfoughtBlockIsReplacedAFoughtOneIsNotAndTheResultsReadTheScreen)
{
    openRanked({"1", "2", "3", "2", "1", "3"});
    ASSERT_FALSE(sheet_.Command11_Click());
    // Pool 1 gives A and B, pool 2 gives ZB and ZA, so the final is A against ZB and the bronze
    // fight is B against ZA.
    EXPECT_EQ(blockLabels(), (QStringList{"A", "ZB", "", "B", "ZA", ""}));
    // The final's rows made by a click, the encounter then closed unfought.
    state_.settings.gChrono = true;
    PoolFinalBlock::Entry entry;
    // With gChrono on, the click makes the final's Combat rows; Command12 then closes the block
    // with nothing fought.
    ASSERT_FALSE(sheet_.Label5_Click(0, entry));
    EXPECT_EQ(combat("Nom", "F", 0, 1).toString(), QStringLiteral("A"));
    sheet_.Command12_Click();

    // Pool 1 ranked again: B first, A second.
    rerank({"2", "1", "3", "2", "1", "3"});
    ASSERT_FALSE(sheet_.Command11_Click());
    EXPECT_EQ(blockLabels(), (QStringList{"B", "ZB", "", "A", "ZA", ""}));
    EXPECT_EQ(pool_test::value(path(), QStringLiteral("SELECT count(*) FROM Poule WHERE Poule = 'F'")).toInt(), 2);
    EXPECT_EQ(pool_test::value(path(), QStringLiteral("SELECT count(*) FROM Poule WHERE Poule = 'B'")).toInt(), 2);
    EXPECT_EQ(pool_test::value(path(), QStringLiteral("SELECT Place FROM Poule WHERE Poule = 'F' AND Nom = 'B'")).toString(),
              QStringLiteral("1"));
    EXPECT_EQ(blockRows("Combat"), 0) << "the unfought final's rows went with it";

    // The final on the board, the second finalist winning; the bronze fight.
    ASSERT_FALSE(sheet_.Label5_Click(0, entry));
    // ZB, the second side, wins the final; then A, the first side of the bronze fight, wins that
    // fight.
    ASSERT_FALSE(sheet_.recordPoolResult(QStringLiteral("0000 "), QStringLiteral("1000 "), false));
    ASSERT_FALSE(sheet_.Label5_Click(3, entry));
    ASSERT_FALSE(sheet_.recordPoolResult(QStringLiteral("0100 "), QStringLiteral("0000 "), true));
    EXPECT_EQ(blockLabels(), (QStringList{"B", "ZB", "ZB", "A", "ZA", "A"}));
    // The results read ZB first, B second and A third, as the block's labels show.
    EXPECT_EQ(resultPlaces(), (QStringList{"1 ZB", "2 B", "3 A"}));

    // Ranked back: the fought block stays as it was, and says why.
    sheet_.Command12_Click();
    rerank({"1", "2", "3", "2", "1", "3"});
    const int poule = pool_test::value(path(), QStringLiteral("SELECT count(*) FROM Poule")).toInt();
    const PoolOutcome refused = sheet_.Command11_Click();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, PoolText::FinalBlockFought);
    // Each fought block is listed as "code : pair it holds (pair the ranking now gives)"; F holds
    // B - ZB, where the ranking now gives A - ZB.
    EXPECT_EQ(refused->detail, QStringLiteral("F : B - ZB (A - ZB)\nB : A - ZA (B - ZA)"));
    EXPECT_FALSE(frames_.frame2);
    EXPECT_EQ(pool_test::value(path(), QStringLiteral("SELECT count(*) FROM Poule")).toInt(), poule);
    EXPECT_EQ(resultPlaces(), (QStringList{"1 ZB", "2 B", "3 A"}));
}

// A team encounter of a pool only opened, then closed unsaved, leaves its
// bout as it was: no rows, its label white; saved, it is red.
TEST_F(PoolSheetTest, ATeamEncounterOnlyOpenedIsNotMarkedFought)
{
    state_.settings.gChrono = true;
    // gModeEquipe together with gChrono sends a team bout to the encounter sheet.
    state_.settings.gModeEquipe = true;
    state_.classe.gPoidsCategorie = QStringLiteral("EQU");
    state_.classe.gLibelleEquipe = QStringLiteral("EQU");
    open(pool_test::pool(QStringLiteral("1"), 3));
    PoolSheet::Entry entry;
    ASSERT_FALSE(sheet_.Label3_Click(30, entry));  // "1x2"
    ASSERT_EQ(entry, PoolSheet::Entry::EncounterSheet);
    EXPECT_TRUE(sheet_.labelRed(30)) << "the bout being entered";
    EXPECT_FALSE(sheet_.encounterClosed());  // "Sauvegarder : Non"
    // Closing unsaved takes the red off and leaves no Combat row, and the label stays white even
    // after the file is opened again.
    EXPECT_FALSE(sheet_.labelRed(30));
    EXPECT_FALSE(sheet_.cell(1, 2).red);
    EXPECT_EQ(combatRows(), 0);
    sheet_.closePoolDatabase();
    ASSERT_FALSE(sheet_.Ouvre_Fichier_Poule());
    EXPECT_FALSE(sheet_.labelRed(30)) << "opened again";

    ASSERT_FALSE(sheet_.Label3_Click(30, entry));
    // Team scores such as "3v24" are stored as given, and that side's Vict reads 3.
    ASSERT_FALSE(sheet_.recordPoolResult(QStringLiteral("3v24"), QStringLiteral("2v17"), true));
    EXPECT_FALSE(sheet_.encounterClosed());
    EXPECT_TRUE(sheet_.labelRed(30));
    EXPECT_EQ(combat("score", "1", 1, 2).toString(), QStringLiteral("3v24"));
    EXPECT_EQ(combat("Vict", "1", 1, 2).toString(), QStringLiteral("3"));
}

}  // namespace
