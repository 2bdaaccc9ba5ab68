#pragma once
// A STAT.mdb written by the tests themselves: the three tables and a short
// list of techniques in two classes (the third class has one technique).

#include "platform/database.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace stat_fixture {

inline const char* const kSchema[] = {
    "CREATE TABLE DONNEES (Nom TEXT, categ TEXT, poids TEXT, npds TEXT, deleguation TEXT, date TEXT, "
    "time TEXT, nmouvement INTEGER, point TEXT, res TEXT, blanc INTEGER, vainqueur INTEGER, tour INTEGER, "
    "TAPiS TEXT, GAUCHE INTEGER)",
    "CREATE TABLE CLASSE (NUMCLASSE INTEGER, Classe TEXT)",
    "CREATE TABLE MOUVEMENTS (\"N°\" INTEGER, mouvement TEXT, NCLASSE INTEGER)",
    "INSERT INTO CLASSE VALUES (1, 'Te waza'), (2, 'Ashi waza'), (3, 'Osaekomi waza')",
    "INSERT INTO MOUVEMENTS VALUES (1, 'Seoi nage', 1), (2, 'Tai otoshi', 1), (10, 'O soto gari', 2), "
    "(11, 'Uchi mata', 2), (12, 'O soto gari', 2), (20, 'Kesa gatame', 3)",
};

// Writes the file at path; fails the test when it cannot.
inline void write(const QString& path, bool withDonnees = true)
{
    auto db = platform::Database::open(path, platform::Database::Mode::CreateIfMissing);
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    for (const char* sql : kSchema) {
        if (!withDonnees && QString::fromUtf8(sql).contains(QLatin1String("DONNEES")))
            continue;
        const platform::Status s = db.value().exec(QString::fromUtf8(sql));
        ASSERT_TRUE(s.ok()) << s.error().message.toStdString();
    }
}

}  // namespace stat_fixture
