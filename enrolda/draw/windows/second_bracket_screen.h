#pragma once
// SecondBracketScreen, the second bracket screen ("Tableau de compétition"):
// slots 65 to 128 of the draw over the lines of its bracket, with the button
// "Vers Tabl. 1", which closes it and leaves the first screen in front.
//
// Its names slide in the first time it is shown for a draw (when the animation
// is on); shown again, they are in place. Owns its controls. One UI thread.

#include "enrolda/draw/bracket_screen_slots.h"

#include <QDialog>
#include <QImage>

class QPushButton;

namespace platform {
class RandomSource;
}

namespace enrolda {

class BracketBoard;
class EnroldaTexts;

class SecondBracketScreen : public QDialog {
    Q_OBJECT
public:
    // `random` orders the sliding names and must outlive the window.
    SecondBracketScreen(EnroldaTexts& texts, platform::RandomSource& random, QWidget* parent = nullptr);

    void setSlots(const BracketScreenSlots& slots);
    // The bracket lines of a draw of `competitors`, as the printed sheet
    // draws them; 0 draws none (a draw printed as pools).
    void setBracketLines(int competitors);
    void setAnimation(bool on) { animation_ = on; }

    BracketBoard* board() const { return board_; }
    QPushButton* Command1() const { return command1_; }

    void Command1_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawLines();

    platform::RandomSource& random_;
    BracketBoard* board_ = nullptr;
    QPushButton* command1_ = nullptr;
    int competitors_ = 0;
    bool animation_ = true;
    bool presented_ = false;
};

}  // namespace enrolda
