/*
 * Holds one prepared SQLite statement on a Database connection so that it can be run again and
 * again with new values. prepare fails when the connection has no SQLite handle or the SQL does
 * not compile. The object owns the statement, finalizes it when destroyed or assigned over, and a
 * move leaves the source with null pointers. Each run binds, steps once, then resets and clears
 * the statement, so every call starts from fresh bindings.
 */
#include "platform/bulk_statement.h"

#include "platform/platform_texts.h"
#include "platform/sqlite_handle.h"

#include <sqlite3.h>

#include <utility>

namespace platform {

Result<BulkStatement> BulkStatement::prepare(Database& db, const QString& sql)
{
    sqlite3* handle = sqliteHandle(db.connection());
    if (handle == nullptr)
        return makeError(ErrorKind::Unsupported, wording(texts::kDatabaseNotSqlite).arg(db.path()));
    sqlite3_stmt* statement = nullptr;
    // The length is given in bytes, two per UTF-16 unit. With a null tail pointer, only the first
    // statement in the text is compiled.
    if (sqlite3_prepare16_v2(handle, sql.utf16(), int(sql.size() * sizeof(char16_t)), &statement, nullptr)
        != SQLITE_OK) {
        const QString why = Database::resultText(sqlite3_extended_errcode(handle));
        sqlite3_finalize(statement);
        return makeError(ErrorKind::Io, wording(texts::kDatabaseFailed).arg(db.path(), why));
    }
    return BulkStatement(db.path(), handle, statement);
}

BulkStatement::BulkStatement(QString path, sqlite3* handle, sqlite3_stmt* statement)
    : path_(std::move(path)), handle_(handle), statement_(statement)
{
}

BulkStatement::BulkStatement(BulkStatement&& other) noexcept
    : path_(std::move(other.path_)),
      handle_(std::exchange(other.handle_, nullptr)),
      statement_(std::exchange(other.statement_, nullptr))
{
}

// The statement this object held is finalized before the other's is taken. Finalizing a null
// statement does nothing in SQLite.
BulkStatement& BulkStatement::operator=(BulkStatement&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(statement_);
        path_ = std::move(other.path_);
        handle_ = std::exchange(other.handle_, nullptr);
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

BulkStatement::~BulkStatement()
{
    sqlite3_finalize(statement_);
}

Status BulkStatement::run(std::initializer_list<QVariant> values)
{
    int index = 0;
    int bound = SQLITE_OK;
    // Values bind to placeholders 1, 2 and onward, in list order. A value beyond the last
    // placeholder makes the bind fail with SQLITE_RANGE, and placeholders left unbound read as
    // NULL.
    for (const QVariant& value : values) {
        ++index;
        if (value.isNull()) {
            bound = sqlite3_bind_null(statement_, index);
        } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
            bound = sqlite3_bind_int64(statement_, index, value.toLongLong());
        } else if (value.typeId() == QMetaType::QString) {
            // The text lives in `values` until the step below is done.
            const QString& text = *static_cast<const QString*>(value.constData());
            bound = sqlite3_bind_text16(statement_, index, text.utf16(), int(text.size() * sizeof(char16_t)),
                                        SQLITE_STATIC);
        } else {
            // Other types, such as a double or a bool, bind as their text: 1.5 as "1.5", true as
            // "true". SQLite copies this text because the local string dies at the end of the
            // branch.
            const QString text = value.toString();
            bound = sqlite3_bind_text16(statement_, index, text.utf16(), int(text.size() * sizeof(char16_t)),
                                        SQLITE_TRANSIENT);
        }
        if (bound != SQLITE_OK)
            break;
    }
    // A failed bind skips the step and stands as its result. Success is SQLITE_DONE only, and any
    // other result, a returned row included, is reported with the connection's extended error
    // code.
    const int stepped = bound == SQLITE_OK ? sqlite3_step(statement_) : bound;
    const int code = stepped == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(handle_);
    // Reset and clear come before the return on every path, so a failed run leaves the statement
    // ready for the next one.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    if (stepped != SQLITE_DONE)
        return makeError(ErrorKind::Io, wording(texts::kDatabaseFailed).arg(path_, Database::resultText(code)));
    return {};
}

qint64 BulkStatement::lastInsertId() const
{
    // This is the rowid of the connection's latest successful insert, made by any statement on
    // that connection and not only this one.
    return sqlite3_last_insert_rowid(handle_);
}

}  // namespace platform
