// The scoreboard window offscreen: layout, the key table by synthetic key
// events, the hold-down window and the launcher over the main window.
#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/scoreboard/windows/hold_down_window.h"
#include "tableau/scoreboard/windows/scoreboard_launcher.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tests/tableau/scoreboard/scoreboard_draws.h"
#include "tests/tableau/tableau_fixture.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace tableau;
using scoreboard_test::BracketBoard;
using scoreboard_test::joined;
using scoreboard_test::roundTwoFile;

namespace {

// Sends one press and release of k, with modifiers m held, to widget w, so the window's key
// handling sees a synthetic event.
void pressKey(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(w, k, m);
}

// A launcher without a main window on a bracket board's draw file, and the
// dialogs it opens.
struct LauncherOn {
    // Members are built in declaration order, so the scripted dialogs exist before the launcher is
    // made and outlive it. The launcher uses the bracket board's state, clock and services, with
    // no main window.
    explicit LauncherOn(BracketBoard& t) : launcher(t.state, t.clock, t.services(), nullptr) {}
    platform::ScriptedDialogs dialogs;
    ScoreboardLauncher launcher;
};

}  // namespace

TEST(ScoreboardWindow, LaidOutToTheMainWindowsSize)
{
    BracketBoard t(roundTwoFile());
    Scoreboard& b = t.openBracket();
    ScoreboardWindow window(b, QSize(807, 597));
    // Twips per pixel: 1440 twips to the inch over the logical DPI, so 15 at 96 dpi.
    const double tpp = 1440.0 / window.logicalDpiX();
    // The horizontal scale from the layout's 12105-twip width to 807 pixels: at 96 dpi, 807 × 15 =
    // 12105, so fx is 1.
    const double fx = 807 * tpp / 12105;
    // Likewise for the height: at 96 dpi, 597 × 15 = 8955, so fy is 1.
    const double fy = 597 * tpp / 8955;
    const QRect cell = window.Label4(4)->geometry();
    // The layout's twips are scaled and turned back into pixels, within one pixel for rounding: at
    // 96 dpi, 3840 / 15 = 256.
    EXPECT_NEAR(cell.left(), 3840 * fx / tpp, 1);
    // At 96 dpi, 3870 / 15 = 258 pixels from the top.
    EXPECT_NEAR(cell.top(), 3870 * fy / tpp, 1);
    // At 96 dpi, 1335 / 15 = 89 pixels wide.
    EXPECT_NEAR(cell.width(), 1335 * fx / tpp, 1);
    // The layout's size, lowered as far as the digit's line must to fit its cell.
    EXPECT_LE(window.Label4(4)->font().pointSizeF(), 96 * fx);
    // The floor is 90% of the scaled size: at fx = 1 the digit's font lies between 86.4 and 96
    // points.
    EXPECT_GE(window.Label4(4)->font().pointSizeF(), 0.9 * 96 * fx);
    // Penalty bar 0 starts at cell 4's top-left corner and is a twelfth of the cell's height.
    const QRect bar = window.Shape2(0)->geometry();
    EXPECT_EQ(bar.left(), cell.left());
    EXPECT_EQ(bar.top(), cell.top());
    EXPECT_NEAR(bar.height(), cell.height() / 12.0, 1);
    // Presentation view: names, no cells.
    window.show();
    EXPECT_TRUE(window.Label5(0)->isVisible());
    EXPECT_FALSE(window.Label4(4)->isVisible());
    // Compared untrimmed: the name keeps the trailing spaces it carries, ten after "DURAND LUC"
    // for twenty characters.
    EXPECT_EQ(window.Label5(0)->text(), QStringLiteral("DURAND LUC          "));
    EXPECT_EQ(window.Label16()->text(), QStringLiteral("-73"));
    // Before the first key the clock's first digit reads 4.
    EXPECT_EQ(window.Digit(0)->text(), QStringLiteral("4"));
    EXPECT_TRUE(window.Label11()->isVisible()) << "a bracket fight goes back to its bracket";
}

