#pragma once
// EntryGrid: the entry grid DBGrid1 of the main window's "Engagement" tab, a
// table view over the open category file (EntryGridModel) with its keys:
// Ctrl+1..9 weight class by code, Ctrl+F1 absent, Ctrl+F2 present,
// Ctrl+Insert store into the licence base, Enter fills and stores the row;
// with the header clicks, the name search and, at every move, the status-bar
// counters, the club and licence lists shown and positioned, and the flag.
//
// The companions belong to the main window and are attached here: the weight
// list (its current label is the selected weight; double click changes the
// weight; a character typed while it has the focus goes to the Nom cell of
// the grid's new line with the keys after it, so that a competitor typed
// after a click on his class is registered, and the list's type-ahead never
// moves the class chosen unseen), the club list (shown in the Club column; double click
// copies the club; header clicks sort it) over the club table's model, the
// licence list
// (shown in the Nom column) over the licence base. The status bar and the
// flag picture are the host's: the grid hands their contents over by signal.
//
// A new competitor is typed on the blank new line that always ends the grid
// (reached by moving down past the last competitor, or by a click below the
// rows). When the row being edited is stored, kept waiting as typed, or said
// to wait is EditedRowRule's to decide; every key, click and focus change,
// and everything that reads the file (storeEditedRow), asks it in one place
// (settle). In short: Enter stores the row in every column; leaving a row
// stores it, a competitor typed into the new line as Enter stores him (the
// licence holder looked up, or the red line of a guest); a competitor typed
// into the new line and not yet entered waits in his row while the operator
// turns to another control, window or menu, and the keys typed in the
// weight list or the licence list come back to his cell. The new line is
// written only once something is typed in it, and Escape empties it again.
// Enter on the new line stores it and moves to the next new line, so what is
// typed next starts another competitor. A row's menu opened on another row
// while a competitor typed waits leaves the cursor on him: the menu is the
// row's it was opened on.
//
// When the model reads its file again (a sort, the name search, the rows
// another PC wrote) the cursor stays on the competitor and column it was on
// (on the new line if it was there, or if he is no longer in the file).
// Ctrl+Delete, or the menu of a right click on a row or its number, deletes
// the current competitor after a question naming him, unless his class's
// draw holds him: the operator is then told to mark him absent, and why.
// Where the draw may hold him (it holds a namesake of his club), the
// question says so.
//
// Owns its delegate only; the model, the companions and the licence base are
// the host's and must outlive their attachment (attach null to detach).
// Messages go through platform::Dialogs. One UI thread.

#include "common/club_table.h"
#include "enrolda/registration/edited_row_rule.h"
#include "enrolda/registration/entry_grid_model.h"
#include "enrolda/registration/licence_nearest_form.h"

#include <QStringList>
#include <QTableView>

#include <functional>
#include <optional>

class QAbstractItemView;
class QAction;
class QMenu;
class QWidget;

namespace platform {
class DbfTableModel;
}

namespace enrolda {

class EntryGridDelegate;
class EntryGridModel;
class LicenceBase;

class EntryGrid : public QTableView {
    Q_OBJECT
public:
    // A UI text by number under form key "SAISIE", with the design text as default.
    using TextLookup = std::function<QString(int number, const QString& design)>;

    explicit EntryGrid(QWidget* parent = nullptr);

    // Binds the grid to `model`, shown through `shown` when given (a proxy
    // that keeps rows and columns in place, such as translated headings).
    void bind(EntryGridModel* model, QAbstractItemModel* shown = nullptr);
    EntryGridModel* entryModel() const { return model_; }

    void setWeightList(QAbstractItemView* list);
    // `clubs`: the club table's model under the list's model (the list may
    // show it through a sorting proxy).
    void setClubList(QAbstractItemView* list, platform::DbfTableModel* clubs);
    // A cell being typed stays open while the licence list has the focus
    // (a homonym clicked there), and the keys typed there go on into it.
    void setLicenceList(QWidget* list);
    // Null turns the licence features off (a base that could not be opened).
    void setLicenceBase(LicenceBase* base) { licenceBase_ = base; }
    // The panel labels are looked up once per lookup set, not at every move.
    void setTextLookup(TextLookup texts);
    // The base folder (a path of this system) holding FLAGS.
    void setBaseFolder(const QString& folder) { baseFolder_ = folder; }
    // gSaisieChargee: the main window has loaded; the licence look-ups wait for it.
    void setLoaded(bool loaded) { loaded_ = loaded; }

    // Whether a cell is being typed into, or the row the cursor is on holds
    // edits not stored yet: reading the file again now would drop them.
    bool typing() const;

    // What reads or writes the category file asks this first: the row being
    // edited is stored, the cell being typed with it, unless it is a
    // competitor typed into the new line and not yet entered, who waits.
    // True when the file holds what the grid shows. What went wrong, or that
    // he waits and how to go on, is told in a message, or put in `why` when
    // it is given (no message then). `leaving`: the entry tab, its category
    // or the program is left, which stores him too, as Enter does.
    bool storeEditedRow(QString* why = nullptr, bool leaving = false);

    // The status bar's texts before a category is open, in the language of
    // the text lookup.
    QStringList initialPanels() const;

    // Command5: name order, then the first competitor at or after the name asked.
    void Command5_Click();
    // Double click in the weight list: asks, then changes the weight class.
    void DBList1_DblClick();
    // Double click in the club list: asks, then copies the club into the row.
    void DBGrid2_DblClick();
    // Moving to another row or column: counters, lists, flag.
    void DBGrid1_RowColChange();
    // Tells which texts of a licence just registered took their nearest
    // Windows-1252 form; nothing when none did.
    void tellNearestForms(const QList<NearestFormChange>& changes);
    // What that says: a heading line, then one line a text.
    QStringList nearestForms(const QList<NearestFormChange>& changes) const;
    // The counters of the bound category as it stands, with no row chosen:
    // its total, and nothing per weight or code.
    void showCategoryCounters();
    // Deletes the current competitor, or the one of the row's menu (see
    // above); the new line being typed into is only emptied.
    void deleteCurrentRow();
    // The menu of a right click on a row: "Supprimer ce combattant".
    QAction* deleteAction() const { return deleteAction_; }

Q_SIGNALS:
    // The four status-bar panels' texts.
    void statusPanelsChanged(const QStringList& panels);
    // The flag picture to show; empty for none.
    void flagChanged(const QString& path);
    // The licence look-up moved the licence base's current row.
    void licenceMoved();
    // Enter in the Nom column with the licence base open: `typed` is the
    // name the row holds, `licenceTaken` whether a licence holder's identity
    // was taken for it (the name typed is the start of his).
    void nameEntered(const QString& typed, bool licenceTaken);
    // Enter in the Nom column named the holder of licence `number`, `nom`,
    // whom another row of the category file holds already: nothing was taken
    // or stored, and the cell keeps what was typed.
    void holderAlreadyInFile(const QString& number, const QString& nom);
    // A write found another category file at the path (replaced on disk)
    // and wrote nothing: the file is to be opened again. Sent after the
    // message, once the grid's event is over.
    void categoryFileReplaced();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void updateGeometries() override;

private:
    // The one place where the row being edited is stored, kept waiting or
    // said to wait: EditedRowRule's decision for `event` on the row of
    // `cell`, carried out. True when the event may go on as it would; false
    // when the row waits, or its store failed or was refused (told, or put
    // in `why` when given).
    bool settle(EditedRowRule::Event event, const QModelIndex& cell, QString* why = nullptr);
    EditedRowRule::Row editedRow(const QModelIndex& cell) const;
    // The focus gone from the grid to `now` for `reason`: to another control
    // of this window, or away to a window, menu or list it comes back from.
    EditedRowRule::Event focusEvent(QWidget* now, Qt::FocusReason reason) const;
    // Enter's steps on the row of `cell` (the club list's club, the licence
    // holder the name names, the selection rule), then the store. False when
    // the row stays as typed (a holder refused, a write failed): its cell is
    // open again.
    bool storeAsEnter(const QModelIndex& cell, QString* why);
    // What is said of the competitor typed into row `row` of the new line.
    QString waitingText(int row) const;
    // The cell being typed, when one is open.
    QWidget* openCell() const;
    QString text(int number, const QString& design) const;
    void showCounters(const EntryGridModel::Counters& counts);
    // The counts of the competitor and column under the cursor.
    void showCurrentCounters();
    void handleShortcut(int key);
    void handleEnter();
    // Enter's licence step in the Nom column of `row`: the holder the text
    // names taken (taken: whether he was). False when he is refused, being
    // in the file already, or the file cannot be read: the row is to stay
    // as typed, nothing stored.
    bool takeHolder(int row, bool* taken);
    // The cell `index` open again for typing, the cursor after its text.
    void typeOnIn(const QModelIndex& index);
    void finishEditor(QWidget* editor);
    void typed(int column, const QString& text);
    // Writes the pending row; false (told, or put in `why`) when it cannot.
    bool commitRow(QString* why = nullptr);
    // To the new line, storing the line being typed first.
    void goToNewLine();
    // A character typed into the weight list: to the new line's Nom cell,
    // where it starts the competitor's name.
    void typeIntoNewLine(const QKeyEvent& key);
    void positionClubList(const QString& club);
    // The club list's current row as the list shows it. Precondition: it has one.
    common::ClubTable::Club clubOfList() const;
    void tell(const QString& message);
    // Tells a failed write; a category file replaced on disk is opened again.
    void tellFailure(const platform::Error& error);
    // Whether stored row `row` is to be deleted: not when its class's draw
    // holds him (told), else as the operator answers the question naming him.
    bool deletionConfirmed(int row);
    // Deletes row `row`, another than the cursor's, leaving the cursor and
    // the cell being typed where they are.
    void deleteOtherRow(int row);
    // Around a re-read of the file: where the cursor stood, and back there.
    void keepCell();
    void restoreCell();
    // The menu of row `row` at `global`, the cursor moved onto it first
    // unless a competitor typed waits where it stands.
    void showRowMenu(int row, const QPoint& global);

    EntryGridModel* model_ = nullptr;
    EntryGridDelegate* delegate_ = nullptr;
    QAbstractItemView* weightList_ = nullptr;
    QAbstractItemView* clubList_ = nullptr;
    platform::DbfTableModel* clubs_ = nullptr;
    QWidget* licenceList_ = nullptr;
    LicenceBase* licenceBase_ = nullptr;
    TextLookup texts_;
    QStringList panelLabels_;
    QString baseFolder_;
    bool loaded_ = false;
    QList<QMetaObject::Connection> weightConnections_;
    QList<QMetaObject::Connection> clubConnections_;
    QList<QMetaObject::Connection> modelConnections_;
    QAction* deleteAction_ = nullptr;
    QMenu* rowMenu_ = nullptr;
    // The row of the menu open on another row than the cursor's; -1 when the
    // menu is the cursor's row's.
    int menuRow_ = -1;
    // The cell kept across a re-read: the competitor (his file record and
    // values; -1 on the new line) and the column; nothing kept when the
    // cursor had no cell.
    struct KeptCell {
        int record = -1;
        QStringList stored;  // the competitor's values as the file held them
        bool newLine = false;
        int column = 0;
    };
    std::optional<KeptCell> kept_;
    // How far the grid may scroll beyond its last row, so that a deletion near
    // the end does not pull the rows above down under the mouse; given up
    // once the operator scrolls up past them.
    int scrollBeyondEnd_ = 0;
};

}  // namespace enrolda
