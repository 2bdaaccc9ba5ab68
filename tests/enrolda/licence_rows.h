#pragma once
// Licences written straight into a test's licence base, past the code under
// test, so that a window test starts from a base as the licence import would
// have left it.

#include "enrolda/registration/licence_base.h"
#include "tests/enrolda/enrolda_fixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace enrolda_test {

// One row per licence: CodeOlympique, Nom, Club, IR, Sexe, DATENAIS; the base
// is created in the folders' base folder when it does not exist yet.
inline void seedLicences(const EnroldaFolders& folders, const QList<QStringList>& rows)
{
    {
        auto created = enrolda::LicenceBase::open(folders.path("base"));
        ASSERT_TRUE(created.ok()) << created.error().message.toStdString();
    }
    const QString connection = QStringLiteral("test-licence-rows");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(folders.path("base") + QStringLiteral("/fichcbt.mdb"));
        ASSERT_TRUE(db.open());
        for (const QStringList& r : rows) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO Fichcbt (CodeOlympique, Nom, Club, IR, Sexe, DATENAIS) "
                                                 "VALUES (?, ?, ?, ?, ?, ?)")));
            for (const QString& value : r)
                q.addBindValue(value);
            ASSERT_TRUE(q.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

}  // namespace enrolda_test
