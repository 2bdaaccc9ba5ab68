#pragma once
// The parts of Tableau that other modules build, each behind one narrow
// interface that the main window calls. TableauProgram installs every one
// before the main window starts (Form_Initialize checks it: a part left out
// stops the program, see required_part.h).
//
// Implementations live as long as the main window (MainWindow owns them) and
// run on the UI thread; they reach the module state and the main window's
// controls through the references they were built with.

#include "tableau/frame/required_part.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace common {
class DrawFile;
}

namespace tableau {

// The pool sheet's bout and the way a board records its result
// (pools/pool_bout_recorder.h): the pool services below pass them through.
struct PoolBoardBout;
class PoolBoutRecorder;

// Where a click on a bracket label leads besides the result dialog. Each
// route is filled at start by the part that builds its window. Each reads what it needs from the module state
// that result entry set before calling it (gIndexEtiquette, gRecEtiquette,
// gRecVainqueur, gRecAdversaire, gEtiquetteCombat, gTourTableau, gRec1,
// gRec2, gRecCombat) and the open draw file (BracketService::drawFile).
struct BracketRoutes {
    // With the fight-clock setting, a click on label `label`: the fight's
    // preparation and the scoreboard, or the encounter sheet of a team
    // class, modally. Returns once it is closed.
    std::function<void(int label)> scoreboard;
    // With the technique-entry setting: the technique window for gRec1, gRec2
    // and gRecCombat, modally.
    std::function<void()> statistics;
    // After a scoreboard fight of labels 1, 5, 9 (and 13 in the last-rounds
    // view): the repechage records of the first half refreshed from the file.
    std::function<void()> refreshRepechage;
    // Before "Barrage" shows a class over 64: each sheet's bronze entry, the
    // other sheet's beaten finalist, brought up to date from the file as
    // "Rep." brings it.
    std::function<void()> bronzeEntries;
    // The systematic variant copied a first-fight loser to `record`: the
    // systematic repechage window's label of that record shows `nom`.
    std::function<void(int record, const QString& nom)> systematicCopy;
    // "Victoires" of the competitor details: the list of wins of the
    // competitor of record gRecEtiquette, modally over `parent`.
    std::function<void(QWidget* parent)> victories;

