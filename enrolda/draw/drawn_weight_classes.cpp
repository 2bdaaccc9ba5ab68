#include "enrolda/draw/drawn_weight_classes.h"

#include "common/arbre_tableau.h"
#include "common/base_categorie.h"
#include "common/draw_file.h"
#include "enrolda/draw/weight_list.h"
#include "common/enreg_tirage.h"
#include "common/pool_rows.h"
#include "platform/fixed_field.h"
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

// A draw writes a competitor's name and club into fixed fields: read back,
// they are compared without their padding and letter case.
bool writtenAs(const QString& drawn, const QString& text)
{
    return QString::compare(platform::withoutTrailingBlanks(drawn), platform::withoutTrailingBlanks(text),
                            Qt::CaseInsensitive)
           == 0;
}

// The first-round slots of the draw file at `path` that hold `nom` of
// `club`; nothing when it cannot be read as a draw. A competitor stands in
// one slot; the records above it are copies of winners.
std::optional<int> drawFileCount(const QString& path, const QString& nom, const QString& club)
{
    namespace tree = common::Arbre_Tableau;
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadOnly);
    if (!file || !file.value()->drawCheck())
        return std::nullopt;
    const auto bytes = file.value()->readAll();
    if (!bytes)
        return std::nullopt;
    const QByteArray& all = bytes.value();
    int count = 0;
    for (int sheet = 1; sheet <= tree::kMaxSheets; ++sheet) {
        for (int t = 1; t <= tree::kSlotsPerSheet; ++t) {
            const qsizetype at = qsizetype(tree::slotRecord(tree::base(sheet), t) - 1) * common::tirage_format::kRecordLength;
            if (at + common::tirage_format::kRecordLength > all.size())
                continue;
            const common::Enreg_Tirage record =
                common::Enreg_Tirage::decode(QByteArrayView(all).sliced(at, common::tirage_format::kRecordLength));
            if (writtenAs(record.Nom, nom) && writtenAs(record.Club, club))
                ++count;
        }
    }
    return count;
}

// The Poule rows of the pool database at `path` that hold `nom` of `club`;
// nothing when it cannot be read.
std::optional<int> poolCount(const QString& path, const QString& nom, const QString& club)
{
    auto db = common::Base_Categorie::open(path);
    if (!db)
        return std::nullopt;
    const auto rows = common::Base_Categorie::readAllPoule(db.value());
    if (!rows)
        return std::nullopt;
    int count = 0;
    for (const common::Base_Categorie::PouleRow& row : rows.value()) {
        if (writtenAs(row.nom, nom) && writtenAs(row.club, club))
            ++count;
    }
    return count;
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

std::optional<int> drawnAs(const QString& folder, const QString& sex, const QString& ageLetter, int code,
                           const QString& nom, const QString& club)
{
    if (code < 1 || code > kDernierCode)
        return 0;
    const platform::FolderEntries entries = entriesOf(folder);
    const QString weightCode = WeightList::codePoids(code - 1);
    const QDir in(folder.isEmpty() ? QStringLiteral(".") : folder);
    int count = 0;
    if (const auto draw = entries.find(common::DrawFile::fileName(sex, ageLetter, weightCode))) {
        const std::optional<int> held = drawFileCount(in.filePath(*draw), nom, club);
        if (!held)
            return std::nullopt;
        count += *held;
    }
    if (const auto pools = entries.find(common::Base_Categorie::fileName(sex, ageLetter, weightCode))) {
        const std::optional<int> held = poolCount(in.filePath(*pools), nom, club);
        if (!held)
            return std::nullopt;
        count += *held;
    }
    return count;
}

}  // namespace enrolda
