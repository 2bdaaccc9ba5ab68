/*
 * Keeps a cache of the table's rows and one pending edit, and moves rows between the cache and the
 * file through DbfTable. Rows read from the file go through take(), which splits them into shown
 * rows (rows_) and filtered-out rows (filteredOut_), orders the shown ones and drops any pending
 * edit. Edits enter through setData() and startPending() into pending_, and reach the file only in
 * submitRow(), which appends or updates the row, reads it back and updates the cache. Model row
 * rows_.size() is the new row: the blank line, a new pending row, or both, and valuesOf(),
 * rowCount() and headerData() handle it through isNewRow() and newLineRow(). The subclass hooks
 * run from submitRow() and deleteRow().
 */
#include "platform/dbf_table_model.h"

#include "platform/platform_texts.h"

#include <algorithm>

namespace platform {

DbfTableModel::DbfTableModel(DbfTable table, QList<int> columns, QObject* parent)
    : QAbstractTableModel(parent), table_(std::move(table)), columns_(std::move(columns))
{
    // An empty list shows every field in table order: a table of 3 fields gets columns 0, 1, 2.
    if (columns_.isEmpty()) {
        for (int i = 0; i < table_.fieldCount(); ++i)
            columns_.append(i);
    }
    // blank_ holds one entry per field, not per column, so it can stand in for a full row that is
    // indexed by field number.
    for (int i = 0; i < table_.fieldCount(); ++i)
        blank_.append(QString());
}

void DbfTableModel::setNewLine(bool shown)
{
    // A table opened read-only takes no new record.
    shown = shown && table_.mode() == DbfTable::OpenMode::ReadWrite;
    // An unchanged setting sends no row signals.
    if (shown == newLine_)
        return;
    // A new row being typed stays either way; only the blank line comes or goes.
    const bool pendingNew = pending_ && isNewRow(pending_->row);
    const int row = int(rows_.size());
    // The row at rows_.size() is already present for the pending new row, so only the flag changes
    // and no insert or remove is signalled.
    if (pendingNew) {
        newLine_ = shown;
        return;
    }
    if (shown) {
        // The blank line is placed after the last stored row, at index rows_.size().
        beginInsertRows({}, row, row);
        newLine_ = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, row, row);
        newLine_ = false;
        endRemoveRows();
    }
}

int DbfTableModel::newLineRow() const
{
    const bool pendingNew = pending_ && isNewRow(pending_->row);
    // That row exists when the flag is on or a new row is pending, and either way its index is
    // rows_.size().
    return newLine_ || pendingNew ? int(rows_.size()) : -1;
}

int DbfTableModel::recordOfRow(int row) const
{
    // Gives -1 for the new row at rows_.size() and for any index out of range.
    return row >= 0 && row < rows_.size() ? rows_[row].record : -1;
}

Result<QList<DbfTableModel::Row>> DbfTableModel::readRows() const
{
    QList<Row> rows;
    const Status read = table_.forEachRow([&rows](int record, const QStringList& values) {
        rows.append(Row{record, values});
        return true;
    });
    // A failed read gives only the error, never a partial list of rows.
    if (!read)
        return read.error();
    return rows;
}

Status DbfTableModel::refresh()
{
    Result<QList<Row>> rows = readRows();
    if (!rows) {
        // On failure the cached rows and the pending edit stay as they were.
        lastError_ = rows.error();
        return rows.error();
    }
    take(std::move(rows).value());
    return {};
}

Result<DbfTableModel::FileChange> DbfTableModel::follow()
{
    if (table_.replacedOnDisk())
        return FileChange::Replaced;
    Result<QList<Row>> read = readRows();
    if (!read)
        return read.error();
    // The rows held, by record, against the file's, which come by record.
    QList<const Row*> held;
    for (const Row& row : std::as_const(rows_))
        held.append(&row);
    for (const Row& row : std::as_const(filteredOut_))
        held.append(&row);
    // The sort is needed because rows_ may follow rowOrder_ and filteredOut_ is held apart: held
    // records 5, 2 and filtered 3 become 2, 3, 5 to pair with the file's order.
    std::sort(held.begin(), held.end(), [](const Row* a, const Row* b) { return a->record < b->record; });
    const QList<Row>& now = read.value();
    // A size difference means a record was appended or deleted; with equal sizes, each pair must
    // match in both record and values.
    bool same = held.size() == now.size();
    for (qsizetype i = 0; same && i < now.size(); ++i)
        same = held[i]->record == now[i].record && held[i]->values == now[i].values;
    if (same)
        return FileChange::None;
    // Taking the rows again reapplies the filter and order and resets the view, which drops any
    // pending edit.
    take(std::move(read).value());
    return FileChange::Rows;
}

