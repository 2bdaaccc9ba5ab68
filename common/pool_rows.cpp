/*
 * Reads the Poule and Combat tables through Database::select, turning each result row into a
 * PouleRow or CombatRow by column position. readPoolClass chains the single reads: first the pool
 * numbers, then each pool's fighters and bouts, then the "F" and "B" pseudo-pools. The first
 * failing select ends the whole read and hands back only its error.
 */
#include "common/pool_rows.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

namespace common::Base_Categorie {

namespace {

// The column order here fixes the indices pouleRow reads, from 0 for rowid to 15 for Classement.
// Adding or moving a column means changing both in step.
const QString kPouleColumnsSql = QStringLiteral(
    "rowid, Poule, Place, Nom, Club, IR, Ligue, Dep, Grade, Sexe, Age, PDS, NPoids, Pts, Vict, Classement");
// The indices in combatRow follow this order in the same way.
const QString kCombatColumnsSql = QStringLiteral("rowid, Poule, Combattant, Adversaire, Nom, score, Vict, Pts");

// NULL gives nothing. Any other value goes through QVariant::toInt, which turns a non-numeric text
// into 0.
std::optional<int> optionalInt(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toInt();
}

std::optional<QString> optionalText(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

PouleRow pouleRow(const QSqlQuery& q)
{
    PouleRow row;
    row.rowid = q.value(0).toLongLong();
    row.poule = q.value(1).toString();
    row.place = q.value(2).toString();
    row.nom = q.value(3).toString();
    row.club = q.value(4).toString();
    row.ir = q.value(5).toString();
    row.ligue = q.value(6).toString();
    row.dep = q.value(7).toString();
    row.grade = q.value(8).toString();
    row.sexe = q.value(9).toString();
    row.age = q.value(10).toString();
    row.pds = q.value(11).toString();
    row.npoids = q.value(12).toString();
    row.pts = optionalInt(q.value(13));
    row.vict = optionalInt(q.value(14));
    row.classement = optionalText(q.value(15));
    return row;
}

CombatRow combatRow(const QSqlQuery& q)
{
    CombatRow row;
    row.rowid = q.value(0).toLongLong();
    row.poule = q.value(1).toString();
    row.combattant = q.value(2).toString();
    row.adversaire = q.value(3).toString();
    row.nom = q.value(4).toString();
    row.score = optionalText(q.value(5));
    row.vict = optionalText(q.value(6));
    row.pts = optionalText(q.value(7));
    return row;
}

// On a failed select the rows gathered so far are dropped and only the error is returned.
template <class Row>
platform::Result<QList<Row>> readRows(platform::Database& db, const QString& sql, const QVariantList& params,
                                      Row (*make)(const QSqlQuery&))
{
    QList<Row> rows;
    if (platform::Status read = db.select(sql, params, [&](const QSqlQuery& q) {
            rows.append(make(q));
            return true;
        });
        !read)
        return read.error();
    return rows;
}

}  // namespace

// %1 is replaced in all four spots. The place " 01" trims to "01", passes the digits-only GLOB and
// casts to 1. "1a" fails the GLOB. A blank place fails the first test, so it never matches a bound
// 0.
QString placeIs(const QString& column)
{
    return QStringLiteral("(trim(%1) <> '' AND trim(%1) NOT GLOB '*[^0-9]*' AND CAST(trim(%1) AS INTEGER) = ?)")
        .arg(column);
}

// "03 " gives 3 and "A" gives 0, so a stored "0" cannot be told apart from a non-number here.
int PouleRow::placeNumber() const
{
    bool ok = false;
    const int n = place.trimmed().toInt(&ok);
    return ok ? n : 0;
}

std::optional<int> PouleRow::rank() const
{
    if (!classement)
        return std::nullopt;
    const QString digits = classement->trimmed();
    // The digit check comes first because toInt alone would accept a sign, as in "-1" or "+2". A
    // digit string too long for an int makes toInt fail and gives nothing.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

platform::Result<QList<PouleRow>> readPoule(platform::Database& db, const QString& poule)
{
    // rtrim lets a stored "1 " match the trimmed "1". Sorting by the cast puts place "10" after
    // "2". SQLite casts a non-numeric place to 0, so such rows sort first, and rowid settles ties.
    return readRows<PouleRow>(db,
                              QStringLiteral("SELECT %1 FROM Poule WHERE rtrim(Poule) = ? "
                                             "ORDER BY CAST(trim(Place) AS INTEGER), rowid")
                                  .arg(kPouleColumnsSql),
                              {poule.trimmed()}, pouleRow);
}

platform::Result<QList<PouleRow>> readAllPoule(platform::Database& db)
{
    return readRows<PouleRow>(db, QStringLiteral("SELECT %1 FROM Poule ORDER BY rowid").arg(kPouleColumnsSql), {},
                              pouleRow);
}

platform::Result<QList<int>> poolNumbers(platform::Database& db)
{
    QList<int> numbers;
    // Texts such as " 1" and "01" trim to different strings but both give 1, which is why
    // contains() drops the repeat. "F", "B" and 0 fail the ok or n > 0 test. The sort is needed
    // because DISTINCT sets no order.
    if (platform::Status read = db.select(QStringLiteral("SELECT DISTINCT trim(Poule) FROM Poule"), {},
                                          [&numbers](const QSqlQuery& q) {
                                              bool ok = false;
                                              const int n = q.value(0).toString().toInt(&ok);
                                              if (ok && n > 0 && !numbers.contains(n))
                                                  numbers.append(n);
                                              return true;
                                          });
        !read)
        return read.error();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

platform::Result<QList<CombatRow>> readCombats(platform::Database& db, const QString& poule)
{
    return readRows<CombatRow>(db,
                               QStringLiteral("SELECT %1 FROM Combat WHERE rtrim(Poule) = ? ORDER BY "
                                              "CAST(trim(Combattant) AS INTEGER), CAST(trim(Adversaire) AS INTEGER), rowid")
                                   .arg(kCombatColumnsSql),
                               {poule.trimmed()}, combatRow);
}

platform::Result<std::optional<CombatRow>> readCombat(platform::Database& db, const QString& poule, int combattant,
                                                      int adversaire)
{
    // Only the orientation given is matched: Combattant must be `combattant` and Adversaire
    // `adversaire`. A row written the other way round is not found.
    platform::Result<QList<CombatRow>> rows = readRows<CombatRow>(
        db,
        QStringLiteral("SELECT %1 FROM Combat WHERE rtrim(Poule) = ? AND %2 AND %3 ORDER BY rowid LIMIT 1")
            .arg(kCombatColumnsSql, placeIs(QStringLiteral("Combattant")), placeIs(QStringLiteral("Adversaire"))),
        {poule.trimmed(), combattant, adversaire}, combatRow);
    if (!rows.ok())
        return rows.error();
    // No row is not an error: it gives an empty optional.
    if (rows.value().isEmpty())
        return std::optional<CombatRow>();
    return std::optional<CombatRow>(rows.value().first());
}

platform::Result<PoolClassRows> readPoolClass(platform::Database& db)
{
    PoolClassRows rows;
    platform::Result<QList<int>> numbers = poolNumbers(db);
    if (!numbers.ok())
        return numbers.error();
    for (int number : numbers.value()) {
        PoolClassRows::Pool pool;
        pool.number = number;
        platform::Result<QList<PouleRow>> fighters = readPoule(db, QString::number(number));
        if (!fighters.ok())
            return fighters.error();
        pool.fighters = fighters.value();
        platform::Result<QList<CombatRow>> bouts = readCombats(db, QString::number(number));
        if (!bouts.ok())
            return bouts.error();
        pool.bouts = bouts.value();
        rows.pools.append(pool);
    }
    platform::Result<QList<PouleRow>> finals = readPoule(db, QString::fromLatin1(kPouleFinale));
    if (!finals.ok())
        return finals.error();
    rows.finalRows = finals.value();
    platform::Result<QList<PouleRow>> bronze = readPoule(db, QString::fromLatin1(kPouleBronze));
    if (!bronze.ok())
        return bronze.error();
    rows.bronzeRows = bronze.value();
    // finalBouts holds the "F" bouts first, then the "B" bouts, each in readCombats order.
    for (const char* letter : {kPouleFinale, kPouleBronze}) {
        platform::Result<QList<CombatRow>> bouts = readCombats(db, QString::fromLatin1(letter));
        if (!bouts.ok())
            return bouts.error();
        rows.finalBouts.append(bouts.value());
    }
    return rows;
}

}  // namespace common::Base_Categorie
