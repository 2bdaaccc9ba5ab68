// The fight windows as the program puts them together, offscreen: a click on
// a bracket label with the fight clock opens the scoreboard of that fight and
// the validated winner lands in the draw file; a fight on a semi-finalist's
// path brings the first half of the repechage up to date; the repechage
// ladder's fights open the scoreboard and the two-sheet repechage opens the
// bracket's result dialog.

#include "common/draw_file.h"
#include "platform/manual_clock.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/repechage/windows/fight_routes.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tableau/repechage/windows/repechage_ladder_window.h"
#include "tableau/repechage/windows/repechage_windows.h"
#include "tableau/scoreboard/windows/scoreboard_launcher.h"
#include "tableau/teams/windows/encounter_sheet_window.h"
#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/teams/windows/team_encounter_services.h"
#include "tableau/teams/windows/team_line_up_window.h"
#include "tableau/repechage/windows/two_sheet_repechage_window.h"
#include "tests/support/test_files.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/bracket/bracket_main_window.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/teams/team_fixture.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using repechage_draws::competitor;
using repechage_draws::drawOf;
using repechage_draws::Fields;
using repechage_draws::handRecord;
using repechage_draws::HandDraw;
using repechage_draws::recordOf;

void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m)
{
    QTest::keyClick(w, k, m);
}

// The main window with the bracket and the repechage windows wired as
// main.cpp wires them (the team sheet counted).
class FightRoutesTest : public tableau_test::BracketMainWindowTest {
protected:
    void SetUp() override
    {
        installBracket();
        tableau::Scoreboard::Services services;
        services.drawFile = [this] { return bracket->drawFile(); };
        services.statistics = &statistics;
        parts.fillBoard(services);
        launcher = std::make_unique<tableau::ScoreboardLauncher>(state, clock, services, feuille.get());
        tableau::RepechageFightWindows fights = tableau::repechageFightWindows(state, *launcher, feuille.get());
        fights.teamEncounter = [this] { parts.calls << QStringLiteral("repechage encounter sheet"); };
        fights.techniqueWindow = [this] { parts.calls << QStringLiteral("repechage technique window"); };
        auto windows = std::make_unique<tableau::RepechageWindows>(
            state, feuille.get(), [this] { return bracket->drawFile(); }, fights);
        repechage = windows.get();
        tableau::connectBracketFights(*bracket, state, *launcher, *repechage, [this] {
            ++teamEncounters;
            return std::optional<std::pair<int, QString>>();
        });
        feuille->services().repechage = std::move(windows);
        feuille->Form_Initialize();
        feuille->resize(1200, 900);
        state.run.gModifAutorisee = true;
        state.settings.gChrono = true;
        state.settings.gDoubleRep = true;
        state.settings.gSimpleRep = true;
        state.classe.gSystemeTableau = true;
        state.classe.gDossierCategorie = folders.competition() + "/";
        state.classe.gPoidsCategorie = "-73";
    }

    void TearDown() override
    {
        launcher.reset();  // before the main window, as main.cpp orders them
        feuille.reset();
    }

    QString drawPath() const { return folders.competition() + "/MS3.TIV"; }

    void open(const HandDraw& d, int last)
    {
        d.writeTo(drawPath(), last);
        state.classe.gCodeCategorie = "MS3";
        bracket->Ouvre_Tableau();
        ASSERT_NE(bracket->drawFile(), nullptr);
    }

    void click(int k)
    {
        bracket->Etiquette1_MouseDown(k, Qt::LeftButton);
        bracket->Etiquette1_Click(k);
    }

    QByteArray record(int n) const { return recordOf(test_files::read(drawPath()), n); }

    scoreboard_test::RecordingStatistics statistics;
    std::unique_ptr<tableau::ScoreboardLauncher> launcher;
    tableau::RepechageWindows* repechage = nullptr;
    int teamEncounters = 0;
};

// Slots 1 to 12 of a sheet, nothing fought.
HandDraw twelve()
{
    return drawOf(12);
}

