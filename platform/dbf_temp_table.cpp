/*
 * Carries a .dbf table through two SQLite TEMP tables. loadDbfIntoTempTable opens the file
 * read-only, checks every name that will be pasted into SQL, creates the working copy and the
 * loaded copy with the same TEXT columns, and fills both from one pass over the rows; if any step
 * fails it drops both. writeBackDbfTempTable compares the two copies by rowid to build a list of
 * Change records. It checks each change against the file's current value and against the field,
 * then writes row by row and updates the loaded copy so those fields no longer differ. The rowid
 * is the only link between a copy row and a dBASE row, so every step keeps it at row + 1.
 */
#include "platform/dbf_temp_table.h"

#include "platform/platform_texts.h"

#include "platform/dbf_table.h"
#include "platform/fixed_field.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace platform {

namespace {

// Prefix of the hidden copy's name. checkNames tests only tableName, but this prefix holds just
// letters and an underscore, so the joined name is plain whenever tableName is.
const QString kLoadedPrefix = QStringLiteral("dbf_loaded_");

// Table and field names end up inside SQL text (names cannot be bound), so
// only plain names pass; dBASE allows nothing else in a field name anyway.
bool isPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

// Names reach this only after isPlainName, so no embedded double quote needs escaping. The quotes
// still let a field named like an SQL keyword serve as a column.
QString quoted(const QString& plainName)
{
    return QLatin1Char('"') + plainName + QLatin1Char('"');
}

Status checkNames(const DbfTable& table, const QString& tableName)
{
    if (!isPlainName(tableName))
        return makeError(ErrorKind::Invalid, wording(texts::kTempTableBadName).arg(tableName));
    // Holds upper-cased names, so "Name" and "NAME" count as the same field.
    QSet<QString> seen;
    for (const DbfField& field : table.fields()) {
        if (!isPlainName(field.name)) {
            return makeError(ErrorKind::Malformed,
                             wording(texts::kTempTableBadField).arg(table.path(), field.name));
        }
        // Column names of the copy ignore letter case: a second field of the
        // same name would make the database refuse the copy, naming itself
        // instead of the file at fault.
        const QString key = field.name.toUpper();
        if (seen.contains(key))
            return makeError(ErrorKind::Malformed, wording(texts::kTempTableFieldTwice).arg(table.path(), field.name));
        seen.insert(key);
    }
    return {};
}

// With an alias, each column comes out as alias."NAME" for one side of the join in collectChanges.
// The order is the table's field order, which the positional reads there and the placeholders in
// fillCopies rely on.
QString columnList(const DbfTable& table, const QString& alias = QString())
{
    QStringList columns;
    for (const DbfField& field : table.fields())
        columns.append(alias.isEmpty() ? quoted(field.name) : alias + QLatin1Char('.') + quoted(field.name));
    return columns.join(QStringLiteral(", "));
}

Status createCopy(Database& db, const DbfTable& table, const QString& name)
{
    // Dropping first lets a repeated load of the same name replace the earlier copy instead of
    // failing on CREATE. The temp. schema keeps any table of that name outside the TEMP schema
    // untouched.
    if (Status s = db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(quoted(name))); !s)
        return s;
    QStringList columns;
    for (const DbfField& field : table.fields())
        columns.append(quoted(field.name) + QStringLiteral(" TEXT"));
    return db.exec(QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(quoted(name), columns.join(QStringLiteral(", "))));
}

