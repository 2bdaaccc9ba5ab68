#pragma once
// WeightClassDialog, the choice of the weight class to draw. Modal, no close
// box. It outlives one draw: the draw controller keeps it with the weight list
// of the last load, its selection and the label of the last choice, so the next
// draw of the same category starts from there. The large label shows the
// class selected in the list, and only that; classes already drawn bear a
// mark explained under the list. The mark's column and the legend's line
// keep their room while nothing is drawn, so the window opens at one size
// for every draw of the category.
//
// Accepted: a weight class was chosen (chosenIndex, chosenLabel); Rejected:
// Annuler. Ok with nothing selected says why it does nothing. Owns its
// controls only. One
// UI thread.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace enrolda {

class EnroldaTexts;

class WeightClassDialog : public QDialog {
    Q_OBJECT
public:
    explicit WeightClassDialog(EnroldaTexts& texts, QWidget* parent = nullptr);

    // Replaces the list with `labels` (the weight labels in code order),
    // each shown as `shown` names it when given (an age group's team
    // classes with their codes); nothing selected, the label empty, no
    // class marked.
    void setWeights(const QStringList& labels, const QStringList& shown = {});
    // Marks the classes already drawn (drawn[row]; missing rows are not),
    // with a legend saying what the mark means; selection and label stay.
    void markDrawn(const QList<bool>& drawn);
    bool isMarkedDrawn(int row) const;

    QListWidget* Liste1() const { return liste1_; }
    QLabel* Etiquette1() const { return etiquette1_; }
    QPushButton* Commande1() const { return commande1_; }
    QPushButton* Commande2() const { return commande2_; }

    // The 0-based position and label (as stored, without the code shown) of
    // the weight class chosen by the last Ok; -1 and empty before.
    int chosenIndex() const { return chosenIndex_; }
    const QString& chosenLabel() const { return chosenLabel_; }
    // The name the list gave that class ("EQU 9" where the age group has
    // several team classes); empty before.
    const QString& chosenShown() const { return chosenShown_; }

    void Liste1_Click();
    void Liste1_dblClick();
    void Commande1_Click();
    void Commande2_Click();

private:
    // Gives the list the height of its rows and the window its layout's size.
    void fitList();

    QListWidget* liste1_ = nullptr;
    QLabel* etiquette1_ = nullptr;
    QLabel* legende_ = nullptr;
    QLabel* legendeTexte_ = nullptr;
    QString dejaTiree_;
    QPushButton* commande1_ = nullptr;
    QPushButton* commande2_ = nullptr;
    int chosenIndex_ = -1;
    QString chosenLabel_;
    QString chosenShown_;
    // Why Ok does nothing: no weight chosen, or none to choose.
    QString choisir_;
    QString listeVide_;
};

}  // namespace enrolda
