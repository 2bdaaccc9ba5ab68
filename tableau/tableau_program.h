#pragma once
// Tableau put together: the main window with every part installed and wired
// as the program runs (bracket, scoreboard, pools, team encounters,
// repechage, prints, grade points, statistics, network messages). main.cpp
// builds one and shows its window; a test that runs a whole mat day builds
// the same, so that it drives the wiring the operator meets.
//
// Owns the parts and the main window; the state, the clock and the end
// sound are the caller's and outlive it. One UI thread.

#include "platform/clock.h"
#include "platform/udp_link.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/scoreboard/scoreboard_network.h"
#include "tableau/scoreboard/scoreboard_services.h"
#include "tableau/statistics/statistics_database.h"

#include <memory>

namespace tableau {

class ScoreboardLauncher;
class TeamEncounterServices;

class TableauProgram {
public:
    TableauProgram(TableauState& state, const platform::Clock& clock, EndSound& endSound);
    ~TableauProgram();

    TableauProgram(const TableauProgram&) = delete;
    TableauProgram& operator=(const TableauProgram&) = delete;

    // Form_Initialize (the settings, the texts, the access code), then the
    // mat's computers named in the settings are looked up. Run once, before
    // the window is shown.
    void start();

    MainWindow& mainWindow() { return mainWindow_; }
    ScoreboardLauncher& launcher() { return *launcher_; }

private:
    TableauState& state_;
    MainWindow mainWindow_;
    platform::HostNameCache hostNames_;
    NetworkScoreboardSender sender_;
    StatisticsDatabase statistics_;
    std::unique_ptr<TeamEncounterServices> teams_;
    std::unique_ptr<ScoreboardLauncher> launcher_;
};

}  // namespace tableau
