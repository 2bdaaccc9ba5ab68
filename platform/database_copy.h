#pragma once
// A copy of a whole database, page for page, through SQLite's online
// backup: the source is read under one shared lock, so another PC's write
// lands wholly before or after the copy, and the copy is the source's own
// pages, without rebuilding a table or index row by row.
//
// A plain function; both databases stay open and unchanged apart from
// `target`'s content. Threading: the databases' thread.

#include "platform/database.h"
#include "platform/result.h"

namespace platform {

// Replaces the content of `target` with that of `source`. Errors name the
// file that failed. Precondition: no transaction open on `target`.
Status copyDatabase(const Database& source, Database& target);

}  // namespace platform
