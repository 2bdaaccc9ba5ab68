#pragma once
// A dBASE table used inside SQL statements of a database, as the Access
// engine let the programs link a .dbf file into a database and join or update
// it there (the category file inside a pool or team database).
//
// We copy instead of linking: loadDbfIntoTempTable copies the live rows of the
// .dbf file into a TEMP table of the database connection (one TEXT column per
// dBASE field, named as the field; the SQLite rowid is the dBASE row number
// plus one), the statements run on that copy, and writeBackDbfTempTable
// writes the fields the statements changed back into the .dbf file through
// DbfTable, each row's in one write of the row, leaving every other field as
// it is in the file. Values are the texts DbfTable reads (trailing blanks
// dropped); a NULL written by a statement goes back as a blank field.
//
// A second, hidden TEMP table ("dbf_loaded_" + tableName) keeps the values as
// loaded, so that the write-back can tell our changes from changes another
// program made to the file since the load. A field changed on both sides is
// a conflict: the write-back then writes nothing and says which row and field.
// Rows added to or deleted from the copy are not carried to the file either;
// the write-back refuses them with a clear error.
//
// The copies live until the connection closes or the next load of the same
// name replaces them. Preconditions: db is open; tableName is a plain name
// (letters, digits, underscore, starting with a letter), as the category
// file names are. Threading: one UI thread.

#include "platform/database.h"
#include "platform/result.h"

#include <QString>

#include <optional>

namespace platform {

// Rows whose field `field` holds `value`, blanks around either aside (as
// trim(field) = value matches them in SQL).
struct DbfRowFilter {
    QString field;
    QString value;
};

// With `only`, the copies hold just the rows it keeps (their rowids still the
// dBASE row numbers plus one); statements and the write-back then see and
// change those rows only, and every other row of the file stays as it is.
// Costs a fraction of the whole copy when few rows of a large file are used.
Status loadDbfIntoTempTable(Database& db, const QString& dbfPath, const QString& tableName,
                            const std::optional<DbfRowFilter>& only = std::nullopt);

Status writeBackDbfTempTable(Database& db, const QString& dbfPath, const QString& tableName);

}  // namespace platform
