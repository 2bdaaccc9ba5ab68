// A second PC of the mat (a display for the public, or the table's second
// screen) showing a pool class while the table PC records it, both Tableau
// as it first starts on its shipped settings, on one competition folder.
// With "Rafraichier Ecran" ticked in its parameters, the second PC's pool
// sheet follows the pool database as its bracket follows a draw file: at
// once on the file's notice (a local disk), and at each tick of its
// re-reading (a shared disk, which gives no notice); an individual pool and
// a team pool alike, and the final block of two pools. What is being typed
// on the second PC (a bout's cells, rank boxes) is never wiped: the
// re-reading waits until the entry ends. Unticked, the second PC shows what
// it read until it reads again. A final block bout the table PC decided
// since the second PC read the block is not entered again from there; nor
// is a pool bout whose board was open on the second PC: its board closes,
// saying why, and the sheet shows the bout as the table PC stored it.
//
// Pictures of a display after a save on the table PC are kept in each
// language in JUDO_WINDOW_SHOTS.

#include "tableau/frame/refresh_period.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/pools/windows/final_block_view.h"
#include "tableau/pools/windows/pool_result_dialog.h"
#include "tests/tableau/message_picture.h"
#include "tests/tableau/pools/second_pc.h"
#include "tests/tableau/screen_picture.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace pool_display_follows_test {

using platform::MessageAnswer;

std::string line(const QStringList& rows)
{
    return rows.join(QStringLiteral(" / ")).toStdString();
}

// Men seniors -81: two pools of three, every bout fought, each pool ranked.
constexpr int kTwoPools = 4;

class PoolDisplayTest {
protected:
    void startBoth(int language, bool teams)
    {
        language_ = language;
        second_pc::writeShippedWeights(table.folders);
        second_pc::writeCompetition(table);
        QList<pool_test::Fighter> two = pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("P1 "));
        two += pool_test::pool(QStringLiteral("2"), 3, QStringLiteral("P2 "));
        for (pool_test::Fighter& f : two) {
            f.pds = QString::number(kTwoPools);
            f.classement = f.place;
        }
        pool_test::writePoolDatabase(table.competition("MS4.mdb"), two, pool_test::foughtBouts(two));
        table.start(language, teams);
        display.emplace();
        display->startBeside(table, language, teams);
    }

    platform::ScriptedDialogs& dialogs() { return display->dialogs; }

    // Waits, through the event loop, until `shows` holds; at most a few
    // seconds, far beyond a notice's delay.
    static bool eventually(const std::function<bool()>& shows) { return QTest::qWaitFor(shows, 5000); }

    bool displayShowsTheTable() { return second_pc::shown(*display) == second_pc::shown(table); }

    int language_ = 0;
    tableau_test::ShippedTableau table;
    std::optional<second_pc::SecondPc> display;
};

// How the table PC's save reaches the display.
enum class Reaches { Notice, Tick };

struct FollowCase {
    const char* name;
    bool teams;      // the team pool, its encounters fought on the score sheet
    Reaches reaches;
};

void PrintTo(const FollowCase& c, std::ostream* os)
{
    *os << c.name;
}

const FollowCase kFollowCases[] = {
    {"IndividualOnTheFilesNotice", false, Reaches::Notice},
    {"IndividualAtTheNextTick", false, Reaches::Tick},
    {"TeamOnTheFilesNotice", true, Reaches::Notice},
    {"TeamAtTheNextTick", true, Reaches::Tick},
};

class PoolDisplayFollowsTest : public ::testing::TestWithParam<std::tuple<int, FollowCase>>, protected PoolDisplayTest {};

