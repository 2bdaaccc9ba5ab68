/*
 * Leads the operator through one category's draws as a chain of modal windows: Form7, whose result
 * sets the separation level, then Form6 for the weight class, then Form2, Form3 with the count of
 * those present, and Form8, which runs the draw. The weight class window lives in form6_ across
 * draws and is dropped when the operator cancels it or a load stops on a full group or too many
 * groups. Competitors held by tirage_ are cleared at each start, on cancelling Form2, after a
 * failed draw and between weight classes. The handler in drawn_ decides what follows a draw, and
 * windowsClosed refreshes the main window and calls categoryChanged_ after each chain.
 */
#include "enrolda/windows/draw_controller.h"

#include "enrolda/logic/enrolda_state.h"
#include "enrolda/logic/enrolda_texts.h"
#include "enrolda/logic/roll_call.h"
#include "enrolda/logic/tirnt1281.h"
#include "enrolda/logic/weight_list.h"
#include "enrolda/windows/form2.h"
#include "enrolda/windows/form3.h"
#include "enrolda/windows/form6.h"
#include "enrolda/windows/form7.h"
#include "enrolda/windows/form8.h"
#include "platform/ui/dialogs.h"

#include <QWidget>

namespace enrolda {

namespace {
// "Choisir un autre tri": a group holds more members than a draw keeps apart.
constexpr int kTexteGroupePlein = 402;
}  // namespace

// References are kept, not copied: the state, draw and random source must outlive the controller.
DrawController::DrawController(EnroldaState& state, TIRNT1281& tirage, platform::RandomSource& random,
                               QWidget* mainWindow)
    : state_(state), tirage_(tirage), random_(random), mainWindow_(mainWindow)
{
}

DrawController::~DrawController() = default;

void DrawController::start(const QString& titre1, const QString& titre2)
{
    titre1_ = titre1;
    titre2_ = titre2;
    EnroldaTexts texts(state_.settings);
    // A new start never inherits competitors from an earlier draw.
    tirage_.Efface_Combattants();

    const bool open = state_.category.isOpen();
    if (open) {
        // Form6 has no owner window: it outlives each draw and must not be
        // deleted twice with the main window.
        if (!form6_)
            form6_ = std::make_unique<Form6>(texts);
        auto labels = WeightList::Charge_Liste_Poids(state_.category, state_.settings.systemFolderPath());
        // A weight list that fails to load is told, and Form6 still opens with an empty list.
        if (!labels)
            message(labels.error().message);
        form6_->setWeights(labels.valueOr({}));
    }

    Form7 form7(texts, state_.settings.gNiveau, open, mainWindow_);
    const int chosen = platform::Dialogs::exec(form7);
    windowsClosed();
    // The weight choice follows only an accepted Form7 with a weight class window to show.
    if (chosen != QDialog::Accepted || !form6_)
        return;
    tirage_.gNiveauSeparation = form7.niveauSeparation();
    chooseWeightClasses(texts);
    windowsClosed();
}

void DrawController::chooseWeightClasses(EnroldaTexts& texts)
{
    // Each pass draws one weight class; resetting form6_ ends the loop, and the next start builds
    // a new window.
    while (form6_) {
        if (platform::Dialogs::exec(*form6_) != QDialog::Accepted) {
            form6_.reset();
            return;
        }
        tirage_.gCodePoids = WeightList::codePoids(form6_->chosenIndex());
        tirage_.gLibellePoids = form6_->chosenLabel();

        const CategorySession& category = state_.category;
        auto loaded = tirage_.Charge_Categorie({category.gCheminFichier(), category.gCodeAge(), titre1_, titre2_});
        // A failed load returns with form6_ kept, so the same window opens at the next start.
        if (!loaded) {
            message(loaded.error().message);
            return;
        }
        switch (loaded.value().arret) {
        case TIRNT1281::Chargement::Arret::Aucun:
            break;
        case TIRNT1281::Chargement::Arret::GroupePlein:
            message(texts.text(EnroldaTexts::kFormeSaisie, kTexteGroupePlein, QStringLiteral("Choisir un autre tri")));
            form6_.reset();
            return;
        case TIRNT1281::Chargement::Arret::TropDeGroupes:
            message(loaded.value().message);
            form6_.reset();
            return;
        }
        // When no competitor has an age letter, the operator is told the draw file uses the
        // category's letter.
        if (loaded.value().ageDeRepli)
            message(QStringLiteral("No competitor of weight class %1 has an age letter: its draw file takes "
                                   "the letter %2 of the category.")
                        .arg(tirage_.gLibellePoids.trimmed(), tirage_.gAgeFichier));

        const AfterDraw next = rollCallAndSeeds(texts, tirage_.gLibellePoids);
        // Failed clears the competitors here, Finished keeps them, and only DrawAnother returns to
        // Form6 with a cleared list.
        if (next == AfterDraw::Failed)
            tirage_.Efface_Combattants();
        if (next != AfterDraw::DrawAnother)
            return;
        tirage_.Efface_Combattants();
    }
}

DrawController::AfterDraw DrawController::rollCallAndSeeds(EnroldaTexts& texts, const QString& libellePoids)
{
    const QString& chemin = state_.category.gCheminFichier();
    Form2 form2(tirage_, texts, state_.settings.gNiveau, state_.settings.gDossierBase, chemin, libellePoids,
                mainWindow_);
    // Rejecting Form8 goes back to Form2 with the same competitors; only rejecting Form2 ends this
    // weight class.
    for (;;) {
        if (platform::Dialogs::exec(form2) != QDialog::Accepted) {
            tirage_.Efface_Combattants();
            return AfterDraw::Finished;
        }
        RollCall rollCall(tirage_, chemin);
        // Form3's answer is not looked at: the draw window follows whatever the operator presses.
        Form3 form3(texts, rollCall.Compte_Presents(), printer_, mainWindow_);
        platform::Dialogs::exec(form3);

        Form8 form8(tirage_, texts,
                    [this]() -> platform::Status {
                        auto drawn = tirage_.Tirage_Au_Sort(random_);
                        if (!drawn)
                            return drawn.error();
                        return {};
                    },
                    mainWindow_);
        if (platform::Dialogs::exec(form8) != QDialog::Accepted)
            continue;
        // With no handler set, an accepted draw counts as Finished.
        return drawn_ ? drawn_(tirage_) : AfterDraw::Finished;
    }
}

void DrawController::message(const QString& text)
{
    platform::Dialogs::message(mainWindow_, text, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

void DrawController::windowsClosed()
{
    if (mainWindow_) {
        mainWindow_->update();
        mainWindow_->raise();
        mainWindow_->activateWindow();
    }
    // Called after each chain of windows, so the entry tab can read the category again.
    if (categoryChanged_)
        categoryChanged_();
}

}  // namespace enrolda
