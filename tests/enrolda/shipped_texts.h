#pragma once
// The shipped system folder (built from data/sources) put into a test's
// system folder, so that windows and messages show the texts an operator
// gets, in either language.

#include "tests/enrolda/enrolda_fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace enrolda_test {

inline void useShippedTexts(const EnroldaFolders& folders)
{
    const QDir shipped(QStringLiteral(JUDO_BINARY_DIR "/data/system"));
    for (const QString& name : shipped.entryList(QDir::Files)) {
        QFile::remove(folders.system() + name);
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), folders.system() + name)) << name.toStdString();
    }
}

}  // namespace enrolda_test
