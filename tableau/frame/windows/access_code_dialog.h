#pragma once
// AccessCodeDialog: the small modal dialog in which the operator types the access
// code when the settings lock result writing at start. Its answer sets
// gModifAutorisee and the menus Paramêtres, Pts and Classement
// (AccessCode::validate); it closes after one answer, right or wrong, and
// only then: it has no close box and Escape does nothing.
//
// Built once at start whether or not it is shown (its load step runs then).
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

    TableauState& state_;
    MenuBar& menus_;
    bool answered_ = false;
    bool right_ = false;
    QLabel* label1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QLabel* label2_ = nullptr;
};

}  // namespace tableau