TEST_P(PoolDisplayFollowsTest, TheDisplaysPoolSheetShowsEverySaveOfTheTablePc)
{
    const auto& [language, c] = GetParam();
    startBoth(language, c.teams);
    display->tickRefresh();
    const int code = c.teams ? second_pc::kTeams : second_pc::kFour;
    table.chooseClass(code);
    display->chooseClass(code);
    QTimer* tick = display->pools().refreshTimer();
    EXPECT_TRUE(tick->isActive());
    EXPECT_EQ(tick->interval(), tableau::kRefreshPeriodMs);
    EXPECT_EQ(display->pools().watchedPath().section(QLatin1Char('/'), -1).toUpper(),
              QStringLiteral("MS%1.MDB").arg(code));
    // On the notice alone: the ticks are stopped.
    if (c.reaches == Reaches::Notice)
        tick->stop();

    // The fight order: individual 1x2 3x4 1x3 (labels 40 to 42); the teams
    // 1x2 2x3 1x3 (30 to 32).
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const QStringList before = second_pc::shown(*display);
        if (c.teams) {
            second_pc::encounter(table, dialogs(), 30 + n, n != 1);
        } else {
            const int winners[] = {1, 3, 1};
            const int losers[] = {2, 4, 3};
            second_pc::typeBout(table, 40 + n, winners[n], losers[n], "1000", "0000");
        }
        ASSERT_EQ(dialogs().pending(), 0);
        ASSERT_NE(line(second_pc::shown(table)), line(before));
        if (c.reaches == Reaches::Tick)
            display->pools().followPoolDatabase();
        else
            EXPECT_TRUE(eventually([this] { return displayShowsTheTable(); }));
        EXPECT_EQ(line(second_pc::shown(*display)), line(second_pc::shown(table)));
    }
    if (c.reaches == Reaches::Notice) {
        screen_picture::keep(display->mainWindow(),
                             QStringLiteral("pool-display-follows-%1").arg(c.teams ? QStringLiteral("team")
                                                                                   : QStringLiteral("individual")),
                             language);
    }
    EXPECT_EQ(dialogs().messages().size(), c.teams ? 3 : 0) << "the three \"Sauvegarder\" alone";
}

INSTANTIATE_TEST_SUITE_P(Cases, PoolDisplayFollowsTest,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::ValuesIn(kFollowCases)),
                         [](const ::testing::TestParamInfo<std::tuple<int, FollowCase>>& info) {
                             return std::string(std::get<0>(info.param) == 0 ? "French" : "English") + "_"
                                    + std::get<1>(info.param).name;
                         });

class PoolDisplayTypingTest : public ::testing::TestWithParam<int>, protected PoolDisplayTest {};

// The second PC types a bout while the table PC saves another: the cells
// typed and the entry stay; saved, the second PC's sheet shows both bouts.
TEST_P(PoolDisplayTypingTest, ABoutBeingTypedIsNotWipedByTheReReading)
{
    startBoth(GetParam(), false);
    display->tickRefresh();
    table.chooseClass(second_pc::kFour);
    display->chooseClass(second_pc::kFour);
    second_pc::chooseBout(*display, 41);  // 3x4
    second_pc::type(*display, 3, 4, QStringLiteral("0010"));
    const QStringList typing = second_pc::shown(*display);
    second_pc::typeBout(table, 40, 1, 2, "1000", "0000");
    QCoreApplication::processEvents();
    display->pools().followPoolDatabase();
    EXPECT_EQ(line(second_pc::shown(*display)), line(typing));
    EXPECT_TRUE(display->pools().sheet().typedEntryPending());
    EXPECT_EQ(display->sheet().Text3(34)->text(), QStringLiteral("0010"));
    second_pc::type(*display, 4, 3, QStringLiteral("0000"));
    display->mainWindow().Command9()->click();
    EXPECT_EQ(dialogs().messages().size(), 0);
    EXPECT_FALSE(display->pools().sheet().typedEntryPending());
    // The table PC reads it at its own next re-reading: unticked, when it
    // chooses the class again.
    table.chooseClass(second_pc::kFour);
    EXPECT_EQ(line(second_pc::shown(*display)), line(second_pc::shown(table)));
    EXPECT_EQ(display->sheet().Text3(12)->text().trimmed(), QStringLiteral("1000"));
    EXPECT_EQ(display->sheet().Text3(34)->text().trimmed(), QStringLiteral("0010"));
}

// Rank boxes opened and left alone follow; typed into, they wait for
// "Enregistrer Classement".
TEST_P(PoolDisplayTypingTest, RankBoxesFollowUntilTypedInto)
{
    startBoth(GetParam(), false);
    display->tickRefresh();
    table.chooseClass(second_pc::kFour);
    display->chooseClass(second_pc::kFour);
    display->mainWindow().Command10(0)->click();
    second_pc::typeBout(table, 40, 2, 1, "1000", "0000");
    display->pools().followPoolDatabase();
    EXPECT_EQ(line(second_pc::shown(*display)), line(second_pc::shown(table)));
    EXPECT_EQ(display->sheet().Text4(1)->text(), QStringLiteral("1"));
    EXPECT_TRUE(display->mainWindow().Command10(1)->isVisible()) << "the boxes stay open";
    QLineEdit* box = display->sheet().Text4(3);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("2"));
    const QStringList typing = second_pc::shown(*display);
    second_pc::typeBout(table, 41, 3, 4, "1000", "0000");
    display->pools().followPoolDatabase();
    EXPECT_EQ(line(second_pc::shown(*display)), line(typing));
    EXPECT_EQ(box->text(), QStringLiteral("2"));
}

