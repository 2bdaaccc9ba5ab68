#pragma once
// LicenceListModel: the licence list DBGrid3 of the main window, its view of
// the licence base (Data7): licences in reading order (as the base's typed
// look-ups find them) around the base's current row, in the columns Nom,
// Code (IR), Olym. Code (CodeOlympique) and Date (DATENAIS, shown
// DD/MM/YYYY). Read-only.
//
// A base holds up to a hundred thousand licences and every letter typed in
// the grid's Nom column moves its current row, so the model reads only a
// window of rows around that row (kBefore before it, the row, kAfter after
// it), taken from the base's names in reading order and read by row id,
// values bound as parameters: following the look-up costs the same whatever
// the size of the base.
//
// Does not own the base, which must outlive its attachment (attach null to
// detach before the base closes). One UI thread.

#include "platform/result.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QString>

namespace enrolda {

class LicenceBase;

class LicenceListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column : int { Nom, Code, OlymCode, Date, kColumnCount };

    // Rows read before and after the current licence.
    static constexpr int kBefore = 20;
    static constexpr int kAfter = 80;

    using QAbstractTableModel::QAbstractTableModel;

    // Attaches `base` (null: the list is empty) and reads it.
    platform::Status setBase(LicenceBase* base);

    // Lets go of the base (before it closes): the list is empty.
    void detach();

    // Reads the window again around the base's current licence; without one,
    // the first licences in name order.
    platform::Status follow();

    // The row of the base's current licence; -1 when the list does not hold it.
    int currentRow() const { return currentRow_; }

    // A click in the list: the licence of `row` becomes the base's current one.
    platform::Status select(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Line {
        qint64 id = 0;
        QString nom;
        QString ir;
        QString code;
        QDate naissance;
    };

    platform::Result<QList<Line>> read(const QString& where, const QVariantList& params, int limit) const;

    LicenceBase* base_ = nullptr;
    QList<Line> lines_;
    int currentRow_ = -1;
};

}  // namespace enrolda
