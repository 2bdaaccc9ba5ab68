#pragma once
// README's paragraph that opens with a bold heading ("**Pools and teams in
// Tableau.**"), up to the next item of its list, its lines joined by single
// blanks: the tests that hold README's claims against what the programs do
// find their words in it. Header-only test support.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace readme_paragraph {

inline QString opening(const QString& boldHeading)
{
    QFile file(QStringLiteral(JUDO_SOURCE_DIR "/README.md"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(file.readAll());
    const qsizetype start = readme.indexOf(boldHeading);
    EXPECT_GE(start, 0) << "README has no paragraph " << boldHeading.toStdString();
    if (start < 0)
        return {};
    const qsizetype end = readme.indexOf(QStringLiteral("\n- **"), start);
    return readme.mid(start, end < 0 ? -1 : end - start).simplified();
}

}  // namespace readme_paragraph
