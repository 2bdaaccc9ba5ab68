#pragma once
// A sorting proxy for lists of names (the club list under the entry grid):
// its rows sorted by a column in the order people read names
// (reading_order.h), an accented capital with its letter.
//
// Owned by its QObject parent; the source model is the caller's. One UI
// thread.

#include <QSortFilterProxyModel>

namespace platform {

class ReadingOrderProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

}  // namespace platform
