// Tableau's windows as the manual shows them, on the demo competition and
// the shipped settings: the parameters window of the first start (the
// language chosen, the fight clock and the team encounters ticked), the
// bracket of 12 with a fight on the scoreboard, the repechage screen, the
// pool sheet and a team encounter's score sheet. The fight is validated, so
// that Enrolda's and Imprevo's pictures, taken after, show its result.

#include "tests/pictures/manual_picture.h"

#include "platform/manual_clock.h"
#include "common/draw_file.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/bracket/result_entry.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tableau/tableau_program.h"
#include "tableau/teams/windows/encounter_sheet_window.h"
#include "tableau/teams/windows/team_line_up_window.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

using tableau::Menu;

class TableauPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!manual_picture::asked())
            GTEST_SKIP() << "run by scripts/pictures.sh";
        const QString program = manual_picture::demoFolder("tableau");
        ASSERT_TRUE(QDir().mkpath(program));
        ASSERT_NO_FATAL_FAILURE(manual_picture::copyReplacing(QStringLiteral(JUDO_SOURCE_DIR "/tableau/Tableau.ini"),
                                                              program + QStringLiteral("/Tableau.ini")));
        state.location = {program + QStringLiteral("/Tableau.ini"), manual_picture::demoFolder("system") + QLatin1Char('/'),
                          {}, {}, {}, {}};
        // Every question on the way is answered as a mat table would.
        program_ = std::make_unique<tableau::TableauProgram>(state, clock, sound);
    }

    void TearDown() override { program_.reset(); }

    tableau::MainWindow& mainWindow() { return program_->mainWindow(); }
    void choose(Menu menu) { mainWindow().action(menu)->trigger(); }

    // Men, seniors, weight item `item`, in the bracket or the pool system;
    // the folder as the chooser leaves it once picked.
    void chooseClass(int item, bool pools)
    {
        state.classe.gDossierCategorie = manual_picture::demoFolder("competition") + QLatin1Char('/');
        choose(pools ? Menu::P_OK : Menu::T_OK);
        Q_EMIT mainWindow().action(Menu::sexe)->menu()->aboutToShow();
        choose(Menu::masc);
        Q_EMIT mainWindow().action(Menu::age)->menu()->aboutToShow();
        choose(Menu::sen);
        choose(tableau::poids(item));
    }

    // Clicks, on the bracket shown, the first fight (or encounter) whose two
    // sides stand in the draw, as the operator does to fight it.
    void clickAFightOfTwo()
    {
        auto& bracket = dynamic_cast<tableau::BracketWindow&>(*mainWindow().services().bracket);
        common::DrawFile* draw = bracket.drawFile();
        ASSERT_NE(draw, nullptr);
        const auto named = [draw](int record) {
            const auto read = draw->read(record);
            return read.ok() && read.value().record.isNamed();
        };
        const tableau::LabelWindow shown{state.bracket.gBaseFeuille, state.bracket.gDecalageVertical,
                                         state.bracket.gVueDerniersTours};
        for (int k = 0; k < 15; ++k) {
            const auto fight = k == 7 ? std::nullopt : tableau::locateEntry(shown, k);
            if (fight && named(fight->record) && named(fight->opponent)) {
                QTest::mouseClick(mainWindow().Etiquette1(k), Qt::LeftButton);
                break;
            }
        }
        EXPECT_EQ(dialogs.pending(), 0) << "no fight of two on the sheet shown";
    }

    tableau::TableauState state;
    platform::ScriptedDialogs dialogs;
    platform::ManualClock clock{QDateTime(QDate(2024, 3, 16), QTime(10, 0))};
    scoreboard_test::RecordingSound sound;
    std::unique_ptr<tableau::TableauProgram> program_;
};

TEST_F(TableauPictures, TheMatsWindows)
{
    // The first start asks for the language: the operator chooses it and
    // ticks the fight clock and the team encounters.
    dialogs.driveWindow([](QDialog& shown) {
        auto& parameters = dynamic_cast<tableau::ParametersWindow&>(shown);
        parameters.List1()->setCurrentRow(manual_picture::languageIndex());
        parameters.Check1(tableau::ParametersModel::Chrono)->click();
        parameters.Check1(tableau::ParametersModel::Equipe)->click();
        manual_picture::keep(shown, QStringLiteral("tableau-parameters"));
        shown.reject();
    });
    program_->start();
    mainWindow().show();
    mainWindow().askLanguageAtFirstStart();
    ASSERT_EQ(dialogs.pending(), 0);
    ASSERT_TRUE(state.settings.gChrono);

    // The bracket of 12, on its first fights.
    chooseClass(0, false);
    ASSERT_EQ(state.classe.gCodeCategorie, QStringLiteral("MS1"));
    manual_picture::keep(mainWindow(), QStringLiteral("tableau-bracket"));

    // A fight on the scoreboard: a minute and a quarter, a waza-ari for the
    // coloured competitor, then his ippon, validated.
    dialogs.driveWindow([this](QDialog& shown) {
        auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
        QTest::keyClick(&board, Qt::Key_Space);
        clock.advance(75'000);
        QTest::keyClick(&board, Qt::Key_W, Qt::ShiftModifier);
        QTest::keyClick(&board, Qt::Key_Space);
        manual_picture::keep(board, QStringLiteral("tableau-scoreboard"));
        QTest::keyClick(&board, Qt::Key_Space);
        clock.advance(20'000);
        QTest::keyClick(&board, Qt::Key_I, Qt::ShiftModifier);
        QTest::keyClick(&board, Qt::Key_V, Qt::ShiftModifier);
    });
    clickAFightOfTwo();

    // The repechage screen of the bracket.
    dialogs.driveWindow([](QDialog& shown) {
        manual_picture::keep(shown, QStringLiteral("tableau-repechage"));
        shown.reject();
    });
    choose(Menu::rep);
    EXPECT_EQ(dialogs.pending(), 0);

    // The class drawn into pools.
    chooseClass(1, true);
    ASSERT_EQ(state.classe.gCodeCategorie, QStringLiteral("MS2"));
    manual_picture::keep(mainWindow(), QStringLiteral("tableau-pool-sheet"));

    // The team class: both clubs lined up (every fighter given the bout of
    // his weight, the first of each weight), the score sheet looked at and
    // closed unsaved.
    chooseClass(7, false);
    ASSERT_EQ(state.classe.gCodeCategorie, QStringLiteral("MS8"));
    for (int side = 0; side < 2; ++side) {
        dialogs.driveWindow([](QDialog& shown) {
            auto& window = dynamic_cast<tableau::TeamLineUpWindow&>(shown);
            QTableWidget* grid = window.DBGrid1();
            // One fighter a weight: the first of each.
            QSet<QString> weights;
            for (int row = 0; row < grid->rowCount(); ++row) {
                if (grid->item(row, 3) && grid->item(row, 1) && !weights.contains(grid->item(row, 1)->text())) {
                    weights.insert(grid->item(row, 1)->text());
                    grid->item(row, 3)->setCheckState(Qt::Checked);
                }
            }
            window.Command1()->click();
        });
    }
    dialogs.driveWindow([this](QDialog& shown) {
        auto& sheet = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        manual_picture::keep(sheet, QStringLiteral("tableau-team-sheet"));
        dialogs.answerMessage(platform::MessageAnswer::No);
        sheet.Label1(0)->clicked();
    });
    clickAFightOfTwo();
}

}  // namespace