Status fillCopies(Database& db, const DbfTable& table, const QString& tableName, const std::optional<DbfRowFilter>& only)
{
    // Stays -1 without a filter, and the row callback then keeps every row.
    int filterField = -1;
    QString filterValue;
    if (only) {
        filterField = table.fieldIndex(only->field);
        if (filterField < 0) {
            return makeError(ErrorKind::Malformed,
                             wording(texts::kTempTableNoFilterField).arg(table.path(), only->field));
        }
        // Both sides lose their outer blanks, so a filter value " 12 " matches a field holding "12
        // ".
        filterValue = withoutOuterBlanks(only->value);
    }
    // One ", ?" per field after the leading "?" for the rowid. For 3 fields the VALUES list is (?,
    // ?, ?, ?).
    const QString placeholders = QStringLiteral(", ?").repeated(table.fieldCount());
    // Prepared once for the whole file: preparing one statement per row cost
    // more than the rows themselves.
    QSqlQuery intoCopy(db.connection());
    if (!intoCopy.prepare(QStringLiteral("INSERT INTO temp.%1 (rowid, %2) VALUES (?%3)")
                              .arg(quoted(tableName), columnList(table), placeholders)))
        return makeError(ErrorKind::Io, wording(texts::kDatabaseFailed).arg(db.path(), Database::errorText(intoCopy.lastError())));

    Status outcome;
    // The callback returns false to stop the walk and leaves the insert error in outcome. walked
    // is checked first, then outcome.
    const Status walked = table.forEachRow([&](int row, const QStringList& values) {
        if (filterField >= 0 && withoutOuterBlanks(values[filterField]) != filterValue)
            return true;
        // Row 0 of the file becomes rowid 1, and collectChanges undoes this with - 1.
        intoCopy.bindValue(0, qint64(row) + 1);
        // values[i] binds to position i + 1 because position 0 holds the rowid.
        for (int i = 0; i < values.size(); ++i)
            intoCopy.bindValue(i + 1, values[i]);
        if (!intoCopy.exec()) {
            outcome = makeError(ErrorKind::Io,
                                wording(texts::kDatabaseRow).arg(db.path(), Database::errorText(intoCopy.lastError())).arg(row + 1));
            return false;
        }
        return true;
    });
    if (!walked.ok())
        return walked;
    if (!outcome.ok())
        return outcome;
    // Ends the prepared insert before the one statement that copies everything into the loaded
    // table runs.
    intoCopy.finish();
    // The values as loaded, copied in one statement.
    return db.exec(QStringLiteral("INSERT INTO temp.%1 (rowid, %2) SELECT rowid, %2 FROM temp.%3")
                       .arg(quoted(kLoadedPrefix + tableName), columnList(table), quoted(tableName)));
}

// One differing field. value is what the copy holds now and loaded what it held after the load;
// writeChanges needs both to tell a conflict from a field the file already holds at the new value.
struct Change {
    int row;  // dBASE row, from 0
    int field;
    QString value;
    QString loaded;
};

// Our changes, or an error when rows were added to or removed from the copy.
Result<QList<Change>> collectChanges(Database& db, const DbfTable& table, const QString& tableName)
{
    const QString copy = QStringLiteral("temp.") + quoted(tableName);
    const QString loaded = QStringLiteral("temp.") + quoted(kLoadedPrefix + tableName);

    // A loaded rowid missing from the copy means a statement deleted that row. This count runs
    // apart from the join below, which starts from the copy and cannot see deleted rows.
    Result<QSqlQuery> removed = db.query(
        QStringLiteral("SELECT count(*) FROM %1 WHERE rowid NOT IN (SELECT rowid FROM %2)").arg(loaded, copy));
    if (!removed.ok())
        return removed.error();
    if (removed.value().next() && removed.value().value(0).toInt() > 0) {
        return makeError(ErrorKind::Invalid, wording(texts::kTempTableRowsDeleted)
                                                 .arg(table.path(), tableName));
    }
    removed.value().finish();

    // The LEFT JOIN from the copy leaves l.rowid NULL for a row the loaded table lacks, that is, a
    // row a statement inserted; column 1 flags such rows.
    Result<QSqlQuery> rows = db.query(QStringLiteral("SELECT c.rowid, l.rowid IS NULL, %1, %2 FROM %3 AS c "
                                                     "LEFT JOIN %4 AS l ON l.rowid = c.rowid ORDER BY c.rowid")
                                          .arg(columnList(table, QStringLiteral("c")),
                                               columnList(table, QStringLiteral("l")), copy, loaded));
    if (!rows.ok())
        return rows.error();
    QList<Change> changes;
    const int fieldCount = table.fieldCount();
    QSqlQuery& q = rows.value();
    while (q.next()) {
        if (q.value(1).toBool()) {
            return makeError(ErrorKind::Invalid, wording(texts::kTempTableRowsAdded)
                                                     .arg(table.path(), tableName));
        }
        // Back from rowid to the dBASE row counted from 0.
        const int row = q.value(0).toInt() - 1;
        for (int field = 0; field < fieldCount; ++field) {
            const QString now = q.value(2 + field).toString();  // NULL reads as empty
            // Copy values sit in columns 2 to 2 + fieldCount - 1 and loaded values follow them.
            // With 3 fields, field 1 compares column 3 with column 6.
            const QString before = q.value(2 + fieldCount + field).toString();
            // Only differing fields become changes, so a statement that sets a field to its loaded
            // value writes nothing.
            if (now != before)
                changes.append({row, field, now, before});
        }
    }
    return changes;
}

