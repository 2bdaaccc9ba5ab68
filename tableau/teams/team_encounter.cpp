/*
 * Sets up one team encounter between two clubs of a team class and reads each side's line-up into
 * an EncounterSheet. open() resolves the category table and opens the team database. For each
 * side, prepareTeam imports the club's fighters when none are present and writes are allowed. It
 * then finds or takes the slot whose EquipeAdverse names the opponent and stores it in slots_.
 * fillSheet and saved read through that slot and skip a side whose slot is 0. openAnewIfReplaced
 * reopens a file put at the path in place of the one opened, in the bracket system only.
 */
#include "tableau/teams/team_encounter.h"

#include "platform/vb_conversions.h"
#include "tableau/frame/category_table.h"
#include "tableau/frame/tableau_messages.h"
#include "tableau/teams/team_database.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

namespace tableau {

using Base_Equipe::SlotField;
using Base_Equipe::slotColumn;

namespace {

// The rows of one club of the class's sex.
// A club's fighters: never its own team rows an earlier import kept.
const QString kClubRows = QStringLiteral("Sexe = ? AND trim(Club) = ? COLLATE NOCASE AND ") + Base_Equipe::fighterRows();

}  // namespace

platform::Result<TeamEncounter> TeamEncounter::open(const EncounterClass& classe, const QString& equipe1,
                                                    const QString& equipe2)
{
    // A class with no category table has no team encounters. Team names are trimmed, and the sex
    // is the first letter of the category code in upper case.
    const std::optional<CategoryTable> table =
        categoryTableOf(classe.codeCategorie, classe.eqDivision7, classe.eqDivisionF7);
    if (!table) {
        return platform::makeError(platform::ErrorKind::Invalid,
                                   platform::wording(messages::kNoTeamEncounters).arg(classe.codeCategorie));
    }
    if (equipe1.trimmed().isEmpty() || equipe2.trimmed().isEmpty())
        return platform::makeError(platform::ErrorKind::Invalid, platform::wording(messages::kEncounterNeedsTwoTeams));
    platform::Result<platform::Database> db =
        Base_Equipe::open(classe.dossierCategorie, classe.codeCategorie, classe.systemeTableau);
    if (!db)
        return db.error();
    // The opened Database is moved into the encounter, which then holds it.
    TeamEncounter encounter(std::move(db.value()));
    encounter.classe_ = classe;
    encounter.teams_ = {equipe1.trimmed(), equipe2.trimmed()};
    encounter.sexe_ = classe.codeCategorie.left(1).toUpper();
    encounter.tableCategorie_ = table->gTableCategorie;
    encounter.tailleEquipe_ = table->gTailleEquipe;
    encounter.categoryFolder_ = classe.dossierCategorie;
    return encounter;
}

EncounterSheet TeamEncounter::blankSheet() const
{
    EncounterSheet sheet;
    sheet.tailleEquipe = tailleEquipe_;
    return sheet;
}

platform::Result<bool> TeamEncounter::openAnewIfReplaced()
{
    // The file at the path is still the one opened, so there is nothing to reopen.
    if (db_.checkStillAtPath())
        return false;
    // A file deleted is not made again empty here: what the sheet shows
    // would be written into a file that holds nothing of the class.
    if (!QFileInfo::exists(db_.path())) {
        return platform::makeError(platform::ErrorKind::Changed,
                                   platform::wording(messages::kTeamDatabaseGone).arg(QDir::toNativeSeparators(db_.path())));
    }
    // In the pool system the team tables live in the pool database, which
    // the pool sheet holds open too and takes the encounter's result into:
    // the class is opened again, both then reading the file now there.
    if (!classe_.systemeTableau) {
        return platform::makeError(platform::ErrorKind::Invalid,
                                   platform::wording(messages::kPoolDatabaseReplaced).arg(QDir::toNativeSeparators(db_.path())));
    }
    // The new file is opened and checked like the first one, and db_ is replaced only when that
    // succeeds; openedAnew_ records the reopening.
    platform::Result<platform::Database> fresh =
        Base_Equipe::open(classe_.dossierCategorie, classe_.codeCategorie, classe_.systemeTableau);
    if (!fresh)
        return fresh.error();
    db_ = std::move(fresh.value());
    openedAnew_ = true;
    return true;
}

platform::Result<bool> TeamEncounter::hasFighters(int side)
{
    platform::Result<QSqlQuery> q =
        db_.query(QStringLiteral("SELECT count(*) FROM Combattants1 WHERE ") + kClubRows, {sexe_, team(side)});
    if (!q)
        return q.error();
    // True when at least one fighter row of this club and sex exists; no result row counts as
    // none.
    return q.value().next() && q.value().value(0).toInt() > 0;
}

platform::Result<TeamImport> TeamEncounter::prepareTeam(int side, bool writesAllowed)
{
    TeamImport counts;
    platform::Result<bool> present = hasFighters(side);
    if (!present)
        return present.error();
    // Fighters are imported only for a club with none and only when writes are allowed. Otherwise
    // the counts stay zero.
    if (!present.value() && writesAllowed) {
        platform::Result<TeamImport> imported =
            Importe_Equipe(db_, categoryFolder_, tableCategorie_, team(side), team(1 - side));
        if (!imported)
            return imported.error();
        counts = imported.value();
    }
    // The slot is looked up after any import, so imported rows take part in it.
    platform::Result<int> k = findOrTakeSlot(side, writesAllowed);
    if (!k)
        return k.error();
    slots_[std::size_t(side)] = k.value();
    return counts;
}

platform::Result<int> TeamEncounter::findOrTakeSlot(int side, bool writesAllowed)
{
    const QString& opponent = team(1 - side);
    std::array<QVariant, Base_Equipe::kSlotCount> adverse;
    bool anyRow = false;
    {
        QStringList columns;
        for (int k = 1; k <= Base_Equipe::kSlotCount; ++k)
            columns << slotColumn(SlotField::EquipeAdverse, k);
        // The nine EquipeAdverse values are read from the club's first fighter row (lowest rowid)
        // only.
        platform::Result<QSqlQuery> q =
            db_.query(QStringLiteral("SELECT %1 FROM Combattants1 WHERE %2 ORDER BY rowid LIMIT 1")
                          .arg(columns.join(QStringLiteral(", ")), kClubRows),
                      {sexe_, team(side)});
        if (!q)
            return q.error();
        if (q.value().next()) {
            anyRow = true;
            for (int k = 0; k < Base_Equipe::kSlotCount; ++k)
                adverse[std::size_t(k)] = q.value().value(k);
        }
    }
    if (!anyRow)
        return writesAllowed ? 1 : 0;
    for (int k = 1; k <= Base_Equipe::kSlotCount; ++k) {
        const QVariant& v = adverse[std::size_t(k - 1)];
        // The first slot whose trimmed opponent equals this opponent exactly, case included, is
        // used again.
        if (!v.isNull() && v.toString().trimmed() == opponent)
            return k;
    }
    if (!writesAllowed)
        return 0;
    // Otherwise the first NULL slot is taken by writing the opponent into it for every fighter row
    // of the club; an empty but non-NULL value counts as taken. Example: slots 1 and 2 name other
    // clubs and 3 is NULL, so equipeadverse3 is set and 3 returned.
    for (int k = 1; k <= Base_Equipe::kSlotCount; ++k) {
        if (!adverse[std::size_t(k - 1)].isNull())
            continue;
        platform::Status s = db_.execChanging(QStringLiteral("UPDATE Combattants1 SET %1 = ? WHERE %2")
                                          .arg(slotColumn(SlotField::EquipeAdverse, k), kClubRows),
                                      {opponent, sexe_, team(side)});
        if (!s)
            return s.error();
        return k;
    }
    // Every slot already names another opponent: Invalid, naming the club, the slot count and the
    // opponent.
    return platform::makeError(platform::ErrorKind::Invalid,
                               platform::wording(messages::kTeamMetTooMany)
                                   .arg(team(side))
                                   .arg(Base_Equipe::kSlotCount)
                                   .arg(opponent));
}

platform::Status TeamEncounter::fillSheet(int side, EncounterSheet& sheet)
{
    return fillLineUp(db_, sexe_, team(side), team(1 - side), slot(side), side, sheet);
}

platform::Result<bool> TeamEncounter::saved()
{
    // Saved when, for a side with a slot, some fighter facing this opponent has a non-blank Cat
    // and a non-NULL Score in that slot. The first side found is enough.
    for (int side = 0; side < 2; ++side) {
        const int k = slot(side);
        if (k < 1)
            continue;
        const QString cat = slotColumn(SlotField::Cat, k);
        platform::Result<QSqlQuery> q = db_.query(
            QStringLiteral("SELECT count(*) FROM Combattants1 WHERE %1 AND trim(%2) = ? COLLATE NOCASE "
                           "AND %3 > ' ' AND %4 IS NOT NULL")
                .arg(kClubRows, slotColumn(SlotField::EquipeAdverse, k), cat, slotColumn(SlotField::Score, k)),
            {sexe_, team(side), team(1 - side)});
        if (!q)
            return q.error();
        if (q.value().next() && q.value().value(0).toInt() > 0)
            return true;
    }
    return false;
}

platform::Status fillLineUp(platform::Database& db, const QString& sexe, const QString& club,
                            const QString& opponent, int slot, int side, EncounterSheet& sheet)
{
    const std::size_t s = std::size_t(side);
    // A side without a slot leaves the sheet untouched.
    if (slot < 1)
        return {};
    const QString cat = slotColumn(SlotField::Cat, slot);
    // Selects this club's rows with a non-blank Cat against this opponent, ordered by Cat text,
    // then rowid.
    platform::Result<QSqlQuery> q = db.query(
        QStringLiteral("SELECT Club, Nom, NPoids, %1, %2, rowid FROM Combattants1 WHERE %3 "
                       "AND trim(%4) = ? COLLATE NOCASE AND %1 > ' ' ORDER BY %1, rowid")
            .arg(cat, slotColumn(SlotField::Score, slot), kClubRows, slotColumn(SlotField::EquipeAdverse, slot)),
        {sexe, club, opponent});
    if (!q)
        return q.error();
    bool first = true;
    while (q.value().next()) {
        // The team name comes from the first row's Club, trimmed, even when that row's Cat is
        // skipped below.
        if (first)
            sheet.teams[s] = q.value().value(0).toString().trimmed();
        first = false;
        // ValInRange turns Cat into a bout from 1 to boutCount. Cat "3" fills sheet.rows[3]; a
        // text with no value in range gives 0, and the row is skipped.
        const int r = platform::vb::ValInRange(q.value().value(3).toString(), 1, sheet.boutCount()).value_or(0);
        if (r == 0)
            continue;
        EncounterSheet::Row& row = sheet.rows[std::size_t(r)];
        // If two rows share a Cat, the later one (higher rowid) overwrites the earlier one in that
        // sheet row.
        row.fighter[s] = q.value().value(1).toString();
        row.weight[s] = q.value().value(2).toString();
        row.score[s] = q.value().value(4).toString();
        row.id[s] = q.value().value(5).toLongLong();
    }
    return {};
}

}  // namespace tableau
