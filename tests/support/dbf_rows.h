#pragma once
// The live rows of a dBASE table as stored, one list of field values per
// row in file order, read back to check what a program wrote.

#include "platform/dbf_table.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

namespace test_support {

inline QList<QStringList> dbfRows(const QString& path)
{
    QList<QStringList> rows;
    auto table = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadOnly);
    EXPECT_TRUE(table.ok()) << path.toStdString();
    if (!table.ok())
        return rows;
    EXPECT_TRUE(table.value()
                    .forEachRow([&rows](int, const QStringList& values) {
                        rows << values;
                        return true;
                    })
                    .ok());
    return rows;
}

}  // namespace test_support
