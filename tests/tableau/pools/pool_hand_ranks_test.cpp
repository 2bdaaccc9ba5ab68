// Ranks typed by hand on the pool sheet ("Modifier Classement", the rank
// boxes, "Enregistrer Classement"), in Tableau as it starts on its shipped
// settings (the first start's parameters window chooses the language), the
// boxes typed at a scanner's speed: a rank is a whole number from 1 to the
// pool's size or nothing, anything else refused naming the row; two
// fighters sharing a rank are said; the category file gets the marks the
// ranking gives those ranks; "Finale" reads ranks as numbers and takes the
// first and the second of each pool once, refusing, and naming, a pool
// that has not one of each. Pictures of the refusals are kept in each
// language in JUDO_WINDOW_SHOTS.

#include "common/fichier_categorie.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/pools/windows/final_block_view.h"
#include "tests/common/category_bytes.h"
#include "tests/support/dbf_rows.h"
#include "tests/support/poppler.h"
#include "tests/suite/team_day.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_tableau.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::MessageAnswer;
using tableau::Menu;
namespace fc = common::Fichier_Categorie;

// Men seniors: -73 one pool of four, -81 two pools of three, -90 two pools
// of three whose first pool an older version ranked "01", "02" and "10".
constexpr int kFour = 3;
constexpr int kTwoPools = 4;
constexpr int kOldRanks = 5;

const QStringList kFourNames = {"MARTIN Paul", "NOEL Remi", "OLIVIER Tom", "PERRIN Luc"};
const QStringList kTwoPoolsNames = {"ARNAUD Leo", "BLANC Yves", "CARON Noel", "DUMAS Eric", "ETIENNE Guy", "FAURE Marc"};
const QStringList kOldRanksNames = {"GARNIER Jo", "HENRY Luc", "IMBERT Max", "JOLY Paul", "KLEIN Tom", "LEROY Jean"};

// The fighters `names`, `perPool` to a pool in their order, ranked `ranks`.
QList<pool_test::Fighter> pooled(const QStringList& names, int perPool, int weight, const QStringList& ranks)
{
    QList<pool_test::Fighter> fighters;
    for (int k = 0; k < names.size(); ++k) {
        pool_test::Fighter f;
        f.poule = QString::number(k / perPool + 1);
        f.place = QString::number(k % perPool + 1);
        f.nom = names[k];
        f.pds = QString::number(weight);
        f.classement = ranks[k];
        fighters << f;
    }
    return fighters;
}

// The category file's marks of a fighter: GROUPE, DEP, PI, XTYPE.
struct Marks {
    const char* groupe;
    const char* dep;
    const char* pi;
    const char* xtype;
};
const Marks kFirst{"S", "P1", "1", "Q"};
const Marks kSecond{"S", "P1", "2", "Q"};
const Marks kOut{"", "", "3", "R"};

test_category::CategoryRow registered(const QString& nom, int weight, const Marks& marks)
{
    return test_category::CategoryRow{{"PDS", QByteArray::number(weight)}, {"NOM", nom.toLatin1()},
                                      {"IR", "IDF"},                       {"GROUPE", marks.groupe},
                                      {"DEP", marks.dep},                  {"PI", marks.pi},
                                      {"PN", "0"},                         {"XTYPE", marks.xtype},
                                      {"SEXE", "M"},                       {"AGE", "S"}};
}

class PoolHandRanksTest : public ::testing::TestWithParam<int>, protected tableau_test::ShippedTableau {
protected:
    void SetUp() override
    {
        language = GetParam();
        // The pool of four as its bouts ranked it, the category file marked so.
        QList<test_category::CategoryRow> rows = {registered(kFourNames[0], kFour, kFirst),
                                                  registered(kFourNames[1], kFour, kSecond),
                                                  registered(kFourNames[2], kFour, kOut),
                                                  registered(kFourNames[3], kFour, kOut)};
        for (const QString& nom : kTwoPoolsNames)
            rows << registered(nom, kTwoPools, kOut);
        test_category::writeCategory(competition("MSEN.DBF"), rows);
        test_files::write(competition("MSen.par"), "OPEN DE LYON\r\n15/06/2025 LYON\r\n");
        const QList<pool_test::Fighter> four = pooled(kFourNames, 4, kFour, {"1", "2", "3", "4"});
        pool_test::writePoolDatabase(competition("MS3.mdb"), four, pool_test::foughtBouts(four));
        const QList<pool_test::Fighter> two = pooled(kTwoPoolsNames, 3, kTwoPools, {"1", "2", "3", "1", "2", "3"});
        pool_test::writePoolDatabase(competition("MS4.mdb"), two, pool_test::foughtBouts(two));
        const QList<pool_test::Fighter> old = pooled(kOldRanksNames, 3, kOldRanks, {"01", "02", "10", "1", "2", "3"});
        pool_test::writePoolDatabase(competition("MS5.mdb"), old, pool_test::foughtBouts(old));

        start(language);
    }

