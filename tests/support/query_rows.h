#pragma once
// A table as the tests compare it: each row a query returns, its fields in
// column order joined by "|". Header-only test support.

#include "platform/database.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace query_rows {

inline QStringList joined(platform::Database& db, const QString& sql, const QVariantList& params = {})
{
    QStringList rows;
    auto q = db.query(sql, params);
    while (q.ok() && q.value().next()) {
        QStringList fields;
        for (int f = 0; f < q.value().record().count(); ++f)
            fields << q.value().value(f).toString();
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

}  // namespace query_rows
