/*
 * Builds an in-memory copy of one club's fighter rows of one sex, keeping their rowids, in a table
 * made by Cree_Base_Equipe. It snapshots the slot's Cat, Selectionne and Nom into stored_ before
 * applying the pending changes, so those changes show up again in changes(). rows reads those
 * three fields for either database, and changes compares the copy's current rows with the snapshot
 * by rowid.
 */
#include "tableau/teams/line_up_draft.h"

#include "tableau/teams/team_database.h"

#include <QSqlQuery>
#include <QStringList>

namespace tableau {

using Base_Equipe::SlotField;
using Base_Equipe::slotColumn;

namespace {

// The sex and club parameters must come first and in this order. The club matches trimmed and
// case-insensitively, and the fighterRows condition is appended after them.
const QString kDraftClubRows = QStringLiteral("Sexe = ? AND trim(Club) = ? COLLATE NOCASE AND ") + Base_Equipe::fighterRows();

// A bout number as the line-up reads it: NULL and a blank are both no bout.
QString boutOf(const QVariant& cat)
{
    return cat.toString().trimmed();
}

bool sameRow(const LineUpChange& a, const LineUpChange& b)
{
    // The id is left out because callers match rows by id first. Bouts compare through boutOf, so
    // NULL and blank are equal.
    return boutOf(a.cat) == boutOf(b.cat) && a.selectionne == b.selectionne && a.nom == b.nom;
}

}  // namespace

platform::Result<QList<LineUpChange>> LineUpDraft::rows(platform::Database& db)
{
    platform::Result<QSqlQuery> q =
        db.query(QStringLiteral("SELECT rowid, %1, Selectionne, Nom FROM Combattants1 WHERE %2 ORDER BY rowid")
                     .arg(slotColumn(SlotField::Cat, slot_), kDraftClubRows),
                 {sexe_, club_});
    if (!q)
        return q.error();
    QList<LineUpChange> found;
    while (q.value().next()) {
        // The columns are read by position: rowid, the slot's Cat, Selectionne as a nonzero flag,
        // then Nom.
        found.append({q.value().value(0).toLongLong(), q.value().value(1).toString(), q.value().value(2).toInt() != 0,
                      q.value().value(3).toString()});
    }
    return found;
}

platform::Result<LineUpDraft> LineUpDraft::of(platform::Database& file, const QString& sexe, const QString& club,
                                              int slot, const QList<LineUpChange>& pending)
{
    platform::Result<platform::Database> memory = platform::Database::inMemory();
    if (!memory)
        return memory.error();
    if (platform::Status made = Base_Equipe::Cree_Base_Equipe(memory.value()); !made)
        return made.error();
    LineUpDraft draft(std::move(memory.value()), slot);
    draft.sexe_ = sexe;
    draft.club_ = club;

    const auto fields = Base_Equipe::fighterFieldNames();
    const QStringList names(fields.begin(), fields.end());
    platform::Result<QSqlQuery> read =
        file.query(QStringLiteral("SELECT rowid, %1 FROM Combattants1 WHERE %2").arg(names.join(QStringLiteral(", ")), kDraftClubRows),
                   {sexe, club});
    if (!read)
        return read.error();
    // There is one more placeholder than field names, for the rowid copied in front of them.
    QStringList marks(names.size() + 1, QStringLiteral("?"));
    platform::Result<QSqlQuery> insert = draft.copy_.prepare(
        QStringLiteral("INSERT INTO Combattants1 (rowid, %1) VALUES (%2)")
            .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    if (!insert)
        return insert.error();
    while (read.value().next()) {
        QVariantList values;
        // The loop runs to names.size() inclusive because column 0 is the rowid.
        for (int i = 0; i <= names.size(); ++i)
            values << read.value().value(i);
        if (platform::Status s = draft.copy_.run(insert.value(), values); !s)
            return s.error();
    }
    insert.value().finish();
    read.value().finish();

    // The snapshot is read from the copy after the copy is filled and before pending is applied,
    // so it mirrors the file's rows.
    platform::Result<QList<LineUpChange>> stored = draft.rows(draft.copy_);
    if (!stored)
        return stored.error();
    for (const LineUpChange& row : stored.value())
        draft.stored_.insert(row.id, row);
    for (const LineUpChange& change : pending) {
        // Pending changes whose row is not in the copy are dropped, for example a fighter who no
        // longer belongs to this club and sex.
        if (!draft.stored_.contains(change.id))
            continue;
        platform::Status s = draft.copy_.execChanging(
            QStringLiteral("UPDATE Combattants1 SET %1 = ?, Selectionne = ?, Nom = ? WHERE rowid = ?")
                .arg(slotColumn(SlotField::Cat, slot)),
            {change.cat, change.selectionne ? 1 : 0, change.nom, change.id});
        if (!s)
            return s.error();
    }
    return draft;
}

platform::Result<QList<LineUpChange>> LineUpDraft::changes()
{
    platform::Result<QList<LineUpChange>> now = rows(copy_);
    if (!now)
        return now.error();
    QList<LineUpChange> changed;
    for (const LineUpChange& row : now.value()) {
        const auto stored = stored_.constFind(row.id);
        // A row that is missing from the snapshot is reported as well as one that differs.
        if (stored == stored_.constEnd() || !sameRow(*stored, row))
            changed.append(row);
    }
    return changed;
}

}  // namespace tableau
