/*
 * A copied list of weight classes is exposed as a flat list model. The display role computes its
 * label over the whole list, and two user roles give the code and the stored label.
 */
#include "enrolda/registration/weight_class_model.h"

namespace enrolda {

void WeightClassModel::setWeightClasses(QList<common::Catpoids::WeightClass> classes)
{
    // The reset pair makes attached views rebuild their rows and selection.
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
    if (!index.isValid() || index.row() >= classes_.size())
        return {};
    const common::Catpoids::WeightClass& weight = classes_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return common::Catpoids::shownLabel(classes_, weight.code);
    case kCodeRole:
        return weight.code;
    case kLabelRole:
        return weight.label;
    default:
        return {};
    }
}

}  // namespace enrolda
