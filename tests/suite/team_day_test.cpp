// A team class's day, as a mat table runs it in Tableau on the settings
// the program ships: the parameters window of the first start ticks the
// fight clock and "Equipe" and leaves "Equipe Masculine 7 Cbt" ticked; the
// men seniors' team class of six clubs is fought in two pools of three with
// the seven bouts that box gives them, then, in another competition folder,
// a cadets' team class of the same clubs as a bracket with the cadets' five
// bouts, the box still ticked. Every encounter is chosen on
// the pool sheet, the final block or the bracket, lined up in both clubs'
// line-up windows (one refused empty), and fought bout by bout on the
// scoreboard from its score sheet (one bout typed into its boxes); one is
// opened and closed unsaved, one is corrected, reopened on the line-ups and
// bouts it was saved with. "Finale" is pressed once too early and once on
// the complete ranking, and again after the correction changed it. "Rencontre" prints the
// encounters, the recap and the class's places, read back with pdftotext;
// Enrolda's and Imprevo's results give the places the screen shows.
// A quarter-final of the bracket is corrected once the encounters it led
// to were fought: the save names them and stores nothing on "Non", empties
// them on "Oui", and stores nothing after another PC changed them.
// Pictures of the line-up window, a filled score sheet and the final's
// encounter are kept in each language, and of a reopened encounter's sheet
// and question, and of the correction's sheet and question.

