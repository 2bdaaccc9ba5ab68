#pragma once
// TechniqueWindow ("Techniques"): the technique window of the technique-entry
// PC. Shows the statistics rows of both competitors of one fight side by
// side, re-read every second unless "Ne pas Rafraichir" is down, and
// attaches the technique chosen in the class and technique lists, with the
// side of each competitor's options, to the row selected: the row the
// operator clicked (or reached with the keys) in either grid, which stays
// selected through the refreshes until he selects another; while he has
// selected none, each grid shows its newest row and Enter or a press on the
// technique list takes the first competitor's, with Shift the second's.
// F1 "G" and F2 "D" in the lists (with Shift for the second competitor).
//
// The work lives in TechniqueEntry; the window shows it. Opened modally for
// one fight by the bracket or the repechage window, which set gRec1, gRec2
// and gRecCombat first. Does not own the state or the draw file. One UI
// thread.

#include "tableau/statistics/technique_entry.h"

#include <QDialog>

#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

namespace tableau {

class TechniqueWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr char kForme[] = "frmstatistique";
    static constexpr int kRefreshMs = 1000;

    TechniqueWindow(TableauState& state, const common::DrawFile* drawFile, QWidget* parent = nullptr);
    ~TechniqueWindow() override;

    QLabel* Label1(int i) const { return label1_[i]; }
    QTableWidget* DBGrid1(int i) const { return grid_[i]; }
    QListWidget* List1() const { return list1_; }
    QListWidget* List2() const { return list2_; }
    QRadioButton* Option1(int i) const { return option1_[i]; }
    QRadioButton* Option2(int i) const { return option2_[i]; }
    QPushButton* Check1() const { return check1_; }
    QTimer* Timer1() const { return timer1_; }
    const TechniqueEntry& entry() const { return entry_; }

    void Timer1_Timer();
    // byKeys: 0 without Shift, 1 with it (see TechniqueEntry::assign).
    void Affecte_Technique(int byKeys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void Form_Load(const common::DrawFile* drawFile);
    void List1_Click();
    void chooseSide(int key, Qt::KeyboardModifiers modifiers);
    void showRows();
    void showSelection();
    void chooseRow(int competitor, int row);

    TableauState& state_;
    TechniqueEntry entry_;
    std::array<QLabel*, 2> label1_{};
    std::array<QTableWidget*, 2> grid_{};
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    std::array<QRadioButton*, 2> option1_{};
    std::array<QRadioButton*, 2> option2_{};
    QPushButton* check1_ = nullptr;
    QTimer* timer1_ = nullptr;
    bool closed_ = false;
    bool showing_ = false;  // the window moves the grids' rows itself
};

}  // namespace tableau
