#include "common/resultat_database.h"

#include "common/format_texts.h"

#include "common/replace_through_temporary.h"
#include "platform/database.h"
#include "platform/folder_lookup.h"

#include <QSqlRecord>
#include <QStringList>

namespace common {

namespace {

using platform::ErrorKind;
using platform::makeError;
using platform::Status;

constexpr const char* kRequired[] = {"place", "nom", "code", "sexe"};

// Counted: places 1, 2 and 3 of a competitor whose code is not blank. A
// place without a medal in the group is NULL. A bracket's other places are 5
// and 7, a pool's 4 to 6: none is a medal.
const QString kCounts = QStringLiteral(
    "COUNT(nom) AS Total, "
    "NULLIF(COUNT(CASE WHEN place = '1' THEN nom END), 0) AS \"1\", "
    "NULLIF(COUNT(CASE WHEN place = '2' THEN nom END), 0) AS \"2\", "
    "NULLIF(COUNT(CASE WHEN place = '3' THEN nom END), 0) AS \"3\" "
    "FROM medaille WHERE TRIM(code) <> '' AND place IN ('1', '2', '3') ");

const QString kSortie1 = QStringLiteral("CREATE VIEW sortie1 AS SELECT sexe AS SEXE, code, ") + kCounts
                         + QStringLiteral("GROUP BY code, sexe");
const QString kSortie2 = QStringLiteral("CREATE VIEW sortie2 AS SELECT code, ") + kCounts
                         + QStringLiteral("GROUP BY code");

// Gold, silver, bronze, most first, NULL after every number; then the code.
const QString kRank = QStringLiteral(
    " ORDER BY (\"1\" IS NULL), \"1\" DESC, (\"2\" IS NULL), \"2\" DESC, (\"3\" IS NULL), \"3\" DESC, code");

const QString kSortieM = QStringLiteral(
    "CREATE TABLE sortieM AS SELECT code, Total, \"1\", \"2\", \"3\", SEXE FROM sortie1 WHERE SEXE = 'M'") + kRank;
const QString kSortieF = QStringLiteral(
    "CREATE TABLE sortieF AS SELECT code, Total, \"1\", \"2\", \"3\", SEXE FROM sortie1 WHERE SEXE = 'F'") + kRank;
const QString kSortieT = QStringLiteral(
    "CREATE TABLE sortieT AS SELECT code, Total, \"1\", \"2\", \"3\" FROM sortie2") + kRank;

Status checkColumns(const QList<ResultatDatabase::Column>& columns)
{
    for (const char* required : kRequired) {
        bool found = false;
        for (const ResultatDatabase::Column& column : columns)
            found = found || qstricmp(column.name, required) == 0;
        if (!found)
            return makeError(ErrorKind::Invalid,
                             platform::wording(texts::kMedalColumnMissing)
                                 .arg(QLatin1String(ResultatDatabase::kFileName), QLatin1String(required)));
    }
    return {};
}

Status fill(platform::Database& db, const QList<ResultatDatabase::Column>& columns, const QList<QVariantList>& rows)
{
    QStringList definitions;
    QStringList names;
    QStringList marks;
    for (const ResultatDatabase::Column& column : columns) {
        definitions << QStringLiteral("%1 TEXT(%2)").arg(QLatin1String(column.name)).arg(column.width);
        names << QLatin1String(column.name);
        marks << QStringLiteral("?");
    }
    if (Status s = db.exec(QStringLiteral("CREATE TABLE medaille (%1)").arg(definitions.join(QStringLiteral(", "))));
        !s)
        return s;
    const QString insert =
        QStringLiteral("INSERT INTO medaille (%1) VALUES (%2)").arg(names.join(QStringLiteral(", ")),
                                                                    marks.join(QStringLiteral(", ")));
    // One statement for every row: preparing it again a row would cost more
    // than the row.
    auto inserting = db.prepare(insert);
    if (!inserting.ok())
        return inserting.error();
    for (const QVariantList& row : rows) {
        if (Status s = db.run(inserting.value(), row); !s)
            return s;
    }
    inserting.value().finish();
    for (const QString* statement : {&kSortie1, &kSortie2, &kSortieM, &kSortieF, &kSortieT}) {
        if (Status s = db.exec(*statement); !s)
            return s;
    }
    return {};
}

std::optional<int> count(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

// The rows of a known medal table of an open database; none when it is missing.
platform::Result<QList<ResultatDatabase::MedalRow>> readMedalTable(platform::Database& db, const QString& known)
{
    QList<ResultatDatabase::MedalRow> rows;
    if (!db.hasTable(known))
        return rows;
    auto query = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(known));
    if (!query.ok())
        return query.error();
    QSqlQuery& q = query.value();
    const QSqlRecord columns = q.record();
    const int sexe = columns.indexOf(QStringLiteral("SEXE"));
    const int code = columns.indexOf(QStringLiteral("code"));
    const int total = columns.indexOf(QStringLiteral("Total"));
    const int places[] = {columns.indexOf(QStringLiteral("1")), columns.indexOf(QStringLiteral("2")),
                          columns.indexOf(QStringLiteral("3"))};
    while (q.next()) {
        ResultatDatabase::MedalRow row;
        row.code = q.value(code).toString();
        row.total = q.value(total).toInt();
        row.gold = count(q.value(places[0]));
        row.silver = count(q.value(places[1]));
        row.bronze = count(q.value(places[2]));
        if (sexe >= 0)
            row.sexe = q.value(sexe).toString();
        rows.append(row);
    }
    return rows;
}

Status checkRows(const QList<ResultatDatabase::Column>& columns, const QList<QVariantList>& rows)
{
    if (Status s = checkColumns(columns); !s)
        return s;
    for (const QVariantList& row : rows) {
        if (row.size() != columns.size())
            return makeError(ErrorKind::Invalid,
                             platform::wording(texts::kMedalRowValues)
                                 .arg(QLatin1String(ResultatDatabase::kFileName))
                                 .arg(row.size())
                                 .arg(columns.size()));
    }
    return {};
}

}  // namespace

platform::Result<QString> ResultatDatabase::pathIn(const QString& folder)
{
    return platform::pathInFolder(folder, QLatin1String(kFileName));
}

Status ResultatDatabase::build(const QString& folder, const QList<Column>& columns, const QList<QVariantList>& rows)
{
    if (Status s = checkRows(columns, rows); !s)
        return s;
    auto path = pathIn(folder);
    if (!path.ok())
        return path.error();
    // What a run killed while it built the database left: its writer held
    // it through the database's lock, so one still at work keeps its own.
    removeKilledTemporaries(path.value());
    return replaceThroughTemporary(path.value(), [&](const QString& temporary) {
        auto db = platform::Database::open(temporary, platform::Database::Mode::CreateIfMissing);
        if (!db.ok())
            return Status(db.error());
        return db.value().transaction([&] { return fill(db.value(), columns, rows); });
    });
}

platform::Result<QList<ResultatDatabase::MedalRow>> ResultatDatabase::medalTable(const QString& path,
                                                                                 const QString& table)
{
    QString known;
    for (const char* name : {kSortieM, kSortieF, kSortieT}) {
        if (table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            known = QLatin1String(name);
    }
    if (known.isEmpty())
        return makeError(ErrorKind::Invalid, platform::wording(texts::kMedalNotTable).arg(path, table));

    auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    if (!db.ok())
        return db.error();
    if (Status sound = db.value().quickCheck(); !sound)
        return sound.error();
    return readMedalTable(db.value(), known);
}

platform::Result<ResultatDatabase::MedalTables> ResultatDatabase::medalTables(const QList<Column>& columns,
                                                                              const QList<QVariantList>& rows)
{
    if (Status s = checkRows(columns, rows); !s)
        return s.error();
    auto db = platform::Database::inMemory();
    if (!db.ok())
        return db.error();
    if (Status filled = db.value().transaction([&] { return fill(db.value(), columns, rows); }); !filled)
        return filled.error();
    MedalTables tables;
    const std::pair<const char*, QList<MedalRow>*> wanted[] = {
        {kSortieT, &tables.sortieT}, {kSortieF, &tables.sortieF}, {kSortieM, &tables.sortieM}};
    for (const auto& [name, into] : wanted) {
        auto read = readMedalTable(db.value(), QLatin1String(name));
        if (!read.ok())
            return read.error();
        *into = read.value();
    }
    return tables;
}

}  // namespace common
