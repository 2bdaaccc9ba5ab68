#pragma once
// What the results targets of Enrolda and Imprevo check alike: the medaille
// rows a results window stored, each as it built it, and the texts a
// printout printed, in their order.

#include "common/resultat_database.h"
#include "fuzz/fuzz_support.h"
#include "platform/database.h"
#include "platform/print/recording_backend.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

namespace fuzz_support {

// Every row of medaille in `database`, its `columns` in order, as stored.
inline QList<QVariantList> medailleRows(const QString& database,
                                        const QList<common::ResultatDatabase::Column>& columns)
{
    auto db = platform::Database::open(database, platform::Database::Mode::OpenExisting);
    FUZZ_CHECK_MSG(db.ok(), db.error().message);
    QStringList names;
    for (const common::ResultatDatabase::Column& column : columns)
        names << QLatin1String(column.name);
    auto q = db.value().query(QStringLiteral("SELECT %1 FROM medaille ORDER BY rowid").arg(names.join(u',')));
    FUZZ_CHECK_MSG(q.ok(), q.error().message);
    QList<QVariantList> rows;
    while (q.value().next()) {
        QVariantList row;
        for (qsizetype i = 0; i < names.size(); ++i)
            row << q.value().value(int(i));
        rows << row;
    }
    return rows;
}

// Whether a stored row holds the values built, NULL where they are null.
inline bool sameRow(const QVariantList& stored, const QVariantList& built)
{
    if (stored.size() != built.size())
        return false;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i].isNull() != built[i].isNull() || stored[i].toString() != built[i].toString())
            return false;
    }
    return true;
}

// The texts the back-end recorded, in order.
inline QStringList printedTexts(const platform::RecordingBackend& backend)
{
    QStringList texts;
    for (const platform::PageOperation& operation : backend.operations()) {
        if (operation.kind == platform::PageOperation::Kind::Text)
            texts << operation.text;
    }
    return texts;
}

// Whether `wanted` stand in `texts` in their order; an empty text prints
// nothing and is passed over.
inline bool inOrder(const QStringList& wanted, const QStringList& texts)
{
    qsizetype at = 0;
    for (const QString& text : wanted) {
        if (text.isEmpty())
            continue;
        at = texts.indexOf(text, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

}  // namespace fuzz_support
