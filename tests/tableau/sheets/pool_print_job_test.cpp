// The pool sheets' input read from a pool database written by hand: pools in
// numeric order, each row's bouts, the last place, the fight order, and the
// final block of two pools with its places; the database and title file the
// job finds or names.

#include "tableau/frame/tableau_texts.h"
#include "tableau/sheets/pool_print_job.h"
#include "tests/support/test_files.h"
#include "tests/tableau/pools/pool_fixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using pool_test::Bout;
using pool_test::Fighter;
using tableau::PoolPrintJob;
using tableau::PoolSheetInput;

PoolSheetInput read(const QString& path)
{
    auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    EXPECT_TRUE(db.ok());
    auto rows = common::Base_Categorie::readPoolClass(db.value());
    EXPECT_TRUE(rows.ok()) << rows.error().message.toStdString();
    PoolSheetInput input;
    PoolPrintJob::fill(input, rows.value());
    return input;
}

void exec(const QString& path, const QString& sql)
{
    auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.value().exec(sql).ok()) << sql.toStdString();
}

TEST(PoolPrintJob, PoolsMembersAndBoutsAsTheSheetPrintsThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MS1.mdb"));
    QList<Fighter> fighters = pool_test::pool(QStringLiteral("10"), 2, QStringLiteral("T"));
    fighters += pool_test::pool(QStringLiteral("2"), 4, QStringLiteral("D"));
    fighters += pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("U"));
    pool_test::writePoolDatabase(
        path, fighters,
        {
            // Row 1's bouts stored in any order; the second written with the
            // trailing blank of a two-character column.
            {"1", "1", "2", "UA", QStringLiteral("1000 "), QStringLiteral("1"), QStringLiteral("10")},
            {"1", "1 ", "3", "UA", QStringLiteral("0000H"), QStringLiteral(" "), QStringLiteral("0")},
            {"1", "2", "1", "UB", QStringLiteral("0000 "), QStringLiteral(" "), QStringLiteral("0")},
            // Not saved yet: no score to print.
            {"1", "3", "1", "UC"},
        });
    exec(path, QStringLiteral("UPDATE Poule SET Vict = 2, Pts = 20, Classement = '1' WHERE Nom = 'UA'"));

    const PoolSheetInput input = read(path);
    ASSERT_EQ(input.pools.size(), 3);
    EXPECT_EQ(input.pools[0].numero, "1");
    EXPECT_EQ(input.pools[1].numero, "2");
    EXPECT_EQ(input.pools[2].numero, "10");

    const tableau::PoolSheetPool& one = input.pools[0];
    ASSERT_EQ(one.members.size(), 3);
    EXPECT_EQ(one.members[0].nom, "UA");
    EXPECT_EQ(one.members[0].ir, "IDF");
    EXPECT_EQ(one.members[0].ligue, "PARIS");
    EXPECT_EQ(one.members[0].grade, "1D");
    EXPECT_EQ(one.members[0].vict, "2");
    EXPECT_EQ(one.members[0].pts, "20");
    EXPECT_EQ(one.members[0].classement, "1");
    // Totals and rank not written yet print as nothing.
    EXPECT_EQ(one.members[1].vict, "");
    EXPECT_EQ(one.members[1].pts, "");
    EXPECT_EQ(one.members[1].classement, "");
    EXPECT_EQ(one.lastPlace, "3");
    EXPECT_EQ(one.fightOrder, ": 1x2 - 2x3 - 1x3 ");
    ASSERT_EQ(one.bouts.size(), 3);
    ASSERT_EQ(one.bouts[0].size(), 2);
    EXPECT_EQ(one.bouts[0][0].adversaire, "3");
    EXPECT_EQ(one.bouts[0][0].score, "0000H");
    EXPECT_EQ(one.bouts[0][1].adversaire, "2");
    EXPECT_EQ(one.bouts[0][1].score, "1000 ");
    ASSERT_EQ(one.bouts[1].size(), 1);
    EXPECT_EQ(one.bouts[1][0].adversaire, "1");
    EXPECT_TRUE(one.bouts[2].isEmpty());

    EXPECT_EQ(input.pools[1].fightOrder, ": 1x2 - 3x4 - 1x3 - 2x4 - 1x4 - 2x3 ");
    EXPECT_EQ(input.pools[1].lastPlace, "4");
    // A pool of two has no fight order line.
    EXPECT_EQ(input.pools[2].fightOrder, "");
}

// Two pools ranked, the final and bronze fight as the final block writes
// them: a row per fighter, "1" for the winner and one blank for the loser.
class PoolPrintFinal : public ::testing::Test {
protected:
    void SetUp() override
    {
        QList<Fighter> fighters = pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("P"));
        fighters += pool_test::pool(QStringLiteral("2"), 2, QStringLiteral("Q"));
        fighters[0].classement = QStringLiteral("2 ");
        fighters[1].classement = QStringLiteral("1");
        fighters[2].classement = QStringLiteral("3");
        fighters[3].classement = QStringLiteral("1");
        fighters[4].classement = QStringLiteral("2");
        fighters[1].ir = QStringLiteral("BRE");
        fighters[3].ir = QStringLiteral("LYO");
        fighters += Fighter{QStringLiteral("F"), QStringLiteral("1"), QStringLiteral("PB"), QStringLiteral("BRE")};
        fighters += Fighter{QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("QA"), QStringLiteral("LYO")};
        all = fighters;
    }

    PoolSheetInput withBouts(const QList<Bout>& bouts)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MS1.mdb"));
        pool_test::writePoolDatabase(path, all, bouts);
        return read(path);
    }

    QList<Fighter> all;
};

