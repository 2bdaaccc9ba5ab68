#pragma once
// ParametersWindow ("Paramêtres"), the parameters window: the settings of
// Enrolda.ini that the operator may change (language, level, pool and
// repechage options, the three folders) and two grids over the weight-category
// and club tables of the system folder.
//
// Its controls show EnroldaState::parametres as the settings readers left
// them; closing the window in any way ("End", the close box, Escape) saves:
// the row being typed into a table is stored first (a refused row keeps the
// window open unless the operator lets it go), then the keys are written
// back (a failed write is told, and what was written stays), and the
// settings are read again. The tables take new rows and delete rows
// (ReferenceTableGrid over WeightTableModel and ClubTableModel).
//
// A language chosen in the list is the window's language at once, and that
// of the boxes it shows (closing saves it, as every choice). Opened while the
// settings hold no language (the program's first start), the window also
// says which competition system the program runs.
//
// The tables are those of the system folder the window shows: once the
// operator has typed another folder into its box and left the box, the
// grids show that folder's tables (a row still being typed is stored first,
// into the tables it was typed into), and a line above them names the folder
// they edit.
//
// Does not own the state. Shown modally through platform::Dialogs by the main
// window, which reloads itself afterwards. One UI thread.

#include "enrolda/frame/enrolda_state.h"
#include "enrolda/frame/enrolda_texts.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace enrolda {

class ClubTableModel;
class ReferenceTableGrid;
class WeightTableModel;

class ParametersWindow : public QDialog {
    Q_OBJECT
public:
    explicit ParametersWindow(EnroldaState& state, QWidget* parent = nullptr);
    ~ParametersWindow() override;

    // Saves once, then closes.
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showGrid(ReferenceTableGrid* frame, bool shown);
    // List1_Click: the window and its boxes speak the language at `row`.
    void showLanguage(int row);
    void Form_Load();
    void showControls();
    void translate(QStringList& failures);
    // The competition system the boxes name, in the line above them.
    void showSystem(EnroldaTexts& texts);
    void translateGrids();
    // Binds the grids to the tables of `folder` (a path of this system);
    // what cannot be opened goes to `failures`, its grid left empty.
    void bindGrids(const QString& folder, QStringList& failures);
    // The grids follow the folder typed into the system folder's box.
    void followSystemBox();
    void showFailures();
    void showTablesFolder();
    void takeControls();
    void Command1_Click();

    EnroldaState& state_;
    bool saved_ = false;
    bool firstStart_ = false;
    // The system folder whose tables the grids edit, and the box's text
    // that named it.
    QString tablesFolder_;
    QString tablesBox_;
    // The line that names that folder, %1 standing for it.
    QString tablesNoteText_;
    // Why the captions are not translated; why a table cannot be edited.
    QStringList textFailures_;
    QStringList tableFailures_;

    QLabel* warning_ = nullptr;
    QLabel* systemNote_ = nullptr;  // the competition system, at the first start
    QLabel* tablesNote_ = nullptr;
    QLabel* label1_ = nullptr;
    QListWidget* list1_ = nullptr;
    QLabel* label2_ = nullptr;
    QListWidget* list2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QPushButton* option1Double_ = nullptr;
    QPushButton* option1Simple_ = nullptr;
    QButtonGroup* repechageKind_ = nullptr;
    QLabel* masterNote_ = nullptr;
    QGroupBox* frame6_ = nullptr;
    QCheckBox* check5_ = nullptr;
    QGroupBox* frame5_ = nullptr;
    QLabel* label8_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QLabel* label3_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLabel* label4_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLabel* label5_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QCheckBox* check4_ = nullptr;
    ReferenceTableGrid* grid1_ = nullptr;
    ReferenceTableGrid* grid2_ = nullptr;
    QPushButton* command1_ = nullptr;

    std::unique_ptr<WeightTableModel> data1_;
    std::unique_ptr<ClubTableModel> data2_;
};

}  // namespace enrolda
