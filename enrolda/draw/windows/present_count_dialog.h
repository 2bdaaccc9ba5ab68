#pragma once
// PresentCountDialog: the count of the present competitors of the weight class,
// shown between the roll-call and the seeds, with what the draw will make of
// the class (a bracket, or pools and why). "Suite" goes on (Accepted);
// "Imprimante" opens the printer set-up of the printer that the draw sheets
// use, when the program gave one. No close box, and Escape does not close it:
// the only way on is "Suite".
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
    // `presents`: the count (Compte_Presents). `printer` may be null: the
    // printer button is then disabled.
    PresentCountDialog(EnroldaTexts& texts, int presents, QPrinter* printer, QWidget* parent = nullptr);

    QLabel* Etiquette1() const { return etiquette1_; }
    // Whether the class goes to a bracket or to pools, and why; empty hides it.
    void setAnnouncement(const QString& text);
    QLabel* announcement() const { return annonce_; }
    QPushButton* Commande1() const { return commande1_; }
    QPushButton* Command1() const { return command1_; }

    void Command1_Click();

public Q_SLOTS:
    void reject() override;

private:
    QPrinter* printer_ = nullptr;
    QLabel* etiquette1_ = nullptr;
    QLabel* annonce_ = nullptr;
    QPushButton* commande1_ = nullptr;
    QPushButton* command1_ = nullptr;
};

}  // namespace enrolda
