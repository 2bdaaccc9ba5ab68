#pragma once
// STAT.mdb made as README tells a club to make it: its sqlite3 command run
// on the shipped technique list. Header-only test support.

#include "tests/support/test_files.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include "tests/support/documentation.h"
#include <gtest/gtest.h>

namespace readme_stat_file {

// Makes the file at `path` with the command the documentation gives; fails
// the test when it gives none or sqlite3 does not run.
inline void make(const QString& path)
{
    const QString readme = documentation::text();
    const QRegularExpressionMatch command =
        QRegularExpression(QStringLiteral("\\n +sqlite3 (\\S+) < (\\S+)\\n")).match(readme);
    ASSERT_TRUE(command.hasMatch()) << "the documentation gives no sqlite3 command for STAT.mdb";
    ASSERT_TRUE(command.captured(1).endsWith(QLatin1String("/STAT.mdb")));
    QProcess sqlite;
    sqlite.setProcessChannelMode(QProcess::MergedChannels);
    sqlite.setStandardInputFile(QStringLiteral(JUDO_SOURCE_DIR "/") + command.captured(2));
    sqlite.start(QStringLiteral("sqlite3"), {path});
    ASSERT_TRUE(sqlite.waitForFinished(30000)) << "sqlite3 (scripts/packages.txt) did not run";
    ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAll().toStdString();
}

}  // namespace readme_stat_file
