/*
 * Reads the open category's weight classes and returns their stored labels in order together with
 * the labels as shown, or turns a list position into its weight code text.
 */
#include "enrolda/draw/weight_list.h"

#include "common/catpoids.h"
#include "platform/vb_conversions.h"

namespace enrolda {

platform::Result<WeightList::Labels> WeightList::Charge_Liste_Poids(const CategorySession& category,
                                                                    const QString& systemFolder)
{
    auto classes = category.weightClasses(systemFolder);
    // A failure reading the classes is passed on unchanged.
    if (!classes)
        return classes.error();
    Labels labels;
    for (const common::Catpoids::WeightClass& weightClass : classes.value())
        labels.labels.append(weightClass.label);
    labels.shown = common::Catpoids::shownLabels(classes.value());
    return labels;
}

QString WeightList::codePoids(int index)
{
    return platform::vb::Str(index + 1).right(common::Catpoids::kLargeurPds);
}

}  // namespace enrolda