void DbfTableModel::take(QList<Row> rows)
{
    QList<Row> filteredOut;
    if (rowFilter_) {
        // The partition keeps the rows the filter accepts first, each group still in file order.
        const auto left = std::stable_partition(rows.begin(), rows.end(),
                                                [this](const Row& r) { return rowFilter_(r.values); });
        filteredOut = QList<Row>(left, rows.end());
        rows.erase(left, rows.end());
    }
    // The stable sort keeps file order among rows the order ranks equal.
    if (rowOrder_)
        std::stable_sort(rows.begin(), rows.end(),
                         [this](const Row& a, const Row& b) { return rowOrder_(a.values, b.values); });
    beginResetModel();
    rows_ = std::move(rows);
    filteredOut_ = std::move(filteredOut);
    // The pending edit is dropped because its row index may name another row once the rows are
    // replaced.
    pending_.reset();
    endResetModel();
}

const QStringList& DbfTableModel::valuesOf(int row) const
{
    // The pending row's values, edits included, take precedence over both the cache and the blank
    // line.
    if (pending_ && pending_->row == row)
        return pending_->values;
    if (isNewRow(row))
        return blank_;
    return rows_[row].values;
}

QStringList DbfTableModel::storedValues(int row) const
{
    // A new row has no stored values, so it gets an empty list.
    return row < rows_.size() ? rows_[row].values : QStringList();
}

void DbfTableModel::forEachStoredRow(const std::function<void(const QStringList&)>& visit) const
{
    // Model rows come first in model order, then filtered-out rows; no pending edit is visited.
    for (const Row& row : rows_)
        visit(row.values);
    for (const Row& row : filteredOut_)
        visit(row.values);
}

void DbfTableModel::prepareStore(int, QStringList&) {}

Status DbfTableModel::checkStore(int, const QStringList&) const
{
    return {};
}

Status DbfTableModel::checkDelete(int) const
{
    return {};
}

int DbfTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // One extra row is added when a new line or a new pending row exists.
    return newLineRow() < 0 ? int(rows_.size()) : int(rows_.size()) + 1;
}

int DbfTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant DbfTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // The column is mapped to its field index, because values hold one entry per field of the
    // table.
    return valuesOf(index.row()).at(columns_[index.column()]);
}

QVariant DbfTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < columns_.size() ? table_.fields().at(columns_[section]).name : QVariant();
    // The new line is no record yet: it has no number.
    if (section == newLineRow())
        return QStringLiteral("*");
    // Rows are numbered from 1 by their place in the model, not by their record.
    return section + 1;
}

Qt::ItemFlags DbfTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only a table opened read-write is editable; setData() checks the mode again.
    if (table_.mode() == DbfTable::OpenMode::ReadWrite)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DbfTableModel::startPending(int row)
{
    // The row already pending keeps collecting edits.
    if (pending_ && pending_->row == row)
        return true;
    // A new row with nothing typed in it is no record: it goes (or becomes
    // the blank new line again) rather than being written.
    if (pending_ && isNewRow(pending_->row) && pending_->changedFields.isEmpty())
        revertRow();
    else if (pending_ && !submitRow())
        return false;
    // The new pending row starts from the blank values or the cached ones, with no field marked
    // changed.
    pending_ = Pending{row, isNewRow(row) ? blank_ : rows_[row].values, {}};
    return true;
}

bool DbfTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    if (table_.mode() != DbfTable::OpenMode::ReadWrite) {
        lastError_ = makeError(ErrorKind::Invalid, wording(texts::kTableReadOnly).arg(table_.path()));
        return false;
    }
    const int field = columns_[index.column()];
    const QString text = value.toString();
    // The value is checked before any pending state changes, so a refused value leaves the model
    // untouched.
    if (Status s = table_.checkValue(field, text); !s) {
        lastError_ = s.error();
        return false;
    }
    // An editor closed on the new line as it stood (nothing typed) starts
    // no record: the line stays blank, and nothing asks about it later.
    const bool pendingHere = pending_ && pending_->row == index.row();
    if (isNewRow(index.row()) && text == (pendingHere ? pending_->values[field] : blank_[field]))
        return true;
    if (!startPending(index.row()))
        return false;
    pending_->values[field] = text;
    // changedFields decides which fields submitRow() writes over an existing record.
    pending_->changedFields.insert(field);
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