TEST(ScoreboardWindow, KeysRunTheBoardAndItsCells)
{
    BracketBoard t(roundTwoFile());
    Scoreboard& b = t.openBracket();
    ScoreboardWindow window(b, QSize(807, 597));
    window.show();
    pressKey(&window, Qt::Key_Space);  // first key: scoring view, clock started
    EXPECT_TRUE(window.Label4(4)->isVisible());
    // The names stay, moved off the cells to the left of their rows.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(window.Label5(i)->isVisible()) << i;
        // Each name's right edge ends at or before cell 4's left edge.
        EXPECT_LE(window.Label5(i)->geometry().right(), window.Label4(4)->x()) << i;
    }
    EXPECT_TRUE(b.clock().running());
    // A running clock shows its digits green.
    EXPECT_EQ(b.digitColour(), Scoreboard::kGreen);
    pressKey(&window, Qt::Key_W, Qt::ShiftModifier);
    // Shift+W writes 1 into cell 5.
    EXPECT_EQ(window.Label4(5)->text(), QStringLiteral("1"));
    // Ctrl+P shows in three places: the penalty label, cell 7 and its bar.
    pressKey(&window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(window.Label8(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(window.Label4(7)->text(), QStringLiteral("1"));
    EXPECT_TRUE(window.Shape2(7)->isVisible());
    // Shift+Alt+W takes back the score that Shift+W gave, so cell 5 is back to 0.
    pressKey(&window, Qt::Key_W, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(window.Label4(5)->text(), QStringLiteral("0"));
    pressKey(&window, Qt::Key_I, Qt::ShiftModifier | Qt::ControlModifier);  // nothing
    pressKey(&window, Qt::Key_I, Qt::AltModifier);                           // nothing
    EXPECT_EQ(b.cells().colouredScore(), QStringLiteral("0001 "));
    // A right click on the white name's code chooses it; Ctrl+Q records and the board stays.
    QTest::mouseClick(window.Label5(2), Qt::LeftButton);
    pressKey(&window, Qt::Key_Q, Qt::ControlModifier);
    // Ctrl+Q leaves the fight open, yet the draw file's bytes already differ from the round-two
    // file: the result was written.
    EXPECT_EQ(b.ending(), Scoreboard::Ending::Open);
    EXPECT_NE(t.bytes(), joined(roundTwoFile()));
    // Space stops the clock; the digits turn magenta.
    pressKey(&window, Qt::Key_Space);
    EXPECT_FALSE(b.clock().running());
    EXPECT_EQ(b.digitColour(), Scoreboard::kMagenta);
    // Shift+A types "A": nothing; "a" hides the board.
    pressKey(&window, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_FALSE(b.hidden());
    pressKey(&window, Qt::Key_A);
    EXPECT_TRUE(b.hidden());
}

TEST(ScoreboardWindow, TimeBoxTakesATypedTime)
{
    BracketBoard t(roundTwoFile());
    Scoreboard& b = t.openBracket();
    ScoreboardWindow window(b, QSize(807, 597));
    window.show();
    // X switches to the scoring view first, so Shift+T has a clock to correct.
    pressKey(&window, Qt::Key_X);
    pressKey(&window, Qt::Key_T, Qt::ShiftModifier);
    EXPECT_TRUE(window.Text1()->isEnabled());
    // Focused and selected so the typed text replaces what the box held.
    window.Text1()->setFocus();
    window.Text1()->selectAll();
    QTest::keyClicks(window.Text1(), QStringLiteral("2:3"));
    // The clock follows the box while it is typed, before Ctrl+T: "2:3" is 2 minutes and 3
    // seconds, so the digits read 2, 0, 3.
    EXPECT_EQ(window.Digit(0)->text() + window.Digit(1)->text() + window.Digit(2)->text(), QStringLiteral("203"));
    // Ctrl+T applies the time and disables the box again.
    pressKey(window.Text1(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(window.Text1()->isEnabled());
}

TEST(ScoreboardWindow, HoldDownWindowTakesItsKeys)
{
    platform::ScriptedDialogs dialogs;
    BracketBoard t(roundTwoFile());
    Scoreboard& b = t.openBracket();
    ScoreboardWindow window(b, QSize(807, 597));
    window.show();
    pressKey(&window, Qt::Key_X);
    // The script waits for the next window shown, which Shift+O opens further down.
    dialogs.driveWindow([&](QDialog& shown) {
        auto& holdDown = dynamic_cast<HoldDownWindow&>(shown);
        // The "&" marks the letter underlined as the button's shortcut.
        EXPECT_EQ(holdDown.Command1()->text(), QStringLiteral("&Sono"));
        t.clock.advance(3000);
        b.holdDownTick();
        // Three seconds of clock and one tick leave gauge 0 at 3.
        EXPECT_EQ(holdDown.Gauge1(0)->value(), 3);
        pressKey(holdDown.Gauge1(0), Qt::Key_W, Qt::ControlModifier);  // white waza-ari
        EXPECT_EQ(b.cells().count(1), 1);
        pressKey(holdDown.Gauge1(0), Qt::Key_I, Qt::ControlModifier);  // no ippon from here
        EXPECT_EQ(b.cells().count(0), 0);
        pressKey(holdDown.Gauge1(0), Qt::Key_F12);
        EXPECT_TRUE(t.state.scoreboard.gOsaekomiBlanc);
        EXPECT_EQ(holdDown.Gauge1(3)->value(), 25);
        t.clock.advance(1000);  // the count goes on into the white holder
        b.holdDownTick();
        // Command1 toggles between Sono and Yoshi, and its text follows.
        holdDown.Command1()->click();
        EXPECT_EQ(holdDown.Command1()->text(), QStringLiteral("Y&oshi"));
        // Command2 closes the hold-down window, which hands control back to the Shift+O key press.
        holdDown.Command2()->click();
    });
    pressKey(&window, Qt::Key_O, Qt::ShiftModifier);
    EXPECT_FALSE(b.holdDownOpen());
    // Shown in two digits: the three seconds counted before F12 plus the one after make 04.
    EXPECT_EQ(window.Label15(1)->text(), QStringLiteral("04"));
    // gDureeOsaekomi1 keeps only the 3 seconds counted before the holder changed.
    EXPECT_EQ(t.state.scoreboard.gDureeOsaekomi1, 3);
    // Every scripted window was used, so the hold-down window did open.
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST(ScoreboardWindow, ValidationThroughTheLauncherShowsTheWinnerOnTheBracketLabel)
{
    tableau_test::TableauFolders folders;
    TableauState state = folders.state({});
    MainWindow feuille(state);
    BracketBoard t(roundTwoFile());
    // The main window and the launcher share the board's class and bracket, so both work on the
    // same draw file.
    state.classe = t.state.classe;
    state.bracket = t.state.bracket;
    state.run.gModifAutorisee = true;
    state.settings.gCouleurFond = 255;
    platform::ScriptedDialogs dialogs;
    ScoreboardLauncher launcher(state, t.clock, t.services(), &feuille);
    // The script runs when open() shows the board: Ctrl+K scores, then Ctrl+V validates.
    dialogs.driveWindow([&](QDialog& shown) {
        auto& board = dynamic_cast<ScoreboardWindow&>(shown);
        pressKey(&board, Qt::Key_K, Qt::ControlModifier);
        pressKey(&board, Qt::Key_V, Qt::ControlModifier);
    });
    const auto outcome = launcher.open();
    EXPECT_EQ(outcome.ending, Scoreboard::Ending::Validated);
    EXPECT_TRUE(outcome.recorded);
    // Bracket label 3 of the main window shows the winner, padded as draw names are.
    EXPECT_EQ(feuille.Etiquette1(3)->text(), QStringLiteral("PETIT MARC          "));
    // Another process reading the file sees the result.
    auto reader = common::DrawFile::open(t.path, common::DrawFile::Mode::ReadOnly);
    ASSERT_TRUE(reader.ok());
    const auto node = reader.value()->read(4);
    ASSERT_TRUE(node.ok());
    EXPECT_EQ(node.value().record.Nom, QStringLiteral("PETIT MARC"));
    EXPECT_EQ(node.value().record.Score1, QStringLiteral("0001"));
}

TEST(ScoreboardWindow, AHiddenBoardIsShownAgainAsItWas)
{
    BracketBoard t(roundTwoFile());
    LauncherOn on(t);
    platform::ScriptedDialogs& dialogs = on.dialogs;
    ScoreboardLauncher& launcher = on.launcher;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& board = dynamic_cast<ScoreboardWindow&>(shown);
        // Shift+Y scores cell 6, then "a" hides the board, so open() returns with the fight still
        // Open.
        pressKey(&board, Qt::Key_Y, Qt::ShiftModifier);
        pressKey(&board, Qt::Key_A);
    });
    EXPECT_EQ(launcher.open().ending, Scoreboard::Ending::Open);
    dialogs.driveWindow([&](QDialog& shown) {
        auto& board = dynamic_cast<ScoreboardWindow&>(shown);
        // The second open shows the hidden board as it was left, cell 6 still at 1; Shift+F then
        // closes it.
        EXPECT_EQ(board.Label4(6)->text(), QStringLiteral("1"));
        pressKey(&board, Qt::Key_F, Qt::ShiftModifier);
    });
    EXPECT_EQ(launcher.open().ending, Scoreboard::Ending::Closed);
}

TEST(ScoreboardWindow, AHiddenBoardIsLeftWhenAnotherFightOpens)
{
    // The round-2 fights of labels 1 (DURAND v PETIT into 4) and 9 (records
    // 10 and 14 into 12).
    std::vector<QByteArray> records = roundTwoFile();
    records[10] = hand_draw::handRecord({"EST", "ALS", "JC COLMAR", "MULLER PAUL", "1K", {}});
    records[14] = hand_draw::handRecord({"OUE", "BRE", "JC BREST", "LE GALL YANN", "1K", {}});
    BracketBoard t(records);
    LauncherOn on(t);
    platform::ScriptedDialogs& dialogs = on.dialogs;
    ScoreboardLauncher& launcher = on.launcher;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& board = dynamic_cast<ScoreboardWindow&>(shown);
        pressKey(&board, Qt::Key_W, Qt::ShiftModifier);  // a waza-ari to DURAND
        pressKey(&board, Qt::Key_A);
    });
    EXPECT_EQ(launcher.open().ending, Scoreboard::Ending::Open);
    // Selects label 9's fight, MULLER against LE GALL, while label 1's board lies hidden.
    t.state.bracket.gIndexEtiquette = 9;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& board = dynamic_cast<ScoreboardWindow&>(shown);
        EXPECT_EQ(board.Label5(0)->text().trimmed(), QStringLiteral("MULLER PAUL"));
        // The other fight gets a fresh board: both scores are zero, none of DURAND's waza-ari.
        EXPECT_EQ(board.board().cells().colouredScore(), QStringLiteral("0000 "));
        EXPECT_EQ(board.board().cells().whiteScore(), QStringLiteral("0000 "));
        pressKey(&board, Qt::Key_F, Qt::ShiftModifier);
    });
    EXPECT_EQ(launcher.open().ending, Scoreboard::Ending::Closed);
    // Back on the first fight: its hidden board is gone with it.
    t.state.bracket.gIndexEtiquette = 1;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& board = dynamic_cast<ScoreboardWindow&>(shown);
        // The waza-ari is gone too: opening another fight dropped the hidden board.
        EXPECT_EQ(board.board().cells().colouredScore(), QStringLiteral("0000 "));
        pressKey(&board, Qt::Key_F, Qt::ShiftModifier);
    });
    launcher.open();
    // All three scripted windows were shown.
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST(ScoreboardWindow, AFightWithAnEmptySideDoesNotOpenAndSaysWhy)
{
    // PETIT's side of the fight is still empty.
    std::vector<QByteArray> records = roundTwoFile();
    // Record 6 held PETIT; left blank, DURAND's fight has no opponent.
    records[6] = hand_draw::handRecord({});
    BracketBoard t(records);
    LauncherOn on(t);
    platform::ScriptedDialogs& dialogs = on.dialogs;
    ScoreboardLauncher& launcher = on.launcher;
    // Set before opening so the refusal can be seen to clear it.
    t.state.fight.gTourRepechage = 3;
    // The answer is queued before open() so the refusal message is answered Ok.
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    const ScoreboardLauncher::Outcome outcome = launcher.open();
    EXPECT_EQ(outcome.ending, Scoreboard::Ending::Open);
    EXPECT_FALSE(outcome.recorded);
    EXPECT_TRUE(dialogs.windows().isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(QStringLiteral("DURAND LUC n'a pas encore d'adversaire")))
        << dialogs.messages()[0].text.toStdString();
    EXPECT_EQ(t.state.fight.gTourRepechage, 0) << "no round is left for the next fight";
    // Refusing the fight leaves the draw file unchanged byte for byte.
    EXPECT_EQ(t.bytes(), joined(records));
    // A pool or team bout with a blank fighter is refused the same way.
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    // A white name of one space counts as blank, and the fight is refused with a second message
    // and no window.
    launcher.open(Scoreboard::Competitors{QStringLiteral("ARNAUD Leo"), QStringLiteral("IDF"), QStringLiteral(" "),
                                          QString()});
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(dialogs.windows().isEmpty());
}

