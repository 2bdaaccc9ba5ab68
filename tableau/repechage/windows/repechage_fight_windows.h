#pragma once
// The windows a repechage fight opens besides its own result dialogs, each
// built by its own module and installed by main.cpp: the scoreboard on the
// fight variables (gRec1, gRec2, gRecCombat, gNom1/2, gCode1/2 with
// gCombatRepechage set), the team encounter sheet on gEquipe1/gEquipe2 and
// the same records, the technique-entry window on gRec1 and gRec2, and the
// bracket's result dialog as the two-sheet repechage uses it (it writes
// nothing itself and tells which button closed it). Each is shown modally
// and returns when it closes. Every entry is filled at start: a window built
// with one left empty stops the program (required_part.h).

#include "common/enreg_tirage.h"
#include "tableau/frame/required_part.h"
#include "tableau/repechage/two_sheet_repechage.h"

#include <functional>
#include <optional>
#include <utility>

namespace tableau {

struct RepechageFightWindows {
    std::function<void()> scoreboard;
    std::function<void()> teamEncounter;
    std::function<void()> techniqueWindow;
    // ResultDialog with gResultatHorsFeuille = 1, opened on `shown` with the
    // other competitor of the fight under it; the button that closed it and
    // its boxes then, or nothing when it could not open.
    std::function<std::optional<std::pair<ResultDialogButton, ResultDialogValues>>(
        const ResultDialogValues& shown, const common::Enreg_Tirage& opponent)>
        bracketResultDialog;

    // Stops the program when an entry was left empty.
    void requireAll() const
    {
        requiredPart(scoreboard, "repechage's scoreboard");
        requiredPart(teamEncounter, "repechage's team encounter sheet");
        requiredPart(techniqueWindow, "repechage's technique window");
        requiredPart(bracketResultDialog, "two-sheet repechage's result dialog");
    }
};

}  // namespace tableau
