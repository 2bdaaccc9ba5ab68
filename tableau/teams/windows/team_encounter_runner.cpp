/*
 * Runs one team encounter from opening to closing. It opens the encounter for the two teams in the
 * state and prepares each team. An unsaved encounter gets its line-ups composed first; the sheet
 * is then filled and shown, and its hooks handle fighting a bout, printing, changing a line-up and
 * saving at closing. A snapshot of the teams' rows (EncounterRead) is taken once the sheet is
 * filled, and every later write is checked against it, so a change another PC made meanwhile is
 * refused rather than overwritten; followReplacedFile first follows a database file put in place
 * meanwhile. sheet_ points at the open sheet window only while run shows it, so messages, banner
 * texts and printing sit over it then and over the parent otherwise.
 */
#include "tableau/teams/windows/team_encounter_runner.h"

#include "platform/ui/dialogs.h"
#include "tableau/frame/tableau_messages.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/sheets/bracket_print_job.h"
#include "tableau/sheets/pool_print_job.h"
#include "tableau/teams/encounter_save.h"
#include "tableau/teams/team_composition.h"
#include "tableau/teams/team_database.h"
#include "tableau/teams/team_encounter.h"
#include "tableau/teams/team_reports.h"
#include "tableau/teams/windows/encounter_sheet_window.h"
#include "tableau/teams/windows/team_line_up_window.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace tableau {

namespace {

// Texts of the sheet's form key.
enum SheetText {
    // Numbers looked up under the sheet window's form key through text(), each call carrying its
    // own French wording as the fallback.
    kSauvegarder = 950,
    kNotSaved = 951,
    kNoWinner = 952,
    kNotHandedOn = 953,
    kNotOpened = 954,
    kNothingImported = 956,
    kNotPrinted = 957,
    kPdfWritten = 958,
    kNobodyLinedUp = 959,
    kDecidedBout = 8400,
    kEmptiesDecided = 8401,
    kChangeLineUp = 8402,
    kWinnerLost = 8404,
    kLineUpKept = 8406,
    kHowLevelIsDecided = 9200,
    kOpenAgain = 9213,
    kOutOfDate = 10401,
    kBoutsLeft = 10410,
    kWinnerLostBoutsLeft = 10411,
    // The reports' own words.
    kWon = 7401,
    kPlaces = 7402,
    kNoPlaces = 7403,
    kPoolUnfought = 7404,
    kUnfinished = 9120,
    kUndecided = 9121,
    kPoolHeading = 9130,
    kPoolCounts = 9131,
    kTotals = 8310,
    kByDefault = 9204,
    kNotFought = 9205,
    kDecider = 9209,
};

// The bouts `rows` of `sheet` by their weights, as "-66, -73".
QString boutsNamed(const EncounterSheet& sheet, const QList<int>& rows)
{
    // Each bout is named by the first side's weight, or by the second's when the first is blank;
    // e.g. rows whose weights are "-66"/blank and blank/"-73" give "-66, -73". Each row number is
    // used directly as an index, so it must lie within sheet.rows.
    QStringList weights;
    for (const int r : rows) {
        const EncounterSheet::Row& row = sheet.rows[std::size_t(r)];
        weights << (row.weight[0].trimmed().isEmpty() ? row.weight[1] : row.weight[0]).trimmed();
    }
    return weights.join(QStringLiteral(", "));
}

}  // namespace

EncounterSlots TeamEncounterRunner::slotsOf(TeamEncounter& encounter)
{
    // Packs the encounter's sex and its two slots in side order, the key that readEncounter,
    // encounterStillAsRead and storeEncounter take.
    return EncounterSlots{encounter.sexe(), {encounter.slot(0), encounter.slot(1)}};
}

// Gives success when the database file was not reopened. When openAnewIfReplaced did reopen it,
// the new file must still hold the encounter as read, and a Changed mismatch is reworded to name
// the database's path. A failure of the reopening itself is passed on as it came.
platform::Status TeamEncounterRunner::followReplacedFile(TeamEncounter& encounter, const EncounterRead& read)
{
    platform::Result<bool> replaced = encounter.openAnewIfReplaced();
    if (!replaced)
        return replaced.error();
    // Nothing reopened: the open file is the one read was taken from, so no comparison is made
    // here.
    if (!encounter.openedAnew())
        return {};
    platform::Status still = encounterStillAsRead(encounter.database(), slotsOf(encounter), read);
    // Only the Changed kind is reworded; any other failure of the comparison returns unchanged.
    if (!still && still.error().kind == platform::ErrorKind::Changed) {
        return platform::makeError(platform::ErrorKind::Changed,
                                   platform::wording(messages::kTeamDatabaseReplaced)
                                       .arg(QDir::toNativeSeparators(encounter.database().path())));
    }
    return still;
}

