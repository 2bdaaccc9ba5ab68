// The pool sheet on the main window offscreen, as an operator at the mat
// table meets it: opening a pool class from fixture databases, labels and
// colours, navigation, typed entry with "ENREGISTRER", the board path, the
// final block with its result dialog, and nothing written without the right.

#include "platform/manual_clock.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/windows/access_code_dialog.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/frame/windows/opponent_line.h"
#include "tableau/pools/windows/final_block_view.h"
#include "tableau/pools/windows/pool_result_dialog.h"
#include "tableau/pools/windows/pool_sheet_service.h"
#include "tableau/pools/windows/pool_sheet_view.h"
#include "tableau/scoreboard/windows/pool_scoreboard.h"
#include "tableau/scoreboard/windows/scoreboard_launcher.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tests/common/category_bytes.h"
#include "tests/support/test_files.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/other_parts.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace {

using namespace tableau;
using tableau_test::TableauFolders;

// Fixture for every test here: start() writes a competition folder, builds the main window with
// the pool sheet service and pool scoreboard wired as in the application, and opens pool class
// MS3. Scripted dialogs stand in for every modal window and message box, so each test queues its
// answers before the click that raises them.
class PoolSheetWindowTest : public ::testing::Test {
protected:
    // The steps run in a fixed order. The ini and databases are written before the state is read,
    // and both services are registered before Form_Initialize. The class code is set only after
    // the window is shown, because Ouvre_Fichier_Poule reads it from the state.
    void start(const QByteArray& ini, const QList<pool_test::Fighter>& fighters, const QList<pool_test::Bout>& bouts = {})
    {
        folders.writeIni(ini);
        // The category file is written with no rows; one test deletes it afterwards to make the
        // category write fail after the pool database has taken the bout.
        test_category::writeCategory(folders.competition() + QStringLiteral("/MSEN.DBF"), {});
        // The database name MS3.mdb matches the class code set below, so Ouvre_Fichier_Poule finds
        // it in the competition folder.
        pool_test::writePoolDatabase(folders.competition() + QStringLiteral("/MS3.mdb"), fighters, bouts);
        // The state is read from the folders only after the ini is written, so settings such as
        // Chrono=1 reach it.
        state = folders.state();
        feuille = std::make_unique<MainWindow>(state);
        // The window takes ownership of the service; the raw pointer is taken before the move so
        // tests can reach the service through it.
        auto owned = std::make_unique<PoolSheetService>(state, *feuille);
        service = owned.get();
        feuille->services().pools = std::move(owned);
        // The scoreboard as main.cpp installs it.
        auto ownedBoard = std::make_unique<PoolScoreboard>(state);
        // The services struct carries only the pool board; parts.fillBoard supplies the rest of
        // the board's services.
        Scoreboard::Services boardServices;
        boardServices.pools = ownedBoard.get();
        parts.fillBoard(boardServices);
        // The launcher drives the board with the fixture's manual clock and has the main window as
        // parent.
        launcher = std::make_unique<ScoreboardLauncher>(state, clock, boardServices, feuille.get());
        // The board learns its launcher before the window takes ownership of it; ownedBoard is
        // empty after the move on the next line.
        ownedBoard->useLauncher(*launcher);
        feuille->services().poolScoreboard = std::move(ownedBoard);
        // A plain substring test on the ini text. Only the no-right test sets Password=oui, and
        // only there is the access-code script queued, before the window is initialized and shown.
        if (ini.contains("Password=oui")) {
            dialogs.driveWindow([](QDialog& shown) {
                auto& dialog = dynamic_cast<AccessCodeDialog&>(shown);
                dialog.Text1()->setText(QStringLiteral("JUDO"));  // a wrong code, then "Sans modifier": results stay locked
                dialog.Command1()->click();
                dialog.Command2()->click();
            });
        }
        // The other parts are installed before Form_Initialize, so initialization finds them in
        // place.
        parts.installIn(*feuille);
        feuille->Form_Initialize();
        feuille->show();
        state.classe.gCodeCategorie = QStringLiteral("MS3");
        // The folder ends with a slash, so the service can append file names directly.
        state.classe.gDossierCategorie = folders.competition() + QLatin1Char('/');
        service->Ouvre_Fichier_Poule();
    }

