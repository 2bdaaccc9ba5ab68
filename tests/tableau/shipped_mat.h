#pragma once
// Tableau as a mat table starts it on the settings the program ships
// (Tableau.ini as the build puts it beside the program, the shipped UI
// texts): the first start's parameters window chooses the language and
// changes nothing else; a class of the men seniors is then chosen from the
// menus, as a bracket or as pools. The fixture of the tests that drive the
// result dialogs the way the day goes.

#include "platform/manual_clock.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/tableau_program.h"
#include "tests/common/catpoids_fields.h"
#include "tests/support/dbf_rows.h"
#include "tests/support/test_files.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace tableau_test {

class ShippedMatTest : public ::testing::Test {
protected:
    // The men seniors' weight classes 1 to 4 (-60 to -81).
    static constexpr int kWeightClasses = 4;

    // Writes the weight table and the shipped settings and texts; the
    // caller writes its class's files, then starts.
    void SetUp() override
    {
        test_files::write(folders.system() + QStringLiteral("catpoids.dbf"),
                          test_dbf::table(test_dbf::kCatpoidsFields, {{"M", "S", "1", "-60", "4", "00"},
                                                                      {"M", "S", "2", "-66", "4", "00"},
                                                                      {"M", "S", "3", "-73", "4", "00"},
                                                                      {"M", "S", "4", "-81", "4", "00"}}));
        useShippedTexts(folders);
        ASSERT_TRUE(QFile::copy(QStringLiteral(JUDO_SOURCE_DIR "/tableau/Tableau.ini"), folders.iniPath()));
    }

    void TearDown() override { program.reset(); }

    // The program's first start, `language` chosen (0 French, 1 English).
    void start(int language = 0)
    {
        state = folders.state();
        program = std::make_unique<tableau::TableauProgram>(state, clock, sound);
        dialogs.driveWindow([language](QDialog& shown) {
            dynamic_cast<tableau::ParametersWindow&>(shown).List1()->setCurrentRow(language);
            shown.reject();
        });
        program->start();
        mainWindow().show();
        mainWindow().askLanguageAtFirstStart();
        ASSERT_EQ(dialogs.pending(), 0);
        ASSERT_TRUE(state.run.gModifAutorisee);
        state.classe.gDossierCategorie = folders.competition() + QLatin1Char('/');
    }

    QString competition(const QString& file) const { return QDir(folders.competition()).filePath(file); }
    tableau::MainWindow& mainWindow() { return program->mainWindow(); }
    void choose(tableau::Menu menu) { mainWindow().action(menu)->trigger(); }

    // Men, seniors, weight class `code` (1 to 4) from the menus, as a
    // bracket or as pools.
    void chooseClass(int code, bool pools)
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
    platform::ManualClock clock{QDateTime(QDate(2025, 3, 14), QTime(9, 0))};
    scoreboard_test::RecordingSound sound;
    tableau::TableauState state;
    std::unique_ptr<tableau::TableauProgram> program;
};

}  // namespace tableau_test
