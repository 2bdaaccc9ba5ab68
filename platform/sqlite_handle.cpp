/*
 * Unwraps the driver's handle QVariant into the raw sqlite3 pointer, giving null unless its type
 * name is "sqlite3*".
 */
#include "platform/sqlite_handle.h"

#include <QSqlDriver>
#include <QVariant>

namespace platform {

sqlite3* sqliteHandle(const QSqlDatabase& connection)
{
    const QVariant handle = connection.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

}  // namespace platform
