#pragma once
// A small text table (table langue of BASEMUL.mdb) written row by row, with a
// French and an English column, for the tests of the programs' captions.

#include "platform/database.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

namespace test_langue {

struct LangueRow {
    const char* programme;
    const char* forme;
    int id;
    const char* fra;  // nullptr for Null
    const char* gbr;  // nullptr for Null
};

// Adds `rows` to table langue of the database at `path`, creating both when missing.
inline void write(const QString& path, const QList<LangueRow>& rows)
{
    auto db = platform::Database::open(path, platform::Database::Mode::CreateIfMissing);
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    ASSERT_TRUE(db.value()
                    .exec(QStringLiteral("CREATE TABLE IF NOT EXISTS langue (PROGRAMME TEXT, FORME TEXT, "
                                         "ID INTEGER, fra TEXT, GBR TEXT)"))
                    .ok());
    auto text = [](const char* t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(); };
    for (const LangueRow& r : rows) {
        ASSERT_TRUE(db.value()
                        .exec(QStringLiteral("INSERT INTO langue VALUES (?, ?, ?, ?, ?)"),
                              {QString::fromUtf8(r.programme), QString::fromUtf8(r.forme), r.id, text(r.fra),
                               text(r.gbr)})
                        .ok());
    }
}

}  // namespace test_langue