QString TeamEncounterRunner::changedSince(const platform::Error& error) const
{
    // Wording for a save refused because the encounter changed since it was read: the refusal with
    // its reason, then the advice to reopen.
    return openAgain(text(EncounterSheetWindow::kForme, kNotSaved, QStringLiteral("La rencontre n'est pas enregistrée : %1"))
                         .arg(error.message));
}

QString TeamEncounterRunner::outOfDate(const platform::Error& error) const
{
    // Wording for a line-up change refused over a sheet that no longer matches the stored
    // encounter, ending with the advice to reopen.
    return openAgain(
        text(EncounterSheetWindow::kForme, kOutOfDate, QStringLiteral("La feuille de rencontre n'est plus à jour : %1"))
            .arg(error.message));
}

QString TeamEncounterRunner::openAgain(const QString& refusal) const
{
    // The advice to reopen goes on its own line after the given refusal.
    return refusal + QLatin1Char('\n')
           + text(EncounterSheetWindow::kForme, kOpenAgain, QStringLiteral("Rouvrez la rencontre pour la voir telle qu'elle est."));
}

TeamEncounterRunner::TeamEncounterRunner(TableauState& state, QWidget* parent, Hooks hooks)
    : state_(state), parent_(parent), hooks_(std::move(hooks)), printer_(hooks_.printersAvailable)
{
}

TeamEncounterRunner::~TeamEncounterRunner() = default;

QString TeamEncounterRunner::text(const char* forme, int number, const QString& fallback) const
{
    // A TableauTexts is built over the state on each call and asked for the number under the given
    // form key, with fallback as the wording passed along.
    return TableauTexts(state_).text(forme, number, fallback);
}

void TeamEncounterRunner::tell(const QString& message) const
{
    // Messages sit over the sheet window while run shows one, otherwise over the parent widget.
    platform::Dialogs::message(sheet_ != nullptr ? static_cast<QWidget*>(sheet_) : parent_, message);
}

// Shows one side's line-up window for an unsaved encounter before its sheet opens, and returns
// whether the sheet may open. False means the encounter is given up: the window refused its save,
// the encounter was saved elsewhere meanwhile, or a writable window closed unaccepted with nobody
// lined up.
bool TeamEncounterRunner::composeAtOpening(TeamEncounter& encounter, int side, bool writable)
{
    const char* forme = EncounterSheetWindow::kForme;
    // Team size minus one, kept within 1..7: a size of 5 gives 4, a size of 0 or 1 gives 1, a size
    // of 10 gives 7.
    TeamComposition composition(encounter.database(), encounter.sexe(), encounter.team(side), encounter.slot(side),
                                std::clamp(encounter.tailleEquipe() - 1, 1, 7));
    // The encounter opened unsaved: another PC that saves it meanwhile
    // fought it on the line-up it read, and this window changes it no more.
    const auto stillUnsaved = [&encounter]() -> platform::Status {
        // Success only while the encounter is still unsaved. A failure to read the saved state is
        // passed on as is, and a save found is a Changed error naming both teams.
        platform::Result<bool> saved = encounter.saved();
        if (!saved)
            return saved.error();
        if (!saved.value())
            return {};
        return platform::makeError(platform::ErrorKind::Changed,
                                   platform::wording(messages::kEncounterSavedSinceLineUp)
                                       .arg(encounter.team(0), encounter.team(1)));
    };
    if (writable)
        composition.setWriteCheck(stillUnsaved);
    TeamLineUpWindow window(composition, writable,
                            [this](int number, const QString& fallback) {
                                return text(TeamLineUpWindow::kForme, number, fallback);
                            },
                            parent_);
    if (writable) {
        // The window's save check: the encounter still unsaved, the composition's rows as they
        // stand, and the refusal's wording, where a Changed error gets the advice to reopen.
        TeamLineUpWindow::SaveCheck check;
        check.stillAsRead = stillUnsaved;
        check.standing = [&composition]() { return composition.rows(); };
        check.refusal = [this](const platform::Error& error) {
            return error.kind == platform::ErrorKind::Changed ? openAgain(error.message) : error.message;
        };
        window.setSaveCheck(std::move(check));
    }
    // An empty grid means the category file has no fighter of this team. The operator is told, and
    // the window still opens.
    if (window.DBGrid1()->rowCount() == 0) {
        tell(text(forme, kNothingImported, QStringLiteral("Aucun combattant de %1 dans le fichier de la catégorie."))
                 .arg(encounter.team(side)));
    }
    // Closed by its close box with nobody lined up: the encounter is given
    // up, as it could not be fought. Refused at its Enregistrer, it is
    // given up too: said there, the encounter stands as the other PC saved it.
    const int closed = platform::Dialogs::exec(window);
    if (window.refused())
        return false;
    // Its close box, with the encounter saved elsewhere meanwhile: no sheet
    // opens over what the other PC saved.
    if (writable) {
        // Checked however the window closed, since the time spent in it may have let another PC
        // save.
        if (platform::Status still = stillUnsaved(); !still && still.error().kind == platform::ErrorKind::Changed) {
            tell(openAgain(still.error().message));
            return false;
        }
    }
    // Only a writable window closed without being accepted is checked for an empty line-up. A
    // count that cannot be read lets the sheet open.
    if (closed != QDialog::Accepted && writable) {
        auto lined = composition.linedUp();
        if (lined && lined.value() == 0) {
            tell(text(forme, kNobodyLinedUp, QStringLiteral("La rencontre n'est pas ouverte : %1 n'a aucun combattant aligné."))
                     .arg(encounter.team(side)));
            return false;
        }
    }
    return true;
}

