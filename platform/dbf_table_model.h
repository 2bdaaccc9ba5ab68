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
// first; when that fails the edit is refused and lastError() says why.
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

    // Reads every row not marked deleted again from the file.
    Status refresh();

    bool hasPendingRow() const { return pending_.has_value(); }
    // Model row of the pending row, or -1.
    int pendingRow() const { return pending_ ? pending_->row : -1; }
    // Writes the pending row (append for a new row, update in place
    // otherwise). On failure the row stays pending, unchanged.
    Status submitRow();
    // Forgets the pending edits; a new pending row disappears.
    void revertRow();
    const Error& lastError() const { return lastError_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Refuses a value the field cannot hold (lastError() says why).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Only one row, at the end: the new pending row.
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool submit() override;
    void revert() override;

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
    bool startPending(int row);

    DbfTable table_;
    QList<int> columns_;
    QList<Row> rows_;
    std::optional<Pending> pending_;
    Error lastError_;
};

}  // namespace platform
