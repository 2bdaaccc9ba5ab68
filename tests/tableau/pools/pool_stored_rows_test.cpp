// Pool databases as another program or an older version left them, run in
// Tableau as it starts on its shipped settings (the first start's
// parameters window chooses the language; bouts typed in at a scanner's
// speed):
//
// - places written with a leading zero ("01", in Poule and in Combat): the
//   pool shows, a bout chosen takes the rows already there (no second
//   pair), and it is saved, totalled and ranked without a word, the
//   places keeping their form;
// - a Combat row that holds no result by the rule every program shares
//   (common/fought_bouts.h: a score NULL, whatever its Vict, " 1" here)
//   counts no victory and no points, on the sheet, in Poule and in the
//   ranking; its bout stays unfought for the results.

#include "common/results_pass.h"
#include "tableau/frame/windows/click_label.h"
#include "tests/common/category_bytes.h"
#include "tests/suite/team_day.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/shipped_tableau.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using tableau::Menu;

// Men seniors: -66 a pool of three whose places are "01" to "03", -73 a pool
// of three holding a row without a result.
constexpr int kLeadingZeros = 2;
constexpr int kNoResult = 3;

const QStringList kZeroNames = {"ANDRE Paul", "BRUNO Remi", "CLEMENT Tom"};
const QStringList kNoResultNames = {"DAVID Luc", "EMILE Jo", "FABIEN Max"};

QList<pool_test::Fighter> poolOf(const QStringList& names, int weight, const QString& zeros = {})
{
    QList<pool_test::Fighter> fighters;
    for (int k = 0; k < names.size(); ++k) {
        pool_test::Fighter f;
        f.poule = QStringLiteral("1");
        f.place = zeros + QString::number(k + 1);
        f.nom = names[k];
        f.pds = QString::number(weight);
        fighters << f;
    }
    return fighters;
}

class PoolStoredRowsTest : public ::testing::TestWithParam<int>, protected tableau_test::ShippedTableau {
protected:
    void SetUp() override
    {
        language = GetParam();
        team_day::writeShippedWeightTable(folders.system());
        QList<test_category::CategoryRow> rows;
        for (const QString& nom : kZeroNames)
            rows << team_day::seniorRegistered(nom, kLeadingZeros);
        for (const QString& nom : kNoResultNames)
            rows << team_day::seniorRegistered(nom, kNoResult);
        test_category::writeCategory(competition("MSEN.DBF"), rows);
        test_files::write(competition("MSen.par"), "OPEN DE LYON\r\n15/06/2025 LYON\r\n");

        // 1x2 chosen on another PC, never saved: its rows, places as the
        // pool writes them.
        pool_test::writePoolDatabase(competition("MS2.mdb"), poolOf(kZeroNames, kLeadingZeros, QStringLiteral("0")),
                                     {{"1", "01", "02", kZeroNames[0]}, {"1", "02", "01", kZeroNames[1]}});
        // 1x2 with no score, its first fighter's Vict " 1" and 10 points.
        pool_test::writePoolDatabase(competition("MS3.mdb"), poolOf(kNoResultNames, kNoResult),
                                     {{"1", "1", "2", kNoResultNames[0], std::nullopt, QStringLiteral(" 1"),
                                       QStringLiteral("10")},
                                      {"1", "2", "1", kNoResultNames[1], std::nullopt, QStringLiteral(" "),
                                       QStringLiteral("0")}});
        start(language);
    }

    // Types `text` into cell (i, j) of the pool shown as the keyboard does, then Enter.
    void type(int i, int j, const QString& text)
    {
        pool_test::typeScore(sheet().Text3(10 * i + j), text);
    }

    // Bout `label` chosen, the winner's cell typed an ippon, the loser's
    // nothing, ENREGISTRER.
    void win(int label, int winner, int loser)
    {
        QTest::mouseClick(sheet().Label3(label), Qt::LeftButton);
        ASSERT_TRUE(pools().sheet().typedEntryPending()) << label;
        type(winner, loser, QStringLiteral("1000"));
        type(loser, winner, QStringLiteral("0000"));
        mainWindow().Command9()->click();
        EXPECT_FALSE(pools().sheet().typedEntryPending()) << label;
    }

    QVariant stored(const char* file, const QString& sql, const QVariantList& params = {})
    {
        return pool_test::value(competition(QLatin1String(file)), sql, params);
    }

