#pragma once
// The last fights of a bracket ("Barrage", Form6): three blocks of two
// competitors and their winner's box, captioned by what they are in the
// class's competition system (sheets_final.h); a click on a competitor of a
// fight enters him as its winner through the result dialog, and the
// block's result record is written at once (nothing after Annuler), unless
// another PC saved that fight since the click: then nothing is written, the
// operator is told, and the block shows the other PC's result. Places
// decided by the bronze fights are shown as such and open nothing; a block
// the system has no fight for is not shown; a fight with an empty side
// opens nothing. Each refusal says why.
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
    // The caption above block b (0 to 2), as Label2 is indexed by block.
    QLabel* caption(int b) const { return captions_[std::size_t(b)]; }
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
    std::array<QLabel*, kBlocsBarrage> captions_{};
    QPushButton* command1_ = nullptr;
};

}  // namespace tableau
