// Two PCs of one mat on a team pool, each Tableau as it first starts on its
// shipped settings: a line-up is written, as an encounter is, only over what
// its PC read. The table PC holds MARSEILLE - BORDEAUX on its score sheet
// while a display PC opens the same encounter and changes Marseille's
// line-up: the table PC's save then stores nothing and says why, and the
// encounter opens again on the line-up as it stands. A display PC whose
// line-up window read the clubs before the table PC lined them up and saved
// the encounter changes nothing from it: the change is refused, saying why,
// and the window shows the line-up as it stands; nor does one open while the
// table PC saves the encounter: its Enregistrer is refused, saying why, and
// no sheet opens there. Each time the team tables
// and the pool are as the other PC left them, and the places the same in
// Tableau's sheet and in Imprevo's and Enrolda's results.
//
// Pictures of the refusals are kept in each language in JUDO_WINDOW_SHOTS.

#include "tableau/frame/windows/click_label.h"
#include "tableau/pools/windows/pool_sheet_view.h"
#include "tests/suite/results_places.h"
#include "tests/support/query_rows.h"
#include "tests/tableau/pools/second_pc.h"
#include "tests/tableau/screen_picture.h"

#include <QSqlRecord>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <optional>

// Named: the suite's tests are compiled together.
namespace team_second_pc_test {

using platform::MessageAnswer;

class TeamSecondPcTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        language_ = GetParam();
        second_pc::writeShippedWeights(table.folders);
        second_pc::writeCompetition(table);
        table.start(language_, true);
        display.emplace();
        display->startBeside(table, language_, true);
        table.chooseClass(second_pc::kTeams);
        display->chooseClass(second_pc::kTeams);
    }

    platform::ScriptedDialogs& dialogs() { return display->dialogs; }

    QString said(const char* form, int number, const QStringList& args = {}) const
    {
        return team_day::shippedText(form, number, language_, args);
    }

    // Every row of the team tables, every field, in file order.
    QStringList teamRows()
    {
        QStringList rows;
        auto db = platform::Database::open(table.competition("MS8.mdb"), platform::Database::Mode::OpenExisting);
        EXPECT_TRUE(db.ok());
        if (!db.ok())
            return rows;
        for (const char* select : {"SELECT * FROM Combattants1 ORDER BY rowid", "SELECT * FROM equipecbt ORDER BY rowid"})
            rows << query_rows::joined(db.value(), QLatin1String(select));
        return rows;
    }

    // The Combat rows of the pool, every field.
    QStringList poolBouts()
    {
        QStringList rows;
        auto db = platform::Database::open(table.competition("MS8.mdb"), platform::Database::Mode::OpenExisting);
        EXPECT_TRUE(db.ok());
        if (!db.ok())
            return rows;
        return query_rows::joined(db.value(), QStringLiteral("SELECT * FROM Combat ORDER BY rowid"));
    }

    // What the display's line-up window says once the table PC saved
    // MARSEILLE - BORDEAUX: at its Enregistrer, to open the encounter again;
    // at a change, that the line-up is shown as it stands.
    QString savedElsewhere(bool atEnregistrer = true) const
    {
        return said("ERREURS", 9233, {team_day::kMarseille, team_day::kBordeaux}) + QLatin1Char('\n')
               + (atEnregistrer ? said("frmcomp_equipe", 9213) : said("frmcompose_equipe", 9212));
    }

    // A club's line-up window as it stands: "NAME:bout" for each fighter
    // lined up.
    static QStringList linedUp(tableau::TeamLineUpWindow& window)
    {
        QStringList lined;
        QTableWidget* grid = window.DBGrid1();
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (!grid->item(row, 2)->text().trimmed().isEmpty())
                lined << grid->item(row, 0)->text().trimmed() + QLatin1Char(':') + grid->item(row, 2)->text().trimmed();
        }
        return lined;
    }

    // The row of fighter `nom` in a line-up window.
    static int rowOf(tableau::TeamLineUpWindow& window, const QString& nom)
    {
        for (int row = 0; row < window.DBGrid1()->rowCount(); ++row) {
            if (window.DBGrid1()->item(row, 0)->text().trimmed() == nom)
                return row;
        }
        ADD_FAILURE() << nom.toStdString();
        return 0;
    }

    // The places of the team class on both sheets and in the other
    // programs' results, all alike.
    void expectOnePodium()
    {
        const QStringList onTable = second_pc::shown(table);
        EXPECT_EQ(second_pc::shown(*display), onTable);
        const QStringList imprevo =
            results_places::imprevoPlaces(table.folders.competition(), table.folders.system(), QStringLiteral("MS8"));
        const QStringList enrolda = results_places::enroldaPlaces(table.folders.competition(), table.folders.system(),
                                                                  QStringLiteral("S"), QStringLiteral("MS8"));
        EXPECT_EQ(imprevo, enrolda);
    }

    int language_ = 0;
    tableau_test::ShippedTableau table;
    std::optional<second_pc::SecondPc> display;
};

