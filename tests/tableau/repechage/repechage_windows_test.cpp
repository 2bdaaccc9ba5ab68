// The repechage windows offscreen, as an operator meets them from the menu
// "&Rep.": the ladder of a bracket up to 64 with its result dialog, the
// two-sheet repechage over 64 and the systematic view.

#include "common/draw_file.h"
#include "platform/record_file.h"
#include "platform/ui/scripted_dialogs.h"
#include "repechage_bench.h"
#include "tableau/frame/windows/opponent_line.h"
#include "tableau/frame/windows/vb_colour.h"
#include "tableau/repechage/windows/repechage_ladder_window.h"
#include "tableau/repechage/windows/repechage_result_dialog.h"
#include "tableau/repechage/windows/repechage_windows.h"
#include "tableau/repechage/windows/systematic_repechage_window.h"
#include "tableau/repechage/windows/two_sheet_repechage_window.h"
#include "tests/support/test_files.h"
#include "tests/tableau/tableau_fixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

using platform::MessageAnswer;
using repechage_draws::competitor;
using repechage_draws::drawOf;
using repechage_draws::Fields;
using repechage_draws::handRecord;
using repechage_draws::HandDraw;
using repechage_draws::hundred;
using repechage_draws::recordOf;
using tableau::RepechageLadderWindow;
using tableau::TwoSheetRepechageWindow;

// Set as the upper half's background; box 0 of the ladder must show it as converted by
// fromVbColour.
constexpr unsigned kUpperColour = 0xC0C0FF;

class RepechageWindowsTest : public ::testing::Test, protected repechage_draws::RepechageBench {
protected:
    void SetUp() override
    {
        // Both repechage flags on (the double tables), refresh on, and a class of 64, so the
        // ladder is used rather than the two sheets.
        state = folders.state();
        state.run.gModifAutorisee = true;
        state.settings.gDoubleRep = true;
        state.settings.gSimpleRep = true;
        state.settings.gRafraichir = true;
        state.settings.gCouleurFond1 = kUpperColour;
        state.classe.gNbCombattants = 64;
        // Every fight window is given, as the program gives them; a test that
        // opens one puts its own in its place.
        fights.scoreboard = [] { ADD_FAILURE() << "a scoreboard opened"; };
        fights.teamEncounter = [] { ADD_FAILURE() << "an encounter sheet opened"; };
        fights.techniqueWindow = [] { ADD_FAILURE() << "a technique window opened"; };
        fights.bracketResultDialog = [](const tableau::ResultDialogValues&, const common::Enreg_Tirage&) {
            ADD_FAILURE() << "the bracket's result dialog opened";
            // An empty answer, as if the dialog were closed without a button.
            return std::optional<std::pair<tableau::ResultDialogButton, tableau::ResultDialogValues>>();
        };
    }

    // openDraw writes the draw up to the last record and opens it.
    void open(const HandDraw& d, int last) { openDraw(d, last); }

    // A bracket of 64 played so that both halves of the ladder have entries.
    static HandDraw played64()
    {
        HandDraw d = drawOf(64);
        d.play(0, 5);
        return d;
    }

    // Reads from disk, so it shows what the windows wrote.
    QByteArray record(int n) const { return recordOf(test_files::read(path), n); }
};

// Texts are compared as shown, padding included.
QString box(const RepechageLadderWindow& w, int i)
{
    return w.Label1(i)->text();
}

// Walks half 1, goes to half 2 with Command1, back with Command2, scrolls, and closes with
// Command4.
TEST_F(RepechageWindowsTest, LadderWalkThroughBothHalves)
{
    mainWindow.resize(1200, 780);
    open(played64(), 197);
    bool walked = false;
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& w = dynamic_cast<RepechageLadderWindow&>(dialog);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Repéchage -> 1"));
        EXPECT_EQ(box(w, 0), QStringLiteral("COMBATTANT 2"));
        EXPECT_EQ(box(w, 16), QStringLiteral("COMBATTANT 49"));
        // Both flags: the double tables, every box shown.
        for (int i = 0; i < 17; ++i)
            EXPECT_TRUE(w.Label1(i)->isVisibleTo(&w)) << i;
        // Box 0 carries the upper half's colour; boxes 2, 13 and 15 carry the fixed colours
        // checked here.
        EXPECT_EQ(w.Label1(0)->palette().color(QPalette::Window), tableau::fromVbColour(kUpperColour));
        EXPECT_EQ(w.Label1(2)->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xE0));
        EXPECT_EQ(w.Label1(13)->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_EQ(w.Label1(15)->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x00));
        EXPECT_TRUE(w.Command1()->isVisibleTo(&w));
        // Command2 leads back to half 1, so it is hidden while half 1 is shown.
        EXPECT_FALSE(w.Command2()->isVisibleTo(&w));
        // The refresh timer ticks every 2800 ms.
        EXPECT_EQ(w.Timer1()->interval(), 2800);
        // Every name fits its box.
        for (int i = 0; i < 17; ++i)
            EXPECT_LE(w.Label1(i)->sizeHint().width(), w.Label1(i)->width()) << i;
        w.Command1()->click();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Repéchage -> 2"));
        EXPECT_EQ(box(w, 0), QStringLiteral("COMBATTANT 34"));
        EXPECT_EQ(box(w, 16), QStringLiteral("COMBATTANT 17"));
        // Half 2 is read from the base 32.
        EXPECT_EQ(state.repechage.gBaseRep, 32);
        w.Command2()->click();
        EXPECT_EQ(box(w, 0), QStringLiteral("COMBATTANT 2"));
        // Both a middle and a far value of the bar leave Frame1 at -200.
        w.HScroll1()->setValue(1500);
        EXPECT_EQ(w.Frame1()->x(), -200);
        w.HScroll1()->setValue(31000);
        EXPECT_EQ(w.Frame1()->x(), -200);
        w.Command4()->click();
        walked = true;
    });
    windows->rep_Click();
    EXPECT_TRUE(walked);
    // Only the ladder opened: no result dialog or message box came with the walk.
    EXPECT_EQ(dialogs.windows(), QList<QString>{QStringLiteral("tableau::RepechageLadderWindow")});
}

TEST_F(RepechageWindowsTest, SimpleTablesHideTheSecondLadder)
{
    // Simple tables only: boxes 8 to 12 and 14 to 16 belong to the double tables and are hidden,
    // and box 13 takes competitor 17.
    state.settings.gDoubleRep = false;
    open(played64(), 197);
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& w = dynamic_cast<RepechageLadderWindow&>(dialog);
        for (int i = 0; i < 17; ++i) {
            const bool doubleOnly = (i >= 8 && i <= 12) || i >= 14;
            EXPECT_EQ(w.Label1(i)->isVisibleTo(&w), !doubleOnly) << i;
        }
        EXPECT_EQ(box(w, 13), QStringLiteral("COMBATTANT 17"));
        dialog.accept();
    });
    windows->rep_Click();
}

TEST_F(RepechageWindowsTest, NeitherFlagSaysWhyTheLadderIsEmpty)
{
    state.settings.gDoubleRep = false;
    state.settings.gSimpleRep = false;
    open(played64(), 197);
    // The answer is queued before the click that shows the message.
    dialogs.answerMessage(MessageAnswer::Ok);
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& w = dynamic_cast<RepechageLadderWindow&>(dialog);
        for (int i = 0; i < 17; ++i)
            EXPECT_TRUE(box(w, i).isEmpty());
        dialog.accept();
    });
    windows->rep_Click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("repêchage")));
}

// The timer reads the file only once a first result has been given through the dialog; before that
// another PC's write stays unseen.
TEST_F(RepechageWindowsTest, RefreshWaitsForTheFirstResultDialog)
{
    HandDraw d = played64();
    open(d, 197);
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& w = dynamic_cast<RepechageLadderWindow&>(dialog);
        EXPECT_FALSE(state.bracket.gRafraichirRep);
        // Another PC records the fight 130 meanwhile.
        auto other = platform::RecordFile::open(path, 91, platform::RecordFile::Mode::ReadWriteExisting);
        ASSERT_TRUE(other.ok());
        ASSERT_TRUE(other.value()->write(130, handRecord(competitor(77))).ok());
        // Refresh still off: box 1 stays blank though 130 now holds competitor 77.
        w.Timer1_Timer();
        EXPECT_EQ(box(w, 1), QString());
        // A first result through the dialog switches the refresh on.
        dialogs.driveWindow([&](QDialog& result) {
            auto& r = dynamic_cast<tableau::RepechageResultDialog&>(result);
            r.Texte1()->setText(QStringLiteral("1000 "));
            r.Commande1()->click();
        });
        w.Label1_Click(4);
        EXPECT_TRUE(state.bracket.gRafraichirRep);
        // The winner's box is filled straight after validation, not at the next tick.
        EXPECT_EQ(box(w, 3), QStringLiteral("COMBATTANT 5"));  // the winner's whole name at once
        w.Timer1_Timer();
        // Refresh on: the tick shows the other PC's write and keeps the new winner.
        EXPECT_EQ(box(w, 1), QStringLiteral("COMBATTANT 77"));
        EXPECT_EQ(box(w, 3), QStringLiteral("COMBATTANT 5"));
        dialog.accept();
    });
    windows->rep_Click();
}

// The first score refused ("0000X") is named first; once it passes, the lowercase "0000h" is named
// as the second. The dialog stays open until both pass, and Enter in the first box validates.
TEST_F(RepechageWindowsTest, ResultDialogRefusesACodeThenValidates)
{
    open(played64(), 197);
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& w = dynamic_cast<RepechageLadderWindow&>(dialog);
        dialogs.driveWindow([&](QDialog& result) {
            auto& r = dynamic_cast<tableau::RepechageResultDialog&>(result);
            EXPECT_EQ(r.Etiquette1()->text(), QStringLiteral("COMBATTANT 2"));
            EXPECT_EQ(r.Text1()->text(), QStringLiteral("CLUB 2"));
            // His opponent in the fight, the other competitor of the pair.
            const bool first = state.fight.gRec1 == state.repechage.gRecSource;
            const QString other = (first ? state.fight.gNom2 : state.fight.gNom1).trimmed();
            EXPECT_FALSE(other.isEmpty());
            EXPECT_NE(other, QStringLiteral("COMBATTANT 2"));
            EXPECT_TRUE(r.opponent()->isVisibleTo(&r));
            EXPECT_EQ(r.opponent()->nom()->text().trimmed(), other);
            EXPECT_EQ(r.Texte1()->text(), QString()) << "nothing fought: an empty box to type into";
            EXPECT_EQ(r.Commande1()->text(), QStringLiteral("Validation"));
            r.Texte1()->setText(QStringLiteral("0000X"));
            r.Texte2()->setText(QStringLiteral("0000h"));
            dialogs.answerMessage(MessageAnswer::Ok);
            r.Commande1()->click();
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("premier")));
            // The message lists the accepted fifth characters.
            EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("1,2,3,4,B,A,H,W,M,F")));
            r.Texte1()->setText(QStringLiteral("1000 "));
            dialogs.answerMessage(MessageAnswer::Ok);
            r.Commande1()->click();
            ASSERT_EQ(dialogs.messages().size(), 2);
            EXPECT_TRUE(dialogs.messages()[1].text.contains(QStringLiteral("second")));
            EXPECT_TRUE(r.isVisible());
            r.Texte2()->setText(QStringLiteral("0000H"));
            r.Texte3()->setText(QStringLiteral("Harai"));
            // Enter in the first score validates.
            Q_EMIT r.Texte1()->returnPressed();
        });
        w.Label1_Click(0);
        EXPECT_EQ(box(w, 1), QStringLiteral("COMBATTANT 2"));
        dialog.accept();
    });
    windows->rep_Click();
    Fields won = competitor(2);
    // The winner's first link points to his opponent 131; the technique is stored in lowercase.
    won.links = {131, 0, 0, 0, 0, 0, 0, 0};
    won.score1 = "1000 ";
    won.score2 = "0000H";
    won.texte = "harai";
    EXPECT_TRUE(test_files::sameBytes(handRecord(won), record(130)));
}

// As in the bracket's result dialog, the winner's club, league and code are
// shown and cannot be typed over: his record keeps the club every printout
// and medal list reads.
TEST_F(RepechageWindowsTest, TheWinnersClubLeagueAndCodeAreShownAndCannotBeTypedOver)
{
    // Box 0's fight is record 130, competitor 2 against the entry 131.
    open(played64(), 197);
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& w = dynamic_cast<RepechageLadderWindow&>(dialog);
        dialogs.driveWindow([&](QDialog& result) {
            auto& r = dynamic_cast<tableau::RepechageResultDialog&>(result);
            const QString shown[] = {r.Text1()->text(), r.Text3()->text(), r.Text4()->text()};
            EXPECT_EQ(shown[0], QStringLiteral("CLUB 2"));
            // Each box is clicked, selected and typed into; being read-only and out of the focus
            // chain, it keeps its text.
            for (QLineEdit* typedOver : {r.Text1(), r.Text3(), r.Text4()}) {
                QTest::mouseClick(typedOver, Qt::LeftButton);
                typedOver->selectAll();
                QTest::keyClicks(typedOver, QStringLiteral("JC TYPO"));
                EXPECT_TRUE(typedOver->isReadOnly());
                EXPECT_EQ(typedOver->focusPolicy(), Qt::NoFocus);
            }
            EXPECT_EQ(r.Text1()->text(), shown[0]);
            EXPECT_EQ(r.Text3()->text(), shown[1]);
            EXPECT_EQ(r.Text4()->text(), shown[2]);
            r.Texte1()->setText(QStringLiteral("1000 "));
            r.Texte2()->setText(QStringLiteral("0000 "));
            r.Commande1()->click();
        });
        w.Label1_Click(0);
        dialog.accept();
    });
    windows->rep_Click();
    EXPECT_EQ(dialogs.pending(), 0);
    // The fight's node carries the winner's club as his record holds it.
    EXPECT_EQ(record(130).mid(13, 15), QByteArray("CLUB 2         "));
}

// The fight 130 already won by competitor 3: the dialog shows his scores, and Annuler keeps the
// record and the box as they were.
TEST_F(RepechageWindowsTest, AnnulerKeepsADecidedFightAndItsBox)
{
    HandDraw d = played64();
    Fields decided = competitor(3);
    decided.links = {129, 0, 0, 0, 0, 0, 0, 0};
    decided.score1 = "1000 ";
    decided.score2 = "0000 ";
    d.at(130) = decided;
    open(d, 197);
    const QByteArray original = record(130);
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& w = dynamic_cast<RepechageLadderWindow&>(dialog);
        dialogs.driveWindow([&](QDialog& result) {
            auto& r = dynamic_cast<tableau::RepechageResultDialog&>(result);
            // The stored "1000 " is shown trimmed.
            EXPECT_EQ(r.Texte1()->text(), QStringLiteral("1000"));  // the earlier result, without its padding
            EXPECT_EQ(record(130), original);                       // no provisional winner in the file
            r.Command1()->click();
        });
        w.Label1_Click(0);
        EXPECT_EQ(box(w, 1), QStringLiteral("COMBATTANT 3"));
        EXPECT_TRUE(state.repechage.gCopieAutorisee);
        dialog.accept();
    });
    windows->rep_Click();
    EXPECT_EQ(record(130), original);
}

