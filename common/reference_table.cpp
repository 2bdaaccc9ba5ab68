/*
 * Opens a dBASE table found in a folder in any letter case, read-only. It also records, in request
 * order, the column position of each wanted field, so field(values, i) reads the i-th requested
 * field from a row. A missing file gives NotFound, and an open failure is passed on as it is. The
 * first missing field gives Malformed.
 */
#include "common/reference_table.h"

#include "common/format_texts.h"

#include "platform/folder_lookup.h"

#include <QDir>

namespace common {

platform::Result<ReferenceTable> ReferenceTable::open(
    const QString& folder, const QString& fileName, std::initializer_list<const char*> fieldNames)
{
    const auto name = platform::findInFolder(folder, fileName);
    if (!name)
        return platform::makeError(platform::ErrorKind::NotFound,
                                   platform::wording(texts::kReferenceNotFound).arg(fileName, folder));
    // Built from the name found on disk, so the path carries the file's own letter case.
    const QString path = QDir(folder).filePath(*name);
    auto table = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadOnly);
    if (!table)
        return table.error();
    ReferenceTable reference(std::move(table).value());
    for (const char* name : fieldNames) {
        const int position = reference.table_.fieldIndex(QString::fromLatin1(name));
        if (position < 0)
            return platform::makeError(platform::ErrorKind::Malformed,
                                       platform::wording(texts::kReferenceFieldMissing).arg(path, name));
        // The order of fieldNames is kept, so index i in field() means the i-th name asked for.
        reference.positions_.append(position);
    }
    return reference;
}

}  // namespace common