// Unticked, as shipped, the second PC shows what it read; ticked later in
// its parameters, its next re-reading shows what was saved meanwhile.
TEST_P(PoolDisplayTypingTest, UntickedTheDisplayKeepsWhatItReadUntilTicked)
{
    startBoth(GetParam(), false);
    table.chooseClass(second_pc::kFour);
    display->chooseClass(second_pc::kFour);
    const QStringList read = second_pc::shown(*display);
    second_pc::typeBout(table, 40, 1, 2, "1000", "0000");
    QCoreApplication::processEvents();
    display->pools().followPoolDatabase();
    EXPECT_EQ(line(second_pc::shown(*display)), line(read));
    display->tickRefresh();
    display->pools().followPoolDatabase();
    EXPECT_EQ(line(second_pc::shown(*display)), line(second_pc::shown(table)));
}

// The final block of two pools: the table PC decides the final; the second
// PC, which read the block before, cannot enter it again over that result,
// nor validate the bronze fight in its result dialog once the table PC
// decided it meanwhile; once ticked, it follows a correction of the final.
TEST_P(PoolDisplayTypingTest, TheFinalBlockFollowsAndABoutDecidedElsewhereIsNotEnteredAgain)
{
    startBoth(GetParam(), false);
    table.chooseClass(kTwoPools);
    display->chooseClass(kTwoPools);
    table.mainWindow().Command11()->click();
    display->mainWindow().Command11()->click();
    ASSERT_TRUE(display->mainWindow().FRAME2()->isVisible());
    tableau::FinalBlockView& tableBlock = *table.pools().blockView();
    tableau::FinalBlockView& displayBlock = *display->pools().blockView();
    ASSERT_EQ(displayBlock.Label5(0)->text().trimmed(), QStringLiteral("P1 A"));
    // The result dialog of the fighter clicked: an ippon to him, Validation.
    const auto validate = [](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::PoolResultDialog&>(shown);
        QTest::mouseClick(dialog.Label1(0), Qt::LeftButton);
        dialog.Commande1()->click();
    };
    const auto decide = [&](tableau::FinalBlockView& block, int clicked) {
        dialogs().driveWindow(validate);
        QTest::mouseClick(block.Label5(clicked), Qt::LeftButton);
    };
    const QString refusal = team_day::shippedText("poule", 8700, language_);
    std::optional<platform::MessageRequest> refused;
    const auto keepRefusal = [&] {
        dialogs().answerMessage([&refused](const platform::MessageRequest& request) {
            refused = request;
            return MessageAnswer::Ok;
        });
    };

    decide(tableBlock, 1);  // the final won by P2 A
    ASSERT_EQ(tableBlock.Label5(2)->text().trimmed(), QStringLiteral("P2 A"));
    EXPECT_TRUE(displayBlock.Label5(2)->text().trimmed().isEmpty());
    keepRefusal();
    QTest::mouseClick(displayBlock.Label5(0), Qt::LeftButton);
    EXPECT_EQ(dialogs().pending(), 0);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text.toStdString(), (refusal + QStringLiteral("\nP1 A - P2 A")).toStdString());
    EXPECT_EQ(dialogs().windows().count(QStringLiteral("tableau::PoolResultDialog")), 1)
        << "the table PC's; none on the second PC";
    EXPECT_EQ(displayBlock.Label5(2)->text().trimmed(), QStringLiteral("P2 A")) << "the block as it stands";

    // The bronze fight: the second PC's dialog is open while the table PC
    // decides it.
    refused.reset();
    bool closed = false;
    dialogs().driveWindow([&](QDialog& shown) {
        decide(tableBlock, 3);  // won by P1 B
        keepRefusal();
        auto& dialog = dynamic_cast<tableau::PoolResultDialog&>(shown);
        QTest::mouseClick(dialog.Label1(0), Qt::LeftButton);
        dialog.Commande1()->click();
        closed = !shown.isVisible();
    });
    QTest::mouseClick(displayBlock.Label5(4), Qt::LeftButton);  // P2 B
    EXPECT_EQ(dialogs().pending(), 0);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text.toStdString(), (refusal + QStringLiteral("\nP1 B - P2 B")).toStdString());
    EXPECT_TRUE(closed) << "nothing to correct there";
    EXPECT_EQ(displayBlock.Label5(5)->text().trimmed(), QStringLiteral("P1 B"));
    const QString winner = QStringLiteral("SELECT Nom FROM Combat WHERE Poule = ? AND Vict = '1'");
    EXPECT_EQ(pool_test::value(table.competition("MS4.mdb"), winner, {QStringLiteral("F")}).toString().trimmed(),
              QStringLiteral("P2 A"));
    EXPECT_EQ(pool_test::value(table.competition("MS4.mdb"), winner, {QStringLiteral("B")}).toString().trimmed(),
              QStringLiteral("P1 B"));

    // Ticked, the second PC follows the table PC's correction of the final.
    display->tickRefresh();
    decide(tableBlock, 0);  // won by P1 A after all
    display->pools().followPoolDatabase();
    EXPECT_EQ(displayBlock.Label5(2)->text().trimmed(), QStringLiteral("P1 A"));
}

