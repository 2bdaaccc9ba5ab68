#pragma once
// The grouping window of the results: the operator chooses what the medals
// are counted by (IR, Ligue, Département or Club; IR when the window opens)
// and presses "Suite", which opens the results window; once that window
// closes, this one closes too and the main window is back (another grouping
// starts from the toolbar again). "Annuler" closes it.
//
// The controls keep the names of the window's design. Owns its controls; the
// caller shows it modally through platform::Dialogs::exec. One UI thread.

#include "enrolda/results/windows/results_window.h"
#include "platform/clock.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace enrolda {

class EnroldaTexts;
class MedalGroupingDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr char kFormKey[] = "FORMDOC2";

    // texts and clock as for ResultsWindow; both must outlive the dialog.
    MedalGroupingDialog(const ResultsWindow::Context& context, EnroldaTexts& texts,
                        const platform::Clock& clock, QWidget* parent = nullptr);
    ~MedalGroupingDialog() override;

    // gRegroupementMedailles: 1 IR, 2 Ligue, 3 Département, 4 Club.
    int gRegroupementMedailles() const { return grouping_; }

    void Option1_Click(int index);
    void Command1_Click();
    void Command2_Click();

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QRadioButton*, 4> Option1{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    void Form_Load();
    QString text(int number, const char* design) const;

    ResultsWindow::Context context_;
    EnroldaTexts& texts_;
    const platform::Clock& clock_;
    int grouping_ = AgeGroupResults::IR;
};

}  // namespace enrolda
