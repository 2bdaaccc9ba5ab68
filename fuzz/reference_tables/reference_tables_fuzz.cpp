// The reference tables of the system folder from any bytes (the same bytes
// as catpoids.dbf and as club.dbf): what the readers give is what the table
// holds, and the weight codes they give run from 1 without a gap. Each class
// is its row: code, minutes and seconds the numbers the row holds, each of 0
// to 99 (two characters in every file and window); a row holding another
// number ("1E11") is refused, naming the file.

#include "common/catpoids.h"
#include "common/club_table.h"
#include "fuzz/fuzz_support.h"
#include "platform/dbf_table.h"
#include "platform/reading_order.h"

#include "platform/vb_conversions.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace {

QList<QStringList> liveRows(const QString& path)
{
    auto table = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadOnly);
    FUZZ_CHECK_MSG(table.ok(), table.error().message);
    QList<QStringList> rows;
    FUZZ_CHECK(table.value().forEachRow([&rows](int, const QStringList& values) { return rows << values, true; }).ok());
    return rows;
}

int fieldOf(const QString& path, const char* name)
{
    return platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadOnly).value().fieldIndex(QLatin1String(name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using common::Catpoids;
    using common::ClubTable;
    const QString folder = fuzz_support::freshFolder();
    const QString catpoids = fuzz_support::writeInput(folder, QString::fromLatin1(Catpoids::kNomFichier), data, size);
    const QString club = fuzz_support::writeInput(folder, QString::fromLatin1(ClubTable::kNomFichier), data, size);

    const auto classes = Catpoids::weightClasses(folder, QStringLiteral("M"), QStringLiteral("S"));
    if (classes.ok()) {
        const QList<QStringList> rows = liveRows(catpoids);
        const int sexe = fieldOf(catpoids, Catpoids::kSexe);
        const int age = fieldOf(catpoids, Catpoids::kAge);
        const int fields[] = {fieldOf(catpoids, Catpoids::kPds), fieldOf(catpoids, Catpoids::kTempsMinutes),
                              fieldOf(catpoids, Catpoids::kTempsSecondes), fieldOf(catpoids, Catpoids::kPoids)};
        QList<Catpoids::WeightClass> held;
        for (const QStringList& row : rows) {
            if (row.at(sexe).trimmed().compare(QLatin1String("M"), Qt::CaseInsensitive) != 0
                || row.at(age).trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) != 0)
                continue;
            double numbers[3];
            for (int i = 0; i < 3; ++i) {
                numbers[i] = std::trunc(platform::vb::Val(row.at(fields[i])));
                FUZZ_CHECK_MSG(numbers[i] >= 0 && numbers[i] <= 99, row.at(fields[i]));
            }
            held.append({int(numbers[0]), row.at(fields[3]).trimmed(), int(numbers[1]), int(numbers[2])});
        }
        std::stable_sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
        FUZZ_CHECK(classes.value() == held);
        for (qsizetype i = 0; i < classes.value().size(); ++i)
            FUZZ_CHECK(classes.value().at(i).code == i + 1);
    } else {
        FUZZ_CHECK_MSG(classes.error().message.contains(QLatin1String("catpoids.dbf")), classes.error().message);
    }

    const auto clubs = ClubTable::clubs(folder);
    if (clubs.ok()) {
        const QList<QStringList> rows = liveRows(club);
        FUZZ_CHECK(clubs.value().size() == rows.size());
        const int nom = fieldOf(club, ClubTable::kNom);
        QStringList names;
        for (const QStringList& row : rows)
            names << row.at(nom);
        for (qsizetype i = 0; i < clubs.value().size(); ++i) {
            FUZZ_CHECK(names.removeOne(clubs.value().at(i).nom));
            if (i > 0)
                FUZZ_CHECK(platform::compareAsRead(clubs.value().at(i - 1).nom, clubs.value().at(i).nom) <= 0);
        }
    } else {
        FUZZ_CHECK_MSG(clubs.error().message.contains(QLatin1String("club.dbf")), clubs.error().message);
    }
    return 0;
}
