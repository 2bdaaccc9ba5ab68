#pragma once
// Pool databases written statement by statement from the table layout (not
// by the draw's own writer), with the fighters and bouts a test needs.

#include "common/pool_fight_order.h"
#include "platform/database.h"

#include <QLineEdit>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace pool_test {

// Types `text` into score cell `cell` of a pool sheet as the keyboard does,
// then Enter.
inline void typeScore(QLineEdit* cell, const QString& text)
{
    cell->setFocus();
    cell->selectAll();
    QTest::keyClicks(cell, text);
    QTest::keyClick(cell, Qt::Key_Return);
}

struct Fighter {
    QString poule;
    QString place;
    QString nom;
    QString ir = QStringLiteral("IDF");
    QString club = QStringLiteral("JUDO CLUB");
    QString pds = QStringLiteral(" 3");
    std::optional<QString> classement = std::nullopt;
    // The département a qualifier's row keeps; NULL as the draw writes it.
    std::optional<QString> dep = std::nullopt;
};

struct Bout {
    QString poule;
    QString combattant;
    QString adversaire;
    QString nom;
    std::optional<QString> score = std::nullopt;
    std::optional<QString> vict = std::nullopt;
    std::optional<QString> pts = std::nullopt;
};

// The four tables as the draw creates them: no key, no index, text widths
// and two 16-bit integer columns.
inline void writePoolDatabase(const QString& path, const QList<Fighter>& fighters, const QList<Bout>& bouts = {})
{
    auto opened = platform::Database::open(path, platform::Database::Mode::CreateIfMissing);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    platform::Database& db = opened.value();
    const QStringList tables = {
        QStringLiteral("CREATE TABLE Poule (PDS TEXT(2), NPoids TEXT(4), Nom TEXT(20), Club TEXT(15), IR TEXT(3), "
                       "Ligue TEXT(10), Dep TEXT(2), Sexe TEXT(1), Age TEXT(1), Grade TEXT(2), Poule TEXT(2), "
                       "Place TEXT(2), Pts SMALLINT, Vict SMALLINT, Classement TEXT(2))"),
        QStringLiteral("CREATE TABLE Combat (Poule TEXT(2), Combattant TEXT(2), Adversaire TEXT(2), Nom TEXT(20), "
                       "score TEXT(5), Vict TEXT(1), Pts TEXT(3))"),
        QStringLiteral("CREATE TABLE OrdreCombat (Poule TEXT(2), Ordre TEXT(2), Combat1 TEXT(2), Combat2 TEXT(2))"),
        QStringLiteral("CREATE TABLE FINALE (Poule TEXT(2), Niveau TEXT(2), Combattant TEXT(2), Adversaire TEXT(2), "
                       "Nom TEXT(20), score TEXT(5), Vict TEXT(1), Pts TEXT(3))"),
    };
    for (const QString& sql : tables)
        ASSERT_TRUE(db.exec(sql).ok()) << sql.toStdString();
    for (const Fighter& f : fighters) {
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO Poule (PDS, NPoids, Nom, Club, IR, Ligue, Sexe, Age, Grade, "
                                           "Poule, Place, Classement, Dep) VALUES (?, '-73', ?, ?, ?, 'PARIS', 'M', 'S', "
                                           "'1D', ?, ?, ?, ?)"),
                            {f.pds, f.nom, f.club, f.ir, f.poule, f.place,
                             f.classement ? QVariant(*f.classement) : QVariant(), f.dep ? QVariant(*f.dep) : QVariant()})
                        .ok());
    }
    for (const Bout& b : bouts) {
        auto v = [](const std::optional<QString>& s) { return s ? QVariant(*s) : QVariant(); };
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO Combat (Poule, Combattant, Adversaire, Nom, score, Vict, Pts) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                            {b.poule, b.combattant, b.adversaire, b.nom, v(b.score), v(b.vict), v(b.pts)})
                        .ok());
    }
}

// A pool of `size` fighters named A, B, C... in pool `poule`.
inline QList<Fighter> pool(const QString& poule, int size, const QString& prefix = QString())
{
    QList<Fighter> fighters;
    for (int k = 0; k < size; ++k) {
        Fighter f;
        f.poule = poule;
        f.place = QString::number(k + 1);
        f.nom = prefix + QChar(u'A' + k);
        fighters.append(f);
    }
    return fighters;
}

// One pool of the clubs `clubs`, in their order, as a team class of weight
// item `pds` holds them: each club is both the name and the club.
inline QList<Fighter> teamPool(const QStringList& clubs, int pds)
{
    QList<Fighter> teams;
    for (int k = 0; k < clubs.size(); ++k) {
        Fighter f;
        f.poule = QStringLiteral("1");
        f.place = QString::number(k + 1);
        f.nom = clubs[k];
        f.club = clubs[k];
        f.pds = QString::number(pds);
        teams.append(f);
    }
    return teams;
}

// Every bout of a pool of `size` fought as Tableau saves it (both rows of
// the pair, the smaller place winning by ippon), but the pairs `unfought`
// (smaller place first), which have no rows.
inline QList<Bout> foughtBouts(const QString& poule, int size, const QList<std::pair<int, int>>& unfought = {})
{
    QList<Bout> bouts;
    for (int a = 1; a <= size; ++a) {
        for (int b = a + 1; b <= size; ++b) {
            if (unfought.contains(std::pair{a, b}))
                continue;
            bouts << Bout{poule, QString::number(a), QString::number(b), {}, QStringLiteral("1000 "),
                          QStringLiteral("1"), QStringLiteral("10")}
                  << Bout{poule, QString::number(b), QString::number(a), {}, QStringLiteral("0000 "),
                          QStringLiteral(" "), QStringLiteral("0")};
        }
    }
    return bouts;
}

// Every bout of the fight order of each pool of `fighters`, saved: of each
// pair the better ranked (the smaller place where neither is) wins by
// ippon. Pairs in `unfought` ("1:1x2", pool and bout) are left out.
inline QList<Bout> foughtBouts(const QList<Fighter>& fighters, const QStringList& unfought = {})
{
    QList<Bout> bouts;
    QMap<QString, QList<Fighter>> pools;
    for (const Fighter& f : fighters)
        pools[f.poule].append(f);
    for (auto it = pools.cbegin(); it != pools.cend(); ++it) {
        const QList<Fighter>& pool = it.value();
        for (const common::PoolBout& pair : common::poolFightOrder(int(pool.size()))) {
            const QString caption = QStringLiteral("%1:%2").arg(it.key(), pair.caption());
            if (unfought.contains(caption))
                continue;
            const Fighter& a = pool.at(pair.smaller() - 1);
            const Fighter& b = pool.at(pair.larger() - 1);
            const auto rank = [](const Fighter& f, int place) {
                return f.classement ? f.classement->toInt() : place;
            };
            const bool aWins = rank(a, pair.smaller()) <= rank(b, pair.larger());
            for (const auto& [own, opponent, won] :
                 {std::tuple{a, b, aWins}, std::tuple{b, a, !aWins}}) {
                bouts.append(Bout{it.key(), own.place, opponent.place, own.nom,
                                  won ? QStringLiteral("1000 ") : QStringLiteral("0000 "),
                                  won ? QStringLiteral("1") : QStringLiteral(" "),
                                  won ? QStringLiteral("10") : QStringLiteral("0")});
            }
        }
    }
    return bouts;
}

// One value of a table row, NULL as an invalid QVariant.
inline QVariant value(const QString& path, const QString& sql, const QVariantList& params = {})
{
    auto opened = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    if (!opened.ok())
        return QStringLiteral("<cannot open>");
    auto q = opened.value().query(sql, params);
    if (!q.ok() || !q.value().next())
        return QStringLiteral("<no row>");
    return q.value().value(0);
}

}  // namespace pool_test
