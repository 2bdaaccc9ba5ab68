/*
 * Imports one club's fighters from a category table into Combattants1 inside a single database
 * transaction. The category file is attached, the club's rows are read and filtered by weight
 * code, and each kept fighter is inserted. Every text is cut to its target column width, and the
 * trimmed opponent name is added. Any failure rolls everything back and is returned. Otherwise the
 * result gives the imported count and the count of skipped multi-character codes.
 */
#include "tableau/logic/team_import.h"

#include "tableau/logic/category_table.h"
#include "tableau/logic/team_database.h"

#include <QSqlQuery>
#include <QVariant>

#include <vector>

namespace tableau {

namespace {

// Weight codes from "8" on are not team weights.
const QString kFirstExcludedCode = QStringLiteral("8");

struct Fighter {
    QString nom, sexe, pds, npoids, club;
};

// The width comes from the fighter column of the same name. A column not listed leaves the text
// whole.
QString cut(const QString& text, const char* column)
{
    for (const Base_Equipe::Column& c : Base_Equipe::kFighterColumns) {
        if (qstrcmp(c.name, column) == 0)
            return text.left(c.width);
    }
    return text;
}

}  // namespace

platform::Result<TeamImport> Importe_Equipe(platform::Database& db, const QString& categoryFolder,
                                            const QString& table, const QString& club, const QString& opponent)
{
    // One transaction: the copy of the category file, the query and the
    // new rows (a copy made outside one commits row by row).
    TeamImport counts;
    platform::Status stored = db.transaction([&]() -> platform::Status {
        platform::Result<QString> file = Attache_DBF(db, categoryFolder, table);
        if (!file)
            return file.error();
        std::vector<Fighter> fighters;
        {
            // The club matches on its first 15 trimmed characters, ignoring case. Rows with XTYPE
            // 'R' are left out, and the rest come sorted by weight code.
            platform::Result<QSqlQuery> rows = db.query(
                QStringLiteral("SELECT NOM, SEXE, trim(PDS), NPOIDS, trim(CLUB) FROM \"%1\" "
                               "WHERE rtrim(substr(trim(CLUB), 1, 15)) = trim(?) COLLATE NOCASE "
                               "AND coalesce(XTYPE, '') <> 'R' ORDER BY trim(PDS)")
                    .arg(table),
                {club});
            if (!rows)
                return rows.error();
            while (rows.value().next()) {
                Fighter f{rows.value().value(0).toString(), rows.value().value(1).toString(),
                          rows.value().value(2).toString(), rows.value().value(3).toString(),
                          rows.value().value(4).toString()};
                // Empty codes and codes from "8" on are dropped without being counted.
                if (f.pds.isEmpty() || f.pds >= kFirstExcludedCode)
                    continue;
                // A code such as "12" is counted as skipped, while "3" is kept.
                if (f.pds.size() > 1) {
                    ++counts.skippedLongCodes;
                    continue;
                }
                fighters.push_back(f);
            }
        }
        // All rows are read, and the query object is destroyed at the end of its block, before the
        // first insert runs.
        for (const Fighter& f : fighters) {
            platform::Status s = db.exec(
                QStringLiteral("INSERT INTO Combattants1 (PDS, NPoids, Nom, Club, Sexe, EquipeAdverse1) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {f.pds, cut(f.npoids, "NPoids"), cut(f.nom, "Nom"), cut(f.club, "Club"), cut(f.sexe, "Sexe"),
                 opponent.trimmed()});
            if (!s)
                return s;
        }
        // Set only after every insert has succeeded.
        counts.imported = int(fighters.size());
        return {};
    });
    if (!stored)
        return stored.error();
    return counts;
}

}  // namespace tableau
