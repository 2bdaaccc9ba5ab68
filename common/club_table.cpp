/*
 * Reads every row of club.dbf in the system folder into Club values, sorted by name. clubs opens
 * the table through ReferenceTable with the six field names and copies each row as read. It
 * returns the read's error if the walk fails. fields lists the same six columns with their widths.
 */
#include "common/club_table.h"

#include "common/reference_table.h"
#include "platform/reading_order.h"

#include <algorithm>

namespace common {

namespace {

// The enumerators index the values in the order of the field names given to ReferenceTable::open
// below.
enum ClubChamp { Nom, Dep, Ligue, Ir, Nclub, Nligue };

}  // namespace

QList<platform::DbfField> ClubTable::fields()
{
    return {
        {QString::fromLatin1(kNom), 'C', kLargeurNom, 0},
        {QString::fromLatin1(kDep), 'C', kLargeurDep, 0},
        {QString::fromLatin1(kLigue), 'C', kLargeurLigue, 0},
        {QString::fromLatin1(kIr), 'C', kLargeurIr, 0},
        {QString::fromLatin1(kNclub), 'C', kLargeurNclub, 0},
        {QString::fromLatin1(kNligue), 'C', kLargeurNligue, 0},
    };
}

platform::Result<QList<ClubTable::Club>> ClubTable::clubs(const QString& systemFolder)
{
    auto reference = ReferenceTable::open(systemFolder, QString::fromLatin1(kNomFichier),
                                          {kNom, kDep, kLigue, kIr, kNclub, kNligue});
    if (!reference)
        return reference.error();
    const ReferenceTable& ref = reference.value();

    QList<Club> clubs;
    // No row is filtered or trimmed, and the callback always returns true, so every row is kept.
    const platform::Status lu = ref.table().forEachRow([&](int, const QStringList& values) {
        clubs.append(Club{ref.field(values, Nom), ref.field(values, Dep), ref.field(values, Ligue),
                          ref.field(values, Ir), ref.field(values, Nclub), ref.field(values, Nligue)});
        return true;
    });
    if (!lu)
        return lu.error();
    // The stable sort keeps file order among clubs whose names compare equal under compareAsRead.
    std::stable_sort(clubs.begin(), clubs.end(), [](const Club& a, const Club& b) {
        return platform::compareAsRead(a.nom, b.nom) < 0;
    });
    return clubs;
}

}  // namespace common
