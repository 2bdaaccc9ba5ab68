#pragma once
// The grade-points recap window (Form5): what each "Pts" drew, one recap
// below the other (heading, then one line per winner with the key and the
// total), in a scroll area; "Impression des Points" prints the full recap of
// the open bracket fight by fight, read again from the draw file; "Retour"
// closes it. Shown without making it modal; closing it discards it.
//
// The window reaches the open draw file and the heading through its source,
// called at each print. One UI thread.

#include "common/draw_file.h"
#include "tableau/reports/grade_points.h"
#include "tableau/reports/grade_points_pages.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <optional>

class QPushButton;
class QScrollArea;

namespace tableau {

class DrawingSheet;
struct TableauState;

class GradePointsWindow : public QDialog {
    Q_OBJECT

public:
    struct Source {
        // The open bracket's draw file; nullptr when none is open.
        std::function<const common::DrawFile*()> drawFile;
        std::function<grade_points::RecapHeading()> heading;
    };

    // The words before the weight label, on the screen and on paper (form "Form5").
    static constexpr int kTexteMotsCategorie = 520;

    GradePointsWindow(const TableauState& state, Source source, QWidget* parent = nullptr);

    // The counted fights of the open draw file; with no file open, or one
    // that cannot be read, the operator is told why over `parent` and
    // nothing is returned.
    static std::optional<QList<CountedFight>> readFights(QWidget* parent, const TableauState& state,
                                                          const common::DrawFile* draw);

    // Draws one more recap below what the window shows.
    void addRecap(const grade_points::RecapHeading& heading, const QList<PointsTotal>& totals);

    // "Impression des Points": the printed recap, to the printer or, with
    // none, to a PDF in the class's folder; the operator is told where it
    // went or why it failed.
    void Command1_Click();
    // "Retour".
    void Command2_Click();

    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    DrawingSheet* sheet() const { return sheet_; }

    // Whether the machine has a printer; PrintDestination::printerAvailable
    // unless replaced (tests never depend on the printers installed).
    void setPrinterCheck(std::function<bool()> check) { printerCheck_ = std::move(check); }

private:
    struct Recap {
        grade_points::RecapHeading heading;
        QList<PointsTotal> totals;
    };

    const TableauState& state_;
    Source source_;
    QList<Recap> recaps_;
    std::function<bool()> printerCheck_;
    QScrollArea* scroll_ = nullptr;
    DrawingSheet* sheet_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

}  // namespace tableau
