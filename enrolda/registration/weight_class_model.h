#pragma once
// The weight classes of the open category as a list model (the main window's
// Data1, shown by the weight list): one row per class in code order, showing
// its label (POIDS), with its code where the age group has several team
// classes ("EQU 9"); the entry grid takes the class selected by its code.
//
// Owns a copy of the classes; filled again at each category opening. One UI
// thread.

#include "common/catpoids.h"

#include <QAbstractListModel>
#include <QList>

namespace enrolda {

class WeightClassModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // A row's class code (int) and its label as stored (QString).
    static constexpr int kCodeRole = Qt::UserRole;
    static constexpr int kLabelRole = Qt::UserRole + 1;

    void setWeightClasses(QList<common::Catpoids::WeightClass> classes);
    const QList<common::Catpoids::WeightClass>& weightClasses() const { return classes_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<common::Catpoids::WeightClass> classes_;
};

}  // namespace enrolda
