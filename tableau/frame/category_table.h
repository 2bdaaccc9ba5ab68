#pragma once
// Which registration table (category file) a weight class belongs to, and
// how its rows are reached from a pool or team database.
//
// The prefix table maps the first two letters of a category code to the
// table's name and the team size (gTableCategorie, gTailleEquipe): the
// men's and the women's seniors fight seven bouts or five by the
// team-division setting of their sex, the men juniors four, every other
// age group five whatever the settings. The weight code of a class is the number that ends its code (MS3 gives "3",
// MS12 "12"), compared with the trimmed PDS of the category file's rows.
//
// Attache_DBF makes the category file usable inside the statements of an
// open database: the file is copied into a temporary table of that name
// (platform/dbf_temp_table), and writeBackDbfTempTable carries the
// statements' changes back into the file. Plain functions; one UI thread.

#include "platform/database.h"
#include "platform/dbf_temp_table.h"
#include "platform/result.h"

#include <QString>

#include <optional>

namespace tableau {

struct CategoryTable {
    QString gTableCategorie;  // "MSEN", ...
    int gTailleEquipe = 0;    // team size plus one
};

// The table of a category code's prefix (any letter case); nothing for a
// prefix outside the table.
std::optional<CategoryTable> categoryTableOf(const QString& codeCategorie, bool eqDivision7, bool eqDivisionF7);

// The digits that end the code ("12" for MS12); empty when it ends otherwise.
QString weightCodeOf(const QString& codeCategorie);

// The path of the category file `table`.dbf, found in `folder` without
// regard to case (empty folder: the current one). Error: NotFound.
platform::Result<QString> categoryFilePath(const QString& folder, const QString& table);

// Copies the category file `table`.dbf, found in `folder` without regard to
// case (empty folder: the current one), into the temporary table `table` of
// db. Returns the file's path, for the write-back. Errors: NotFound (no such
// file), those of the dBASE reader.
// With `only`, the copy holds just the rows it keeps (see
// loadDbfIntoTempTable).
platform::Result<QString> Attache_DBF(platform::Database& db, const QString& folder, const QString& table,
                                      const std::optional<platform::DbfRowFilter>& only = std::nullopt);

}  // namespace tableau
