#pragma once
// RepechageResultDialog ("Résultats"): the small modal dialog in which the operator
// confirms or cancels one fight of the repechage ladder entered without the
// fight clock. Validation writes the fight (the clicked competitor as
// winner, both scores, the technique and the link to the beaten opponent);
// Annuler leaves it as it is: nothing is written before Validation, nor
// while its later-fights question is open. It closes only through its two
// buttons; a refused decision code keeps it open with a message that lists
// the codes accepted. Each box is captioned with what it takes and whose it
// is (the clicked competitor's club, league, code, name and score, then his
// opponent's score and the technique; the club, league and code are shown
// only, never typed over), a line says what a score is made of,
// and under them the dialog names his opponent in the fight. When another
// PC saved the fight since the click, Validation writes nothing, says so and
// closes, and the ladder is read again.
//
// Holds the state and the draw file by reference. One UI thread.

#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "tableau/repechage/repechage_result.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tableau {

class OpponentLine;
struct TableauState;

class RepechageResultDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr char kForme[] = "TABLRES";

    RepechageResultDialog(TableauState& state, common::DrawFile& file, QWidget* parent = nullptr);

    // The boxes as Affiche_Resultat_Tableau fills them, the fight record's
    // result as it stands, and the fight's records as read at the click
    // (what Validation writes over). Runs the dialog's load step
    // (gCopieAutorisee := true).
    void fill(const RepechageResultTexts& texts, const common::Enreg_Tirage& before, const FightAsRead& asRead = {});
    // The other competitor of the fight, as his record holds him.
    void showOpponent(const common::Enreg_Tirage& opponent);

    QLineEdit* Text1() const { return text1_; }
    QLineEdit* Text3() const { return text3_; }
    QLineEdit* Text4() const { return text4_; }
    QLabel* Etiquette1() const { return etiquette1_; }
    OpponentLine* opponent() const { return opponent_; }
    QLineEdit* Texte1() const { return texte1_; }
    QLineEdit* Texte2() const { return texte2_; }
    QLineEdit* Texte3() const { return texte3_; }
    // What a score string is made of.
    QLabel* scoreHint() const { return scoreHint_; }
    QPushButton* Commande1() const { return commande1_; }
    QPushButton* Command1() const { return command1_; }

    void Commande1_Click();
    void Command1_Click();

public Q_SLOTS:
    // Escape and the close box do nothing: the dialog closes through its buttons.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fail(const platform::Error& error);
    // Another PC saved the fight since the click: said, and the dialog closes.
    void savedElsewhere();

    TableauState& state_;
    common::DrawFile& file_;
    common::Enreg_Tirage before_;
    FightAsRead asRead_;
    bool closing_ = false;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLabel* etiquette1_ = nullptr;
    OpponentLine* opponent_ = nullptr;
    QLineEdit* texte1_ = nullptr;
    QLineEdit* texte2_ = nullptr;
    QLineEdit* texte3_ = nullptr;
    QLabel* scoreHint_ = nullptr;
    QPushButton* commande1_ = nullptr;
    QPushButton* command1_ = nullptr;
};

}  // namespace tableau