    // Stops the program when a route was left empty.
    void requireAll() const
    {
        requiredPart(scoreboard, "bracket's scoreboard route");
        requiredPart(statistics, "bracket's technique window route");
        requiredPart(refreshRepechage, "bracket's repechage refresh");
        requiredPart(bronzeEntries, "bracket's bronze entries over 64");
        requiredPart(systematicCopy, "bracket's systematic repechage copy");
        requiredPart(victories, "bracket's list of victories");
    }
};

// Opening a weight class's draw file and running its bracket on the main
// window's labels.
class BracketService {
public:
    virtual ~BracketService() = default;
    // Ouvre_Tableau: opens the draw file of gCodeCategorie in
    // gDossierCategorie and shows its first labels; when it cannot, offers
    // the directory chooser (MainWindow::chooseClassFile). Whether a draw file
    // is open afterwards.
    virtual bool Ouvre_Tableau() = 0;
    // The menus "1er Tour" and "Der. Tour": first-round and last-round views.
    virtual void Tableau_Click() = 0;
    virtual void finale_Click() = 0;
    // The menu "Tableau 2": the other sheet of a bracket over 64.
    virtual void tablplus64_Click() = 0;
    // The menu "Barrage": the final between the sheets and the barrage fights.
    virtual void xfinale_Click() = 0;
    // Closes the open draw file, if any (another class is being chosen).
    virtual void closeDrawFile() = 0;
    // The draw file of the class shown, open for reading and writing while
    // the class is shown; nullptr when none is open. Write a record through
    // DrawFile::update (read again and written under the record's lock).
    virtual common::DrawFile* drawFile() = 0;
    // The routes of a click on a bracket label; fill yours at start.
    virtual BracketRoutes& routes() = 0;
};

// Pool classes: the pool sheet shown in the main window's frame Cadre2.
class PoolService {
public:
    virtual ~PoolService() = default;
    // Ouvre_Fichier_Poule: opens the pool database of gCodeCategorie and
    // shows its first pool; when it cannot, offers the directory chooser.
    // Whether a pool database is open afterwards.
    virtual bool Ouvre_Fichier_Poule() = 0;
    // Ouvre_Poule: the same, from the directory chooser; sets gSystemeTableau.
    virtual void Ouvre_Poule() = 0;
    // Closes the open pool database, if any.
    virtual void closePoolDatabase() = 0;
};

// The scoreboard of a bout chosen on the pool sheet or in its final block
// (individual class, fight clock on). Shows the board modally with
// bout.nom1, bout.code1 as the first (coloured) competitor and bout.nom2,
// bout.code2 as the second; when a winner is validated it calls
// recorder.recordPoolResult(coloured score, white score, coloured won) and
// shows the notice it returns, if any. Returns when the board has closed.
class PoolScoreboardService {
public:
    virtual ~PoolScoreboardService() = default;
    virtual void showPoolBout(const PoolBoardBout& bout, PoolBoutRecorder& recorder) = 0;
};

// The encounter sheet of a team bout chosen on the pool sheet or in its
// final block (team class, fight clock on): teams gEquipe1 (first) and
// gEquipe2. When the sheet is saved with a winner it calls
// recorder.recordPoolResult(team 1's Score_Rencontre, team 2's, team 1 won);
// "No" or no winner: nothing. Returns when the sheet has closed.
class PoolEncounterService {
public:
    virtual ~PoolEncounterService() = default;
    virtual void showPoolEncounter(const PoolBoardBout& bout, PoolBoutRecorder& recorder) = 0;
};

// The menu "Rep.": the repechage windows of the open bracket.
class RepechageService {
public:
    virtual ~RepechageService() = default;
    virtual void rep_Click() = 0;
    // The systematic variant's result entry copied the loser of a first-round
    // fight into record r: the systematic view names that record's label.
    virtual void systematicLoserCopied(int record, const QString& name) = 0;
};

// The menus "Imprimer" and "Imprimante": the printed sheets of the open class.
class PrintService {
public:
    virtual ~PrintService() = default;
    virtual void sort_Click() = 0;
    virtual void impconf_Click() = 0;
};

// The menu "Rencontre": the team encounters' reports of the open class.
class TeamReportService {
public:
    virtual ~TeamReportService() = default;
    virtual void IMP_RENCONTRE_Click() = 0;
};

// The menu "Pts": the grade points of the open bracket.
class PointsService {
public:
    virtual ~PointsService() = default;
    virtual void Corg_Click() = 0;
};

// The statistics database that the scoreboard writes to.
class StatisticsService {
public:
    virtual ~StatisticsService() = default;
    // Ouvre_Base_Stat: opens it again, clearing gStatistique when it cannot.
    virtual void Ouvre_Base_Stat() = 0;
    // After the last Ouvre_Base_Stat: when "Statistiques" or "Entrée des
    // Techniques" was ticked and the file could not be used, what to tell
    // the operator (why, and how to make the file), in the program's
    // language; empty otherwise.
    virtual QString unusableNotice() const = 0;
};

struct TableauServices {
    std::unique_ptr<BracketService> bracket;
    std::unique_ptr<PoolService> pools;
    std::unique_ptr<PoolScoreboardService> poolScoreboard;
    std::unique_ptr<PoolEncounterService> poolEncounter;
    std::unique_ptr<RepechageService> repechage;
    std::unique_ptr<PrintService> print;
    std::unique_ptr<TeamReportService> teamReports;
    std::unique_ptr<PointsService> points;
    std::unique_ptr<StatisticsService> statistics;

    // Stops the program when a part, or a route of the bracket's, was left
    // out.
    void requireAll() const
    {
        requiredPart(bracket, "bracket").routes().requireAll();
        requiredPart(pools, "pool sheet");
        requiredPart(poolScoreboard, "pool scoreboard");
        requiredPart(poolEncounter, "pool encounter sheet");
        requiredPart(repechage, "repechage windows");
        requiredPart(print, "print menu");
        requiredPart(teamReports, "team reports");
        requiredPart(points, "grade points");
        requiredPart(statistics, "statistics database");
    }
};

}  // namespace tableau
