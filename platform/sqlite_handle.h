#pragma once
// The SQLite handle under a connection of Qt's SQLite driver, for the few
// jobs Qt's API does too slowly (bulk writes, copying a whole base). The
// handle stays the connection's: never closed here.

#include <QSqlDatabase>

struct sqlite3;

namespace platform {

// Null when the connection is not one of Qt's SQLite driver.
sqlite3* sqliteHandle(const QSqlDatabase& connection);

}  // namespace platform
