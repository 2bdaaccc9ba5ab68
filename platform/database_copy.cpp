#include "platform/database_copy.h"

#include "platform/platform_texts.h"
#include "platform/sqlite_handle.h"

#include <sqlite3.h>

namespace platform {

Status copyDatabase(const Database& source, Database& target)
{
    sqlite3* from = sqliteHandle(source.connection());
    sqlite3* to = sqliteHandle(target.connection());
    if (from == nullptr || to == nullptr) {
        return makeError(ErrorKind::Unsupported,
                         wording(texts::kDatabaseNotSqlite).arg(from == nullptr ? source.path() : target.path()));
    }
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (backup == nullptr)
        return makeError(ErrorKind::Io,
                         wording(texts::kDatabaseFailed).arg(target.path(), Database::resultText(sqlite3_extended_errcode(to))));
    // Every page in one step, so the source is read under one lock; a step
    // that finds the source locked by a writer waits as the connection's
    // busy timeout says, and a writer still busy then fails the copy.
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped == SQLITE_DONE && finished == SQLITE_OK)
        return {};
    const bool sourceFailed = stepped == SQLITE_BUSY || stepped == SQLITE_LOCKED;
    const QString why = Database::resultText(stepped != SQLITE_DONE ? stepped : finished);
    return makeError(ErrorKind::Io, wording(texts::kDatabaseFailed).arg(sourceFailed ? source.path() : target.path(), why));
}

}  // namespace platform
