#include "tableau/windows/grade_points_service.h"

#include "tableau/logic/grade_points.h"
#include "tableau/logic/tableau_state.h"
#include "tableau/logic/tableau_texts.h"
#include "tableau/windows/feuille.h"
#include "tableau/windows/grade_points_window.h"

namespace tableau {

GradePointsService::GradePointsService(TableauState& state, Feuille& feuille) : state_(state), feuille_(feuille) {}

const common::DrawFile* GradePointsService::drawFile() const
{
    const auto& bracket = feuille_.services().bracket;
    return bracket ? bracket->drawFile() : nullptr;
}

grade_points::RecapHeading GradePointsService::heading() const
{
    // The window speaks the operator's language; the printed recap keeps its own words.
    constexpr int kMotsCategorie = 520;
    return {feuille_.windowTitle(), state_.classe.gPoidsCategorie,
            TableauTexts(state_).text(TableauTexts::kFormePoints, kMotsCategorie, grade_points::kWeightWords)};
}

void GradePointsService::Corg_Click()
{
    const auto fights = GradePointsWindow::readFights(&feuille_, state_, drawFile());
    if (!fights)
        return;
    if (!window_) {
        window_ = new GradePointsWindow(state_, {[this] { return drawFile(); }, [this] { return heading(); }},
                                        &feuille_);
    }
    window_->addRecap(heading(), grade_points::totals(*fights, grade_points::screenKey));
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace tableau
