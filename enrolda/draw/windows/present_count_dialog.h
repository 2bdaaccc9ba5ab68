#pragma once
// PresentCountDialog: the count of the present competitors of the weight class,
// shown between the roll-call and the seeds, with what the draw will make of
// the class (a bracket, or pools and why). "Suite" goes on (Accepted);
// "Imprimante" opens the printer set-up of the printer that the draw sheets
// use, when the program gave one. When the class goes to pools for want of
// competitors, a third button leads back to the choice of the draw method
// (kChooseDrawMethod). No close box, and Escape does not close it: the way
// on is "Suite".
//
// Does not own the printer. One UI thread.

#include <QDialog>

class QLabel;
class QPrinter;
class QPushButton;

namespace enrolda {

class EnroldaTexts;

class PresentCountDialog : public QDialog {
    Q_OBJECT
public:
    // The result of the window closed by the way back to the draw method.
    static constexpr int kChooseDrawMethod = 2;

    // `presents`: the count (Compte_Presents). `printer` may be null: the
    // printer button is then disabled.
    PresentCountDialog(EnroldaTexts& texts, int presents, QPrinter* printer, QWidget* parent = nullptr);

    // The count of a team class: its title and caption count teams.
    void countTeams(EnroldaTexts& texts);

    QLabel* Etiquette1() const { return etiquette1_; }
    // Whether the class goes to a bracket or to pools, and why; empty hides it.
    void setAnnouncement(const QString& text);
    QLabel* announcement() const { return annonce_; }
    // Shows the button that leads back to the choice of the draw method.
    void offerDrawMethod();
    QPushButton* drawMethod() const { return drawMethod_; }
    QPushButton* Commande1() const { return commande1_; }
    QPushButton* Command1() const { return command1_; }

    void Command1_Click();

public Q_SLOTS:
    void reject() override;

private:
    QPrinter* printer_ = nullptr;
    int presents_ = 0;
    QLabel* etiquette1_ = nullptr;
    QLabel* annonce_ = nullptr;
    QPushButton* commande1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* drawMethod_ = nullptr;
};

}  // namespace enrolda
