#pragma once
// What the documentation says: README.md, the front page, followed by every
// chapter of the manual in docs/ (in the order of their names), as one text
// for the tests that check the documentation says what the programs do.
// Header-only test support.

#include "tests/support/test_files.h"

#include <QDir>
#include <QString>

namespace documentation {

inline QString readUtf8(const QString& path)
{
    return QString::fromUtf8(test_files::read(path));
}

// README.md, then docs/*.md, each followed by a blank line; empty when the
// front page cannot be read.
inline QString text()
{
    const QString root = QStringLiteral(JUDO_SOURCE_DIR);
    QString all = readUtf8(root + QStringLiteral("/README.md"));
    if (all.isEmpty())
        return {};
    const QDir docs(root + QStringLiteral("/docs"));
    for (const QString& chapter : docs.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name))
        all += QStringLiteral("\n\n") + readUtf8(docs.filePath(chapter));
    return all;
}

}  // namespace documentation
