#pragma once
// SeparationLevelDialog, the first window of a draw: the choice of the
// separation level, the kind of group the draw keeps apart. Modal, close box
// only; Ok with no level chosen does nothing.
//
// Owns its controls only; the chosen level is read by the draw controller after
// the window closes (Accepted: a level was chosen; Rejected: closed). One UI
// thread.

#include <QDialog>

class QListWidget;
class QPushButton;

namespace enrolda {

class EnroldaTexts;

class SeparationLevelDialog : public QDialog {
    Q_OBJECT
public:
    // `niveau`: gNiveau. `categoryOpen`: whether a category file is open;
    // without one the level list stays empty.
    SeparationLevelDialog(EnroldaTexts& texts, const QString& niveau, bool categoryOpen, QWidget* parent = nullptr);

    QListWidget* Liste1() const { return liste1_; }
    QPushButton* Commande1() const { return commande1_; }

    // gNiveauSeparation of the chosen level ("1" to "4"); empty before Ok.
    const QString& niveauSeparation() const { return niveauSeparation_; }

    void Commande1_Click();

private:
    QListWidget* liste1_ = nullptr;
    QPushButton* commande1_ = nullptr;
    QString niveauSeparation_;
    // Why Ok does nothing: no level chosen, or no category open.
    QString choisir_;
    QString sansCategorie_;
};

}  // namespace enrolda
