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

namespace detail {

// Adds `rows` to table langue of the database at `path`, creating both when
// missing; with `replacing`, each in place of the rows of its program, form
// and number. One transaction: a table of a thousand rows is written in
// moments.
inline void write(const QString& path, const QList<LangueRow>& rows, bool replacing)
{
    auto db = platform::Database::open(path, platform::Database::Mode::CreateIfMissing);
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    ASSERT_TRUE(db.value()
                    .exec(QStringLiteral("CREATE TABLE IF NOT EXISTS langue (PROGRAMME TEXT, FORME TEXT, "
                                         "ID INTEGER, fra TEXT, GBR TEXT)"))
                    .ok());
    auto text = [](const char* t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(); };
    const platform::Status written = db.value().transaction([&]() -> platform::Status {
        for (const LangueRow& r : rows) {
            const QString programme = QString::fromUtf8(r.programme);
            const QString forme = QString::fromUtf8(r.forme);
            if (replacing) {
                if (platform::Status s = db.value().exec(
                        QStringLiteral("DELETE FROM langue WHERE upper(PROGRAMME) = upper(?) AND upper(FORME) = upper(?) "
                                       "AND ID = ?"),
                        {programme, forme, r.id});
                    !s)
                    return s;
            }
            if (platform::Status s = db.value().exec(QStringLiteral("INSERT INTO langue VALUES (?, ?, ?, ?, ?)"),
                                                     {programme, forme, r.id, text(r.fra), text(r.gbr)});
                !s)
                return s;
        }
        return {};
    });
    ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
}

}  // namespace detail

// Adds `rows` to table langue of the database at `path`, creating both when missing.
inline void write(const QString& path, const QList<LangueRow>& rows)
{
    detail::write(path, rows, false);
}

// Puts `rows` into table langue of the database at `path` in place of the
// rows of the same program, form and number.
inline void replace(const QString& path, const QList<LangueRow>& rows)
{
    detail::write(path, rows, true);
}

// Takes the row of program `programme`, form `forme` and number `id` out of
// table langue of the database at `path`: a text the table lacks.
inline void remove(const QString& path, const char* programme, const char* forme, int id)
{
    auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    const platform::Status removed = db.value().exec(
        QStringLiteral("DELETE FROM langue WHERE upper(PROGRAMME) = upper(?) AND upper(FORME) = upper(?) AND ID = ?"),
        {QString::fromUtf8(programme), QString::fromUtf8(forme), id});
    ASSERT_TRUE(removed.ok()) << removed.error().message.toStdString();
}

}  // namespace test_langue
