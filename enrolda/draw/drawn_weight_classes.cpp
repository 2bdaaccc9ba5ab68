#include "enrolda/draw/drawn_weight_classes.h"

#include "common/base_categorie.h"
#include "common/draw_file.h"
#include "enrolda/draw/weight_list.h"
#include "platform/folder_lookup.h"

namespace enrolda {

QList<bool> drawnWeightClasses(const QString& folder, const QString& sex, const QString& ageLetter, int count)
{
    const platform::FolderEntries entries(folder.isEmpty() ? QStringLiteral(".") : folder);
    QList<bool> drawn;
    for (int index = 0; index < count; ++index) {
        const QString code = WeightList::codePoids(index);
        drawn.append(entries.find(common::DrawFile::fileName(sex, ageLetter, code)).has_value()
                     || entries.find(common::Base_Categorie::fileName(sex, ageLetter, code)).has_value());
    }
    return drawn;
}

}  // namespace enrolda
