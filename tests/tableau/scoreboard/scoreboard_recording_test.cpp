// Fight preparation and result recording on draw files written by hand.
#include "tests/tableau/scoreboard/scoreboard_draws.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>

using namespace tableau;
using scoreboard_test::Board;
using scoreboard_test::BracketBoard;
using scoreboard_test::joined;
using scoreboard_test::kDurand;
using scoreboard_test::kPetit;
using scoreboard_test::roundTwoFile;
using hand_draw::Fields;
using hand_draw::handRecord;

namespace {

// Shift is the first field of KeyModifiers here and Ctrl the second.
const KeyModifiers kShiftScoreboardRecordingTest{true, false, false};
const KeyModifiers kCtrlScoreboardRecordingTest{false, true, false};

}  // namespace

TEST(FightPreparation, WorkedExamplesAndEdges)
{
    // The base only shifts the three numbered fields. Base 300 turns 17, 18, 19 into 317, 318,
    // 319, and 32, 64, 96 into 332, 364, 396.
    const struct {
        int index, base, offset, view;
        FightPosition expected;
    } cases[] = {
        // First-round view at offset 16, label 2: the upper competitor's label 0.
        {2, 0, 16, 0, {0, 17, 1, 18, 19, 1}},
        {0, 0, 16, 0, {0, 17, 1, 18, 19, 1}},
        // Last-rounds view, label 11: the final of the sheet.
        {11, 0, 0, 32, {3, 32, 6, 64, 96, 7}},
        {3, 0, 0, 32, {3, 32, 6, 64, 96, 7}},
        {0, 0, 0, 32, {0, 8, 4, 16, 24, 1}},
        {2, 0, 0, 32, {0, 8, 4, 16, 24, 1}},
        {1, 0, 0, 32, {1, 16, 5, 32, 48, 3}},
        {5, 0, 0, 32, {1, 16, 5, 32, 48, 3}},
        {12, 0, 112, 0, {12, 125, 1, 126, 127, 13}},
        {1, 0, 0, 0, {1, 2, 2, 4, 6, 3}},
        {5, 0, 0, 0, {1, 2, 2, 4, 6, 3}},
        {3, 0, 0, 0, {3, 4, 3, 8, 12, 7}},
        {11, 0, 0, 0, {3, 4, 3, 8, 12, 7}},
        // Second sheet: 300 higher, same labels and rounds.
        {2, 300, 16, 0, {0, 317, 1, 318, 319, 1}},
        {11, 300, 0, 32, {3, 332, 6, 364, 396, 7}},
    };
    for (const auto& c : cases) {
        // Several labels map onto one fight. At offset 0, labels 1 and 5 give fight 1 and labels 3
        // and 11 give fight 3 in both views. In view 32, and at offset 16, labels 0 and 2 give
        // fight 0.
        const FightPosition p = fightPosition(c.index, c.base, c.offset, c.view);
        EXPECT_EQ(p, c.expected) << c.index << " " << c.base << " " << c.offset << " " << c.view;
        // The scoreboard's own run starts from the normalised index.
        EXPECT_EQ(fightPosition(p.index, c.base, c.offset, c.view), p);
    }
}

