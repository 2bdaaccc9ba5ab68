/*
 * Shows one blank extra row after the last row of a table model while wanted() holds, that is
 * while the table has pending changes on its new-line row; everything else goes through
 * QIdentityProxyModel. setTable() resets the proxy and connects follow() to the table's reset,
 * data-change and row signals. follow() compares wanted() with spare_ and inserts or removes the
 * extra row at table_->rowCount(). Each other override first asks isSpareLine() and then answers
 * for that row itself: no source index, no data, a blank row header, enabled and selectable only,
 * and no edits.
 */
#include "enrolda/frame/windows/spare_line_proxy_model.h"

#include "platform/dbf_table_model.h"

namespace enrolda {

void SpareLineProxyModel::setTable(platform::DbfTableModel* table)
{
    // Cuts the old table's connections to this proxy before rebinding, so its signals no longer
    // reach follow().
    if (table_)
        disconnect(table_, nullptr, this, nullptr);
    beginResetModel();
    // Cleared inside the reset, so the rowCount() seen after endResetModel() counts only the new
    // table's rows until follow() adds the spare line.
    spare_ = false;
    table_ = table;
    setSourceModel(table);
    endResetModel();
    if (!table)
        return;
    // After the pass-through's own handling of each change, so that the
    // spare line goes or comes once the table's rows stand where they are.
    connect(table, &QAbstractItemModel::modelAboutToBeReset, this, [this] { spare_ = false; });
    // The about-to-be-reset handler has already cleared spare_ without row signals, because the
    // source's reset covers them; follow() then adds the spare line again if wanted() still holds.
    connect(table, &QAbstractItemModel::modelReset, this, &SpareLineProxyModel::follow);
    connect(table, &QAbstractItemModel::dataChanged, this, &SpareLineProxyModel::follow);
    connect(table, &QAbstractItemModel::rowsInserted, this, &SpareLineProxyModel::follow);
    connect(table, &QAbstractItemModel::rowsRemoved, this, &SpareLineProxyModel::follow);
    // No signal reports the new table's current state, so the spare line is matched to it here.
    follow();
}

bool SpareLineProxyModel::wanted() const
{
    return table_ && table_->hasPendingChanges() && table_->pendingRow() == table_->newLineRow();
}

void SpareLineProxyModel::follow()
{
    // Acts only on a change: when spare_ already matches wanted(), nothing is emitted, so repeated
    // dataChanged signals never add a second spare line.
    if (!table_ || wanted() == spare_)
        return;
    // The spare line always sits one past the table's last row; a table of 5 rows gets it at row
    // 5, and the proxy then reports 6 rows.
    const int row = table_->rowCount();
    if (!spare_) {
        beginInsertRows({}, row, row);
        // The flag changes between begin and end, so views that ask rowCount() during
        // endInsertRows() see the new count.
        spare_ = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, row, row);
        spare_ = false;
        endRemoveRows();
    }
}

bool SpareLineProxyModel::isSpareLine(int row) const
{
    // True only for the row just after the table's rows, and only while that row is shown; for a
    // table of 3 rows it is row 3.
    return spare_ && table_ && row == table_->rowCount();
}

int SpareLineProxyModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !table_)
        return 0;
    return table_->rowCount() + (spare_ ? 1 : 0);
}

QModelIndex SpareLineProxyModel::index(int row, int column, const QModelIndex& parent) const
{
    // The spare row has no source row to map through the base class, so its index is made
    // directly, and only for columns that the source has.
    if (!parent.isValid() && isSpareLine(row) && column >= 0 && column < columnCount())
        return createIndex(row, column);
    return QIdentityProxyModel::index(row, column, parent);
}

QModelIndex SpareLineProxyModel::sibling(int row, int column, const QModelIndex& idx) const
{
    // Moving onto or off the spare line goes through index(), because the base sibling() would map
    // through a source row that does not exist.
    if (idx.isValid() && (isSpareLine(idx.row()) || isSpareLine(row)))
        return index(row, column);
    return QIdentityProxyModel::sibling(row, column, idx);
}

QModelIndex SpareLineProxyModel::mapToSource(const QModelIndex& proxyIndex) const
{
    // Only indexes of this proxy are checked, so a row number from another model is not taken for
    // the spare line.
    if (proxyIndex.isValid() && proxyIndex.model() == this && isSpareLine(proxyIndex.row()))
        return {};
    return QIdentityProxyModel::mapToSource(proxyIndex);
}

QVariant SpareLineProxyModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && isSpareLine(index.row()))
        return {};
    return QIdentityProxyModel::data(index, role);
}

QVariant SpareLineProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && isSpareLine(section))
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    return QIdentityProxyModel::headerData(section, orientation, role);
}

Qt::ItemFlags SpareLineProxyModel::flags(const QModelIndex& index) const
{
    // Without ItemIsEditable, so no editor opens on the spare line.
    if (index.isValid() && isSpareLine(index.row()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QIdentityProxyModel::flags(index);
}

bool SpareLineProxyModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (index.isValid() && isSpareLine(index.row()))
        return false;
    return QIdentityProxyModel::setData(index, value, role);
}

}  // namespace enrolda
