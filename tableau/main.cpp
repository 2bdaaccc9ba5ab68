// Tableau: runs one mat of a judo competition.
#include "platform/settings_location.h"
#include "platform/system_clock.h"
#include "tableau/logic/start_up.h"
#include "tableau/logic/tableau_state.h"
#include "tableau/windows/bracket_window.h"
#include "tableau/windows/feuille.h"
#include "tableau/windows/pool_scoreboard.h"
#include "tableau/windows/pool_sheet_service.h"
#include "tableau/windows/print_menu.h"
#include "tableau/windows/repechage_windows.h"
#include "tableau/windows/scoreboard_launcher.h"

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
    feuille.services().repechage = std::make_unique<tableau::RepechageWindows>(
        state, &feuille, [&bracket]() -> common::DrawFile* { return bracket.drawFile(); },
        tableau::RepechageFightWindows{});
    bracket.routes().systematicCopy = [&feuille](int record, const QString& nom) {
        feuille.services().repechage->systematicLoserCopied(record, nom);
    };
    feuille.services().print = std::make_unique<tableau::PrintMenu>(feuille, state);
    feuille.services().pools = std::make_unique<tableau::PoolSheetService>(state, feuille);
    // One scoreboard for the main window; a pool bout's result goes to the
    // pool sheet through the pool board.
    auto poolBoard = std::make_unique<tableau::PoolScoreboard>(state);
    tableau::Scoreboard::Services boardServices;
    boardServices.pools = poolBoard.get();
    boardServices.drawFile = [&bracket]() -> common::DrawFile* { return bracket.drawFile(); };
    tableau::ScoreboardLauncher scoreboard(state, clock, boardServices, &feuille);
    poolBoard->useLauncher(scoreboard);
    feuille.services().poolScoreboard = std::move(poolBoard);
    feuille.Form_Initialize();
    QObject::connect(&feuille, &tableau::Feuille::programEnded, &app, &QApplication::quit);
    feuille.show();
    return app.exec();
}
