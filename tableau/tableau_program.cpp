#include "tableau/tableau_program.h"

#include "platform/print/print_destination.h"
#include "platform/ui/dialogs.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/pools/windows/pool_sheet_service.h"
#include "tableau/repechage/windows/fight_routes.h"
#include "tableau/repechage/windows/repechage_windows.h"
#include "tableau/reports/windows/grade_points_service.h"
#include "tableau/reports/windows/victories_window.h"
#include "tableau/scoreboard/windows/pool_scoreboard.h"
#include "tableau/scoreboard/windows/scoreboard_launcher.h"
#include "tableau/sheets/windows/print_menu.h"
#include "tableau/statistics/windows/statistics_file_service.h"
#include "tableau/statistics/windows/technique_window.h"
#include "tableau/teams/windows/team_encounter_services.h"

namespace tableau {

namespace {

// The team services live in the program; the main window reaches them
// through thin forwarders it owns.
struct TeamReportPrinting : TeamReportService {
    TeamEncounterServices& teams;
    explicit TeamReportPrinting(TeamEncounterServices& t) : teams(t) {}
    void IMP_RENCONTRE_Click() override { teams.IMP_RENCONTRE_Click(); }
};

struct PoolEncounters : PoolEncounterService {
    TeamEncounterServices& teams;
    explicit PoolEncounters(TeamEncounterServices& t) : teams(t) {}
    void showPoolEncounter(const PoolBoardBout& bout, PoolBoutRecorder& recorder) override
    {
        teams.showPoolEncounter(bout, recorder);
    }
};

}  // namespace

TableauProgram::TableauProgram(TableauState& state, const platform::Clock& clock, EndSound& endSound)
    : state_(state), mainWindow_(state), sender_(state, hostNames_), statistics_(state)
{
    // The parts built in their own modules install themselves here.
    mainWindow_.services().bracket = std::make_unique<BracketWindow>(state, mainWindow_);
    // The repechage windows work on the bracket's open draw file and open the
    // fight windows of their modules; the systematic copies of result entry
    // name their labels.
    BracketService& bracket = *mainWindow_.services().bracket;
    const auto drawFile = [&bracket]() -> common::DrawFile* { return bracket.drawFile(); };

    // One scoreboard for the main window: a pool bout's result goes to the
    // pool sheet through the pool board; in a team class the encounter sheet
    // comes first and fights its bouts there. The board's datagrams go to
    // the mat's computers in network mode and its rows to STAT.mdb with
    // statistics on; the main window's load step opens the file again each
    // time it runs.
    auto poolBoard = std::make_unique<PoolScoreboard>(state);
    mainWindow_.services().statistics = std::make_unique<StatisticsFileService>(state, statistics_);
    Scoreboard::Services boardServices;
    boardServices.sound = &endSound;
    boardServices.sender = &sender_;
    boardServices.statistics = &statistics_;
    boardServices.pools = poolBoard.get();
    boardServices.drawFile = drawFile;
    boardServices.teamTexts = [this]() { return teams_->runner().bannerTexts(); };
    launcher_ = std::make_unique<ScoreboardLauncher>(state, clock, boardServices, &mainWindow_);
    poolBoard->useLauncher(*launcher_);
    mainWindow_.services().poolScoreboard = std::move(poolBoard);

    TeamEncounterRunner::Hooks teamHooks;
    teamHooks.scoreboard = [this](const EncounterSheet& sheet, int row) -> std::optional<std::pair<QString, QString>> {
        const EncounterSheet::Row& bout = sheet.rows[std::size_t(row)];
        const auto outcome =
            launcher_->open(Scoreboard::Competitors{bout.fighter[0], state_.fight.gCode1, bout.fighter[1], state_.fight.gCode2});
        if (!outcome.recorded)
            return std::nullopt;
        return std::pair{state_.fight.gScore1, state_.fight.gScore2};
    };
    teamHooks.printersAvailable = &platform::PrintDestination::printerAvailable;
    teamHooks.mainCaption = [this]() { return mainWindow_.windowTitle(); };
    teams_ = std::make_unique<TeamEncounterServices>(state, &mainWindow_, teamHooks, drawFile);

    // The technique-entry PC: the technique window of the clicked fight.
    const auto openTechniques = [this, &bracket] {
        TechniqueWindow window(state_, bracket.drawFile(), &mainWindow_);
        platform::Dialogs::exec(window);
    };
    bracket.routes().statistics = openTechniques;
    // A bracket click with the fight clock and the repechage fights open the
    // board or the team class's encounter sheet; the two-sheet repechage
    // records through the bracket's result dialog.
    RepechageFightWindows fightWindows = repechageFightWindows(state, *launcher_, &mainWindow_);
    fightWindows.teamEncounter = [this]() { teams_->repechageEncounter(); };
    fightWindows.techniqueWindow = openTechniques;
    auto repechage = std::make_unique<RepechageWindows>(state, &mainWindow_, drawFile, fightWindows);
    connectBracketFights(bracket, state, *launcher_, *repechage, [this]() { return teams_->bracketEncounter(); });
    mainWindow_.services().repechage = std::move(repechage);
    bracket.routes().systematicCopy = [this](int record, const QString& nom) {
        mainWindow_.services().repechage->systematicLoserCopied(record, nom);
    };
    mainWindow_.services().print = std::make_unique<PrintMenu>(mainWindow_, state);
    mainWindow_.services().pools = std::make_unique<PoolSheetService>(state, mainWindow_);
    mainWindow_.services().teamReports = std::make_unique<TeamReportPrinting>(*teams_);
    mainWindow_.services().poolEncounter = std::make_unique<PoolEncounters>(*teams_);
    mainWindow_.services().points = std::make_unique<GradePointsService>(state, mainWindow_);
    VictoriesWindow::installRoute(state, bracket);
}

TableauProgram::~TableauProgram() = default;

void TableauProgram::start()
{
    mainWindow_.Form_Initialize();
    // The settings are read: the mat's computers are looked up meanwhile.
    sender_.resolveNames();
}

}  // namespace tableau
