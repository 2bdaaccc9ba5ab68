// A team class's day, as a mat table runs it in Tableau on the settings
// the program ships: the parameters window of the first start ticks the
// fight clock and "Equipe" and leaves "Equipe Masculine 7 Cbt" ticked; the
// men seniors' team class of six clubs is fought in two pools of three with
// the seven bouts that box gives them, then, in another competition folder,
// a cadets' team class of the same clubs as a bracket with the cadets' five
// bouts, the box still ticked. Every encounter is chosen on
// the pool sheet, the final block or the bracket, lined up in both clubs'
// line-up windows (one refused empty), and fought bout by bout on the
// scoreboard from its score sheet; one is opened and closed unsaved, one is
// corrected. "Finale" is pressed once too early and once on the complete
// ranking, and again after the correction changed it. "Rencontre" prints the
// encounters, the recap and the class's places, read back with pdftotext;
// Enrolda's and Imprevo's results give the places the screen shows.
// Pictures of the line-up window, a filled score sheet and the final's
// encounter are kept in each language.

#include "enrolda/results/age_group_results.h"
#include "imprevo/frame/imprevo_settings.h"
#include "imprevo/results/competition_results.h"
#include "platform/manual_clock.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/pools/windows/final_block_view.h"
#include "tableau/pools/windows/pool_sheet_service.h"
#include "tableau/pools/windows/pool_sheet_view.h"
#include "tableau/repechage/windows/repechage_ladder_window.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tableau/tableau_program.h"
#include "tableau/teams/windows/encounter_sheet_window.h"
#include "tableau/teams/windows/team_line_up_window.h"
#include "tests/common/category_bytes.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/suite/class_podium.h"
#include "tests/suite/results_places.h"
#include "tests/suite/team_day.h"
#include "tests/support/poppler.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"
#include "tests/tableau/window_look.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::MessageAnswer;
using tableau::Menu;
using namespace team_day;
using results_places::placesOf;

class TeamDayTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        language = GetParam();
        ASSERT_EQ(seniors().weights.size(), 8);
        ASSERT_EQ(seniors().weights.last(), QByteArrayLiteral("EQU")) << "the shipped men seniors' team class";
        test_files::write(folders.system() + QStringLiteral("catpoids.dbf"),
                          test_dbf::table(test_dbf::kCatpoidsFields, weightRows()));
        tableau_test::useShippedTexts(folders);
        ASSERT_TRUE(QFile::copy(QStringLiteral(JUDO_SOURCE_DIR "/tableau/Tableau.ini"), folders.iniPath()));
        ASSERT_TRUE(QDir().mkpath(poolsFolder()));
        ASSERT_TRUE(QDir().mkpath(bracketFolder()));
        test_category::writeCategory(poolsFolder() + QStringLiteral("/MSEN.DBF"), categoryRows(seniors()));
        test_files::write(poolsFolder() + QStringLiteral("/MSen.par"), "COUPE DES CLUBS SENIORS\r\n15/06/2025 ARRAS\r\n");
        test_category::writeCategory(bracketFolder() + QStringLiteral("/MCAD.DBF"), categoryRows(cadets()));
        test_files::write(bracketFolder() + QStringLiteral("/MCad.par"), "COUPE DES CLUBS CADETS\r\n15/06/2025 ARRAS\r\n");
        pool_test::writePoolDatabase(poolsFolder() + QStringLiteral("/MS8.mdb"), poolTeams(seniors()));
        bracketDraw().writeTo(bracketFolder() + QStringLiteral("/MC9.tiv"), 197);

        state = folders.state();
        program = std::make_unique<tableau::TableauProgram>(state, clock, sound);
        // The first start asks for the language: the operator chooses it and
        // ticks the fight clock and the team encounters.
        dialogs.driveWindow([this](QDialog& shown) {
            auto& parameters = dynamic_cast<tableau::ParametersWindow&>(shown);
            parameters.List1()->setCurrentRow(language);
            parameters.Check1(tableau::ParametersModel::Chrono)->click();
            parameters.Check1(tableau::ParametersModel::Equipe)->click();
            EXPECT_TRUE(parameters.Check1(tableau::ParametersModel::EquipeMasculine7)->isChecked())
                << "seven bouts as shipped";
            shown.reject();
        });
        program->start();
        mainWindow().show();
        mainWindow().askLanguageAtFirstStart();  // as main() schedules it
        ASSERT_EQ(dialogs.pending(), 0);
        ASSERT_TRUE(state.settings.gChrono);
        ASSERT_TRUE(state.settings.gModeEquipe);
        ASSERT_TRUE(state.run.gModifAutorisee);
    }

    void TearDown() override { program.reset(); }

    QString poolsFolder() const { return folders.path("pools"); }
    QString bracketFolder() const { return folders.path("bracket"); }
    tableau::MainWindow& mainWindow() { return program->mainWindow(); }
    void choose(Menu menu) { mainWindow().action(menu)->trigger(); }

    // A team class from the menus, in the pool or bracket system; the
    // folder as the chooser leaves it once picked.
    void chooseTeamClass(const TeamClass& team, const QString& folder, bool pools)
    {
        state.classe.gDossierCategorie = folder + QLatin1Char('/');
        choose(pools ? Menu::P_OK : Menu::T_OK);
        Q_EMIT mainWindow().action(Menu::sexe)->menu()->aboutToShow();
        choose(Menu::masc);
        Q_EMIT mainWindow().action(Menu::age)->menu()->aboutToShow();
        choose(team.age == "S" ? Menu::sen : Menu::cad);
        choose(tableau::poids(team.teamItem()));
        ASSERT_EQ(state.classe.gCodeCategorie, team.code());
        ASSERT_TRUE(state.teamEncounters());
        day = team;
    }

    tableau::PoolSheetService& pools() { return dynamic_cast<tableau::PoolSheetService&>(*mainWindow().services().pools); }

    // A text of the shipped table in the day's language, %1... filled.
    QString said(const char* form, int number, const QStringList& args = {}) const
    {
        return shippedText(form, number, language, args);
    }

    // The next message is answered Ok and must read `text`.
    void expectMessage(const QString& text)
    {
        dialogs.answerMessage([text](const platform::MessageRequest& request) {
            EXPECT_EQ(request.text.toStdString(), text.toStdString());
            return MessageAnswer::Ok;
        });
    }

    // A club's line-up window: every fighter whose weight has a bout of the
    // day's class ticked for it; with `refuseFirst`, "Enregistrer l'Equipe"
    // pressed first with nobody ticked, and refused.
    void lineUp(bool refuseFirst = false, const QString& picture = {})
    {
        const int bouts = day.bouts;
        dialogs.driveWindow([=, this](QDialog& shown) {
            auto& window = dynamic_cast<tableau::TeamLineUpWindow&>(shown);
            QTableWidget* grid = window.DBGrid1();
            if (refuseFirst) {
                expectMessage(said("frmcompose_equipe", 7606, {window.Label1()->text(), QString::number(bouts)}));
                window.Command1()->click();
                ASSERT_TRUE(window.isVisible()) << "an empty line-up is refused";
            }
            for (int row = 0; row < grid->rowCount(); ++row) {
                if (day.weightCode(grid->item(row, 1)->text()) <= bouts)
                    grid->item(row, 3)->setCheckState(Qt::Checked);
            }
            if (!picture.isEmpty())
                tableau_test::lookAt(folders, window, picture, language, shownData());
            window.Command1()->click();
            EXPECT_FALSE(window.isVisible());
        });
    }

    // The board of one bout: its names checked, the coloured (team 1) or
    // the white competitor scores an ippon after a minute and is validated.
    void board(bool team1Wins, const QString& coloured, const QString& white)
    {
        dialogs.driveWindow([=, this](QDialog& shown) {
            auto& b = dynamic_cast<tableau::ScoreboardWindow&>(shown);
            EXPECT_EQ(b.Label5(0)->text().trimmed(), coloured);
            EXPECT_EQ(b.Label5(1)->text().trimmed(), white);
            QTest::keyClick(&b, Qt::Key_Space);
            clock.advance(60'000);
            const Qt::KeyboardModifier side = team1Wins ? Qt::ShiftModifier : Qt::ControlModifier;
            QTest::keyClick(&b, Qt::Key_I, side);
            QTest::keyClick(&b, Qt::Key_V, side);
            ++boards;
        });
    }

    // The score sheet of an encounter: its two teams and the day's number of
    // bouts checked, each paired bout fought on the board (`team1Wins` in
    // bout order; "x" marks a bout with an empty side, whose click is
    // refused), then closed with "Sauvegarder" answered `save`.
    void sheet(const QString& team1, const QString& team2, const QString& bouts, MessageAnswer save,
               const QString& picture = {})
    {
        dialogs.driveWindow([=, this](QDialog& shown) {
            auto& s = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
            EXPECT_EQ(s.Label1(0)->text(), team1);
            EXPECT_EQ(s.Label2(0)->text(), team2);
            for (int r = 1; r <= tableau::kEncounterRows; ++r)
                EXPECT_EQ(s.Label1(r)->isHidden(), r > day.bouts) << day.code().toStdString() << " bout " << r;
            for (int r = 1; r <= bouts.size(); ++r) {
                const QChar outcome = bouts.at(r - 1);
                if (outcome == QLatin1Char('x')) {
                    expectMessage(said("frmcomp_equipe", 904, {QString::number(r)}));
                    s.Label1(r)->clicked();
                    EXPECT_FALSE(s.Text1(r - 1)->isEnabled());
                    continue;
                }
                if (outcome == QLatin1Char('-'))
                    continue;  // as it stands
                board(outcome == QLatin1Char('1'), s.Label1(r)->text(), s.Label2(r)->text());
                ++expectedBoards;
                s.Label1(r)->clicked();
                EXPECT_EQ(s.Text1(r - 1)->text(), outcome == QLatin1Char('1') ? QStringLiteral("1000 ") : QStringLiteral("0000 "));
            }
            if (!picture.isEmpty())
                tableau_test::lookAt(folders, s, picture, language, shownData());
            dialogs.answerMessage(save);  // "Sauvegarder: "
            s.Label1(0)->clicked();
        });
    }

    // An encounter of the pool sheet's fight-order label `label`.
    void poolEncounter(int label, const QString& team1, const QString& team2, const QString& bouts,
                       const QString& picture = {})
    {
        lineUp();
        lineUp();
        sheet(team1, team2, bouts, MessageAnswer::Yes, picture);
        QTest::mouseClick(pools().view()->Label3(label), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0) << team1.toStdString() << " - " << team2.toStdString();
    }

    QString label5(int i) { return pools().blockView()->Label5(i)->text().trimmed(); }
    QStringList block() { return {label5(0), label5(1), label5(2), label5(3), label5(4), label5(5)}; }

    // The text of a PDF the print wrote into `folder`.
    static QString pdfText(const QString& folder, const QString& name)
    {
        const auto text = test_poppler::run(QStringLiteral("pdftotext"),
                                            {QStringLiteral("-layout"), QDir(folder).filePath(name), QStringLiteral("-")});
        return text ? QString::fromUtf8(*text) : QStringLiteral("<no %1>").arg(name);
    }

    // "Rencontre": three documents, as PDFs without a printer.
    QStringList printRencontre(const QString& folder, const QString& stem)
    {
        QString where;
        dialogs.answerMessage([&where](const platform::MessageRequest& request) {
            where = request.text;
            return MessageAnswer::Ok;
        });
        choose(Menu::IMP_RENCONTRE);
        EXPECT_EQ(dialogs.pending(), 0);
        QStringList texts;
        const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS");
        for (const char* name : {" rencontres.pdf", " recap.pdf", " classement.pdf"}) {
            EXPECT_TRUE(where.contains(stem + QLatin1String(name))) << where.toStdString();
            texts << pdfText(folder, stem + QLatin1String(name));
            // Kept beside the window pictures, to be looked at.
            if (!shots.isEmpty())
                QFile::copy(QDir(folder).filePath(stem + QLatin1String(name)),
                            QDir(shots).filePath(QStringLiteral("team-day-%1-%2%3")
                                                     .arg(language == 0 ? QStringLiteral("fr") : QStringLiteral("en"), stem,
                                                          QString::fromLatin1(name).mid(1).replace(u' ', u'-'))));
        }
        return texts;
    }

    // What Enrolda's and Imprevo's results give the class of `folder`.
    QStringList enroldaPlaces(const QString& folder)
    {
        return class_podium::enroldaPlaces(folder, folders.system(), QString::fromLatin1(day.age), day.code(),
                                           QDate(2025, 6, 15));
    }
    QStringList imprevoPlaces(const QString& folder)
    {
        return class_podium::imprevoPlaces(folder, folders.system(), day.code(), QDate(2025, 6, 15));
    }

    int language = 0;
    tableau_test::TableauFolders folders;
    platform::ScriptedDialogs dialogs;
    platform::ManualClock clock{QDateTime(QDate(2025, 6, 15), QTime(9, 0))};
    scoreboard_test::RecordingSound sound;
    tableau::TableauState state;
    std::unique_ptr<tableau::TableauProgram> program;
    int boards = 0;
    int expectedBoards = 0;
    TeamClass day;  // the class chosen last
};

