#include "enrolda/registration/weight_class_model.h"

namespace enrolda {

void WeightClassModel::setWeightClasses(QList<common::Catpoids::WeightClass> classes)
{
    beginResetModel();
    classes_ = std::move(classes);
    endResetModel();
}

int WeightClassModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(classes_.size());
}

QVariant WeightClassModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= classes_.size() || role != Qt::DisplayRole)
        return {};
    return classes_.at(index.row()).label;
}

}  // namespace enrolda
