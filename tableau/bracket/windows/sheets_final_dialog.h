#pragma once
// The last fights of a bracket ("Barrage", Form6): three blocks of two
// competitors and their winner's box; a click on a competitor enters him as
// the winner of his block through the result dialog, and the block's result
// record is written at once (nothing after Annuler).
//
// Modal, shown through platform::Dialogs. One UI thread.

#include "tableau/bracket/sheets_final.h"
#include "tableau/frame/tableau_state.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace tableau {

class SheetsFinalDialog : public QDialog {
    Q_OBJECT
public:
    SheetsFinalDialog(TableauState& state, common::DrawFile& file, const SheetsFinal& boxes,
                      QWidget* parent = nullptr);

    QLabel* Label1(int k) const { return label1_[std::size_t(k)]; }
    QPushButton* Command1() const { return command1_; }  // "Tableau"

    // Label1_Click: box k enters its competitor as the block's winner.
    void Label1_Click(int k);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TableauState& state_;
    common::DrawFile& file_;
    SheetsFinal boxes_;
    std::array<QLabel*, kBoitesBarrage> label1_{};
    QPushButton* command1_ = nullptr;
};

}  // namespace tableau
