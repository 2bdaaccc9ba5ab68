#pragma once
// The fight windows that the bracket and the repechage windows open, put
// together from the modules that build them: with the fight clock, the
// scoreboard of the clicked fight (the launcher over the main window); for
// the two-sheet repechage, the bracket's result dialog writing nothing
// itself; after a scoreboard fight on a semi-finalist's path, the first half
// of the repechage brought up to date.
//
// main.cpp calls these once at start; the launcher, the bracket and the
// repechage windows live as long as the main window. One UI thread.

#include "tableau/repechage/two_sheet_repechage.h"
#include "tableau/repechage/windows/repechage_fight_windows.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace tableau {

class BracketService;
class RepechageWindows;
class ScoreboardLauncher;
struct TableauState;

// The label of the node a team encounter's result went into, and the
// winner's name; nothing when no result was written there.
using TeamEncounterRoute = std::function<std::optional<std::pair<int, QString>>()>;

// The routes of a bracket click that end in the scoreboard, or in the team
// class with the team setting on (teamEncounters) in its encounter sheet,
// and the repechage refresh
// after it. The bracket label shows the winner as soon as the board or the
// encounter sheet has written the node. Before "Barrage" of a class over
// 64, the bronze entries of both sheets brought up to date.
void connectBracketFights(BracketService& bracket, TableauState& state, ScoreboardLauncher& launcher,
                          RepechageWindows& repechage, TeamEncounterRoute teamEncounter);

// The scoreboard (on the fight variables the repechage window set) and the
// bracket's result dialog; the team sheet and the technique window are their
// modules' to fill.
RepechageFightWindows repechageFightWindows(TableauState& state, ScoreboardLauncher& launcher, QWidget* mainWindow);

// ResultDialog with gResultatHorsFeuille = 1 on the values shown, the
// opponent under them: the button that closed it and its boxes then.
// Writes nothing.
std::optional<std::pair<ResultDialogButton, ResultDialogValues>> bracketResultDialog(
    TableauState& state, const ResultDialogValues& shown, const common::Enreg_Tirage& opponent, QWidget* parent);

}  // namespace tableau
