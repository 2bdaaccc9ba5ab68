#include "tableau/teams/windows/team_encounter_services.h"

#include "common/draw_file.h"
#include "platform/ui/dialogs.h"
#include "tableau/bracket/class_fights.h"
#include "tableau/bracket/correction_question.h"
#include "tableau/bracket/later_fights.h"
#include "tableau/frame/tableau_messages.h"
#include "tableau/pools/pool_bout_recorder.h"
#include "tableau/pools/windows/pool_sheet_service.h"
#include "tableau/scoreboard/fight_preparation.h"
#include "tableau/teams/encounter_save.h"
#include "tableau/teams/team_encounter.h"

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
    // The encounter's records as read when its sheet opens: what its result
    // may be written over, however long the encounter lasts.
    FightAsRead opened;
    if (common::DrawFile* file = drawFile_ ? drawFile_() : nullptr) {
        auto read = readFightAsRead(*file, {encounter.rec1, encounter.rec2, encounter.recCombat});
        if (!read) {
            platform::Dialogs::message(parent_, read.error().message);
            return false;
        }
        opened = std::move(read).value();
    }
    // What the save empties when it gives the encounter another winner after
    // later fights followed from it, as read when the operator was asked.
    std::optional<LaterFights> correction;
    runner_.run(
        bracketEncounterKey(encounter.recCombat),
        [this, encounter, &written, &correction, &opened](int winner, const EncounterTotals& totals,
                                                          TeamEncounter& saved) -> platform::Status {
            common::DrawFile* file = drawFile_ ? drawFile_() : nullptr;
            if (file == nullptr)
                return noDrawFile(state_);
            auto recorded = correction ? correctBracketEncounter(*file, encounter, winner, totals, *correction, &opened)
                                       : recordBracketEncounter(*file, encounter, winner, totals, &opened);
            if (!recorded)
                return recorded.error();
            if (recorded.value() == CorrectionWrite::SavedElsewhere) {
                state_.fight.laterFightsEmptied = true;
                return platform::makeError(platform::ErrorKind::Changed, encounterSavedElsewhere(state_));
            }
            if (recorded.value() == CorrectionWrite::ChangedSince)
                return platform::makeError(platform::ErrorKind::Changed, encounterCorrectionChangedSince(state_));
            written = true;
            if (!correction)
                return {};
            state_.fight.laterFightsEmptied = true;
            // The emptied encounters are fought again from a blank sheet:
            // their bouts leave the printed encounters and the recap.
            const std::vector<int> emptied =
                followingRecords(classFights(classSystemOf(state_)), encounter.recCombat);
            if (platform::Status forgotten = forgetEncounters(saved.database(), saved.sexe(), emptied); !forgotten)
                platform::Dialogs::message(parent_, encounterBoutsKept(state_).arg(forgotten.error().message),
                                           platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
            return {};
        },
        // Another winner for an encounter whose winner or loser has fought on
        // since: the later fights are named, and emptied only on a yes.
        [this, encounter, &correction, &opened](std::optional<int> winner, QWidget* sheet) -> platform::Status {
            correction.reset();
            if (!winner)
                return {};
            common::DrawFile* file = drawFile_ ? drawFile_() : nullptr;
            if (file == nullptr)
                return noDrawFile(state_);
            // Another PC saved the encounter while this sheet was open: its
            // result stands, nothing of this sheet is stored.
            auto still = stillAsRead(*file, opened);
            if (!still)
                return still.error();
            if (!still.value()) {
                state_.fight.laterFightsEmptied = true;
                return platform::makeError(platform::ErrorKind::Changed, encounterSavedElsewhere(state_));
            }
            const auto next = file->read(*winner == 0 ? encounter.rec1 : encounter.rec2);
            if (!next)
                return next.error();
            const ClassFights fights = classFights(classSystemOf(state_));
            auto later = correctionOf(*file, fights, encounter.recCombat, next.value().record);
            if (!later)
                return later.error();
            if (later.value() && later.value()->anyFought()) {
                const LaterFights& asked = *later.value();
                if (platform::Dialogs::message(sheet, correctionQuestion(state_, asked, asked.stored, next.value().record),
                                               platform::MessageButtons::YesNo, platform::MessageIcon::Question)
                    != platform::MessageAnswer::Yes)
                    return platform::makeError(platform::ErrorKind::Cancelled, {});
                // The question took the operator's time: a fight another PC
                // recorded meanwhile is not emptied unseen, nor this
                // encounter stored against a bracket that moved on.
                auto still = stillAsRead(*file, fights, asked);
                if (!still)
                    return still.error();
                if (!still.value())
                    return platform::makeError(platform::ErrorKind::Changed, encounterCorrectionChangedSince(state_));
            }
            correction = std::move(later).value();
            return {};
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
    const auto record = [this, &recorder](const EncounterTotals& totals, bool firstWon) -> platform::Status {
        // Only a class chosen as the team weight item takes encounter results.
        if (!state_.classe.isTeamClass())
            return {};
        const PoolOutcome outcome =
            recorder.recordPoolResult(scoreRencontre(totals, 0), scoreRencontre(totals, 1), firstWon);
        if (!outcome)
            return {};
        // Saved and ranked: only what was not written is told.
        if (outcome->text == PoolText::CategoryNotWritten) {
            platform::Dialogs::message(parent_, poolNoticeText(state_, *outcome), platform::MessageButtons::Ok,
                                       platform::MessageIcon::Exclamation);
            return {};
        }
        return platform::makeError(platform::ErrorKind::Invalid, poolNoticeText(state_, *outcome));
    };
    runner_.run(
        key, [&record](int winner, const EncounterTotals& totals, TeamEncounter&) { return record(totals, winner == 0); },
        // A bout that another PC saved meanwhile keeps its encounter: neither
        // the pool nor the team tables take this sheet's over it.
        [this, &recorder](std::optional<int>, QWidget*) -> platform::Status {
            if (const PoolOutcome changed = recorder.checkBoutAsRead())
                return platform::makeError(platform::ErrorKind::Changed, poolNoticeText(state_, *changed));
            return {};
        },
        // Saved level, a pool encounter keeps its bouts won and points in the
        // pool, with no winner, until its deciding bout is fought; a bout of
        // the final block, which must give its winner on, waits unrecorded.
        [&record, &bout](const EncounterTotals& totals, TeamEncounter&) -> platform::Status {
            if (bout.finalBlock)
                return {};
            return record(totals, false);
        });
}

void TeamEncounterServices::IMP_RENCONTRE_Click()
{
    runner_.printAll();
}

}  // namespace tableau
