#include "tableau/teams/windows/team_encounter_services.h"

#include "common/draw_file.h"
#include "platform/ui/dialogs.h"
#include "tableau/frame/tableau_messages.h"
#include "tableau/pools/pool_bout_recorder.h"
#include "tableau/pools/windows/pool_sheet_service.h"
#include "tableau/scoreboard/fight_preparation.h"
#include "tableau/teams/encounter_save.h"

namespace tableau {

namespace {

// Team names are the first 15 characters of the competitors' names.
constexpr int kTeamNameLength = 15;
// The main window's labels show nodes below this record (the first sheet).
constexpr int kFirstSheetEnd = 128;

platform::Error noDrawFile(const TableauState& state)
{
    return platform::makeError(platform::ErrorKind::NotFound,
                               platform::wording(messages::kNoBracketOpen).arg(state.classe.gCodeCategorie));
}

}  // namespace

TeamEncounterServices::TeamEncounterServices(TableauState& state, QWidget* parent, TeamEncounterRunner::Hooks hooks,
                                             std::function<common::DrawFile*()> drawFile)
    : state_(state), parent_(parent), runner_(state, parent, std::move(hooks)), drawFile_(std::move(drawFile))
{
}

std::optional<std::pair<int, QString>> TeamEncounterServices::bracketEncounter()
{
    common::DrawFile* file = drawFile_ ? drawFile_() : nullptr;
    if (file == nullptr) {
        platform::Dialogs::message(parent_, noDrawFile(state_).message);
        return std::nullopt;
    }
    auto fight = prepareFight(*file, state_.bracket);
    if (!fight) {
        platform::Dialogs::message(parent_, fight.error().message);
        return std::nullopt;
    }
    applyPreparedFight(fight.value(), state_);
    state_.fight.gTourRepechage = 0;
    state_.fight.gEquipe1 = fight.value().nom1.left(kTeamNameLength).trimmed();
    state_.fight.gEquipe2 = fight.value().nom2.left(kTeamNameLength).trimmed();
    const int label = state_.fight.gEtiquetteCombat;
    const int node = state_.fight.gRecCombat;
    if (!drawFileEncounter() || node >= kFirstSheetEnd)
        return std::nullopt;
    file = drawFile_ ? drawFile_() : nullptr;
    if (file == nullptr)
        return std::nullopt;
    const auto written = file->read(node);
    if (!written)
        return std::nullopt;
    return std::pair{label, written.value().record.Nom};
}

void TeamEncounterServices::repechageEncounter()
{
    state_.fight.gTourTableau = 0;
    drawFileEncounter();
}

bool TeamEncounterServices::drawFileEncounter()
{
    const BracketEncounter encounter{state_.fight.gRec1, state_.fight.gRec2, state_.fight.gRecCombat,
                                     {state_.fight.gTourTableau, state_.fight.gTourRepechage}};
    bool written = false;
    runner_.run(bracketEncounterKey(encounter.recCombat),
                [this, encounter, &written](int winner, const EncounterTotals& totals) -> platform::Status {
                    common::DrawFile* file = drawFile_ ? drawFile_() : nullptr;
                    if (file == nullptr)
                        return noDrawFile(state_);
                    platform::Status s = recordBracketEncounter(*file, encounter, winner, totals);
                    written = s.ok();
                    return s;
                });
    // Saved or not, the encounter's rounds end with its sheet.
    state_.clearFightRounds();
    return written;
}

void TeamEncounterServices::showPoolEncounter(const PoolBoardBout& bout, PoolBoutRecorder& recorder)
{
    const int a = state_.fight.gPlace1;
    const int b = state_.fight.gPlace2;
    const QString key = bout.finalBlock ? poolFinalBlockKey(a, b) : poolEncounterKey(state_.poule.gPouleCourante, a, b);
    runner_.run(key, [this, &recorder](int winner, const EncounterTotals& totals) -> platform::Status {
        // Only a class chosen as the team weight item takes encounter results.
        if (!state_.classe.isTeamClass())
            return {};
        const PoolOutcome outcome =
            recorder.recordPoolResult(scoreRencontre(totals, 0), scoreRencontre(totals, 1), winner == 0);
        if (!outcome)
            return {};
        // Saved and ranked: only what was not written is told.
        if (outcome->text == PoolText::CategoryNotWritten) {
            platform::Dialogs::message(parent_, poolNoticeText(state_, *outcome), platform::MessageButtons::Ok,
                                       platform::MessageIcon::Exclamation);
            return {};
        }
        return platform::makeError(platform::ErrorKind::Invalid, poolNoticeText(state_, *outcome));
    },
    // A bout that another PC saved meanwhile keeps its encounter: neither
    // the pool nor the team tables take this sheet's over it.
    [this, &recorder]() -> platform::Status {
        if (const PoolOutcome changed = recorder.checkBoutAsRead())
            return platform::makeError(platform::ErrorKind::Changed, poolNoticeText(state_, *changed));
        return {};
    });
}

void TeamEncounterServices::IMP_RENCONTRE_Click()
{
    runner_.printAll();
}

}  // namespace tableau
