#include "enrolda/draw/drawn_weight_classes.h"

#include "common/base_categorie.h"
#include "common/draw_file.h"
#include "enrolda/draw/weight_list.h"
#include "platform/folder_lookup.h"

namespace enrolda {

namespace {

// The highest code a two-character weight code holds.
constexpr int kDernierCode = 99;

bool drawnIn(const platform::FolderEntries& entries, const QString& sex, const QString& ageLetter, int index)
{
    const QString code = WeightList::codePoids(index);
    return entries.find(common::DrawFile::fileName(sex, ageLetter, code)).has_value()
           || entries.find(common::Base_Categorie::fileName(sex, ageLetter, code)).has_value();
}

platform::FolderEntries entriesOf(const QString& folder)
{
    return platform::FolderEntries(folder.isEmpty() ? QStringLiteral(".") : folder);
}

}  // namespace

QList<bool> drawnWeightClasses(const QString& folder, const QString& sex, const QString& ageLetter, int count)
{
    const platform::FolderEntries entries = entriesOf(folder);
    QList<bool> drawn;
    for (int index = 0; index < count; ++index)
        drawn.append(drawnIn(entries, sex, ageLetter, index));
    return drawn;
}

bool isWeightClassDrawn(const QString& folder, const QString& sex, const QString& ageLetter, int code)
{
    if (code < 1 || code > kDernierCode)
        return false;
    return drawnIn(entriesOf(folder), sex, ageLetter, code - 1);
}

}  // namespace enrolda
