/*
 * Connects the fight windows that the bracket and the repechage open to the scoreboard launcher,
 * the team encounter route, the repechage window and the bracket's result dialog.
 * connectBracketFights fills the bracket's routes, and repechageFightWindows builds the entries a
 * repechage window requires. bracketResultDialog runs the result dialog without writing, so the
 * two-sheet repechage writes afterwards from the button it returns. The lambdas capture state,
 * launcher, repechage and mainWindow by reference or pointer, so these must outlive the routes
 * that hold them.
 */
#include "tableau/repechage/windows/fight_routes.h"

#include "platform/ui/dialogs.h"
#include "tableau/bracket/result_form.h"
#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/windows/tableau_services.h"
#include "tableau/repechage/windows/repechage_windows.h"
#include "tableau/scoreboard/windows/scoreboard_launcher.h"

namespace tableau {

void connectBracketFights(BracketService& bracket, TableauState& state, ScoreboardLauncher& launcher,
                          RepechageWindows& repechage, TeamEncounterRoute teamEncounter)
{
    BracketRoutes& routes = bracket.routes();
    // The label goes into gIndexEtiquette before either window opens. Without team encounters, the
    // scoreboard opens. With them, the winner is shown only when the route reports a node written.
    routes.scoreboard = [&state, &launcher, teamEncounter = std::move(teamEncounter)](int label) {
        state.bracket.gIndexEtiquette = label;
        if (!state.teamEncounters())
            launcher.open();
        else if (const auto shown = teamEncounter())
            launcher.showWinnerLabel(*shown);
    };
    // After a scoreboard fight, only the first half of the repechage is refilled.
    routes.refreshRepechage = [&repechage] { repechage.refreshFirstHalf(); };
    routes.bronzeEntries = [&repechage] { repechage.fillBronzeEntries(); };
}

RepechageFightWindows repechageFightWindows(TableauState& state, ScoreboardLauncher& launcher, QWidget* mainWindow)
{
    RepechageFightWindows fights;
    fights.scoreboard = [&launcher] { launcher.open(); };
    fights.bracketResultDialog = [&state, mainWindow](const ResultDialogValues& shown,
                                                       const common::Enreg_Tirage& opponent) {
        return bracketResultDialog(state, shown, opponent, mainWindow);
    };
    return fights;
}

std::optional<std::pair<ResultDialogButton, ResultDialogValues>> bracketResultDialog(
    TableauState& state, const ResultDialogValues& shown, const common::Enreg_Tirage& opponent, QWidget* parent)
{
    common::Enreg_Tirage clicked;
    clicked.Nom = shown.nom;
    clicked.Club = shown.club;
    clicked.Ligue = shown.ligue;
    clicked.Code = shown.code;
    clicked.Grade = shown.grade;
    common::Enreg_Tirage stored;
    stored.Score1 = shown.score1;
    stored.Score2 = shown.score2;
    stored.Texte = shown.texte;
    const ResultForm form = ResultForm::forEntry(clicked, stored, opponent);

    // gResultatHorsFeuille is 1 only while the dialog runs, and its previous value comes back
    // after exec whatever button closed it.
    const int horsFeuille = state.fight.gResultatHorsFeuille;
    state.fight.gResultatHorsFeuille = 1;
    // The caller writes after the dialog, from the button that closed it.
    ResultDialog dialog(state, form, [](const DialogOutcome&) -> platform::Status { return {}; }, parent);
    platform::Dialogs::exec(dialog);
    state.fight.gResultatHorsFeuille = horsFeuille;

    // Validation hands back the boxes as they closed the dialog.
    const std::optional<DialogOutcome>& outcome = dialog.outcome();
    // With no outcome the dialog counts as closed by Annuler, a Cleared outcome as Effacer, and
    // any other outcome as Validation.
    const ResultDialogButton button = !outcome                                       ? ResultDialogButton::Annuler
                                      : outcome->kind == DialogOutcome::Kind::Cleared ? ResultDialogButton::Effacer
                                                                                      : ResultDialogButton::Validation;
    // The boxes are read from the form whatever the button, so this function never returns an
    // empty optional; the caller decides from the button whether to write them.
    const common::Enreg_Tirage closed = dialog.form().validated();
    return std::make_pair(button, ResultDialogValues{closed.Nom, closed.Club, closed.Ligue, closed.Code, closed.Grade,
                                                     closed.Score1, closed.Score2, closed.Texte});
}

}  // namespace tableau