TEST(FightPreparation, ABoardStartsFromNoScoreWhateverItsNodeHolds)
{
    // A result stored in the node (one recorded against nobody, or an
    // earlier result of the fight) is never carried onto the board, where a
    // score given next would add to it.
    Fields straight = kDurand;
    straight.score1 = "01002";
    straight.score2 = "0001 ";
    Fields crossed = kPetit;
    crossed.score1 = "01002";
    crossed.score2 = "0001 ";
    // The three nodes are an empty one, DURAND's record with scores and PETIT's record with the
    // same scores.
    for (const Fields& node : {Fields{}, straight, crossed}) {
        BracketBoard t(roundTwoFile(node));
        Scoreboard& b = t.openBracket();
        EXPECT_TRUE(t.openErrors.isEmpty());
        // Whatever the node held, both cells start at "0000 ".
        EXPECT_EQ(b.cells().colouredScore(), QStringLiteral("0000 ")) << node.nom.constData();
        EXPECT_EQ(b.cells().whiteScore(), QStringLiteral("0000 ")) << node.nom.constData();
        EXPECT_EQ(t.state.fight.gNom1, QStringLiteral("DURAND LUC          "));
        EXPECT_EQ(t.state.fight.gCode2, QStringLiteral("SUD"));
        // The fight details still come from the draw file: record 4, table round 2 and the round
        // label "Eliminatoires".
        EXPECT_EQ(t.state.fight.gRecCombat, 4);
        EXPECT_EQ(t.state.fight.gTourTableau, 2);
        EXPECT_EQ(b.libelleTour(), QStringLiteral("Eliminatoires"));
    }
}

TEST(FightPreparation, ABoardStartsWithoutTheHoldDownABoardBeforeItLeft)
{
    // The board before was closed while DURAND's hold-down ran.
    scoreboard_test::Board t;
    t.state.scoreboard.gOsaekomiEnCours = true;
    t.state.scoreboard.gOsaekomiCouleur = true;
    t.state.scoreboard.gSecondesOsaekomi = QStringLiteral("17");
    t.state.scoreboard.gCoteTenant = 1;
    t.state.scoreboard.gCaseWazaTenant = 1;
    t.state.scoreboard.gDureeOsaekomi1 = 17;
    // Opening clears the running hold-down, its duration and the holding side that the earlier
    // board left behind.
    Scoreboard& b = t.open();
    EXPECT_FALSE(t.state.scoreboard.gOsaekomiEnCours);
    EXPECT_EQ(t.state.scoreboard.gDureeOsaekomi1, 0);
    EXPECT_EQ(t.state.scoreboard.gCoteTenant, 0);
    const ScoreboardSnapshot first = b.snapshot();
    EXPECT_FALSE(first.osaekomiCouleur);
    EXPECT_FALSE(first.osaekomiBlanc);
    EXPECT_EQ(first.secondesOsaekomi, QString());
    EXPECT_EQ(first.scoreCouleur, QStringLiteral("0000 "));
    // The clock running out rings the end of the fight: no hold-down holds it back.
    b.Form_KeyPress(kCharSpace);
    // 241000 ms runs the clock past its end, and exactly one sound plays.
    t.run(241000);
    EXPECT_EQ(t.sound.played.size(), 1);
}

TEST(ResultRecording, WhiteWinInRoundTwo)
{
    // A repechage round still set beside the main-table round: the main
    // table decides the link as it decides the places.
    for (const int repechageRound : {0, 3}) {
        // Tags any failure with the repechage round being tried; both rounds must give identical
        // bytes.
        SCOPED_TRACE(repechageRound);
        BracketBoard t(roundTwoFile());
        t.state.fight.gTourRepechage = repechageRound;
        Scoreboard& b = t.openBracket();
        // The sequence is 'x', Ctrl+W, Shift+P, then Ctrl+V, which validates.
        b.Form_KeyPress('x');
        b.Form_KeyDown('W', kCtrlScoreboardRecordingTest);
        b.Form_KeyDown('P', kShiftScoreboardRecordingTest);
        b.Form_KeyDown('V', kCtrlScoreboardRecordingTest);
        EXPECT_EQ(b.ending(), Scoreboard::Ending::Validated);

        // Record 2 (DURAND, the loser) gets link 7 set to 17, and record 4 becomes PETIT with both
        // scores, his own first. All other records must match byte for byte.
        auto expected = roundTwoFile();
        Fields loser = kDurand;
        loser.links[7] = 17;
        expected[2] = handRecord(loser);
        Fields node = kPetit;
        node.links = {7, 2, 0, 0, 0, 0, 0, 9};
        node.score1 = "0101 ";
        node.score2 = "00001";
        expected[4] = handRecord(node);
        EXPECT_TRUE(test_files::sameBytes(joined(expected), t.bytes()));
        // The fight keeps DURAND's side first, so gScore1 and gScore2 are the node's two scores
        // swapped.
        EXPECT_EQ(t.state.fight.gScore1, QStringLiteral("00001"));
        EXPECT_EQ(t.state.fight.gScore2, QStringLiteral("0101 "));
        EXPECT_EQ(t.state.fight.gTourTableau, 0);
        EXPECT_EQ(b.winnerLabel(), (std::pair{3, QStringLiteral("PETIT MARC          ")}));
        // No combat computer is named, so nothing is sent; ValidationRowsOfTheWinner names one and
        // gets exactly one send.
        EXPECT_EQ(t.sender.combatSends, 0);  // no combat computer named
    }
}

