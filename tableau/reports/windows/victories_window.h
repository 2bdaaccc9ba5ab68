#pragma once
// The victories list of a competitor (Form4), shown modally over the
// competitor details: one line per fight won, read from the draw file when
// the window opens (the file is only read). "Imprimer" prints the window as
// it shows it, its image on one page, to the printer or, with none, to a PDF
// in the class's folder; "Sortie" closes it.
//
// Does not own the draw file, which must outlive the window. One UI thread.

#include "common/draw_file.h"
#include "tableau/reports/victories_list.h"

#include <QDialog>
#include <QList>

#include <functional>

class QPushButton;

namespace tableau {

class BracketService;
class DrawingSheet;
struct TableauState;

class VictoriesWindow : public QDialog {
    Q_OBJECT

public:
    // Form_Load: the wins of the competitor of record `position` (the record
    // the competitor details show). A draw file that cannot be read is
    // reported over `parent` when the window is shown, with no line.
    VictoriesWindow(const TableauState& state, const common::DrawFile& draw, int position,
                    QWidget* parent = nullptr);

    // Shows the list of `position` modally over `parent` (the "Victoires"
    // button of the competitor details).
    static void showFor(const TableauState& state, const common::DrawFile& draw, int position, QWidget* parent);

    // Fills the bracket's route "Victoires": the list of the competitor the
    // details show, from the open draw file; nothing when none is open.
    static void installRoute(const TableauState& state, BracketService& bracket);

    const QList<victories_list::VictoryLine>& lines() const { return lines_; }

    // "Sortie".
    void Command1_Click();
    // "Imprimer".
    void Command2_Click();

    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    DrawingSheet* sheet() const { return sheet_; }

    // Whether the machine has a printer; PrintDestination::printerAvailable
    // unless replaced (tests never depend on the printers installed).
    void setPrinterCheck(std::function<bool()> check) { printerCheck_ = std::move(check); }

    // Why the list could not be read; empty when it was.
    const QString& failure() const { return failure_; }

private:
    const TableauState& state_;
    QList<victories_list::VictoryLine> lines_;
    QString failure_;
    std::function<bool()> printerCheck_;
    DrawingSheet* sheet_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

}  // namespace tableau
