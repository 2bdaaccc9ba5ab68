#pragma once
// The documentation's paragraph that opens with a bold heading ("**Pools and
// teams in Tableau.**"), up to the next item of its list, its lines joined by
// single blanks: the tests that hold the documentation's claims against what
// the programs do find their words in it. Header-only test support.

#include "tests/support/documentation.h"

#include <QString>

#include <gtest/gtest.h>

namespace readme_paragraph {

inline QString opening(const QString& boldHeading)
{
    const QString readme = documentation::text();
    EXPECT_FALSE(readme.isEmpty()) << "README.md cannot be read";
    const qsizetype start = readme.indexOf(boldHeading);
    EXPECT_GE(start, 0) << "the documentation has no paragraph " << boldHeading.toStdString();
    if (start < 0)
        return {};
    const qsizetype end = readme.indexOf(QStringLiteral("\n- **"), start);
    return readme.mid(start, end < 0 ? -1 : end - start).simplified();
}

}  // namespace readme_paragraph
