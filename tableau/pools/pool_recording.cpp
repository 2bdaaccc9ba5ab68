#include "tableau/pools/pool_recording.h"

#include "common/fichier_categorie.h"
#include "common/format_texts.h"
#include "common/pool_rows.h"
#include "platform/dbf_table.h"
#include "platform/dbf_temp_table.h"
#include "platform/vb_conversions.h"
#include "tableau/frame/tableau_messages.h"
#include "tableau/pools/pool_points.h"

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
    if (!row.value())
        return {};  // no row for this direction: nothing to store for it
    return db.execChanging(QStringLiteral("UPDATE Combat SET Nom = ?, Poule = ?, Combattant = ?, Adversaire = ?, score = ?, "
                                  "Vict = ?, Pts = ? WHERE rowid = ?"),
                   {nom, pool, QString::number(own), QString::number(opponent), score, vict, pts,
                    row.value()->rowid});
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
                QStringLiteral("UPDATE Poule SET Vict = ?, Pts = ? WHERE rtrim(Poule) = ? AND trim(Place) = ?"),
                {t.victoires, t.points, pool, QString::number(place)});
            !s)
            return s;
    }
    return {};
}

// Ranking order: points, victories, fighters with totals before those
// without, then the smaller place.
bool ranksBefore(const Base::PouleRow& a, const Base::PouleRow& b)
{
    const bool aHas = a.pts.has_value() || a.vict.has_value();
    const bool bHas = b.pts.has_value() || b.vict.has_value();
    if (aHas != bHas)
        return aHas;
    if (a.pts.value_or(0) != b.pts.value_or(0))
        return a.pts.value_or(0) > b.pts.value_or(0);
    if (a.vict.value_or(0) != b.vict.value_or(0))
        return a.vict.value_or(0) > b.vict.value_or(0);
    return a.placeNumber() < b.placeNumber();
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
};

platform::Status markRegistration(platform::Database& db, const Registration& reg, const QString& mark,
                                  const QList<Base::PouleRow>& ranking)
{
    const QString t = QStringLiteral("temp.\"%1\"").arg(reg.table);
    // Competitors of any pool of this class whose mark is this pool's or none.
    platform::Status s = db.exec(
        QStringLiteral("UPDATE %1 SET XTYPE = 'R', PN = '0', PI = '3', GROUPE = '' WHERE trim(PDS) = ? "
                       "AND rtrim(NOM) IN (SELECT rtrim(Nom) FROM main.Poule WHERE Nom IS NOT NULL) "
                       "AND (rtrim(DEP) = ? OR rtrim(DEP) = '')")
            .arg(t),
        {reg.weightCode, mark});
    if (!s)
        return s;
    for (int r = 1; r <= ranking.size(); ++r) {
        const QString nom = ranking.at(r - 1).nom;
        if (r < 3) {
            s = db.exec(QStringLiteral("UPDATE %1 SET GROUPE = 'S', DEP = ?, PI = ?, XTYPE = 'Q' "
                                       "WHERE trim(PDS) = ? AND rtrim(NOM) = rtrim(?)")
                            .arg(t),
                        {mark, QString::number(r), reg.weightCode, nom});
        } else {
            s = db.exec(QStringLiteral("UPDATE %1 SET GROUPE = '', DEP = '', XTYPE = 'R', PI = '3' "
                                       "WHERE trim(PDS) = ? AND rtrim(NOM) = rtrim(?)")
                            .arg(t),
                        {reg.weightCode, nom});
        }
        if (!s)
            return s;
    }
    return {};
}

platform::Result<QMap<int, QString>> Classement_Poule(platform::Database& db, const QString& pool,
                                                      const std::optional<Registration>& reg)
{
    platform::Result<QList<Base::PouleRow>> rows = Base::readPoule(db, pool);
    if (!rows.ok())
        return rows.error();
    QList<Base::PouleRow> ranking = rows.value();
    std::stable_sort(ranking.begin(), ranking.end(), ranksBefore);

    QMap<int, QString> ranks;
    for (int r = 1; r <= ranking.size(); ++r) {
        const Base::PouleRow& row = ranking.at(r - 1);
        if (platform::Status s = db.execChanging(QStringLiteral("UPDATE Poule SET Classement = ? WHERE rowid = ?"),
                                         {QString::number(r), row.rowid});
            !s)
            return s.error();
        ranks.insert(row.placeNumber(), QString::number(r));
    }
    if (reg && !ranking.isEmpty()) {
        bool numbered = false;
        const int number = ranking.first().poule.trimmed().toInt(&numbered);
        const QString mark = numbered ? common::Fichier_Categorie::poolMark(number)
                                      : (QStringLiteral("P") + ranking.first().poule.trimmed()).left(2);
        if (platform::Status s = markRegistration(db, *reg, mark, ranking); !s)
            return s.error();
    }
    return ranks;
}

}  // namespace

platform::Status createBoutRows(platform::Database& db, const QString& pool, int a, const QString& nomA, int b,
                                const QString& nomB)
{
    return db.transaction([&]() -> platform::Status {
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
    QMap<int, PoolTotals> totals;
    for (const Base::CombatRow& row : rows.value()) {
        PoolTotals& t = totals[scoreValueOf(row.combattant)];
        t.victoires += scoreValueOf(row.vict.value_or(QString()));
        t.points += scoreValueOf(row.pts.value_or(QString()));
    }
    return totals;
}

platform::Result<PoolSaveOutcome> Enregistre_Combat_Poule(platform::Database& db, const PoolBoutToSave& bout,
                                                          const RankingTarget& target)
{
    PoolSaveOutcome outcome;
    outcome.cell1 = bout.cell1;
    outcome.cell2 = bout.cell2;
    outcome.table = categoryTableOf(target.codeCategorie, target.eqDivision7, target.eqDivisionF7);
    const QString pool = QString::number(bout.pool);

    std::optional<Registration> reg;
    QString categoryPath;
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

    platform::Status saved = db.transaction([&]() -> platform::Status {
        if (outcome.table && outcome.categoryFile.ok()) {
            // The ranking marks only the class's rows: the copy holds them
            // alone, not the whole age group's file.
            platform::Result<QString> attached = Attache_DBF(db, target.folder, outcome.table->gTableCategorie,
                                                             platform::DbfRowFilter{QStringLiteral("PDS"), weightCode});
            const platform::Status fields = attached.ok() ? checkMarkedFields(attached.value()) : attached.error();
            if (fields.ok()) {
                categoryPath = attached.value();
                reg = Registration{outcome.table->gTableCategorie, weightCode};
            } else {
                outcome.categoryFile = fields;
            }
        }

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
        platform::Result<QMap<int, QString>> ranks = Classement_Poule(db, pool, reg);
        if (!ranks.ok())
            return ranks.error();
        outcome.ranks = ranks.value();
        return {};
    });
    if (!saved)
        return saved.error();
    if (bout.cell1.size() > 5)
        outcome.cell1 = normalisePoolCell(outcome.cell1);
    if (bout.cell2.size() > 5)
        outcome.cell2 = normalisePoolCell(outcome.cell2);

    if (reg) {
        if (target.beforeWriteBack)
            target.beforeWriteBack();
        outcome.categoryFile = platform::writeBackDbfTempTable(db, categoryPath, reg->table);
    }
    return outcome;
}

}  // namespace tableau
