#pragma once
// The folders a program's test runs in, inside a temporary folder that goes
// with the object: a system folder holding the shipped BASEMUL.mdb (table
// langue) with the test's own rows in place of the shipped ones, and a
// catpoids.dbf written byte by byte, a competition folder, and any other
// folder the program needs (its own, a licence base's). Each program's
// fixture adds its settings file and its own tables.
//
// The shipped rows are there so that every window and message of a test
// speaks the language the test chose, as it does at a club: a text missing
// from the table would show its French design caption whatever the language.

#include "tests/common/catpoids_fields.h"
#include "tests/common/dbf_bytes.h"
#include "tests/common/langue_rows.h"
#include "tests/support/shipped_system_folder.h"
#include "tests/support/test_files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

namespace test_folders {

class CompetitionFolders {
public:
    // Makes "system", "competition" and `others`, then writes the shipped text
    // table with `langue` over it and `catpoids` (rows of the catpoids
    // fields) into the system folder.
    CompetitionFolders(std::initializer_list<const char*> others, const QList<test_langue::LangueRow>& langue,
                       const QList<QList<QByteArray>>& catpoids)
    {
        EXPECT_TRUE(root_.isValid());
        const QDir root(root_.path());
        for (const char* folder : others)
            root.mkpath(QString::fromLatin1(folder));
        root.mkpath(QStringLiteral("system"));
        root.mkpath(QStringLiteral("competition"));
        shipped_system_folder::copyInto(system(), {QStringLiteral("BASEMUL.mdb")});
        writeLangue(langue);
        test_files::write(system() + QStringLiteral("catpoids.dbf"),
                          test_dbf::table(test_dbf::kCatpoidsFields, catpoids));
    }

    QString path(const QString& name) const { return QDir(root_.path()).filePath(name); }
    QString path(const char* name) const { return path(QString::fromLatin1(name)); }
    // Ends with "/", as the settings hold it.
    QString system() const { return path("system") + QLatin1Char('/'); }
    QString competition() const { return path("competition"); }
    QString basemul() const { return system() + QStringLiteral("BASEMUL.mdb"); }

    // Puts `rows` into table langue in place of the rows of the same program,
    // form and number.
    void writeLangue(const QList<test_langue::LangueRow>& rows) const { test_langue::replace(basemul(), rows); }

private:
    QTemporaryDir root_;
};

}  // namespace test_folders
