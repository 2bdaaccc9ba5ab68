/*
 * Builds the heading that names a weight class in results: the sex and age group read from the
 * draw code's first two letters, then the weight label with " kg". from fills the twelve group
 * names through a caller-supplied text lookup, and ownGroupOf adds a competition's own age letter.
 * heading joins groupOf and labelWithUnit.
 */
#include "common/class_headings.h"

#include "common/catpoids.h"

namespace common {

namespace {

// A weight label is a weight in kilograms.
constexpr char kLabelUnit[] = " kg";

}  // namespace

ClassHeadings::Groups ClassHeadings::frenchGroups()
{
    Groups names;
    for (std::size_t g = 0; g < names.size(); ++g)
        names[g] = QString::fromUtf8(kGroups[g].french);
    return names;
}

ClassHeadings ClassHeadings::from(const std::function<QString(int number, const char* french)>& text)
{
    ClassHeadings headings;
    // Index g of groups matches index g of kGroups, which groupOf relies on.
    for (std::size_t g = 0; g < headings.groups.size(); ++g)
        headings.groups[g] = text(kGroups[g].number, kGroups[g].french);
    return headings;
}

ClassHeadings::OwnGroup ClassHeadings::ownGroupOf(const QString& name, QChar letter,
                                                 const std::function<QString(int number, const char* french)>& text)
{
    // The letter is upper-cased because groupOf compares it with an upper-cased code. The name
    // fills %1 of each sex word.
    return {letter.toUpper(), text(kOwnGroupWomen.number, kOwnGroupWomen.french).arg(name),
            text(kOwnGroupMen.number, kOwnGroupMen.french).arg(name)};
}

QString ClassHeadings::groupOf(const QString& code) const
{
    // Only the first two characters count. A shorter code matches nothing and comes back
    // unchanged, and a lower-case "mj3" still matches "Juniors masculins" but falls back in its
    // own case.
    const QString letters = code.left(2);
    const QString upper = letters.toUpper();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (upper.size() == 2 && upper[0] == QLatin1Char(kGroups[g].sex) && upper[1] == QLatin1Char(kGroups[g].age))
            return groups[g];
    }
    // The groups above keep their own names whatever a setting calls them.
    if (ownGroup && upper.size() == 2 && upper[1] == ownGroup->letter) {
        if (upper[0] == QLatin1Char(kOwnGroupWomen.sex))
            return ownGroup->women;
        if (upper[0] == QLatin1Char(kOwnGroupMen.sex))
            return ownGroup->men;
    }
    return letters;
}

QString ClassHeadings::labelWithUnit(const QString& label)
{
    // "EQU 9" stays as it is; "-60" becomes "-60 kg".
    return Catpoids::isTeamShown(label) ? label : label + QLatin1String(kLabelUnit);
}

QString ClassHeadings::heading(const QString& code, const QString& label) const
{
    // heading("MJ3", "") gives "MJ3" alone.
    return label.isEmpty() ? code : groupOf(code) + QLatin1Char(' ') + labelWithUnit(label);
}

}  // namespace common