TEST_P(TeamDayTest, TwoPoolsAndTheirFinalBlockThenABracketWithItsRepechage)
{
    // ==== The men seniors in two pools, seven bouts an encounter.
    chooseTeamClass(seniors(), poolsFolder(), true);
    ASSERT_EQ(pools().sheet().poolSize(), 3);

    // Pool 1's first encounter: Marseille's line-up refused empty, then
    // lined up; Bordeaux wins four bouts to three.
    lineUp(true, QStringLiteral("team-day-line-up"));
    lineUp();
    sheet(kMarseille, kBordeaux, QStringLiteral("2222111"), MessageAnswer::Yes, QStringLiteral("team-day-score-sheet"));
    QTest::mouseClick(pools().view()->Label3(30), Qt::LeftButton);  // 1x2
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(pools().view()->Text3(12)->text().trimmed(), QStringLiteral("3v30"));
    EXPECT_EQ(pools().view()->Text3(21)->text().trimmed(), QStringLiteral("4v40"));

    // Bordeaux - JC Arras opened, its line-ups stored, closed unsaved: the
    // bout stays white, nothing is saved.
    lineUp();
    lineUp();
    dialogs.driveWindow([this](QDialog& shown) {
        dialogs.answerMessage(MessageAnswer::No);
        shown.close();
    });
    QTest::mouseClick(pools().view()->Label3(31), Qt::LeftButton);  // 2x3
    EXPECT_FALSE(pools().sheet().labelRed(31)) << "an encounter closed unsaved is not fought";
    EXPECT_TRUE(pools().sheet().labelRed(30));
    // Fought now; JC Arras has no fighter of weight class 4 (-81), its
    // bout 4 is not fought.
    poolEncounter(31, kBordeaux, kArras, QStringLiteral("111x112"), QStringLiteral("team-day-empty-side"));
    EXPECT_TRUE(pools().sheet().labelRed(31));

    // Pool 2, all three encounters.
    mainWindow().Command7()->click();
    ASSERT_EQ(state.poule.gPouleCourante, 2);
    poolEncounter(30, kStrasbourg, kLyon, QStringLiteral("1111122"));
    poolEncounter(31, kLyon, kNantes, QStringLiteral("1111222"));
    poolEncounter(32, kStrasbourg, kNantes, QStringLiteral("1111112"));

    // "Finale" too early: pool 1's 1x3 has no result.
    expectMessage(said("poule", 14) + QStringLiteral("\n1 : 1x3"));
    mainWindow().Command11()->click();
    EXPECT_FALSE(mainWindow().FRAME2()->isVisible());

    // Marseille - JC Arras; then "Finale" on the complete ranking.
    mainWindow().Command8()->click();
    ASSERT_EQ(state.poule.gPouleCourante, 1);
    poolEncounter(32, kMarseille, kArras, QStringLiteral("111x112"));
    mainWindow().Command11()->click();
    ASSERT_TRUE(mainWindow().FRAME2()->isVisible());
    EXPECT_EQ(block(), (QStringList{kBordeaux, kStrasbourg, "", kMarseille, kLyon, ""}));
    mainWindow().Command12()->click();

    // The first encounter corrected: its bout 4 fought again, Marseille's
    // now. Marseille leads pool 1, and the unfought block is made again.
    lineUp();
    lineUp();
    sheet(kMarseille, kBordeaux, QStringLiteral("---1---"), MessageAnswer::Yes);
    QTest::mouseClick(pools().view()->Label3(30), Qt::LeftButton);
    EXPECT_EQ(pools().view()->Text3(12)->text().trimmed(), QStringLiteral("4v40"));
    EXPECT_EQ(pools().view()->Text4(0)->text().trimmed(), QStringLiteral("1"));
    mainWindow().Command11()->click();
    ASSERT_TRUE(mainWindow().FRAME2()->isVisible());
    EXPECT_EQ(block(), (QStringList{kMarseille, kStrasbourg, "", kBordeaux, kLyon, ""}));

    // The final: Strasbourg wins four bouts to three; the bronze fight:
    // Bordeaux.
    tableau::FinalBlockView& view = *pools().blockView();
    lineUp();
    lineUp();
    sheet(kMarseille, kStrasbourg, QStringLiteral("1212122"), MessageAnswer::Yes, QStringLiteral("team-day-final"));
    QTest::mouseClick(view.Label5(0), Qt::LeftButton);
    lineUp();
    lineUp();
    sheet(kBordeaux, kLyon, QStringLiteral("1112111"), MessageAnswer::Yes);
    QTest::mouseClick(view.Label5(3), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(block(), (QStringList{kMarseille, kStrasbourg, kStrasbourg, kBordeaux, kLyon, kBordeaux}));

    // Printed and read back; the results of the other programs.
    const QStringList printed = printRencontre(poolsFolder(), QStringLiteral("MS8"));
    expectPrinted(printed, {kMarseille, kBordeaux, kArras, kStrasbourg, kLyon, kNantes},
                  {QStringLiteral("1 - STRASBOURG IDF"), QStringLiteral("2 - MARSEILLE IDF"),
                   QStringLiteral("3 - BORDEAUX IDF")},
                  said("frmcomp_equipe", 7402));
    const QStringList podium = {QStringLiteral("1 STRASBOURG"), QStringLiteral("2 MARSEILLE"), QStringLiteral("3 BORDEAUX")};
    EXPECT_EQ(enroldaPlaces(poolsFolder()), podium);
    EXPECT_EQ(imprevoPlaces(poolsFolder()), podium);
    expectPoolFiles(poolsFolder() + QStringLiteral("/MS8.mdb"));

    // ==== The cadets' bracket, five bouts an encounter: "Equipe Masculine
    // 7 Cbt" stays ticked, it is the seniors' only.
    ASSERT_TRUE(state.settings.gEqDivision7);
    chooseTeamClass(cadets(), bracketFolder(), false);
    choose(Menu::finale);
    const auto bracketEncounter = [&](int label, const QString& team1, const QString& team2, const QString& bouts) {
        lineUp();
        lineUp();
        sheet(team1, team2, bouts, MessageAnswer::Yes);
        QTest::mouseClick(mainWindow().Etiquette1(label), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0) << team1.toStdString() << " - " << team2.toStdString();
    };
    // Quarter-finals, semi-finals and the final in the last-rounds view.
    bracketEncounter(0, kMarseille, kBordeaux, QStringLiteral("11122"));
    bracketEncounter(8, kStrasbourg, kLyon, QStringLiteral("22211"));
    bracketEncounter(1, kMarseille, kArras, QStringLiteral("121x1"));
    bracketEncounter(9, kLyon, kNantes, QStringLiteral("22221"));
    choose(Menu::finale);
    bracketEncounter(3, kMarseille, kNantes, QStringLiteral("22112"));

    // The repechage: in each half the quarter-final's loser advances past
    // the empty boxes and meets the other half's beaten semi-finalist.
    dialogs.driveWindow([&](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        const struct {
            const QString& team1;
            const QString& team2;
        } bronze[] = {{kBordeaux, kLyon}, {kStrasbourg, kArras}};
        for (int half : {1, 2}) {
            if (half == 2)
                ladder.Command1()->click();
            for (const int box : {6, 5}) {
                QTest::mouseClick(ladder.Label1(box), Qt::LeftButton);  // a bye
                EXPECT_EQ(dialogs.pending(), 0) << half << " " << box;
            }
            lineUp();
            lineUp();
            sheet(bronze[half - 1].team1, bronze[half - 1].team2, half == 1 ? QStringLiteral("11122") : QStringLiteral("121x1"),
                  MessageAnswer::Yes);
            QTest::mouseClick(ladder.Label1(7), Qt::LeftButton);
            EXPECT_EQ(dialogs.pending(), 0) << "bronze " << half;
        }
        ladder.Command4()->click();
    });
    choose(Menu::rep);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(boards, expectedBoards) << "every bout with two fighters on the board";

    const QStringList bracketPrinted = printRencontre(bracketFolder(), QStringLiteral("MC9EQ"));
    const QStringList bracketPodium = {QStringLiteral("1 NANTES"), QStringLiteral("2 MARSEILLE"),
                                       QStringLiteral("3 BORDEAUX"), QStringLiteral("3 STRASBOURG"),
                                       QStringLiteral("5 LYON"), QStringLiteral("5 JC ARRAS")};
    expectPrinted(bracketPrinted, {kMarseille, kBordeaux, kArras, kStrasbourg, kLyon, kNantes},
                  {QStringLiteral("1 - NANTES C06"), QStringLiteral("2 - MARSEILLE C01"),
                   QStringLiteral("3 - BORDEAUX C02"), QStringLiteral("3 - STRASBOURG C04")},
                  said("frmcomp_equipe", 7402));
    EXPECT_EQ(enroldaPlaces(bracketFolder()), bracketPodium);
    EXPECT_EQ(imprevoPlaces(bracketFolder()), bracketPodium);
}

INSTANTIATE_TEST_SUITE_P(Languages, TeamDayTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace
