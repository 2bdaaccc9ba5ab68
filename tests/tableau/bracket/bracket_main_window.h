#pragma once
// The main window with the bracket window installed, on a folder whose
// Tableau.ini lists the .TIV draws and refreshes: the fixture of the tests
// that click through a bracket as the mat's operator does.

#include "platform/manual_clock.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/windows/main_window.h"
#include "tests/tableau/other_parts.h"
#include "tests/tableau/tableau_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace tableau_test {

class BracketMainWindowTest : public ::testing::Test {
protected:
    // Builds the main window and puts the bracket window behind it, with
    // stand-ins for the other parts and the bracket's routes; the caller
    // wires the routes it looks at in their place and runs Form_Initialize.
    // `ini`: the settings file the main window starts on.
    void installBracket(const QByteArray& ini = "[PARAM]\r\nsystematique=0\r\nRafraichir=1\r\n")
    {
        folders.writeIni(ini);
        state = folders.state();
        feuille = std::make_unique<tableau::MainWindow>(state);
        auto owned = std::make_unique<tableau::BracketWindow>(state, *feuille);
        bracket = owned.get();
        feuille->services().bracket = std::move(owned);
        parts.installIn(*feuille);
    }

    // installBracket, the start-up, and a bracket class of the men seniors'
    // -73 to open from the competition folder, with the right to write.
    void startOnBracketClass()
    {
        installBracket();
        feuille->Form_Initialize();
        feuille->resize(1200, 900);
        state.run.gModifAutorisee = true;
        state.classe.gSystemeTableau = true;
        state.classe.gDossierCategorie = folders.competition() + "/";
        state.classe.gPoidsCategorie = "-73";
    }

    TableauFolders folders;
    tableau::TableauState state;
    platform::ScriptedDialogs dialogs;
    platform::ManualClock clock{QDateTime(QDate(2024, 5, 12), QTime(10, 0, 0))};
    OtherParts parts;
    std::unique_ptr<tableau::MainWindow> feuille;
    tableau::BracketWindow* bracket = nullptr;
};

}  // namespace tableau_test