    // Dereferenced without a check, so this is valid only after a class has been opened.
    PoolSheetView& view() { return *service->view(); }
    // Label3(index) is a bout label on the sheet; each test comment names the bout, for example
    // index 30 is "1x2".
    void clickBout(int index) { QTest::mouseClick(view().Label3(index), Qt::LeftButton); }
    // Cell index is 10*i + j for fighter i against fighter j: type(2, 3, ...) reaches Text3(23),
    // the cell coloured red when bout "2x3" is chosen. selectAll makes the keys replace any text
    // already in the cell.
    void type(int i, int j, const QString& text)
    {
        QLineEdit* cell = view().Text3(10 * i + j);
        cell->selectAll();
        QTest::keyClicks(cell, text);
    }
    // The background is read from the palette's Window role, which is where the tests expect the
    // sheet to put its colours.
    QColor background(QWidget* w) const { return w->palette().color(QPalette::Window); }
    // Reads one column of the Combat row for a pool and an ordered pair of places. The column name
    // is spliced into the SQL; the pool and places are bound as parameters.
    QVariant combat(const char* column, const char* pool, int a, int b)
    {
        return pool_test::value(folders.competition() + QStringLiteral("/MS3.mdb"),
                                QStringLiteral("SELECT %1 FROM Combat WHERE Poule = ? AND Combattant = ? AND Adversaire = ?")
                                    .arg(QLatin1String(column)),
                                {QLatin1String(pool), QString::number(a), QString::number(b)});
    }

    // Pool 1 gives fighters A, B and C, and pool 2 gives ZA, ZB and ZC, as the label checks below
    // show. With two pools the final button Command11 is offered.
    static QList<pool_test::Fighter> twoPoolsOfThree()
    {
        QList<pool_test::Fighter> fighters = pool_test::pool(QStringLiteral("1"), 3);
        fighters += pool_test::pool(QStringLiteral("2"), 3, QStringLiteral("Z"));
        return fighters;
    }

    // Members are destroyed in reverse order. The launcher, declared last, goes before the clock
    // it uses and before the window it has as parent.
    TableauFolders folders;
    TableauState state;
    platform::ScriptedDialogs dialogs;
    tableau_test::OtherParts parts;
    std::unique_ptr<MainWindow> feuille;
    PoolSheetService* service = nullptr;
    platform::ManualClock clock;
    std::unique_ptr<ScoreboardLauncher> launcher;
};

// Pools of two, three, five and six fighters are stepped through with the next-pool button. Each
// pool shows exactly its rows and bout labels, and no message is raised along the way.
TEST_F(PoolSheetWindowTest, PoolsOfEverySizeShowTheirRowsAndFightOrder)
{
    QList<pool_test::Fighter> fighters = pool_test::pool(QStringLiteral("1"), 2);
    fighters += pool_test::pool(QStringLiteral("2"), 3, QStringLiteral("T"));
    fighters += pool_test::pool(QStringLiteral("3"), 5, QStringLiteral("C"));
    fighters += pool_test::pool(QStringLiteral("4"), 6, QStringLiteral("S"));
    start("[PARAM]\r\nLangue=0\r\n", fighters);
    // Four pools means no final, so Command11 is hidden even though the sheet frame is shown.
    ASSERT_TRUE(feuille->Cadre2()->isVisible());
    EXPECT_FALSE(feuille->Command11()->isVisible());  // four pools: no final
    EXPECT_EQ(view().Label1(0)->text(), QStringLiteral("A"));
    // In the pool of two, row 2 is hidden. Bout label 30 is the pool's only bout and 31 is hidden;
    // cell 12 (1 against 2) is shown and cell 13 is hidden.
    EXPECT_FALSE(view().Label1(2)->isVisible());
    EXPECT_TRUE(view().Label3(30)->isVisible());
    EXPECT_FALSE(view().Label3(31)->isVisible());
    EXPECT_TRUE(view().Text3(12)->isVisible());
    EXPECT_FALSE(view().Text3(13)->isVisible());
    EXPECT_EQ(background(view().Label3(30)), QColor(Qt::white));

    // For each pool size after the first, this is the index of the last bout label expected to be
    // visible.
    struct Step {
        int size;
        int label;
    };
    // Command7 moves to the next pool. Each step checks the last bout label and the last fighter
    // row (size - 1), and that a bout label is three characters such as "1x2".
    for (const Step& s : {Step{3, 32}, Step{5, 59}, Step{6, 74}}) {
        feuille->Command7()->click();
        EXPECT_TRUE(view().Label3(s.label)->isVisible()) << s.size;
        EXPECT_TRUE(view().Label1(s.size - 1)->isVisible()) << s.size;
        EXPECT_EQ(view().Label3(s.label)->text().size(), 3);
    }
    // The loop ends on the pool of six, whose label 65 reads "5x2".
    EXPECT_EQ(view().Label3(65)->text(), QStringLiteral("5x2"));
    feuille->Command7()->click();  // past the last pool: stays
    // Pools are counted from 1 here: the fourth pool is 4, and Command8 steps back to 3, the pool
    // of five.
    EXPECT_EQ(state.poule.gPouleCourante, 4);
    feuille->Command8()->click();
    EXPECT_EQ(state.poule.gPouleCourante, 3);
    EXPECT_EQ(view().Label3(50)->text(), QStringLiteral("4x5"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Choosing bout "2x3" colours its label and both of its cells and opens only those cells for
// typing. It swaps the next-pool button for ENREGISTRER (Command9), and saving writes the bout and
// re-ranks the pool.
TEST_F(PoolSheetWindowTest, TypedEntryColoursThePairAndEnregistrerSavesIt)
{
    start("[PARAM]\r\nLangue=0\r\n", twoPoolsOfThree());
    EXPECT_TRUE(feuille->Command11()->isVisible());
    clickBout(31);  // "2x3"
    EXPECT_EQ(background(view().Text3(23)), QColor(255, 0, 0));
    EXPECT_EQ(background(view().Label3(31)), QColor(255, 0, 0));
    EXPECT_FALSE(view().Text3(23)->isReadOnly());
    // Every cell outside the chosen pair stays read-only, for example cell 12 of bout "1x2".
    EXPECT_TRUE(view().Text3(12)->isReadOnly());
    EXPECT_TRUE(feuille->Command9()->isVisible());
    EXPECT_FALSE(feuille->Command7()->isVisible());
    // Frame1(4) is shown over the sheet and hides bout label 30 while the entry is open.
    EXPECT_TRUE(view().Frame1(4)->isVisible());
    EXPECT_FALSE(view().Label3(30)->isVisible());  // covered

    // Both mirrored cells are filled, the winner's score at (2,3) and the loser's at (3,2), each
    // with five characters.
    type(2, 3, QStringLiteral("0001 "));
    type(3, 2, QStringLiteral("1000 "));
    // The save must raise no message; on failure the first message's text is printed.
    feuille->Command9()->click();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().value(0).text.toStdString();
    EXPECT_FALSE(feuille->Command9()->isVisible());
    EXPECT_TRUE(feuille->Command7()->isVisible());
    EXPECT_TRUE(view().Text3(23)->isReadOnly());
    // After the save, place 3 has its points filled in and place 2 is ranked first. The database
    // holds 10 points for 3 against 2.
    EXPECT_EQ(view().Label4(8)->text(), QStringLiteral(" 10"));  // points of place 3
    EXPECT_EQ(view().Text4(2)->text(), QStringLiteral("1"));
    EXPECT_EQ(combat("Pts", "1", 3, 2).toString(), QStringLiteral("10"));
    // The saved bout keeps its red label while the unfought "1x2" stays white.
    EXPECT_EQ(background(view().Label3(31)), QColor(255, 0, 0));
    EXPECT_EQ(background(view().Label3(30)), QColor(Qt::white));
}

// With a typed entry still unsaved, the final block refuses to open, says why, and opens once
// ENREGISTRER has been clicked.
TEST_F(PoolSheetWindowTest, ATypedEntryIsSavedBeforeTheFinalBlockOpens)
{
    // Every bout fought but pool 1's first, typed in now; pool 2 ranked as
    // its bouts say.
    QList<pool_test::Fighter> fighters = twoPoolsOfThree();
    // Fighters 3 to 5 are pool 2's; they get ranks 1, 2 and 3 in order.
    for (int k = 3; k < 6; ++k)
        fighters[k].classement = QString::number(k - 2);
    // The "1:1x2" argument leaves pool 1's bout 1x2 out of the fought bouts, so it can be typed in
    // now.
    start("[PARAM]\r\nLangue=0\r\n", fighters, pool_test::foughtBouts(fighters, {QStringLiteral("1:1x2")}));
    ASSERT_TRUE(feuille->Command11()->isVisible());
    clickBout(30);  // "1x2"
    type(1, 2, QStringLiteral("1000 "));
    type(2, 1, QStringLiteral("0000 "));
    EXPECT_FALSE(feuille->Command11()->isVisible()) << "Finale is not offered over a typed entry";
    // Reached all the same, it says why it does not open.
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    // QAbstractButton::click still runs on a hidden button, which reaches the refusal path that an
    // operator could not see.
    feuille->Command11()->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("ENREGISTRER d'abord")))
        << dialogs.messages()[0].text.toStdString();
    // The block stays shut: FRAME2 is the final block's frame.
    EXPECT_FALSE(feuille->FRAME2()->isVisible());
    ASSERT_TRUE(feuille->Command9()->isVisible());
    feuille->Command9()->click();
    EXPECT_EQ(combat("Vict", "1", 1, 2).toString(), QStringLiteral("1"));
    ASSERT_TRUE(feuille->Command11()->isVisible());
    feuille->Command11()->click();
    EXPECT_TRUE(feuille->FRAME2()->isVisible());
    EXPECT_FALSE(feuille->Command9()->isVisible()) << "no ENREGISTRER over the final block";
    // The count is still one, so opening the block after the save raised no further message.
    EXPECT_EQ(dialogs.messages().size(), 1);
}

// Choosing sex and age through the menus refills the weight menu, which closes the open class. The
// typed entry is saved first. A chosen bout with nothing typed writes no row values.
TEST_F(PoolSheetWindowTest, ATypedEntryIsSavedWhenTheOperatorLeavesTheClass)
{
    start("[PARAM]\r\nLangue=0\r\n", twoPoolsOfThree());
    const auto chooseSeniors = [this] {
        // aboutToShow is emitted by hand because the menus are never opened offscreen. The
        // handlers attached to it run before each action is triggered.
        Q_EMIT feuille->action(Menu::sexe)->menu()->aboutToShow();
        feuille->action(Menu::masc)->trigger();
        Q_EMIT feuille->action(Menu::age)->menu()->aboutToShow();
        feuille->action(Menu::sen)->trigger();
    };
    clickBout(30);  // "1x2"
    type(1, 2, QStringLiteral("1000 "));
    type(2, 1, QStringLiteral("0000 "));
    chooseSeniors();  // the weight menu is filled again: the class closes
    EXPECT_FALSE(service->sheet().isOpen());
    EXPECT_EQ(combat("Vict", "1", 1, 2).toString(), QStringLiteral("1"));
    // The stored score is trimmed because the typed text ends in a blank.
    EXPECT_EQ(combat("score", "1", 1, 2).toString().trimmed(), QStringLiteral("1000"));

    // A bout selected with nothing typed saves nothing.
    service->Ouvre_Fichier_Poule();
    clickBout(31);  // "2x3"
    chooseSeniors();
    // Nothing was typed for "2x3", so its Vict column stays null after leaving the class.
    EXPECT_TRUE(combat("Vict", "1", 2, 3).isNull());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().value(0).text.toStdString();
}

// With Chrono=1, clicking a bout opens the scoreboard instead of typed entry. The keys pressed on
// the board are written back through the sheet: cells, points, rank and database.
TEST_F(PoolSheetWindowTest, TheBoardPathRecordsThroughTheSheet)
{
    start("[PARAM]\r\nLangue=0\r\nChrono=1\r\n", twoPoolsOfThree());
    ASSERT_TRUE(state.settings.gChrono);
    // The board is scripted before the click that opens it. Shift+W then Shift+V leave "0100" in
    // fighter 1's cell and record the win for fighter 1.
    dialogs.driveWindow([](QDialog& shown) {
        auto& board = dynamic_cast<ScoreboardWindow&>(shown);
        EXPECT_EQ(board.Label5(0)->text().trimmed(), QStringLiteral("A"));  // coloured
        EXPECT_EQ(board.Label5(1)->text().trimmed(), QStringLiteral("B"));
        QTest::keyClick(&board, Qt::Key_W, Qt::ShiftModifier);
        QTest::keyClick(&board, Qt::Key_V, Qt::ShiftModifier);
    });
    clickBout(30);  // "1x2"
    // The scoreboard is the only window raised by the click.
    EXPECT_EQ(dialogs.windows(), QStringList{"tableau::ScoreboardWindow"});
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().value(0).text.toStdString();
    // No ENREGISTRER step follows the board, since the board path records directly.
    EXPECT_FALSE(feuille->Command9()->isVisible());
    EXPECT_EQ(view().Text3(12)->text(), QStringLiteral("0100"));
    // Place 1 gets its points and rank 1 from the single recorded bout.
    EXPECT_EQ(view().Label4(6)->text(), QStringLiteral(" 7"));
    EXPECT_EQ(view().Text4(0)->text(), QStringLiteral("1"));  // ranked
    EXPECT_EQ(combat("Vict", "1", 1, 2).toString(), QStringLiteral("1"));
}

// The bout reaches the pool database, but the category write fails. The board still closes, and
// one message starts with the saved-and-ranked sentence and names MSEN.
TEST_F(PoolSheetWindowTest, ABoutSavedWhoseCategoryFileCannotBeWrittenClosesTheBoardAndSaysWhatWasNotWritten)
{
    start("[PARAM]\r\nLangue=0\r\nChrono=1\r\n", twoPoolsOfThree());
    // The pool database takes the bout; the category file is gone.
    ASSERT_TRUE(QFile::remove(folders.competition() + QStringLiteral("/MSEN.DBF")));
    bool closed = false;
    // The answer is queued before the click, so the message box raised during the save is answered
    // Ok.
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    dialogs.driveWindow([&](QDialog& shown) {
        QTest::keyClick(&shown, Qt::Key_W, Qt::ShiftModifier);
        QTest::keyClick(&shown, Qt::Key_V, Qt::ShiftModifier);
        // Whether the two keys closed the board is recorded. If the board is still visible,
        // Shift+F is sent so the script never leaves it open.
        closed = !shown.isVisible();
        if (!closed)
            QTest::keyClick(&shown, Qt::Key_F, Qt::ShiftModifier);
    });
    clickBout(30);  // "1x2"
    EXPECT_TRUE(closed) << "the board closes as saved";
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(QStringLiteral("Le combat est enregistré et la poule classée")))
        << dialogs.messages()[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("MSEN"), Qt::CaseInsensitive));
    EXPECT_EQ(combat("Vict", "1", 1, 2).toString(), QStringLiteral("1"));
    EXPECT_EQ(view().Text4(0)->text(), QStringLiteral("1"));  // ranked
    // The pair's cell is read-only again, so no typed entry stays open after the board path.
    EXPECT_TRUE(view().Text3(12)->isReadOnly());
}

