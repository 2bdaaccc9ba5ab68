#pragma once
// AccessCodeDialog: the small modal dialog in which the operator types the access
// code when the settings lock result writing at start. The code sets
// gModifAutorisee and the menus Paramêtres, Pts and Classement
// (AccessCode::validate) and closes it. A wrong code is told so on the
// dialog, which stays open to type it again; "Sans modifier" closes it
// without the code (results stay locked, Paramêtres hidden), for a PC that
// only follows the mat. It has no close box and Escape does nothing.
//
// Built once at start whether or not it is shown (its load step runs then);
// askAgain() opens it again when a locked PC tries to write a result.
// Does not own the state or the menu bar. One UI thread.

#include "tableau/frame/access_code.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tableau {

class MenuBar;
struct TableauState;

class AccessCodeDialog : public QDialog {
    Q_OBJECT
public:
    AccessCodeDialog(TableauState& state, MenuBar& menus, QWidget* parent = nullptr);

    QLabel* Label1() const { return label1_; }
    QLineEdit* Text1() const { return text1_; }
    QPushButton* Command1() const { return command1_; }
    QLabel* Label2() const { return label2_; }
    // What the dialog tells the operator: a wrong code, or why it is asked again.
    QLabel* Label3() const { return label3_; }
    QPushButton* Command2() const { return command2_; }  // "Sans modifier"

    // Shows the dialog again, saying that writing a result needs the code;
    // true when the code was given.
    bool askAgain();

    // Whether the last answer was the code.
    bool accepted() const { return right_; }

Q_SIGNALS:
    // The answer changed gModifAutorisee and the menus.
    void validated();

public Q_SLOTS:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void valide(AccessCode::By by);
    void withoutCode();
    void answer(bool right, AccessCode::By by);

    TableauState& state_;
    MenuBar& menus_;
    bool answered_ = false;
    bool right_ = false;
    QLabel* label1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QPushButton* command2_ = nullptr;
};

}  // namespace tableau
