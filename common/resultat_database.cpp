#include "common/resultat_database.h"

#include "common/format_texts.h"

#include "common/replace_through_temporary.h"
#include "platform/database.h"
#include "platform/folder_lookup.h"

#include <QSqlRecord>
#include <QStringList>

#include <map>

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

// The rows of each medal table, in their order.
const QString kSelectSortieM = QStringLiteral(
    "SELECT code, Total, \"1\", \"2\", \"3\", SEXE FROM sortie1 WHERE SEXE = 'M'") + kRank;
const QString kSelectSortieF = QStringLiteral(
    "SELECT code, Total, \"1\", \"2\", \"3\", SEXE FROM sortie1 WHERE SEXE = 'F'") + kRank;
const QString kSelectSortieT = QStringLiteral("SELECT code, Total, \"1\", \"2\", \"3\" FROM sortie2") + kRank;

const QString kSortieM = QStringLiteral("CREATE TABLE sortieM AS ") + kSelectSortieM;
const QString kSortieF = QStringLiteral("CREATE TABLE sortieF AS ") + kSelectSortieF;
const QString kSortieT = QStringLiteral("CREATE TABLE sortieT AS ") + kSelectSortieT;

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

// The statements that make table `medaille` of `columns` and add a row to it.
struct MedailleStatements {
    QString create;
    QString insert;
};

MedailleStatements medailleStatements(const QList<ResultatDatabase::Column>& columns)
{
    QStringList definitions;
    QStringList names;
    QStringList marks;
    for (const ResultatDatabase::Column& column : columns) {
        definitions << QStringLiteral("%1 TEXT(%2)").arg(QLatin1String(column.name)).arg(column.width);
        names << QLatin1String(column.name);
        marks << QStringLiteral("?");
    }
    return {QStringLiteral("CREATE TABLE medaille (%1)").arg(definitions.join(QStringLiteral(", "))),
            QStringLiteral("INSERT INTO medaille (%1) VALUES (%2)")
                .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))};
}

Status insertRows(platform::Database& db, const QString& insert, const QList<QVariantList>& rows)
{
    // One statement for every row (Database keeps it): preparing it again a
    // row would cost more than the row.
    for (const QVariantList& row : rows) {
        if (Status s = db.exec(insert, row); !s)
            return s;
    }
    return {};
}

Status fill(platform::Database& db, const QList<ResultatDatabase::Column>& columns, const QList<QVariantList>& rows)
{
    const MedailleStatements statements = medailleStatements(columns);
    if (Status s = db.exec(statements.create); !s)
        return s;
    if (Status s = insertRows(db, statements.insert, rows); !s)
        return s;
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

// The rows `select` gives of a medal table.
platform::Result<QList<ResultatDatabase::MedalRow>> readMedalRows(platform::Database& db, const QString& select)
{
    QList<ResultatDatabase::MedalRow> rows;
    int sexe = -1;
    int code = -1;
    int total = -1;
    int places[3] = {-1, -1, -1};
    const platform::Status read = db.select(select, {}, [&](const QSqlQuery& q) {
        if (rows.isEmpty()) {
            const QSqlRecord columns = q.record();
            sexe = columns.indexOf(QStringLiteral("SEXE"));
            code = columns.indexOf(QStringLiteral("code"));
            total = columns.indexOf(QStringLiteral("Total"));
            places[0] = columns.indexOf(QStringLiteral("1"));
            places[1] = columns.indexOf(QStringLiteral("2"));
            places[2] = columns.indexOf(QStringLiteral("3"));
        }
        ResultatDatabase::MedalRow row;
        row.code = q.value(code).toString();
        row.total = q.value(total).toInt();
        row.gold = count(q.value(places[0]));
        row.silver = count(q.value(places[1]));
        row.bronze = count(q.value(places[2]));
        if (sexe >= 0)
            row.sexe = q.value(sexe).toString();
        rows.append(row);
        return true;
    });
    if (!read)
        return read.error();
    return rows;
}

// The rows of a known medal table of an open database; none when it is missing.
platform::Result<QList<ResultatDatabase::MedalRow>> readMedalTable(platform::Database& db, const QString& known)
{
    if (!db.hasTable(known))
        return QList<ResultatDatabase::MedalRow>();
    return readMedalRows(db, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(known));
}

// medalTables() works in a database of its own held in memory, with
// `medaille` and the views of resultat.mdb, made at its first use for each
// layout of `medaille` and kept for the life of the program: making the
// tables and preparing the statements again for each count would cost more
// than the count. Never closed, as nothing of it is on a disk; one UI thread.
platform::Result<platform::Database*> medalWorkbench(const QList<ResultatDatabase::Column>& columns,
                                                     QString& insert)
{
    static auto* benches = new std::map<QString, platform::Database>();
    const MedailleStatements statements = medailleStatements(columns);
    insert = statements.insert;
    if (auto found = benches->find(statements.create); found != benches->end())
        return &found->second;
    auto db = platform::Database::inMemory();
    if (!db.ok())
        return db.error();
    for (const QString* statement : {&statements.create, &kSortie1, &kSortie2}) {
        if (Status s = db.value().exec(*statement); !s)
            return s.error();
    }
    return &benches->insert_or_assign(statements.create, std::move(db).value()).first->second;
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
    QString insert;
    auto bench = medalWorkbench(columns, insert);
    if (!bench.ok())
        return bench.error();
    platform::Database& db = *bench.value();
    if (Status filled = db.transaction([&] {
            if (Status emptied = db.exec(QStringLiteral("DELETE FROM medaille")); !emptied)
                return emptied;
            return insertRows(db, insert, rows);
        });
        !filled)
        return filled.error();
    MedalTables tables;
    const std::pair<const QString*, QList<MedalRow>*> wanted[] = {
        {&kSelectSortieT, &tables.sortieT}, {&kSelectSortieF, &tables.sortieF}, {&kSelectSortieM, &tables.sortieM}};
    for (const auto& [select, into] : wanted) {
        auto read = readMedalRows(db, *select);
        if (!read.ok())
            return read.error();
        *into = read.value();
    }
    return tables;
}

}  // namespace common