// With both pools fully fought and ranked, the final block's first pair is A against ZB. A Ctrl+W,
// Ctrl+V bout on the board fills the winner box and the final's rows under pool "F".
TEST_F(PoolSheetWindowTest, TheBoardsWinnerOfTheFinalIsWrittenToTheBlock)
{
    QList<pool_test::Fighter> fighters = twoPoolsOfThree();
    // Ranks for A, B, C, ZA, ZB and ZC in order, which makes A and ZB the pool winners and B and
    // ZA the seconds.
    const char* ranks[] = {"1", "2", "3", "2", "1", "3"};
    for (int k = 0; k < 6; ++k)
        fighters[k].classement = QString::fromLatin1(ranks[k]);
    start("[PARAM]\r\nLangue=0\r\nChrono=1\r\n", fighters, pool_test::foughtBouts(fighters));
    feuille->Command11()->click();
    FinalBlockView& block = *service->blockView();
    dialogs.driveWindow([](QDialog& shown) {
        auto& board = dynamic_cast<ScoreboardWindow&>(shown);
        EXPECT_EQ(board.Label5(0)->text().trimmed(), QStringLiteral("A"));
        EXPECT_EQ(board.Label5(1)->text().trimmed(), QStringLiteral("ZB"));
        QTest::keyClick(&board, Qt::Key_W, Qt::ControlModifier);
        QTest::keyClick(&board, Qt::Key_V, Qt::ControlModifier);  // white wins
    });
    // Clicking the first finalist's block label opens the board, because Chrono=1.
    QTest::mouseClick(block.Label5(0), Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().value(0).text.toStdString();
    EXPECT_EQ(block.Label5(2)->text(), QStringLiteral("ZB"));
    // The final's rows are stored under pool "F", with finalists numbered 1 and 0. One side gets
    // Vict "1" and the other a single blank.
    EXPECT_EQ(combat("Vict", "F", 1, 0).toString(), QStringLiteral("1"));
    EXPECT_TRUE(combat("score", "F", 1, 0).toString().startsWith(QStringLiteral("0100")));
    EXPECT_EQ(combat("Vict", "F", 0, 1).toString(), QStringLiteral(" "));
}

// Password=oui makes start() run the access-code script, which leaves modification locked. A bout
// click then raises one message about the access code, and no Combat row is written.
TEST_F(PoolSheetWindowTest, WithoutTheRightABoutClickSaysSoAndWritesNothing)
{
    start("[PARAM]\r\nLangue=0\r\nPassword=oui\r\n", twoPoolsOfThree());
    ASSERT_FALSE(state.run.gModifAutorisee);
    // Counted after start(), so only the message raised by the bout click is checked.
    const qsizetype before = dialogs.messages().size();
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    clickBout(30);
    ASSERT_EQ(dialogs.messages().size(), before + 1);
    EXPECT_TRUE(dialogs.messages().last().text.contains(QStringLiteral("code d'accès")));
    EXPECT_FALSE(feuille->Command9()->isVisible());
    // The helper returns "<no row>" when the Combat table has no row for the pair.
    EXPECT_EQ(combat("Nom", "1", 1, 2).toString(), QStringLiteral("<no row>"));
    feuille->Command7()->click();  // navigation still works
    // Moving on still shows pool 2, whose first fighter is ZA.
    EXPECT_EQ(view().Label1(0)->text(), QStringLiteral("ZA"));
}

// The final block hides the sheet and all its buttons. Its result dialog names the clicked
// finalist and the opponent; validating writes the final, cancelling writes nothing, and Command12
// brings the sheet back.
TEST_F(PoolSheetWindowTest, TheFinalBlockOpensItsResultDialogAndNamesTheWinner)
{
    QList<pool_test::Fighter> fighters = twoPoolsOfThree();
    const char* ranks[] = {"1", "2", "3", "2", "1", "3"};
    for (int k = 0; k < 6; ++k)
        fighters[k].classement = QString::fromLatin1(ranks[k]);
    start("[PARAM]\r\nLangue=0\r\n", fighters, pool_test::foughtBouts(fighters));
    ASSERT_TRUE(feuille->Command7()->isVisible());
    feuille->Command11()->click();
    ASSERT_TRUE(feuille->FRAME2()->isVisible());
    EXPECT_FALSE(view().isVisible());
    // The block lies over the sheet: none of the sheet's buttons is reachable.
    for (QPushButton* b : {feuille->Command7(), feuille->Command8(), feuille->Command9(), feuille->Command10(0),
                           feuille->Command10(1), feuille->Command11()})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    FinalBlockView& block = *service->blockView();
    // Labels 0 and 1 hold the first pair (the pool winners) and 3 and 4 the second pair (the
    // seconds). The winners land in labels 2 and 5.
    EXPECT_EQ(block.Label5(0)->text(), QStringLiteral("A"));
    EXPECT_EQ(block.Label5(1)->text(), QStringLiteral("ZB"));
    EXPECT_EQ(block.Label5(3)->text(), QStringLiteral("B"));
    EXPECT_EQ(block.Label5(4)->text(), QStringLiteral("ZA"));

    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<PoolResultDialog&>(shown);
        EXPECT_EQ(dialog.Etiquette1()->text(), QStringLiteral("ZB"));
        // The other finalist under the clicked one.
        EXPECT_TRUE(dialog.opponent()->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.opponent()->nom()->text(), QStringLiteral("A"));
        // The clicked side's score starts at "0000 ". Clicking its W label raises it to "0100 ",
        // and Commande1 validates.
        EXPECT_EQ(dialog.Texte1()->text(), QStringLiteral("0000 "));
        QTest::mouseClick(dialog.Label1(1), Qt::LeftButton);  // W of the winner side
        EXPECT_EQ(dialog.Texte1()->text(), QStringLiteral("0100 "));
        dialog.Commande1()->click();
    });
    QTest::mouseClick(block.Label5(1), Qt::LeftButton);
    // The result dialog is the only window the click raises; the final itself raises no board here
    // because Chrono is off.
    EXPECT_EQ(dialogs.windows(), QStringList{"tableau::PoolResultDialog"});
    EXPECT_EQ(block.Label5(2)->text(), QStringLiteral("ZB"));
    // The stored score keeps the dialog's trailing blank.
    EXPECT_EQ(combat("score", "F", 1, 0).toString(), QStringLiteral("0100 "));
    EXPECT_EQ(combat("Vict", "F", 0, 1).toString(), QStringLiteral(" "));

    // "Annuler" writes nothing.
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<PoolResultDialog&>(shown);
        EXPECT_EQ(dialog.Etiquette1()->text(), QStringLiteral("B"));
        EXPECT_EQ(dialog.opponent()->nom()->text(), QStringLiteral("ZA"));
        // Command1 is the cancel button, as opposed to Commande1, which validates.
        dialog.Command1()->click();
    });
    QTest::mouseClick(block.Label5(3), Qt::LeftButton);
    // The second pair's row is read under pool "B" with places 3 and 4, and it stays empty after
    // cancelling.
    EXPECT_EQ(combat("score", "B", 3, 4).toString(), QString());
    EXPECT_EQ(block.Label5(5)->text(), QString());

    // Command12 closes the block, and the sheet, its navigation and Command11 come back.
    feuille->Command12()->click();
    EXPECT_FALSE(feuille->FRAME2()->isVisible());
    EXPECT_TRUE(feuille->Command11()->isVisible());
    EXPECT_TRUE(view().isVisible());
    EXPECT_TRUE(feuille->Command7()->isVisible());
    EXPECT_TRUE(feuille->Command10(0)->isVisible());
}

// The final block's result dialog shows the clicked finalist's club, league
// and code as his pool row holds them, as a bracket fight's dialog does, and
// they cannot be typed over.
TEST_F(PoolSheetWindowTest, TheFinalBlocksResultDialogShowsTheWinnersClubLeagueAndCode)
{
    // Same ranks as the other final tests; fighter 4 is ZB, given its own club and code.
    QList<pool_test::Fighter> fighters = twoPoolsOfThree();
    const char* ranks[] = {"1", "2", "3", "2", "1", "3"};
    for (int k = 0; k < 6; ++k)
        fighters[k].classement = QString::fromLatin1(ranks[k]);
    fighters[4].club = QStringLiteral("JC ZÈBRES");
    fighters[4].ir = QStringLiteral("ZBR");
    start("[PARAM]\r\nLangue=0\r\n", fighters, pool_test::foughtBouts(fighters));
    feuille->Command11()->click();
    FinalBlockView& block = *service->blockView();
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<PoolResultDialog&>(shown);
        EXPECT_EQ(dialog.Etiquette1()->text(), QStringLiteral("ZB"));
        EXPECT_EQ(dialog.Text1()->text(), QStringLiteral("JC ZÈBRES"));
        // "PARIS" is the league the pool fixture's row holds, since this test does not set it.
        EXPECT_EQ(dialog.Text3()->text(), QStringLiteral("PARIS"));
        EXPECT_EQ(dialog.Text4()->text(), QStringLiteral("ZBR"));
        // Each box is clicked and typed into, and it stays read-only, so the text checked below is
        // unchanged.
        for (QLineEdit* box : {dialog.Text1(), dialog.Text3(), dialog.Text4()}) {
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClicks(box, QStringLiteral("X"));
            EXPECT_TRUE(box->isReadOnly());
        }
        EXPECT_EQ(dialog.Text1()->text(), QStringLiteral("JC ZÈBRES"));
        dialog.Command1()->click();
    });
    QTest::mouseClick(block.Label5(1), Qt::LeftButton);
    // No scripted window is left waiting, so the dialog was raised exactly once.
    EXPECT_EQ(dialogs.pending(), 0);
}

// Counts typed into the final's result dialog, as the operator types them
// (a box, Tab, "Validation"), are the scores the block records; a count that
// is no digit is refused with the reason, and nothing is written until it is
// mended. The letters show that they count when clicked.
TEST_F(PoolSheetWindowTest, CountsTypedInTheFinalsDialogAreTheScoresRecorded)
{
    // Same ranked, fully fought pools, so the dialog opens for finalist ZB against A.
    QList<pool_test::Fighter> fighters = twoPoolsOfThree();
    const char* ranks[] = {"1", "2", "3", "2", "1", "3"};
    for (int k = 0; k < 6; ++k)
        fighters[k].classement = QString::fromLatin1(ranks[k]);
    start("[PARAM]\r\nLangue=0\r\n", fighters, pool_test::foughtBouts(fighters));
    feuille->Command11()->click();
    FinalBlockView& block = *service->blockView();
    // Focus, select all, type, then Tab, as the operator leaves a box. The dialog's handling on
    // leaving the box runs before the next step.
    const auto typeInto = [](QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(text));
        QTest::keyClick(box, Qt::Key_Tab);
    };
    QString told;
    // Every message is answered Ok and its text kept, so the refusal wording can be checked after
    // the dialog closes.
    dialogs.answerMessage([&](const platform::MessageRequest& request) {
        told = request.text;
        return platform::MessageAnswer::Ok;
    });
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<PoolResultDialog&>(shown);
        // Each of the 2 * kCounters scoring letters looks and behaves clickable: raised frame,
        // pointing-hand cursor and a tooltip.
        for (int k = 0; k < 2 * PoolResultModel::kCounters; ++k) {
            EXPECT_EQ(dialog.Label1(k)->frameShadow(), QFrame::Raised) << k;
            EXPECT_EQ(dialog.Label1(k)->cursor().shape(), Qt::PointingHandCursor) << k;
            EXPECT_FALSE(dialog.Label1(k)->toolTip().isEmpty()) << k;
        }
        // A letter in a count box is refused on validation; the dialog stays open and nothing is
        // written for the final.
        typeInto(dialog.Text2(1), "x");  // the winner's waza-ari
        dialog.Commande1()->click();
        EXPECT_TRUE(dialog.isVisible()) << "refused: the dialog stays open";
        EXPECT_EQ(combat("score", "F", 1, 0).toString(), QString());
        typeInto(dialog.Text2(1), "1");
        typeInto(dialog.Text5(3), "1");  // the loser's koka
        // With W = 1 for the winner and K = 1 for the loser, the two score texts read "0100 " and
        // "0001 ".
        EXPECT_EQ(dialog.Texte1()->text(), QStringLiteral("0100 "));
        EXPECT_EQ(dialog.Texte2()->text(), QStringLiteral("0001 "));
        dialog.Commande1()->click();
    });
    QTest::mouseClick(block.Label5(1), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(told, QStringLiteral("Le compte W du vainqueur est « x » : un compte est un chiffre de 0 à 9."));
    EXPECT_EQ(block.Label5(2)->text(), QStringLiteral("ZB"));
    EXPECT_EQ(combat("score", "F", 1, 0).toString(), QStringLiteral("0100 "));
    EXPECT_EQ(combat("score", "F", 0, 1).toString(), QStringLiteral("0001 "));
}

// The window's title names the pool class, as it names a bracket class,
// not the class shown before it.
TEST_F(PoolSheetWindowTest, TheTitleNamesThePoolClass)
{
    // The class's .par file holds two header lines. The expected title joins the weight with both
    // lines, separated by blanks.
    test_files::write(folders.competition() + QStringLiteral("/MSen.par"),
                      "OPEN DE NORMANDIE\r\n12 mars, Rouen\r\n");
    start("[PARAM]\r\nLangue=0\r\n", twoPoolsOfThree());
    // A stale title from another class; reopening must replace it entirely.
    feuille->setWindowTitle(QStringLiteral("-73 TOURNOI"));
    state.classe.gPoidsCategorie = QStringLiteral("-81");
    // Reopening after setting the weight rebuilds the title from the weight and the .par lines.
    service->Ouvre_Fichier_Poule();
    EXPECT_EQ(feuille->windowTitle(), QStringLiteral("-81 OPEN DE NORMANDIE 12 mars, Rouen"));
}

// No MS9.mdb exists, so opening raises the folder chooser and no message; the chooser is rejected.
TEST_F(PoolSheetWindowTest, AMissingDatabaseOffersTheChooser)
{
    start("[PARAM]\r\nLangue=0\r\n", twoPoolsOfThree());
    state.classe.gCodeCategorie = QStringLiteral("MS9");
    dialogs.driveWindow([](QDialog& shown) { shown.reject(); });
    service->Ouvre_Fichier_Poule();
    EXPECT_EQ(dialogs.windows(), QStringList{"tableau::FolderChooser"});
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Names and clubs as long as their fields, a pool of five with bouts
// entered and a pool of three, in both languages: the sheet, the final
// block and its result dialog as the operator sees them.
TEST_F(PoolSheetWindowTest, TheSheetWithBoutsEnteredShowsEverythingInTheChosenLanguage)
{
    // Each name fills twenty characters, and the W names and clubs are the widest strings the
    // fields can hold.
    const QStringList names = {"DELACROIX-MARTIN JEA", "BEAUMARCHAIS-DUVAL P", "WWWWWWWWWWWWWWWWWWWW",
                               "MONTMORENCY LAVAL AN", "O'NEILL-DUPUIS MARIE", "ZA", "ZB", "ZC"};
    QList<pool_test::Fighter> fighters;
    for (int k = 0; k < names.size(); ++k) {
        pool_test::Fighter f;
        // The first five fighters form pool 1 with places 1 to 5, and the last three form pool 2
        // with places 1 to 3.
        f.poule = k < 5 ? QStringLiteral("1") : QStringLiteral("2");
        f.place = QString::number(k < 5 ? k + 1 : k - 4);
        f.nom = names[k];
        f.club = k % 2 == 0 ? QStringLiteral("JUDO CLUB NORD ") : QStringLiteral("WWWWWWWWWWWWWWW");
        f.classement = QStringList{"1", "2", "3", "4", "5", "2", "1", "3"}[k];
        fighters.append(f);
    }
    // Names, clubs and the block's fixed words; these texts and the bout labels gathered below are
    // passed to each tableau_test::lookAt call.
    QStringList data = names;
    data << QStringLiteral("JUDO CLUB NORD") << QStringLiteral("WWWWWWWWWWWWWWW") << QStringLiteral("IDF")
         << QStringLiteral("A") << QStringLiteral("B") << QStringLiteral("Tableau");
    // The scoring letters of the result dialog: I, W, Y, K and P in every language.
    data << QStringLiteral("I") << QStringLiteral("W") << QStringLiteral("Y") << QStringLiteral("K") << QStringLiteral("P");
    // The shipped texts are used so both languages show their real labels.
    tableau_test::useShippedTexts(folders);
    for (int language : {0, 1}) {
        // The database is removed so start() writes it anew for each language, with the same three
        // bouts unfought.
        QFile::remove(folders.competition() + QStringLiteral("/MS3.mdb"));
        // The bouts entered below are the pools' last unfought ones.
        start(QByteArrayLiteral("[PARAM]\r\nLangue=") + QByteArray::number(language) + "\r\n", fighters,
              pool_test::foughtBouts(fighters, {QStringLiteral("1:1x2"), QStringLiteral("1:3x4"), QStringLiteral("1:1x3")}));
        // Every bout label's text is added, in the language being checked.
        for (const ClickLabel* order : view().findChildren<ClickLabel*>())
            data << order->text().trimmed();
        // Clicks only the visible label with the bout's text, types the pair's two mirrored cells,
        // then saves with ENREGISTRER.
        const auto enter = [&](const QString& bout, int a, int b, const QString& first, const QString& second) {
            for (ClickLabel* order : view().findChildren<ClickLabel*>()) {
                if (order->isVisible() && order->text().trimmed() == bout)
                    QTest::mouseClick(order, Qt::LeftButton);
            }
            type(a, b, first);
            type(b, a, second);
            feuille->Command9()->click();
        };
        enter(QStringLiteral("1x2"), 1, 2, QStringLiteral("1000 "), QStringLiteral("0000 "));
        enter(QStringLiteral("3x4"), 3, 4, QStringLiteral("0010H"), QStringLiteral("0100 "));
        enter(QStringLiteral("1x3"), 1, 3, QStringLiteral("0001 "), QStringLiteral("0000 "));
        // All three saves must raise no message.
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().value(0).text.toStdString();
        // Every name row reads white on blue, and the widest name and club
        // have a blank's room to spare in their boxes.
        for (int k = 0; k < 5; ++k) {
            for (int index : {k, 6 + k, 12 + k}) {
                QLabel* l = view().Label1(index);
                EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::white)) << index;
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()) + l->fontMetrics().averageCharWidth(),
                          l->contentsRect().width())
                    << l->text().toStdString();
            }
        }
        tableau_test::lookAt(folders, *feuille, QStringLiteral("pool-sheet"), language, data);

        // Pools are fully fought once the three entries are saved, so the final block opens.
        feuille->Command11()->click();
        ASSERT_TRUE(feuille->FRAME2()->isVisible());
        tableau_test::lookAt(folders, *feuille, QStringLiteral("pool-final-block"), language, data);
        dialogs.driveWindow([&](QDialog& shown) {
            auto& dialog = dynamic_cast<PoolResultDialog&>(shown);
            tableau_test::lookAt(folders, dialog, QStringLiteral("resultat-poule"), language, data);
            dialog.Command1()->click();
        });
        // Opens the result dialog for the second finalist; the script above only looks and
        // cancels.
        QTest::mouseClick(service->blockView()->Label5(1), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0);
        // The launcher goes before the window, in the same order as the fixture's own destruction,
        // so the next start never has the old window alive beside the new one.
        launcher.reset();
        feuille.reset();
    }
}

}  // namespace
