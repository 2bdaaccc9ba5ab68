#pragma once
// ReferenceTable: a dBASE table of the system folder (catpoids.dbf, club.dbf)
// opened for reading with the fields a reader needs, found by name in any
// letter case, as the database engine matched them.
//
// Owns the opened DbfTable and the field positions; keeps no file open
// between calls (see DbfTable). One UI thread.

#include "platform/dbf_table.h"
#include "platform/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace common {

class ReferenceTable {
public:
    // Opens `fileName` found in `folder` in any letter case and locates
    // `fieldNames`. Errors name the file: not found, malformed, or a field
    // that the table lacks.
    static platform::Result<ReferenceTable> open(const QString& folder, const QString& fileName,
                                                 std::initializer_list<const char*> fieldNames);

    const platform::DbfTable& table() const { return table_; }
    const QString& path() const { return table_.path(); }

    // The value of the i-th field asked for at opening, from a row's values.
    const QString& field(const QStringList& values, int i) const { return values[positions_[i]]; }

private:
    explicit ReferenceTable(platform::DbfTable table) : table_(std::move(table)) {}

    platform::DbfTable table_;
    QList<int> positions_;
};

}  // namespace common
