#pragma once
// A team encounter from a click on the bracket, the pool sheet or the
// repechage window: the set-up with each team's composition window, the
// score sheet with its bouts on the scoreboard, its print buttons, and the
// save when it closes ("Sauvegarder: "), whose result the caller hands on
// (the draw file, the pool) once the team database is committed.
//
// Without the right to write results the sheet opens and bouts can be
// fought, but nothing is imported, composed, stored or printed.
//
// Lives as long as the main window; one UI thread.

#include "platform/result.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/scoreboard/scoreboard_banner.h"
#include "tableau/teams/encounter_save.h"
#include "tableau/teams/encounter_sheet.h"
#include "tableau/teams/windows/team_report_printer.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace tableau {

class EncounterSheetWindow;
class TeamEncounter;

class TeamEncounterRunner {
public:
    struct Hooks {
        // The scoreboard for bout `row` of the sheet: the coloured and the white
        // score when the board recorded, nothing otherwise.
        std::function<std::optional<std::pair<QString, QString>>(const EncounterSheet& sheet, int row)> scoreboard;
        // PrintDestination::printerAvailable in the program.
        std::function<bool()> printersAvailable;
        // The main window's caption, for the reports' title.
        std::function<QString()> mainCaption;
    };

    // Hands the encounter's result on: winner 0 (team 1) or 1 (team 2); the
    // encounter's team database is committed and still open in `encounter`.
    using HandOver =
        std::function<platform::Status(int winner, const EncounterTotals& totals, TeamEncounter& encounter)>;

    TeamEncounterRunner(TableauState& state, QWidget* parent, Hooks hooks);
    ~TeamEncounterRunner();

    // Whether the encounter may still be stored with `winner` (nothing: the
    // sheet gives none), asked once "Sauvegarder" is answered yes and before
    // anything is written; a question it asks is asked over `sheet`. An error
    // says why not (the bout of the pool changed on another PC) and nothing
    // is stored; Cancelled (the operator said no to its question) stores
    // nothing either and keeps the sheet open as it stands.
    using MayStore = std::function<platform::Status(std::optional<int> winner, QWidget* sheet)>;

    // Hands on an encounter saved level, all its bouts fought and its
    // deciding bout not yet: its bouts won and points count where it stands
    // (a pool), with no winner. An error says what was not handed on.
    using HandOverLevel = std::function<platform::Status(const EncounterTotals& totals, TeamEncounter& encounter)>;

    // Teams gEquipe1 and gEquipe2 of the open class; `key` the encounter's
    // key. Returns when the sheet has closed (or the set-up was refused,
    // with a message). A new encounter asks both line-ups first; a saved one
    // opens its sheet on the line-ups it was saved with. A line-up changed
    // from the sheet is written with the encounter's save only, after a
    // question naming every decided bout the change empties. The save, and
    // a line-up change, go only over the teams' rows as the sheet read them:
    // when another PC changed a line-up or the encounter's results since,
    // nothing is stored and the sheet closes saying so. A save that
    // would leave without a winner an encounter whose winner was handed on
    // is refused and the sheet stays open; closed unsaved, the encounter
    // keeps what was stored, its printed rows included. A save `mayStore`
    // refuses stores nothing either; one it cancels leaves the sheet open.
    // Saved level, the encounter goes to `handOverLevel` when given. Saved
    // with bouts left that could change who wins (EncounterSheet::winner),
    // its bouts and points are stored and nothing is handed on, the sheet
    // saying so. A team database replaced on disk while the sheet is open
    // is opened anew before its line-up button, a print and the save: the
    // file put in its place takes them only while it holds the encounter as
    // the sheet read it; otherwise nothing is written, saying so.
    void run(const QString& key, const HandOver& handOver, const MayStore& mayStore = {},
             const HandOverLevel& handOverLevel = {});

    // The menu "Rencontre": every encounter, the recap of the fighters, then
    // the class's places.
    void printAll();

    // The texts of the scoreboard's team banner while a sheet is open.
    TeamBannerTexts bannerTexts() const;

    // The reports' own words in the language in use.
    TeamReportTexts reportTexts() const;

private:
    QString text(const char* forme, int number, const QString& fallback) const;
    void tell(const QString& message) const;
    // Team `side`'s composition window before the sheet; false when the
    // encounter is given up (closed with nobody lined up), or when another
    // PC saved it while the window was open: its Enregistrer is refused,
    // saying so, and no change of the window is written from then on.
    bool composeAtOpening(TeamEncounter& encounter, int side, bool writable);
    // The sheet's line-up button: the sheet with team `side`'s new line-up,
    // nothing when it stays; `edits` takes the rows the save will write.
    // An encounter another PC saved since the sheet read it takes no new
    // line-up: the button, the window's Enregistrer and the sheet's taking
    // of the change each read it again and say the sheet is out of date.
    std::optional<EncounterSheet> changeLineUp(TeamEncounter& encounter, int side, const EncounterSheet& current,
                                               LineUpEdits& edits, const EncounterRead& read);
    static EncounterSlots slotsOf(TeamEncounter& encounter);
    // The encounter's team database as it stands at its path: opened anew
    // when another file was put in its place since the sheet opened, as a
    // PC's copy put back may be; Ok while it is the file the sheet read, or
    // holds the encounter as `read`.
    // Changed (kTeamDatabaseReplaced) when the file in its place holds it
    // otherwise, or (kTeamDatabaseGone) when none is there; then nothing is
    // to be written.
    static platform::Status followReplacedFile(TeamEncounter& encounter, const EncounterRead& read);
    // The refusal of a write over rows another PC changed, and what to do.
    QString changedSince(const platform::Error& error) const;
    // The same where nothing was being saved: the sheet is out of date.
    QString outOfDate(const platform::Error& error) const;
    // `refusal`, then how to see the encounter as it stands.
    QString openAgain(const QString& refusal) const;
    void printReports(const QList<TeamReportPrinter::Job>& jobs);

    TableauState& state_;
    QWidget* parent_;
    Hooks hooks_;
    TeamReportPrinter printer_;
    EncounterSheetWindow* sheet_ = nullptr;
};

}  // namespace tableau
