/*
 * Keeps an encounter's record in the team database and hands a bracket encounter's result to the
 * draw file. storeEncounter runs in one transaction, in this order: the check that the teams' rows
 * are still as read, the line-up edits, the equipecbt bout rows under the key, and each fighter's
 * score and victory in his Combattants1 slot. rewriteBoutRows, restoreBoutRows and
 * forgetEncounters are smaller transactions over the same tables. readDecider and readNeverFought
 * correct a sheet built from the line-ups using the stored bout rows. The bracket functions turn a
 * result into record changes for the draw file's locked writers.
 */
#include "tableau/teams/encounter_save.h"

#include "common/fichier_categorie.h"
#include "common/score_rencontre.h"
#include "tableau/bracket/winner_copy.h"
#include "tableau/frame/tableau_messages.h"
#include "tableau/teams/team_database.h"

#include <QSqlQuery>
#include <QVariant>

namespace tableau {

using Base_Equipe::SlotField;
using Base_Equipe::slotColumn;

namespace {

constexpr int kScoreWidth = 5;
// A score box left empty: no result, which an empty text stores (NULL is a
// fighter of the line-up whose encounter was never saved).
const QString kNoResult = QStringLiteral("");
// What a former save stored for an empty box: read as no result where the
// bout's row says it was never fought.
const QString kFormerEmptyScore = QStringLiteral("0000");

// Vict text of a bout: "1" for its winner, "0" otherwise; a deciding bout's winner gets
// kDecidingBoutWon instead.
QString victory(bool won)
{
    return won ? QStringLiteral("1") : QStringLiteral("0");
}

platform::Status insertBoutRow(platform::Database& db, const QString& key, const EncounterSheet& sheet,
                               const EncounterTotals& totals, const EncounterSheet::Row& row,
                               const std::array<QString, 2>& scores, const std::array<QString, 2>& vict)
{
    // Each row repeats both team names and both teams' points; each score gets a blank appended
    // and is cut to kScoreWidth, so "10" is stored as "10 " and "123456" as "12345".
    return db.exec(
        QStringLiteral("INSERT INTO equipecbt (Reference, Eq1, Pts1, Pds1, Nom1, score1, Vict1, "
                       "Eq2, Pts2, Pds2, Nom2, score2, Vict2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {key, sheet.teams[0], QString::number(totals.points[0]), row.weight[0], row.fighter[0],
         (scores[0] + QLatin1Char(' ')).left(kScoreWidth), vict[0], sheet.teams[1], QString::number(totals.points[1]),
         row.weight[1], row.fighter[1], (scores[1] + QLatin1Char(' ')).left(kScoreWidth), vict[1]});
}

// Both callers run this inside a transaction, so a failed insert also undoes the delete.
platform::Status insertBoutRows(platform::Database& db, const QString& key, const EncounterSheet& sheet)
{
    // Bout rows without their teams would print as encounters of nobody.
    if (!sheet.bothTeamsNamed())
        return platform::makeError(platform::ErrorKind::Invalid, platform::wording(messages::kEncounterNeedsBothTeamsNamed));
    // The old rows go only after the names pass, so a refused sheet keeps them; deleting before
    // inserting means a resave with fewer bouts leaves none of the extra old rows.
    if (platform::Status s = db.exec(QStringLiteral("DELETE FROM equipecbt WHERE Reference = ?"), {key}); !s)
        return s;
    // recount gives the points repeated on every row and the side, if any, that won the deciding
    // bout.
    const EncounterTotals totals = sheet.recount();
    for (int r = 1; r <= sheet.boutCount(); ++r) {
        const EncounterSheet::Row& row = sheet.rows[std::size_t(r)];
        // Victory is by score value: 12 against 7 gives "1" and "0"; a tie gives "0" to both
        // sides.
        const int left = scoreValue(row.score[0]);
        const int right = scoreValue(row.score[1]);
        if (platform::Status s =
                insertBoutRow(db, key, sheet, totals, row, row.score, {victory(left > right), victory(right > left)});
            !s)
            return s;
    }
    // The deciding bout after the bouts, only while it decides.
    if (totals.decided) {
        // The deciding row takes the weights and fighters of row decider.row but the decider's own
        // scores; the loser's Vict is "0".
        const int won = *totals.decided;
        return insertBoutRow(db, key, sheet, totals, sheet.rows[std::size_t(sheet.decider.row)], sheet.decider.score,
                             {won == 0 ? kDecidingBoutWon : victory(false), won == 1 ? kDecidingBoutWon : victory(false)});
    }
    return {};
}

platform::Status storeLineUps(platform::Database& db, const EncounterSlots& slots, const LineUpEdits& edits)
{
    for (int side = 0; side < 2; ++side) {
        // A team with slot 0 has no slot columns to write, so its edits are passed over.
        const int k = slots.slots[std::size_t(side)];
        if (k < 1)
            continue;
        for (const LineUpChange& change : edits.changes[std::size_t(side)]) {
            // The slot column name is spliced in with arg because it depends on k; the values
            // themselves are bound.
            platform::Status s = db.execChanging(
                QStringLiteral("UPDATE Combattants1 SET %1 = ?, Selectionne = ?, Nom = ? WHERE rowid = ?")
                    .arg(slotColumn(SlotField::Cat, k)),
                {change.cat, change.selectionne ? 1 : 0, change.nom, change.id});
            if (!s)
                return s;
        }
        // A fighter off the sheet fought no bout of it: the recap lists him
        // no more under this encounter.
        for (qint64 id : edits.removed[std::size_t(side)]) {
            // NULL rather than the empty no-result text: per kNoResult, NULL marks a line-up
            // fighter whose encounter was never saved.
            platform::Status s = db.exec(QStringLiteral("UPDATE Combattants1 SET %1 = NULL, %2 = NULL WHERE rowid = ?")
                                             .arg(slotColumn(SlotField::Score, k), slotColumn(SlotField::Victoire, k)),
                                         {id});
            if (!s)
                return s;
        }
    }
    return {};
}

platform::Status storeFighters(platform::Database& db, const EncounterSheet& sheet, const EncounterSlots& slots)
{
    for (int side = 0; side < 2; ++side) {
        const int k = slots.slots[std::size_t(side)];
        if (k < 1)
            continue;
        // Walks every sheet row up to kEncounterRows, not only up to boutCount as the bout rows
        // do; an empty name means no fighter in that box.
        for (int r = 1; r <= kEncounterRows; ++r) {
            const EncounterSheet::Row& row = sheet.rows[std::size_t(r)];
            const QString& nom = row.fighter[std::size_t(side)];
            if (nom.isEmpty())
                continue;
            qint64 id = row.id[std::size_t(side)];
            // id 0 comes from a sheet not read from the database: the fighter is looked up by
            // name, club (trimmed, case-blind) and sex, lowest rowid first; with no match he is
            // passed over and his score is not stored.
            if (id == 0) {
                platform::Result<QSqlQuery> q = db.query(
                    QStringLiteral("SELECT rowid FROM Combattants1 WHERE Nom = ? AND trim(Club) = ? COLLATE NOCASE "
                                   "AND Sexe = ? ORDER BY rowid LIMIT 1"),
                    {nom, sheet.teams[std::size_t(side)], slots.sexe});
                if (!q)
                    return q.error();
                if (!q.value().next())
                    continue;
                id = q.value().value(0).toLongLong();
            }
            const QString& own = row.score[std::size_t(side)];
            const QString& other = row.score[std::size_t(1 - side)];
            // A blank box stores kNoResult, otherwise at most five characters; victory is 1 only
            // when the own score's value beats the other's, so a tie stores 0 on both sides.
            platform::Status s =
                db.execChanging(QStringLiteral("UPDATE Combattants1 SET %1 = ?, %2 = ? WHERE rowid = ?")
                            .arg(slotColumn(SlotField::Score, k), slotColumn(SlotField::Victoire, k)),
                        {own.trimmed().isEmpty() ? kNoResult : own.left(kScoreWidth),
                         scoreValue(own) > scoreValue(other) ? 1 : 0, id});
            if (!s)
                return s;
        }
    }
    return {};
}

}  // namespace

QString bracketEncounterKey(int recCombat)
{
    // A blank, then the node number: record 37 gives " 37".
    return QLatin1Char(' ') + QString::number(recCombat);
}

QString poolEncounterKey(int pool, int place1, int place2)
{
    // The two place numbers follow the pool mark as decimal text with no separator.
    return common::Fichier_Categorie::poolMark(pool) + QString::number(place1) + QString::number(place2);
}

QString poolFinalBlockKey(int place1, int place2)
{
    // The places are ordered low then high, so (4, 3) and (3, 4) both give "B34"; a lower place of
    // 0 selects "F", so (1, 0) gives "F01".
    return (qMin(place1, place2) == 0 ? QStringLiteral("F") : QStringLiteral("B")) + QString::number(qMin(place1, place2)) +
           QString::number(qMax(place1, place2));
}

QString scoreRencontre(const EncounterTotals& totals, int side)
{
    // decided is an optional side, so the comparison is false when nothing was decided and no
    // winner's mark is set.
    return common::Score_Rencontre::fromTotals(totals.victories[std::size_t(side)], totals.points[std::size_t(side)],
                                               totals.decided == side)
        .text();
}

platform::Status readDecider(platform::Database& db, const QString& key, EncounterSheet& sheet)
{
    // Cleared first, so the sheet keeps no decider when no stored row holds one or its fighters no
    // longer match a bout.
    sheet.decider = {};
    // The deciding row is the first by rowid with kDecidingBoutWon in either Vict once trimmed.
    platform::Result<QSqlQuery> q =
        db.query(QStringLiteral("SELECT Nom1, score1, Nom2, score2 FROM equipecbt WHERE Reference = ? "
                                "AND (trim(Vict1) = ? OR trim(Vict2) = ?) ORDER BY rowid"),
                 {key, kDecidingBoutWon, kDecidingBoutWon});
    if (!q)
        return q.error();
    if (!q.value().next())
        return {};
    const std::array<QString, 2> fighters{q.value().value(0).toString().trimmed(), q.value().value(2).toString().trimmed()};
    for (int r = 1; r <= sheet.boutCount(); ++r) {
        const EncounterSheet::Row& row = sheet.rows[std::size_t(r)];
        // Only paired bouts are matched, by both trimmed fighter names; the first match wins.
        if (sheet.boutPaired(r) && row.fighter[0].trimmed() == fighters[0] && row.fighter[1].trimmed() == fighters[1]) {
            sheet.decider = {r, {q.value().value(1).toString().trimmed(), q.value().value(3).toString().trimmed()}};
            break;
        }
    }
    return {};
}

platform::Status readNeverFought(platform::Database& db, const QString& key, EncounterSheet& sheet)
{
    // A bout counts as fought when either score holds non-blank text, ifnull treating NULL as
    // blank; the deciding row is left out because it repeats a bout's fighters.
    platform::Result<QSqlQuery> q = db.query(
        QStringLiteral("SELECT Nom1, Nom2 FROM equipecbt WHERE Reference = ? AND (trim(ifnull(score1, '')) <> '' OR "
                       "trim(ifnull(score2, '')) <> '') AND trim(ifnull(Vict1, '')) <> ? AND trim(ifnull(Vict2, '')) <> ?"),
        {key, kDecidingBoutWon, kDecidingBoutWon});
    if (!q)
        return q.error();
    QList<std::array<QString, 2>> fought;
    while (q.value().next())
        fought.append({q.value().value(0).toString().trimmed(), q.value().value(1).toString().trimmed()});
    for (int r = 1; r <= sheet.boutCount(); ++r) {
        EncounterSheet::Row& row = sheet.rows[std::size_t(r)];
        // Pairs compare in order, left fighter then right; a paired bout not found among the
        // fought ones has its "0000" scores emptied, other scores kept.
        if (!sheet.boutPaired(r) || fought.contains(std::array<QString, 2>{row.fighter[0].trimmed(), row.fighter[1].trimmed()}))
            continue;
        for (QString& score : row.score) {
            if (score.trimmed() == kFormerEmptyScore)
                score.clear();
        }
    }
    return {};
}

platform::Result<EncounterRead> readEncounter(platform::Database& db, const EncounterSlots& slots,
                                              const std::array<QString, 2>& teams)
{
    EncounterRead read;
    read.teams = teams;
    for (int side = 0; side < 2; ++side) {
        const int k = slots.slots[std::size_t(side)];
        // A side without a slot keeps an empty list in read.rows.
        if (k < 1)
            continue;
        // ORDER BY rowid gives the same order on each read, so encounterStillAsRead can compare
        // the lists element by element.
        platform::Result<QSqlQuery> q = db.query(
            QStringLiteral("SELECT rowid, Nom, %1, %2, %3 FROM Combattants1 WHERE Sexe = ? AND trim(Club) = ? "
                           "COLLATE NOCASE AND %4 ORDER BY rowid")
                .arg(slotColumn(SlotField::Cat, k), slotColumn(SlotField::Score, k), slotColumn(SlotField::Victoire, k),
                     Base_Equipe::fighterRows()),
            {slots.sexe, teams[std::size_t(side)]});
        if (!q)
            return q.error();
        while (q.value().next()) {
            // Score and victory stay QVariants so FighterSlot's equality can tell NULL from stored
            // text.
            read.rows[std::size_t(side)].append({q.value().value(0).toLongLong(), q.value().value(1).toString(),
                                                 q.value().value(2).toString().trimmed(), q.value().value(3),
                                                 q.value().value(4)});
        }
    }
    return read;
}

platform::Status encounterStillAsRead(platform::Database& db, const EncounterSlots& slots, const EncounterRead& read)
{
    platform::Result<EncounterRead> now = readEncounter(db, slots, read.teams);
    if (!now)
        return now.error();
    for (int side = 0; side < 2; ++side) {
        // Any difference in count, order or a field of one row makes the side differ; the first
        // such side is named in the Changed error.
        if (now.value().rows[std::size_t(side)] != read.rows[std::size_t(side)]) {
            return platform::makeError(platform::ErrorKind::Changed,
                                       platform::wording(messages::kEncounterChangedSince).arg(read.teams[std::size_t(side)]));
        }
    }
    return {};
}

platform::Status rewriteBoutRows(platform::Database& db, const QString& key, const EncounterSheet& sheet)
{
    // The delete and the inserts commit together or not at all.
    return db.transaction([&]() { return insertBoutRows(db, key, sheet); });
}

platform::Status storeEncounter(platform::Database& db, const QString& key, const EncounterSheet& sheet,
                                const EncounterSlots& slots, const LineUpEdits& edits,
                                const std::optional<EncounterRead>& read)
{
    return db.transaction([&]() -> platform::Status {
        // The check runs before any write, so a Changed result ends the save with nothing written.
        if (read) {
            if (platform::Status s = encounterStillAsRead(db, slots, *read); !s)
                return s;
        }
        // Line-up edits go first: names they change are what storeFighters' lookup by name then
        // sees, and the results of fighters they remove are cleared before the sheet's results are
        // written.
        if (platform::Status s = storeLineUps(db, slots, edits); !s)
            return s;
        if (platform::Status s = insertBoutRows(db, key, sheet); !s)
            return s;
        return storeFighters(db, sheet, slots);
    });
}

platform::Status forgetEncounters(platform::Database& db, const QString& sexe, const std::vector<int>& records)
{
    return db.transaction([&]() -> platform::Status {
        for (const int record : records) {
            const QString key = bracketEncounterKey(record);
            QList<std::array<QString, 2>> pairs;
            {
                platform::Result<QSqlQuery> q =
                    db.query(QStringLiteral("SELECT DISTINCT trim(Eq1), trim(Eq2) FROM equipecbt WHERE Reference = ?"), {key});
                if (!q)
                    return q.error();
                while (q.value().next())
                    pairs.append({q.value().value(0).toString(), q.value().value(1).toString()});
            }
            for (const auto& pair : pairs) {
                for (int side = 0; side < 2; ++side) {
                    // Every slot from 1 to kSlotCount is cleared where the team's opponent in that
                    // slot is the other team, each side in turn; a key with no bout rows yields no
                    // pairs and only its delete runs.
                    for (int k = 1; k <= Base_Equipe::kSlotCount; ++k) {
                        platform::Status s = db.exec(
                            QStringLiteral("UPDATE Combattants1 SET %1 = NULL, %2 = NULL WHERE Sexe = ? AND trim(Club) = ? "
                                           "COLLATE NOCASE AND trim(%3) = ? COLLATE NOCASE")
                                .arg(slotColumn(SlotField::Score, k), slotColumn(SlotField::Victoire, k),
                                     slotColumn(SlotField::EquipeAdverse, k)),
                            {sexe, pair[std::size_t(side)], pair[std::size_t(1 - side)]});
                        if (!s)
                            return s;
                    }
                }
            }
            if (platform::Status s = db.exec(QStringLiteral("DELETE FROM equipecbt WHERE Reference = ?"), {key}); !s)
                return s;
        }
        return {};
    });
}

platform::Result<QList<QVariantList>> readBoutRows(platform::Database& db, const QString& key)
{
    QStringList fields;
    // Column names in kBoutColumns order; each row's values follow that same order, which
    // restoreBoutRows relies on when binding.
    for (const Base_Equipe::Column& column : Base_Equipe::kBoutColumns)
        fields << QLatin1String(column.name);
    platform::Result<QSqlQuery> q =
        db.query(QStringLiteral("SELECT %1 FROM equipecbt WHERE Reference = ? ORDER BY rowid").arg(fields.join(QStringLiteral(", "))),
                 {key});
    if (!q)
        return q.error();
    QList<QVariantList> rows;
    while (q.value().next()) {
        QVariantList row;
        for (int i = 0; i < fields.size(); ++i)
            row << q.value().value(i);
        rows << row;
    }
    return rows;
}

platform::Status restoreBoutRows(platform::Database& db, const QString& key, const QList<QVariantList>& rows)
{
    QStringList fields;
    for (const Base_Equipe::Column& column : Base_Equipe::kBoutColumns)
        fields << QLatin1String(column.name);
    // One placeholder per column; each saved row is bound by position, so it must hold one value
    // per kBoutColumns entry in order, as readBoutRows returns it.
    const QStringList marks(fields.size(), QStringLiteral("?"));
    return db.transaction([&]() -> platform::Status {
        if (platform::Status s = db.exec(QStringLiteral("DELETE FROM equipecbt WHERE Reference = ?"), {key}); !s)
            return s;
        for (const QVariantList& row : rows) {
            platform::Status s = db.exec(QStringLiteral("INSERT INTO equipecbt (%1) VALUES (%2)")
                                             .arg(fields.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                                         row);
            if (!s)
                return s;
        }
        return {};
    });
}

namespace {

// The loser's record takes the place code of the round he lost in.
RecordChange loserPlace(const BracketEncounter& encounter)
{
    // The change is a closure over a copy of round, applied to the loser's record as the writer
    // reads it.
    return [round = encounter.round](const common::Enreg_Tirage& current) -> std::optional<common::Enreg_Tirage> {
        const std::optional<common::Code_Place> place = common::Code_Place::forLoser(round);
        // With no loser's place code for the round, the closure returns no record.
        if (!place)
            return std::nullopt;
        common::Enreg_Tirage record = current;
        // Liens[7] holds the place code, here the loser's.
        record.Liens[7] = place->stored();
        return record;
    };
}

// The node as the encounter's result makes it from `current`: the winner's
// copy, both Score_Rencontre texts, the link to the loser and the place code.
common::Enreg_Tirage encounterNode(const common::Enreg_Tirage& current, const common::Enreg_Tirage& winner,
                                   const BracketEncounter& encounter, int winnerSide, int loser,
                                   const EncounterTotals& totals)
{
    // k is the round's level; Liens[k - 1] links the node to the loser only for levels 1 to
    // kLienCount.
    const int k = encounter.round.level();
    common::Enreg_Tirage record = current;
    copyWinner(record, winner);
    // Score1 always gets the winner's totals text and Score2 the loser's, whichever side won; both
    // pass through Score_Rencontre::fromField before being stored.
    record.Score1 = common::Score_Rencontre::fromField(scoreRencontre(totals, winnerSide)).field();
    record.Score2 = common::Score_Rencontre::fromField(scoreRencontre(totals, 1 - winnerSide)).field();
    if (k >= 1 && k <= common::tirage_format::kLienCount)
        record.Liens[std::size_t(k - 1)] = qint16(loser);
    if (const std::optional<common::Code_Place> place = common::Code_Place::forWinnerNode(encounter.round))
        record.Liens[7] = place->stored();
    return record;
}

}  // namespace

platform::Result<CorrectionWrite> recordBracketEncounter(common::DrawFile& file, const BracketEncounter& encounter,
                                                         int winnerSide, const EncounterTotals& totals,
                                                         FightAsRead* opened)
{
    // Side 0 makes rec1 the winner and rec2 the loser; side 1 does the reverse.
    const int w = winnerSide == 0 ? encounter.rec1 : encounter.rec2;
    const int l = winnerSide == 0 ? encounter.rec2 : encounter.rec1;

    // The winner's record is read first; if that read fails, nothing is written.
    platform::Result<common::DrawFile::Read> winner = file.read(w);
    if (!winner)
        return winner.error();
    const common::Enreg_Tirage& from = winner.value().record;

    FightAsRead none;
    // Without opened, the writer gets the empty FightAsRead declared above, which lives through
    // the whole call.
    return writeOverAsRead(file, opened != nullptr ? *opened : none,
                           {{l, loserPlace(encounter)},
                            {encounter.recCombat, [&](const common::Enreg_Tirage& current) {
                                 return std::optional<common::Enreg_Tirage>(
                                     encounterNode(current, from, encounter, winnerSide, l, totals));
                             }}});
}

platform::Result<CorrectionWrite> correctBracketEncounter(common::DrawFile& file, const BracketEncounter& encounter,
                                                          int winnerSide, const EncounterTotals& totals,
                                                          const LaterFights& correction, FightAsRead* opened)
{
    const int w = winnerSide == 0 ? encounter.rec1 : encounter.rec2;
    const int l = winnerSide == 0 ? encounter.rec2 : encounter.rec1;

    platform::Result<common::DrawFile::Read> winner = file.read(w);
    if (!winner)
        return winner.error();
    const common::Enreg_Tirage& from = winner.value().record;

    // The node with the later records it empties and the loser's place,
    // under one lock: when another PC changed one of them since, nothing at
    // all is written.
    return writeCorrection(
        file, correction,
        [&](const common::Enreg_Tirage& stored) { return encounterNode(stored, from, encounter, winnerSide, l, totals); },
        opened, {{l, loserPlace(encounter)}});
}

}  // namespace tableau
