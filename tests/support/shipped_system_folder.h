#pragma once
// The system folder the build generated from data/sources (target
// system_folder), as the programs ship it, and copies of it into a test's
// own folder, so that no test can change the build's files.

#include "common/catpoids.h"
#include "common/club_table.h"
#include "common/texte_langue.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace shipped_system_folder {

inline QString path()
{
    return QStringLiteral(JUDO_BINARY_DIR "/data/system");
}

inline QString file(const char* name)
{
    return QDir(path()).filePath(QString::fromLatin1(name));
}

// The three tables a competition reads: weight classes, clubs, texts.
inline QStringList tables()
{
    return {QString::fromLatin1(common::Catpoids::kNomFichier), QString::fromLatin1(common::ClubTable::kNomFichier),
            QString::fromLatin1(common::langue_format::kNomBase)};
}

// Copies `names` of the shipped folder (all its files when empty) into
// `folder`, in place of what is there, and lets the owner write them: a
// program adds the texts a table lacks, as it does on an operator's machine.
// Fails the test when one is missing (call under ASSERT_NO_FATAL_FAILURE to
// stop there).
inline void copyInto(const QString& folder, QStringList names = {})
{
    const QDir shipped(path());
    if (names.isEmpty())
        names = shipped.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty()) << path().toStdString() << " is empty: build the target system_folder";
    for (const QString& name : names) {
        const QString target = QDir(folder).filePath(name);
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), target))
            << shipped.filePath(name).toStdString() << " missing: build the target system_folder";
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

}  // namespace shipped_system_folder