    QString said(int number, const QStringList& args = {}) const
    {
        return team_day::shippedText("poule", number, language, args);
    }

    // "Modifier Classement", each box typed as a scanner types, "Enregistrer
    // Classement"; what it says, when `says`.
    std::optional<platform::MessageRequest> typeRanks(const QStringList& ranks, bool says)
    {
        mainWindow().Command10(0)->click();
        EXPECT_TRUE(mainWindow().Command10(1)->isVisible());
        for (int k = 0; k < ranks.size(); ++k) {
            QLineEdit* box = sheet().Text4(k);
            EXPECT_FALSE(box->isReadOnly());
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, ranks[k]);
        }
        std::optional<platform::MessageRequest> told;
        if (says) {
            dialogs.answerMessage([&told](const platform::MessageRequest& request) {
                told = request;
                return MessageAnswer::Ok;
            });
        }
        mainWindow().Command10(1)->click();
        EXPECT_EQ(dialogs.pending(), 0);
        return told;
    }

    QStringList storedRanks(const char* file)
    {
        QStringList ranks;
        auto db = platform::Database::open(competition(file), platform::Database::Mode::OpenExisting);
        auto q = db.value().query(QStringLiteral("SELECT Classement FROM Poule WHERE Poule NOT IN ('F', 'B') ORDER BY rowid"));
        while (q.ok() && q.value().next())
            ranks << (q.value().value(0).isNull() ? QStringLiteral("<null>") : q.value().value(0).toString());
        return ranks;
    }

    QString marksOf(const QString& nom)
    {
        for (const QStringList& row : test_support::dbfRows(competition("MSEN.DBF"))) {
            if (row.value(fc::NOM).trimmed() == nom)
                return QStringList{row.value(fc::GROUPE).trimmed(), row.value(fc::DEP).trimmed(), row.value(fc::PI).trimmed(),
                                   row.value(fc::XTYPE).trimmed()}
                    .join(QLatin1Char('/'));
        }
        return QStringLiteral("<not registered>");
    }

    static QString marks(const Marks& m)
    {
        return QStringList{QLatin1String(m.groupe), QLatin1String(m.dep), QLatin1String(m.pi), QLatin1String(m.xtype)}
            .join(QLatin1Char('/'));
    }

    // The final block's six labels, as one line.
    std::string block()
    {
        QStringList labels;
        for (int i = 0; i < 6; ++i)
            labels << pools().blockView()->Label5(i)->text().trimmed();
        return labels.join(QStringLiteral(" | ")).toStdString();
    }

    int language = 0;
};

TEST_P(PoolHandRanksTest, ARankOutsideThePoolIsRefusedNamingItsRowAndTwoSharingARankAreSaid)
{
    chooseClass(kFour);
    ASSERT_EQ(pools().sheet().poolSize(), 4);
    const QStringList before = storedRanks("MS3.mdb");
    // What the second box gets: nothing but 1 to 4 is a rank of a pool of
    // four.
    for (const char* typed : {"10", "0", "00", "5", "a", "-1"}) {
        SCOPED_TRACE(typed);
        const auto told = typeRanks({"1", QLatin1String(typed), "3", "4"}, true);
        ASSERT_TRUE(told);
        EXPECT_EQ(told->text, said(8300, {"4"}) + QStringLiteral("\n2 : \"%1\"").arg(QLatin1String(typed)));
        if (QLatin1String(typed) == QLatin1String("10"))
            screen_picture::keepWithMessage(mainWindow(), *told, QStringLiteral("pool-rank-refused"), language);
        EXPECT_TRUE(mainWindow().Command10(1)->isVisible()) << "the boxes stay open to be corrected";
        EXPECT_EQ(storedRanks("MS3.mdb"), before) << "nothing written: " << storedRanks("MS3.mdb").join(u',').toStdString();
        EXPECT_EQ(marksOf(kFourNames[1]).toStdString(), marks(kSecond).toStdString());
    }
    // A leading zero is the number; two fighters given the first rank share
    // it, and hear so.
    const auto shared = typeRanks({"01", "1", "3", "4"}, true);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->text, said(8303) + QStringLiteral("\n1 : MARTIN Paul, NOEL Remi"));
    EXPECT_FALSE(mainWindow().Command10(1)->isVisible());
    EXPECT_EQ(storedRanks("MS3.mdb").join(u',').toStdString(), "1,1,3,4");
    EXPECT_EQ(sheet().Text4(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(marksOf(kFourNames[0]).toStdString(), marks(kFirst).toStdString());
    EXPECT_EQ(marksOf(kFourNames[1]).toStdString(), marks(kFirst).toStdString());
}

TEST_P(PoolHandRanksTest, RanksSavedByHandMarkTheCategoryFileAsTheRankingMarksThem)
{
    chooseClass(kFour);
    // The third and the second change places; the last is left without a rank.
    typeRanks({"1", "3", "2", " "}, false);
    EXPECT_EQ(storedRanks("MS3.mdb").join(u',').toStdString(), "1,3,2,<null>");
    const struct {
        const QString& nom;
        Marks marks;
    } expected[] = {{kFourNames[0], kFirst}, {kFourNames[1], kOut}, {kFourNames[2], kSecond}, {kFourNames[3], kOut}};
    for (const auto& e : expected)
        EXPECT_EQ(marksOf(e.nom).toStdString(), marks(e.marks).toStdString()) << e.nom.toStdString();
    // The automatic ranking, a bout of the pool saved again, marks the
    // file as its ranks say.
    QTest::mouseClick(sheet().Label3(40), Qt::LeftButton);  // 1x2
    QLineEdit* cell = sheet().Text3(12);
    cell->setFocus();
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral("1000"));
    QTest::keyClick(cell, Qt::Key_Return);
    mainWindow().Command9()->click();
    EXPECT_EQ(storedRanks("MS3.mdb").join(u',').toStdString(), "1,2,3,4");
    EXPECT_EQ(marksOf(kFourNames[1]).toStdString(), marks(kSecond).toStdString());
    EXPECT_EQ(marksOf(kFourNames[2]).toStdString(), marks(kOut).toStdString());
    EXPECT_EQ(dialogs.messages().size(), 0);
}