// Box 15 and a click without the right open nothing; with the fight clock the scoreboard opens
// instead of the dialog; on the technique PC the technique window opens on the fight's records.
// The file stays unchanged throughout.
TEST_F(RepechageWindowsTest, ClicksThatOpenNothing)
{
    int boards = 0;
    fights.scoreboard = [&] { ++boards; };
    int techniqueOpened = 0;
    fights.techniqueWindow = [&] {
        ++techniqueOpened;
        EXPECT_EQ(state.fight.gRec1, 129);
        EXPECT_EQ(state.fight.gRec2, 131);
        EXPECT_EQ(state.fight.gRecCombat, 130);
    };
    open(played64(), 197);
    QByteArray before;
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& w = dynamic_cast<RepechageLadderWindow&>(dialog);
        before = test_files::read(path);
        w.Label1_Click(15);
        state.run.gModifAutorisee = false;
        w.Label1_Click(0);
        // The fight clock: the board alone records; a board closed without
        // a result leaves the file as it was.
        state.run.gModifAutorisee = true;
        state.settings.gChrono = true;
        w.Label1_Click(2);
        EXPECT_EQ(boards, 1);
        EXPECT_TRUE(dialogs.messages().isEmpty());
        // The technique PC: nothing copied before its window.
        state.settings.gChrono = false;
        state.settings.gStatTechnique = true;
        w.Label1_Click(0);
        EXPECT_EQ(techniqueOpened, 1);
        // The repechage flag is cleared again once the technique window has returned.
        EXPECT_FALSE(state.fight.gCombatRepechage);
        dialog.accept();
    });
    windows->rep_Click();
    // No result dialog opened: only the ladder is listed.
    EXPECT_EQ(dialogs.windows().size(), 1);
    EXPECT_EQ(test_files::read(path), before);
}

TEST_F(RepechageWindowsTest, ScoreboardGetsTheFightOfTheBronzeBox)
{
    // The second half's repechage final is won (176): its bronze fight has
    // both competitors.
    HandDraw d = played64();
    // 176 holds competitor 34, so the bronze fight 192 has both 176 and 190.
    d.at(176) = competitor(34);
    open(d, 197);
    state.settings.gChrono = true;
    int opened = 0;
    fights.scoreboard = [&] {
        ++opened;
        EXPECT_EQ(state.fight.gRec1, 176);
        EXPECT_EQ(state.fight.gRec2, 190);
        EXPECT_EQ(state.fight.gRecCombat, 192);
        EXPECT_TRUE(state.fight.gCombatRepechage);
        EXPECT_EQ(state.fight.gNom2, QStringLiteral("COMBATTANT 17       "));
        EXPECT_EQ(state.fight.gTourRepechage, 5);
        EXPECT_TRUE(state.scoreboard.gBlancMemo);
    };
    // Rebuilt after open with the scoreboard callback set above.
    windows = std::make_unique<tableau::RepechageWindows>(state, &mainWindow, [this] { return file.get(); }, fights);
    const QByteArray before = test_files::read(path);
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& w = dynamic_cast<RepechageLadderWindow&>(dialog);
        // Box 16 of half 2 is the bronze box.
        w.Command1()->click();
        w.Label1_Click(16);
        dialog.accept();
    });
    windows->rep_Click();
    EXPECT_EQ(opened, 1);
    // The flag holds only while the scoreboard is open.
    EXPECT_FALSE(state.fight.gCombatRepechage);
}

