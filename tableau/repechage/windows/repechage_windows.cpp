/*
 * Routes the "&Rep." menu and the bracket's repechage notifications to the window that suits the
 * open class. Each entry point first asks drawFile_ for the open draw file and stops, or tells the
 * operator, when it gets nullptr. The two-sheet check is made before the systematic setting is
 * looked at. The systematic view is kept in systematic_ between calls, while the ladder and
 * two-sheet windows are built on the stack for each showing. Failures from the record-filling
 * helpers are reported through tellNotUpdated.
 */
#include "tableau/repechage/windows/repechage_windows.h"

#include "common/arbre_tableau.h"
#include "common/zone_repechage.h"
#include "platform/ui/dialogs.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/repechage/repechage_ladder.h"
#include "tableau/repechage/two_sheet_repechage.h"
#include "tableau/repechage/windows/repechage_ladder_window.h"
#include "tableau/repechage/windows/systematic_repechage_window.h"
#include "tableau/repechage/windows/two_sheet_repechage_window.h"

namespace tableau {

namespace {
constexpr int kTexteAucunTableau = 206;
constexpr int kTexteNonMisAJour = 205;
}  // namespace

RepechageWindows::RepechageWindows(TableauState& state, QWidget* mainWindow,
                                   std::function<common::DrawFile*()> drawFile, RepechageFightWindows fights)
    : state_(state), mainWindow_(mainWindow), drawFile_(std::move(drawFile)), fights_(std::move(fights))
{
    fights_.requireAll();
}

RepechageWindows::~RepechageWindows() = default;

SystematicRepechageWindow* RepechageWindows::loadSystematic(common::DrawFile& file)
{
    // Built and read only once. Later calls return the same view until rep_Click resets it, so
    // loser names set in the meantime stay on the labels read at load.
    if (!systematic_) {
        systematic_ = std::make_unique<SystematicRepechageWindow>(state_, mainWindow_);
        systematic_->Form_Load(file);
    }
    return systematic_.get();
}

void RepechageWindows::rep_Click()
{
    // An empty drawFile_ function counts the same as no open bracket.
    common::DrawFile* file = drawFile_ ? drawFile_() : nullptr;
    if (!file) {
        TableauTexts texts(state_);
        platform::Dialogs::message(mainWindow_,
                                   texts.text(RepechageLadderWindow::kForme, kTexteAucunTableau,
                                              QStringLiteral("Aucun tableau n'est ouvert : choisissez d'abord une "
                                                             "catégorie.")),
                                   platform::MessageButtons::Ok, platform::MessageIcon::Information);
        return;
    }
    const bool twoSheets = common::Arbre_Tableau::sheetCount(state_.classe.gNbCombattants) == 2;
    // Because twoSheets is tested first, a two-sheet class never opens the systematic view, even
    // in the systematic variant.
    if (state_.settings.gSystematique && !twoSheets) {
        platform::Dialogs::exec(*loadSystematic(*file));
        // Closing the view unloads it: the next showing reads the file again.
        systematic_.reset();
        return;
    }
    // Only the ladder and two-sheet showings set these flags. The sheet refresh follows the
    // setting, and the repechage refresh starts off.
    state_.bracket.gRafraichirFeuille = state_.settings.gRafraichir;
    state_.bracket.gRafraichirRep = false;
    if (!twoSheets) {
        RepechageLadderWindow ladder(state_, *file, fights_, mainWindow_);
        platform::Dialogs::exec(ladder);
        return;
    }
    // The two-sheet window opens on sheet 1, so the sheet number is set before Affiche_Rep2 fills
    // the boxes.
    state_.repechage.gFeuilleRep2 = 1;
    TwoSheetRepechageWindow sheets(state_, *file, fights_, mainWindow_);
    sheets.Affiche_Rep2();
    platform::Dialogs::exec(sheets);
}

void RepechageWindows::tellNotUpdated(const platform::Error& error)
{
    TableauTexts texts(state_);
    platform::Dialogs::message(mainWindow_,
                               texts.text(RepechageLadderWindow::kForme, kTexteNonMisAJour,
                                          QStringLiteral("Repêchage non mis à jour : "))
                                   + error.message,
                               platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

void RepechageWindows::refreshFirstHalf()
{
    common::DrawFile* file = drawFile_ ? drawFile_() : nullptr;
    if (!file || state_.settings.gSystematique
        || common::Arbre_Tableau::sheetCount(state_.classe.gNbCombattants) == 2
        || common::Zone_Repechage::tablesInForce(state_.settings.gDoubleRep, state_.settings.gSimpleRep)
               == common::Zone_Repechage::Tables::None)
        return;
    // The result of AFREP matters only on failure. Success needs no message.
    auto filled = AFREP(*file, 1, state_);
    if (filled.ok())
        return;
    tellNotUpdated(filled.error());
}

void RepechageWindows::fillBronzeEntries()
{
    common::DrawFile* file = drawFile_ ? drawFile_() : nullptr;
    if (!file || common::Arbre_Tableau::sheetCount(state_.classe.gNbCombattants) != 2)
        return;
    auto filled = tableau::fillBronzeEntries(*file, state_.run.gModifAutorisee);
    if (filled.ok())
        return;
    tellNotUpdated(filled.error());
}

void RepechageWindows::systematicLoserCopied(int record, const QString& name)
{
    common::DrawFile* file = drawFile_ ? drawFile_() : nullptr;
    // A loaded view needs no file. With neither a view nor a file, the name is dropped.
    if (!systematic_ && !file)
        return;
    // An unloaded view is loaded from the file first, so the name lands on a view that also holds
    // the upper positions. setLoserName's return value is ignored.
    SystematicRepechageWindow* view = systematic_ ? systematic_.get() : loadSystematic(*file);
    view->setLoserName(record, name);
}

}  // namespace tableau