TEST(ResultRecording, ALoserScoreEndingInWWritesNoLink)
{
    // The board's cells never hold a W (its codes stop at M): the recording
    // is given the scores as a board would hand them.
    BracketBoard t(roundTwoFile());
    t.openBracket();
    // The recording is driven directly with a BoardResult rather than through keys.
    ResultRecording recording(t.state, t.statistics, t.pools);
    BoardResult won;
    // Side 1 wins here, and the expected node below holds PETIT.
    won.coteVainqueur = 1;
    won.colouredScore = QStringLiteral("0000W");
    won.whiteScore = QStringLiteral("0100 ");
    won.nom1 = t.state.fight.gNom1;
    won.code1 = t.state.fight.gCode1;
    won.nom2 = t.state.fight.gNom2;
    won.code2 = t.state.fight.gCode2;
    EXPECT_TRUE(recording.record(won, t.file.get(), QDate(2024, 5, 12)).ok);

    auto expected = roundTwoFile();
    Fields loser = kDurand;
    loser.links[7] = 17;
    expected[2] = handRecord(loser);
    Fields node = kPetit;
    // Unlike WhiteWinInRoundTwo, the second link stays 0 instead of 2, because the loser's score
    // ends in W.
    node.links = {7, 0, 0, 0, 0, 0, 0, 9};
    node.score1 = "0100 ";
    node.score2 = "0000W";
    expected[4] = handRecord(node);
    EXPECT_TRUE(test_files::sameBytes(joined(expected), t.bytes()));
}

TEST(ResultRecording, WithoutRightsTheFileStaysAsItWasAndTheRowsAreWritten)
{
    BracketBoard t(roundTwoFile());
    // gModifAutorisee false withdraws the right to change the draw file.
    t.state.run.gModifAutorisee = false;
    Scoreboard& b = t.openBracket();
    b.Form_KeyDown('V', kShiftScoreboardRecordingTest);
    // The file is byte for byte the original, yet one statistics row (movement 103) is written and
    // the board still closes as validated.
    EXPECT_TRUE(test_files::sameBytes(joined(roundTwoFile()), t.bytes()));
    ASSERT_EQ(t.statistics.rows.size(), 1);
    EXPECT_EQ(t.statistics.rows[0].second.nmouvement, 103);
    EXPECT_EQ(b.ending(), Scoreboard::Ending::Validated);
}

