#pragma once
// The team encounters as the rest of Tableau reaches them: the bracket's
// click on a team class, the repechage window's, the pool sheet's
// (PoolEncounterService) and the menu "Rencontre" (TeamReportService). Each
// click sets the two teams and the encounter's key and hands the saved
// result to the draw file or the pool. A bracket or repechage encounter
// given another winner once its winner or loser has fought on is corrected
// as an individual fight is (later_fights.h): the sheet's save names the
// later fights and stores nothing unless the operator says yes, and then
// empties them with the new result.
//
// Lives as long as the main window; one UI thread.

#include "tableau/frame/tableau_state.h"
#include "tableau/frame/windows/tableau_services.h"
#include "tableau/teams/windows/team_encounter_runner.h"

#include <functional>
#include <optional>
#include <utility>

namespace common {
class DrawFile;
}

namespace tableau {

class TeamEncounterServices : public TeamReportService, public PoolEncounterService {
public:
    TeamEncounterServices(TableauState& state, QWidget* parent, TeamEncounterRunner::Hooks hooks,
                          std::function<common::DrawFile*()> drawFile);

    // The bracket's click on label gIndexEtiquette of a team class: the
    // fight's records from the draw file, then the encounter. When its result
    // went into a node of the first sheet: the label that shows that node
    // (gEtiquetteCombat) and the winner's name, for the bracket to show now.
    std::optional<std::pair<int, QString>> bracketEncounter();
    // The repechage window's click (gRec1, gRec2, gRecCombat, gEquipe1,
    // gEquipe2 and gTourRepechage set).
    void repechageEncounter();

    void IMP_RENCONTRE_Click() override;
    void showPoolEncounter(const PoolBoardBout& bout, PoolBoutRecorder& recorder) override;

    TeamEncounterRunner& runner() { return runner_; }

private:
    // Whether the result went into the node.
    bool drawFileEncounter();

    TableauState& state_;
    QWidget* parent_;
    TeamEncounterRunner runner_;
    std::function<common::DrawFile*()> drawFile_;
};

}  // namespace tableau
