#pragma once
// The menu "Pts" (Corg_Click): the grade points of the open bracket drawn on
// the recap window, which it opens when it is not open and otherwise draws
// below what it shows. With no bracket open it says so and shows nothing.
//
// Lives as long as the main window, which owns it; the recap window is a
// child of the main window and deletes itself when closed. One UI thread.

#include "tableau/frame/windows/tableau_services.h"
#include "tableau/reports/grade_points_pages.h"
#include "tableau/reports/windows/grade_points_window.h"

#include <QPointer>

namespace tableau {

class MainWindow;
struct TableauState;

class GradePointsService : public PointsService {
public:
    GradePointsService(TableauState& state, MainWindow& feuille);

    void Corg_Click() override;

    // The recap window while it is open.
    GradePointsWindow* window() const { return window_; }

    // The open bracket's draw file, none when no bracket is open.
    const common::DrawFile* drawFile() const;
    // The main window's caption and the class, in the operator's language.
    grade_points::RecapHeading heading() const;

private:

    TableauState& state_;
    MainWindow& mainWindow_;
    QPointer<GradePointsWindow> window_;
};

}  // namespace tableau
