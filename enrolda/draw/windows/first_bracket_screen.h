#pragma once
// FirstBracketScreen, the first bracket screen ("Tableau de Compétition"):
// slots 1 to 64 of the draw just accepted over coloured column bands, and the
// buttons "Imprime" (print the draw's sheets again), "Tirage" (the next weight
// class), "Fin" (back to the main window) and "Vers Tabl. 2" (the second
// screen, offered from 64 competitors).
//
// The window only shows and reports: what "Imprime" and "Vers Tabl. 2" do is
// left to whoever listens to its signals, and "Tirage" and "Fin" close it with
// the codes below once the leave check (when one is set) agrees. Closing it by
// the keyboard counts as "Fin".
//
// The names slide in on its first showing only (when the animation is on);
// coming back from the second screen finds them in place. Owns its controls.
// One UI thread.

#include "enrolda/draw/bracket_screen_slots.h"

#include <QDialog>

#include <functional>

class QPushButton;

namespace platform {
class RandomSource;
}

namespace enrolda {

class BracketBoard;
class EnroldaTexts;

class FirstBracketScreen : public QDialog {
    Q_OBJECT
public:
    // Result codes of exec().
    static constexpr int kFin = QDialog::Rejected;
    static constexpr int kTirage = 2;

    // `random` orders the sliding names and must outlive the window.
    FirstBracketScreen(EnroldaTexts& texts, platform::RandomSource& random, QWidget* parent = nullptr);

    // The draw's first screen; `offersSecondScreen` shows "Vers Tabl. 2".
    void setSlots(const BracketScreenSlots& slots, bool offersSecondScreen);
    void setAnimation(bool on) { animation_ = on; }
    // Asked before "Tirage" or "Fin" closes the window; false keeps it open.
    void setLeaveCheck(std::function<bool()> check) { leaveCheck_ = std::move(check); }

    BracketBoard* board() const { return board_; }
    QPushButton* Commande1() const { return commande1_; }
    QPushButton* Commande2() const { return commande2_; }
    QPushButton* Commande3() const { return commande3_; }
    QPushButton* Command1() const { return command1_; }

    void Commande1_Click();
    void Commande2_Click();
    void Commande3_Click();
    void Command1_Click();

    void reject() override;

Q_SIGNALS:
    void imprimeRequested();
    void secondScreenRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool mayLeave();

    platform::RandomSource& random_;
    BracketBoard* board_ = nullptr;
    QPushButton* commande1_ = nullptr;
    QPushButton* commande2_ = nullptr;
    QPushButton* commande3_ = nullptr;
    QPushButton* command1_ = nullptr;
    bool animation_ = true;
    bool presented_ = false;
    std::function<bool()> leaveCheck_;
};

}  // namespace enrolda
