#pragma once
// SeedsDialog, the seeds of the weight class: one line per present seeded
// competitor and the numbers 1 to 8. Choosing a line and a number changes
// that seed ("Modifier" or "Suite" alike); either button with no number
// chosen starts the draw when the seed numbers give an accepted method, and
// otherwise does nothing and says nothing. A set that the draw cannot take
// (more than 8 seeds, more competitors than a bracket holds) is refused with
// a message, and so is a draw that found no sound bracket; the window then
// stays, with the weight class as loaded, so the operator can correct it.
//
// Results: Accepted once the draw is made; kRetour for "Retour Contrôle". No
// close box, and Escape does not close it.
//
// Seed changes live in the draw's member tables only. Does not own the
// tables. Messages through platform::Dialogs. One UI thread.

#include "enrolda/draw/seed_list.h"
#include "platform/result.h"

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;

namespace enrolda {

class EnroldaTexts;
class WeightClassDraw;

class SeedsDialog : public QDialog {
    Q_OBJECT
public:
    // Result code of "Retour Contrôle".
    static constexpr int kRetour = 2;

    // Runs the draw on the tables; an error is told to the operator.
    using Tirage = std::function<platform::Status()>;

    // Builds the list (Liste_Tetes_Serie). Precondition: the weight class is
    // loaded into `tirage`.
    SeedsDialog(WeightClassDraw& tirage, EnroldaTexts& texts, Tirage tirer, QWidget* parent = nullptr);

    QListWidget* Liste1() const { return liste1_; }
    QListWidget* Liste2() const { return liste2_; }
    QPushButton* Commande1() const { return commande1_; }
    QPushButton* Commande2() const { return commande2_; }
    QPushButton* Commande3() const { return commande3_; }

    const SeedList& seeds() const { return seeds_; }

    void Liste1_Click();
    void Modifie_Tete_Serie();

public Q_SLOTS:
    void reject() override;

private:
    void Liste_Tetes_Serie();

    WeightClassDraw& tirage_;
    Tirage tirer_;
    SeedList seeds_;
    QListWidget* liste1_ = nullptr;
    QListWidget* liste2_ = nullptr;
    QPushButton* commande1_ = nullptr;
    QPushButton* commande2_ = nullptr;
    QPushButton* commande3_ = nullptr;
};

}  // namespace enrolda
