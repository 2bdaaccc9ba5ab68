#pragma once
// The systematic variant's repechage view (the window the menu "&Rep."
// opens in the systematic variant for classes up to 64): one label per
// record of the draw file, named by that record's number, in a frame wider
// than the window that its scroll bar moves. Loading reads the twelve upper
// positions; the bracket's result entry names the label of the record it
// copied a first-round loser into (setLoserName), also while the view is
// not shown. Read only.
//
// Lives from its first use until it is closed; holds the state by reference.
// One UI thread.

#include "common/draw_file.h"

#include <QDialog>

#include <map>

class QFrame;
class QLabel;
class QScrollBar;

namespace tableau {

struct TableauState;

class SystematicRepechageWindow : public QDialog {
    Q_OBJECT
public:
    SystematicRepechageWindow(TableauState& state, QWidget* parent = nullptr);

    // Form_Load: the twelve upper positions from the file.
    void Form_Load(const common::DrawFile& file);

    // The label of record r, or nullptr when the view has none for it.
    QLabel* Label1(int record) const;
    QFrame* Framesystematique() const { return frame_; }
    QScrollBar* HScroll1() const { return hscroll1_; }

    // The loser of a first-round fight copied into record r; records without
    // a label are not shown here. Returns whether a label shows it.
    bool setLoserName(int record, const QString& name);

    void HScroll1_Change(int value);

private:
    TableauState& state_;
    QFrame* frame_ = nullptr;
    QScrollBar* hscroll1_ = nullptr;
    std::map<int, QLabel*> labels_;
};

}  // namespace tableau