#include "enrolda/results/age_group_results.h"
#include "imprevo/frame/imprevo_settings.h"
#include "imprevo/results/competition_results.h"
#include "platform/manual_clock.h"
#include "platform/ui/qt_dialog_handler.h"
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
#include "tests/support/window_check.h"
#include "tests/support/poppler.h"
#include "tests/tableau/message_picture.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"
#include "tests/tableau/window_look.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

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
    // day's class ticked for it, but those `leftOut`; with `refuseFirst`,
    // "Enregistrer l'Equipe" pressed first with nobody ticked, and refused.
    void lineUp(bool refuseFirst = false, const QString& picture = {}, const QStringList& leftOut = {})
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
                if (day.weightCode(grid->item(row, 1)->text()) <= bouts && !leftOut.contains(grid->item(row, 0)->text()))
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
    // bouts checked, and the bouts it shows as saved (`stored`, as `bouts`
    // gives them), then each paired bout fought on the board (`team1Wins` in
    // bout order; "x" marks a bout with an empty side, won by default by its
    // present fighter, as his box says; "X" the same win taken back, the
    // bout clicked and the question answered yes; "k" one team 1 wins typed
    // into its boxes, "10000" against "00000"; "e" one typed level, "00000"
    // against "00000"), then, with `decider` ("5:1"), the deciding bout: the
    // weight of that bout chosen as drawn by lot, fought on the board and
    // won by team 1 or 2; then closed with "Sauvegarder" answered `save`.
    void sheet(const QString& team1, const QString& team2, const QString& bouts, MessageAnswer save,
               const QString& picture = {}, const QString& stored = {}, const QString& decider = {})
    {
        dialogs.driveWindow([=, this](QDialog& shown) {
            auto& s = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
            EXPECT_EQ(s.Label1(0)->text(), team1);
            EXPECT_EQ(s.Label2(0)->text(), team2);
            for (int r = 1; r <= tableau::kEncounterRows; ++r)
                EXPECT_EQ(s.Label1(r)->isHidden(), r > day.bouts) << day.code().toStdString() << " bout " << r;
            for (int r = 1; r <= stored.size(); ++r) {
                EXPECT_EQ(s.Label1(r)->text(), fighterName(team1, r)) << "bout " << r;
                EXPECT_EQ(s.Text1(r - 1)->text().trimmed(),
                          stored.at(r - 1) == QLatin1Char('1') ? QStringLiteral("1000") : QStringLiteral("0000"))
                    << "bout " << r;
            }
            for (int r = 1; r <= bouts.size(); ++r) {
                const QChar outcome = bouts.at(r - 1);
                if (outcome == QLatin1Char('x') || outcome == QLatin1Char('X')) {
                    // The present fighter's box says his win in words.
                    const bool left = !s.Label1(r)->text().trimmed().isEmpty();
                    QLineEdit* own = s.Text1(left ? r - 1 : r + 6);
                    EXPECT_TRUE(own->isReadOnly() && own->isEnabled()) << "bout " << r;
                    EXPECT_FALSE(s.Text1(left ? r + 6 : r - 1)->isEnabled()) << "bout " << r;
                    EXPECT_EQ(own->text(), said("frmcomp_equipe", 9204)) << "bout " << r;
                    if (outcome == QLatin1Char('X')) {
                        // He cannot fight: the win is taken back.
                        const QString fighter = (left ? s.Label1(r) : s.Label2(r))->text().trimmed();
                        dialogs.answerMessage([=, this](const platform::MessageRequest& request) {
                            EXPECT_EQ(request.text.toStdString(),
                                      said("frmcomp_equipe", 9206, {QString::number(r), fighter}).toStdString());
                            return MessageAnswer::Yes;
                        });
                        s.Label1(r)->clicked();
                        EXPECT_EQ(own->text(), said("frmcomp_equipe", 9205)) << "bout " << r;
                    }
                    continue;
                }
                if (outcome == QLatin1Char('e')) {
                    for (const int box : {r - 1, r + 6}) {
                        s.Text1(box)->setFocus();
                        s.Text1(box)->selectAll();
                        QTest::keyClicks(s.Text1(box), QLatin1String("00000"));
                    }
                    continue;
                }
                if (outcome == QLatin1Char('-'))
                    continue;  // as it stands
                if (outcome == QLatin1Char('k')) {
                    // Typed into the boxes, as the hint under the sheet says.
                    auto* hint = s.findChild<QLabel*>(QStringLiteral("Hint"));
                    EXPECT_TRUE(hint != nullptr && hint->isVisible() && hint->text() == said("frmcomp_equipe", 8405));
                    for (const auto& [box, typed] : {std::pair{r - 1, "10000"}, std::pair{r + 6, "00000"}}) {
                        s.Text1(box)->setFocus();
                        s.Text1(box)->selectAll();
                        QTest::keyClicks(s.Text1(box), QLatin1String(typed));
                    }
                    continue;
                }
                board(outcome == QLatin1Char('1'), s.Label1(r)->text(), s.Label2(r)->text());
                ++expectedBoards;
                s.Label1(r)->clicked();
                EXPECT_EQ(s.Text1(r - 1)->text(), outcome == QLatin1Char('1') ? QStringLiteral("1000 ") : QStringLiteral("0000 "));
            }
            if (!decider.isEmpty())
                decide(s, decider.section(QLatin1Char(':'), 0, 0).toInt(), decider.endsWith(QLatin1Char('1')));
            if (!picture.isEmpty()) {
                tableau_test::lookAt(folders, s, picture, language, shownData());
                // And the screen as the operator sees it.
                screen_picture::keep(s, picture + QStringLiteral("-screen"), language);
            }
            dialogs.answerMessage(save);  // "Sauvegarder: "
            for (const QString& told : std::exchange(toldAfterSave, {}))
                expectMessage(told);
            s.Label1(0)->clicked();
        });
    }

    // The deciding bout of a level encounter on its sheet: the line above it
    // says how it is decided; the weight of bout `row`, drawn by lot, typed
    // into its list as the keyboard does; its two fighters (that bout's)
    // fight on the board, team 1 or team 2 winning; the bout of that weight
    // keeps its own result, and the line says who won the encounter.
    void decide(tableau::EncounterSheetWindow& s, int row, bool team1Wins)
    {
        EXPECT_EQ(s.DeciderCaption()->text(), said("frmcomp_equipe", 9201));
        ASSERT_TRUE(s.DeciderWeight()->isEnabled());
        const std::array<QString, 2> fought{s.Text1(row - 1)->text(), s.Text1(row + 6)->text()};
        s.DeciderWeight()->setFocus();
        QTest::keyClicks(s.DeciderWeight(), s.Label3(row)->text().trimmed());
        EXPECT_EQ(s.DeciderWeight()->currentText(), s.Label3(row)->text().trimmed());
        EXPECT_EQ(s.DeciderFighter(0)->text(), s.Label1(row)->text());
        EXPECT_EQ(s.DeciderFighter(1)->text(), s.Label2(row)->text());
        board(team1Wins, s.Label1(row)->text(), s.Label2(row)->text());
        ++expectedBoards;
        s.DeciderFighter(0)->clicked();
        EXPECT_EQ(s.DeciderScore(team1Wins ? 0 : 1)->text(), QStringLiteral("1000 "));
        EXPECT_EQ(s.Text1(row - 1)->text(), fought[0]) << "the bout of that weight keeps its result";
        EXPECT_EQ(s.Text1(row + 6)->text(), fought[1]);
        EXPECT_EQ(s.DeciderCaption()->text(),
                  said("frmcomp_equipe", 9203, {(team1Wins ? s.Label1(0) : s.Label2(0))->text()}));
        // Not a bout won: the totals stay level.
        EXPECT_EQ(s.Label5(0)->text(), s.Label5(1)->text());
        EXPECT_EQ(s.Label5(4)->text(), s.Label5(5)->text());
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

    // An encounter of the bracket's label `label`: both clubs lined up, its
    // bouts fought (and its deciding bout, as `sheet` takes it), saved.
    void bracketEncounter(int label, const QString& team1, const QString& team2, const QString& bouts,
                          const QString& decider = {})
    {
        lineUp();
        lineUp();
        sheet(team1, team2, bouts, MessageAnswer::Yes, {}, {}, decider);
        QTest::mouseClick(mainWindow().Etiquette1(label), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0) << team1.toStdString() << " - " << team2.toStdString();
    }

    // The bronze encounter of each half of the repechage, as `sheet` takes
    // its clubs and bouts.
    struct Bronze {
        QString team1;
        QString team2;
        QString bouts;
    };

    // The repechage: in each half the quarter-final's loser advances past
    // the empty boxes and meets the other half's beaten semi-finalist.
    void fightRepechage(const Bronze& half1, const Bronze& half2)
    {
        dialogs.driveWindow([&](QDialog& shown) {
            auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
            for (int half : {1, 2}) {
                const Bronze& bronze = half == 1 ? half1 : half2;
                if (half == 2)
                    ladder.Command1()->click();
                for (const int box : {6, 5}) {
                    QTest::mouseClick(ladder.Label1(box), Qt::LeftButton);  // a bye
                    EXPECT_EQ(dialogs.pending(), 0) << half << " " << box;
                }
                lineUp();
                lineUp();
                sheet(bronze.team1, bronze.team2, bronze.bouts, MessageAnswer::Yes);
                QTest::mouseClick(ladder.Label1(7), Qt::LeftButton);
                EXPECT_EQ(dialogs.pending(), 0) << "bronze " << half;
            }
            ladder.Command4()->click();
        });
        choose(Menu::rep);
        EXPECT_EQ(dialogs.pending(), 0);
    }

    // The cadets' bracket with its five bouts an encounter, fought to its
    // end: the quarter-finals, semi-finals and the final in the last-rounds
    // view, then the repechage. Nantes wins, Marseille is second, Bordeaux
    // and Strasbourg win the bronze encounters.
    void fightCadetsBracket()
    {
        chooseTeamClass(cadets(), bracketFolder(), false);
        choose(Menu::finale);
        bracketEncounter(0, kMarseille, kBordeaux, QStringLiteral("11122"));
        bracketEncounter(8, kStrasbourg, kLyon, QStringLiteral("22211"));
        bracketEncounter(1, kMarseille, kArras, QStringLiteral("121x1"));
        // Level two bouts to two, 20 points each (bout 3 typed level):
        // Nantes wins the deciding bout at the weight of bout 2.
        bracketEncounter(9, kLyon, kNantes, QStringLiteral("21e21"), QStringLiteral("2:2"));
        choose(Menu::finale);
        bracketEncounter(3, kMarseille, kNantes, QStringLiteral("22112"));
        // JC Arras wins two bouts of four, Strasbourg two and the bout
        // JC Arras has no fighter for: Strasbourg's, three to two.
        fightRepechage({kBordeaux, kLyon, QStringLiteral("11122")}, {kStrasbourg, kArras, QStringLiteral("122x1")});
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

    // An encounter decided by its deciding bout: the two clubs, the bout
    // whose weight was drawn, and whether team 1 won it.
    struct Decided {
        QString team1;
        QString team2;
        int bout = 0;
        bool team1Wins = true;
    };
    // A fighter alone in his bout: his club, the bout, and whether he kept
    // his win by default.
    struct Alone {
        QString club;
        int bout = 0;
        bool won = true;
    };

    // The printed encounters and recap of `team`'s class: the level
    // encounter headed by equal bouts won and points, its deciding bout
    // under its own heading after the bouts, the winner marked; each fighter
    // alone in his bout with his win by default or the bout not fought in
    // words, in the encounters and in the recap.
    void expectDecidedAndDefaults(const QStringList& printed, const TeamClass& team, const Decided& decided,
                                  const Alone& kept, const Alone& other)
    {
        ASSERT_EQ(printed.size(), 3);
        const QString won = QRegularExpression::escape(said("frmcomp_equipe", 7401));
        const auto esc = [](const QString& t) { return QRegularExpression::escape(t); };
        const QString weight = esc(QString::fromLatin1(team.weights[decided.bout - 1]));
        const QString totals = esc(said("frmcomp_equipe", 8310, {QStringLiteral("BOUTS"), QStringLiteral("POINTS")}))
                                   .replace(QStringLiteral("BOUTS"), QStringLiteral("(\\d+)"))
                                   .replace(QStringLiteral("POINTS"), QStringLiteral("(\\d+)"));
        const QRegularExpression heading(QStringLiteral("^%1\\s+%2\\s+%3\\s+%2$").arg(esc(decided.team1), totals, esc(decided.team2)),
                                         QRegularExpression::MultilineOption);
        const QRegularExpressionMatch level = heading.match(printed[0]);
        ASSERT_TRUE(level.hasMatch()) << printed[0].toStdString();
        EXPECT_EQ(level.captured(1), level.captured(3)) << "bouts won level: the deciding bout is none of them";
        EXPECT_EQ(level.captured(2), level.captured(4));
        const QString fighter1 = esc(fighterName(decided.team1, decided.bout));
        const QString fighter2 = esc(fighterName(decided.team2, decided.bout));
        const QRegularExpression deciding(
            QStringLiteral("^\\s*%1\\s*\\n\\s*%2\\s+%3\\s+%4\\s+%5%2\\s+%6\\s+%7%8\\s*$")
                .arg(esc(said("frmcomp_equipe", 9209)), weight, fighter1,
                     decided.team1Wins ? QStringLiteral("1000") : QStringLiteral("0000"),
                     decided.team1Wins ? won + QStringLiteral("\\s+") : QString(), fighter2,
                     decided.team1Wins ? QStringLiteral("0000") : QStringLiteral("1000"),
                     decided.team1Wins ? QString() : QStringLiteral("\\s+") + won),
            QRegularExpression::MultilineOption);
        EXPECT_TRUE(printed[0].contains(deciding)) << printed[0].toStdString();
        // In the recap, under the winner of the deciding bout.
        const QString winner = decided.team1Wins ? fighterName(decided.team1, decided.bout)
                                                 : fighterName(decided.team2, decided.bout);
        const QString loserClub = decided.team1Wins ? decided.team2 : decided.team1;
        const qsizetype at = printed[1].indexOf(winner);
        ASSERT_GE(at, 0) << printed[1].toStdString();
        const QString lines = printed[1].mid(at).section(QStringLiteral("\n"), 1, 6);
        EXPECT_TRUE(lines.contains(QRegularExpression(QStringLiteral("^\\s*%1\\s+1000\\s+%2\\s+%3\\s*$")
                                                          .arg(esc(loserClub), won, esc(said("frmcomp_equipe", 9209))),
                                                      QRegularExpression::MultilineOption)))
            << lines.toStdString();
        for (const Alone& alone : {kept, other}) {
            const QString word = esc(said("frmcomp_equipe", alone.won ? 9204 : 9205));
            const QString fighter = fighterName(alone.club, alone.bout);
            const QRegularExpression row(QStringLiteral("^\\s*%1\\s+%2\\s+%3%4\\s*$")
                                             .arg(esc(QString::fromLatin1(team.weights[alone.bout - 1])), esc(fighter), word,
                                                  alone.won ? QStringLiteral("\\s+") + won : QString()),
                                         QRegularExpression::MultilineOption);
            EXPECT_TRUE(printed[0].contains(row)) << fighter.toStdString() << "\n" << printed[0].toStdString();
            const qsizetype where = printed[1].indexOf(fighter);
            ASSERT_GE(where, 0) << printed[1].toStdString();
            const QString his = printed[1].mid(where).section(QStringLiteral("\n"), 1, 6);
            EXPECT_TRUE(his.contains(QRegularExpression(QStringLiteral("^\\s*%1\\s+%2\\s+%3%4\\s*$")
                                                            .arg(esc(kArras), QString::number(alone.bout), word,
                                                                 alone.won ? QStringLiteral("\\s+") + won : QString()),
                                                        QRegularExpression::MultilineOption)))
                << fighter.toStdString() << "\n" << his.toStdString();
        }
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
    // The messages the next save says once "Sauvegarder" is answered.
    QStringList toldAfterSave;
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
    // Fought now; JC Arras has no fighter of weight class 4 (-81): bout 4
    // is Bordeaux's by default, but Bordeaux's -81 cannot fight and the win
    // is taken back. Bordeaux wins the six others.
    poolEncounter(31, kBordeaux, kArras, QStringLiteral("111X111"), QStringLiteral("team-day-empty-side"));
    EXPECT_TRUE(pools().sheet().labelRed(31));
    EXPECT_EQ(pools().view()->Text3(23)->text().trimmed(), QStringLiteral("6v60"));
    EXPECT_EQ(pools().view()->Text3(32)->text().trimmed(), QStringLiteral("0v0"));

    // Pool 2, all three encounters, each club winning one: Lyon beats
    // Strasbourg four bouts to three, Nantes beats Lyon by the deciding bout
    // of their level encounter, Strasbourg beats Nantes four to three.
    // Strasbourg and Lyon are level on every count, one encounter, seven
    // bouts and 70 points: Lyon, who beat Strasbourg, ranks first, whatever
    // their places.
    mainWindow().Command7()->click();
    ASSERT_EQ(state.poule.gPouleCourante, 2);
    // Its first bout typed into the sheet's boxes.
    poolEncounter(30, kStrasbourg, kLyon, QStringLiteral("k112222"));
    // Lyon - Nantes ends level, three bouts and 30 points each (bout 4
    // typed level): saved so, its bouts and points count but no winner goes
    // to the pool, and the sheet says how a level encounter is decided.
    toldAfterSave = {said("frmcomp_equipe", 952) + QLatin1Char('\n') + said("frmcomp_equipe", 9200)};
    poolEncounter(31, kLyon, kNantes, QStringLiteral("112e212"));
    EXPECT_TRUE(pools().sheet().labelWaiting(31)) << "no winner yet: it waits for its deciding bout";
    // Reopened on its bouts: Nantes wins the deciding bout at the weight of
    // bout 5, which it won too; the bout stays as fought.
    sheet(kLyon, kNantes, QStringLiteral("-------"), MessageAnswer::Yes, QStringLiteral("team-day-deciding-bout"), {},
          QStringLiteral("5:2"));
    QTest::mouseClick(pools().view()->Label3(31), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_TRUE(pools().sheet().labelRed(31));
    EXPECT_FALSE(pools().sheet().labelWaiting(31));
    EXPECT_EQ(pools().view()->Text3(23)->text().trimmed(), QStringLiteral("3v30"));
    EXPECT_EQ(pools().view()->Text3(32)->text().trimmed(), QStringLiteral("3v30+"));
    poolEncounter(32, kStrasbourg, kNantes, QStringLiteral("1111222"));
    const char* const poolTwo[][4] = {{"1", "7", "70", "2"}, {"1", "7", "70", "1"}, {"1", "6", "60", "3"}};
    for (int k = 0; k < 3; ++k) {
        // Encounters won, bouts won, points, rank.
        const QStringList shown = {pools().view()->EncountersWon(k)->text().trimmed(),
                                   pools().view()->Label4(k)->text().trimmed(),
                                   pools().view()->Label4(6 + k)->text().trimmed(),
                                   pools().view()->Text4(k)->text().trimmed()};
        EXPECT_EQ(shown, (QStringList{poolTwo[k][0], poolTwo[k][1], poolTwo[k][2], poolTwo[k][3]})) << "pool 2, place " << k + 1;
        EXPECT_TRUE(pools().view()->EncountersWon(k)->isVisible());
    }
    EXPECT_FALSE(pools().view()->levelNote()->isVisible()) << "their encounter decides them";
    screen_picture::keep(mainWindow(), QStringLiteral("team-day-pool-level"), language);

    // "Finale" too early: pool 1's 1x3 has no result.
    expectMessage(said("poule", 14) + QStringLiteral("\n1 : 1x3"));
    mainWindow().Command11()->click();
    EXPECT_FALSE(mainWindow().FRAME2()->isVisible());

    // Marseille - JC Arras; then "Finale" on the complete ranking.
    mainWindow().Command8()->click();
    ASSERT_EQ(state.poule.gPouleCourante, 1);
    // Three bouts each, and bout 4 (-81), which JC Arras has no fighter
    // for, Marseille's by default: Marseille wins four to three.
    poolEncounter(32, kMarseille, kArras, QStringLiteral("112x122"), QStringLiteral("team-day-default-win"));
    EXPECT_EQ(pools().view()->Text3(13)->text().trimmed(), QStringLiteral("4v40"));
    EXPECT_EQ(pools().view()->Text3(31)->text().trimmed(), QStringLiteral("3v30"));
    mainWindow().Command11()->click();
    ASSERT_TRUE(mainWindow().FRAME2()->isVisible());
    EXPECT_EQ(block(), (QStringList{kBordeaux, kLyon, "", kMarseille, kStrasbourg, ""}));
    mainWindow().Command12()->click();

    // The first encounter corrected: reopened, it shows the line-ups and
    // bouts it was saved with, no line-up asked; its bout 4 fought again,
    // Marseille's now. Marseille leads pool 1 on its two encounters won,
    // though Bordeaux won more bouts, and the unfought block is made again.
    sheet(kMarseille, kBordeaux, QStringLiteral("---1---"), MessageAnswer::Yes, {}, QStringLiteral("2222111"));
    QTest::mouseClick(pools().view()->Label3(30), Qt::LeftButton);
    EXPECT_EQ(pools().view()->Text3(12)->text().trimmed(), QStringLiteral("4v40"));
    EXPECT_EQ(pools().view()->Text4(0)->text().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(pools().view()->EncountersWon(0)->text().trimmed(), QStringLiteral("2"));
    EXPECT_EQ(pools().view()->EncountersWon(1)->text().trimmed(), QStringLiteral("1"));
    EXPECT_LT(pools().view()->Label4(0)->text().toInt(), pools().view()->Label4(1)->text().toInt())
        << "Bordeaux won more bouts than Marseille";
    mainWindow().Command11()->click();
    ASSERT_TRUE(mainWindow().FRAME2()->isVisible());
    EXPECT_EQ(block(), (QStringList{kMarseille, kLyon, "", kBordeaux, kStrasbourg, ""}));

    // The final: Lyon wins four bouts to three; the bronze fight:
    // Bordeaux.
    tableau::FinalBlockView& view = *pools().blockView();
    lineUp();
    lineUp();
    sheet(kMarseille, kLyon, QStringLiteral("1212122"), MessageAnswer::Yes, QStringLiteral("team-day-final"));
    QTest::mouseClick(view.Label5(0), Qt::LeftButton);
    lineUp();
    lineUp();
    sheet(kBordeaux, kStrasbourg, QStringLiteral("1112111"), MessageAnswer::Yes);
    QTest::mouseClick(view.Label5(3), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(block(), (QStringList{kMarseille, kLyon, kLyon, kBordeaux, kStrasbourg, kBordeaux}));

    // Printed and read back, each pool's ranking with its encounters won,
    // bouts won and points; the results of the other programs.
    const QStringList printed = printRencontre(poolsFolder(), QStringLiteral("MS8"));
    expectPrinted(printed, {kMarseille, kBordeaux, kArras, kStrasbourg, kLyon, kNantes},
                  {QStringLiteral("1 - LYON IDF"), QStringLiteral("2 - MARSEILLE IDF"),
                   QStringLiteral("3 - BORDEAUX IDF")},
                  said("frmcomp_equipe", 7402));
    const QString ranked = printed.value(2).simplified();
    EXPECT_TRUE(ranked.contains(said("frmcomp_equipe", 9130, {"2"}))) << ranked.toStdString();
    for (const auto& [rank, club, counts] :
         {std::tuple{"1", kLyon, QStringList{"1", "7", "70"}}, std::tuple{"2", kStrasbourg, QStringList{"1", "7", "70"}},
          std::tuple{"3", kNantes, QStringList{"1", "6", "60"}}}) {
        const QString line = QStringLiteral("%1 - %2 IDF %3").arg(QLatin1String(rank), club,
                                                                   said("frmcomp_equipe", 9131, counts));
        EXPECT_TRUE(ranked.contains(line)) << line.toStdString() << "\n" << ranked.toStdString();
    }
    const QStringList podium = {QStringLiteral("1 LYON"), QStringLiteral("2 MARSEILLE"), QStringLiteral("3 BORDEAUX")};
    EXPECT_EQ(enroldaPlaces(poolsFolder()), podium);
    EXPECT_EQ(imprevoPlaces(poolsFolder()), podium);
    expectPoolFiles(poolsFolder() + QStringLiteral("/MS8.mdb"), {{QStringLiteral("P223"), 8}});
    expectDecidedAndDefaults(printed, seniors(), {kLyon, kNantes, 5, false}, {kMarseille, 4, true}, {kBordeaux, 4, false});

    // ==== The cadets' bracket, five bouts an encounter: "Equipe Masculine
    // 7 Cbt" stays ticked, it is the seniors' only.
    ASSERT_TRUE(state.settings.gEqDivision7);
    fightCadetsBracket();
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
    expectDecidedAndDefaults(bracketPrinted, cadets(), {kLyon, kNantes, 2, false}, {kStrasbourg, 4, true},
                             {kMarseille, 4, true});
}

// A saved encounter reopened from the pool sheet, as the table corrects a
// line-up: it opens on its score sheet with the line-ups and bouts it was
// saved with, no line-up window. Marseille's fighter of bout 4, who won it
// by ippon, is replaced by a teammate from the sheet's line-up button: the
// question names the bout, whose result goes. Closed with "Non", everything
// stays as it was, line-ups included: the pool, the printed encounter and
// the recap. Reopened, replaced again, the save refused while the
// encounter would have no winner, bout 4 being left to fight, bout 4
// fought, closed with "Oui": the
// pool, the printed encounter and the recap give the same result.
TEST_P(TeamDayTest, ASavedEncounterReopensOnItsLineUpsAndKeepsItsBoutsUntilSaved)
{
    const QString replacement = QStringLiteral("MARSEI R4");
    const QString replaced = fighterName(kMarseille, 4);
    QList<test_category::CategoryRow> rows = categoryRows(seniors());
    rows << categoryRow(seniors(), replacement, kMarseille, 4);
    test_category::writeCategory(poolsFolder() + QStringLiteral("/MSEN.DBF"), rows);
    chooseTeamClass(seniors(), poolsFolder(), true);
    const QString database = poolsFolder() + QStringLiteral("/MS8.mdb");
    const auto cell = [this](int index) { return pools().view()->Text3(index)->text().trimmed(); };
    const auto stored = [&database](const QString& column, const QString& nom) {
        return pool_test::value(database, QStringLiteral("SELECT %1 FROM Combattants1 WHERE Nom = ?").arg(column), {nom});
    };

    // Marseille wins four bouts to three, bout 4 by ippon.
    lineUp(false, {}, {replacement});
    lineUp();
    sheet(kMarseille, kBordeaux, QStringLiteral("1111222"), MessageAnswer::Yes);
    QTest::mouseClick(pools().view()->Label3(30), Qt::LeftButton);  // 1x2
    ASSERT_EQ(dialogs.pending(), 0);
    ASSERT_EQ(cell(12), QStringLiteral("4v40"));
    ASSERT_EQ(cell(21), QStringLiteral("3v30"));
    const QStringList saved = printRencontre(poolsFolder(), QStringLiteral("MS8"));

    // The question of bout 4, answered `answer` (a picture of it kept).
    const QString question = said("frmcomp_equipe", 8401) + QStringLiteral("\n\n")
                             + said("frmcomp_equipe", 8400, {QStringLiteral("4"), QStringLiteral("-81"), replaced,
                                                             QStringLiteral("1000"), fighterName(kBordeaux, 4),
                                                             QStringLiteral("0000")})
                             + QStringLiteral("\n\n") + said("frmcomp_equipe", 8402);
    const auto askedBoutFour = [&](MessageAnswer answer, bool picture) {
        dialogs.answerMessage([=, this](const platform::MessageRequest& request) {
            EXPECT_EQ(request.text.toStdString(), question.toStdString());
            EXPECT_EQ(request.buttons, platform::MessageButtons::YesNo);
            if (picture) {
                const std::unique_ptr<QMessageBox> box = platform::QtDialogHandler::makeMessageBox(request);
                window_check::showAtOpeningSize(*box);
                window_check::keepPicture(*box, QStringLiteral("team-reopen-question-%1")
                                                    .arg(language == 0 ? QStringLiteral("fr") : QStringLiteral("en")));
            }
            return answer;
        });
    };
    // Marseille's line-up from the sheet: his teammate in bout 4.
    const auto replaceBoutFour = [&](tableau::EncounterSheetWindow& s) {
        dialogs.driveWindow([&](QDialog& shown) {
            auto& window = dynamic_cast<tableau::TeamLineUpWindow&>(shown);
            QTableWidget* grid = window.DBGrid1();
            for (const QString& nom : {replaced, replacement}) {
                for (int row = 0; row < grid->rowCount(); ++row) {
                    if (grid->item(row, 0)->text() == nom)
                        grid->item(row, 3)->setCheckState(nom == replaced ? Qt::Unchecked : Qt::Checked);
                }
            }
            window.Command1()->click();
        });
        // The line-up button under Marseille's half of the sheet.
        auto* lineUpButton = s.findChild<QPushButton*>(QStringLiteral("Command2_0"));
        ASSERT_NE(lineUpButton, nullptr);
        lineUpButton->click();
    };

    // Reopened: its sheet at once, on its line-ups; the replacement asked
    // for, "Non" to the save.
    dialogs.driveWindow([&](QDialog& shown) {
        auto& s = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        EXPECT_EQ(s.Label1(4)->text(), replaced);
        EXPECT_EQ(s.Text1(3)->text().trimmed(), QStringLiteral("1000"));
        // Refused first: the sheet keeps its line-up.
        askedBoutFour(MessageAnswer::No, false);
        replaceBoutFour(s);
        EXPECT_EQ(s.Label1(4)->text(), replaced);
        EXPECT_EQ(s.Text1(3)->text().trimmed(), QStringLiteral("1000"));
        askedBoutFour(MessageAnswer::Yes, true);
        replaceBoutFour(s);
        EXPECT_EQ(s.Label1(4)->text(), replacement);
        EXPECT_EQ(s.Text1(3)->text(), QString()) << "bout 4 is to be fought again";
        EXPECT_EQ(s.Text1(10)->text(), QString());
        EXPECT_EQ(s.Label5(0)->text(), QStringLiteral("3"));
        EXPECT_EQ(s.Label5(1)->text(), QStringLiteral("3"));
        tableau_test::lookAt(folders, s, QStringLiteral("team-reopen-sheet"), language,
                             shownData() << replacement << QStringLiteral("MARSEILLE") << QStringLiteral("BORDEAUX"));
        dialogs.answerMessage(MessageAnswer::No);  // "Sauvegarder: "
        s.Label1(0)->clicked();
    });
    QTest::mouseClick(pools().view()->Label3(30), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(cell(12), QStringLiteral("4v40"));
    EXPECT_EQ(cell(21), QStringLiteral("3v30"));
    EXPECT_EQ(stored(QStringLiteral("Cat1"), replaced).toString().trimmed(), QStringLiteral("4"));
    EXPECT_TRUE(stored(QStringLiteral("Cat1"), replacement).toString().trimmed().isEmpty());
    EXPECT_EQ(printRencontre(poolsFolder(), QStringLiteral("MS8")), saved) << "the printed encounter and the recap";

    // Reopened again, on the line-up it was saved with; replaced, bout 4
    // fought and lost by Marseille's new fighter, "Oui".
    dialogs.driveWindow([&](QDialog& shown) {
        auto& s = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        EXPECT_EQ(s.Label1(4)->text(), replaced);
        askedBoutFour(MessageAnswer::Yes, false);
        replaceBoutFour(s);
        // Bout 4 to fight again, which decides who wins: the pool holds
        // Marseille's win, the save is refused naming the bout and the sheet
        // stays open.
        dialogs.answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
        expectMessage(said("frmcomp_equipe", 10411, {QStringLiteral("-81")}));
        s.Label1(0)->clicked();
        EXPECT_TRUE(s.isVisible());
        board(false, replacement, fighterName(kBordeaux, 4));
        s.Label1(4)->clicked();
        EXPECT_EQ(s.Text1(10)->text().trimmed(), QStringLiteral("1000"));
        dialogs.answerMessage(MessageAnswer::Yes);
        s.Label1(0)->clicked();
    });
    QTest::mouseClick(pools().view()->Label3(30), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);

    // The pool, the printed encounter and the recap: Bordeaux four bouts
    // and 40 points, Marseille three and 30; bout 4 is the new fighter's.
    EXPECT_EQ(cell(12), QStringLiteral("3v30"));
    EXPECT_EQ(cell(21), QStringLiteral("4v40"));
    const QStringList printed = printRencontre(poolsFolder(), QStringLiteral("MS8"));
    ASSERT_EQ(printed.size(), 3);
    const auto teamTotals = [this](int bouts, int points) {
        return QRegularExpression::escape(said("frmcomp_equipe", 8310).arg(bouts).arg(points));
    };
    const QRegularExpression heading(
        QStringLiteral("MARSEILLE\\s+%1\\s+BORDEAUX\\s+%2").arg(teamTotals(3, 30), teamTotals(4, 40)));
    EXPECT_TRUE(printed[0].contains(heading)) << printed[0].toStdString();
    const QRegularExpression boutFour(QStringLiteral("-81\\s+MARSEI R4\\s+0000\\s+-81\\s+BORDEA F4\\s+1000\\s+%1")
                                          .arg(said("frmcomp_equipe", 7401)));
    EXPECT_TRUE(printed[0].contains(boutFour)) << printed[0].toStdString();
    EXPECT_FALSE(printed[0].contains(replaced)) << printed[0].toStdString();
    // In the recap, the new fighter's bout 4 against Bordeaux, lost; none
    // left to the fighter he replaced.
    const QString recap = printed[1];
    const qsizetype newFighter = recap.indexOf(replacement);
    ASSERT_GE(newFighter, 0) << recap.toStdString();
    EXPECT_TRUE(recap.mid(newFighter).contains(QRegularExpression(QStringLiteral("^\\s*BORDEAUX\\s+4\\s+0000\\s*$"),
                                                                  QRegularExpression::MultilineOption)))
        << recap.toStdString();
    const qsizetype oldFighter = recap.indexOf(replaced);
    ASSERT_GE(oldFighter, 0) << recap.toStdString();
    const QString oldLines = recap.mid(oldFighter).section(QLatin1Char('\n'), 1, 1);
    EXPECT_FALSE(oldLines.contains(kBordeaux)) << recap.toStdString();
    EXPECT_TRUE(stored(QStringLiteral("Score1"), replaced).isNull());
    EXPECT_EQ(stored(QStringLiteral("Cat1"), replacement).toString().trimmed(), QStringLiteral("4"));
    EXPECT_EQ(pool_test::value(database, QStringLiteral("SELECT count(*) FROM equipecbt WHERE Reference = 'P112'")).toInt(), 7);
}

// The cadets' bracket fought to its end, then its first quarter-final
// corrected: reopened on its bouts, its first bout fought again and won by
// Bordeaux, who now wins the encounter that sent Marseille to the semi-final,
// the final and Bordeaux and JC Arras into the repechage. The save names
// those four encounters; on "Non" the sheet stays open and nothing changes,
// neither the draw file nor the team database (line-ups included) nor the
// category file; saved again, on "Oui" the encounter is stored and the four
// emptied, their bouts gone from the printed encounters and the recap. Fought
// again with other winners, the class gets one podium in Tableau's printed
// places and in Enrolda's and Imprevo's results.
TEST_P(TeamDayTest, ABracketEncounterCorrectedAfterTheEncountersItLedToEmptiesThemOnlyOnAYes)
{
    fightCadetsBracket();
    const QStringList files{bracketFolder() + QStringLiteral("/MC9.tiv"), bracketFolder() + QStringLiteral("/MC9EQ.mdb"),
                            bracketFolder() + QStringLiteral("/MCAD.DBF")};
    const auto read = [&files] {
        QList<QByteArray> bytes;
        for (const QString& file : files)
            bytes << test_files::read(file);
        return bytes;
    };
    const QList<QByteArray> before = read();

    const QString question =
        said("tabl_result", 8200, {kBordeaux, kMarseille}) + QStringLiteral("\n\n") + said("tabl_result", 8211)
        + QStringLiteral("\n")
        + QStringList{said("tabl_result", 8202, {said("tabl_result", 8204), kMarseille, kArras, kMarseille}),
                      said("tabl_result", 8202, {said("tabl_result", 8203), kMarseille, kNantes, kNantes}),
                      said("tabl_result", 8202, {said("tabl_result", 8209), kBordeaux, kLyon, kBordeaux}),
                      said("tabl_result", 8202, {said("tabl_result", 8209), kStrasbourg, kArras, kStrasbourg})}
              .join(QLatin1Char('\n'))
        + QStringLiteral("\n\n") + said("tabl_result", 8212);
    const auto asked = [&](MessageAnswer answer, QWidget* over) {
        dialogs.answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
        dialogs.answerMessage([=, this](const platform::MessageRequest& request) {
            EXPECT_EQ(request.text.toStdString(), question.toStdString());
            EXPECT_EQ(request.buttons, platform::MessageButtons::YesNo);
            if (over != nullptr)
                tableau_test::keepMessagePicture(*over, request, QStringLiteral("team-correction-question"), language);
            return answer;
        });
    };

    // Reopened on its bouts; bout 1 fought again, Bordeaux's.
    dialogs.driveWindow([&](QDialog& shown) {
        auto& s = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        EXPECT_EQ(s.Label1(0)->text(), kMarseille);
        board(false, fighterName(kMarseille, 1), fighterName(kBordeaux, 1));
        ++expectedBoards;
        s.Label1(1)->clicked();
        EXPECT_EQ(s.Label5(0)->text(), QStringLiteral("2"));
        EXPECT_EQ(s.Label5(1)->text(), QStringLiteral("3"));
        tableau_test::lookAt(folders, s, QStringLiteral("team-correction-sheet"), language, shownData());
        // "Non" to the question: the sheet stays as it is, nothing written.
        asked(MessageAnswer::No, &s);
        s.Label1(0)->clicked();
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.Text1(7)->text().trimmed(), QStringLiteral("1000"));
        const QList<QByteArray> after = read();
        for (int f = 0; f < files.size(); ++f)
            EXPECT_TRUE(test_files::sameBytes(before[f], after[f])) << files[f].toStdString();
        // Saved again: "Oui".
        asked(MessageAnswer::Yes, nullptr);
        s.Label1(0)->clicked();
    });
    QTest::mouseClick(mainWindow().Etiquette1(0), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
    // Bordeaux in the semi-final, which is to be fought again, as the final.
    EXPECT_EQ(mainWindow().Etiquette1(1)->text().trimmed(), kBordeaux);
    for (const int emptied : {3, 7})
        EXPECT_EQ(mainWindow().Etiquette1(emptied)->text().trimmed(), QString()) << emptied;
    EXPECT_EQ(mainWindow().Etiquette1(11)->text().trimmed(), kNantes) << "the other semi-final stands";

    // Fought again: Bordeaux beats JC Arras and Nantes; in the repechage
    // Marseille beats Lyon, JC Arras Strasbourg.
    bracketEncounter(1, kBordeaux, kArras, QStringLiteral("121x1"));
    choose(Menu::finale);
    bracketEncounter(3, kBordeaux, kNantes, QStringLiteral("11122"));
    fightRepechage({kMarseille, kLyon, QStringLiteral("11122")}, {kStrasbourg, kArras, QStringLiteral("212x2")});
    EXPECT_EQ(boards, expectedBoards);

    const QStringList printed = printRencontre(bracketFolder(), QStringLiteral("MC9EQ"));
    const QStringList podium = {QStringLiteral("1 BORDEAUX"), QStringLiteral("2 NANTES"),
                                QStringLiteral("3 MARSEILLE"), QStringLiteral("3 JC ARRAS"),
                                QStringLiteral("5 LYON"), QStringLiteral("5 STRASBOURG")};
    expectPrinted(printed, clubs(),
                  {QStringLiteral("1 - BORDEAUX C02"), QStringLiteral("2 - NANTES C06"),
                   QStringLiteral("3 - MARSEILLE C01"), QStringLiteral("3 - JC ARRAS C03")},
                  said("frmcomp_equipe", 7402));
    EXPECT_EQ(enroldaPlaces(bracketFolder()), podium);
    EXPECT_EQ(imprevoPlaces(bracketFolder()), podium);

    // The seven encounters the bracket holds are printed, none of those
    // emptied; in the recap Marseille's fighters met Bordeaux and Lyon only.
    const QString totals =
        QRegularExpression::escape(said("frmcomp_equipe", 8310, {QStringLiteral("BOUTS"), QStringLiteral("POINTS")}))
            .replace(QStringLiteral("BOUTS"), QStringLiteral("\\d+"))
            .replace(QStringLiteral("POINTS"), QStringLiteral("\\d+"));
    const auto heading = [&totals](const QString& team1, const QString& team2) {
        return QRegularExpression(QStringLiteral("^%1\\s+%2\\s+%3\\s+%2$").arg(team1, totals, team2),
                                  QRegularExpression::MultilineOption);
    };
    EXPECT_EQ(printed[0].count(QRegularExpression(QStringLiteral("^\\S.*\\s+%1\\s+\\S.*\\s+%1$").arg(totals),
                                                  QRegularExpression::MultilineOption)),
              7)
        << printed[0].toStdString();
    for (const auto& [team1, team2] : {std::pair{kMarseille, kBordeaux}, std::pair{kStrasbourg, kLyon},
                                       std::pair{kBordeaux, kArras}, std::pair{kLyon, kNantes},
                                       std::pair{kBordeaux, kNantes}, std::pair{kMarseille, kLyon},
                                       std::pair{kStrasbourg, kArras}})
        EXPECT_TRUE(printed[0].contains(heading(team1, team2))) << team1.toStdString() << " - " << team2.toStdString();
    const QString recap = printed[1];
    const qsizetype marseille = recap.indexOf(QRegularExpression(QStringLiteral("^\\s*MARSEILLE\\s*$"),
                                                                 QRegularExpression::MultilineOption));
    ASSERT_GE(marseille, 0) << recap.toStdString();
    const QString fighters = recap.mid(marseille).section(QStringLiteral("\n\n"), 0, 0);
    for (const QString& opponent : {kArras, kNantes, kStrasbourg})
        EXPECT_FALSE(fighters.contains(opponent)) << opponent.toStdString() << "\n" << fighters.toStdString();
    EXPECT_EQ(fighters.count(kBordeaux), 5) << fighters.toStdString();
    EXPECT_EQ(fighters.count(kLyon), 5) << fighters.toStdString();
}

// The same correction answered "Oui" after the mat's other PC recorded the
// second bronze encounter again while the question was open: nothing is
// stored, neither the encounter nor the emptying, and the sheet says why as
// it closes; the bracket keeps its semi-final and final.
TEST_P(TeamDayTest, AYesToABracketCorrectionAfterAnotherPCChangedTheLaterEncountersStoresNothing)
{
    fightCadetsBracket();
    const QString drawFile = bracketFolder() + QStringLiteral("/MC9.tiv");
    const QString teams = bracketFolder() + QStringLiteral("/MC9EQ.mdb");
    const QByteArray teamsBefore = test_files::read(teams);
    // The second bronze encounter's node (of the double tables, as
    // shipped) with another score for Strasbourg.
    constexpr int kSecondBronze = 192;
    // Where its name and its winner's score stand: 91 bytes a record, the
    // name at 28, the score at 66.
    constexpr qint64 kAt = (kSecondBronze - 1) * 91;
    constexpr qint64 kScore1 = kAt + 66;
    QByteArray drawChanged = test_files::read(drawFile);
    ASSERT_EQ(drawChanged.mid(kAt + 28, 10), QByteArray("STRASBOURG"));
    ASSERT_EQ(drawChanged.mid(kScore1, 5), QByteArray("3v30 "));
    drawChanged.replace(kScore1, 5, "3v31 ");

    dialogs.driveWindow([&](QDialog& shown) {
        auto& s = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        board(false, fighterName(kMarseille, 1), fighterName(kBordeaux, 1));
        ++expectedBoards;
        s.Label1(1)->clicked();
        dialogs.answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
        dialogs.answerMessage([&](const platform::MessageRequest& request) {
            EXPECT_TRUE(request.text.startsWith(said("tabl_result", 8200, {kBordeaux, kMarseille})));
            // The other PC writes the record in place, as a result is written.
            QFile file(drawFile);
            EXPECT_TRUE(file.open(QIODevice::ReadWrite));
            EXPECT_TRUE(file.seek(kScore1));
            EXPECT_EQ(file.write("3v31 "), 5);
            return MessageAnswer::Yes;
        });
        dialogs.answerMessage([&](const platform::MessageRequest& request) {
            EXPECT_EQ(request.text.toStdString(), said("frmcomp_equipe", 951, {said("tabl_result", 8230)}).toStdString());
            tableau_test::keepMessagePicture(s, request, QStringLiteral("team-correction-changed-since"), language);
            return MessageAnswer::Ok;
        });
        s.Label1(0)->clicked();
        EXPECT_FALSE(s.isVisible());
    });
    QTest::mouseClick(mainWindow().Etiquette1(0), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(boards, expectedBoards);
    EXPECT_TRUE(test_files::sameBytes(drawChanged, test_files::read(drawFile))) << "only the other PC's write";
    EXPECT_TRUE(test_files::sameBytes(teamsBefore, test_files::read(teams)));
    for (const auto& [label, team] : {std::pair{1, kMarseille}, std::pair{3, kMarseille}, std::pair{7, kNantes}})
        EXPECT_EQ(mainWindow().Etiquette1(label)->text().trimmed(), team) << label;
}

// The final reopened on the mat's second PC and fought again on its sheet
// while the table PC saved the final once more: "Sauvegarder" stores
// nothing, the sheet says why as it closes, and the bracket, the team
// database and the places stay as the table PC left them.
TEST_P(TeamDayTest, ABracketEncounterSavedOnAnotherPcSinceItsSheetOpenedStoresNothing)
{
    fightCadetsBracket();
    const QString drawFile = bracketFolder() + QStringLiteral("/MC9.tiv");
    const QString teams = bracketFolder() + QStringLiteral("/MC9EQ.mdb");
    const QByteArray teamsBefore = test_files::read(teams);
    // The final's node, and where its winner's score stands: 91 bytes a
    // record, the score at 66.
    constexpr qint64 kScore1 = (64 - 1) * 91 + 66;
    QByteArray savedByTheOtherPc = test_files::read(drawFile);
    ASSERT_EQ(savedByTheOtherPc.mid((64 - 1) * 91 + 28, 6), QByteArray("NANTES"));
    QByteArray otherScore = savedByTheOtherPc.mid(kScore1, 5);
    otherScore[3] = otherScore[3] == '9' ? '8' : char(otherScore[3] + 1);
    savedByTheOtherPc.replace(kScore1, 5, otherScore);

    choose(Menu::finale);
    dialogs.driveWindow([&](QDialog& shown) {
        auto& s = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        EXPECT_EQ(s.Label1(0)->text(), kMarseille);
        EXPECT_EQ(s.Label2(0)->text(), kNantes);
        // The other PC saves the final again, its record written in place.
        QFile file(drawFile);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.seek(kScore1));
        EXPECT_EQ(file.write(otherScore), 5);
        file.close();
        // Bout 1 fought again here, Marseille's.
        board(true, fighterName(kMarseille, 1), fighterName(kNantes, 1));
        ++expectedBoards;
        s.Label1(1)->clicked();
        dialogs.answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
        dialogs.answerMessage([&](const platform::MessageRequest& request) {
            EXPECT_EQ(request.text.toStdString(), said("frmcomp_equipe", 951, {said("tabl_result", 8801)}).toStdString());
            tableau_test::keepMessagePicture(s, request, QStringLiteral("team-encounter-saved-elsewhere"), language);
            return MessageAnswer::Ok;
        });
        s.Label1(0)->clicked();
        EXPECT_FALSE(s.isVisible());
    });
    QTest::mouseClick(mainWindow().Etiquette1(3), Qt::LeftButton);  // Marseille in the final
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(boards, expectedBoards);
    EXPECT_TRUE(test_files::sameBytes(savedByTheOtherPc, test_files::read(drawFile))) << "only the other PC's write";
    EXPECT_TRUE(test_files::sameBytes(teamsBefore, test_files::read(teams)));
    EXPECT_EQ(mainWindow().Etiquette1(7)->text().trimmed(), kNantes);
    const QStringList podium = {QStringLiteral("1 NANTES"), QStringLiteral("2 MARSEILLE"),
                                QStringLiteral("3 BORDEAUX"), QStringLiteral("3 STRASBOURG"),
                                QStringLiteral("5 LYON"), QStringLiteral("5 JC ARRAS")};
    EXPECT_EQ(enroldaPlaces(bracketFolder()), podium);
    EXPECT_EQ(imprevoPlaces(bracketFolder()), podium);
}

INSTANTIATE_TEST_SUITE_P(Languages, TeamDayTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace
