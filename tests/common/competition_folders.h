#pragma once
// The folders a program's test runs in, inside a temporary folder that goes
// with the object: a system folder holding a small BASEMUL.mdb (table
// langue) and a catpoids.dbf written byte by byte, a competition folder, and
// any other folder the program needs (its own, a licence base's). Each
// program's fixture adds its settings file and its own tables.

#include "tests/common/catpoids_fields.h"
#include "tests/common/dbf_bytes.h"
#include "tests/common/langue_rows.h"
#include "tests/support/test_files.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

namespace test_folders {

class CompetitionFolders {
public:
    // Makes "system", "competition" and `others`, then writes `langue` and
    // `catpoids` (rows of the catpoids fields) into the system folder.
    CompetitionFolders(std::initializer_list<const char*> others, const QList<test_langue::LangueRow>& langue,
                       const QList<QList<QByteArray>>& catpoids)
    {
        EXPECT_TRUE(root_.isValid());
        const QDir root(root_.path());
        for (const char* folder : others)
            root.mkpath(QString::fromLatin1(folder));
        root.mkpath(QStringLiteral("system"));
        root.mkpath(QStringLiteral("competition"));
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

    void writeLangue(const QList<test_langue::LangueRow>& rows) const { test_langue::write(basemul(), rows); }

private:
    QTemporaryDir root_;
};

}  // namespace test_folders
