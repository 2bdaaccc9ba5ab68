// Tableau: runs one mat of a judo competition.
#include "platform/print/print_destination.h"
#include "platform/settings_location.h"
#include "platform/system_clock.h"
#include "platform/udp_link.h"
#include "platform/ui/dialogs.h"
#include "tableau/logic/scoreboard_network.h"
#include "tableau/logic/start_up.h"
#include "tableau/logic/statistics_database.h"
#include "tableau/logic/tableau_state.h"
#include "tableau/windows/beep_end_sound.h"
#include "tableau/windows/bracket_window.h"
#include "tableau/windows/feuille.h"
#include "tableau/windows/fight_routes.h"
#include "tableau/windows/frmstatistique.h"
#include "tableau/windows/grade_points_service.h"
#include "tableau/windows/pool_scoreboard.h"
#include "tableau/windows/pool_sheet_service.h"
#include "tableau/windows/print_menu.h"
#include "tableau/windows/repechage_windows.h"
#include "tableau/windows/scoreboard_launcher.h"
#include "tableau/windows/statistics_file_service.h"
#include "tableau/windows/team_encounter_services.h"
#include "tableau/windows/victories_window.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tableau"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tableau"));

    tableau::TableauState state;
    state.location = platform::SettingsLocation::forProgram(QString::fromLatin1(tableau::ini_format::kFileName));
    state.run.commandLine = tableau::commandLine(QApplication::arguments());

    platform::SystemClock clock;
    tableau::Feuille feuille(state);
    // The parts built in their own modules install themselves here.
    feuille.services().bracket = std::make_unique<tableau::BracketWindow>(state, feuille, clock);
    // The repechage windows work on the bracket's open draw file and open the
    // fight windows of their modules; the systematic copies of result entry
    // name their labels.
    tableau::BracketService& bracket = *feuille.services().bracket;
    const auto drawFile = [&bracket]() -> common::DrawFile* { return bracket.drawFile(); };

    // One scoreboard for the main window: a pool bout's result goes to the
    // pool sheet through the pool board; in a team class the encounter sheet
    // comes first and fights its bouts there.
    auto poolBoard = std::make_unique<tableau::PoolScoreboard>(state);
    std::unique_ptr<tableau::TeamEncounterServices> teams;
    tableau::BeepEndSound endSound;
    // The board's datagrams to the mat's computers in network mode and its
    // rows of STAT.mdb with statistics on; the main window's load step opens
    // the file again each time it runs.
    platform::HostNameCache hostNames;
    tableau::NetworkScoreboardSender sender(state, hostNames);
    tableau::StatisticsDatabase statisticsFile(state);
    feuille.services().statistics = std::make_unique<tableau::StatisticsFileService>(statisticsFile);
    tableau::Scoreboard::Services boardServices;
    boardServices.sound = &endSound;
    boardServices.sender = &sender;
    boardServices.statistics = &statisticsFile;
    boardServices.pools = poolBoard.get();
    boardServices.drawFile = drawFile;
    boardServices.teamTexts = [&teams]() { return teams->runner().bannerTexts(); };
    tableau::ScoreboardLauncher launcher(state, clock, boardServices, &feuille);
    poolBoard->useLauncher(launcher);
    feuille.services().poolScoreboard = std::move(poolBoard);
    tableau::TeamEncounterRunner::Hooks teamHooks;
    teamHooks.scoreboard = [&launcher, &state](const tableau::EncounterSheet& sheet, int row)
        -> std::optional<std::pair<QString, QString>> {
        const tableau::EncounterSheet::Row& bout = sheet.rows[std::size_t(row)];
        const auto outcome = launcher.open([&](tableau::Scoreboard& board) {
            board.setCompetitors(bout.fighter[0], state.fight.gCode1, bout.fighter[1], state.fight.gCode2);
        });
        if (!outcome.recorded)
            return std::nullopt;
        return std::pair{state.fight.gScore1, state.fight.gScore2};
    };
    teamHooks.printersAvailable = &platform::PrintDestination::printerAvailable;
    teamHooks.mainCaption = [&feuille]() { return feuille.windowTitle(); };
    teams = std::make_unique<tableau::TeamEncounterServices>(state, &feuille, teamHooks, drawFile);
    // The technique-entry PC: the technique window of the clicked fight.
    const auto openTechniques = [&state, &bracket, &feuille] {
        tableau::frmstatistique window(state, bracket.drawFile(), &feuille);
        platform::Dialogs::exec(window);
    };
    bracket.routes().statistics = openTechniques;
    // A bracket click with the fight clock and the repechage fights open the
    // board or the team class's encounter sheet; the two-sheet repechage
    // records through the bracket's result dialog.
    tableau::RepechageFightWindows fightWindows = tableau::repechageFightWindows(state, launcher, &feuille);
    fightWindows.teamEncounter = [&teams]() { teams->repechageEncounter(); };
    fightWindows.techniqueWindow = openTechniques;
    auto repechage = std::make_unique<tableau::RepechageWindows>(state, &feuille, drawFile, fightWindows);
    tableau::connectBracketFights(bracket, state, launcher, *repechage, [&teams]() { return teams->bracketEncounter(); });
    feuille.services().repechage = std::move(repechage);
    bracket.routes().systematicCopy = [&feuille](int record, const QString& nom) {
        feuille.services().repechage->systematicLoserCopied(record, nom);
    };
    feuille.services().print = std::make_unique<tableau::PrintMenu>(feuille, state);
    feuille.services().pools = std::make_unique<tableau::PoolSheetService>(state, feuille);
    // The team services live in main; the main window reaches them through
    // thin forwarders it owns.
    struct TeamReports : tableau::TeamReportService {
        tableau::TeamEncounterServices& teams;
        explicit TeamReports(tableau::TeamEncounterServices& t) : teams(t) {}
        void IMP_RENCONTRE_Click() override { teams.IMP_RENCONTRE_Click(); }
    };
    struct PoolEncounters : tableau::PoolEncounterService {
        tableau::TeamEncounterServices& teams;
        explicit PoolEncounters(tableau::TeamEncounterServices& t) : teams(t) {}
        void showPoolEncounter(const tableau::PoolBoardBout& bout, tableau::PoolBoutRecorder& recorder) override
        {
            teams.showPoolEncounter(bout, recorder);
        }
    };
    feuille.services().teamReports = std::make_unique<TeamReports>(*teams);
    feuille.services().poolEncounter = std::make_unique<PoolEncounters>(*teams);
    feuille.services().points = std::make_unique<tableau::GradePointsService>(state, feuille);
    tableau::VictoriesWindow::installRoute(state, bracket);
    feuille.Form_Initialize();
    // The settings are read: the mat's computers are looked up meanwhile.
    sender.resolveNames();
    QObject::connect(&feuille, &tableau::Feuille::programEnded, &app, &QApplication::quit);
    feuille.show();
    return app.exec();
}
