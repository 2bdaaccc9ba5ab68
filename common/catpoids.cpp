#include "common/catpoids.h"

#include "common/format_texts.h"

#include "common/reference_table.h"
#include "platform/vb_conversions.h"

#include <algorithm>
#include <cmath>

namespace common {

namespace {

enum Champ { Sexe, Age, Pds, Poids, Minutes, Secondes };

int entier(const QString& texte)
{
    return int(std::trunc(platform::vb::Val(texte)));
}

}  // namespace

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
    const platform::Status lu = ref.table().forEachRow([&](int, const QStringList& values) {
        if (ref.field(values, Sexe).trimmed().compare(sexe, Qt::CaseInsensitive) == 0
            && ref.field(values, Age).trimmed().compare(age, Qt::CaseInsensitive) == 0)
            classes.append(WeightClass{entier(ref.field(values, Pds)), ref.field(values, Poids).trimmed(),
                                       entier(ref.field(values, Minutes)),
                                       entier(ref.field(values, Secondes))});
        return true;
    });
    if (!lu)
        return lu.error();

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
    return classes;
}

bool Catpoids::isTeamLabel(const QString& label)
{
    const QString shown = label.trimmed().toUpper();
    return shown == QLatin1String("EQU") || shown == QLatin1String("TEAM");
}

}  // namespace common