TEST_P(PoolHandRanksTest, FinaleTakesTheFirstAndSecondOfEachPoolOnceAndNamesAPoolWithout)
{
    chooseClass(kTwoPools);
    // Pool 1 given two firsts by hand: said, then refused by "Finale",
    // naming the pool, the rank and who holds it.
    const auto shared = typeRanks({"1", "1", "3"}, true);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->text, said(8303) + QStringLiteral("\n1 : ARNAUD Leo, BLANC Yves"));
    std::optional<platform::MessageRequest> refused;
    dialogs.answerMessage([&refused](const platform::MessageRequest& request) {
        refused = request;
        return MessageAnswer::Ok;
    });
    mainWindow().Command11()->click();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, said(8301) + QStringLiteral("\n1, 1 : ARNAUD Leo, BLANC Yves\n1, 2 : -"));
    screen_picture::keepWithMessage(mainWindow(), *refused, QStringLiteral("pool-finale-ranks-refused"), language);
    EXPECT_FALSE(mainWindow().FRAME2()->isVisible());
    EXPECT_EQ(pool_test::value(competition("MS4.mdb"), QStringLiteral("SELECT count(*) FROM Poule WHERE Poule IN ('F', 'B')"))
                  .toInt(),
              0);
    // Corrected, the block is built.
    typeRanks({"1", "2", "3"}, false);
    mainWindow().Command11()->click();
    ASSERT_TRUE(mainWindow().FRAME2()->isVisible());
    EXPECT_EQ(block(), "ARNAUD Leo | DUMAS Eric |  | BLANC Yves | ETIENNE Guy | ");
}

TEST_P(PoolHandRanksTest, FinaleAndThePrintReadRanksAnOlderVersionStoredAsNumbers)
{
    // Pool 1 ranked "01", "02" and "10": the first, the second, and no
    // qualifier; on the screen's block and on the print.
    chooseClass(kOldRanks);
    mainWindow().Command11()->click();
    ASSERT_TRUE(mainWindow().FRAME2()->isVisible());
    EXPECT_EQ(block(), "GARNIER Jo | JOLY Paul |  | HENRY Luc | KLEIN Tom | ");
    QString where;
    dialogs.answerMessage([&where](const platform::MessageRequest& request) {
        where = request.text;
        return MessageAnswer::Ok;
    });
    choose(Menu::sort);
    const QString pdf = competition("MS5.pdf");
    ASSERT_TRUE(QFile::exists(pdf)) << where.toStdString();
    if (test_poppler::installed()) {
        const QString text = QString::fromUtf8(
            test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                .value_or(QByteArray()));
        for (const char* finalist : {"GARNIER Jo", "JOLY Paul", "HENRY Luc", "KLEIN Tom"}) {
            EXPECT_EQ(text.count(QLatin1String(finalist)), 2) << finalist << ": in its pool and in the final block\n"
                                                              << text.toStdString();
        }
        EXPECT_EQ(text.count(QStringLiteral("IMBERT Max")), 1) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PoolHandRanksTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace
