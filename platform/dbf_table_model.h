#pragma once
// DbfTableModel: a Qt table model over one dBASE table, for grids bound to it.
//
// Rows are the records not marked deleted, in file order; columns are the
// table's fields, or the chosen subset in the chosen order. The model keeps a
// copy of the rows read at the last refresh(); edits go into one pending row
// and reach the file only when that row is committed (submitRow(), or the
// view's submit() when the current row changes), the way a bound grid stores
// a row. A new row (insertRows at the end) stays pending until committed and
// is then appended to the file. Editing another row commits the pending one
// first; when that fails the edit is refused and lastError() says why. A new
// row with nothing typed in it is not appended by a commit: it stays pending
// until it is edited or reverted, as a grid's empty new line is no record.
//
// Rows are in file order unless a row order is set; the order is applied at
// every refresh() and lasts until it is changed, and a row appended by a
// commit stays at the end until the next refresh().
//
// A row filter, likewise applied at every refresh(), leaves rows out of the
// model; they are still read, so forEachStoredRow() sees the whole file.
// Model rows map to their file rows either way (recordOfRow), so an edit
// made while filtered is written to its own record.
//
// With the new line on (setNewLine), the model always ends with one blank
// row, as a bound grid shows its empty line to type a new record into:
// typing into it makes it the new pending row; storing that row appends it
// and a blank line follows it again; reverting it leaves the blank line. The
// blank line has no record and is never written while nothing is typed in it.
//
// A model may follow its file as other programs write it (follow()): the
// file is read, and only when its rows differ from those held are they taken,
// in the model's order and filter, so that a view reset only for a change.
//
// Subclasses may complete a row just before it is written (prepareStore),
// the way a bound grid's before-update event fills defaults, and refuse a row
// or a deletion that would break a rule of their table (checkStore,
// checkDelete).
//
// Owns: its DbfTable (a copy naming the file) and the cached rows. Threading:
// the user-interface thread only. refresh() drops a pending row: commit it
// first to keep it.

#include "platform/dbf_table.h"
#include "platform/result.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

class DbfTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `columns`: field indexes to show, in order; empty shows every field.
    // Precondition: every index names a field of `table`. Call refresh() to
    // load the rows.
    explicit DbfTableModel(DbfTable table, QList<int> columns = {}, QObject* parent = nullptr);

    const DbfTable& table() const { return table_; }
    // Field index shown in `column`.
    int fieldOfColumn(int column) const { return columns_.at(column); }
    // File row (DbfTable numbering) of model row `row`; -1 for a new pending row.
    int recordOfRow(int row) const;

    // Whether the row holding `a` comes before the one holding `b` (values
    // one per field of the table).
    using RowLess = std::function<bool(const QStringList& a, const QStringList& b)>;
    // Order of the rows from the next refresh() on; an empty order is file order.
    void setRowOrder(RowLess less) { rowOrder_ = std::move(less); }
    // Whether the row holding `values` (one per field) is shown.
    using RowFilter = std::function<bool(const QStringList& values)>;
    // Rows shown from the next refresh() on; an empty filter shows them all.
    void setRowFilter(RowFilter keep) { rowFilter_ = std::move(keep); }

    // Whether the model ends with the blank new line (see above); off by
    // default, and never on for a table opened read-only.
    void setNewLine(bool shown);
    bool hasNewLine() const { return newLine_; }
    // Model row of the new line, typed into or not; -1 when there is none.
    int newLineRow() const;

    // Reads every row not marked deleted again from the file.
    Status refresh();

    // What follow() found of the file since the model last read it.
    enum class FileChange {
        None,      // the rows as the model holds them: nothing done
        Rows,      // rows added, changed or deleted: the model read them again
        Replaced,  // another file at the path: nothing read; open it anew
    };
    // Reads the file, and when its rows differ from those the model holds
    // (another program wrote them), takes them as refresh() does, in the
    // model's order and filter. Precondition: no pending edits (they would be
    // dropped). Errors of the reading leave the model as it was.
    Result<FileChange> follow();

    // Values of model row `row`, one per field of the table, pending edits
    // included. Precondition: 0 <= row < rowCount().
    const QStringList& rowValues(int row) const { return valuesOf(row); }
    // Values of model row `row` as the file held them at the last refresh or
    // commit, without pending edits; empty for a new pending row.
    // Precondition: 0 <= row < rowCount().
    QStringList storedValues(int row) const;
    // Calls `visit` with the values of every row as stored at the last
    // refresh() or commit, the rows left out by the filter included and the
    // new pending row excluded; model rows first, in model order.
    void forEachStoredRow(const std::function<void(const QStringList& values)>& visit) const;

    bool hasPendingRow() const { return pending_.has_value(); }
    // Whether the pending row holds edits.
    bool hasPendingChanges() const { return pending_ && !pending_->changedFields.isEmpty(); }
    // Model row of the pending row, or -1.
    int pendingRow() const { return pending_ ? pending_->row : -1; }
    // Writes the pending row (append for a new row, update in place
    // otherwise). On failure the row stays pending, unchanged.
    Status submitRow();
    // Forgets the pending edits; a new pending row disappears.
    void revertRow();
    // Deletes model row `row`: its record is marked deleted in the file and
    // the row leaves the model, with its pending edits. The new line, or a
    // new row not stored yet, is only reverted. Another row's pending edits
    // stay pending. Errors (nothing deleted): checkDelete's refusal, a table
    // opened read-only, the file's. Precondition: 0 <= row < rowCount().
    Status deleteRow(int row);
    const Error& lastError() const { return lastError_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Refuses a value the field cannot hold (lastError() says why).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Only one row, at the end: the new pending row. Refused while a new row
    // with nothing typed in it is pending, and with the new line on, which
    // already is that row.
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool submit() override;
    void revert() override;

protected:
    // Called by submitRow() with the pending row's values just before they
    // are written; a field changed here is written too. Does nothing by default.
    virtual void prepareStore(int row, QStringList& values);
    // Called by submitRow() with the values prepareStore() completed; an error
    // refuses the store, and the row stays pending as it was. Accepts by default.
    virtual Status checkStore(int row, const QStringList& values) const;
    // Called by deleteRow() for a stored row; an error refuses the deletion.
    // Accepts by default.
    virtual Status checkDelete(int row) const;
    // For a subclass's own refusal of an edit.
    void setLastError(Error error) { lastError_ = std::move(error); }

private:
    struct Row {
        int record = -1;
        QStringList values;  // one per field of the table
    };
    struct Pending {
        int row = -1;
        QStringList values;
        QSet<int> changedFields;
    };
    const QStringList& valuesOf(int row) const;
    Result<QList<Row>> readRows() const;
    // The rows read, filtered and ordered, in place of the model's.
    void take(QList<Row> rows);
    bool startPending(int row);
    bool isNewRow(int row) const { return row >= rows_.size(); }

    DbfTable table_;
    QList<int> columns_;
    QList<Row> rows_;
    QList<Row> filteredOut_;
    std::optional<Pending> pending_;
    bool newLine_ = false;
    QStringList blank_;  // one empty value per field: the new line's
    RowLess rowOrder_;
    RowFilter rowFilter_;
    Error lastError_;
};

}  // namespace platform