    // What the results of the other programs say of class `code`: its
    // places, or why it has none.
    QStringList results(int code)
    {
        const QString stem = QStringLiteral("MS%1").arg(code);
        const common::PassReading read = common::readResultsPass(
            common::ResultsPass::Heading::Masculins,
            {{stem, QStringLiteral("-"), competition(stem + QStringLiteral(".TIV")), competition(stem + QStringLiteral(".mdb"))}},
            false);
        EXPECT_TRUE(read.problems.isEmpty());
        QStringList said;
        for (const common::ResultsCategory& category : read.pass.categories) {
            for (const common::PlaceFinder::Placed& p : category.places.placed)
                said << QStringLiteral("%1 %2").arg(QLatin1Char(p.place)).arg(p.competitor.Nom.trimmed());
        }
        for (const common::SkippedClass& skipped : read.pass.skipped)
            said << common::SkipReasons{}.of(skipped);
        return said;
    }

    int language = 0;
};

TEST_P(PoolStoredRowsTest, PlacesWithALeadingZeroAreMatchedAsNumbersAndBoutsSavedOverTheirOwnRows)
{
    chooseClass(kLeadingZeros);
    ASSERT_EQ(pools().sheet().poolSize(), 3);
    EXPECT_EQ(sheet().Label1(0)->text(), kZeroNames[0]);

    win(30, 1, 2);  // 1x2, chosen on the other PC
    win(31, 2, 3);  // 2x3, new rows
    win(32, 1, 3);
    EXPECT_EQ(dialogs.messages().size(), 0) << dialogs.messages().value(0).text.toStdString();

    // One pair of rows a bout, the two the other PC made kept with their places.
    EXPECT_EQ(stored("MS2.mdb", QStringLiteral("SELECT count(*) FROM Combat")).toInt(), 6);
    EXPECT_EQ(stored("MS2.mdb", QStringLiteral("SELECT score FROM Combat WHERE Combattant = '01' AND Adversaire = '02'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("1000"));
    // Totals and ranks written on the places as they stand.
    const char* const expected[][3] = {{"01", "2", "1"}, {"02", "1", "2"}, {"03", "0", "3"}};
    for (const auto& [place, vict, rank] : expected) {
        EXPECT_EQ(stored("MS2.mdb", QStringLiteral("SELECT Vict FROM Poule WHERE Place = ?"), {QLatin1String(place)}).toString(),
                  QLatin1String(vict))
            << place;
        EXPECT_EQ(stored("MS2.mdb", QStringLiteral("SELECT Classement FROM Poule WHERE Place = ?"), {QLatin1String(place)})
                      .toString(),
                  QLatin1String(rank))
            << place;
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(sheet().Text4(k)->text().trimmed(), QString::number(k + 1)) << k;
}

TEST_P(PoolStoredRowsTest, ARowWithoutAResultCountsNoVictoryOnTheSheetInThePoolOrItsRanking)
{
    chooseClass(kNoResult);
    ASSERT_EQ(pools().sheet().poolSize(), 3);
    // As the sheet reads it: no victory, no points, for a bout not fought.
    EXPECT_EQ(sheet().Label4(0)->text().trimmed(), QStringLiteral("0"));
    EXPECT_EQ(sheet().Label4(6)->text().trimmed(), QStringLiteral("0"));
    EXPECT_EQ(results(kNoResult), QStringList{QStringLiteral("Une poule, combats pas encore combattus : 1x2, 2x3, 1x3")});

    // EMILE beats FABIEN: EMILE ranks first, DAVID has won nothing.
    win(31, 2, 3);
    EXPECT_EQ(dialogs.messages().size(), 0) << dialogs.messages().value(0).text.toStdString();
    EXPECT_EQ(sheet().Label4(0)->text().trimmed(), QStringLiteral("0"));
    EXPECT_EQ(sheet().Label4(1)->text().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(sheet().Text4(1)->text().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(sheet().Text4(2)->text().trimmed(), QStringLiteral("2"));
    EXPECT_EQ(sheet().Text4(0)->text().trimmed(), QStringLiteral("3")) << "DAVID, no bout fought, last";

    // DAVID beats FABIEN: one victory in Poule, not two.
    win(32, 1, 3);
    EXPECT_EQ(stored("MS3.mdb", QStringLiteral("SELECT Vict FROM Poule WHERE Place = '1'")).toInt(), 1);
    EXPECT_EQ(stored("MS3.mdb", QStringLiteral("SELECT Pts FROM Poule WHERE Place = '1'")).toInt(), 10);
    EXPECT_EQ(sheet().Label4(0)->text().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(sheet().Label4(6)->text().trimmed(), QStringLiteral("10"));
    EXPECT_EQ(sheet().Text4(0)->text().trimmed(), QStringLiteral("1")) << "DAVID, one victory and 10 points, as EMILE";
    EXPECT_EQ(results(kNoResult), QStringList{QStringLiteral("Une poule, combats pas encore combattus : 1x2")});
}

INSTANTIATE_TEST_SUITE_P(Languages, PoolStoredRowsTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace
