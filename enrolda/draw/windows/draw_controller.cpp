/*
 * Runs the draw of a weight class window by window: the separation level, then a loop over
 * WeightClassDialog in which each chosen class is loaded, called, counted, seeded and drawn, and
 * the drawn class is handed to the handler. WeightClassDialog lives in the controller across
 * starts and is dropped only on Annuler or a refused class. The working data of WeightClassDraw
 * are erased at each start and whenever a stage ends in a cancel, a failure or the way back to the
 * draw method. Each time the draw windows close, the main window is brought forward and told the
 * category may have changed.
 */
#include "enrolda/draw/windows/draw_controller.h"

#include "enrolda/frame/enrolda_state.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/draw/drawn_weight_classes.h"
#include "enrolda/draw/pool_announcement.h"
#include "enrolda/draw/roll_call.h"
#include "enrolda/draw/weight_class_draw.h"
#include "enrolda/draw/weight_list.h"
#include "enrolda/draw/windows/roll_call_dialog.h"
#include "enrolda/draw/windows/present_count_dialog.h"
#include "enrolda/draw/windows/weight_class_dialog.h"
#include "enrolda/draw/windows/separation_level_dialog.h"
#include "enrolda/draw/windows/seeds_dialog.h"
#include "enrolda/draw_sheets/draw_sheet_data.h"
#include "platform/ui/dialogs.h"

#include <QListWidget>
#include <QWidget>

namespace enrolda {

namespace {
// "Choisir un autre tri": a group holds more members than a draw keeps apart.
constexpr int kTexteGroupePlein = 402;
// The form and text number under which EnroldaTexts looks up the fallback-age message, with the
// French default given beside them in chooseWeightClasses.
constexpr char kFormePoids[] = "FORM6";
constexpr int kTexteAgeDeRepli = 612;
}  // namespace

DrawController::DrawController(EnroldaState& state, WeightClassDraw& tirage, platform::RandomSource& random,
                               QWidget* mainWindow)
    : state_(state), tirage_(tirage), random_(random), mainWindow_(mainWindow)
{
}

DrawController::~DrawController() = default;

void DrawController::start(const QString& titre1, const QString& titre2)
{
    titre1_ = titre1;
    titre2_ = titre2;
    drawMethodWanted_ = false;
    EnroldaTexts texts(state_.settings);
    tirage_.Efface_Combattants();
    // A fresh EnroldaTexts is built from state_.settings on every call, so the draw's texts follow
    // the settings as they are then; the callback captures this.
    tirage_.setTexteLangue([this](const char* forme, int numero, const QString& defaut) {
        return EnroldaTexts(state_.settings).text(forme, numero, defaut);
    });

    const bool open = state_.category.isOpen();
    if (open) {
        // WeightClassDialog has no owner window: it outlives each draw and must
        // not be deleted twice with the main window.
        if (!weightClassDialog_) {
            weightClassDialog_ = std::make_unique<WeightClassDialog>(texts);
            // Where the operator last found it, for the whole run.
            if (weightClassPlace_)
                weightClassDialog_->move(*weightClassPlace_);
        }
        // The labels are read again at every start; on failure the message is shown and the dialog
        // gets empty lists.
        auto labels = WeightList::Charge_Liste_Poids(state_.category, state_.settings.systemFolderPath());
        if (!labels)
            message(labels.error().message);
        const WeightList::Labels shown = labels.valueOr({});
        weightClassDialog_->setWeights(shown.labels, shown.shown);
    }

    SeparationLevelDialog levelDialog(texts, state_.settings.gNiveau, open, mainWindow_);
    const int chosen = platform::Dialogs::exec(levelDialog);
    windowsClosed();
    // Also stops when no WeightClassDialog exists, which happens when the category is not open and
    // no dialog was kept from an earlier draw.
    if (chosen != QDialog::Accepted || !weightClassDialog_)
        return;
    tirage_.gNiveauSeparation = levelDialog.niveauSeparation();
    chooseWeightClasses(texts);
    windowsClosed();
    if (drawMethodWanted_ && chooseDrawMethod_)
        chooseDrawMethod_();
}

void DrawController::chooseWeightClasses(EnroldaTexts& texts)
{
    while (weightClassDialog_) {
        // Marked afresh before each choice: the class just drawn is drawn now.
        const CategorySession& open = state_.category;
        // Sex, age letter and draw folder come from the open category, and the dialog's first-list
        // count bounds what is looked up.
        weightClassDialog_->markDrawn(drawnWeightClasses(open.gRepertoireTirage(), open.gSexe(), open.ageLetter(),
                                                         weightClassDialog_->Liste1()->count()));
        if (platform::Dialogs::exec(*weightClassDialog_) != QDialog::Accepted) {
            dropWeightClassDialog();
            return;
        }
        tirage_.gCodePoids = WeightList::codePoids(weightClassDialog_->chosenIndex());
        tirage_.gLibellePoids = weightClassDialog_->chosenLabel();
        tirage_.gPoidsAffiche = weightClassDialog_->chosenShown();

        const CategorySession& category = state_.category;
        auto loaded = tirage_.Charge_Categorie({category.gCheminFichier(), category.gCodeAge(), titre1_, titre2_});
        // Unlike the stops below, a load failure keeps WeightClassDialog loaded, so the next start
        // reuses it.
        if (!loaded) {
            message(loaded.error().message);
            return;
        }
        switch (loaded.value().arret) {
        case WeightClassDraw::Chargement::Arret::Aucun:
            break;
        case WeightClassDraw::Chargement::Arret::GroupePlein:
            message(texts.text(EnroldaTexts::kFormeSaisie, kTexteGroupePlein, QStringLiteral("Choisir un autre tri")));
            dropWeightClassDialog();
            return;
        case WeightClassDraw::Chargement::Arret::TropDeGroupes:
            message(loaded.value().message);
            dropWeightClassDialog();
            return;
        }
        if (loaded.value().ageDeRepli)
            message(texts.text(kFormePoids, kTexteAgeDeRepli,
                               QStringLiteral("Aucun judoka de la catégorie %1 n'a de lettre d'âge : son fichier de "
                                              "tirage prend la lettre %2 de la catégorie d'âge."))
                        .arg(tirage_.shownWeight(), tirage_.gAgeFichier));

        const AfterDraw next = rollCallAndSeeds(texts);
        // Finished leaves the data as they are here: a cancelled roll-call has already erased them
        // in rollCallAndSeeds.
        if (next == AfterDraw::Failed || next == AfterDraw::ChooseDrawMethod)
            tirage_.Efface_Combattants();
        drawMethodWanted_ = next == AfterDraw::ChooseDrawMethod;
        if (next != AfterDraw::DrawAnother)
            return;
        // Erased before the next weight class is loaded into the same WeightClassDraw.
        tirage_.Efface_Combattants();
    }
}

DrawController::AfterDraw DrawController::rollCallAndSeeds(EnroldaTexts& texts)
{
    const QString weight = tirage_.shownWeight();
    const QString& chemin = state_.category.gCheminFichier();
    // Built once, outside the loop, so that coming back from the count or the seeds window finds
    // the roll-call as the operator left it.
    RollCallDialog rollCallDialog(tirage_, texts, state_.settings.gNiveau, state_.settings.gDossierBase, chemin,
                                  weight, mainWindow_);
    for (;;) {
        if (platform::Dialogs::exec(rollCallDialog) != QDialog::Accepted) {
            tirage_.Efface_Combattants();
            return AfterDraw::Finished;
        }
        RollCall rollCall(tirage_, chemin);
        const int presents = rollCall.Compte_Presents();
        // The printer is asked for each time the count window opens; without a provider it gets
        // null.
        PresentCountDialog countDialog(texts, presents, printer_ ? printer_() : nullptr, mainWindow_);
        if (DrawSheetData::isTeamLabel(tirage_.gLibellePoids))
            countDialog.countTeams(texts);
        countDialog.setAnnouncement(announcement(texts, presents));
        // Pools for want of competitors: the bracket is a draw method away.
        const PoolReason reason = poolDecision().reason(presents);
        if (reason == PoolReason::FewerThanEight || reason == PoolReason::AtMostMiniCbt)
            countDialog.offerDrawMethod();
        // Any other result of the count window, accepted or not, goes on to the seeds window.
        if (platform::Dialogs::exec(countDialog) == PresentCountDialog::kChooseDrawMethod)
            return AfterDraw::ChooseDrawMethod;

        SeedsDialog seedsDialog(tirage_, texts,
                    [this]() -> platform::Status {
                        // Runs the draw when the seeds window starts it; a failure goes back to
                        // SeedsDialog as its status instead of ending this chain.
                        auto drawn = tirage_.Tirage_Au_Sort(random_);
                        if (!drawn)
                            return drawn.error();
                        return {};
                    },
                    mainWindow_);
        // Refusing the seeds returns to the roll-call; the presents are then counted again.
        if (platform::Dialogs::exec(seedsDialog) != QDialog::Accepted)
            continue;
        // Without a handler the chain ends here as Finished.
        return drawn_ ? drawn_(tirage_) : AfterDraw::Finished;
    }
}

PoolDecision DrawController::poolDecision() const
{
    const EnroldaSettings& settings = state_.settings;
    return {settings.gModePoule, state_.gModeTableauFinal, settings.gNiveau, static_cast<int>(settings.gMiniCbt)};
}

QString DrawController::announcement(EnroldaTexts& texts, int presents) const
{
    return poolAnnouncement(texts, poolDecision(), tirage_.shownWeight(), DrawSheetData::isTeamLabel(tirage_.gLibellePoids),
                            presents);
}

void DrawController::message(const QString& text)
{
    platform::Dialogs::message(mainWindow_, text, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

void DrawController::dropWeightClassDialog()
{
    // The place is taken only once the window has been moved; otherwise the place kept from an
    // earlier unload stays.
    if (weightClassDialog_ && weightClassDialog_->testAttribute(Qt::WA_Moved))
        weightClassPlace_ = weightClassDialog_->pos();
    weightClassDialog_.reset();
}

void DrawController::windowsClosed()
{
    // Without a main window the repaint is skipped, but categoryChanged_ is still called.
    if (mainWindow_) {
        mainWindow_->update();
        mainWindow_->raise();
        mainWindow_->activateWindow();
    }
    if (categoryChanged_)
        categoryChanged_();
}

}  // namespace enrolda
