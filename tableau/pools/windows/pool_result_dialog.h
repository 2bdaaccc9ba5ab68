#pragma once
// PoolResultDialog, the result dialog of a final or bronze bout of two pools
// (without the fight clock): the clicked fighter's name and his opponent's, the two score texts
// with their counters, "Validation", "Annuler" and "Effacer". The counters
// and texts live in a PoolResultModel; Validation hands the two texts to
// the callback, which writes the bout (PoolSheet::validateResultDialog) and
// gives back what to tell the operator; it closes once the bout is written,
// or when it cannot be from here (no right, or decided on another PC since
// the block was read). A count typed into a counter box is
// in its side's score text at once; one that is not a digit from 0 to 9 is
// refused at Validation with the reason. A winner whose score is the lower
// is asked about once, as in a bracket fight's dialog; on No nothing is
// written and the dialog stays open.
//
// Created for one bout and destroyed after it (Affiche_Resultat_Poule); no
// close box: only its buttons close it. One UI thread.

#include "tableau/frame/tableau_state.h"
#include "tableau/pools/pool_notice.h"
#include "tableau/pools/pool_result_model.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tableau {

class ClickLabel;
class OpponentLine;

class PoolResultDialog : public QDialog {
    Q_OBJECT
public:
    using Validate = std::function<PoolOutcome(const QString& winnerScore, const QString& loserScore)>;
    // Shows its own notices through `notify`.
    using Notify = std::function<void(QWidget* parent, const PoolNotice& notice)>;

    PoolResultDialog(const TableauState& state, Validate validate, Notify notify, QWidget* parent = nullptr);

    // Affiche_Resultat_Poule's filling: the winner side's name, and his club
    // (Text1), league (Text3) and code (Text4), shown and never typed over,
    // as in a bracket fight's dialog.
    void fill(const QString& name, const QString& club, const QString& ligue, const QString& code);
    // The other fighter of the bout, under the clicked one.
    void showOpponent(const QString& name);

    QLabel* Etiquette1() const { return etiquette1_; }
    OpponentLine* opponent() const { return opponent_; }
    QLineEdit* Text1() const { return text1_; }
    QLineEdit* Text3() const { return text3_; }
    QLineEdit* Text4() const { return text4_; }
    QLineEdit* Texte1() const { return texte1_; }
    QLineEdit* Texte2() const { return texte2_; }
    QLineEdit* Text2(int k) const { return text2_[std::size_t(k)]; }
    QLineEdit* Text5(int k) const { return text5_[std::size_t(k)]; }
    ClickLabel* Label1(int k) const { return label1_[std::size_t(k)]; }
    QPushButton* Commande1() const { return commande1_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }

    // Escape and the window's close do nothing: the operator chooses a button.
    void reject() override {}

private:
    void Label1_MouseDown(int index, Qt::MouseButton button);
    void Commande1_Click();
    // Validation's test of the typed counts; false (with the reason shown)
    // when one is refused.
    bool countsAccepted();
    void showModel();

    const TableauState& state_;
    PoolResultModel model_;
    Validate validate_;
    Notify notify_;
    QLabel* etiquette1_ = nullptr;
    OpponentLine* opponent_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLineEdit* texte1_ = nullptr;
    QLineEdit* texte2_ = nullptr;
    QLineEdit* texte3_ = nullptr;
    std::array<QLineEdit*, PoolResultModel::kCounters> text2_{};
    std::array<QLineEdit*, PoolResultModel::kCounters> text5_{};
    std::array<ClickLabel*, 2 * PoolResultModel::kCounters> label1_{};
    QPushButton* commande1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

}  // namespace tableau
