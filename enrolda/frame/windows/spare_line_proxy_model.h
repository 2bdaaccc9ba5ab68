#pragma once
// A pass-through model over a grid's table that shows one more blank line
// under the new line while that line is typed into: a row is stored when it
// is left, and the line being typed (the only one of an empty table) then
// has a line to be left for. Moving there stores the row typed; the blank
// new line that follows it takes the spare line's place. The spare line
// takes no typing of its own.
//
// Does not own the table model, which must outlive its binding. One UI
// thread.

#include <QIdentityProxyModel>

namespace platform {
class DbfTableModel;
}

namespace enrolda {

class SpareLineProxyModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // `table` may be null (no table shown).
    void setTable(platform::DbfTableModel* table);

    // Whether `row` is the spare line.
    bool isSpareLine(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& idx) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    // The spare line shown exactly while the table's new line is typed into.
    void follow();
    bool wanted() const;

    platform::DbfTableModel* table_ = nullptr;
    bool spare_ = false;
};

}  // namespace enrolda