// Both PCs run the clock: the second PC's board is open on 1x2 when the
// table PC fights and saves it on its own board. Shift+V on the second PC
// is refused, writes nothing, and its board closes, saying why; its sheet
// shows the bout as the table PC stored it, and the next bout opens a
// board that records.
TEST_P(PoolDisplayTypingTest, ABoardRefusedForABoutSavedElsewhereClosesOnThePoolAsStored)
{
    startBoth(GetParam(), true);
    table.chooseClass(second_pc::kFour);
    display->chooseClass(second_pc::kFour);
    const QString refusal = team_day::shippedText("poule", 8700, language_);
    std::optional<platform::MessageRequest> refused;
    bool closed = false;
    dialogs().driveWindow([&](QDialog& board) {
        // The table PC's board: 1x2 won by the white side, BLANC Yves.
        dialogs().driveWindow([](QDialog& tableBoard) {
            QTest::keyClick(&tableBoard, Qt::Key_I, Qt::ControlModifier);
            QTest::keyClick(&tableBoard, Qt::Key_V, Qt::ControlModifier);
        });
        second_pc::chooseBout(table, 40);
        dialogs().answerMessage([&refused](const platform::MessageRequest& request) {
            refused = request;
            return MessageAnswer::Ok;
        });
        QTest::keyClick(&board, Qt::Key_W, Qt::ShiftModifier);
        QTest::keyClick(&board, Qt::Key_V, Qt::ShiftModifier);
        closed = !board.isVisible();
        if (!closed)
            QTest::keyClick(&board, Qt::Key_F, Qt::ShiftModifier);
    });
    second_pc::chooseBout(*display, 40);
    EXPECT_EQ(dialogs().pending(), 0);
    EXPECT_TRUE(closed) << "the refused board closes";
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text.toStdString(), (refusal + QStringLiteral("\nARNAUD Leo - BLANC Yves")).toStdString());
    const QString path = table.competition("MS2.mdb");
    const QString score = QStringLiteral("SELECT score FROM Combat WHERE trim(Poule) = '1' AND trim(Combattant) = ? AND trim(Adversaire) = ?");
    EXPECT_TRUE(pool_test::value(path, score, {QStringLiteral("2"), QStringLiteral("1")}).toString().startsWith(
        QStringLiteral("1000")));
    EXPECT_EQ(line(second_pc::shown(*display)), line(second_pc::shown(table)));
    EXPECT_EQ(display->sheet().Text3(21)->text().left(4), QStringLiteral("1000"));
    EXPECT_EQ(display->sheet().Text3(12)->text().left(4), QStringLiteral("0000"));
    EXPECT_EQ(display->pools().sheet().selectedLabel(), -1);
    tableau_test::keepMessagePicture(display->mainWindow(), *refused, QStringLiteral("pool-board-refused"), language_);

    // The next bout, 3x4, records from the second PC's board.
    dialogs().driveWindow([](QDialog& board) {
        QTest::keyClick(&board, Qt::Key_I, Qt::ShiftModifier);
        QTest::keyClick(&board, Qt::Key_V, Qt::ShiftModifier);
    });
    second_pc::chooseBout(*display, 41);
    EXPECT_EQ(dialogs().pending(), 0);
    EXPECT_EQ(dialogs().messages().size(), 1) << dialogs().messages().last().text.toStdString();
    EXPECT_EQ(display->sheet().Text3(34)->text().left(4), QStringLiteral("1000"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PoolDisplayTypingTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace pool_display_follows_test
