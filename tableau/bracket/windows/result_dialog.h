#pragma once
// ResultDialog, the result dialog "Résultats": the winner's identity, his
// opponent's name and club, the winner's and the loser's score texts with
// their counters, the technique; Validation, Annuler, Effacer.
//
// The dialog works on its own ResultForm and writes nothing itself: its
// caller hands it the write of the outcome (the winner node for a bracket
// label, nothing for the callers that write after it). A write that fails is
// reported through Affiche_Erreur and the dialog stays open; a write that
// gives Cancelled (the operator said no to its question, or was told why
// nothing was written) leaves it open without more, unless the writer
// abandoned it (abandon()). Annuler checks the
// typed counts and the two codes as Validation does and closes without
// writing. A count typed into a counter box is in the score text at once,
// and so in what Validation stores. The winner's club, league and code are
// shown, not edited. Validation of a winner whose score is the lower asks
// the operator once and records nothing on No.
//
// Modal, shown through platform::Dialogs. One UI thread.

#include "tableau/bracket/result_entry.h"
#include "tableau/bracket/result_form.h"
#include "tableau/frame/tableau_state.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tableau {

class OpponentLine;

class ResultDialog : public QDialog {
    Q_OBJECT
public:
    // Writes the outcome; an error keeps the dialog open.
    using Write = std::function<platform::Status(const DialogOutcome&)>;

    ResultDialog(TableauState& state, const ResultForm& form, Write write, QWidget* parent = nullptr);

    // What closed the dialog: Validated or Cleared once written; nothing for
    // Annuler (or a dialog still open).
    const std::optional<DialogOutcome>& outcome() const { return outcome_; }
    // The form as the controls hold it now.
    ResultForm form() const;

    // Controls, by the names of the form.
    QLabel* Etiquette1() const { return etiquette1_; }
    // The other competitor's line (hidden when he is not known).
    OpponentLine* opponent() const { return opponent_; }
    QLineEdit* Text1() const { return text1_; }
    QLineEdit* Text3() const { return text3_; }
    QLineEdit* Text4() const { return text4_; }
    QLineEdit* Texte1() const { return texte1_; }
    QLineEdit* Texte2() const { return texte2_; }
    QLineEdit* Texte3() const { return texte3_; }
    QLineEdit* Text2(int k) const { return text2_[std::size_t(k)]; }
    QLineEdit* Text5(int k) const { return text5_[std::size_t(k)]; }
    QLabel* Label1(int k) const { return label1_[std::size_t(k)]; }
    QPushButton* Commande1() const { return commande1_; }  // Validation
    QPushButton* Command1() const { return command1_; }    // Annuler
    QPushButton* Command2() const { return command2_; }    // Effacer

    // Closes the dialog with no outcome: its writer found nothing left to
    // write over (another PC saved the fight since) and said so.
    void abandon();

    // Label1_MouseDown: a press on counter k.
    void Label1_MouseDown(int k, Qt::MouseButton button);
    void Commande1_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showForm(const ResultForm& form);
    // The operator typed `text` into counter box k of a side: that side's
    // score text follows at once.
    void typeBox(bool winnerSide, int k, const QString& text);
    // Validation's checks; false (with the message shown) when a code is refused.
    bool codesAccepted();
    // A winner with the lower score: true when the operator confirms it (or
    // the scores do not say so).
    bool lowerScoreConfirmed();
    // Writes `outcome` and closes; stays open when the write fails.
    void finish(const DialogOutcome& outcome);

    TableauState& state_;
    ResultForm form_;
    Write write_;
    std::optional<DialogOutcome> outcome_;

    QLabel* etiquette1_ = nullptr;
    OpponentLine* opponent_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLineEdit* texte1_ = nullptr;
    QLineEdit* texte2_ = nullptr;
    QLineEdit* texte3_ = nullptr;
    std::array<QLineEdit*, ResultForm::kBoxes> text2_{};
    std::array<QLineEdit*, ResultForm::kBoxes> text5_{};
    std::array<QLabel*, ResultForm::kLabels> label1_{};
    QPushButton* commande1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

}  // namespace tableau