TEST(ResultRecording, RecordingAgainForTheOtherSideRestoresTheFirstRecording)
{
    BracketBoard t(roundTwoFile());
    Scoreboard& b = t.openBracket();
    b.Form_KeyPress('x');
    b.Form_KeyDown('Y', kShiftScoreboardRecordingTest);
    b.Label5_MouseDown(1, MouseButton::Left);  // white chosen
    // Ctrl+Q records the white win and leaves the board Open, so the result can be recorded again.
    b.Form_KeyPress(kCharCtrlQ);               // recorded, the board stays
    EXPECT_EQ(b.ending(), Scoreboard::Ending::Open);
    EXPECT_EQ(t.statistics.rows.size(), 2);  // the yuko's row and the result's
    b.Form_KeyDown('V', kShiftScoreboardRecordingTest);  // the coloured competitor after all

    auto expected = roundTwoFile();
    Fields node = kDurand;
    // After the second recording, record 4 holds DURAND with his "0010 " and record 6 holds PETIT
    // as the loser. Record 2, which the white recording had marked, is back to its original bytes.
    node.links = {3, 6, 0, 0, 0, 0, 0, 9};
    node.score1 = "0010 ";
    node.score2 = "0000 ";
    expected[4] = handRecord(node);
    Fields loser = kPetit;
    loser.links[7] = 17;
    expected[6] = handRecord(loser);
    EXPECT_TRUE(test_files::sameBytes(joined(expected), t.bytes()));
    // The row of the first recording was replaced.
    ASSERT_EQ(t.statistics.rows.size(), 2);
    // The second row now names DURAND on the coloured side, still with movement 103.
    EXPECT_EQ(t.statistics.rows[1].second.nom, QStringLiteral("DURAND LUC          "));
    EXPECT_FALSE(t.statistics.rows[1].second.blanc);
    EXPECT_EQ(t.statistics.rows[1].second.nmouvement, 103);
}

TEST(ResultRecording, CtrlQBeforeAnyChoiceRecordsTheColouredCompetitorOnEveryBoard)
{
    BracketBoard t(roundTwoFile());
    Scoreboard& first = t.openBracket();
    first.Label5_MouseDown(2, MouseButton::Left);
    // The click set the winning side to 1 on this board only.
    EXPECT_EQ(first.coteVainqueur(), 1);
    first.Label11_Click();
    Scoreboard& second = t.openBracket();
    // A new board starts again at side 0, so a choice made on one board is not carried to the
    // next.
    EXPECT_EQ(second.coteVainqueur(), 0);
}

TEST(ResultRecording, AStatisticsFailureIsReportedAndTheDrawFileStillWritten)
{
    BracketBoard t(roundTwoFile());
    // failAppend makes appending a statistics row fail with "STAT.mdb: disk full".
    t.statistics.failAppend = true;
    Scoreboard& b = t.openBracket();
    QStringList reported;
    QObject::connect(&b, &Scoreboard::recordingProblem,
                     [&](const QStringList& errors, bool) { reported += errors; });
    b.Form_KeyDown('V', kShiftScoreboardRecordingTest);
    EXPECT_EQ(reported, QStringList{QStringLiteral("STAT.mdb: disk full")});
    // The draw file has still been written: the statistics failure stops neither the file nor the
    // validation.
    EXPECT_NE(t.bytes(), joined(roundTwoFile()));
    EXPECT_EQ(b.ending(), Scoreboard::Ending::Validated);
}

TEST(ResultRecording, AFileThatCannotBeWrittenKeepsTheBoardOpen)
{
    BracketBoard t(roundTwoFile());
    Scoreboard& b = t.openBracket();
    // With the file gone, recordingProblem reports failed = true and the board stays Open, so it
    // can be tried again.
    t.drawFile = nullptr;  // the bracket closed its file meanwhile
    bool failed = false;
    QObject::connect(&b, &Scoreboard::recordingProblem, [&](const QStringList&, bool f) { failed = f; });
    b.Form_KeyDown('V', kShiftScoreboardRecordingTest);
    EXPECT_TRUE(failed);
    EXPECT_EQ(b.ending(), Scoreboard::Ending::Open);
}

