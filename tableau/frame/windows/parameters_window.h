#pragma once
// ParametersWindow ("Paramêtres"): the competition parameters of Tableau.ini
// that the operator may change: fight clock, teams, statistics, the
// competition system, the judogi colour, the mat, the names of the mat's
// other computers and the language.
//
// It shows TableauState::parametres (ParametersModel), which applies the
// coupling rules box by box; there is no Cancel: closing the window in any
// way (its button "Fermer", close box, Escape) writes the settings once. The main
// window then reads them back and runs its load step (MainWindow::param_Click).
//
// A language chosen in the list is the window's language at once; the
// program takes it when the window closes. Opened while the settings hold no
// language (the program's first start), the window also says which
// competition system the program runs.
//
// Created once at start, hidden; filled at each opening. Does not own the
// state. One UI thread.

#include "tableau/frame/parameters_model.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tableau {

struct TableauState;

class ParametersWindow : public QDialog {
    Q_OBJECT
public:
    explicit ParametersWindow(TableauState& state, QWidget* parent = nullptr);

    // Form_Load: fills the model from the module state and shows it, texts
    // translated.
    void Form_Load();

    // Writes the settings once (Form_Unload), then closes.
    void done(int result) override;

    // What the last closing wrote.
    const ParametersModel::Closing& closing() const { return closing_; }

    QCheckBox* Check1(int index) const { return check1_[std::size_t(index)]; }
    QListWidget* List1() const { return list1_; }
    QLineEdit* Text1() const { return text1_; }
    QLineEdit* Text2(int index) const { return text2_[std::size_t(index)]; }
    QLabel* Label1() const { return label1_; }
    // The competition system, shown at the first start.
    QLabel* SystemNote() const { return systemNote_; }
    QLabel* Label3(int index) const { return label3_[std::size_t(index)]; }
    QPushButton* Fermer() const { return fermer_; }

private:
    void showModel();
    // List1_Click: the captions in the language at `row`.
    void showLanguage(int row);
    void translate();
    void showSystem();
    // The texts in the language the list shows.
    int textColumn() const;

    TableauState& state_;
    ParametersModel::Closing closing_;
    bool closed_ = true;
    std::array<QCheckBox*, ParametersModel::kNombreCases> check1_{};
    std::array<QString, ParametersModel::kNombreCases> designTexts_;
    QListWidget* list1_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* text1_ = nullptr;
    std::array<QLabel*, ParametersModel::kNombreNomsOrdinateur> label3_{};
    std::array<QString, ParametersModel::kNombreNomsOrdinateur> label3Design_;
    std::array<QLineEdit*, ParametersModel::kNombreNomsOrdinateur> text2_{};
    QLabel* label1_ = nullptr;
    QLabel* systemNote_ = nullptr;
    QPushButton* fermer_ = nullptr;
    QString namesTip_;  // why the computer names cannot be changed
};

}  // namespace tableau