// 100 competitors on two sheets, the count in the header as the draw
// writes it.
HandDraw hundredCounted()
{
    HandDraw d = repechage_draws::hundred();
    d.at(193).code = "100";
    return d;
}

// 64 competitors played to the semi-finalists: nodes 16, 48, 80 and 112
// hold competitors 1, 17, 33 and 49; no repechage entry yet.
HandDraw semiFinals()
{
    HandDraw d = drawOf(64);
    d.play(0, 4);
    return d;
}

TEST_F(FightRoutesTest, ABracketClickOpensTheBoardAndTheValidatedWinnerIsInTheNode)
{
    open(twelve(), 197);
    bracket->Tableau_Click();
    ASSERT_EQ(feuille->Etiquette1(0)->text().trimmed(), QStringLiteral("COMBATTANT 1"));
    QString coloured;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
        coloured = board.Label5(0)->text();
        key(&board, Qt::Key_I, Qt::ShiftModifier);
        key(&board, Qt::Key_V, Qt::ShiftModifier);
    });
    click(0);
    EXPECT_EQ(dialogs.windows(), QList<QString>{QStringLiteral("tableau::ScoreboardWindow")});
    EXPECT_EQ(coloured.trimmed(), QStringLiteral("COMBATTANT 1"));
    // The node of the fight of records 1 and 3, read by another reader.
    auto reader = common::DrawFile::open(drawPath(), common::DrawFile::Mode::ReadOnly);
    ASSERT_TRUE(reader.ok());
    const auto node = reader.value()->read(2);
    ASSERT_TRUE(node.ok());
    EXPECT_EQ(node.value().record.Nom, QStringLiteral("COMBATTANT 1"));
    EXPECT_EQ(node.value().record.Score1, QStringLiteral("1000"));
    EXPECT_EQ(node.value().record.Liens[0], 3);
    EXPECT_EQ(feuille->Etiquette1(1)->text().trimmed(), QStringLiteral("COMBATTANT 1"));
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(FightRoutesTest, OnlyTheTeamClassGoesToItsEncounterSheet)
{
    // "Equipe Oui" and the fight clock: the team class fights its
    // encounters, every other class its fights on the board, and the
    // board's winner is written into the draw file.
    struct Case {
        const char* what;
        const char* caption;
        const char* marker;
        bool teamMode;
        bool encounter;
    };
    const Case cases[] = {
        {"the team class", "EQU", "EQU", true, true},
        {"the team class whose label is written Team", "Team", "TEAM", true, true},
        {"an individual class once a team class was chosen", "-73", "EQU", true, false},
        {"a class picked in the chooser, without caption", "", "", true, false},
        {"the team class without the team setting", "EQU", "EQU", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(twelve(), 197);
        bracket->Tableau_Click();
        state.settings.gModeEquipe = c.teamMode;
        state.classe.gPoidsCategorie = QString::fromLatin1(c.caption);
        state.classe.gLibelleEquipe = QString::fromLatin1(c.marker);
        teamEncounters = 0;
        const qsizetype boards = dialogs.windows().size();
        if (!c.encounter) {
            dialogs.driveWindow([](QDialog& board) {
                key(&board, Qt::Key_I, Qt::ShiftModifier);
                key(&board, Qt::Key_V, Qt::ShiftModifier);
            });
        }
        click(4);  // records 5 and 7 into node 6
        EXPECT_EQ(state.bracket.gIndexEtiquette, 4);
        EXPECT_EQ(teamEncounters, c.encounter ? 1 : 0);
        EXPECT_EQ(dialogs.windows().size(), boards + (c.encounter ? 0 : 1));
        if (!c.encounter) {
            EXPECT_EQ(record(6).mid(28, 12), QByteArray("COMBATTANT 3")) << "the winner in its node";
        }
        bracket->closeDrawFile();
    }
}

TEST_F(FightRoutesTest, ASavedTeamEncounterShowsItsWinnerOnTheBracketAtOnce)
{
    // Records 1 and 3 are two clubs; each has five fighters in the class's
    // category file.
    test_category::writeCategory(folders.competition() + "/MSEN.DBF", team_test::clubs({"COMBATTANT 1", "COMBATTANT 2"}));
    open(twelve(), 197);
    bracket->Tableau_Click();
    state.settings.gModeEquipe = true;
    state.classe.gPoidsCategorie = state.classe.gLibelleEquipe = "EQU";
    tableau::TeamEncounterRunner::Hooks hooks;
    hooks.scoreboard = [](const tableau::EncounterSheet&, int) { return std::optional<std::pair<QString, QString>>(); };
    hooks.printersAvailable = [] { return false; };
    hooks.mainCaption = [] { return QStringLiteral("Tab"); };
    tableau::TeamEncounterServices teams(state, feuille.get(), hooks, [this] { return bracket->drawFile(); });
    tableau::connectBracketFights(*bracket, state, *launcher, *repechage, [&teams] { return teams.bracketEncounter(); });

    // Each answer: the two line-ups, each team's lightest fighter ticked for
    // the bout of his weight, then the sheet with team 1 winning the first
    // bout, closed with that answer.
    const auto lineUp = [](QDialog& d) {
        auto& window = dynamic_cast<tableau::TeamLineUpWindow&>(d);
        window.DBGrid1()->item(0, 3)->setCheckState(Qt::Checked);
        window.Command1()->click();
    };
    const auto encounter = [&](platform::MessageAnswer answer) {
        dialogs.driveWindow(lineUp);
        dialogs.driveWindow(lineUp);
        dialogs.driveWindow([&](QDialog& d) {
            auto& sheet = dynamic_cast<tableau::EncounterSheetWindow&>(d);
            sheet.Text1(0)->setText(QStringLiteral("1000"));
            dialogs.answerMessage(answer);
            sheet.close();
        });
        click(0);
        EXPECT_EQ(dialogs.pending(), 0);
    };
    encounter(platform::MessageAnswer::No);
    EXPECT_EQ(feuille->Etiquette1(1)->text().trimmed(), QString()) << "nothing saved, nothing shown";
    encounter(platform::MessageAnswer::Yes);
    auto reader = common::DrawFile::open(drawPath(), common::DrawFile::Mode::ReadOnly);
    ASSERT_TRUE(reader.ok());
    const auto node = reader.value()->read(2);
    ASSERT_TRUE(node.ok());
    EXPECT_EQ(node.value().record.Nom.trimmed(), QStringLiteral("COMBATTANT 1"));
    EXPECT_EQ(node.value().record.Score1.trimmed(), QStringLiteral("1v10"));
    // Shown without waiting for the bracket's refresh.
    EXPECT_EQ(feuille->Etiquette1(1)->text().trimmed(), QStringLiteral("COMBATTANT 1"));
}

TEST_F(FightRoutesTest, ASemiFinalOnTheBoardBringsTheFirstHalfOfTheRepechageUpToDate)
{
    open(semiFinals(), 197);
    bracket->finale_Click();
    ASSERT_EQ(feuille->Etiquette1(1)->text().trimmed(), QStringLiteral("COMBATTANT 1"));
    EXPECT_TRUE(test_files::sameBytes(handRecord({}), record(129)));
    dialogs.driveWindow([&](QDialog& shown) {
        auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
        key(&board, Qt::Key_I, Qt::ShiftModifier);
        key(&board, Qt::Key_V, Qt::ShiftModifier);
    });
    click(1);
    EXPECT_EQ(dialogs.windows(), QList<QString>{QStringLiteral("tableau::ScoreboardWindow")});
    // The ladder's entries of the first half: the opponents the semi-finalists
    // beat in their first fights.
    Fields entry = competitor(2);
    EXPECT_TRUE(test_files::sameBytes(handRecord(entry).mid(0, 60), record(129).mid(0, 60)));
    entry = competitor(18);
    EXPECT_TRUE(test_files::sameBytes(handRecord(entry).mid(0, 60), record(145).mid(0, 60)));
    // Up to date: the ladder window's own fill writes nothing more.
    const QByteArray after = test_files::read(drawPath());
    repechage->refreshFirstHalf();
    EXPECT_EQ(test_files::read(drawPath()), after);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(FightRoutesTest, ARepechageFightLeftWithoutAResultGivesTheNextBracketFightNoneOfItsRounds)
{
    // What the ladder window leaves behind: box 0's fight (129 against 131,
    // first repechage round, the winner going on to 132) on a board closed
    // with F, or box 3 only pointed at.
    struct Case {
        const char* what;
        std::function<void(tableau::RepechageLadderWindow&)> leave;
    };
    const Case cases[] = {
        {"a board closed without a result",
         [this](tableau::RepechageLadderWindow& ladder) {
             dialogs.driveWindow([](QDialog& board) { key(&board, Qt::Key_F, Qt::ShiftModifier); });
             ladder.Label1_Click(0);
         }},
        {"a box pointed at", [](tableau::RepechageLadderWindow& ladder) { ladder.Label1_MouseMove(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(semiFinals(), 197);
        state.settings.gStatistique = true;
        statistics.rows.clear();
        dialogs.driveWindow([&](QDialog& shown) {
            c.leave(dynamic_cast<tableau::RepechageLadderWindow&>(shown));
            shown.accept();
        });
        feuille->services().repechage->rep_Click();
        // The semi-final of records 16 and 48 into node 32, won by the white
        // competitor: a round-5 fight of the main table.
        bracket->finale_Click();
        dialogs.driveWindow([&](QDialog& shown) {
            key(&shown, Qt::Key_W, Qt::ControlModifier);
            key(&shown, Qt::Key_V, Qt::ControlModifier);
        });
        click(1);
        EXPECT_EQ(dialogs.pending(), 0);
        // The winner's copy with its own links of rounds 1 to 4, the loser in
        // link 5 and the place it keeps as finalist.
        Fields node = competitor(17);
        node.links = {35, 38, 44, 56, 16, 0, 0, 2};
        node.score1 = "0100 ";
        node.score2 = "0000 ";
        EXPECT_TRUE(test_files::sameBytes(handRecord(node).mid(0, 76), record(32).mid(0, 76)));
        EXPECT_EQ(record(16).mid(50 + 14, 2), QByteArray("\x05\x00", 2)) << "the loser's place of round 5";
        // The result's row files the white winner under the semi-final, and
        // nothing under a fight still to come.
        ASSERT_EQ(statistics.rows.size(), 1 + 1);  // the waza-ari, then the result's row
        EXPECT_EQ(statistics.rows.last().second.tour, 32);
        EXPECT_TRUE(statistics.rows.last().second.blanc);
        EXPECT_TRUE(statistics.rows.last().second.vainqueur);
        bracket->closeDrawFile();
    }
}

TEST_F(FightRoutesTest, TheRefreshLeavesRecordsTheLadderDoesNotOwn)
{
    struct Case {
        const char* what;
        bool systematique;
        bool rights;
        bool hundred;
    };
    for (const Case c : {Case{"systematic copies", true, true, false}, Case{"no right to write", false, false, false},
                         Case{"two-sheet repechage", false, true, true}}) {
        SCOPED_TRACE(c.what);
        state.settings.gSystematique = false;  // the systematic variant opens its own files
        state.run.gModifAutorisee = true;
        if (c.hundred)
            open(hundredCounted(), 492);
        else
            open(semiFinals(), 197);
        state.settings.gSystematique = c.systematique;
        state.run.gModifAutorisee = c.rights;
        const QByteArray before = test_files::read(drawPath());
        repechage->refreshFirstHalf();
        EXPECT_EQ(test_files::read(drawPath()), before);
        bracket->closeDrawFile();
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(FightRoutesTest, ABronzeFightOfTheLadderOnTheBoardWritesItsNode)
{
    // The second half's repechage is fought up to its final: its winner in
    // 176 meets the other half's beaten semi-finalist.
    HandDraw d = drawOf(64);
    d.play(0, 5);
    d.at(176) = competitor(34);
    open(d, 197);
    dialogs.driveWindow([&](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        ladder.Command1()->click();
        dialogs.driveWindow([&](QDialog& board) {
            auto& chrono = dynamic_cast<tableau::ScoreboardWindow&>(board);
            EXPECT_EQ(chrono.Label5(1)->text().trimmed(), QStringLiteral("COMBATTANT 17"));
            key(&chrono, Qt::Key_W, Qt::ControlModifier);
            key(&chrono, Qt::Key_V, Qt::ControlModifier);
        });
        ladder.Label1_Click(16);
        EXPECT_EQ(ladder.Label1(15)->text(), QStringLiteral("COMBATTANT 17")) << "the winner's whole name at once";
        ladder.accept();
    });
    feuille->services().repechage->rep_Click();
    EXPECT_EQ(dialogs.windows(),
              (QList<QString>{QStringLiteral("tableau::RepechageLadderWindow"), QStringLiteral("tableau::ScoreboardWindow")}));
    const auto node = bracket->drawFile()->read(192);
    ASSERT_TRUE(node.ok());
    EXPECT_EQ(node.value().record.Nom, QStringLiteral("COMBATTANT 17"));
    EXPECT_EQ(node.value().record.Score1, QStringLiteral("0100"));
    EXPECT_FALSE(state.fight.gCombatRepechage);
}

TEST_F(FightRoutesTest, TheTwoSheetRepechageRecordsThroughTheBracketsResultDialog)
{
    state.settings.gChrono = false;
    open(hundredCounted(), 492);
    dialogs.driveWindow([&](QDialog& shown) {
        auto& sheets = dynamic_cast<tableau::TwoSheetRepechageWindow&>(shown);
        sheets.Command1(1)->click();
        // Annuler: the target stays as it is.
        const QByteArray target = record(152);
        dialogs.driveWindow([&](QDialog& dialog) {
            auto& result = dynamic_cast<tableau::ResultDialog&>(dialog);
            EXPECT_EQ(state.fight.gResultatHorsFeuille, 1);
            EXPECT_EQ(result.Etiquette1()->text(), QStringLiteral("COMBATTANT 66       "));
            EXPECT_EQ(result.Texte1()->text(), QStringLiteral("0000 "));
            result.Label1_MouseDown(0, Qt::LeftButton);
            result.Command1()->click();
        });
        sheets.Text1_Click(0);
        EXPECT_EQ(record(152), target);
        // Validation: the clicked competitor wins fight 152.
        dialogs.driveWindow([&](QDialog& dialog) {
            auto& result = dynamic_cast<tableau::ResultDialog&>(dialog);
            result.Label1_MouseDown(0, Qt::LeftButton);
            result.Texte3()->setText(QStringLiteral("Ippon Seoi"));
            result.Commande1()->click();
        });
        sheets.Text1_Click(0);
        EXPECT_EQ(sheets.Text1(10)->text().trimmed(), QStringLiteral("COMBATTANT 66"));
        Fields expected = competitor(66);
        expected.grade.clear();
        expected.score1 = "1000 ";
        expected.score2 = "0000 ";
        expected.texte = "ippon seoi";
        EXPECT_TRUE(test_files::sameBytes(handRecord(expected), record(152)));
        // Effacer: blank again.
        dialogs.driveWindow([&](QDialog& dialog) { dynamic_cast<tableau::ResultDialog&>(dialog).Command2()->click(); });
        sheets.Text1_Click(1);
        EXPECT_TRUE(test_files::sameBytes(handRecord({}), record(152)));
        sheets.Command2()->click();
    });
    feuille->services().repechage->rep_Click();
    EXPECT_EQ(state.fight.gResultatHorsFeuille, 0);
    EXPECT_EQ(dialogs.pending(), 0);
}

}  // namespace
