#pragma once
// The hold-down window (osaekomi) over the scoreboard: four gauges for
// 0-10, 10-15, 15-20 and 20-25 seconds, "Sono"/"Yoshi" and "Toketa". It
// shows the board's hold-down and passes it its keys: F11 and F12 move the
// hold-down, W, Y, K and P act on the board's cells. It closes when the
// hold-down ends.
//
// One UI thread.

#include "tableau/scoreboard/scoreboard.h"

#include <QDialog>

#include <array>

class QProgressBar;
class QPushButton;

namespace tableau {

class HoldDownWindow : public QDialog {
    Q_OBJECT

public:
    HoldDownWindow(Scoreboard& board, double twipsPerPixel, QWidget* parent = nullptr);

    QProgressBar* Gauge1(int i) const { return gauges_.at(std::size_t(i)); }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }

    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Scoreboard& board_;
    std::array<QProgressBar*, 4> gauges_{};
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

}  // namespace tableau