namespace {

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    // Filters the widget's events without consuming them, so counting never stops a paint.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets each event, paints included, go on to the widget.
        return false;
    }
};

// Notes how often the watched cell had been painted when each row was written.
class PaintNotingStatistics final : public StatisticsWriter {
public:
    // Records the watched cell's paint count at the moment of writing, or -1 with no cell; the
    // returned id is the number of rows so far.
    platform::Result<qint64> appendRow(const StatisticsRow&) override
    {
        paintsAtWrite.append(cell != nullptr ? cell->paints : -1);
        return qint64(paintsAtWrite.size());
    }
    platform::Status removeRow(qint64) override { return {}; }
    const PaintCounter* cell = nullptr;
    QList<int> paintsAtWrite;
};

}  // namespace

TEST(ScoreboardWindow, AScoreKeysCellIsOnScreenBeforeItsStatisticsRowIsWritten)
{
    scoreboard_test::Board t;
    t.state.settings.gStatistique = true;
    PaintNotingStatistics statistics;
    // The board writes its statistics rows to this writer, which notes the paints.
    t.realStatistics = &statistics;
    Scoreboard& b = t.open();
    ScoreboardWindow window(b, QSize(807, 597));
    window.show();
    // Waits until the window is on screen, so later updates produce real paint events.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    pressKey(&window, Qt::Key_X);  // the scoring view
    // Lets the view switch paint before the counter is installed, so only later paints count.
    QCoreApplication::processEvents();
    PaintCounter cell(window.Label4(5));
    statistics.cell = &cell;

    pressKey(&window, Qt::Key_W, Qt::ShiftModifier);
    EXPECT_EQ(window.Label4(5)->text(), QStringLiteral("1"));
    // Right after the key the row is not yet written: the write waits for the event loop.
    EXPECT_TRUE(statistics.paintsAtWrite.isEmpty());
    QCoreApplication::processEvents();
    // One pass of the event loop: the cell painted, then its row written.
    ASSERT_EQ(statistics.paintsAtWrite.size(), 1);
    // When the row was written the cell had already painted at least once.
    EXPECT_GT(statistics.paintsAtWrite[0], 0);

    const int paintsBefore = cell.paints;
    pressKey(&window, Qt::Key_W, Qt::ShiftModifier | Qt::AltModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(statistics.paintsAtWrite.size(), 2);
    // The take-back follows the same order: a new paint before its row.
    EXPECT_GT(statistics.paintsAtWrite[1], paintsBefore);
}