// A box whose opponent's entry stays empty for good advances alone, without a board or a dialog.
TEST_F(RepechageWindowsTest, ALoneCompetitorAdvancesAsAByeWithoutABoard)
{
    // Competitor 1 reached the semi-final past a bye: the first entry of the
    // ladder stays empty, so competitor 3 (box 2) has nobody to fight.
    HandDraw d = drawOf(17);
    // Record 3 blank, so competitor 1 reaches the semi-final past a bye.
    d.at(3) = Fields{};
    d.play(0, 4);
    open(d, 197);
    state.settings.gChrono = true;
    int boards = 0;
    fights.scoreboard = [&] { ++boards; };
    windows = std::make_unique<tableau::RepechageWindows>(state, &mainWindow, [this] { return file.get(); }, fights);
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& w = dynamic_cast<RepechageLadderWindow&>(dialog);
        ASSERT_EQ(box(w, 0), QString());
        ASSERT_EQ(box(w, 2), QStringLiteral("COMBATTANT 3"));
        w.Label1_Click(2);
        EXPECT_EQ(box(w, 1), QStringLiteral("COMBATTANT 3"));
        // Box 4's fight has its opponent now: the board opens.
        w.Label1_Click(4);
        dialog.accept();
    });
    windows->rep_Click();
    EXPECT_EQ(boards, 1);
    Fields advanced = competitor(3);
    advanced.links[0] = 129;
    // The bye writes competitor 3 into 130 with his first link pointing to 129 and no score.
    EXPECT_TRUE(test_files::sameBytes(handRecord(advanced), record(130)));
    EXPECT_EQ(state.fight.gTourRepechage, 0);
    EXPECT_EQ(state.scoreboard.gTourMemo, 100);
}

// The same refusal and message whichever window would follow, and no box, flag or record changes.
TEST_F(RepechageWindowsTest, AFightWhoseOpponentIsNotKnownYetOpensNothingAndSaysWhy)
{
    // No repechage fight is fought yet: box 4 (entry 134) meets the winner
    // of 129 against 131, in record 130, still empty.
    open(played64(), 197);
    int boards = 0;
    int techniques = 0;
    fights.scoreboard = [&] { ++boards; };
    fights.techniqueWindow = [&] { ++techniques; };
    windows = std::make_unique<tableau::RepechageWindows>(state, &mainWindow, [this] { return file.get(); }, fights);
    QByteArray before;
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& w = dynamic_cast<RepechageLadderWindow&>(dialog);
        before = test_files::read(path);
        const struct {
            const char* way;
            bool chrono;
            bool technique;
        } ways[] = {{"the result dialog", false, false}, {"the scoreboard", true, false}, {"the technique PC", false, true}};
        for (const auto& way : ways) {
            SCOPED_TRACE(way.way);
            state.settings.gChrono = way.chrono;
            state.settings.gStatTechnique = way.technique;
            const qsizetype told = dialogs.messages().size();
            dialogs.answerMessage(MessageAnswer::Ok);
            w.Label1_Click(4);
            ASSERT_EQ(dialogs.messages().size(), told + 1);
            EXPECT_TRUE(dialogs.messages().last().text.contains(QStringLiteral("n'a pas encore d'adversaire")))
                << dialogs.messages().last().text.toStdString();
            EXPECT_EQ(box(w, 3), QString());
            EXPECT_FALSE(state.fight.gCombatRepechage);
        }
        dialog.accept();
    });
    windows->rep_Click();
    EXPECT_EQ(boards, 0);
    EXPECT_EQ(techniques, 0);
    EXPECT_EQ(dialogs.windows().size(), 1) << "no result dialog opened";
    EXPECT_EQ(test_files::read(path), before);
}

// On the two-sheet window, an unfought opponent and an empty fight each give their message and
// open no dialog; a competitor left alone for good is carried through two byes.
TEST_F(RepechageWindowsTest, OverSixtyFourALoneCompetitorAdvancesAndAnUnknownOpponentOpensNothing)
{
    // Sheet 2 holds 36 competitors: its second semi-finalist (396) beat
    // two, then passed byes, so the lower ladder's entries of rounds 3 to 5
    // (165, 167, 169) stay empty for good.
    state.classe.gNbCombattants = 100;
    int dialogsOpened = 0;
    std::optional<std::pair<tableau::ResultDialogButton, tableau::ResultDialogValues>> answer;
    fights.bracketResultDialog = [&](const tableau::ResultDialogValues& shown, const common::Enreg_Tirage&) {
        ++dialogsOpened;
        tableau::ResultDialogValues won = shown;
        won.score1 = QStringLiteral("1000 ");
        answer = std::make_pair(tableau::ResultDialogButton::Validation, won);
        return answer;
    };
    open(hundred(), 492);
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& w = dynamic_cast<TwoSheetRepechageWindow&>(dialog);
        // Shows sheet 2.
        w.Command1(1)->click();
        ASSERT_EQ(w.Text1(7)->text(), QString());
        // The upper ladder's entry of round 3 (box 2, record 155) meets the
        // winner of 151 against 153, not fought yet.
        dialogs.answerMessage(MessageAnswer::Ok);
        w.Text1_Click(2);
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("n'a pas encore d'adversaire")));
        // Nobody at all in 162 yet.
        dialogs.answerMessage(MessageAnswer::Ok);
        w.Text1_Click(14);
        ASSERT_EQ(dialogs.messages().size(), 2);
        EXPECT_TRUE(dialogs.messages()[1].text.contains(QStringLiteral("aucun combattant")));
        EXPECT_EQ(dialogsOpened, 0);
        // The lower ladder's first fight, then its winner alone for good:
        // two byes carry him on without a dialog.
        w.Text1_Click(5);
        EXPECT_EQ(dialogsOpened, 1);
        const QString winner = w.Text1(14)->text();
        ASSERT_FALSE(winner.trimmed().isEmpty());
        // Box 14 alone: one click carries him to box 15, a second to box 16, without a dialog.
        w.Text1_Click(14);
        EXPECT_EQ(w.Text1(15)->text(), winner);
        w.Text1_Click(15);
        EXPECT_EQ(w.Text1(16)->text(), winner);
        EXPECT_EQ(dialogsOpened, 1);
        w.Command2()->click();
    });
    windows->rep_Click();
    EXPECT_EQ(dialogs.messages().size(), 2);
    // The byes carry the competitor with no score.
    const QByteArray bye = record(22 + 144);
    EXPECT_EQ(bye.mid(66, 10), QByteArray(10, ' ')) << bye.constData();
    EXPECT_EQ(bye.mid(28, 20), record(22 + 140).mid(28, 20));
}

// Over 64 the two sheets are used even with the systematic flag. Each button of the bracket's
// result dialog is tried on the target 152.
TEST_F(RepechageWindowsTest, TwoSheetsWalkAndTheResultDialogsButtons)
{
    state.classe.gNbCombattants = 100;
    state.settings.gSystematique = true;  // over 64 the two sheets all the same
    std::optional<std::pair<tableau::ResultDialogButton, tableau::ResultDialogValues>> answer;
    tableau::ResultDialogValues shown;
    fights.bracketResultDialog = [&](const tableau::ResultDialogValues& values, const common::Enreg_Tirage&) {
        shown = values;
        // The dialog runs with the result marked as off the sheet.
        EXPECT_EQ(state.fight.gResultatHorsFeuille, 1);
        return answer;
    };
    open(hundred(), 492);
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& w = dynamic_cast<TwoSheetRepechageWindow&>(dialog);
        // On sheet 1 only the button to sheet 2 shows.
        EXPECT_FALSE(w.Command1(0)->isVisibleTo(&w));
        EXPECT_TRUE(w.Command1(1)->isVisibleTo(&w));
        EXPECT_EQ(w.Text1(0)->text(), QStringLiteral("COMBATTANT 2"));
        EXPECT_EQ(w.Text1(19)->text(), QStringLiteral("COMBATTANT 97"));
        w.Command1(1)->click();
        EXPECT_EQ(state.repechage.gFeuilleRep2, 2);
        EXPECT_TRUE(w.Command1(0)->isVisibleTo(&w));
        EXPECT_FALSE(w.Command1(1)->isVisibleTo(&w));
        EXPECT_EQ(w.Text1(0)->text(), QStringLiteral("COMBATTANT 66"));
        EXPECT_EQ(w.Text1(19)->text(), QStringLiteral("COMBATTANT 33"));
        const QByteArray target = record(152);
        // Annuler: the target stays.
        answer = std::make_pair(tableau::ResultDialogButton::Annuler, tableau::ResultDialogValues{});
        w.Text1(0)->setFocus();
        // A raw mouse press on box 0 opens the dialog as a click does.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w.Text1(0), &press);
        EXPECT_EQ(shown.nom, QStringLiteral("COMBATTANT 66"));
        EXPECT_EQ(record(152), target);
        // Validation: the clicked competitor wins the fight 152.
        tableau::ResultDialogValues won = shown;
        won.score1 = QStringLiteral("1000 ");
        won.texte = QStringLiteral("Ippon");
        answer = std::make_pair(tableau::ResultDialogButton::Validation, won);
        // Box 0 is record 151, whose fight 152 is shown in box 10.
        w.Text1_Click(0);
        EXPECT_EQ(w.Text1(10)->text(), QStringLiteral("COMBATTANT 66"));
        // Entries over 64 carry no grade: the winner's grade is the entry's.
        Fields expected = competitor(66);
        // The written record has no grade, since entries over 64 carry none.
        expected.grade.clear();
        expected.score1 = "1000 ";
        expected.texte = "ippon";
        EXPECT_TRUE(test_files::sameBytes(handRecord(expected), record(152)));
        // Effacer: blank again.
        answer = std::make_pair(tableau::ResultDialogButton::Effacer, won);
        // Box 1 shares the fight 152, so Effacer blanks it and box 10 again.
        w.Text1_Click(1);
        EXPECT_TRUE(test_files::sameBytes(handRecord({}), record(152)));
        EXPECT_EQ(w.Text1(10)->text(), QString());
        // The bronze winner's box opens nothing.
        answer.reset();
        shown = {};
        w.Text1_Click(20);
        EXPECT_TRUE(shown.nom.isEmpty());
        w.Command2()->click();
    });
    windows->rep_Click();
    EXPECT_EQ(dialogs.windows(), QList<QString>{QStringLiteral("tableau::TwoSheetRepechageWindow")});
}

