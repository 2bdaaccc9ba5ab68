#pragma once
// One statement of a Database, prepared once and run many times, for the
// bulk writes of an import (a hundred thousand rows): each run binds its
// values straight into SQLite, without the work Qt's binding does for every
// value of every run (it names each placeholder anew). Values are always
// bound, never put into the SQL text.
//
// Lifetime: move-only; destroyed before its Database closes.
// Threading: the Database's thread.

#include "platform/database.h"
#include "platform/result.h"

#include <QString>
#include <QVariant>

#include <initializer_list>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class BulkStatement {
public:
    // Prepares sql on db's connection. Errors name the database's file.
    static Result<BulkStatement> prepare(Database& db, const QString& sql);

    BulkStatement(BulkStatement&& other) noexcept;
    BulkStatement& operator=(BulkStatement&& other) noexcept;
    BulkStatement(const BulkStatement&) = delete;
    BulkStatement& operator=(const BulkStatement&) = delete;
    ~BulkStatement();

    // Runs the statement once, `values` bound to its "?" in order: a null
    // QVariant binds NULL, a whole number an integer, anything else its text.
    Status run(std::initializer_list<QVariant> values);

    // The rowid of the connection's last insert.
    qint64 lastInsertId() const;

private:
    BulkStatement(QString path, sqlite3* handle, sqlite3_stmt* statement);

    QString path_;
    sqlite3* handle_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace platform
