// One mat's day in one program, as its operator runs it with the fight clock
// on and "Equipe Oui": a team class fought in pools, its weight label written
// "Equ" (the marker EQU in other letters) and one of its fighters of weight
// class 7; a bracket class of 16 with its double repechage, where a
// repechage fight whose opponent is not known yet does not open, and its
// play-offs window, then a quarter-final corrected after the final (the
// fights that followed it named, emptied on a yes, fought again), a display
// PC's result dialog left open on the final while the table records it
// again (the display's Validation writes nothing and says why), and a
// quarter-final's score corrected with the same winner after the final (no
// question, the later fights kept); a class of two pools with its final
// block, then printed;
// and, the fight clock switched off in the parameters, a pool of five run
// through the result entry. Every fight is chosen in the main window's menus
// and clicked on its sheet, fought on the scoreboard, the encounter sheet or
// typed in; every board starts from no score. The results are then read back
// from the files the other programs read: the draw file (also through the
// results' place reader), the pool databases with their team tables, the
// category file and the printed sheet.

#include "common/draw_file.h"
#include "common/fichier_categorie.h"
#include "common/place_finder.h"
#include "platform/manual_clock.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/bracket/windows/sheets_final_dialog.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/pools/windows/final_block_view.h"
#include "tableau/pools/windows/pool_sheet_service.h"
#include "tableau/pools/windows/pool_sheet_view.h"
#include "tableau/repechage/windows/repechage_ladder_window.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tableau/tableau_program.h"
#include "tableau/teams/windows/encounter_sheet_window.h"
#include "tableau/teams/windows/team_line_up_window.h"
#include "tests/common/category_bytes.h"
#include "tests/common/catpoids_fields.h"
#include "tests/support/poppler.h"
#include "tests/support/dbf_rows.h"
#include "tests/support/test_files.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/teams/team_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

namespace {

using platform::MessageAnswer;
using repechage_draws::competitor;
using repechage_draws::drawOf;
using repechage_draws::HandDraw;
using tableau::Menu;
namespace fc = common::Fichier_Categorie;

// The men seniors of the day: -66 in one pool of five, -73 drawn as a
// bracket, -81 in two pools, the clubs' team class, labelled "Equ", in one
// pool: the label is the marker EQU only when its letters are compared
// without regard to case. ("Team" would do the same, but the French window
// title would show an English word.)
constexpr int kPoolOfFourItem = 0;  // MS1
constexpr int kPoolOfFiveItem = 1;  // MS2
constexpr int kBracketItem = 2;     // MS3
constexpr int kPoolsItem = 3;       // MS4
constexpr int kTeamItem = 4;        // MS5

QList<QList<QByteArray>> weights()
{
    return {{"M", "S", "1", "-60", "4", "00"},  {"M", "S", "2", "-66", "4", "00"},
            {"M", "S", "3", "-73", "4", "00"},  {"M", "S", "4", "-81", "4", "00"},
            {"M", "S", "5", "Equ", "3", "00"}};
}

const QList<QByteArray> kTeams = {"ANNECY", "BREST", "CAEN"};
const QList<QByteArray> kPoolFighters = {"ARNAUD Leo", "BLANC Yves", "CARON Noel",
                                         "DUMAS Eric", "ETIENNE Guy", "FAURE Marc"};
const QList<QByteArray> kPoolOfFive = {"GARNIER Jo", "HENRY Luc", "IMBERT Max", "JOLY Paul", "KLEIN Tom"};
// Annecy's heavyweight, of weight class 7, the last a club's fighters come from.
const QByteArray kHeavy = "ANNECY F7";

test_category::CategoryRow individual(const QByteArray& nom, const QByteArray& pds, const QByteArray& npoids)
{
    return test_category::CategoryRow{{"PDS", pds}, {"DEP", "75"}, {"IR", "IDF"},  {"NOM", nom},
                                      {"PI", "3"},  {"PN", "0"},   {"XTYPE", "Q"}, {"AGE", "S"},
                                      {"SEXE", "M"}, {"NPOIDS", npoids}};
}

// The category file: five fighters of each club and Annecy's heavyweight for
// the team class, the six fighters of the two pools of -81 and the five of
// the pool of -66.
QList<test_category::CategoryRow> categoryRows()
{
    QList<test_category::CategoryRow> rows = team_test::clubs(kTeams);
    rows << team_test::fighter(kHeavy, "ANNECY", "7", "Q", "+100");
    for (const QByteArray& nom : kPoolFighters)
        rows << individual(nom, " 4", "-81");
    for (const QByteArray& nom : kPoolOfFive)
        rows << individual(nom, " 2", "-66");
    return rows;
}

// The fighters `names` drawn into pools of `perPool` in their order; a team
// is its own club.
QList<pool_test::Fighter> pooled(const QList<QByteArray>& names, int perPool, const char* pds, bool teams = false)
{
    QList<pool_test::Fighter> fighters;
    for (int k = 0; k < names.size(); ++k) {
        pool_test::Fighter f;
        f.poule = QString::number(k / perPool + 1);
        f.place = QString::number(k % perPool + 1);
        f.nom = QString::fromLatin1(names[k]);
        if (teams)
            f.club = f.nom;
        f.pds = QLatin1String(pds);
        fighters << f;
    }
    return fighters;
}

class MatDayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders.writeIni("[PARAM]\r\nChrono=Yes\r\nEquipe=Yes\r\nDOUBLE_REP=1\r\nSIMPLE_REP=0\r\nMASTER=0\r\n"
                         "GRAND_PRIX=0\r\nsystematique=0\r\nLangue=0\r\nTapis=3\r\nRafraichir=NON\r\n");
        test_files::write(folders.system() + QStringLiteral("catpoids.dbf"),
                          test_dbf::table(test_dbf::kCatpoidsFields, weights()));
        test_category::writeCategory(competition("MSEN.DBF"), categoryRows());

        // The bracket of 16 as the draw spreads it, one competitor every
        // fourth slot, the count in its header.
        HandDraw bracket = drawOf(16);
        bracket.at(193).code = " 16";
        bracket.writeTo(competition("MS3.TIV"), 197);

