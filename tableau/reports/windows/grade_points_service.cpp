/*
 * Serves the "Pts" menu. It reads the open bracket's fights, and only when that succeeds does it
 * create the recap window, once, as a child of the main window, and add a recap of the totals to
 * it. The window gets callbacks into this service, so each print uses the draw file and heading
 * current at that moment.
 */
#include "tableau/reports/windows/grade_points_service.h"

#include "tableau/frame/tableau_state.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/reports/grade_points.h"
#include "tableau/reports/windows/grade_points_window.h"

namespace tableau {

GradePointsService::GradePointsService(TableauState& state, MainWindow& feuille) : state_(state), mainWindow_(feuille) {}

const common::DrawFile* GradePointsService::drawFile() const
{
    const auto& bracket = mainWindow_.services().bracket;
    return bracket ? bracket->drawFile() : nullptr;
}

grade_points::RecapHeading GradePointsService::heading() const
{
    return {mainWindow_.windowTitle(), state_.classe.gPoidsCategorie,
            TableauTexts(state_).text(TableauTexts::kFormePoints, GradePointsWindow::kTexteMotsCategorie,
                                      grade_points::kWeightWords)};
}

void GradePointsService::Corg_Click()
{
    const auto fights = GradePointsWindow::readFights(&mainWindow_, state_, drawFile());
    if (!fights)
        return;
    // window_ is a QPointer, so it is null again once the window has deleted itself on close, and
    // a fresh window is made.
    if (!window_) {
        window_ = new GradePointsWindow(state_, {[this] { return drawFile(); }, [this] { return heading(); }},
                                        &mainWindow_);
    }
    window_->addRecap(heading(), grade_points::totals(*fights, grade_points::screenKey));
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace tableau
