/*
 * Works out where a competitor of the open age group is registered, as an IR or a département
 * code, for the medal groupings. RegisteredCodes::read gathers three sources once: the F and M
 * category files, the system folder's club table and the départements kept in the drawn classes'
 * pool databases. codeOf matches a competitor by sex, name and club; a département written as a
 * pool mark is resolved from his class's pool rows first, then from the club table. Each lookup
 * answers only when all its matches give one non-blank value.
 */
#include "enrolda/results/registered_codes.h"

#include "common/base_categorie.h"
#include "common/fichier_categorie.h"
#include "common/pool_rows.h"
#include "platform/folder_lookup.h"

#include <QDir>
#include <QFileInfo>


namespace enrolda {

namespace {

namespace fc = common::Fichier_Categorie;

// The one value `values` agree on; none when they are empty, blank or disagree.
std::optional<QString> agreed(const QList<std::optional<QString>>& values)
{
    // e.g. {"75","75"} gives "75"; {"75","92"}, {"75",""} or an empty list give none.
    std::optional<QString> one;
    for (const std::optional<QString>& value : values) {
        if (!value || value->trimmed().isEmpty())
            return std::nullopt;
        if (one && *one != *value)
            return std::nullopt;
        one = value;
    }
    return one;
}

// The Poule rows of the classes whose pool databases stand that keep a
// département.
QList<RegisteredCodes::PoolRow> keptDepartements(const QList<common::DrawCategory>& classes,
                                                 QList<platform::Error>& problems)
{
    QList<RegisteredCodes::PoolRow> kept;
    // A class without a pool database is skipped silently; one that fails to open or read is
    // recorded and skipped, and the other classes still count.
    for (const common::DrawCategory& drawn : classes) {
        if (drawn.poolPath.isEmpty() || !QFileInfo::exists(drawn.poolPath))
            continue;
        auto db = common::Base_Categorie::open(drawn.poolPath);
        if (!db.ok()) {
            problems.append(db.error());
            continue;
        }
        auto rows = common::Base_Categorie::readAllPoule(db.value());
        if (!rows.ok()) {
            problems.append(rows.error());
            continue;
        }
        for (const common::Base_Categorie::PouleRow& row : rows.value()) {
            const QString dep = row.dep.trimmed();
            // Only a département actually written in the pool can resolve a marked one, so blanks
            // and pool marks are dropped.
            if (!dep.isEmpty() && !fc::isPoolMark(dep))
                kept.append({drawn.code, row.nom.trimmed(), row.club.trimmed(), dep});
        }
    }
    return kept;
}

}  // namespace

RegisteredCodes RegisteredCodes::read(const QString& folder, const QString& systemFolder, const QString& ageCode,
                                      const QList<common::DrawCategory>& classes, QList<platform::Error>& problems)
{
    QList<Row> rows;
    // Both sexes go into one list; codeOf tells them apart by the sex letter.
    for (const char* sexe : {"F", "M"}) {
        const QString name = QLatin1String(sexe) + ageCode + QLatin1String(fc::kExtension);
        const std::optional<QString> found = platform::findInFolder(folder, name);
        if (!found)
            continue;  // an age group without this sex registers nobody of it
        auto table = fc::openTable(QDir(folder).filePath(*found), platform::DbfTable::OpenMode::ReadOnly);
        if (!table.ok()) {
            problems.append(table.error());
            continue;
        }
        platform::Status read = table.value().forEachRow([&](int, const QStringList& values) {
            rows.append({QLatin1String(sexe), values.value(fc::PDS).trimmed(), values.value(fc::NOM).trimmed(),
                         values.value(fc::CLUB).trimmed(), values.value(fc::DEP).trimmed(),
                         values.value(fc::IR).trimmed()});
            return true;
        });
        if (!read)
            problems.append(read.error());
    }
    QList<common::ClubTable::Club> clubs;
    // An unreadable club table leaves the list empty and records no problem, so clubDepartement
    // then finds nothing.
    if (auto read = common::ClubTable::clubs(systemFolder); read.ok())
        clubs = read.value();
    QList<PoolRow> poolRows = keptDepartements(classes, problems);
    return RegisteredCodes(std::move(rows), std::move(clubs), std::move(poolRows));
}

std::optional<QString> RegisteredCodes::clubDepartement(const QString& club) const
{
    QList<std::optional<QString>> deps;
    for (const common::ClubTable::Club& c : clubs_) {
        // The category file keeps the first characters of the club's name.
        if (c.nom.left(fc::kChamps[fc::CLUB].largeur).trimmed() == club)
            deps.append(c.dep.trimmed());
    }
    return agreed(deps);
}

std::optional<QString> RegisteredCodes::poolDepartement(const QString& code, const QString& nom,
                                                        const QString& club) const
{
    QList<std::optional<QString>> deps;
    // Several matching pool rows must agree on their département.
    for (const PoolRow& row : poolRows_) {
        if (row.code.compare(code, Qt::CaseInsensitive) == 0 && row.nom == nom && row.club == club)
            deps.append(row.dep);
    }
    if (deps.isEmpty())
        return std::nullopt;
    return agreed(deps);
}

std::optional<QString> RegisteredCodes::markedDepartement(const QString& code, const Row& row) const
{
    // The club table is consulted only when the pool rows give no single département.
    if (std::optional<QString> kept = poolDepartement(code, row.nom, row.club))
        return kept;
    return clubDepartement(row.club);
}

std::optional<QString> RegisteredCodes::codeOf(const common::ResultsCategory& category,
                                               const common::Enreg_Tirage& competitor, Code code) const
{
    const QString sexe = category.sexLetter().toUpper();
    const QString nom = competitor.Nom.trimmed();
    const QString club = competitor.Club.trimmed();
    // The weight part of the draw code: "MS1" gives "1", compared with the category file's PDS.
    const QString pds = category.code.mid(2);
    QList<const Row*> his;
    QList<const Row*> ofHisClass;
    for (const Row& row : rows_) {
        if (row.sexe != sexe || row.nom != nom || row.club != club)
            continue;
        his.append(&row);
        if (row.pds == pds)
            ofHisClass.append(&row);
    }
    // Rows of his own weight come first; when none match, all his rows of that sex are used and
    // must agree.
    const QList<const Row*>& rows = ofHisClass.isEmpty() ? his : ofHisClass;
    if (rows.isEmpty())
        return std::nullopt;
    QList<std::optional<QString>> values;
    for (const Row* row : rows) {
        // Under Département, a pool mark is resolved in the class the row registers him in: this
        // class's first two letters with the row's weight, so "MS" and "2" give "MS2".
        if (code == Code::IR)
            values.append(row->ir);
        else
            values.append(fc::isPoolMark(row->dep) ? markedDepartement(category.code.left(2) + row->pds, *row)
                                                   : std::optional<QString>(row->dep));
    }
    return agreed(values);
}

}  // namespace enrolda