bool DbfTableModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // Only one row at rowCount() is accepted; with the new line on, that row already exists.
    if (parent.isValid() || count != 1 || row != rowCount() || newLine_
        || table_.mode() != DbfTable::OpenMode::ReadWrite)
        return false;
    if (pending_ && !submitRow())
        return false;
    // submitRow() succeeds without clearing a new row that has nothing typed in it, so a pending
    // row still present here is that row, and the insert is refused.
    if (pending_) {
        lastError_ = makeError(ErrorKind::Invalid, wording(texts::kTableRowOpen).arg(table_.path()));
        return false;
    }
    const int newRow = int(rows_.size());
    beginInsertRows({}, newRow, newRow);
    pending_ = Pending{newRow, blank_, {}};
    endInsertRows();
    return true;
}

Status DbfTableModel::submitRow()
{
    if (!pending_)
        return {};
    const int row = pending_->row;
    // A new row with nothing typed in it counts as success and stays pending, so nothing is
    // appended.
    if (row >= rows_.size() && pending_->changedFields.isEmpty())
        return {};
    QStringList prepared = pending_->values;
    // The hooks work on a copy, so a refusal leaves the pending values as they were.
    prepareStore(row, prepared);
    if (Status s = checkStore(row, prepared); !s) {
        lastError_ = s.error();
        return s;
    }
    // Fields that prepareStore() altered are marked changed so that an update writes them too.
    for (int field = 0; field < prepared.size(); ++field) {
        if (prepared[field] != pending_->values[field])
            pending_->changedFields.insert(field);
    }
    pending_->values = prepared;
    int record = -1;
    if (row >= rows_.size()) {
        // The append returns the new record's number, which the cache keeps for later updates.
        Result<int> appended = table_.append(pending_->values);
        if (!appended) {
            lastError_ = appended.error();
            return appended.error();
        }
        record = appended.value();
    } else {
        // Only the fields edited here are written over what the file holds
        // now, so a field another program changed since the last refresh
        // keeps its new value.
        record = rows_[row].record;
        QMap<int, QString> values;
        for (int field : std::as_const(pending_->changedFields))
            values.insert(field, pending_->values[field]);
        if (Status s = table_.setValues(record, values); !s) {
            lastError_ = s.error();
            return s;
        }
    }
    // The cache holds what the file holds: values as cut and trimmed there.
    Result<QStringList> stored = table_.row(record);
    // The write has already succeeded, so if the read-back fails, the values just written are
    // cached instead.
    const QStringList values = stored ? stored.value() : pending_->values;
    if (row >= rows_.size()) {
        // The blank new line follows the row just stored.
        if (newLine_)
            beginInsertRows({}, row + 1, row + 1);
        rows_.append(Row{record, values});
        pending_.reset();
        if (newLine_)
            endInsertRows();
    } else {
        rows_[row].values = values;
    }
    pending_.reset();
    // The whole row is signalled, since prepareStore() or the file may have changed fields that
    // were not edited.
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
    return {};
}

void DbfTableModel::revertRow()
{
    if (!pending_)
        return;
    const int row = pending_->row;
    // A new pending row with the new line off leaves the model; with the new line on, the row
    // stays and shows blank again.
    if (isNewRow(row) && !newLine_) {
        beginRemoveRows({}, row, row);
        pending_.reset();
        endRemoveRows();
        return;
    }
    // A row edited, or the new line typed into, shows what it held before.
    pending_.reset();
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
}

Status DbfTableModel::deleteRow(int row)
{
    // The new row has no record in the file, so deleting it only drops what was typed.
    if (isNewRow(row)) {
        if (pending_ && pending_->row == row)
            revertRow();
        return {};
    }
    if (table_.mode() != DbfTable::OpenMode::ReadWrite) {
        lastError_ = makeError(ErrorKind::Invalid, wording(texts::kTableReadOnly).arg(table_.path()));
        return lastError_;
    }
    if (Status s = checkDelete(row); !s) {
        lastError_ = s.error();
        return s;
    }
    // The file is marked first, so the model changes only after that succeeds.
    if (Status s = table_.markDeleted(rows_[row].record); !s) {
        lastError_ = s.error();
        return s;
    }
    if (pending_ && pending_->row == row)
        pending_.reset();
    beginRemoveRows({}, row, row);
    rows_.removeAt(row);
    // A row pending below, the new one included, moves up with the others.
    if (pending_ && pending_->row > row)
        --pending_->row;
    endRemoveRows();
    return {};
}

bool DbfTableModel::submit()
{
    // A new row with nothing typed in it counts as submitted.
    return submitRow().ok();
}

void DbfTableModel::revert()
{
    revertRow();
}

}  // namespace platform
