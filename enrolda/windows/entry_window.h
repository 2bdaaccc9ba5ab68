#pragma once
// EntryWindow, Enrolda's main window ("Inscription et tirage au sort"): the competition tab
// (CompetitionTab: the folder, the sex, age group and draw mode, the two
// title lines), the entry tab (EntryTab) and the draw tab, and the toolbar
// that opens the other windows. It opens the category the operator chose for
// every tab, starts the draw, the side tools and the results.
//
// What it does to files and settings lives in EnroldaState's plain classes
// (the settings readers, CategorySession); the entry tab keeps the grids and
// the models that bind them (Data1: weight classes, Data2: the open category
// file under the entry grid, Data3: the club table, Data7: the licence list
// over the licence base); the draw reads the category file as stored.
// Messages go through platform::Dialogs. Controls carry the names other
// windows and tests use (Option1_0, Option2_2, SSTab1, Text1, DBGrid1, Text4,
// ...); toolbar actions are named by their keys.
//
// Owns its tabs, and through its entry tab the licence base while it is open
// (a base that cannot be opened turns the licence features off until the next
// load). The entry tab is built when a category is first opened: the program
// starts on the competition tab, and the grids, the licence base and the club
// table it reads then only slowed the start. Owns the draw's working tables (WeightClassDraw) and the draw chain.
// Does not own the state, which must outlive it. One UI thread.

#include "enrolda/frame/edition_pictures.h"
#include "enrolda/frame/enrolda_state.h"
#include "enrolda/registration/entry_tab_files.h"
#include "platform/dbf_table.h"

#include <QList>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QPrinter;

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSortFilterProxyModel;
class QStatusBar;
class QTabWidget;
class QTableView;
class QToolBar;

namespace platform {
class DbfTableModel;
class SystemClock;
class SystemRandomSource;
}

namespace enrolda {

class BracketScreens;
class CompetitionTab;
class DrawController;
class EntryTab;
class FolderList;
class HeadingProxyModel;
class LicenceBase;
class LicenceListModel;
class WeightClassDraw;
class WeightClassModel;

class EntryWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit EntryWindow(EnroldaState& state, QWidget* parent = nullptr);
    ~EntryWindow() override;

    // The load: reads the settings, sets the start state of the controls and
    // translates the captions. Run at construction.
    void Form_Load();

    // At the program's first start (no language in the settings) the
    // parameters window opens, for the operator to choose the language.
    void askLanguageAtFirstStart();

    // Widgets and models the tests read; the entry tab's are null until a
    // category is first opened.
    FolderList* folderList() const;
    WeightClassModel* data1() const;
    platform::DbfTableModel* data2() const;
    // The licence base; null while it is not open (licence features off).
    // Opened at the load, before the entry tab is built.
    LicenceBase* licenceBase() const;
    LicenceListModel* data7() const;

    // The printer the draw's count window and bracket sheets share; null when
    // none is set up. Made when a draw first needs it, not with the window:
    // looking the printers up may wait on the print service.
    QPrinter* printer();
    // Whether the machine has a printer, for the count window and the draw's
    // sheets alike; PrintDestination::printerAvailable unless a test says
    // otherwise.
    void setPrinterCheck(std::function<bool()> check);

Q_SIGNALS:
    // The operator closed the window or chose "Fin du Programme".
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The entry tab, built the first time it is needed: loaded over the
    // files the load opened, translated, and the window widened for its
    // grids.
    EntryTab& entryTab();
    // The entry tab's row being typed stored (commitGrid), or stored as the
    // tab is left (leaveGrid); a tab not built yet holds nothing typed.
    bool commitGrid();
    bool leaveGrid(QString* why = nullptr);
    void buildDrawTab(QWidget* tab);
    void buildToolbar();
    // The parameters window, then the load again; the open category stays
    // open unless the settings no longer offer it (categoryStillShown).
    void showParameters();
    void load(bool keepCategory);
    // Whether the settings just read still offer the open category: its age
    // option shown at the level chosen, under the same age code.
    bool categoryStillShown() const;
    // The settings' name of the open age group (the third option, Age=),
    // which its results head its classes with; empty for the other options.
    QString ownAgeGroupName() const;

    void Option2_Click(int index);
    void SSTab1_Click(int tab);
    void Toolbar1_ButtonClick(QAction* button);

    void setToolbarButtons(bool firstFourteen);
    void clearChoice();
    void translateCaptions(QStringList& failures);
    void startDraw();
    // The count window's way back from a draw: the competition tab, its
    // sex and age kept, on the draw method.
    void showDrawMethod();
    // The opening size: every grid column whole where the screen allows,
    // once the entry tab is built; never smaller than the window is.
    void fitToContent();
    void showLists();
    // "Résultats": the grouping window over the open category's age group.
    void showResults();
    // The side tools of the toolbar; each stores the row being typed first
    // and leaves the grid and the licence list showing what it changed.
    void importCategory();
    void exportSelection();
    void deleteFile();
    void importLicences();
    void applyEditionPictures();
    void report(const QString& text);

    EnroldaState& state_;

    QToolBar* toolbar_ = nullptr;
    QList<QAction*> keyedButtons_;
    QTabWidget* tabs_ = nullptr;
    CompetitionTab* competition_ = nullptr;
    std::array<QLabel*, EditionPictures::kPictureCount> images_{};

    // The page of the entry tab, and the tab on it once built.
    QWidget* entryPage_ = nullptr;
    EntryTab* entry_ = nullptr;
    // The files a load opened for the entry tab before it was built, handed
    // to it then: what cannot be opened is told at the load, as the tab
    // would tell it.
    EntryTabFiles startFiles_;

    std::unique_ptr<WeightClassDraw> tirage_;
    std::unique_ptr<platform::SystemRandomSource> random_;
    std::unique_ptr<platform::SystemClock> clock_;
    std::function<bool()> printerCheck_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<BracketScreens> screens_;
    std::unique_ptr<DrawController> draw_;
    // Set while the tab goes back to the competition tab to choose the draw
    // method: the category chosen stays.
    bool keepChoice_ = false;
};

}  // namespace enrolda
