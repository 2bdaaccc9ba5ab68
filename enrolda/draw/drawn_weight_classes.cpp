#include "enrolda/draw/drawn_weight_classes.h"

#include "common/base_categorie.h"
#include "common/draw_file.h"
#include "enrolda/draw/weight_list.h"
#include "common/enreg_tirage.h"
#include "common/pool_rows.h"
#include "platform/folder_lookup.h"

#include <QDir>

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

// Whether the draw file at `path` holds `nom`; true when it cannot be read
// as a draw.
bool drawFileHolds(const QString& path, const QString& nom)
{
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadOnly);
    if (!file || !file.value()->drawCheck())
        return true;
    const auto bytes = file.value()->readAll();
    if (!bytes)
        return true;
    const QByteArray& all = bytes.value();
    for (qsizetype at = 0; at + common::tirage_format::kRecordLength <= all.size();
         at += common::tirage_format::kRecordLength) {
        const common::Enreg_Tirage record =
            common::Enreg_Tirage::decode(QByteArrayView(all).sliced(at, common::tirage_format::kRecordLength));
        if (record.Nom.trimmed() == nom)
            return true;
    }
    return false;
}

// Whether the pool database at `path` holds `nom`; true when it cannot be read.
bool poolHolds(const QString& path, const QString& nom)
{
    auto db = common::Base_Categorie::open(path);
    if (!db)
        return true;
    const auto rows = common::Base_Categorie::readAllPoule(db.value());
    if (!rows)
        return true;
    for (const common::Base_Categorie::PouleRow& row : rows.value()) {
        if (row.nom.trimmed() == nom)
            return true;
    }
    return false;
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

bool drawHolds(const QString& folder, const QString& sex, const QString& ageLetter, int code, const QString& nom)
{
    if (code < 1 || code > kDernierCode)
        return false;
    const platform::FolderEntries entries = entriesOf(folder);
    const QString weightCode = WeightList::codePoids(code - 1);
    const QString trimmed = nom.trimmed();
    const QDir in(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (const auto draw = entries.find(common::DrawFile::fileName(sex, ageLetter, weightCode));
        draw && drawFileHolds(in.filePath(*draw), trimmed))
        return true;
    if (const auto pools = entries.find(common::Base_Categorie::fileName(sex, ageLetter, weightCode));
        pools && poolHolds(in.filePath(*pools), trimmed))
        return true;
    return false;
}

}  // namespace enrolda
