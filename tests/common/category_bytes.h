/*
 * Fixes the category table's field list and builds its bytes: a header with a fixed update date,
 * then one record per row in field order, then the end mark.
 */
#pragma once
// A category file written byte by byte from the dBASE III layout (21 fields,
// 100-byte records), with rows given as field name -> Windows-1252 text.

#include "tests/common/dbf_bytes.h"
#include "tests/support/test_files.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace test_category {

inline const QList<test_dbf::Field> kCategoryFields = {
    {"PDS", 'C', 2},       {"GROUPE", 'C', 1},   {"NBGROUPE", 'C', 2}, {"DEP", 'C', 2},
    {"QUOTA", 'C', 3},     {"BONUS", 'C', 2},    {"IR", 'C', 3},       {"LIGUE", 'C', 10},
    {"CLUB", 'C', 15},     {"NOM", 'C', 20},     {"GRADE", 'C', 2},    {"PI", 'C', 2},
    {"PN", 'C', 2},        {"XTYPE", 'C', 1},    {"AGE", 'C', 1},      {"SEXE", 'C', 1},
    {"DATENAIS", 'D', 8},  {"NLICENCE", 'C', 16}, {"NPOIDS", 'C', 4},  {"controle", 'C', 1},
    {"PLACE", 'C', 1},
};

using CategoryRow = QHash<QByteArray, QByteArray>;

inline QByteArray categoryBytes(const QList<CategoryRow>& rows)
{
    QByteArray bytes = test_dbf::header(kCategoryFields, int(rows.size()), 124, 3, 9);
    for (const CategoryRow& row : rows) {
        QList<QByteArray> values;
        for (const test_dbf::Field& field : kCategoryFields)
            values << row.value(field.name);
        bytes += test_dbf::record(kCategoryFields, values);
    }
    bytes += test_dbf::kEndMark;
    return bytes;
}

inline void writeCategory(const QString& path, const QList<CategoryRow>& rows)
{
    test_files::write(path, categoryBytes(rows));
}

}  // namespace test_category