// The table PC fights bout 1 of MARSEILLE - BORDEAUX; meanwhile the display
// opens the same encounter, takes Marseille's -66 out of his bout in its
// line-up window and closes its sheet unsaved. The table PC's "Sauvegarder:
// Oui" stores nothing, says that Marseille's line-up changed on another PC
// and to open the encounter again; opened again, it shows the line-up as
// the display left it.
TEST_P(TeamSecondPcTest, TheTablePcsSaveOverALineUpTheDisplayChangedSinceIsRefused)
{
    const QString moved = team_day::fighterName(team_day::kMarseille, 2);
    QStringList afterTheDisplay;
    QStringList boutsAfterTheDisplay;
    std::optional<platform::MessageRequest> refused;
    second_pc::lineUpBothClubs(dialogs());
    dialogs().driveWindow([&](QDialog& shown) {
        auto& sheet = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        second_pc::fightOnTheBoard(table, dialogs(), sheet, 1, true);
        ASSERT_EQ(sheet.Text1(0)->text(), QStringLiteral("1000 "));

        // The display PC: Marseille's -66 out of bout 2, unticked in its
        // line-up window; Bordeaux as it is; its sheet closed unsaved.
        dialogs().driveWindow([&](QDialog& window) {
            auto& lineUp = dynamic_cast<tableau::TeamLineUpWindow&>(window);
            EXPECT_TRUE(linedUp(lineUp).contains(moved + QStringLiteral(":2"))) << "the table PC's line-up";
            lineUp.DBGrid1()->item(rowOf(lineUp, moved), 3)->setCheckState(Qt::Unchecked);
            EXPECT_FALSE(linedUp(lineUp).contains(moved + QStringLiteral(":2")));
            lineUp.Command1()->click();
        });
        dialogs().driveWindow([](QDialog& window) { dynamic_cast<tableau::TeamLineUpWindow&>(window).Command1()->click(); });
        dialogs().driveWindow([this](QDialog& displaySheet) {
            dialogs().answerMessage(MessageAnswer::No);  // "Sauvegarder: "
            dynamic_cast<tableau::EncounterSheetWindow&>(displaySheet).Label1(0)->clicked();
        });
        second_pc::chooseBout(*display, 30);
        afterTheDisplay = teamRows();
        boutsAfterTheDisplay = poolBouts();

        // Back on the table PC: saved.
        dialogs().answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
        dialogs().answerMessage([&](const platform::MessageRequest& request) {
            refused = request;
            screen_picture::keepWithMessage(sheet, request, QStringLiteral("team-line-up-changed-on-the-display"),
                                            language_);
            return MessageAnswer::Ok;
        });
        sheet.Label1(0)->clicked();
        EXPECT_FALSE(sheet.isVisible()) << "the sheet closes, nothing of it stored";
    });
    second_pc::chooseBout(table, 30);
    EXPECT_EQ(dialogs().pending(), 0);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text.toStdString(),
              (said("frmcomp_equipe", 951, {said("ERREURS", 9211, {team_day::kMarseille})}) + QLatin1Char('\n')
               + said("frmcomp_equipe", 9213))
                  .toStdString());
    EXPECT_EQ(teamRows(), afterTheDisplay) << "the team tables as the display left them";
    EXPECT_EQ(poolBouts(), boutsAfterTheDisplay) << "no result in the pool";
    EXPECT_FALSE(table.pools().sheet().labelRed(30));
    EXPECT_TRUE(table.sheet().Text3(12)->text().trimmed().isEmpty());

    // Opened again on the table PC: the line-up as it stands, Bordeaux's
    // -66 alone in bout 2; closed unsaved.
    dialogs().driveWindow([&](QDialog& window) {
        auto& lineUp = dynamic_cast<tableau::TeamLineUpWindow&>(window);
        EXPECT_FALSE(linedUp(lineUp).contains(moved + QStringLiteral(":2"))) << linedUp(lineUp).join(u' ').toStdString();
        lineUp.Command1()->click();
    });
    dialogs().driveWindow([](QDialog& window) { dynamic_cast<tableau::TeamLineUpWindow&>(window).Command1()->click(); });
    dialogs().driveWindow([this](QDialog& shown) {
        auto& sheet = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        EXPECT_TRUE(sheet.Label1(2)->text().trimmed().isEmpty());
        EXPECT_EQ(sheet.Text1(8)->text(), said("frmcomp_equipe", 9204));
        dialogs().answerMessage(MessageAnswer::No);  // "Sauvegarder: "
        sheet.Label1(0)->clicked();
    });
    second_pc::chooseBout(table, 30);
    EXPECT_EQ(dialogs().pending(), 0);
    EXPECT_EQ(teamRows(), afterTheDisplay);
    expectOnePodium();
}

