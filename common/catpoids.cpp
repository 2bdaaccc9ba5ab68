/*
 * Reads the weight classes of one sex and age group from catpoids.dbf in the system folder, and
 * gives the names they are shown under. weightClasses opens the table through ReferenceTable and
 * keeps the rows whose SEXE and AGE match. It parses code, minutes and seconds with nombre, then
 * sorts by code and checks that the codes run 1 to n. shownLabel and shownLabels work over the
 * list it returns, and fields lists the same six columns with their widths.
 */
#include "common/catpoids.h"

#include "common/format_texts.h"

#include "common/reference_table.h"
#include "platform/vb_conversions.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace common {

namespace {

// The enumerators index the values in the order of the field names passed to ReferenceTable::open
// below, so the two lists must stay in step.
enum Champ { Sexe, Age, Pds, Poids, Minutes, Secondes };

}  // namespace

std::optional<int> Catpoids::nombre(const QString& field)
{
    // 1e+11 fits no int, and minutes past the field's two digits are no
    // fight of judo.
    return platform::vb::ValInRange(field, 0, kPlusGrandNombre);
}

QList<platform::DbfField> Catpoids::fields()
{
    return {
        {QString::fromLatin1(kSexe), 'C', kLargeurSexe, 0},
        {QString::fromLatin1(kAge), 'C', kLargeurAge, 0},
        {QString::fromLatin1(kPds), 'C', kLargeurPds, 0},
        {QString::fromLatin1(kPoids), 'C', kLargeurPoids, 0},
        {QString::fromLatin1(kTempsMinutes), 'C', kLargeurMinutes, 0},
        {QString::fromLatin1(kTempsSecondes), 'C', kLargeurSecondes, 0},
    };
}

platform::Result<QList<Catpoids::WeightClass>> Catpoids::weightClasses(const QString& systemFolder,
                                                                       const QString& sexe,
                                                                       const QString& age)
{
    auto reference = ReferenceTable::open(systemFolder, QString::fromLatin1(kNomFichier),
                                          {kSexe, kAge, kPds, kPoids, kTempsMinutes, kTempsSecondes});
    if (!reference)
        return reference.error();
    const ReferenceTable& ref = reference.value();

    QList<WeightClass> classes;
    std::optional<platform::Error> horsLimites;
    // A row of another group returns true, which keeps the walk going. A row whose code, minutes
    // or seconds is unreadable returns false and leaves its error in horsLimites, which is checked
    // only after the read status `lu`.
    const platform::Status lu = ref.table().forEachRow([&](int row, const QStringList& values) {
        if (ref.field(values, Sexe).trimmed().compare(sexe, Qt::CaseInsensitive) != 0
            || ref.field(values, Age).trimmed().compare(age, Qt::CaseInsensitive) != 0)
            return true;
        const std::optional<int> code = nombre(ref.field(values, Pds));
        const std::optional<int> minutes = nombre(ref.field(values, Minutes));
        const std::optional<int> secondes = nombre(ref.field(values, Secondes));
        if (!code || !minutes || !secondes) {
            // The error carries the file path, the 1-based row number (row + 1), the row's trimmed
            // weight label, the limit 99 and the three raw fields as trimmed.
            horsLimites = platform::makeError(
                platform::ErrorKind::Malformed,
                platform::wording(texts::kWeightClassNotNumbers)
                    .arg(ref.path())
                    .arg(row + 1)
                    .arg(ref.field(values, Poids).trimmed())
                    .arg(kPlusGrandNombre)
                    .arg(ref.field(values, Pds).trimmed(), ref.field(values, Minutes).trimmed(),
                         ref.field(values, Secondes).trimmed()));
            return false;
        }
        classes.append(WeightClass{*code, ref.field(values, Poids).trimmed(), *minutes, *secondes});
        return true;
    });
    if (!lu)
        return lu.error();
    if (horsLimites)
        return *horsLimites;

    // A stable sort keeps file order among equal codes. A duplicate then fails the check below:
    // for codes 1, 2, 2, at i = 2 the code 2 is not 3, so the error names 3 as expected and 2 as
    // found. Codes 2, 3 fail at i = 0.
    std::stable_sort(classes.begin(), classes.end(),
                     [](const WeightClass& a, const WeightClass& b) { return a.code < b.code; });
    for (int i = 0; i < classes.size(); ++i) {
        if (classes[i].code != i + 1)
            return platform::makeError(
                platform::ErrorKind::Malformed,
                platform::wording(texts::kWeightCodesGap)
                    .arg(ref.path(), sexe, age)
                    .arg(i + 1)
                    .arg(classes[i].code));
    }
    // A group that matches no row yields an empty list, not an error.
    return classes;
}

bool Catpoids::isTeamLabel(const QString& label)
{
    // Trimming and upper-casing first means " equ" and "Team" both count.
    const QString shown = label.trimmed().toUpper();
    return shown == QLatin1String("EQU") || shown == QLatin1String("TEAM");
}

bool Catpoids::isTeamShown(const QString& shown)
{
    // A team class's label may come with its code after it.
    return isTeamLabel(shown.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty));
}

QString Catpoids::shownLabel(const QList<WeightClass>& group, int code)
{
    // With duplicate codes, find_if takes the first class of that code.
    const auto own = std::find_if(group.begin(), group.end(), [code](const WeightClass& c) { return c.code == code; });
    if (own == group.end())
        return {};
    if (!isTeamLabel(own->label))
        return own->label;
    const auto teams = std::count_if(group.begin(), group.end(), [](const WeightClass& c) { return isTeamLabel(c.label); });
    // Example: a group with team classes coded 8 and 9 gives "EQU 9" for code 9. With a single
    // team class, it gives "EQU" alone.
    return teams > 1 ? QStringLiteral("%1 %2").arg(own->label).arg(code) : own->label;
}

QStringList Catpoids::shownLabels(const QList<WeightClass>& group)
{
    QStringList shown;
    // Each call rescans the whole group, so any number of team classes is counted the same way for
    // every entry.
    for (const WeightClass& c : group)
        shown << shownLabel(group, c.code);
    return shown;
}

}  // namespace common
