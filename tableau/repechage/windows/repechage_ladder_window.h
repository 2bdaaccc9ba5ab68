#pragma once
// The repechage ladder of a bracket up to 64 competitors (the window the
// menu "&Rep." opens): one half of the ladder at a time on 17 boxes, refilled
// every 2800 ms while gRafraichirRep is set, and a click on a competitor's
// box to enter the result of its next fight through the result dialog
// (RepechageResultDialog), the scoreboard, the team sheet or the technique window.
//
// Box i shows the record that positionRep gives for it (box 15: the
// third-place fight). The fill is AFREP (repechage_ladder.h): it writes only
// with the right to write results and only records that change.
//
// Holds the state, the draw file and the fight windows by reference; built
// for one showing. One UI thread.

#include "common/draw_file.h"
#include "tableau/repechage/windows/repechage_fight_windows.h"

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

namespace tableau {

struct TableauState;

class RepechageLadderWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr char kForme[] = "form2";
    static constexpr int kBoxes = 17;

    // mainWindow gives the window its size and centre.
    RepechageLadderWindow(TableauState& state, common::DrawFile& file, const RepechageFightWindows& fights,
                          QWidget* mainWindow);

    QLabel* Label1(int i) const { return label1_[std::size_t(i)]; }
    QFrame* Frame1() const { return frame1_; }
    QScrollBar* HScroll1() const { return hscroll1_; }
    QTimer* Timer1() const { return timer1_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    QPushButton* Command4() const { return command4_; }

    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
    void Label1_Click(int i);
    void Label1_MouseMove(int i);
    void HScroll1_Change(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load(QWidget* mainWindow);
    void Efface_Labels();
    // AFREP for half rep; false after a failure (told once).
    bool fill(int rep);
    void showHalf(int rep);
    // The names' font at the largest size that shows every name whole.
    void fitNames();
    // Box `box` shows `nom` (a record's Nom) whole.
    void showName(int box, const QString& nom);
    void tell(const QString& text);
    bool openFight();

    TableauState& state_;
    common::DrawFile& file_;
    const RepechageFightWindows& fights_;
    bool failureTold_ = false;
    int largestPoints_ = 6;  // the names' size the boxes' height allows
    QFrame* frame2_ = nullptr;
    QFrame* frame1_ = nullptr;
    std::array<QLabel*, kBoxes> label1_{};
    QScrollBar* hscroll1_ = nullptr;
    QTimer* timer1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command4_ = nullptr;
};

}  // namespace tableau
