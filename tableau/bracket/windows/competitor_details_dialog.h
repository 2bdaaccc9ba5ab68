#pragma once
// The competitor details of a bracket label (Form3): name, club,
// inter-region code, league and grade, corrected in the clicked record or,
// with "Changer Tous", in every record that bears the loaded name; the
// button "Victoires" opens the competitor's list of wins (a route filled by
// the reports).
//
// Works on its own copy of the record loaded at opening. Modal, shown
// through platform::Dialogs. One UI thread.

#include "tableau/bracket/competitor_details.h"
#include "tableau/frame/tableau_state.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tableau {

class CompetitorDetailsDialog : public QDialog {
    Q_OBJECT
public:
    // `record` is the record of the label (gRecEtiquette) as read at the click.
    // `victories` must be given (the program stops without it).
    CompetitorDetailsDialog(TableauState& state, common::DrawFile& file, int record,
                            const common::Enreg_Tirage& loaded, std::function<void(QWidget*)> victories,
                            QWidget* parent = nullptr);

    QLineEdit* Text(int k) const;  // Text1 .. Text5 for k = 1..5
    QLabel* Label1() const { return label1_; }
    QCheckBox* Check1() const { return check1_; }
    QPushButton* Command1() const { return command1_; }  // OK
    QPushButton* Command2() const { return command2_; }  // Annuler
    QPushButton* Command3() const { return command3_; }  // Victoires

    // The name the label shows after OK (the name box as typed).
    QString nameShown() const;

    void Command1_Click();
    void Command3_Click();
    void Label1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TableauState& state_;
    common::DrawFile& file_;
    int record_;
    QString nomCharge_;
    std::function<void(QWidget*)> victories_;
    QLabel* label1_ = nullptr;
    QLineEdit* texts_[5] = {};
    QCheckBox* check1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
};

}  // namespace tableau