TEST_F(PoolPrintFinal, FinalistsFromTheRanksAndPlacesFromTheBouts)
{
    const auto f = [](const char* poule, const char* nom, std::optional<QString> vict) {
        return Bout{QString::fromLatin1(poule), QStringLiteral("1"), QStringLiteral("2"), QString::fromLatin1(nom),
                    QStringLiteral("1000 "), vict};
    };
    struct Case {
        const char* name;
        QList<Bout> bouts;
        bool hasResults;
        QString finalWinner, bronzeWinner;       // empty: none
        QString place1, place2, place3;          // "nom ir"; "-": no line
    };
    const Case cases[] = {
        {"nothing fought", {}, false, {}, {}, "-", "-", "-"},
        {"final fought",
         {f("F", "PB", QStringLiteral("1")), f("F", "QA", QStringLiteral(" "))},
         true, "PB", {}, "PB BRE", "QA LYO", "-"},
        {"both fought",
         {f("F", "QA", QStringLiteral("1")), f("F", "PB", QStringLiteral(" ")), f("B ", "PA", QStringLiteral("1")),
          f("B", "QB", QStringLiteral(" "))},
         true, "QA", "PA", "QA LYO", "PB BRE", "PA IDF"},
        // A final row without a mark (NULL) is no loser; the list still shows.
        {"final row unmarked", {f("F", "PB", std::nullopt)}, true, {}, {}, "-", "-", "-"},
        // A bronze loser alone opens no list; a winner unknown to Poule prints empty.
        {"bronze loser only", {f("B", "PA", QStringLiteral(" "))}, false, {}, {}, "-", "-", "-"},
        {"winner not in Poule", {f("B", "ZZ", QStringLiteral("1"))}, true, {}, "ZZ", "-", "-", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PoolSheetInput input = withBouts(c.bouts);
        const tableau::PoolSheetFinalBlock& b = input.finale;
        ASSERT_TRUE(b.final1 && b.final2 && b.bronze1 && b.bronze2);
        EXPECT_EQ(b.final1->nom, "PB");
        EXPECT_EQ(b.final1->ir, "BRE");
        EXPECT_EQ(b.final2->nom, "QA");
        // A rank stored with its trailing blank is rank 2 all the same.
        EXPECT_EQ(b.bronze1->nom, "PA");
        EXPECT_EQ(b.bronze2->nom, "QB");
        EXPECT_EQ(b.hasResults, c.hasResults);
        EXPECT_TRUE(b.held) << "the block was opened: its rows F are there";
        EXPECT_EQ(b.finalWinner.value_or(QString()), c.finalWinner);
        EXPECT_EQ(b.bronzeWinner.value_or(QString()), c.bronzeWinner);
        const QString expected[3] = {c.place1, c.place2, c.place3};
        for (int i = 0; i < 3; ++i) {
            const QString got = b.places[i] ? b.places[i]->nom + QLatin1Char(' ') + b.places[i]->ir : QStringLiteral("-");
            EXPECT_EQ(got, expected[i]) << "place " << i + 1;
        }
    }
}

TEST_F(PoolPrintFinal, ABlockNeverOpenedHoldsNothing)
{
    QList<Fighter> pools;
    for (const Fighter& f : all) {
        if (f.poule != QLatin1String("F"))
            pools.append(f);
    }
    all = pools;
    EXPECT_FALSE(withBouts({}).finale.held);
    // A bout of the block alone is held too.
    EXPECT_TRUE(withBouts({Bout{QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("PA"),
                                QStringLiteral("1000 "), QStringLiteral("1")}})
                    .finale.held);
}

TEST(PoolPrintJob, DatabaseAndTitleFileFoundOrNamed)
{
    tableau::TableauState state;
    QTemporaryDir dir;
    state.classe.gDossierCategorie = dir.path() + QLatin1Char('/');
    state.classe.gCodeCategorie = QStringLiteral("MP1");
    state.classe.gPoidsCategorie = QStringLiteral("-30");
    tableau::TableauTexts texts(state);

    const auto missing = PoolPrintJob::prepare(state, texts);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, platform::ErrorKind::NotFound);
    EXPECT_TRUE(missing.error().message.contains(QStringLiteral("MP1.MDB"))) << missing.error().message.toStdString();

    test_files::write(dir.filePath(QStringLiteral("mp1.mdb")), "");
    const auto empty = PoolPrintJob::prepare(state, texts);
    ASSERT_FALSE(empty.ok());
    EXPECT_TRUE(empty.error().message.contains(QStringLiteral("mp1.mdb"))) << empty.error().message.toStdString();
    QFile::remove(dir.filePath(QStringLiteral("mp1.mdb")));

    pool_test::writePoolDatabase(dir.filePath(QStringLiteral("mp1.mdb")), pool_test::pool(QStringLiteral("1"), 3));
    const auto untitled = PoolPrintJob::prepare(state, texts);
    ASSERT_TRUE(untitled.ok()) << untitled.error().message.toStdString();
    EXPECT_FALSE(untitled.value().titre);
    EXPECT_EQ(untitled.value().pools.size(), 1);
    EXPECT_EQ(untitled.value().poidsCategorie, "-30");

    // A poussin class reads its title file with the suffix "ou", in any case.
    test_files::write(dir.filePath(QStringLiteral("MPOU.PAR")), "Open poussins\r\n12 mai, Lyon\r\n");
    const auto titled = PoolPrintJob::prepare(state, texts);
    ASSERT_TRUE(titled.ok());
    ASSERT_TRUE(titled.value().titre);
    EXPECT_EQ(titled.value().titre->titre, "Open poussins");
    EXPECT_EQ(titled.value().titre->dateLieu, "12 mai, Lyon");
}

}  // namespace