        pool_test::writePoolDatabase(competition("MS4.mdb"), pooled(kPoolFighters, 3, " 4"));
        pool_test::writePoolDatabase(competition("MS2.mdb"), pooled(kPoolOfFive, 5, " 2"));
        pool_test::writePoolDatabase(competition("MS5.mdb"), pooled(kTeams, 3, " 5", true));
        test_files::write(competition("MSen.par"), "Kagami Lyon\r\n12/05/2024\r\n");

        state = folders.state();
        program = std::make_unique<tableau::TableauProgram>(state, clock, sound);
        program->start();
        mainWindow().show();
        ASSERT_TRUE(state.run.gModifAutorisee);
        ASSERT_TRUE(state.settings.gChrono);
        ASSERT_TRUE(state.settings.gModeEquipe);
        // The category folder, as the chooser leaves it once it was picked.
        state.classe.gDossierCategorie = folders.competition() + QLatin1Char('/');
    }

    void TearDown() override { program.reset(); }

    QString competition(const char* name) const { return folders.competition() + QLatin1Char('/') + QLatin1String(name); }
    tableau::MainWindow& mainWindow() { return program->mainWindow(); }
    void choose(Menu menu) { mainWindow().action(menu)->trigger(); }
    void openMenu(Menu menu) { Q_EMIT mainWindow().action(menu)->menu()->aboutToShow(); }

    // Men, seniors, weight item `item`, in the bracket or the pool system.
    void chooseClass(int item, bool pools)
    {
        choose(pools ? Menu::P_OK : Menu::T_OK);
        openMenu(Menu::sexe);
        choose(Menu::masc);
        openMenu(Menu::age);
        choose(Menu::sen);
        choose(tableau::poids(item));
    }

    tableau::PoolSheetService& pools() { return dynamic_cast<tableau::PoolSheetService&>(*mainWindow().services().pools); }
    void clickBout(int label) { QTest::mouseClick(pools().view()->Label3(label), Qt::LeftButton); }

    // The next board: it starts from no score, its names are checked, the
    // coloured (Shift) or white (Ctrl) competitor scores an ippon and is
    // validated.
    void fightOnTheBoard(bool colouredWins, const QString& coloured = {}, const QString& white = {})
    {
        dialogs.driveWindow([=, this](QDialog& shown) {
            auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
            EXPECT_EQ(board.board().cells().colouredScore(), QStringLiteral("0000 "));
            EXPECT_EQ(board.board().cells().whiteScore(), QStringLiteral("0000 "));
            if (!coloured.isEmpty()) {
                EXPECT_EQ(board.Label5(0)->text().trimmed(), coloured);
            }
            if (!white.isEmpty()) {
                EXPECT_EQ(board.Label5(1)->text().trimmed(), white);
            }
            // The clock runs a minute and a half.
            QTest::keyClick(&board, Qt::Key_Space);
            clock.advance(90'000);
            const Qt::KeyboardModifier side = colouredWins ? Qt::ShiftModifier : Qt::ControlModifier;
            QTest::keyClick(&board, Qt::Key_I, side);
            QTest::keyClick(&board, Qt::Key_V, side);
            ++boards;
        });
    }

    // Both teams' line-ups: each first fighter in bout 1; Annecy's
    // heavyweight, of weight class 7, last in his grid and in bout 2.
    void composeTeams()
    {
        for (int side = 0; side < 2; ++side) {
            dialogs.driveWindow([](QDialog& shown) {
                auto& window = dynamic_cast<tableau::TeamLineUpWindow&>(shown);
                window.DBGrid1()->item(0, 2)->setText(QStringLiteral("1"));
                if (window.Label1()->text().trimmed() == QLatin1String("ANNECY")) {
                    const int last = window.DBGrid1()->rowCount() - 1;
                    EXPECT_EQ(last, 5);
                    EXPECT_EQ(window.DBGrid1()->item(last, 0)->text().trimmed(), QLatin1String(kHeavy));
                    window.DBGrid1()->item(last, 2)->setText(QStringLiteral("2"));
                }
                window.Command1()->click();
            });
        }
    }

    // ---- The bracket's quarter-final 4 (COMBATTANT 13 against 15) entered
    // again after the final, on the board, the white competitor its winner
    // now. The board names the fights that followed it: the operator says
    // no, nothing is written and the board stays open; he validates again
    // and says yes: the semi-final, the final, the repechage of the
    // quarter-final's loser and both bronze fights are emptied, and fought
    // again on the board. The two questions asked.
    QStringList correctAQuarterFinalAfterTheFinal()
    {
        const auto name = [](int i) { return QStringLiteral("COMBATTANT %1").arg(i); };
        choose(Menu::finale);
        const QByteArray fought = test_files::read(competition("MS3.TIV"));
        QStringList asked;
        dialogs.driveWindow([&](QDialog& shown) {
            auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
            EXPECT_EQ(board.Label5(0)->text().trimmed(), name(13));
            EXPECT_EQ(board.Label5(1)->text().trimmed(), name(15));
            QTest::keyClick(&board, Qt::Key_Space);
            clock.advance(60'000);
            QTest::keyClick(&board, Qt::Key_I, Qt::ControlModifier);
            for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
                dialogs.answerMessage([&asked, answer](const platform::MessageRequest& request) {
                    asked << request.text;
                    return answer;
                });
                QTest::keyClick(&board, Qt::Key_V, Qt::ControlModifier);
                if (answer == MessageAnswer::No) {
                    EXPECT_EQ(board.board().ending(), tableau::Scoreboard::Ending::Open) << "the board stays open";
                    EXPECT_TRUE(test_files::sameBytes(fought, test_files::read(competition("MS3.TIV"))))
                        << "declined: nothing written";
                }
            }
            ++boards;
        });
        QTest::mouseClick(mainWindow().Etiquette1(12), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_EQ(mainWindow().Etiquette1(13)->text().trimmed(), name(15));
        EXPECT_EQ(mainWindow().Etiquette1(11)->text().trimmed(), QString()) << "the semi-final, emptied";
        EXPECT_EQ(mainWindow().Etiquette1(7)->text().trimmed(), QString()) << "the final, emptied";

        // Fought again: the semi-final to COMBATTANT 15 in white, the final
        // to COMBATTANT 1; in the repechage, the bronze fight of half 1 and,
        // in half 2, the quarter-final's new loser's ladder, its final and
        // its bronze fight, each to the upper competitor.
        fightOnTheBoard(false, name(9), name(15));
        QTest::mouseClick(mainWindow().Etiquette1(9), Qt::LeftButton);
        fightOnTheBoard(true, name(1), name(15));
        QTest::mouseClick(mainWindow().Etiquette1(3), Qt::LeftButton);
        dialogs.driveWindow([&](QDialog& shown) {
            auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
            fightOnTheBoard(true, name(2), name(9));
            QTest::mouseClick(ladder.Label1(7), Qt::LeftButton);
            ladder.Command1()->click();
            for (const int box : {12, 11, 5, 7}) {
                if (box != 12)
                    fightOnTheBoard(true);
                QTest::mouseClick(ladder.Label1(box), Qt::LeftButton);
                EXPECT_EQ(dialogs.pending(), 0) << "half 2, box " << box;
            }
            ladder.Command4()->click();
        });
        choose(Menu::rep);
        EXPECT_EQ(dialogs.pending(), 0);
        return asked;
    }
    static constexpr int kCorrectionBoards = 1 + 2 + 4;

    // ---- A display PC of the mat, its own Tableau.ini with the fight clock
    // off and "Rafraichier Ecran" ticked, opens the bracket's final on its
    // winner, COMBATTANT 1, and leaves its result dialog open while the
    // table records the final again on its board: the same winner, now by
    // waza-ari. The display's Validation writes nothing and says that
    // another PC saved the fight; the draw file stays as the table left it
    // and the display shows it. The display's message.
    QString aDisplayDialogOpenWhileTheTableRecordsTheFinalAgain()
    {
        tableau_test::TableauFolders displayFolders;
        displayFolders.writeIni("[PARAM]\r\nsystematique=0\r\nDOUBLE_REP=1\r\nSIMPLE_REP=0\r\nMASTER=0\r\n"
                                "GRAND_PRIX=0\r\nLangue=0\r\nTapis=3\r\nRafraichir=Yes\r\n");
        test_files::write(displayFolders.system() + QStringLiteral("catpoids.dbf"),
                          test_dbf::table(test_dbf::kCatpoidsFields, weights()));
        tableau::TableauState displayState = displayFolders.state();
        platform::ManualClock displayClock{QDateTime(QDate(2024, 5, 12), QTime(15, 0, 0))};
        scoreboard_test::RecordingSound displaySound;
        tableau::TableauProgram display(displayState, displayClock, displaySound);
        display.start();
        display.mainWindow().show();
        EXPECT_FALSE(displayState.settings.gChrono);
        displayState.classe.gDossierCategorie = folders.competition() + QLatin1Char('/');
        const auto chooseOn = [&display](Menu menu) { display.mainWindow().action(menu)->trigger(); };
        chooseOn(Menu::T_OK);
        Q_EMIT display.mainWindow().action(Menu::sexe)->menu()->aboutToShow();
        chooseOn(Menu::masc);
        Q_EMIT display.mainWindow().action(Menu::age)->menu()->aboutToShow();
        chooseOn(Menu::sen);
        chooseOn(tableau::poids(kBracketItem));
        EXPECT_EQ(displayState.classe.gCodeCategorie, QStringLiteral("MS3"));
        chooseOn(Menu::finale);
        choose(Menu::finale);

        QString told;
        QByteArray recordedByTheTable;
        dialogs.driveWindow([&](QDialog& shown) {
            auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
            EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), QStringLiteral("COMBATTANT 1"));
            QTest::mouseClick(dialog.Label1(3), Qt::LeftButton);  // a koka more
            // The table records the final again on its board.
            dialogs.driveWindow([&](QDialog& boardShown) {
                auto& board = dynamic_cast<tableau::ScoreboardWindow&>(boardShown);
                EXPECT_EQ(board.Label5(0)->text().trimmed(), QStringLiteral("COMBATTANT 1"));
                QTest::keyClick(&board, Qt::Key_Space);
                clock.advance(60'000);
                QTest::keyClick(&board, Qt::Key_W, Qt::ShiftModifier);
                QTest::keyClick(&board, Qt::Key_V, Qt::ShiftModifier);
                ++boards;
            });
            QTest::mouseClick(mainWindow().Etiquette1(3), Qt::LeftButton);
            recordedByTheTable = test_files::read(competition("MS3.TIV"));
            dialogs.answerMessage([&told](const platform::MessageRequest& request) {
                told = request.text;
                return MessageAnswer::Ok;
            });
            QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
            EXPECT_FALSE(dialog.isVisible());
        });
        QTest::mouseClick(display.mainWindow().Etiquette1(3), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_TRUE(test_files::sameBytes(recordedByTheTable, test_files::read(competition("MS3.TIV"))))
            << "the table's final stands";
        EXPECT_EQ(display.mainWindow().Etiquette1(7)->text().trimmed(), QStringLiteral("COMBATTANT 1"));
        return told;
    }

    // ---- Quarter-final 4 (COMBATTANT 13 against 15) entered again on the
    // board after the final, COMBATTANT 15 its winner still, by waza-ari
    // now: no question, the quarter-final's node takes the new score and
    // every later fight stays.
    void aQuarterFinalsScoreCorrectedWithTheSameWinner()
    {
        choose(Menu::finale);
        const QByteArray before = test_files::read(competition("MS3.TIV"));
        const qsizetype asked = dialogs.messages().size();
        dialogs.driveWindow([this](QDialog& shown) {
            auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
            EXPECT_EQ(board.Label5(0)->text().trimmed(), QStringLiteral("COMBATTANT 13"));
            EXPECT_EQ(board.Label5(1)->text().trimmed(), QStringLiteral("COMBATTANT 15"));
            QTest::keyClick(&board, Qt::Key_Space);
            clock.advance(60'000);
            QTest::keyClick(&board, Qt::Key_W, Qt::ControlModifier);
            QTest::keyClick(&board, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(board.board().ending(), tableau::Scoreboard::Ending::Validated) << "recorded at once";
            ++boards;
        });
        QTest::mouseClick(mainWindow().Etiquette1(12), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_EQ(dialogs.messages().size(), asked) << "no question: no later fight changes";
        // The node of quarter-final 4 (112) takes the waza-ari; every other
        // record stays as it was: the loser's place, the semi-final, the
        // final and the repechage.
        QByteArray expected = before;
        expected.replace((112 - 1) * 91 + 66, 5, "0100 ");
        EXPECT_TRUE(test_files::sameBytes(expected, test_files::read(competition("MS3.TIV"))));
        for (const auto& [label, name] : {std::pair{13, "COMBATTANT 15"}, {11, "COMBATTANT 15"}, {7, "COMBATTANT 1"}})
            EXPECT_EQ(mainWindow().Etiquette1(label)->text().trimmed(), QLatin1String(name)) << label;
    }
    static constexpr int kSecondPcBoards = 1 + 1;

    QVariant poolValue(const char* file, const QString& sql, const QVariantList& params = {})
    {
        return pool_test::value(competition(file), sql, params);
    }

    // A pool of four typed in (the fight clock off): ARNAUD wins two bouts by
    // koka (6 points), BLANC one by ippon (10), CARON one by waza-ari (7),
    // DUMAS two by ippon (20). The two wins of ARNAUD rank him second, above
    // both fighters of one win, on the sheet and in the pool's rows.
    void rankAPoolOfFourOnVictoriesFirst()
    {
        const QList<QByteArray> four = {"ARNAUD Tim", "BLANC Ugo", "CARON Vic", "DUMAS Wil"};
        pool_test::writePoolDatabase(competition("MS1.mdb"), pooled(four, 4, " 1"));
        ASSERT_FALSE(state.settings.gChrono);
        chooseClass(kPoolOfFourItem, true);
        ASSERT_EQ(state.classe.gCodeCategorie, QStringLiteral("MS1"));
        // The fight order of four, 1x2 3x4 1x3 2x4 1x4 2x3: the winner, the
        // loser and their scores.
        const struct {
            int label, winner, loser;
            const char* won;
            const char* lost;
        } typed[] = {{40, 1, 2, "0001", "0000"}, {41, 3, 4, "0100", "0000"}, {42, 1, 3, "0001", ""},
                     {43, 4, 2, "1000", "0000"}, {44, 4, 1, "1000", ""},     {45, 2, 3, "1000", "0000"}};
        for (const auto& bout : typed) {
            clickBout(bout.label);
            ASSERT_TRUE(pools().sheet().typedEntryPending()) << bout.label;
            for (const auto& [i, j, text] : {std::tuple{bout.winner, bout.loser, bout.won},
                                             std::tuple{bout.loser, bout.winner, bout.lost}}) {
                QLineEdit* cell = pools().view()->Text3(10 * i + j);
                cell->setFocus();
                cell->selectAll();
                QTest::keyClicks(cell, QLatin1String(text));
                QTest::keyClick(cell, Qt::Key_Return);
            }
            mainWindow().Command9()->click();
        }
        const QString rank = QStringLiteral("SELECT Classement FROM Poule WHERE Nom = ?");
        const char* const ranks[] = {"2", "3", "4", "1"};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(pools().view()->Text4(k)->text(), QLatin1String(ranks[k])) << four[k].constData();
            EXPECT_EQ(poolValue("MS1.mdb", rank, {QString::fromLatin1(four[k])}).toString(), QLatin1String(ranks[k]));
        }
        EXPECT_EQ(poolValue("MS1.mdb", QStringLiteral("SELECT Vict || '/' || Pts FROM Poule WHERE Nom = ?"),
                            {QStringLiteral("ARNAUD Tim")})
                      .toString(),
                  QStringLiteral("2/6"));
        EXPECT_EQ(poolValue("MS1.mdb", QStringLiteral("SELECT Vict || '/' || Pts FROM Poule WHERE Nom = ?"),
                            {QStringLiteral("BLANC Ugo")})
                      .toString(),
                  QStringLiteral("1/10"));
        EXPECT_EQ(dialogs.pending(), 0);
    }

    // A display PC of the mat, "Rafraichier Ecran" ticked in its own
    // Tableau.ini, shows the pool of five (all fought) while the mat
    // corrects a bout of it: 4x5, won by place 4, is won by place 5. The
    // display's sheet follows on the pool database's notice, cells, totals
    // and ranks as the mat's show them and as the pool stores them.
    void aDisplayFollowsThePoolOfFiveThroughACorrection()
    {
        tableau_test::TableauFolders displayFolders;
        displayFolders.writeIni("[PARAM]\r\nsystematique=0\r\nLangue=0\r\nTapis=3\r\nRafraichir=Yes\r\n");
        test_files::write(displayFolders.system() + QStringLiteral("catpoids.dbf"),
                          test_dbf::table(test_dbf::kCatpoidsFields, weights()));
        tableau::TableauState displayState = displayFolders.state();
        platform::ManualClock displayClock{QDateTime(QDate(2024, 5, 12), QTime(17, 0, 0))};
        scoreboard_test::RecordingSound displaySound;
        tableau::TableauProgram display(displayState, displayClock, displaySound);
        display.start();
        display.mainWindow().show();
        ASSERT_TRUE(displayState.settings.gRafraichir);
        displayState.classe.gDossierCategorie = folders.competition() + QLatin1Char('/');
        const auto chooseOn = [](tableau::MainWindow& window, Menu menu) { window.action(menu)->trigger(); };
        chooseOn(display.mainWindow(), Menu::P_OK);
        Q_EMIT display.mainWindow().action(Menu::sexe)->menu()->aboutToShow();
        chooseOn(display.mainWindow(), Menu::masc);
        Q_EMIT display.mainWindow().action(Menu::age)->menu()->aboutToShow();
        chooseOn(display.mainWindow(), Menu::sen);
        chooseOn(display.mainWindow(), tableau::poids(kPoolOfFiveItem));
        ASSERT_EQ(displayState.classe.gCodeCategorie, QStringLiteral("MS2"));
        auto& shown = dynamic_cast<tableau::PoolSheetService&>(*display.mainWindow().services().pools);
        // Rank, name, victories, points and cells of each row.
        const auto rows = [](tableau::PoolSheetService& pools) {
            QStringList lines;
            for (int k = 0; k < 5; ++k) {
                QStringList row{pools.view()->Text4(k)->text().trimmed(), pools.view()->Label1(k)->text().trimmed(),
                                pools.view()->Label4(k)->text().trimmed(), pools.view()->Label4(6 + k)->text().trimmed()};
                for (int j = 1; j <= 5; ++j) {
                    if (j != k + 1)
                        row << pools.view()->Text3(10 * (k + 1) + j)->text().trimmed();
                }
                lines << row.join(QLatin1Char('|'));
            }
            return lines.join(QStringLiteral(" / ")).toStdString();
        };

        chooseClass(kPoolOfFiveItem, true);
        ASSERT_EQ(rows(shown), rows(pools()));
        clickBout(50);  // 4x5
        ASSERT_TRUE(pools().sheet().typedEntryPending());
        for (const auto& [i, j, text] : {std::tuple{5, 4, "1000"}, std::tuple{4, 5, "0000"}}) {
            QLineEdit* cell = pools().view()->Text3(10 * i + j);
            cell->setFocus();
            cell->selectAll();
            QTest::keyClicks(cell, QLatin1String(text));
            QTest::keyClick(cell, Qt::Key_Return);
        }
        mainWindow().Command9()->click();
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return rows(shown) == rows(pools()); }, 5000))
            << rows(shown) << "\n" << rows(pools());
        EXPECT_EQ(shown.view()->Text3(54)->text().trimmed(), QStringLiteral("1000"));
        const QString rank = QStringLiteral("SELECT Classement FROM Poule WHERE Nom = ?");
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(shown.view()->Text4(k)->text().trimmed(),
                      poolValue("MS2.mdb", rank, {QString::fromLatin1(kPoolOfFive[k])}).toString().trimmed())
                << kPoolOfFive[k].constData();
        }
    }

    tableau_test::TableauFolders folders;
    platform::ScriptedDialogs dialogs;
    platform::ManualClock clock{QDateTime(QDate(2024, 5, 12), QTime(9, 0, 0))};
    scoreboard_test::RecordingSound sound;
    tableau::TableauState state;
    std::unique_ptr<tableau::TableauProgram> program;
    int boards = 0;
};

