#pragma once
// Tableau as a mat table first starts it on the settings the program ships:
// the shipped Tableau.ini and UI texts in the test's folders, the first
// start's parameters window choosing the language (and, for a team day,
// ticking the fight clock and the team encounters), then the classes of the
// men seniors chosen from the main window's menus in the pool system. The
// test writes its competition files into folders.competition() before
// start(). Header-only test support; one UI thread.

#include "platform/manual_clock.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/pools/windows/pool_sheet_service.h"
#include "tableau/pools/windows/pool_sheet_view.h"
#include "tableau/tableau_program.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tableau_test {

class ShippedTableau {
public:
    ShippedTableau()
    {
        useShippedTexts(folders);
        EXPECT_TRUE(QFile::copy(QStringLiteral(JUDO_SOURCE_DIR "/tableau/Tableau.ini"), folders.iniPath()));
    }
    ~ShippedTableau() { program.reset(); }

    // The first start in `language` (0 French, 1 English); `teams` ticks the
    // fight clock and "Equipe Oui/Non". The classes are then looked for in
    // the competition folder, as the chooser leaves it once picked.
    void start(int language, bool teams = false)
    {
        firstStart(language, [teams](tableau::ParametersWindow& parameters) {
            if (teams) {
                parameters.Check1(tableau::ParametersModel::Chrono)->click();
                parameters.Check1(tableau::ParametersModel::Equipe)->click();
            }
        });
        ASSERT_EQ(dialogs.pending(), 0);
        ASSERT_TRUE(state.run.gModifAutorisee);
        ASSERT_EQ(state.settings.gChrono, teams);
    }

    // The first start on `commandLine`: the parameters window that asks the
    // language has it chosen, then `fill` sets its other boxes before it
    // closes. What the start and the closing say is answered from the
    // caller's script.
    void firstStart(int language, const std::function<void(tableau::ParametersWindow&)>& fill,
                    const QString& commandLine = {})
    {
        state = folders.state(commandLine);
        program = std::make_unique<tableau::TableauProgram>(state, clock, sound);
        dialogs.driveWindow([language, fill](QDialog& shown) {
            auto& parameters = dynamic_cast<tableau::ParametersWindow&>(shown);
            parameters.List1()->setCurrentRow(language);
            fill(parameters);
            shown.reject();
        });
        showAndAsk();
    }

    // A later start in `language`, which the shipped settings hold as the
    // parameters window wrote it (`Langue=1`): nothing is asked.
    void startWithLanguageStored(int language)
    {
        QFile ini(folders.iniPath());
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write(QStringLiteral("Langue=%1\r\n").arg(language).toLatin1());
        ini.close();
        state = folders.state();
        program = std::make_unique<tableau::TableauProgram>(state, clock, sound);
        launch();
        ASSERT_TRUE(dialogs.windows().isEmpty()) << "nothing asked at a later start";
    }

    // The fight clock ticked in the parameters window: a click on a fight
    // opens the board.
    void tickFightClock()
    {
        dialogs.driveWindow([](QDialog& shown) {
            auto& parameters = dynamic_cast<tableau::ParametersWindow&>(shown);
            parameters.Check1(tableau::ParametersModel::Chrono)->click();
            shown.reject();
        });
        choose(tableau::Menu::param);
        ASSERT_TRUE(state.settings.gChrono);
    }

    // The program started, shown, and asked for its language when its
    // settings hold none; its classes then looked for in the competition
    // folder.
    void launch()
    {
        showAndAsk();
        ASSERT_EQ(dialogs.pending(), 0);
        ASSERT_TRUE(state.run.gModifAutorisee);
    }

    // launch() without its checks: what the program says is the caller's.
    void showAndAsk()
    {
        program->start();
        mainWindow().show();
        mainWindow().askLanguageAtFirstStart();
        state.classe.gDossierCategorie = folders.competition() + QLatin1Char('/');
    }

    QString competition(const QString& file) const { return folders.competition() + QLatin1Char('/') + file; }
    tableau::MainWindow& mainWindow() { return program->mainWindow(); }
    void choose(tableau::Menu menu) { mainWindow().action(menu)->trigger(); }
    tableau::PoolSheetService& pools() { return dynamic_cast<tableau::PoolSheetService&>(*mainWindow().services().pools); }
    tableau::PoolSheetView& sheet() { return *pools().view(); }

    // Men, seniors, weight class `code` (1 to 9), in the pool system or as
    // a bracket.
    void chooseClass(int code, bool pools = true)
    {
        choose(pools ? tableau::Menu::P_OK : tableau::Menu::T_OK);
        Q_EMIT mainWindow().action(tableau::Menu::sexe)->menu()->aboutToShow();
        choose(tableau::Menu::masc);
        Q_EMIT mainWindow().action(tableau::Menu::age)->menu()->aboutToShow();
        choose(tableau::Menu::sen);
        choose(tableau::poids(code - 1));
        ASSERT_EQ(state.classe.gCodeCategorie, QStringLiteral("MS%1").arg(code));
    }

    TableauFolders folders;
    platform::ScriptedDialogs dialogs;
    platform::ManualClock clock{QDateTime(QDate(2025, 6, 15), QTime(9, 0))};
    scoreboard_test::RecordingSound sound;
    tableau::TableauState state;
    std::unique_ptr<tableau::TableauProgram> program;
};

}  // namespace tableau_test