// The systematic view is loaded from the twelve records listed, and a first-round loser copied
// before it was ever shown loads it.
TEST_F(RepechageWindowsTest, SystematicViewLoadsTwelveLabelsAndTakesFirstRoundLosers)
{
    state.settings.gSystematique = true;
    state.classe.gNbCombattants = 16;
    HandDraw d;
    for (const int r : {129, 133, 137, 141, 131, 139, 147, 155, 135, 151, 143, 175})
        d.at(r) = competitor(r);
    open(d, 400);
    // A first-round result before the view was ever shown loads it.
    windows->systematicLoserCopied(320, QStringLiteral("PERDANT Paul"));
    ASSERT_NE(windows->systematicView(), nullptr);
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& w = dynamic_cast<tableau::SystematicRepechageWindow&>(dialog);
        for (const int r : {129, 133, 137, 141, 131, 139, 147, 155, 135, 151, 143, 175})
            EXPECT_EQ(w.Label1(r)->text(), QStringLiteral("COMBATTANT %1").arg(r)) << r;
        EXPECT_EQ(w.Label1(320)->text(), QStringLiteral("PERDANT Paul"));
        // Boxes the loading does not fill stay blank until a result reaches them.
        for (const int r : {159, 160, 192, 324, 366, 27})
            EXPECT_EQ(w.Label1(r)->text(), QString()) << r;
        // Record 192's box is red.
        EXPECT_EQ(w.Label1(192)->palette().color(QPalette::Window), QColor(0xFF, 0, 0));
        // No label exists for record 479.
        EXPECT_EQ(w.Label1(479), nullptr);
        w.HScroll1()->setValue(w.HScroll1()->maximum());
        // At the end of the bar the frame's right edge meets the window's.
        EXPECT_EQ(w.Framesystematique()->x() + w.Framesystematique()->width(), w.width());
        dialog.reject();
    });
    windows->rep_Click();
    // Closed: unloaded, the next use reads the file again.
    EXPECT_EQ(windows->systematicView(), nullptr);
}

}  // namespace