// Writes `changes` into `table`, checked first: a field another program
// changed since the load is a conflict, and then nothing is written.
Status writeChanges(Database& db, DbfTable& table, const QString& tableName, const QList<Change>& changes)
{
    // Check everything before writing anything.
    for (const Change& change : changes) {
        const QString& fieldName = table.fields()[change.field].name;
        // The file's value now, read by the same rules as at load, so it compares directly with
        // loaded and value.
        Result<QString> current = table.value(change.row, change.field);
        if (!current.ok())
            return current.error();
        // A field the file still holds as loaded may be written. One that already equals the new
        // value passes too, so the same change made on both sides is no conflict. With loaded "A",
        // copy "B" and file "C", the whole write-back stops before any write.
        if (current.value() != change.loaded && current.value() != change.value) {
            return makeError(ErrorKind::InUse,
                             wording(texts::kTempTableChanged)
                                 .arg(table.path()).arg(change.row + 1).arg(fieldName));
        }
        // A value the field cannot take is refused here, before any row is written, and the
        // message names its row counted from 1.
        if (Status s = table.checkValue(change.field, change.value); !s)
            return makeError(s.error().kind, wording(texts::kTempTableValueRow).arg(s.error().message).arg(change.row + 1));
    }

    // A row's changed fields go into the file in one write of the row.
    QMap<int, QMap<int, QString>> byRow;
    // QMap keeps rows and fields in ascending order, so rows are written from the lowest up.
    for (const Change& change : changes)
        byRow[change.row].insert(change.field, change.value);
    // After each row reaches the file, its fields in the loaded copy take the new values. A later
    // write-back, including one after a failure in a later row, then sees those fields as
    // unchanged and does not write them twice.
    const QString markWritten = QStringLiteral("UPDATE temp.%1 SET %2 = ? WHERE rowid = ?");
    for (auto row = byRow.cbegin(); row != byRow.cend(); ++row) {
        // All changed fields of this row go into the file in a single call.
        if (Status s = table.setValues(row.key(), row.value()); !s)
            return s;
        for (auto field = row.value().cbegin(); field != row.value().cend(); ++field) {
            const QString column = quoted(table.fields()[field.key()].name);
            if (Status s = db.exec(markWritten.arg(quoted(kLoadedPrefix + tableName), column),
                                   {field.value(), qint64(row.key()) + 1});
                !s)
                return s;
        }
    }
    return {};
}

}  // namespace

Status loadDbfIntoTempTable(Database& db, const QString& dbfPath, const QString& tableName,
                            const std::optional<DbfRowFilter>& only)
{
    // Loading opens the file only for reading.
    Result<DbfTable> table = DbfTable::open(dbfPath, DbfTable::OpenMode::ReadOnly);
    if (!table.ok())
        return table.error();
    if (Status s = checkNames(table.value(), tableName); !s)
        return s;

    // Each step runs only if the one before succeeded. Both tables exist before fillCopies, which
    // fills the loaded one from the working copy.
    Status loaded = createCopy(db, table.value(), tableName);
    if (loaded.ok())
        loaded = createCopy(db, table.value(), kLoadedPrefix + tableName);
    if (loaded.ok())
        loaded = fillCopies(db, table.value(), tableName, only);
    if (!loaded.ok()) {
        // No half copy may stand in for the file.
        (void)db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(quoted(tableName)));
        (void)db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(quoted(kLoadedPrefix + tableName)));
    }
    return loaded;
}

Status writeBackDbfTempTable(Database& db, const QString& dbfPath, const QString& tableName)
{
    // A copy without changes writes nothing: the file need not be writable.
    for (const DbfTable::OpenMode mode : {DbfTable::OpenMode::ReadOnly, DbfTable::OpenMode::ReadWrite}) {
        // The first pass opens read-only. Only when changes exist does the loop reopen read-write,
        // and on that pass the name checks and the change collection run again against that
        // opening.
        Result<DbfTable> opened = DbfTable::open(dbfPath, mode);
        if (!opened.ok())
            return opened.error();
        if (Status s = checkNames(opened.value(), tableName); !s)
            return s;
        // The changes come from comparing these two tables, so both must exist.
        if (!db.hasTable(tableName) || !db.hasTable(kLoadedPrefix + tableName)) {
            return makeError(ErrorKind::NotFound,
                             wording(texts::kTempTableNotLoaded).arg(dbfPath, tableName, db.path()));
        }
        Result<QList<Change>> changes = collectChanges(db, opened.value(), tableName);
        if (!changes.ok())
            return changes.error();
        // Without changes this returns on the read-only pass, and the file is never opened for
        // writing.
        if (changes.value().isEmpty())
            return {};
        // On the read-only pass with changes, the loop goes on to the read-write open.
        if (mode == DbfTable::OpenMode::ReadWrite)
            return writeChanges(db, opened.value(), tableName, changes.value());
    }
    return {};
}

}  // namespace platform
