#include "tableau/pools/pool_recording.h"

#include "common/fichier_categorie.h"
#include "common/fought_bouts.h"
#include "common/format_texts.h"
#include "common/pool_rows.h"
#include "platform/dbf_table.h"
#include "platform/dbf_temp_table.h"
#include "platform/vb_conversions.h"
#include "tableau/frame/tableau_messages.h"
#include "tableau/pools/pool_points.h"
#include "tableau/pools/pool_ranking.h"

#include <QSqlQuery>

#include <algorithm>
#include <tuple>

namespace tableau {

namespace Base = common::Base_Categorie;

namespace {

int scoreValueOf(const QString& text)
{
    // One or two characters of a score: -9 to 99.
    return platform::vb::ValInRange(text, -9, 99).value_or(0);
}

// The marks a row gets in a team pool: victories from the first character,
// points from the third and fourth (4v27: 4 and 27).
void teamMarks(const QString& score, QString& vict, QString& pts)
{
    vict = QString::number(scoreValueOf(score.left(1)));
    pts = QString::number(scoreValueOf(score.mid(2, 2)));
}

platform::Status writeCombatRow(platform::Database& db, const QString& pool, int own, int opponent,
                                const QString& nom, const QString& score, const QString& vict, const QString& pts)
{
    platform::Result<std::optional<Base::CombatRow>> row = Base::readCombat(db, pool, own, opponent);
    if (!row.ok())
        return row.error();
    if (!row.value()) {
        // The row the choice of the bout made is gone (another PC left the
        // bout unsaved and dropped it): the result is stored all the same.
        return db.exec(QStringLiteral("INSERT INTO Combat (Nom, Poule, Combattant, Adversaire, score, Vict, Pts) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {nom, pool, QString::number(own), QString::number(opponent), score, vict, pts});
    }
    // The row found is the bout's by its places read as numbers: they keep
    // the form they were written in ("01").
    return db.execChanging(QStringLiteral("UPDATE Combat SET Nom = ?, score = ?, Vict = ?, Pts = ? WHERE rowid = ?"),
                           {nom, score, vict, pts, row.value()->rowid});
}

// The totals come from the Combat rows alone: one reading serves both
// fighters of the bout.
platform::Status writeTotals(platform::Database& db, const QString& pool, std::initializer_list<int> places)
{
    platform::Result<QMap<int, PoolTotals>> totals = poolTotals(db, pool);
    if (!totals.ok())
        return totals.error();
    for (const int place : places) {
        const PoolTotals t = totals.value().value(place);
        if (platform::Status s = db.execChanging(
                QStringLiteral("UPDATE Poule SET Vict = ?, Pts = ? WHERE rtrim(Poule) = ? AND %1")
                    .arg(Base::placeIs(QStringLiteral("Place"))),
                {t.victoires, t.points, pool, place});
            !s)
            return s;
    }
    return {};
}

// The fields of the category file the ranking reads and marks. A file
// without one of them is told, naming it, before any statement runs on its
// copy: the pool's own rows are saved and ranked all the same.
platform::Status checkMarkedFields(const QString& categoryPath)
{
    auto table = platform::DbfTable::open(categoryPath, platform::DbfTable::OpenMode::ReadOnly);
    if (!table.ok())
        return table.error();
    for (const char* name : {"PDS", "NOM", "DEP", "GROUPE", "PI", "PN", "XTYPE"}) {
        if (table.value().fieldIndex(QString::fromLatin1(name)) < 0) {
            return platform::makeError(platform::ErrorKind::Malformed,
                                       platform::wording(common::texts::kReferenceFieldMissing)
                                           .arg(categoryPath, QLatin1String(name)));
        }
    }
    return {};
}

struct Registration {
    QString table;       // temp table holding the category file's copy
    QString weightCode;  // w
    bool team = false;   // a team pool
};

// A fighter of the pool (his Poule row) and the rank the ranking gives
// him; none: no rank.
struct Ranked {
    Base::PouleRow row;
    std::optional<int> rank;
};

// The pool's mark in DEP ("P1"), from its number as stored.
QString poolMarkOf(const QString& poule)
{
    bool numbered = false;
    const int number = poule.trimmed().toInt(&numbered);
    return numbered ? common::Fichier_Categorie::poolMark(number) : (QStringLiteral("P") + poule.trimmed()).left(2);
}

// The pool of `ranking` is fought to its end (poolFoughtToItsEnd; `team`: a
// team pool): until then every fighter of the pool stays present, as
// weighed in.
platform::Result<bool> foughtToItsEnd(platform::Database& db, const QList<Ranked>& ranking, bool team)
{
    if (ranking.isEmpty())
        return false;
    platform::Result<QList<Base::CombatRow>> bouts = Base::readCombats(db, ranking.first().row.poule.trimmed());
    if (!bouts.ok())
        return bouts.error();
    QList<Base::PouleRow> fighters;
    for (const Ranked& fighter : ranking)
        fighters.append(fighter.row);
    return poolFoughtToItsEnd(fighters, bouts.value(), team);
}

// The departement registration gave `fighter`: the first DEP of his rows in
// the category file's copy `t` that is no pool mark; none while every one
// holds a mark (he qualified at an earlier save).
platform::Result<std::optional<QString>> registeredDep(platform::Database& db, const QString& t,
                                                       const QString& sameFighter, const Registration& reg,
                                                       const Ranked& fighter)
{
    platform::Result<QSqlQuery> deps =
        db.query(QStringLiteral("SELECT DEP FROM %1 WHERE %2 ORDER BY rowid").arg(t, sameFighter),
                 {reg.weightCode, fighter.row.nom});
    if (!deps.ok())
        return deps.error();
    while (deps.value().next()) {
        const QString dep = deps.value().value(0).toString().trimmed();
        if (!common::Fichier_Categorie::isPoolMark(dep))
            return std::optional<QString>(dep);
    }
    return std::optional<QString>();
}

// The departement kept in a fighter's Poule row, blank when none was.
QString keptDep(const Base::PouleRow& row)
{
    return common::Fichier_Categorie::isPoolMark(row.dep) ? QString() : row.dep.trimmed();
}

// The category file's marks of the pool's fighters, the pool being fought
// to its end: ranks 1 and 2 qualified with the pool's mark in DEP, any
// other rank and none not retained. DEP is the one field registration
// typed that the marks take: before a qualifier's departement gives way to
// the mark it is kept in Dep of his Poule row, which the draw leaves empty,
// and it comes back from there when a later save takes the mark away. A
// fighter who never qualified keeps his.
platform::Status writeMarks(platform::Database& db, const Registration& reg, const QString& mark,
                            const QList<Ranked>& ranking)
{
    const QString t = QStringLiteral("temp.\"%1\"").arg(reg.table);
    const QString sameFighter = QStringLiteral("trim(PDS) = ? AND rtrim(NOM) = rtrim(?)");
    for (const Ranked& fighter : ranking) {
        platform::Status s;
        if (fighter.rank == 1 || fighter.rank == 2) {
            platform::Result<std::optional<QString>> registered = registeredDep(db, t, sameFighter, reg, fighter);
            if (!registered.ok())
                return registered.error();
            if (const std::optional<QString>& dep = registered.value()) {
                s = db.execChanging(QStringLiteral("UPDATE main.Poule SET Dep = ? WHERE rowid = ?"),
                                    {dep->isEmpty() ? QVariant() : QVariant(*dep), fighter.row.rowid});
                if (!s)
                    return s;
            }
            s = db.exec(QStringLiteral("UPDATE %1 SET GROUPE = 'S', DEP = ?, PI = ?, PN = '0', XTYPE = 'Q' WHERE %2")
                            .arg(t, sameFighter),
                        {mark, QString::number(*fighter.rank), reg.weightCode, fighter.row.nom});
        } else {
            s = db.exec(QStringLiteral("UPDATE %1 SET GROUPE = '', XTYPE = 'R', PI = '3', PN = '0', "
                                       "DEP = CASE WHEN upper(trim(DEP)) = upper(?) THEN ? ELSE DEP END WHERE %2")
                            .arg(t, sameFighter),
                        {mark, keptDep(fighter.row), reg.weightCode, fighter.row.nom});
        }
        if (!s)
            return s;
    }
    return {};
}

// The marks of writeMarks, once the pool is fought to its end
// (poolFoughtToItsEnd); until then nothing is written.
platform::Status markRegistration(platform::Database& db, const Registration& reg, const QString& mark,
                                  const QList<Ranked>& ranking)
{
    platform::Result<bool> fought = foughtToItsEnd(db, ranking, reg.team);
    if (!fought.ok())
        return fought.error();
    if (!fought.value())
        return {};
    return writeMarks(db, reg, mark, ranking);
}

// A row of the pool, the rank the ranking gives it (none: no rank) and
// whether Classement is written with it.
struct RowRank {
    Base::PouleRow row;
    std::optional<int> rank;
    bool write = true;
};

// Writes the ranks into Classement of their rows and marks the category
// file's copy so.
platform::Status writeRanks(platform::Database& db, const QList<RowRank>& rows, const std::optional<Registration>& reg)
{
    QList<Ranked> ranking;
    for (const RowRank& r : rows) {
        if (r.write) {
            if (platform::Status s = db.execChanging(QStringLiteral("UPDATE Poule SET Classement = ? WHERE rowid = ?"),
                                                     {r.rank ? QVariant(QString::number(*r.rank)) : QVariant(), r.row.rowid});
                !s)
                return s;
        }
        ranking.append({r.row, r.rank});
    }
    if (reg && !rows.isEmpty())
        return markRegistration(db, *reg, poolMarkOf(rows.first().row.poule), ranking);
    return {};
}

QMap<int, QString> rankTexts(const QList<RowRank>& rows)
{
    QMap<int, QString> texts;
    for (const RowRank& r : rows) {
        if (r.write)
            texts.insert(r.row.placeNumber(), r.rank ? QString::number(*r.rank) : QString());
    }
    return texts;
}

// Classement_Poule: the pool ranked by its results (pool_ranking.h), 1 to
// n, written with the category file's marks. Level places get no rank,
// unless they were level alike in `before`, the pool as it stood before
// this write, and hold the ranks typed after their deciding contest: those
// stand.
platform::Result<QMap<int, QString>> rankFromTotals(platform::Database& db, const QString& pool, bool team,
                                                    const std::optional<Registration>& reg,
                                                    const std::optional<PoolSnapshot>& before)
{
    platform::Result<QList<Base::PouleRow>> rows = Base::readPoule(db, pool);
    if (!rows.ok())
        return rows.error();
    platform::Result<QList<Base::CombatRow>> bouts = Base::readCombats(db, pool);
    if (!bouts.ok())
        return bouts.error();
    const PoolRanking ranking = rankPool(rows.value(), bouts.value(), team);
    std::optional<PoolRanking> was;
    if (before)
        was = rankPool(before->fighters, before->bouts, team);

    QList<RowRank> ranked;
    for (const PoolStanding& standing : ranking.order) {
        const Base::PouleRow& row = rows.value().at(standing.index);
        std::optional<int> rank = ranking.rankOf(standing.place);
        if (const LevelPlaces* level = ranking.levelOf(standing.place);
            level && was && was->level.contains(*level) && decidedByHand(*level, rows.value()))
            rank = row.rank();
        ranked.append({row, rank});
    }
    if (platform::Status s = writeRanks(db, ranked, reg); !s)
        return s.error();
    return rankTexts(ranked);
}

// The class's final block once the pool's new ranks are written, inside
// the write's transaction (final_block_correction.h), `before` its stale
// fights before the write: a question or a yes that comes too late stops
// the write, rolled back (Cancelled).
platform::Status followFinalBlock(platform::Database& db, const RankingTarget& target,
                                  const QList<FinalBlockFight>& before, PoolRankOutcome& outcome)
{
    if (!target.finalBlock)
        return {};
    platform::Result<FinalBlockFollowUp> up = tableau::followFinalBlock(db, *target.finalBlock, before);
    if (!up.ok())
        return up.error();
    switch (up.value().what) {
    case FinalBlockFollowUp::What::Unchanged: return {};
    case FinalBlockFollowUp::What::Remade: outcome.blockRemade = true; return {};
    case FinalBlockFollowUp::What::Asked: outcome.blockQuestion = up.value().question; break;
    case FinalBlockFollowUp::What::ChangedSince: outcome.blockChangedSince = true; break;
    }
    return platform::makeError(platform::ErrorKind::Cancelled, {});
}

// Whether the rows a write is to change are still those read: false when
// another PC changed them meanwhile.
using StillAsRead = std::function<platform::Result<bool>()>;

// Runs `write` in one transaction with the copy of the category file the
// ranking marks (`team`: a team pool's), when the class's code names one; then carries the copy's
// changes into the file. outcome.categoryFile says why the file was not
// written; an error means that nothing was. With `stillAsRead` the rows are
// compared first, in the same transaction: changed, nothing is written and
// outcome.changedElsewhere says so. outcome.pool holds pool `pool` as the
// transaction leaves it.
platform::Status withCategoryFile(platform::Database& db, const RankingTarget& target, const QString& pool, bool team,
                                  PoolRankOutcome& outcome, const StillAsRead& stillAsRead,
                                  const std::function<platform::Status(const std::optional<Registration>&)>& write)
{
    outcome.table = categoryTableOf(target.codeCategorie, target.eqDivision7, target.eqDivisionF7);
    const QString weightCode = weightCodeOf(target.codeCategorie);
    if (!outcome.table) {
        outcome.categoryFile = platform::makeError(
            platform::ErrorKind::Invalid,
            platform::wording(messages::kNoCategoryFileForCode).arg(target.codeCategorie));
    } else if (weightCode.isEmpty()) {
        outcome.categoryFile = platform::makeError(
            platform::ErrorKind::Invalid,
            platform::wording(messages::kCategoryCodeNoWeight).arg(target.codeCategorie));
    }

    std::optional<Registration> reg;
    QString categoryPath;
    platform::Status saved = db.transaction([&]() -> platform::Status {
        if (stillAsRead) {
            platform::Result<bool> same = stillAsRead();
            if (!same.ok())
                return same.error();
            outcome.changedElsewhere = !same.value();
        }
        if (!outcome.changedElsewhere) {
            if (outcome.table && outcome.categoryFile.ok()) {
                // The ranking marks only the class's rows: the copy holds them
                // alone, not the whole age group's file.
                platform::Result<QString> attached =
                    Attache_DBF(db, target.folder, outcome.table->gTableCategorie,
                                platform::DbfRowFilter{QStringLiteral("PDS"), weightCode});
                const platform::Status fields = attached.ok() ? checkMarkedFields(attached.value()) : attached.error();
                if (fields.ok()) {
                    categoryPath = attached.value();
                    reg = Registration{outcome.table->gTableCategorie, weightCode, team};
                } else {
                    outcome.categoryFile = fields;
                }
            }
            QList<FinalBlockFight> staleBefore;
            if (target.finalBlock) {
                platform::Result<QList<FinalBlockFight>> stale = staleFinalBlockFights(db, target.finalBlock->team);
                if (!stale.ok())
                    return stale.error();
                staleBefore = stale.value();
            }
            if (platform::Status s = write(reg); !s)
                return s;
            if (platform::Status s = followFinalBlock(db, target, staleBefore, outcome); !s)
                return s;
        }
        platform::Result<PoolSnapshot> now = readPoolSnapshot(db, pool);
        if (!now.ok())
            return now.error();
        outcome.pool = now.value();
        return {};
    });
    if (!saved && saved.error().kind == platform::ErrorKind::Cancelled
        && (outcome.blockQuestion || outcome.blockChangedSince)) {
        // Rolled back for the final block: the pool as it stands.
        platform::Result<PoolSnapshot> now = readPoolSnapshot(db, pool);
        if (!now.ok())
            return now.error();
        outcome.pool = now.value();
        return {};
    }
    if (!saved)
        return saved;
    if (reg) {
        if (target.beforeWriteBack)
            target.beforeWriteBack();
        outcome.categoryFile = platform::writeBackDbfTempTable(db, categoryPath, reg->table);
    }
    return {};
}

// The bout's rows now, from pool `pool`'s.
platform::Result<QList<Base::CombatRow>> boutRowsNow(platform::Database& db, const QString& pool, int a, int b)
{
    platform::Result<PoolSnapshot> now = readPoolSnapshot(db, pool);
    if (!now.ok())
        return now.error();
    return now.value().boutRows(a, b);
}

// The pools whose marks the category file carries, each as its fighters
// with the ranks the pool database holds: every pool fought to its end
// (poolFoughtToItsEnd; `team`: team pools). A fighter alone in his pool
// carries his once the sheet ranked him.
platform::Result<QList<QList<Ranked>>> markedPools(platform::Database& db, bool team)
{
    platform::Result<QList<int>> numbers = Base::poolNumbers(db);
    if (!numbers.ok())
        return numbers.error();
    QList<QList<Ranked>> pools;
    for (const int number : numbers.value()) {
        platform::Result<QList<Base::PouleRow>> rows = Base::readPoule(db, QString::number(number));
        if (!rows.ok())
            return rows.error();
        QList<Ranked> ranking;
        for (const Base::PouleRow& row : rows.value())
            ranking.append({row, row.rank()});
        if (ranking.size() == 1 && !ranking.first().rank)
            continue;
        platform::Result<bool> fought = foughtToItsEnd(db, ranking, team);
        if (!fought.ok())
            return fought.error();
        if (fought.value())
            pools.append(ranking);
    }
    return pools;
}

}  // namespace

platform::Result<BoutRowsOutcome> createBoutRows(platform::Database& db, const QString& pool, int a,
                                                 const QString& nomA, int b, const QString& nomB,
                                                 const std::optional<QList<Base::CombatRow>>& read)
{
    BoutRowsOutcome outcome;
    platform::Status written = db.transaction([&]() -> platform::Status {
        if (read) {
            platform::Result<QList<Base::CombatRow>> now = boutRowsNow(db, pool, a, b);
            if (!now.ok())
                return now.error();
            if (PoolSnapshot::results(now.value()) != PoolSnapshot::results(*read)) {
                outcome.changedElsewhere = true;
                outcome.rows = now.value();
                return {};
            }
        }
        for (const auto& [own, opponent, nom] : {std::tuple{a, b, nomA}, std::tuple{b, a, nomB}}) {
            platform::Result<std::optional<Base::CombatRow>> row = Base::readCombat(db, pool, own, opponent);
            if (!row.ok())
                return row.error();
            if (row.value())
                continue;
            if (platform::Status w = db.exec(
                    QStringLiteral("INSERT INTO Combat (Nom, Poule, Combattant, Adversaire) VALUES (?, ?, ?, ?)"),
                    {nom, pool, QString::number(own), QString::number(opponent)});
                !w)
                return w;
        }
        platform::Result<QList<Base::CombatRow>> now = boutRowsNow(db, pool, a, b);
        if (!now.ok())
            return now.error();
        outcome.rows = now.value();
        return {};
    });
    if (!written)
        return written.error();
    return outcome;
}

platform::Status dropBoutRowsWithoutResult(platform::Database& db, const QString& pool, int a, int b)
{
    return db.transaction([&]() -> platform::Status {
        for (const auto& [own, opponent] : {std::pair{a, b}, std::pair{b, a}}) {
            platform::Result<std::optional<Base::CombatRow>> row = Base::readCombat(db, pool, own, opponent);
            if (!row.ok())
                return row.error();
            if (!row.value() || Base::holdsResult(*row.value()))
                continue;
            if (platform::Status s = db.exec(QStringLiteral("DELETE FROM Combat WHERE rowid = ?"), {row.value()->rowid}); !s)
                return s;
        }
        return {};
    });
}

QString storedPoolScore(const QString& cell)
{
    QString score = cell.size() > 5 ? normalisePoolCell(cell) : cell;
    return score.isEmpty() ? QStringLiteral(" ") : score;
}

platform::Result<QMap<int, PoolTotals>> poolTotals(platform::Database& db, const QString& pool)
{
    platform::Result<QList<Base::CombatRow>> rows = Base::readCombats(db, pool);
    if (!rows.ok())
        return rows.error();
    return poolTotals(rows.value());
}

QMap<int, PoolTotals> poolTotals(const QList<Base::CombatRow>& bouts)
{
    QMap<int, PoolTotals> totals;
    const QMap<int, PoolStanding> standings = poolStandings(bouts, false);
    for (auto it = standings.cbegin(); it != standings.cend(); ++it)
        totals.insert(it.key(), {it->victoires, it->points});
    return totals;
}

platform::Result<PoolSaveOutcome> Enregistre_Combat_Poule(platform::Database& db, const PoolBoutToSave& bout,
                                                          const RankingTarget& target)
{
    PoolSaveOutcome outcome;
    outcome.cell1 = bout.cell1;
    outcome.cell2 = bout.cell2;
    const QString pool = QString::number(bout.pool);
    StillAsRead stillAsRead;
    if (bout.read) {
        stillAsRead = [&]() -> platform::Result<bool> {
            platform::Result<QList<Base::CombatRow>> now = boutRowsNow(db, pool, bout.place1, bout.place2);
            if (!now.ok())
                return now.error();
            return PoolSnapshot::results(now.value()) == PoolSnapshot::results(*bout.read);
        };
    }

    platform::Status saved = withCategoryFile(db, target, pool, bout.team, outcome, stillAsRead,
                                              [&](const std::optional<Registration>& reg) {
        platform::Result<PoolSnapshot> before = readPoolSnapshot(db, pool);
        if (!before.ok())
            return platform::Status(before.error());
        QString vict1, pts1, vict2, pts2;
        const QString score1 = storedPoolScore(outcome.cell1);
        if (bout.team) {
            teamMarks(score1, vict1, pts1);
        } else {
            const PoolBoutMarks marks = Calcul_Points_Poule(outcome.cell1, outcome.cell2);
            vict1 = marks.gVict1;
            pts1 = marks.gPts1;
            vict2 = marks.gVict2;
            pts2 = marks.gPts2;
        }
        const QString score2 = storedPoolScore(outcome.cell2);
        if (bout.team)
            teamMarks(score2, vict2, pts2);

        if (platform::Status s = writeCombatRow(db, pool, bout.place1, bout.place2, bout.nom1, score1, vict1, pts1); !s)
            return s;
        if (platform::Status s = writeCombatRow(db, pool, bout.place2, bout.place1, bout.nom2, score2, vict2, pts2); !s)
            return s;
        if (platform::Status s = writeTotals(db, pool, {bout.place1, bout.place2}); !s)
            return s;
        platform::Result<QMap<int, QString>> ranks = rankFromTotals(db, pool, bout.team, reg, before.value());
        if (!ranks.ok())
            return platform::Status(ranks.error());
        outcome.ranks = ranks.value();
        return platform::Status();
    });
    if (!saved)
        return saved.error();
    if (outcome.changedElsewhere)
        return outcome;
    if (bout.cell1.size() > 5)
        outcome.cell1 = normalisePoolCell(outcome.cell1);
    if (bout.cell2.size() > 5)
        outcome.cell2 = normalisePoolCell(outcome.cell2);
    return outcome;
}

platform::Result<PoolRankOutcome> Classement_Poule(platform::Database& db, int pool, bool team,
                                                   const RankingTarget& target)
{
    PoolRankOutcome outcome;
    platform::Status saved = withCategoryFile(db, target, QString::number(pool), team, outcome, {},
                                              [&](const std::optional<Registration>& reg) {
        platform::Result<QMap<int, QString>> ranks = rankFromTotals(db, QString::number(pool), team, reg, std::nullopt);
        if (!ranks.ok())
            return platform::Status(ranks.error());
        outcome.ranks = ranks.value();
        return platform::Status();
    });
    if (!saved)
        return saved.error();
    return outcome;
}

platform::Result<PoolRankOutcome> Enregistre_Classement(platform::Database& db, int pool,
                                                        const QList<std::optional<int>>& ranks,
                                                        const RankingTarget& target,
                                                        const std::optional<PoolSnapshot>& read)
{
    PoolRankOutcome outcome;
    const QString poolName = QString::number(pool);
    StillAsRead stillAsRead;
    if (read) {
        stillAsRead = [&]() -> platform::Result<bool> {
            platform::Result<PoolSnapshot> now = readPoolSnapshot(db, poolName);
            if (!now.ok())
                return now.error();
            return now.value().sameResults(*read);
        };
    }
    platform::Status saved = withCategoryFile(db, target, poolName, target.team, outcome, stillAsRead,
                                              [&](const std::optional<Registration>& reg) {
        platform::Result<QList<Base::PouleRow>> rows = Base::readPoule(db, QString::number(pool));
        if (!rows.ok())
            return platform::Status(rows.error());
        // Rows past those typed (a pool longer than the sheet) keep theirs.
        QList<RowRank> typed;
        for (int k = 0; k < rows.value().size(); ++k) {
            const Base::PouleRow& row = rows.value().at(k);
            typed.append(k < ranks.size() ? RowRank{row, ranks.at(k)} : RowRank{row, row.rank(), false});
        }
        if (platform::Status s = writeRanks(db, typed, reg); !s)
            return s;
        outcome.ranks = rankTexts(typed);
        return platform::Status();
    });
    if (!saved)
        return saved.error();
    return outcome;
}

platform::Result<std::optional<PoolRankOutcome>> rewriteCategoryMarks(platform::Database& db,
                                                                      const RankingTarget& target)
{
    platform::Result<QList<QList<Ranked>>> before = markedPools(db, target.team);
    if (!before.ok())
        return before.error();
    if (before.value().isEmpty())
        return std::optional<PoolRankOutcome>();
    PoolRankOutcome outcome;
    const QString firstPool = before.value().first().first().row.poule.trimmed();
    platform::Status saved = withCategoryFile(db, target, firstPool, target.team, outcome, {},
                                              [&](const std::optional<Registration>& reg) -> platform::Status {
        if (!reg)
            return {};
        // Read again inside the transaction: another PC may have saved a
        // bout since. Each pool read is fought to its end.
        platform::Result<QList<QList<Ranked>>> pools = markedPools(db, target.team);
        if (!pools.ok())
            return pools.error();
        for (const QList<Ranked>& ranking : pools.value()) {
            if (platform::Status s = writeMarks(db, *reg, poolMarkOf(ranking.first().row.poule), ranking); !s)
                return s;
        }
        return {};
    });
    if (!saved)
        return saved.error();
    return std::optional<PoolRankOutcome>(outcome);
}

}  // namespace tableau
