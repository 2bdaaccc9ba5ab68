#pragma once
// Team classes for the tests: a category file written byte by byte, the
// team database opened on a temporary folder, and a sheet filled as the
// score sheet fills it.

#include "tableau/teams/encounter_sheet.h"
#include "tableau/teams/team_encounter.h"
#include "tests/common/category_bytes.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

namespace team_test {

using test_category::CategoryRow;

inline CategoryRow fighter(const QByteArray& nom, const QByteArray& club, const QByteArray& pds,
                           const QByteArray& xtype = "Q", const QByteArray& npoids = "-73")
{
    return CategoryRow{{"NOM", nom}, {"CLUB", club}, {"PDS", pds}, {"XTYPE", xtype},
                       {"SEXE", "M"}, {"NPOIDS", npoids}, {"AGE", "S"}};
}

// Five fighters for each club, weights 1 to 5.
inline QList<CategoryRow> clubs(const QList<QByteArray>& names)
{
    QList<CategoryRow> rows;
    for (const QByteArray& club : names) {
        for (int w = 1; w <= 5; ++w)
            rows << fighter(club.left(6) + " F" + QByteArray::number(w), club, QByteArray::number(w), "Q",
                            "-" + QByteArray::number(60 + w));
    }
    return rows;
}

inline QVariant value(platform::Database& db, const QString& sql, const QVariantList& params = {})
{
    auto q = db.query(sql, params);
    if (!q || !q.value().next())
        return {};
    return q.value().value(0);
}

inline tableau::EncounterClass bracketClass(const QString& folder, const QString& code = QStringLiteral("MS8"))
{
    tableau::EncounterClass c;
    c.codeCategorie = code;
    c.dossierCategorie = folder;
    c.systemeTableau = true;
    return c;
}

// Lines team `side` up as the composition window would: bout numbers by
// fighter name.
inline void lineUp(tableau::TeamEncounter& e, int side, const QList<std::pair<QString, QString>>& cats)
{
    const QString cat = QStringLiteral("cat%1").arg(e.slot(side));
    for (const auto& [nom, number] : cats) {
        ASSERT_TRUE(e.database()
                        .exec(QStringLiteral("UPDATE Combattants1 SET %1 = ? WHERE Nom = ? AND Club = ?").arg(cat),
                              {number, nom, e.team(side)})
                        .ok());
    }
}

}  // namespace team_test
