#include "platform/database_copy.h"

#include "platform/sqlite_handle.h"

#include <sqlite3.h>

namespace platform {

Status copyDatabase(const Database& source, Database& target)
{
    sqlite3* from = sqliteHandle(source.connection());
    sqlite3* to = sqliteHandle(target.connection());
    if (from == nullptr || to == nullptr) {
        return makeError(ErrorKind::Unsupported,
                         QStringLiteral("%1: not an SQLite connection").arg(from == nullptr ? source.path() : target.path()));
    }
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (backup == nullptr)
        return makeError(ErrorKind::Io, QStringLiteral("%1: %2").arg(target.path(), QString::fromUtf8(sqlite3_errmsg(to))));
    // Every page in one step, so the source is read under one lock; a step
    // that finds the source locked by a writer waits as the connection's
    // busy timeout says, and a writer still busy then fails the copy.
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped == SQLITE_DONE && finished == SQLITE_OK)
        return {};
    const bool sourceFailed = stepped == SQLITE_BUSY || stepped == SQLITE_LOCKED;
    const QString why = QString::fromUtf8(sqlite3_errstr(stepped != SQLITE_DONE ? stepped : finished));
    return makeError(ErrorKind::Io, QStringLiteral("%1: %2").arg(sourceFailed ? source.path() : target.path(), why));
}

}  // namespace platform