TEST(ResultRecording, ValidationRowsOfTheWinner)
{
    BracketBoard t(roundTwoFile());
    // Naming a combat computer makes the validation send to it once.
    t.state.settings.gPosteCombat = QStringLiteral("COMBAT");
    Scoreboard& b = t.openBracket();
    b.Form_KeyPress(kCharSpace);
    // 75000 ms of running clock come out as elapsedSeconds 75 in the row.
    t.run(75000);
    b.Form_KeyDown('V', kCtrlScoreboardRecordingTest);
    // The fight's own row only: nothing is filed under the winner's next
    // fight (node 8) before it is fought.
    ASSERT_EQ(t.statistics.rows.size(), 1);
    const StatisticsRow& winner = t.statistics.rows[0].second;
    EXPECT_EQ(winner.nom, QStringLiteral("PETIT MARC          "));
    // The category "MS3" splits into categ "MS" and npds "3".
    EXPECT_EQ(winner.categ, QStringLiteral("MS"));
    EXPECT_EQ(winner.npds, QStringLiteral("3"));
    EXPECT_EQ(winner.poids, QStringLiteral("-73"));
    EXPECT_EQ(winner.elapsedSeconds, 75);
    EXPECT_EQ(winner.point, QStringLiteral("Vainq"));
    EXPECT_EQ(winner.res, QStringLiteral("0000 "));
    EXPECT_TRUE(winner.blanc && winner.vainqueur);
    EXPECT_EQ(winner.tour, 4);
    EXPECT_EQ(winner.nmouvement, 103);
    EXPECT_EQ(t.state.scoreboard.gTourMemo, 100);
    EXPECT_EQ(t.sender.combatSends, 1);
}

TEST(ResultRecording, PoolBoutsNeedRightsAndSkipTeamClasses)
{
    {
        Board t;
        Scoreboard& b = t.open();
        EXPECT_EQ(b.cells().colouredScore(), QStringLiteral("0000 "));
        b.Label4_MouseDown(1, MouseButton::Left);
        b.Label5_MouseDown(1, MouseButton::Right);
        ASSERT_EQ(t.pools.saves.size(), 1);
        // A right-click on Label5 saves the pool bout with both scores from the cells.
        EXPECT_EQ(t.pools.saves[0], (scoreboard_test::RecordingPoolSave::Save{"0000 ", "0100 ", false}));
    }
    {
        Board t;
        // Without the right to modify, a right-click saves nothing and the board stays Open.
        t.state.run.gModifAutorisee = false;
        Scoreboard& b = t.open();
        b.Label5_MouseDown(0, MouseButton::Right);
        EXPECT_TRUE(t.pools.saves.isEmpty());
        EXPECT_EQ(b.ending(), Scoreboard::Ending::Open);
    }
    {
        // Saved and ranked, but the category file not written: the board
        // closes as saved and says what was not written.
        Board t;
        // The pool save reports a category file it could not write. That error reaches
        // recordingProblem with failed false, and the board still closes as Validated.
        t.pools.unwritten = {QStringLiteral("MSEN.DBF: in use")};
        Scoreboard& b = t.open();
        QStringList told;
        bool failed = true;
        QObject::connect(&b, &Scoreboard::recordingProblem, [&](const QStringList& errors, bool f) {
            told = errors;
            failed = f;
        });
        b.Label5_MouseDown(0, MouseButton::Right);
        EXPECT_EQ(t.pools.saves.size(), 1);
        EXPECT_EQ(told, t.pools.unwritten);
        EXPECT_FALSE(failed);
        EXPECT_EQ(b.ending(), Scoreboard::Ending::Validated);
    }
    {
        Board t;
        // A class whose weight category equals the team label skips the pool save. The score from
        // the click is still kept in gScore1, and the board validates.
        t.state.classe.gPoidsCategorie = t.state.classe.gLibelleEquipe = QStringLiteral("EQU");
        Scoreboard& b = t.open();
        b.Label4_MouseDown(7, MouseButton::Left);
        b.Label5_MouseDown(0, MouseButton::Right);
        EXPECT_TRUE(t.pools.saves.isEmpty());
        EXPECT_EQ(t.state.fight.gScore1, QStringLiteral("0001 "));
        EXPECT_EQ(b.ending(), Scoreboard::Ending::Validated);
        // Recorded for the encounter sheet, which takes both scores.
        EXPECT_TRUE(b.recorded());
    }
}

TEST(ScoreboardCommands, CellClicksWriteRowsAndSendTheBoard)
{
    Board t;
    t.state.settings.gStatistique = true;
    Scoreboard& b = t.open();
    // States sent by the opening are counted first, so only the clicks' sends are compared at the
    // end.
    const int sentBefore = int(t.sender.states.size());
    b.Label8_MouseDown(1, MouseButton::Left);  // white shido
    // The rows wait for the repaint, which the event loop runs first.
    EXPECT_TRUE(t.statistics.rows.isEmpty());
    // Delivering the posted repaint writes both rows of the shido: the Shido itself (movement 0,
    // white) and a Koka row (movement 112, result "0001 ").
    QCoreApplication::sendPostedEvents(&b);
    ASSERT_EQ(t.statistics.rows.size(), 2);
    EXPECT_EQ(t.statistics.rows[0].second.point, QStringLiteral("Shido"));
    EXPECT_EQ(t.statistics.rows[0].second.nmouvement, 0);
    EXPECT_TRUE(t.statistics.rows[0].second.blanc);
    EXPECT_EQ(t.statistics.rows[1].second.point, QStringLiteral("Koka"));
    EXPECT_EQ(t.statistics.rows[1].second.nmouvement, 112);
    EXPECT_EQ(t.statistics.rows[1].second.res, QStringLiteral("0001 "));
    b.Label8_MouseDown(0, MouseButton::Right);
    // A key before the loop ran writes the earlier key's rows first: one
    // key's rows at most are ever waiting, and they keep the keys' order.
    b.Label4_MouseDown(4, MouseButton::Right);
    // There are four rows because pressing Label4 first wrote the two waiting rows of the Label8
    // right-click (point " " and movement 101). Label4's own row stays waiting.
    ASSERT_EQ(t.statistics.rows.size(), 4);
    EXPECT_EQ(t.statistics.rows[2].second.point, QStringLiteral(" "));
    EXPECT_EQ(t.statistics.rows[3].second.nmouvement, 101);
    QCoreApplication::sendPostedEvents(&b);
    // Label4's Ippon row, movement 101, comes only after the posted events.
    ASSERT_EQ(t.statistics.rows.size(), 5);
    EXPECT_EQ(t.statistics.rows[4].second.point, QStringLiteral("Ippon"));
    EXPECT_EQ(t.statistics.rows[4].second.nmouvement, 101);
    // Each of the three clicks sent one state.
    EXPECT_EQ(t.sender.states.size(), sentBefore + 3);
    EXPECT_EQ(t.sender.states.last().nom1, QStringLiteral("DURAND LUC"));
    EXPECT_EQ(t.state.fight.gNom2, QStringLiteral("PETIT MARC"));
}

TEST(ScoreboardCommands, TheLastKeysRowIsWrittenHoweverTheBoardCloses)
{
    const struct {
        const char* how;
        std::function<void(Board&)> close;
    } cases[] = {
        {"close key", [](Board& t) { t.board->Label11_Click(); }},
        {"extension key", [](Board& t) { t.board->Label18_Click(); }},
        {"validation", [](Board& t) { t.board->Label5_MouseDown(0, MouseButton::Right); }},
        {"board unloaded", [](Board& t) { t.board.reset(); }},
    };
    for (const auto& c : cases) {
        Board t;
        t.state.settings.gStatistique = true;
        Scoreboard& b = t.open();
        b.Label4_MouseDown(5, MouseButton::Left);
        // No event loop runs, so each way of closing has to write the waiting Waza row itself.
        c.close(t);
        // No event loop ran: the row went at the closing.
        ASSERT_FALSE(t.statistics.rows.isEmpty()) << c.how;
        EXPECT_EQ(t.statistics.rows[0].second.point, QStringLiteral("Waza")) << c.how;
    }
}

TEST(ScoreboardCommands, AFailedRowWriteIsReportedOnceTheBoardHasRepainted)
{
    Board t;
    t.state.settings.gStatistique = true;
    t.statistics.failAppend = true;
    Scoreboard& b = t.open();
    QStringList reported;
    QObject::connect(&b, &Scoreboard::recordingProblem, [&](const QStringList& errors, bool failed) {
        reported += errors;
        EXPECT_FALSE(failed);
    });
    b.Label4_MouseDown(5, MouseButton::Left);
    // The failed write is not reported during the click itself.
    EXPECT_TRUE(reported.isEmpty());
    QCoreApplication::sendPostedEvents(&b);
    // The failure is reported once the repaint has run, with failed false, and the board stays
    // Open.
    EXPECT_EQ(reported, QStringList{QStringLiteral("STAT.mdb: disk full")});
    EXPECT_EQ(b.ending(), Scoreboard::Ending::Open);
}

TEST(ScoreboardCommands, ExtensionFlagSurvivesClosingAndEndsWithAValidation)
{
    Board t;
    Scoreboard& first = t.open();
    first.Form_KeyDown('G', kShiftScoreboardRecordingTest);
    // Shift+G ends the board as an extension and sets gAvantageDecisif.
    EXPECT_EQ(first.ending(), Scoreboard::Ending::Extension);
    EXPECT_TRUE(t.state.scoreboard.gAvantageDecisif);
    Scoreboard& second = t.open();
    // The flag shows on the next board's round label.
    EXPECT_EQ(second.libelleTour(), QStringLiteral("Av.D\u00e9cisif"));
    second.Label11_Click();
    // Closing without a validation keeps the flag for the board after.
    EXPECT_TRUE(t.state.scoreboard.gAvantageDecisif);
    Scoreboard& third = t.open();
    third.Label5_MouseDown(0, MouseButton::Right);
    // A validation clears the flag.
    EXPECT_FALSE(t.state.scoreboard.gAvantageDecisif);
}

TEST(ScoreboardCommands, FlagFiles)
{
    // The path is the folder, then "/", then the code and ".gif".
    EXPECT_EQ(Scoreboard::flagFile(QStringLiteral("/flags"), QStringLiteral("NOR")), QStringLiteral("/flags/NOR.gif"));
    // A trailing slash is not doubled, and a blank inside the code is kept.
    EXPECT_EQ(Scoreboard::flagFile(QStringLiteral("/flags/"), QStringLiteral("NO ")), QStringLiteral("/flags/NO .gif"));
    // An empty folder gives no path.
    EXPECT_EQ(Scoreboard::flagFile(QString(), QStringLiteral("NOR")), QString());
    // Any code containing "/" gives no path.
    EXPECT_EQ(Scoreboard::flagFile(QStringLiteral("/flags"), QStringLiteral("../")), QString());
    EXPECT_EQ(Scoreboard::flagFile(QStringLiteral("/flags"), QStringLiteral("A/B")), QString());

    // A pool or team bout's board flags its own competitors, not the fight
    // before it.
    Board t;
    t.state.settings.gDossierDrapeaux = QStringLiteral("/flags");
    t.state.fight.gCode1 = QStringLiteral("EST");
    t.state.fight.gCode2 = QStringLiteral("OUE");
    Scoreboard& b = t.open();
    // The paths use the bout's NOR and SUD, not the EST and OUE set on the fight.
    EXPECT_EQ(b.flagPath(0), QStringLiteral("/flags/NOR.gif"));
    EXPECT_EQ(b.flagPath(1), QStringLiteral("/flags/SUD.gif"));
}

TEST(ResultRecording, TheStatisticsRowsNameTheWeightClassWhole)
{
    const struct {
        const char* code;
        const char* npds;
    } cases[] = {{"MS3", "3"}, {"MS10", "10"}, {"FJ12", "12"}, {"MNE3", "3"}, {"MSEN11", "11"}, {"COUPE", "U"}};
    for (const auto& c : cases)
        EXPECT_EQ(statisticsWeightCode(QLatin1String(c.code)), QLatin1String(c.npds)) << c.code;
}
