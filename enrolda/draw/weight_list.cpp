#include "enrolda/draw/weight_list.h"

#include "common/catpoids.h"
#include "platform/vb_conversions.h"

namespace enrolda {

platform::Result<QStringList> WeightList::Charge_Liste_Poids(const CategorySession& category,
                                                             const QString& systemFolder)
{
    auto classes = category.weightClasses(systemFolder);
    if (!classes)
        return classes.error();
    QStringList labels;
    for (const common::Catpoids::WeightClass& weightClass : classes.value())
        labels.append(weightClass.label);
    return labels;
}

QString WeightList::codePoids(int index)
{
    return platform::vb::Str(index + 1).right(common::Catpoids::kLargeurPds);
}

}  // namespace enrolda