// The display's line-up window of Marseille, open before the table PC
// lined both clubs up and saved the encounter: a bout number typed into it
// is refused, saying that the line-up changed on another PC, and the window
// shows the table PC's line-up; its "Enregistrer l'Equipe" is refused,
// saying that the table PC saved the encounter meanwhile, and the encounter
// opens no sheet on the display; it keeps what the table PC saved.
TEST_P(TeamSecondPcTest, ALineUpWindowOpenBeforeTheTablePcSavedChangesNothing)
{
    const QString fighter = team_day::fighterName(team_day::kMarseille, 1);
    QStringList saved;
    QStringList savedBouts;
    QStringList told;
    dialogs().driveWindow([&](QDialog& window) {
        auto& lineUp = dynamic_cast<tableau::TeamLineUpWindow&>(window);
        EXPECT_TRUE(linedUp(lineUp).isEmpty()) << "nobody lined up yet";
        // Meanwhile the table PC lines both clubs up, fights bout 1 and
        // saves: Marseille wins.
        second_pc::encounter(table, dialogs(), 30, true);
        saved = teamRows();
        savedBouts = poolBouts();
        ASSERT_TRUE(table.pools().sheet().labelRed(30));

        // The display types bout 3 for Marseille's -60.
        dialogs().answerMessage([&](const platform::MessageRequest& request) {
            told << request.text;
            screen_picture::keepWithMessage(lineUp, request, QStringLiteral("team-line-up-window-stale"), language_);
            return MessageAnswer::Ok;
        });
        lineUp.DBGrid1()->item(rowOf(lineUp, fighter), 2)->setText(QStringLiteral("3"));
        EXPECT_TRUE(linedUp(lineUp).contains(fighter + QStringLiteral(":1"))) << "the table PC's line-up shown";
        EXPECT_FALSE(linedUp(lineUp).contains(fighter + QStringLiteral(":3")));
        // Then its Enregistrer, over what the table PC saved.
        dialogs().answerMessage([&](const platform::MessageRequest& request) {
            told << request.text;
            return MessageAnswer::Ok;
        });
        lineUp.Command1()->click();
        EXPECT_NE(lineUp.result(), int(QDialog::Accepted));
        lineUp.reject();  // its close box
    });
    second_pc::chooseBout(*display, 30);
    EXPECT_EQ(dialogs().pending(), 0);
    EXPECT_EQ(told, (QStringList{said("ERREURS", 9210, {team_day::kMarseille}) + QLatin1Char('\n')
                                     + said("frmcompose_equipe", 9212),
                                 savedElsewhere()}));
    EXPECT_EQ(teamRows(), saved) << "the team tables as the table PC saved them";
    EXPECT_EQ(poolBouts(), savedBouts);
    EXPECT_EQ(table.sheet().Text3(12)->text().trimmed(), QStringLiteral("4v40"));
    expectOnePodium();
}

// The display opens MARSEILLE - BORDEAUX while the table PC fights it on
// the line-up the table PC set: Marseille's line-up window shows it. The
// table PC decides and saves the encounter. The display then unticks
// Marseille's -60: refused, saying that the encounter was saved on another
// PC, the line-up shown as it stands; its "Enregistrer l'Equipe" is refused
// likewise and the window takes no more changes; closed, no sheet opens on
// the display. The encounter keeps the table PC's line-up and result.
TEST_P(TeamSecondPcTest, ALineUpWindowOpenWhileTheTablePcSavesIsRefusedAtEnregistrer)
{
    const QString fighter = team_day::fighterName(team_day::kMarseille, 1);
    QStringList saved;
    QStringList told;
    second_pc::lineUpBothClubs(dialogs());
    dialogs().driveWindow([&](QDialog& shown) {
        auto& sheet = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        second_pc::fightOnTheBoard(table, dialogs(), sheet, 1, true);
        dialogs().driveWindow([&](QDialog& window) {
            auto& lineUp = dynamic_cast<tableau::TeamLineUpWindow&>(window);
            ASSERT_TRUE(linedUp(lineUp).contains(fighter + QStringLiteral(":1"))) << "the table PC's line-up";

            // The table PC decides the encounter and saves it.
            second_pc::typeUntilDecided(sheet, true);
            dialogs().answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
            sheet.Label1(0)->clicked();
            saved = teamRows();

            // The display unticks Marseille's -60, then saves its line-up.
            dialogs().answerMessage([&](const platform::MessageRequest& request) {
                told << request.text;
                return MessageAnswer::Ok;
            });
            lineUp.DBGrid1()->item(rowOf(lineUp, fighter), 3)->setCheckState(Qt::Unchecked);
            EXPECT_TRUE(linedUp(lineUp).contains(fighter + QStringLiteral(":1"))) << "the line-up as it stands";
            dialogs().answerMessage([&](const platform::MessageRequest& request) {
                told << request.text;
                screen_picture::keepWithMessage(lineUp, request, QStringLiteral("team-line-up-saved-elsewhere"),
                                                language_);
                return MessageAnswer::Ok;
            });
            lineUp.Command1()->click();
            EXPECT_NE(lineUp.result(), int(QDialog::Accepted));
            EXPECT_FALSE(lineUp.DBGrid1()->item(rowOf(lineUp, fighter), 3)->flags() & Qt::ItemIsUserCheckable)
                << "no more changes";
            lineUp.reject();  // its close box
        });
        second_pc::chooseBout(*display, 30);
    });
    second_pc::chooseBout(table, 30);
    EXPECT_EQ(dialogs().pending(), 0);
    EXPECT_EQ(told, (QStringList{savedElsewhere(false), savedElsewhere()}));
    EXPECT_EQ(teamRows(), saved) << "the team tables as the table PC saved them";
    EXPECT_TRUE(table.pools().sheet().labelRed(30));
    EXPECT_EQ(table.sheet().Text3(12)->text().trimmed(), QStringLiteral("4v40"));
    expectOnePodium();
}

INSTANTIATE_TEST_SUITE_P(Languages, TeamSecondPcTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace team_second_pc_test
