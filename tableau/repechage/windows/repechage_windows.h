#pragma once
// The menu "&Rep." of the main window: the repechage window of the open
// bracket. Over 64 competitors the two-sheet repechage (also in the
// systematic variant, whose copies stop at 64), otherwise the systematic view
// in the systematic variant and the ladder window in the others.
//
// The open draw file comes from the bracket's own code (drawFile returns
// nullptr while no bracket is open); the fight windows from their modules.
// Owned by the main window; one UI thread.

#include "common/draw_file.h"
#include "platform/result.h"
#include "tableau/frame/windows/tableau_services.h"
#include "tableau/repechage/windows/repechage_fight_windows.h"

#include <functional>
#include <memory>

class QWidget;

namespace tableau {

class SystematicRepechageWindow;
struct TableauState;

class RepechageWindows : public RepechageService {
public:
    RepechageWindows(TableauState& state, QWidget* mainWindow, std::function<common::DrawFile*()> drawFile,
                     RepechageFightWindows fights);
    ~RepechageWindows() override;

    void rep_Click() override;
    void systematicLoserCopied(int record, const QString& name) override;

    // The ladder window loaded and unloaded unseen after a scoreboard fight on
    // a semi-finalist's path: the entries of the first half brought up to
    // date from the file (written only where they change and only with the
    // right to write results). Only where "&Rep." shows the ladder: the
    // systematic copies and the two-sheet repechage keep their own records
    // in the ladder's record numbers. A failure is told.
    void refreshFirstHalf();

    // Before "Barrage" of a class over 64: the bronze entry of each sheet
    // (the other sheet's beaten finalist) filled as the two-sheet window
    // fills it (fillBronzeEntries), so that both bronze fights show their
    // two competitors once both sheets' finals are fought. Nothing up to 64.
    // A failure is told.
    void fillBronzeEntries();

    // The systematic view while it is loaded, else nullptr.
    SystematicRepechageWindow* systematicView() const { return systematic_.get(); }

private:
    // Says that the repechage records were not brought up to date, and why.
    void tellNotUpdated(const platform::Error& error);
    // The systematic view, loaded (and its twelve records read) at first use.
    SystematicRepechageWindow* loadSystematic(common::DrawFile& file);

    TableauState& state_;
    QWidget* mainWindow_;
    std::function<common::DrawFile*()> drawFile_;
    RepechageFightWindows fights_;
    std::unique_ptr<SystematicRepechageWindow> systematic_;
};

}  // namespace tableau
