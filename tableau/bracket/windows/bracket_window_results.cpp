// A result entered from a click on a bracket label: the scoreboard or the
// result dialog for the fight the label stands in, the later fights named
// before another winner is stored, the competitor's details on a right click.
#include "tableau/bracket/windows/bracket_window.h"

#include "platform/ui/dialogs.h"
#include "tableau/bracket/bracket_labels.h"
#include "tableau/bracket/class_fights.h"
#include "tableau/bracket/correction_question.h"
#include "tableau/bracket/result_form.h"
#include "tableau/bracket/windows/competitor_details_dialog.h"
#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/frame/fight_sides.h"
#include "tableau/frame/label_geometry.h"
#include "tableau/frame/windows/error_window.h"
#include "tableau/frame/windows/main_window.h"

#include <QLabel>

namespace tableau {

namespace {

constexpr int kEtiquetteDuVainqueur = 7;  // the label no click enters a result from
// The value vbButton gives a right press; Saisie_Resultat compares the stored button with it to
// show details instead of entering a result.
constexpr int kBoutonDroit = 2;
constexpr int kErreurLecture = 75;  // Affiche_Erreur's number: path or file access

// The VB mouse-button numbers of a press.
int vbButton(Qt::MouseButton button)
{
    // Buttons other than these three map to 0, which Saisie_Resultat treats like a left press and
    // enters a result.
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return kBoutonDroit;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// Labels whose scoreboard fight feeds the repechage.
bool feedsRepechage(int label, int niveau)
{
    // Labels 1, 5 and 9 count in either view, label 13 only in the last-rounds view;
    // Etiquette1_Click refreshes the repechage after the scoreboard for them.
    return label == 1 || label == 5 || label == 9 || (label == 13 && niveau == BracketWindow::kNiveauDerniersTours);
}

}  // namespace

// Only the button is kept: Saisie_Resultat later reads the button of the latest press from
// gBoutonSouris.
void BracketWindow::Etiquette1_MouseDown(int /*index*/, Qt::MouseButton button)
{
    state_.bracket.gBoutonSouris = vbButton(button);
}

void BracketWindow::Etiquette1_Click(int index)
{
    // The index is stored before any refusal, because Saisie_Resultat and showDetails take it from
    // state_ rather than as a parameter.
    state_.bracket.gIndexEtiquette = index;
    // Locked: the code is asked again, saying why; without it the click
    // goes no further.
    if (!state_.run.gModifAutorisee && !mainWindow_.askAccessCode()) {
        mainWindow_.Focus_Vertical();
        return;
    }
    if (index == kEtiquetteDuVainqueur)
        return;
    // Without the scoreboard setting a click goes straight to the result dialog; with it, the
    // empty-side check runs here, before the scoreboard route takes the fight.
    if (!state_.settings.gChrono) {
        Saisie_Resultat();
        return;
    }
    if (refusedForAnEmptySide(index))
        return;
    // Cleared first so that only later fights emptied during this click's scoreboard entry cause
    // the labels to be read again.
    state_.fight.laterFightsEmptied = false;
    requiredPart(routes_.scoreboard, "bracket's scoreboard route")(index);
    // Runs after the scoreboard, so a draw file replaced on disk meanwhile is reopened before the
    // next result.
    reopenIfReplaced();
    if (state_.fight.laterFightsEmptied) {
        state_.fight.laterFightsEmptied = false;
        readViewAgain();
    }
    if (feedsRepechage(index, niveauFenetre_))
        requiredPart(routes_.refreshRepechage, "bracket's repechage refresh")();
}

// Unlike a single click, a double click never asks for the access code; when changes are locked it
// does nothing.
void BracketWindow::Etiquette1_DBLClick(int index)
{
    state_.bracket.gIndexEtiquette = index;
    if (state_.run.gModifAutorisee && index != kEtiquetteDuVainqueur)
        Saisie_Resultat();
}

bool BracketWindow::refusedForAnEmptySide(int index)
{
    // No open class, or a label standing for no entry, is not a refusal: the click goes on. A
    // failed read is reported and does count as one.
    if (!open_)
        return false;
    const auto target = locateEntry(labelWindow(), index);
    if (!target)
        return false;
    auto start = beginEntry(*open_->file, *target);
    if (!start) {
        reportEntryError(start.error());
        return true;
    }
    const QString refusal = emptySideRefusal(state_, start.value().clicked.Nom, start.value().opponent.Nom);
    if (refusal.isEmpty())
        return false;
    tellWhy(refusal);
    return true;
}

void BracketWindow::tellWhy(const QString& refusal)
{
    platform::Dialogs::message(&mainWindow_, refusal, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

void BracketWindow::reportEntryError(const platform::Error& error)
{
    Affiche_Erreur(state_, &mainWindow_, error.message, kErreurLecture);
}

void BracketWindow::reopenIfReplaced()
{
    if (open_ && !open_->file->checkStillAtPath())
        openDrawFile(false);
}

void BracketWindow::Saisie_Resultat()
{
    if (!open_)
        return;
    const int index = state_.bracket.gIndexEtiquette;
    const auto target = locateEntry(labelWindow(), index);
    if (!target)
        return;
    FightEntry& fight = state_.fight;
    // These globals are set before the read, so the details dialog and the statistics route find
    // the fight even when the entry stops early.
    state_.bracket.gRecEtiquette = target->record;
    fight.gRecVainqueur = target->winnerNode;
    fight.gRecAdversaire = target->opponent;
    fight.gEtiquetteCombat = target->winnerLabel;
    auto start = beginEntry(*open_->file, *target);
    if (!start) {
        reportEntryError(start.error());
        return;
    }
    // A right press shows the competitor's details before the empty-side check, so a competitor
    // facing an empty side can still be viewed.
    if (state_.bracket.gBoutonSouris == kBoutonDroit) {
        showDetails(start.value().clicked);
        return;
    }
    if (const QString refusal = emptySideRefusal(state_, start.value().clicked.Nom, start.value().opponent.Nom);
        !refusal.isEmpty()) {
        tellWhy(refusal);
        return;
    }
    fight.gGradeResultat = start.value().clicked.Grade;
    fight.gTourTableau = target->level;

    const OpenClass& classe = state_.classe;
    // asking starts as the main window and becomes the dialog once it exists, so messages raised
    // during a write sit over the dialog.
    QWidget* asking = &mainWindow_;
    ResultDialog* shown = nullptr;
    // Another PC saved this fight since the click: its result stands, the
    // operator is told, and the bracket shows it.
    const auto savedElsewhere = [&]() -> platform::Status {
        platform::Dialogs::message(asking, fightSavedElsewhere(state_), platform::MessageButtons::Ok,
                                   platform::MessageIcon::Exclamation);
        fight.laterFightsEmptied = true;
        if (shown != nullptr)
            shown->abandon();
        // Cancelled tells callers that the operator has already been told, so no error window
        // follows; laterFightsEmptied makes the view read again.
        return platform::makeError(platform::ErrorKind::Cancelled, {});
    };
    auto write = [&](const DialogOutcome& outcome) -> platform::Status {
        // Another winner (or none) for a fight whose winner or loser went on
        // to later fights: those are named and emptied only on a yes.
        std::optional<LaterFights> correction;
        // The scoreboard path passes a Stored outcome and skips this. A chosen or cleared winner
        // first checks that the record is unchanged since the click, then looks for later fights
        // to empty.
        if (outcome.kind != DialogOutcome::Kind::Stored) {
            auto still = stillAsRead(*open_->file, start.value().asRead);
            if (!still)
                return still.error();
            if (!still.value())
                return savedElsewhere();
            auto later = correctionOf(*open_->file, classFights(classSystemOf(state_)), target->winnerNode,
                                      withOutcome(common::Enreg_Tirage{}, outcome));
            if (!later)
                return later.error();
            correction = std::move(later).value();
            // The question is asked only when some later fight was already fought; a No cancels
            // and nothing is written.
            if (correction && correction->anyFought()
                && platform::Dialogs::message(asking, correctionQuestion(state_, *correction, correction->stored,
                                                                         withOutcome(common::Enreg_Tirage{}, outcome)),
                                              platform::MessageButtons::YesNo, platform::MessageIcon::Question)
                       != platform::MessageAnswer::Yes)
                return platform::makeError(platform::ErrorKind::Cancelled, {});
        }
        auto recorded = recordEntry(*open_->file, *target, start.value(), outcome, state_.settings.gSystematique,
                                    classe.gNbCombattants, correction ? &*correction : nullptr);
        if (!recorded)
            return recorded.error();
        if (recorded.value().savedElsewhere)
            return savedElsewhere();
        if (!recorded.value().written) {
            platform::Dialogs::message(asking, correctionChangedSince(state_), platform::MessageButtons::Ok,
                                       platform::MessageIcon::Exclamation);
            return platform::makeError(platform::ErrorKind::Cancelled, {});
        }
        if (correction)
            fight.laterFightsEmptied = true;
        // A blank winner name leaves the fight with no opponent record, so gRecAdversaire is reset
        // to 0.
        if (recorded.value().winnerNode.Nom.trimmed().isEmpty())
            fight.gRecAdversaire = 0;
        if (recorded.value().systematicCopy)
            requiredPart(routes_.systematicCopy, "bracket's systematic repechage copy")(
                *recorded.value().systematicCopy, recorded.value().systematicName);
        return {};
    };

    // With the scoreboard the write runs at once, without a dialog; only errors other than
    // Cancelled are reported, since Cancelled ones were already told.
    if (state_.settings.gChrono) {
        fight.laterFightsEmptied = false;
        if (platform::Status s = write(DialogOutcome{DialogOutcome::Kind::Stored, {}});
            !s && s.error().kind != platform::ErrorKind::Cancelled)
            reportEntryError(s.error());
        reopenIfReplaced();
        if (fight.laterFightsEmptied) {
            fight.laterFightsEmptied = false;
            readViewAgain();
        }
        return;
    }
    // Technique statistics take the fight through the gRec globals and the statistics route;
    // nothing is written here.
    if (state_.settings.gStatTechnique) {
        fight.gRec1 = target->record;
        fight.gRec2 = target->opponent;
        fight.gRecCombat = target->winnerNode;
        requiredPart(routes_.statistics, "bracket's technique window route")();
        return;
    }
    state_.fight.gResultatHorsFeuille = 0;
    fight.laterFightsEmptied = false;
    // The dialog calls write with the operator's outcome while exec runs; the lambdas capture
    // asking and shown by reference, so setting them after construction still reaches those calls.
    ResultDialog dialog(state_, ResultForm::forEntry(start.value().clicked, start.value().winner, start.value().opponent),
                        write, &mainWindow_);
    asking = &dialog;
    shown = &dialog;
    platform::Dialogs::exec(dialog);
    if (fight.laterFightsEmptied) {
        fight.laterFightsEmptied = false;
        readViewAgain();
    }
    const auto& outcome = dialog.outcome();
    // No outcome means nothing was stored; a replaced file is still reopened so the next entry
    // goes to it.
    if (!outcome) {
        reopenIfReplaced();
        return;
    }
    const int winnerLabel = target->winnerLabel;
    // Only a winner label inside the view is relabelled: Cleared empties it, any other outcome
    // shows the name from the form.
    if (winnerLabel >= 0 && winnerLabel < kNombreEtiquettes)
        mainWindow_.Etiquette1(winnerLabel)->setText(
            outcome->kind == DialogOutcome::Kind::Cleared ? QString() : dialog.form().nom);
}

void BracketWindow::showDetails(const common::Enreg_Tirage& loaded)
{
    const int k = state_.bracket.gIndexEtiquette;
    // The offset is derived from the current view and label k before the dialog opens.
    state_.bracket.gDecalageFiche = decalageFiche(state_.bracket.gVueDerniersTours, k);
    CompetitorDetailsDialog details(state_, *open_->file, state_.bracket.gRecEtiquette, loaded, routes_.victories,
                                    &mainWindow_);
    // On acceptance the clicked label shows the name box as it was left.
    if (platform::Dialogs::exec(details) == QDialog::Accepted)
        mainWindow_.Etiquette1(k)->setText(details.nameShown());
}

}  // namespace tableau