// Lets the operator change one side's line-up over the open sheet, and returns the sheet to show
// next, or nullopt when nothing changes. The window works over a LineUpDraft's database. The
// draft's changes are kept in edits.changes for that side, for the save at closing. The store is
// checked against read both before the window opens and after the operator has answered.
std::optional<EncounterSheet> TeamEncounterRunner::changeLineUp(TeamEncounter& encounter, int side,
                                                                const EncounterSheet& current, LineUpEdits& edits,
                                                                const EncounterRead& read)
{
    const char* forme = EncounterSheetWindow::kForme;
    const std::size_t s = std::size_t(side);
    const int slot = encounter.slot(side);
    // A side without a slot has no line-up to change.
    if (slot < 1)
        return std::nullopt;
    // A line-up another PC changed since this sheet read it is not changed
    // over from here: its save would be refused all the same.
    const auto stillAsRead = [&encounter, &read]() -> platform::Status {
        // A file opened anew was just compared with what the sheet read.
        if (platform::Status current = followReplacedFile(encounter, read); !current || encounter.openedAnew())
            return current;
        // The file was not reopened: compare it with what the sheet read.
        return encounterStillAsRead(encounter.database(), slotsOf(encounter), read);
    };
    const auto refusal = [this](const platform::Error& error) {
        return error.kind == platform::ErrorKind::Changed ? outOfDate(error) : error.message;
    };
    // Checked before the window opens, so the operator does not edit a line-up whose save would be
    // refused.
    if (platform::Status still = stillAsRead(); !still) {
        tell(refusal(still.error()));
        return std::nullopt;
    }
    // The draft starts from this side's earlier changes in edits, so a second change builds on the
    // first.
    auto draft = LineUpDraft::of(encounter.database(), encounter.sexe(), encounter.team(side), slot, edits.changes[s]);
    if (!draft) {
        tell(draft.error().message);
        return std::nullopt;
    }
    TeamComposition composition(draft.value().database(), encounter.sexe(), encounter.team(side), slot,
                                std::clamp(encounter.tailleEquipe() - 1, 1, 7));
    {
        // Scoped so the window is closed and gone before the composition is read below; it sits
        // over the sheet while one shows.
        TeamLineUpWindow window(composition, true,
                                [this](int number, const QString& fallback) {
                                    return text(TeamLineUpWindow::kForme, number, fallback);
                                },
                                sheet_ != nullptr ? static_cast<QWidget*>(sheet_) : parent_);
        TeamLineUpWindow::SaveCheck check;
        check.stillAsRead = stillAsRead;
        // Reads the standing rows from the encounter's own database, not from the draft's.
        check.standing = [&encounter, side, slot]() {
            TeamComposition standing(encounter.database(), encounter.sexe(), encounter.team(side), slot,
                                     std::clamp(encounter.tailleEquipe() - 1, 1, 7));
            return standing.rows();
        };
        check.refusal = refusal;
        window.setSaveCheck(std::move(check));
        platform::Dialogs::exec(window);
        // Refused at its Enregistrer: said there, nothing of it is taken.
        if (window.refused())
            return std::nullopt;
    }
    auto lined = composition.linedUp();
    if (!lined) {
        tell(lined.error().message);
        return std::nullopt;
    }
    // Nobody lined up: the sheet keeps its line-up rather than emptying this side.
    if (lined.value() == 0) {
        tell(text(forme, kLineUpKept, QStringLiteral("La composition de %1 reste celle de la feuille : aucun combattant "
                                                     "n'y est aligné."))
                 .arg(encounter.team(side)));
        return std::nullopt;
    }
    // A blank sheet filled from the draft's line-up for this side, against the other team, gives
    // each bout's new fighter id for this side.
    EncounterSheet fresh = encounter.blankSheet();
    if (platform::Status read = fillLineUp(draft.value().database(), encounter.sexe(), encounter.team(side),
                                           encounter.team(1 - side), slot, side, fresh);
        !read) {
        tell(read.error().message);
        return std::nullopt;
    }
    // The bouts whose fighter on this side changes: their result goes, and
    // one already decided is named first.
    QList<int> changed;
    QStringList decided;
    // Bouts run from 1 to boutCount. A bout changes when this side's fighter id differs; e.g. bout
    // 3 with id 12 now and 15 in fresh is changed, and it is listed as decided if it has a result.
    for (int r = 1; r <= current.boutCount(); ++r) {
        const EncounterSheet::Row& now = current.rows[std::size_t(r)];
        if (fresh.rows[std::size_t(r)].id[s] == now.id[s])
            continue;
        changed << r;
        if (current.boutDecided(r)) {
            decided << text(forme, kDecidedBout, QStringLiteral("Combat %1 (%2) : %3 %4 contre %5 %6"))
                           .arg(r)
                           .arg((now.weight[s].trimmed().isEmpty() ? now.weight[1 - s] : now.weight[s]).trimmed(),
                                now.fighter[0].trimmed(), now.score[0].trimmed(), now.fighter[1].trimmed(),
                                now.score[1].trimmed());
        }
    }
    if (!decided.isEmpty()) {
        const QString question =
            text(forme, kEmptiesDecided,
                 QStringLiteral("Cette composition retire un combattant d'un combat qui a son résultat ; ce résultat "
                                "est effacé et le combat est à disputer de nouveau :"))
            + QStringLiteral("\n\n") + decided.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
            + text(forme, kChangeLineUp, QStringLiteral("Changer la composition ?"));
        // Any answer but Yes leaves the sheet and edits as they were.
        if (platform::Dialogs::message(sheet_, question, platform::MessageButtons::YesNo, platform::MessageIcon::Question)
            != platform::MessageAnswer::Yes)
            return std::nullopt;
    }
    // The window and the question took the operator's time: the sheet
    // takes no line-up over an encounter another PC saved meanwhile.
    if (platform::Status still = stillAsRead(); !still) {
        tell(refusal(still.error()));
        return std::nullopt;
    }
    // The draft's changes go into edits only once every check has passed, so any earlier return
    // leaves edits untouched.
    auto changes = draft.value().changes();
    if (!changes) {
        tell(changes.error().message);
        return std::nullopt;
    }
    edits.changes[s] = changes.value();
    // Starts from the current sheet, so the other side and the unchanged bouts' scores stay. From
    // fresh it takes this side's team name (when not empty) and its fighters, weights and ids over
    // all kEncounterRows rows. Scores are cleared only on the changed bouts.
    EncounterSheet result = current;
    if (!fresh.teams[s].isEmpty())
        result.teams[s] = fresh.teams[s];
    for (int r = 1; r <= kEncounterRows; ++r) {
        EncounterSheet::Row& row = result.rows[std::size_t(r)];
        const EncounterSheet::Row& from = fresh.rows[std::size_t(r)];
        row.fighter[s] = from.fighter[s];
        row.weight[s] = from.weight[s];
        row.id[s] = from.id[s];
        if (changed.contains(r))
            row.score = {};
    }
    // The deciding bout was the bout of its fighters.
    if (changed.contains(result.decider.row))
        result.decider = {};
    // Default wins are settled again over the new line-up.
    result.settleDefaultWins();
    return result;
}

// Opens the encounter of the state's two teams and shows its sheet until it closes. Any failure
// while opening is told and ends the run with no sheet shown. The order is fixed: prepare both
// teams, compose the line-ups of an unsaved encounter, fill the sheet, and for a saved encounter
// read its decider and never-fought bouts. Only then is the read taken that every later write is
// checked against.
void TeamEncounterRunner::run(const QString& key, const HandOver& handOver, const MayStore& mayStore,
                              const HandOverLevel& handOverLevel)
{
    const char* forme = EncounterSheetWindow::kForme;
    const bool writable = state_.run.gModifAutorisee;
    EncounterClass classe{state_.classe.gCodeCategorie, state_.classe.gDossierCategorie,
                          state_.classe.gSystemeTableau, state_.settings.gEqDivision7,
                          state_.settings.gEqDivisionF7};
    auto opened = TeamEncounter::open(classe, state_.fight.gEquipe1, state_.fight.gEquipe2);
    const auto notOpened = [&](const platform::Error& error) {
        tell(text(forme, kNotOpened, QStringLiteral("La rencontre ne peut pas être ouverte : %1")).arg(error.message));
    };
    if (!opened) {
        notOpened(opened.error());
        return;
    }
    TeamEncounter& encounter = opened.value();
    // The state takes the team names and the category details as the encounter opened them.
    state_.fight.gEquipe1 = encounter.team(0);
    state_.fight.gEquipe2 = encounter.team(1);
    state_.classe.gTableCategorie = encounter.tableCategorie();
    state_.classe.gTailleEquipe = encounter.tailleEquipe();

    for (int side = 0; side < 2; ++side) {
        if (auto prepared = encounter.prepareTeam(side, writable); !prepared) {
            notOpened(prepared.error());
            return;
        }
    }
    // A saved encounter opens on the line-ups it was saved with: its results
    // stand on them. A line-up is changed from the sheet, which says what
    // the change costs first.
    auto saved = encounter.saved();
    if (!saved) {
        notOpened(saved.error());
        return;
    }
    EncounterSheet sheet = encounter.blankSheet();
    for (int side = 0; side < 2; ++side) {
        // Only an unsaved encounter with a slot on that side has its line-up composed. A given-up
        // composition ends the run without a sheet.
        if (!saved.value() && encounter.slot(side) >= 1 && !composeAtOpening(encounter, side, writable))
            return;
        if (platform::Status filled = encounter.fillSheet(side, sheet); !filled) {
            notOpened(filled.error());
            return;
        }
    }
    sheet.settleDefaultWins();
    if (saved.value()) {
        // Only a saved encounter has a stored decider and never-fought bouts under key.
        if (platform::Status decider = readDecider(encounter.database(), key, sheet); !decider) {
            notOpened(decider.error());
            return;
        }
        if (platform::Status unfought = readNeverFought(encounter.database(), key, sheet); !unfought) {
            notOpened(unfought.error());
            return;
        }
    }
    // What the sheet's save and line-up changes go over: the teams' rows as
    // they stand now.
    const EncounterSlots slots = slotsOf(encounter);
    auto read = readEncounter(encounter.database(), slots, {encounter.team(0), encounter.team(1)});
    if (!read) {
        notOpened(read.error());
        return;
    }
    const EncounterRead asRead = read.value();
    // What a sheet closed unsaved puts back, and whether the pool or the
    // bracket holds a winner of this encounter already.
    const EncounterSheet openedSheet = sheet;
    // A saved sheet with a winner was handed on when it was saved; the closing hook then refuses a
    // save that leaves no winner.
    const std::optional<int> handedOn = saved.value() ? sheet.winner() : std::nullopt;
    QList<QVariantList> storedRows;
    if (saved.value()) {
        // A saved encounter's stored bout rows are kept so that a print, which rewrites them, can
        // be undone at closing.
        auto rows = readBoutRows(encounter.database(), key);
        if (!rows) {
            notOpened(rows.error());
            return;
        }
        storedRows = rows.value();
    }
    // printed, edits, asRead and the encounter live on run's stack and are reached by reference
    // from the hooks, which run only while the window shows below.
    bool printed = false;
    LineUpEdits edits;
    EncounterSheetWindow::Hooks hooks;
    // Fighting a bout records its row in the scoreboard state, which bannerTexts reads back, and
    // passes the sheet to the scoreboard hook. With no hook or no sheet, there is no result.
    hooks.fightBout = [this](int row) -> std::optional<std::pair<QString, QString>> {
        if (!hooks_.scoreboard || sheet_ == nullptr)
            return std::nullopt;
        state_.scoreboard.gRencontreCombat = row;
        return hooks_.scoreboard(sheet_->sheet(), row);
    };
    // A print writes the shown bouts over the stored ones first, so the report reads what the
    // sheet shows; printed marks that the stored rows may need putting back.
    hooks.print = [this, &encounter, &printed, &asRead, key](int button, const EncounterSheet& shown) {
        if (platform::Status current = followReplacedFile(encounter, asRead); !current) {
            tell(openAgain(text(EncounterSheetWindow::kForme, kNotPrinted, QStringLiteral("Rien n'est imprimé : %1"))
                               .arg(current.error().message)));
            return;
        }
        if (platform::Status s = rewriteBoutRows(encounter.database(), key, shown); !s) {
            tell(text(EncounterSheetWindow::kForme, kNotPrinted, QStringLiteral("Rien n'est imprimé : %1")).arg(s.error().message));
            return;
        }
        printed = true;
        const QString title = TeamReports::title(hooks_.mainCaption ? hooks_.mainCaption() : QString(), state_.classe.shownWeight());
        // Named after its class too: the encounters of an age group's team
        // classes may bring the same clubs together.
        const QString stem = Base_Equipe::stem(state_.classe.gCodeCategorie, state_.classe.gSystemeTableau);
        // Button 0 prints the encounter report and any other button the table report. The document
        // is named by the class stem and both teams.
        printReports({{button == 0 ? TeamReports::kRencontre : TeamReports::kTable,
                       TeamReports::namingClass(TeamReports::encounterSettings(encounter.database().path(), key, title),
                                                state_.classe.shownWeight()),
                       stem + QLatin1Char(' ') + encounter.team(0) + QStringLiteral(" - ") + encounter.team(1)}});
    };
    // A read-only sheet gets no line-up change hook.
    if (writable) {
        hooks.changeLineUp = [this, &encounter, &edits, &asRead](int side, const EncounterSheet& current) {
            return changeLineUp(encounter, side, current, edits, asRead);
        };
    }
    // Returns whether the sheet may close; false keeps it open with nothing stored.
    hooks.closing = [&, this](const EncounterSheet& shown) -> bool {
        if (!writable)
            return true;
        if (platform::Dialogs::message(sheet_, text(forme, kSauvegarder, QStringLiteral("Sauvegarder: ")),
                                       platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes) {
            // Unsaved, the encounter stays as it was stored, its printed
            // rows too; a file put in the database's place that holds it
            // otherwise keeps what it holds.
            if (printed && saved.value() && followReplacedFile(encounter, asRead)) {
                // Rows are put back only into a file that still holds the encounter as read.
                if (platform::Status s = restoreBoutRows(encounter.database(), key, storedRows); !s)
                    tell(text(forme, kNotSaved, QStringLiteral("La rencontre n'est pas enregistrée : %1")).arg(s.error().message));
            }
            return true;
        }
        // Rows a print rewrote go back to what was stored.
        const auto putBackPrinted = [&]() {
            if (printed && saved.value()) {
                if (platform::Status s = restoreBoutRows(encounter.database(), key, storedRows); !s)
                    tell(text(forme, kNotSaved, QStringLiteral("La rencontre n'est pas enregistrée : %1"))
                             .arg(s.error().message));
            }
        };
        // A file put in the team database's place since the sheet read it
        // takes the save only while it holds the encounter as read.
        if (platform::Status current = followReplacedFile(encounter, asRead); !current) {
            // The file no longer matches: nothing is stored, the sheet closes, and rows a print
            // rewrote are left as they are.
            tell(current.error().kind == platform::ErrorKind::Changed
                     ? changedSince(current.error())
                     : text(forme, kNotSaved, QStringLiteral("La rencontre n'est pas enregistrée : %1"))
                           .arg(current.error().message));
            return true;
        }
        // Totals and winner are taken from the sheet as shown, not as opened.
        const EncounterTotals totals = shown.recount();
        const std::optional<int> winner = shown.winner();
        // Bouts left that may still change who wins: decided by none yet.
        const QList<int> left = winner ? QList<int>{} : shown.unfoughtBouts();
        // The pool or the bracket keeps the winner it was given: a save
        // that leaves none would part the printed encounter from it.
        if (handedOn && !winner) {
            tell(left.isEmpty()
                     ? text(forme, kWinnerLost,
                            QStringLiteral("Victoires et points égaux : la rencontre n'aurait plus de vainqueur, alors "
                                           "que la poule ou le tableau garde celui de son enregistrement. Rien n'est "
                                           "enregistré : disputez les combats à refaire, ou fermez sans sauvegarder."))
                     : text(forme, kWinnerLostBoutsLeft,
                            QStringLiteral("Combats encore à disputer (%1) : la rencontre n'aurait plus de vainqueur, "
                                           "alors que la poule ou le tableau garde celui de son enregistrement. Rien "
                                           "n'est enregistré : disputez ces combats, ou fermez sans sauvegarder."))
                           .arg(boutsNamed(shown, left)));
            // False keeps the sheet open so the bouts can be fought, or the sheet closed unsaved.
            return false;
        }
        if (mayStore) {
            if (platform::Status refused = mayStore(winner, sheet_); !refused) {
                // The operator declined what the save would do: the sheet
                // stays open, nothing of it stored, to be changed or closed
                // unsaved.
                if (refused.error().kind == platform::ErrorKind::Cancelled)
                    return false;
                tell(text(forme, kNotSaved, QStringLiteral("La rencontre n'est pas enregistrée : %1"))
                         .arg(refused.error().message));
                // Another PC's result stands: this sheet stores nothing.
                putBackPrinted();
                return true;
            }
        }
        // For each side, every fighter id of the opened sheet found in no row of the shown one is
        // listed as removed; ids of 0 are skipped. E.g. ids 7 and 9 opened and only 9 shown on
        // side 0 give removed[0] = {7}. The lists are rebuilt on each save attempt.
        for (int side = 0; side < 2; ++side) {
            const std::size_t s = std::size_t(side);
            edits.removed[s].clear();
            for (int r = 1; r <= kEncounterRows; ++r) {
                const qint64 id = openedSheet.rows[std::size_t(r)].id[s];
                bool kept = id == 0;
                for (int q = 1; q <= kEncounterRows && !kept; ++q)
                    kept = shown.rows[std::size_t(q)].id[s] == id;
                if (!kept)
                    edits.removed[s] << id;
            }
        }
        // Stored only over the line-ups and results this sheet read: when
        // another PC changed them since, nothing of it is.
        if (platform::Status s = storeEncounter(encounter.database(), key, shown, slots, edits, asRead); !s) {
            tell(s.error().kind == platform::ErrorKind::Changed
                     ? changedSince(s.error())
                     : text(forme, kNotSaved, QStringLiteral("La rencontre n'est pas enregistrée : %1")).arg(s.error().message));
            // Only a Changed refusal puts the printed rows back; other failures leave them as they
            // are.
            if (s.error().kind == platform::ErrorKind::Changed)
                putBackPrinted();
            return true;
        }
        if (!left.isEmpty()) {
            // Bouts still to fight could change who wins: its bouts and
            // points are stored, and nothing is handed on until they are
            // fought, as for a level encounter before its deciding bout.
            tell(text(forme, kBoutsLeft,
                      QStringLiteral("Combats encore à disputer (%1) : la rencontre n'est pas encore décidée. Ses "
                                     "combats et ses points sont enregistrés ; aucun vainqueur n'est reporté. Rouvrez "
                                     "la rencontre pour disputer ces combats."))
                     .arg(boutsNamed(shown, left)));
            return true;
        }
        if (!winner) {
            // Saved level: its bouts and points count where it stands, and
            // the operator is told how such an encounter gets its winner.
            if (handOverLevel) {
                // A failed hand-on is told, but the save stands and the sheet still closes.
                if (platform::Status s = handOverLevel(totals, encounter); !s)
                    tell(text(forme, kNotHandedOn, QStringLiteral("Le résultat n'est pas reporté : %1")).arg(s.error().message));
            }
            tell(text(forme, kNoWinner, QStringLiteral("Victoires et points égaux : aucun vainqueur n'est reporté."))
                 + QLatin1Char('\n')
                 + text(forme, kHowLevelIsDecided,
                        QStringLiteral("Tous ses combats disputés, une rencontre à égalité se décide par un combat "
                                       "décisif au golden score, sur un poids tiré au sort : rouvrez la rencontre, "
                                       "choisissez ce poids sous ses combats et disputez-le.")));
            return true;
        }
        // With a winner, it is handed on with the totals; a failure is told, and the sheet still
        // closes with its save kept.
        if (handOver) {
            if (platform::Status s = handOver(*winner, totals, encounter); !s)
                tell(text(forme, kNotHandedOn, QStringLiteral("Le résultat n'est pas reporté : %1")).arg(s.error().message));
        }
        return true;
    };

    EncounterSheetWindow window(sheet, state_.settings.gCouleurFond, writable,
                          [this](int number, const QString& fallback) {
                              return text(EncounterSheetWindow::kForme, number, fallback);
                          },
                          hooks, parent_);
    // sheet_ is set only for the window's life: the hooks and tell read it while the window shows,
    // and it is cleared after finish.
    sheet_ = &window;
    platform::Dialogs::exec(window);
    window.finish();
    sheet_ = nullptr;
}

// Copies the open sheet's labels into the banner fields as named: Label5 at 0 and 1 gives the
// wins, and at 4 and 5 the points. The bout's weight is added only for a scoreboard row within
// 1..kEncounterRows. With no sheet showing, each field keeps its default.
TeamBannerTexts TeamEncounterRunner::bannerTexts() const
{
    TeamBannerTexts texts;
    if (sheet_ == nullptr)
        return texts;
    texts.equipeGauche = sheet_->Label1(0)->text();
    texts.equipeDroite = sheet_->Label2(0)->text();
    texts.victoiresGauche = sheet_->Label5(0)->text();
    texts.victoiresDroite = sheet_->Label5(1)->text();
    texts.pointsGauche = sheet_->Label5(4)->text();
    texts.pointsDroite = sheet_->Label5(5)->text();
    const int row = state_.scoreboard.gRencontreCombat;
    if (row >= 1 && row <= kEncounterRows)
        texts.poidsCombat = sheet_->Label3(row)->text();
    return texts;
}

TeamReportTexts TeamEncounterRunner::reportTexts() const
{
    TeamReportTexts words;
    // Each word keeps its TeamReportTexts default as the fallback for the lookup.
    words.totals = text(EncounterSheetWindow::kForme, kTotals, words.totals);
    words.won = text(EncounterSheetWindow::kForme, kWon, words.won);
    words.places = text(EncounterSheetWindow::kForme, kPlaces, words.places);
    words.noPlaces = text(EncounterSheetWindow::kForme, kNoPlaces, words.noPlaces);
    words.poolUnfought = text(EncounterSheetWindow::kForme, kPoolUnfought, words.poolUnfought);
    words.unfinished = text(EncounterSheetWindow::kForme, kUnfinished, words.unfinished);
    words.undecided = text(EncounterSheetWindow::kForme, kUndecided, words.undecided);
    words.poolHeading = text(EncounterSheetWindow::kForme, kPoolHeading, words.poolHeading);
    words.poolCounts = text(EncounterSheetWindow::kForme, kPoolCounts, words.poolCounts);
    words.byDefault = text(EncounterSheetWindow::kForme, kByDefault, words.byDefault);
    words.notFought = text(EncounterSheetWindow::kForme, kNotFought, words.notFought);
    words.decider = text(EncounterSheetWindow::kForme, kDecider, words.decider);
    // As the class's sheets name it.
    words.category = text(BracketPrintJob::kForme, BracketPrintJob::kTexteCategorie, words.category);
    return words;
}

// Prints the jobs over the sheet or the parent, in the category folder; a cancelled print says
// nothing. Each document's result is either a failure, gathered into one message, or a path where
// a PDF was written, gathered into another; an empty path adds to neither.
void TeamEncounterRunner::printReports(const QList<TeamReportPrinter::Job>& jobs)
{
    const platform::PrintedDocuments printed = printer_.print(
        sheet_ != nullptr ? static_cast<QWidget*>(sheet_) : parent_, state_.classe.gDossierCategorie, jobs,
        reportTexts());
    if (printed.cancelled)
        return;
    const char* forme = EncounterSheetWindow::kForme;
    QStringList failed;
    QStringList pdfs;
    for (const platform::Result<QString>& document : printed.documents) {
        if (!document)
            failed << document.error().message;
        else if (!document.value().isEmpty())
            pdfs << QDir::toNativeSeparators(document.value());
    }
    if (!failed.isEmpty())
        tell(text(forme, kNotPrinted, QStringLiteral("Rien n'est imprimé : %1")).arg(failed.join(QLatin1Char('\n'))));
    if (!pdfs.isEmpty())
        tell(text(forme, kPdfWritten, QStringLiteral("Pas d'imprimante : le document est dans %1")).arg(pdfs.join(QLatin1Char('\n'))));
}

// Prints the whole class's team reports: encounters, recap and places, each named by the class
// stem. Nothing prints when the team file's path cannot be made or no such file exists yet.
void TeamEncounterRunner::printAll()
{
    auto file = Base_Equipe::path(state_.classe.gDossierCategorie, state_.classe.gCodeCategorie,
                                  state_.classe.gSystemeTableau);
    if (!file || !QFile::exists(file.value())) {
        tell(text(EncounterSheetWindow::kForme, kNotPrinted, QStringLiteral("Rien n'est imprimé : %1"))
                 .arg(file ? QStringLiteral("%1: no team encounter saved yet").arg(QDir::toNativeSeparators(file.value()))
                           : file.error().message));
        return;
    }
    const QString title = TeamReports::title(hooks_.mainCaption ? hooks_.mainCaption() : QString(), state_.classe.shownWeight());
    const QString stem = Base_Equipe::stem(state_.classe.gCodeCategorie, state_.classe.gSystemeTableau);
    // The class's places from its own file: the pool database, whose final
    // block gives them, or the draw file.
    const OpenClass& classe = state_.classe;
    // A bracket class reads its places from the draw file and a pool class from the pool database.
    // A path that cannot be made gives placesSettings an empty one.
    const platform::Result<QString> placesFile = classe.gSystemeTableau
                                                     ? BracketPrintJob::drawFilePath(classe, state_.settings.gSystematique)
                                                     : PoolPrintJob::databasePath(classe);
    const QString named = classe.shownWeight();
    printReports({{TeamReports::kRencontre, TeamReports::namingClass(TeamReports::wholeSettings(file.value(), title), named),
                   stem + QStringLiteral(" rencontres")},
                  {TeamReports::kRecap, TeamReports::namingClass(TeamReports::wholeSettings(file.value(), title), named),
                   stem + QStringLiteral(" recap")},
                  {TeamReports::kPlaces,
                   TeamReports::namingClass(TeamReports::placesSettings(placesFile ? placesFile.value() : QString(),
                                                                        !classe.gSystemeTableau, state_.settings.gMaster,
                                                                        title),
                                            named),
                   stem + QStringLiteral(" classement")}});
}

}  // namespace tableau
