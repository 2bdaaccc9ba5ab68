#pragma once
// RollCallDialog, the roll-call of the loaded weight class: its separation
// groups on the left; for the chosen group, one row per member with the name,
// the previous placing (PI) and the seed number (PN), red when absent. A
// double-click on a name switches the member's presence and writes it into the
// category file at once; "Modifier" writes the names, PI and PN of the shown
// rows, and so does choosing another group while they hold what was typed.
// Every member of a group gets a row (up to 20), in a scrolled frame, so that
// no member is out of reach.
//
// Results: Accepted for "Suite", Rejected for "Annuler". The window serves one
// weight class; it stays alive while the seeds step can come back to it.
//
// Edits go through RollCall, which writes each member's own row of the category
// file. Does not own the draw's tables, which must outlive it. Messages through
// platform::Dialogs. One UI thread.

#include "enrolda/draw/roll_call.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace enrolda {

class EnroldaTexts;
class WeightClassDraw;

class RollCallDialog : public QDialog {
    Q_OBJECT
public:
    // `niveau`: gNiveau; `dossierBase`: gDossierBase (the flags are in its
    // folder FLAGS); `cheminFichier`: the open category file;
    // `libellePoids`: the class as the weight list names it, appended to
    // the heading.
    // Precondition: the weight class was loaded into `tirage`.
    RollCallDialog(WeightClassDraw& tirage, EnroldaTexts& texts, const QString& niveau, const QString& dossierBase,
          const QString& cheminFichier, const QString& libellePoids, QWidget* parent = nullptr);

    static constexpr int kRangees = RollCall::kRangees;

    QListWidget* Liste1() const { return liste1_; }
    QLabel* Etiquette1() const { return etiquette1_; }
    QLabel* Etiquette3() const { return etiquette3_; }
    // The line that says how an absence is marked.
    QLabel* Aide() const { return aide_; }
    QLabel* Image1() const { return image1_; }
    QLineEdit* label1(int r) const { return label1_.at(r); }
    QLineEdit* Text1(int r) const { return text1_.at(r); }
    QLineEdit* Text2(int r) const { return text2_.at(r); }
    QScrollArea* Frame1() const { return frame1_; }
    QPushButton* Commande1() const { return commande1_; }
    QPushButton* Commande2() const { return commande2_; }
    QPushButton* Commande3() const { return commande3_; }

    // The group shown (1-based), 0 when none.
    int groupe() const { return groupe_; }

    void Liste1_Click();
    void Label1_DblClick(int r);
    void Commande2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Affiche_Groupe();
    void Compte_Controle();
    void colourRow(int r, bool absent);
    void showFlag(const QString& ir);
    void numberEdited(QLineEdit* box);
    void report(const QString& text);

    WeightClassDraw& tirage_;
    RollCall rollCall_;
    EnroldaTexts& texts_;
    QString niveau_;
    QString dossierBase_;
    int groupe_ = 0;
    // The shown group's boxes hold what the operator typed since they were
    // filled or written.
    bool edited_ = false;

    QListWidget* liste1_ = nullptr;
    QLabel* etiquette1_ = nullptr;
    QLabel* image1_ = nullptr;
    QScrollArea* frame1_ = nullptr;
    std::array<QLabel*, 3> entetes_{};
    std::array<QLineEdit*, kRangees> label1_{};
    std::array<QLineEdit*, kRangees> text1_{};
    std::array<QLineEdit*, kRangees> text2_{};
    QLabel* aide_ = nullptr;
    QLabel* etiquette3_ = nullptr;
    QLabel* pays_ = nullptr;
    QPushButton* commande1_ = nullptr;
    QPushButton* commande2_ = nullptr;
    QPushButton* commande3_ = nullptr;
};

}  // namespace enrolda
