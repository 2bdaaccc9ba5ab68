#pragma once
// EntryTab, the entry window's "Engagement" tab: the licence-number box
// (Text4, LicenceNumberBox, with the list of the numbers it refused) and the
// competitor's name, the seed button, the flag of the
// competitor's country, the weight list (DBList1 over Data1), the entry grid
// (DBGrid1 over Data2, the open category file), the club list (DBGrid2 over
// the club table), the licence list (LicencePanel), the line over the grid
// that says it is filtered, the line that says a name entered took no
// licence, the hint line and the status panels.
//
// Owns the models it binds and, through its LicencePanel, the licence base.
// Does not own the state, which must outlive it. Messages go through
// platform::Dialogs, over the window the tab is in. One UI thread.

#include "enrolda/frame/enrolda_state.h"
#include "enrolda/registration/entry_grid_model.h"
#include "enrolda/registration/entry_tab_files.h"
#include "platform/dbf_table.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSortFilterProxyModel;
class QStatusBar;
class QTableView;
class QTimer;

namespace platform {
class DbfTableModel;
class FileWatch;
}

namespace enrolda {

class EnroldaTexts;
class EntryGrid;
class HeadingProxyModel;
class LicenceBase;
class LicenceListModel;
class LicenceNumberBox;
class LicencePanel;
class WeightClassModel;

class EntryTab : public QWidget {
    Q_OBJECT
public:
    explicit EntryTab(EnroldaState& state, QWidget* parent = nullptr);
    ~EntryTab() override;

    WeightClassModel* data1() const { return data1_; }
    // The open category file's model; null while none is bound.
    platform::DbfTableModel* data2() const { return data2_.get(); }
    // The licence base; null while it is not open (licence features off).
    LicenceBase* licenceBase() const;
    LicenceListModel* data7() const;

    // The load's part: the grid takes the settings read, the licence base
    // and the club table are opened again. What fails is added to `failures`.
    void load(QStringList& failures);
    // The same over the files a load already opened for the tab, what could
    // not be opened told then (entry_tab_files.h).
    void load(EntryTabFiles files);
    // The captions, headings and hint in the language of `texts`.
    void translate(EnroldaTexts& texts);
    // The open category's file under the grid (a file cut short is offered
    // its repair first), its rows in `ordering`.
    void bindCategory(const EntryGridModel::Ordering& ordering = {});
    // The same, read again (replaced on disk, or the settings changed): the
    // grid keeps its order and the cursor stays on the competitor it stood
    // on, found by his name and licence number (a copy put in the file's
    // place may number its records otherwise), and on its column; on the
    // new line if he is no longer there, so that what is typed next lands on
    // nobody else.
    void bindCategoryAgain();
    // The grid follows its category file as other PCs write it: at once
    // when the disk tells of a change, and every platform::kRereadPeriodMs
    // where it does not (a shared disk). Rows added, changed or deleted
    // elsewhere are shown in the grid's order, the cursor on its competitor;
    // a file replaced by a copy is opened anew. Nothing is read while a cell
    // is typed or a row holds edits not stored, nor while a window or menu
    // of this program waits for the operator: the next notice or tick does
    // it. A file that cannot be read is left for the next tick, unsaid (the
    // next write says it).
    void followCategory();
    // The periodic reading, for tests.
    QTimer* followTimer() const { return followTimer_; }
    // After bindCategory for a category just chosen: its weight classes, the
    // weight list shown, the licence list read again at its first row, the
    // columns of the level.
    void showCategory();
    // The open category shown with the settings just read, at the cell the
    // operator stood on.
    void showOpenCategoryAgain(QStringList& failures);

    // The licence base folder of the settings.
    QString baseFolder() const;
    void openLicenceBase(QStringList& failures);
    // Closes the tab's connection to the licence base.
    void releaseLicenceBase();

    // Before the category file is read or written elsewhere: the grid's row
    // being edited is stored, the cell being typed with it, unless it is a
    // competitor typed into the new line and not yet entered, who waits.
    // False when he waits or the row cannot be written: told, or put in
    // `why` when it is given.
    bool commitGrid(QString* why = nullptr);
    // The same when the tab, its category or the program is left: a
    // competitor typed into the new line is stored as Enter stores him.
    bool leaveGrid(QString* why = nullptr);
    // The grid reads the category file again.
    void rereadCategory();
    // "Trier": the grid shows only the rows equal to its current cell in its
    // current column; nothing without a current cell.
    void sortByCurrentCell();
    // The lookup of the entry window's texts, in the language of the settings.
    EntryGridModel::TextLookup textLookup();

    // The width the tab needs to show every shown column of its grids whole.
    int contentWidth() const;
    // Gives the grids the widths contentWidth counts; only where the screen
    // holds them.
    void widenToContent();

private:
    // The club list over `clubs`; empty without.
    void bindClubTable(std::unique_ptr<platform::DbfTableModel> clubs);
    // The licence features on over `base`, or off without one.
    void attachLicenceBase(std::unique_ptr<LicenceBase> base);
    // Tells the operator that the category file is cut short and, when asked
    // to, repairs it; the table to bind: the repaired one, or `damaged`
    // (read-only) when it stays as it is.
    platform::Result<platform::DbfTable> offerRepair(const platform::DbfTable& damaged);
    void showFlag(const QString& path);
    // The hint line under the grid, for the weight class selected.
    void showEntryHint();
    // Over the grid, while the "Trier" command filters it: which rows it
    // shows, and how to show them all again; nothing otherwise.
    void showFilter();
    // Under the grid, the name just entered that took no licence; nothing
    // once a licence is taken.
    void showNameNotice(const QString& typed, bool licenceTaken);
    void applyLevelToGrids();
    int entryGridWidth() const;
    int sideWidth() const;
    void report(const QString& text);

    EnroldaState& state_;

    QGroupBox* dbGrid1Frame_ = nullptr;
    EntryGrid* dbGrid1_ = nullptr;
    QListView* dbList1_ = nullptr;
    QTableView* dbGrid2_ = nullptr;
    LicencePanel* licences_ = nullptr;
    LicenceNumberBox* box_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QPushButton* command5_ = nullptr;
    QStatusBar* statusBar1_ = nullptr;
    QList<QLabel*> panels_;
    QLabel* image9_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* notice_ = nullptr;
    QLabel* filter_ = nullptr;

    WeightClassModel* data1_ = nullptr;
    std::unique_ptr<platform::DbfTableModel> data2_;
    std::unique_ptr<platform::DbfTableModel> data3_;
    HeadingProxyModel* grid1Headings_ = nullptr;
    QSortFilterProxyModel* clubOrder_ = nullptr;
    platform::FileWatch* watch_ = nullptr;
    QTimer* followTimer_ = nullptr;
    bool following_ = false;
    HeadingProxyModel* grid2Headings_ = nullptr;
};

}  // namespace enrolda
