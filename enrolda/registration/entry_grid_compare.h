#pragma once
// How the entry grid compares the texts of its cells and of the category
// file, as the database engine under the original grid compared them.

#include "platform/fixed_field.h"

#include <QString>

namespace enrolda::entry_grid {

// Equal but for letter case.
inline bool sameText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Equal as the database engine's text: trailing blanks and letter case do
// not count.
inline bool sameStoredText(const QString& a, const QString& b)
{
    return platform::withoutTrailingBlanks(a).compare(platform::withoutTrailingBlanks(b), Qt::CaseInsensitive) == 0;
}

}  // namespace enrolda::entry_grid