TEST_F(MatDayTest, ATeamClassABracketWithRepechageTwoPoolsPrintedAndAPoolOfFiveTypedInOnOneMat)
{
    // ---- The team class, labelled "Equ", in one pool of three clubs: each
    // encounter's first bout on the board, won by the first team, saved.
    chooseClass(kTeamItem, true);
    ASSERT_EQ(state.classe.gCodeCategorie, QStringLiteral("MS5"));
    ASSERT_EQ(state.classe.gPoidsCategorie, QStringLiteral("Equ"));
    ASSERT_TRUE(state.teamEncounters()) << "a label in other letters is the team class all the same";
    ASSERT_EQ(pools().sheet().poolSize(), 3);
    for (const int label : {30, 31, 32}) {  // 1x2, 2x3, 1x3
        SCOPED_TRACE(label);
        composeTeams();
        dialogs.driveWindow([this, label](QDialog& shown) {
            auto& sheet = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
            if (label != 31) {
                EXPECT_EQ(sheet.Label1(2)->text().trimmed(), QLatin1String(kHeavy)) << "Annecy's bout 2";
            }
            fightOnTheBoard(true, sheet.Label1(1)->text(), sheet.Label2(1)->text());
            sheet.Label1(1)->clicked();
            // The board hands both scores to the sheet when it closes.
            EXPECT_EQ(sheet.Text1(0)->text(), QStringLiteral("1000 "));
            EXPECT_EQ(sheet.Text1(7)->text(), QStringLiteral("0000 "));
            dialogs.answerMessage(MessageAnswer::Yes);  // Sauvegarder
            sheet.Label1(0)->clicked();
        });
        clickBout(label);
        EXPECT_EQ(dialogs.pending(), 0);
    }
    EXPECT_EQ(boards, 3);

    // ---- The bracket of 16, every fight on the board: the main table to
    // the semi-finals, the repechage of both halves, the final, the
    // play-offs in the result dialog.
    chooseClass(kBracketItem, false);
    ASSERT_EQ(state.classe.gCodeCategorie, QStringLiteral("MS3"));
    ASSERT_FALSE(state.teamEncounters()) << "an individual class fights on the board";
    ASSERT_EQ(state.classe.gNbCombattants, 16);
    // Round 3 (the first fights past the byes): the window moved to each
    // fight as the scroll bar moves it, the upper competitor winning.
    for (int j = 0; j < 8; ++j) {
        mainWindow().Vertical()->setValue(16 * j);
        const QString upper = QStringLiteral("COMBATTANT %1").arg(2 * j + 1);
        fightOnTheBoard(true, upper, QStringLiteral("COMBATTANT %1").arg(2 * j + 2));
        QTest::mouseClick(mainWindow().Etiquette1(3), Qt::LeftButton);
    }
    // Quarter-finals and semi-finals in the last-rounds view; the lower
    // half's semi-final goes to the white competitor.
    choose(Menu::finale);
    for (const int label : {0, 4, 8, 12}) {
        fightOnTheBoard(true);
        QTest::mouseClick(mainWindow().Etiquette1(label), Qt::LeftButton);
    }
    fightOnTheBoard(true, QStringLiteral("COMBATTANT 1"), QStringLiteral("COMBATTANT 5"));
    QTest::mouseClick(mainWindow().Etiquette1(1), Qt::LeftButton);
    fightOnTheBoard(false, QStringLiteral("COMBATTANT 9"), QStringLiteral("COMBATTANT 13"));
    QTest::mouseClick(mainWindow().Etiquette1(9), Qt::LeftButton);
    EXPECT_EQ(boards, 3 + 8 + 6);

    // The repechage: in each ladder the competitor beaten in round 3 has
    // nobody to meet (the semi-finalist came past byes) and advances; then
    // the ladder fight, the repechage final and the bronze fight on the
    // board, the upper competitor winning. Half 1, then half 2. The first
    // ladder's winner, clicked before the second ladder is fought, has no
    // opponent yet: no board opens, and the operator reads why.
    QStringList refusals;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        for (const int half : {1, 2}) {
            if (half == 2)
                ladder.Command1()->click();
            for (const int box : {4, 3, 5, 12, 11, 5, 7}) {
                const bool bye = box == 4 || box == 12;
                const bool opponentUnknown = box == 5 && ladder.Label1(13)->text().trimmed().isEmpty();
                if (opponentUnknown) {
                    dialogs.answerMessage([&](const platform::MessageRequest& request) {
                        refusals << request.text;
                        return MessageAnswer::Ok;
                    });
                } else if (!bye) {
                    fightOnTheBoard(true);
                }
                QTest::mouseClick(ladder.Label1(box), Qt::LeftButton);
                EXPECT_EQ(dialogs.pending(), 0) << "half " << half << ", box " << box;
            }
        }
        ladder.Command4()->click();
    });
    choose(Menu::rep);
    EXPECT_EQ(boards, 3 + 8 + 6 + 8);
    ASSERT_EQ(refusals.size(), 2);
    for (const QString& refusal : refusals)
        EXPECT_TRUE(refusal.endsWith(QStringLiteral(" n'a pas encore d'adversaire dans ce combat : un combat ne "
                                                    "s'ouvre qu'entre deux combattants connus.")))
            << refusal.toStdString();

    // The final: the lower half's winner, in white, wins.
    choose(Menu::finale);
    fightOnTheBoard(false, QStringLiteral("COMBATTANT 1"), QStringLiteral("COMBATTANT 13"));
    QTest::mouseClick(mainWindow().Etiquette1(3), Qt::LeftButton);

    // The play-offs window: the double repechage decided two thirds and two
    // fifths, shown as decided, with no play-off between them; the final,
    // fought, shows its winner.
    QString decided;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& barrage = dynamic_cast<tableau::SheetsFinalDialog&>(shown);
        EXPECT_EQ(barrage.caption(0)->text(), QStringLiteral("3e places (combats pour le bronze)"));
        EXPECT_EQ(barrage.caption(1)->text(), QStringLiteral("5e places (combats pour le bronze)"));
        EXPECT_EQ(barrage.Label1(0)->text().trimmed(), QStringLiteral("COMBATTANT 2"));
        EXPECT_EQ(barrage.Label1(1)->text().trimmed(), QStringLiteral("COMBATTANT 10"));
        EXPECT_EQ(barrage.Label1(3)->text().trimmed(), QStringLiteral("COMBATTANT 9"));
        EXPECT_EQ(barrage.Label1(4)->text().trimmed(), QStringLiteral("COMBATTANT 5"));
        EXPECT_FALSE(barrage.Label1(2)->isVisibleTo(&barrage));
        EXPECT_FALSE(barrage.Label1(5)->isVisibleTo(&barrage));
        EXPECT_EQ(barrage.Label1(8)->text().trimmed(), QStringLiteral("COMBATTANT 13"));
        dialogs.answerMessage([&](const platform::MessageRequest& request) {
            decided = request.text;
            return MessageAnswer::Ok;
        });
        barrage.Label1_Click(0);
        barrage.Command1()->click();
    });
    choose(Menu::xfinale);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_TRUE(decided.startsWith(QStringLiteral("Ces places sont décidées par les combats pour le bronze")))
        << decided.toStdString();

    // ---- A quarter-final of the bracket corrected after the final.
    const QStringList corrections = correctAQuarterFinalAfterTheFinal();
    ASSERT_EQ(corrections.size(), 2);
    EXPECT_EQ(corrections[1], corrections[0]) << "asked again, the same fights";
    EXPECT_EQ(corrections[0].split(QLatin1Char('\n')),
              (QStringList{"Le vainqueur de ce combat devient COMBATTANT 15 au lieu de COMBATTANT 13.", "",
                           "Ces combats suivants en dépendent et ont déjà un résultat :",
                           "• Demi-finale : COMBATTANT 9 contre COMBATTANT 13, vainqueur COMBATTANT 13",
                           "• Finale : COMBATTANT 1 contre COMBATTANT 13, vainqueur COMBATTANT 13",
                           "• Repêchage : COMBATTANT 14 contre COMBATTANT 15, vainqueur COMBATTANT 14",
                           "• Finale des repêchages : COMBATTANT 10 contre COMBATTANT 14, vainqueur COMBATTANT 10",
                           "• Combat pour le bronze : COMBATTANT 2 contre COMBATTANT 9, vainqueur COMBATTANT 2",
                           "• Combat pour le bronze : COMBATTANT 10 contre COMBATTANT 5, vainqueur COMBATTANT 10", "",
                           "Ils seront vidés (résultats et noms avancés, repêchage compris) pour être combattus de "
                           "nouveau : confirmer ?"}));

    // ---- The display PC's dialog over the table's board, then a score
    // corrected with the same winner.
    const QString savedElsewhere = aDisplayDialogOpenWhileTheTableRecordsTheFinalAgain();
    EXPECT_EQ(savedElsewhere,
              QStringLiteral("Un autre poste a enregistré ce combat depuis que vous l'avez ouvert : rien n'est "
                             "enregistré ici. Le tableau le montre tel qu'il est maintenant ; ouvrez-le de nouveau "
                             "pour le corriger."));
    aQuarterFinalsScoreCorrectedWithTheSameWinner();

    // ---- The class of two pools: every bout on the board, the upper
    // competitor winning; then the final block, its final won in white.
    chooseClass(kPoolsItem, true);
    ASSERT_EQ(state.classe.gCodeCategorie, QStringLiteral("MS4"));
    for (const int pool : {1, 2}) {
        if (pool == 2)
            mainWindow().Command7()->click();
        ASSERT_EQ(state.poule.gPouleCourante, pool);
        for (const int label : {30, 31, 32}) {
            fightOnTheBoard(true);
            clickBout(label);
        }
    }
    mainWindow().Command11()->click();
    tableau::FinalBlockView& block = *pools().blockView();
    fightOnTheBoard(false, QStringLiteral("ARNAUD Leo"), QStringLiteral("DUMAS Eric"));
    QTest::mouseClick(block.Label5(0), Qt::LeftButton);
    fightOnTheBoard(true, QStringLiteral("BLANC Yves"), QStringLiteral("ETIENNE Guy"));
    QTest::mouseClick(block.Label5(3), Qt::LeftButton);
    EXPECT_EQ(block.Label5(2)->text().trimmed(), QStringLiteral("DUMAS Eric"));
    EXPECT_EQ(block.Label5(5)->text().trimmed(), QStringLiteral("BLANC Yves"));
    EXPECT_EQ(boards, 3 + 8 + 6 + 8 + 1 + kCorrectionBoards + kSecondPcBoards + 6 + 2);
    // The class printed now: without a printer, a PDF beside its database.
    QString printed;
    dialogs.answerMessage([&](const platform::MessageRequest& request) {
        printed = request.text;
        return MessageAnswer::Ok;
    });
    choose(Menu::sort);
    const QString sheet = competition("MS4.pdf");
    ASSERT_TRUE(QFileInfo::exists(sheet)) << printed.toStdString();

    // ---- The fight clock switched off in the parameters; the pool of five
    // through the result entry: a click on each bout, both competitors'
    // scores typed into their cells, ENREGISTRER.
    dialogs.driveWindow([](QDialog& shown) {
        auto& parameters = dynamic_cast<tableau::ParametersWindow&>(shown);
        parameters.Check1(0)->click();  // "Chronomêtre Oui/Non" unticked
        shown.reject();                           // closing writes the settings
    });
    choose(Menu::param);
    ASSERT_FALSE(state.settings.gChrono);
    chooseClass(kPoolOfFiveItem, true);
    ASSERT_EQ(state.classe.gCodeCategorie, QStringLiteral("MS2"));
    ASSERT_EQ(pools().sheet().poolSize(), 5);
    // The fight order of five, 4x5 1x2 3x4 1x5 2x3 1x4 3x5 2x4 1x3 2x5: the
    // winner, the loser and their scores.
    const struct {
        int label, winner, loser;
        const char* won;
        const char* lost;
    } typed[] = {{50, 4, 5, "1000", ""},     {51, 1, 2, "0100", "0000"}, {52, 3, 4, "0010", ""},
                 {53, 1, 5, "0001", "0000"}, {54, 2, 3, "1000", "0000"}, {55, 1, 4, "0200", ""},
                 {56, 3, 5, "0100", "0010"}, {57, 4, 2, "0011", "0010"}, {58, 1, 3, "1000", ""},
                 {59, 5, 2, "0110", "0101"}};
    const auto type = [this](int i, int j, const char* text) {
        QLineEdit* cell = pools().view()->Text3(10 * i + j);
        cell->setFocus();
        cell->selectAll();
        QTest::keyClicks(cell, QLatin1String(text));
        QTest::keyClick(cell, Qt::Key_Return);
    };
    for (const auto& bout : typed) {
        SCOPED_TRACE(bout.label);
        clickBout(bout.label);
        ASSERT_TRUE(pools().sheet().typedEntryPending());
        type(bout.winner, bout.loser, bout.won);
        type(bout.loser, bout.winner, bout.lost);
        mainWindow().Command9()->click();
        EXPECT_FALSE(pools().sheet().typedEntryPending());
    }
    // Victories and points of places 1 to 5, as the points column shows them.
    const std::pair<const char*, const char*> fiveTotals[] = {{"4", "30"}, {"1", "10"}, {"2", "12"}, {"2", "13"},
                                                                {"1", "5"}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(pools().view()->Label4(k)->text().trimmed(), QLatin1String(fiveTotals[k].first)) << k + 1;
        EXPECT_EQ(pools().view()->Label4(6 + k)->text().trimmed(), QLatin1String(fiveTotals[k].second)) << k + 1;
    }
    EXPECT_EQ(boards, 3 + 8 + 6 + 8 + 1 + kCorrectionBoards + kSecondPcBoards + 6 + 2) << "no board with the fight clock off";
    EXPECT_EQ(dialogs.pending(), 0);

    // Nothing failed all day: the three encounter sheets' "Sauvegarder", the
    // two repechage fights refused, the play-offs' decided places, the
    // correction's question asked twice, the display's refusal and the
    // sheet's PDF were all that was said.
    QStringList said;
    for (const platform::MessageRequest& asked : dialogs.messages())
        said << asked.text;
    ASSERT_EQ(said.size(), 3 + 2 + 1 + 2 + 1 + 1) << said.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(said.mid(0, 3), QStringList(3, QStringLiteral("Sauvegarder: ")));
    EXPECT_EQ(said.mid(3, 2), refusals);
    EXPECT_EQ(said[5], decided);
    EXPECT_EQ(said.mid(6, 2), corrections);
    EXPECT_EQ(said[8], savedElsewhere);
    EXPECT_EQ(said[9], printed);

    // ==== Read back from the files.

    // The team class: each encounter's result in its two bout rows, the pool
    // ranked, the encounters' bouts in the team tables under their keys.
    // Annecy's heavyweight, alone in bout 2, wins it by default.
    const QString combat = QStringLiteral("SELECT %1 FROM Combat WHERE Poule = ? AND Combattant = ? AND Adversaire = ?");
    for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{1, 3}}) {
        const QVariantList won{QStringLiteral("1"), QString::number(a), QString::number(b)};
        const QVariantList lost{QStringLiteral("1"), QString::number(b), QString::number(a)};
        const int bouts = a == 1 ? 2 : 1;
        EXPECT_EQ(poolValue("MS5.mdb", combat.arg(QStringLiteral("score")), won).toString().trimmed(),
                  QStringLiteral("%1v%2").arg(bouts).arg(10 * bouts)) << a << "x" << b;
        EXPECT_EQ(poolValue("MS5.mdb", combat.arg(QStringLiteral("Vict")), won).toString(), QString::number(bouts));
        EXPECT_EQ(poolValue("MS5.mdb", combat.arg(QStringLiteral("score")), lost).toString().trimmed(),
                  QStringLiteral("0v0"));
        const QString key = QStringLiteral("P1%1%2").arg(a).arg(b);
        // One row for each of the sheet's seven bouts.
        EXPECT_EQ(poolValue("MS5.mdb", QStringLiteral("SELECT count(*) FROM equipecbt WHERE Reference = ?"), {key}).toInt(),
                  7) << key.toStdString();
    }
    const QString rank = QStringLiteral("SELECT Classement FROM Poule WHERE Poule = ? AND Nom = ?");
    EXPECT_EQ(poolValue("MS5.mdb", rank, {QStringLiteral("1"), QStringLiteral("ANNECY")}).toString(), QStringLiteral("1"));
    EXPECT_EQ(poolValue("MS5.mdb", rank, {QStringLiteral("1"), QStringLiteral("BREST")}).toString(), QStringLiteral("2"));
    EXPECT_EQ(poolValue("MS5.mdb", rank, {QStringLiteral("1"), QStringLiteral("CAEN")}).toString(), QStringLiteral("3"));

    // The bracket: its places as the results read them.
    const auto read = common::PlaceFinder::readFile(competition("MS3.TIV"), false);
    ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
    ASSERT_TRUE(read.value().has_value());
    QStringList places;
    for (const common::PlaceFinder::Placed& p : read.value()->placed)
        places << QStringLiteral("%1 %2").arg(QChar::fromLatin1(p.place)).arg(p.competitor.Nom);
    EXPECT_EQ(places, (QStringList{"1 COMBATTANT 1", "2 COMBATTANT 15", "3 COMBATTANT 2", "3 COMBATTANT 10",
                                   "5 COMBATTANT 9", "5 COMBATTANT 5", "7 COMBATTANT 6", "7 COMBATTANT 16"}));
    // The repechage byes, the play-offs and the winners' links and places.
    auto draw = common::DrawFile::open(competition("MS3.TIV"), common::DrawFile::Mode::ReadOnly);
    ASSERT_TRUE(draw.ok());
    const auto record = [&](int n) {
        auto got = draw.value()->read(n);
        EXPECT_TRUE(got.ok()) << n;
        return got.ok() ? got.value().record : common::Enreg_Tirage();
    };
    EXPECT_EQ(record(132).Nom, QStringLiteral("COMBATTANT 2"));
    EXPECT_EQ(record(132).Liens[1], 130) << "the bye names the empty side";
    EXPECT_EQ(record(132).Score1, QString());
    EXPECT_EQ(record(164).Nom, QStringLiteral("COMBATTANT 10"));
    EXPECT_EQ(record(199).Nom, QString()) << "no play-off was fought";
    EXPECT_EQ(record(201).Nom, QString());
    const common::Enreg_Tirage winner = record(64);
    EXPECT_EQ(winner.Score1, QStringLiteral("0100")) << "recorded again, by waza-ari";
    EXPECT_EQ(winner.Liens[5], 96) << "the final's link names the beaten finalist";
    EXPECT_EQ(winner.Liens[7], 1);
    EXPECT_EQ(record(96).Liens[7], 2) << "the beaten finalist's place";
    EXPECT_EQ(record(16).Liens[4], 0);
    EXPECT_EQ(record(32).Liens[4], 48) << "the semi-final's link, round 5";

    // The two pools: ranked, the final block's bouts, and the category file
    // marks the first two of each pool as qualified; the third keeps his
    // departement.
    EXPECT_EQ(poolValue("MS4.mdb", rank, {QStringLiteral("1"), QStringLiteral("ARNAUD Leo")}).toString(), QStringLiteral("1"));
    EXPECT_EQ(poolValue("MS4.mdb", rank, {QStringLiteral("2"), QStringLiteral("ETIENNE Guy")}).toString(), QStringLiteral("2"));
    EXPECT_EQ(poolValue("MS4.mdb", combat.arg(QStringLiteral("Vict")), {QStringLiteral("F"), QStringLiteral("1"), QStringLiteral("0")}).toString(),
              QStringLiteral("1"));
    EXPECT_EQ(poolValue("MS4.mdb", combat.arg(QStringLiteral("Vict")), {QStringLiteral("B"), QStringLiteral("3"), QStringLiteral("4")}).toString(),
              QStringLiteral("1"));
    QMap<QString, QStringList> category;
    for (const QStringList& row : test_support::dbfRows(competition("MSEN.DBF")))
        category[row.value(fc::NOM).trimmed()] = row;
    const struct {
        const char* nom;
        const char* groupe;
        const char* dep;
        const char* pi;
        const char* xtype;
    } qualified[] = {
        {"ARNAUD Leo", "S", "P1", "1", "Q"}, {"BLANC Yves", "S", "P1", "2", "Q"}, {"CARON Noel", "", "75", "3", "R"},
        {"DUMAS Eric", "S", "P2", "1", "Q"}, {"ETIENNE Guy", "S", "P2", "2", "Q"}, {"FAURE Marc", "", "75", "3", "R"},
    };
    for (const auto& q : qualified) {
        const QStringList row = category.value(QLatin1String(q.nom));
        ASSERT_FALSE(row.isEmpty()) << q.nom;
        EXPECT_EQ(row.value(fc::GROUPE).trimmed(), QLatin1String(q.groupe)) << q.nom;
        EXPECT_EQ(row.value(fc::DEP).trimmed(), QLatin1String(q.dep)) << q.nom;
        EXPECT_EQ(row.value(fc::PI).trimmed(), QLatin1String(q.pi)) << q.nom;
        EXPECT_EQ(row.value(fc::XTYPE).trimmed(), QLatin1String(q.xtype)) << q.nom;
    }

    // The printed sheet of the two pools: its final block as the screen
    // showed it, the final, the bronze fight and the first three places.
    if (test_poppler::installed()) {
        const QString text = QString::fromUtf8(
            test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), sheet, QStringLiteral("-")})
                .value_or(QByteArray()));
        for (const char* line : {"Finale", "Bronze", "1 - DUMAS Eric IDF", "2 - ARNAUD Leo IDF", "3 - BLANC Yves IDF"})
            EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << text.toStdString();
    }

    // The pool of five: every bout saved with its points, the pool ranked.
    EXPECT_EQ(poolValue("MS2.mdb", QStringLiteral("SELECT Pts FROM Poule WHERE Nom = ?"), {QStringLiteral("GARNIER Jo")})
                  .toString()
                  .trimmed(),
              QStringLiteral("30"));
    EXPECT_EQ(poolValue("MS2.mdb", rank, {QStringLiteral("1"), QStringLiteral("GARNIER Jo")}).toString(), QStringLiteral("1"));
    EXPECT_EQ(poolValue("MS2.mdb", QStringLiteral("SELECT count(*) FROM Combat WHERE Pts IS NOT NULL")).toInt(), 20);

    // ---- A pool ranked on victories first, typed in.
    rankAPoolOfFourOnVictoriesFirst();

    // ---- A display PC follows a pool class.
    aDisplayFollowsThePoolOfFiveThroughACorrection();
}

}  // namespace
