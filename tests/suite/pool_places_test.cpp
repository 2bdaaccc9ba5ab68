// Classes run in one pool, as a mat table runs them in Tableau on the
// settings the program ships (the first start's parameters window chooses
// the language; the fight clock stays off, so bouts are typed in, unless a
// case ticks it with the team encounters), then the places compared in the
// three programs: the ranks of Tableau's printed pool sheet (read back with
// pdftotext) or its printed places of a team class, Imprevo's results and
// Enrolda's results.
//
// - A pool of four where the fighter of two wins has fewer points than two
//   fighters of one win each: he ranks second, above them.
// - A team pool of three where the club that won both its encounters has
//   the fewest points, and the club that won none the most; the
//   sheet and its printed places give each club's encounters won before its
//   bouts won and points, the printed encounters its bouts won beside its
//   points.
// - A bout chosen and saved with nothing typed: refused, saying so, and
//   nothing is saved, so the results name it not fought until it is, by the
//   one rule of a fought bout the three programs share
//   (common/fought_bouts.h).
// - A class of one, drawn in pools or as a bracket beside its pool: the
//   lone fighter first on the sheet, on its print and in the results.
// - A pool of three where two fighters are level on victories and points:
//   the winner of their bout ranks above, whatever their places.
// - A pool of three in a circle, each having beaten another by ippon: the
//   sheet and its print say the three places are level and left to a
//   deciding contest, the results name them undecided; the ranks typed
//   after the contest stand in the three programs, through a bout corrected
//   later that leaves them level.
//
// Pictures of the refusal and of the class of one's sheet are kept in each
// language in JUDO_WINDOW_SHOTS, with the printed encounters.

#include "common/fichier_categorie.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tableau/teams/windows/encounter_sheet_window.h"
#include "tests/common/category_bytes.h"
#include "tests/suite/pool_ranks_read.h"
#include "tests/suite/results_places.h"
#include "tests/suite/team_day.h"
#include "tests/support/dbf_rows.h"
#include "tests/support/poppler.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_tableau.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/pools/second_pc.h"
#include "tests/tableau/repechage/repechage_draws.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::MessageAnswer;
using pool_ranks_read::placesLine;
using pool_ranks_read::printedRanks;
using results_places::placesOf;
using tableau::Menu;
namespace fc = common::Fichier_Categorie;

// The men seniors' shipped weight classes used: a pool of four (-66), a
// pool of three (-73), two classes of one (-81 drawn in pools, -90 drawn as
// a bracket too), the clubs' team class (EQU, the eighth).
constexpr int kFour = 2;
constexpr int kThree = 3;
constexpr int kOneInPools = 4;
constexpr int kOneBesideABracket = 5;
constexpr int kTeams = 8;
constexpr int kLevel = 6;
constexpr int kCircle = 7;

const QStringList kFourNames = {"ARNAUD Leo", "BLANC Yves", "CARON Noel", "DUMAS Eric"};
const QStringList kThreeNames = {"GARNIER Jo", "HENRY Luc", "IMBERT Max"};
const QString kAlone = QStringLiteral("JOLY Paul");
const QString kAloneBesideABracket = QStringLiteral("KLEIN Tom");
const QStringList kClubs = {team_day::kMarseille, team_day::kBordeaux, team_day::kStrasbourg};
const QStringList kLevelNames = {"LAMBERT Jo", "MOREAU Luc", "NICOLAS Max"};
const QStringList kCircleNames = {"OLLIVIER Jo", "PASCAL Luc", "QUENTIN Max"};

// A bout of a pool typed in: its fight-order label, the winner's and the
// loser's place and what goes into each one's cell.
struct TypedBout {
    int label;
    int winner, loser;
    const char* won;
    const char* lost;
};

// The pool of four, fight order 1x2 3x4 1x3 2x4 1x4 2x3 (labels 40 to 45):
// ARNAUD wins two bouts by koka (6 points), BLANC one by ippon (10), CARON
// one by waza-ari (7), DUMAS two by ippon (20).
const TypedBout kFourBouts[] = {
    {40, 1, 2, "0001", "0000"}, {41, 3, 4, "0100", "0000"}, {42, 1, 3, "0001", ""},
    {43, 4, 2, "1000", "0000"}, {44, 4, 1, "1000", ""},     {45, 2, 3, "1000", "0000"},
};

// The pool of three, fight order 1x2 2x3 1x3 (labels 30 to 32).
const TypedBout kThreeBouts[] = {
    {30, 1, 2, "1000", "0000"},
    {31, 2, 3, "0100", "0000"},
    {32, 1, 3, "0010", "0000"},
};

// LAMBERT and MOREAU win one bout each by waza-ari (7 points), NICOLAS one
// by koka (3): MOREAU beat LAMBERT.
const TypedBout kLevelBouts[] = {
    {30, 2, 1, "0100", "0000"},
    {31, 3, 2, "0001", "0000"},
    {32, 1, 3, "0100", "0000"},
};

// Each beats another by ippon: OLLIVIER beat PASCAL, who beat QUENTIN, who
// beat OLLIVIER.
const TypedBout kCircleBouts[] = {
    {30, 1, 2, "1000", "0000"},
    {31, 2, 3, "1000", "0000"},
    {32, 3, 1, "1000", "0000"},
};

pool_test::Fighter fighter(const QString& nom, int pool, int place, int weight)
{
    pool_test::Fighter f;
    f.poule = QString::number(pool);
    f.place = QString::number(place);
    f.nom = nom;
    f.pds = QString::number(weight);
    return f;
}

QList<pool_test::Fighter> onePool(const QStringList& names, int weight)
{
    QList<pool_test::Fighter> fighters;
    for (int k = 0; k < names.size(); ++k)
        fighters << fighter(names[k], 1, k + 1, weight);
    return fighters;
}

test_category::CategoryRow registered(const QString& nom, int weight, const QByteArray& npoids)
{
    return team_day::seniorRegistered(nom, weight, {{"DEP", "75"}, {"PI", "3"}, {"PN", "0"}, {"NPOIDS", npoids}});
}

class PoolPlacesTest : public ::testing::TestWithParam<int>, protected tableau_test::ShippedTableau {
protected:
    void SetUp() override
    {
        language = GetParam();
        team_day::writeShippedWeightTable(folders.system());

        QList<test_category::CategoryRow> rows = team_day::categoryRows(team_day::seniors());
        for (const QString& nom : kFourNames)
            rows << registered(nom, kFour, "-66");
        for (const QString& nom : kThreeNames)
            rows << registered(nom, kThree, "-73");
        rows << registered(kAlone, kOneInPools, "-81") << registered(kAloneBesideABracket, kOneBesideABracket, "-90");
        for (const QString& nom : kLevelNames)
            rows << registered(nom, kLevel, "-100");
        for (const QString& nom : kCircleNames)
            rows << registered(nom, kCircle, "+100");
        test_category::writeCategory(competition("MSEN.DBF"), rows);
        test_files::write(competition("MSen.par"), "OPEN DE LYON\r\n15/06/2025 LYON\r\n");

        pool_test::writePoolDatabase(competition("MS2.mdb"), onePool(kFourNames, kFour));
        pool_test::writePoolDatabase(competition("MS3.mdb"), onePool(kThreeNames, kThree));
        pool_test::writePoolDatabase(competition("MS4.mdb"), onePool({kAlone}, kOneInPools));
        // Drawn as a bracket, its lone competitor past every bye, and
        // printed as a pool of one.
        repechage_draws::HandDraw draw;
        draw.place(1, repechage_draws::competitor(1, kAloneBesideABracket.toLatin1()));
        draw.play(0, 6);
        draw.at(193).code = " 1";
        draw.writeTo(competition("MS5.TIV"), 197);
        pool_test::writePoolDatabase(competition("MS5.mdb"), onePool({kAloneBesideABracket}, kOneBesideABracket));
        QList<pool_test::Fighter> teams;
        for (int k = 0; k < kClubs.size(); ++k) {
            teams << fighter(kClubs[k], 1, k + 1, kTeams);
            teams.last().club = kClubs[k];
        }
        pool_test::writePoolDatabase(competition("MS8.mdb"), teams);
        pool_test::writePoolDatabase(competition("MS6.mdb"), onePool(kLevelNames, kLevel));
        pool_test::writePoolDatabase(competition("MS7.mdb"), onePool(kCircleNames, kCircle));
    }

    QString said(const char* form, int number, const QStringList& args = {}) const
    {
        return team_day::shippedText(form, number, language, args);
    }

    // The next message is answered Ok and kept.
    void keepNextMessage()
    {
        dialogs.answerMessage([this](const platform::MessageRequest& request) {
            told = request;
            return MessageAnswer::Ok;
        });
    }

    // Types `text` into cell (i, j) of the pool shown as the keyboard does, then Enter.
    void type(int i, int j, const QString& text)
    {
        pool_test::typeScore(sheet().Text3(10 * i + j), text);
    }

    // A bout chosen on the sheet, both cells typed, ENREGISTRER.
    void typeBout(const TypedBout& bout)
    {
        QTest::mouseClick(sheet().Label3(bout.label), Qt::LeftButton);
        ASSERT_TRUE(pools().sheet().typedEntryPending()) << bout.label;
        type(bout.winner, bout.loser, QLatin1String(bout.won));
        type(bout.loser, bout.winner, QLatin1String(bout.lost));
        mainWindow().Command9()->click();
        EXPECT_FALSE(pools().sheet().typedEntryPending()) << bout.label;
    }

    // The ranks on the sheet, in rank order: "2 NAME".
    QStringList shownRanks() { return pool_ranks_read::shownRanks(sheet(), pools().sheet().poolSize()); }

    // The open class printed (no printer: a PDF beside its database), its
    // text read back.
    QString print(const QString& stem)
    {
        keepNextMessage();
        choose(Menu::sort);
        EXPECT_EQ(dialogs.pending(), 0);
        const QString pdf = QDir(folders.competition()).filePath(stem + QStringLiteral(".pdf"));
        EXPECT_TRUE(QFile::exists(pdf)) << told.text.toStdString();
        const auto text =
            test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        return text ? QString::fromUtf8(*text) : QString();
    }

    QStringList enroldaPlaces(int code)
    {
        return results_places::enroldaPlaces(folders.competition(), folders.system(), QStringLiteral("S"),
                                             QStringLiteral("MS%1").arg(code));
    }

    QStringList imprevoPlaces(int code)
    {
        return results_places::imprevoPlaces(folders.competition(), folders.system(), QStringLiteral("MS%1").arg(code));
    }

    // A club's line-up window: every fighter of a weight the class fights
    // ticked.
    void lineUp() { second_pc::lineUpClub(dialogs); }

    // The score sheet of an encounter, each bout fought on the board: "I"
    // (team 1, the coloured side) or "i" (team 2) wins it by ippon, "K" or
    // "k" by koka; then saved.
    void encounter(int label, const QString& bouts)
    {
        lineUp();
        lineUp();
        dialogs.driveWindow([=, this](QDialog& shown) {
            auto& s = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
            for (int r = 1; r <= bouts.size(); ++r) {
                const QChar outcome = bouts.at(r - 1);
                dialogs.driveWindow([=, this](QDialog& board) {
                    auto& b = dynamic_cast<tableau::ScoreboardWindow&>(board);
                    QTest::keyClick(&b, Qt::Key_Space);
                    clock.advance(60'000);
                    const Qt::KeyboardModifier side = outcome.isUpper() ? Qt::ShiftModifier : Qt::ControlModifier;
                    QTest::keyClick(&b, outcome.toUpper() == QLatin1Char('I') ? Qt::Key_I : Qt::Key_K, side);
                    QTest::keyClick(&b, Qt::Key_V, side);
                });
                s.Label1(r)->clicked();
            }
            dialogs.answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
            s.Label1(0)->clicked();
        });
        QTest::mouseClick(sheet().Label3(label), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0) << label;
    }

    int language = 0;
    platform::MessageRequest told;
};

TEST_P(PoolPlacesTest, TwoWinsRankAboveOneWhateverThePointsInTheThreePrograms)
{
    start(language);
    chooseClass(kFour);
    for (const TypedBout& bout : kFourBouts)
        typeBout(bout);
    EXPECT_EQ(dialogs.messages().size(), 0);
    // Victories and points as the sheet sums them.
    const char* const totals[] = {"2/6", "1/10", "1/7", "2/20"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(sheet().Label4(k)->text().trimmed() + QLatin1Char('/') + sheet().Label4(6 + k)->text().trimmed(),
                  QLatin1String(totals[k]))
            << k + 1;
    }
    const QStringList podium = {"1 DUMAS Eric", "2 ARNAUD Leo", "3 BLANC Yves", "4 CARON Noel"};
    EXPECT_EQ(placesLine(shownRanks()), placesLine(podium)) << "the sheet";
    const QString printed = print(QStringLiteral("MS2"));
    if (test_poppler::installed()) {
        EXPECT_EQ(placesLine(printedRanks(printed, kFourNames)), placesLine(podium)) << printed.toStdString();
    }
    EXPECT_EQ(placesLine(imprevoPlaces(kFour)), placesLine(podium)) << "Imprevo's results";
    EXPECT_EQ(placesLine(enroldaPlaces(kFour)), placesLine(podium)) << "Enrolda's results";
}

TEST_P(PoolPlacesTest, ABoutSavedWithNothingTypedIsRefusedAndStaysUnfoughtInTheThreePrograms)
{
    start(language);
    chooseClass(kThree);
    typeBout(kThreeBouts[1]);
    typeBout(kThreeBouts[2]);
    // 1x2 chosen, nothing typed, ENREGISTRER.
    QTest::mouseClick(sheet().Label3(30), Qt::LeftButton);
    ASSERT_TRUE(pools().sheet().typedEntryPending());
    keepNextMessage();
    mainWindow().Command9()->click();
    ASSERT_EQ(dialogs.pending(), 0) << "ENREGISTRER with both cells empty is refused";
    EXPECT_EQ(told.text, said("poule", 8302) + QStringLiteral("\nGARNIER Jo - HENRY Luc"));
    screen_picture::keepWithMessage(mainWindow(), told, QStringLiteral("pool-empty-bout-refused"), language);
    // Nothing saved: the bout is not marked fought, its cells stay empty,
    // the sheet is free for the next bout.
    EXPECT_FALSE(pools().sheet().typedEntryPending());
    EXPECT_TRUE(mainWindow().Command7()->isVisible());
    EXPECT_EQ(sheet().Label3(30)->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(sheet().Text3(12)->text(), QString());
    EXPECT_EQ(pool_test::value(competition("MS3.mdb"),
                               QStringLiteral("SELECT count(*) FROM Combat WHERE Combattant IN ('1', '2') AND "
                                              "Adversaire IN ('1', '2')"))
                  .toInt(),
              0);
    const QStringList unfought = {QStringLiteral("(Une poule, combats pas encore combattus : 1x2)")};
    EXPECT_EQ(placesLine(imprevoPlaces(kThree)), placesLine(unfought)) << "Imprevo's results";
    EXPECT_EQ(placesLine(enroldaPlaces(kThree)), placesLine(unfought)) << "Enrolda's results";

    // Fought and typed now: one podium.
    typeBout(kThreeBouts[0]);
    const QStringList podium = {"1 GARNIER Jo", "2 HENRY Luc", "3 IMBERT Max"};
    EXPECT_EQ(placesLine(shownRanks()), placesLine(podium));
    const QString printed = print(QStringLiteral("MS3"));
    if (test_poppler::installed()) {
        EXPECT_EQ(placesLine(printedRanks(printed, kThreeNames)), placesLine(podium)) << printed.toStdString();
    }
    EXPECT_EQ(placesLine(imprevoPlaces(kThree)), placesLine(podium)) << "Imprevo's results";
    EXPECT_EQ(placesLine(enroldaPlaces(kThree)), placesLine(podium)) << "Enrolda's results";
}

TEST_P(PoolPlacesTest, AClassOfOneIsFirstOnTheSheetItsPrintAndTheResults)
{
    start(language);
    struct Case {
        const char* name;
        int code;
        QString nom;
    };
    const Case cases[] = {
        {"drawn in pools", kOneInPools, kAlone},
        {"drawn as a bracket too", kOneBesideABracket, kAloneBesideABracket},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype toldBefore = dialogs.messages().size();
        chooseClass(c.code);
        ASSERT_EQ(pools().sheet().poolSize(), 1);
        EXPECT_EQ(sheet().Text4(0)->text(), QStringLiteral("1"));
        EXPECT_EQ(dialogs.messages().size(), toldBefore) << "ranked without a word";
        if (c.code == kOneInPools) {
            screen_picture::keep(mainWindow(), QStringLiteral("class-of-one"), language);
        }
        const QStringList podium = {QStringLiteral("1 ") + c.nom};
        const QString printed = print(QStringLiteral("MS%1").arg(c.code));
        if (test_poppler::installed()) {
            EXPECT_EQ(placesLine(printedRanks(printed, {c.nom})), placesLine(podium)) << printed.toStdString();
            if (const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS"); !shots.isEmpty() && c.code == kOneInPools)
                QFile::copy(competition("MS4.pdf"),
                            QDir(shots).filePath(QStringLiteral("class-of-one-printed-%1.pdf")
                                                     .arg(language == 0 ? QStringLiteral("fr") : QStringLiteral("en"))));
        }
        EXPECT_EQ(placesLine(imprevoPlaces(c.code)), placesLine(podium)) << "Imprevo's results";
        EXPECT_EQ(placesLine(enroldaPlaces(c.code)), placesLine(podium)) << "Enrolda's results";
        EXPECT_EQ(pool_test::value(QDir(folders.competition()).filePath(QStringLiteral("MS%1.mdb").arg(c.code)),
                                   QStringLiteral("SELECT Classement FROM Poule"))
                      .toString(),
                  QStringLiteral("1"));
        // The category file marks each qualified, as a ranking of the pool does.
        bool found = false;
        for (const QStringList& row : test_support::dbfRows(competition("MSEN.DBF"))) {
            if (row.value(fc::NOM).trimmed() != c.nom)
                continue;
            found = true;
            EXPECT_EQ(row.value(fc::XTYPE).trimmed(), QStringLiteral("Q"));
            EXPECT_EQ(row.value(fc::PI).trimmed(), QStringLiteral("1"));
            EXPECT_EQ(row.value(fc::GROUPE).trimmed(), QStringLiteral("S"));
            EXPECT_EQ(row.value(fc::DEP).trimmed(), QStringLiteral("P1"));
        }
        EXPECT_TRUE(found);
    }
}

TEST_P(PoolPlacesTest, ATeamPoolRanksOnEncountersWonAndItsPrintGivesBoutsWonBesidePoints)
{
    start(language, true);
    chooseClass(kTeams);
    ASSERT_TRUE(state.teamEncounters());
    ASSERT_EQ(pools().sheet().poolSize(), 3);
    // MARSEILLE wins both its encounters four bouts to three, each of its
    // bouts by koka and each lost by ippon; BORDEAUX wins one, all seven
    // bouts of it, and so has the most bouts and points of the three;
    // STRASBOURG wins none, with more points than MARSEILLE. By bouts won
    // BORDEAUX would be first, by points STRASBOURG second: the encounters
    // won rank them.
    encounter(30, QStringLiteral("KKKKiii"));  // MARSEILLE - BORDEAUX
    encounter(31, QStringLiteral("KKKKKKK"));  // BORDEAUX - STRASBOURG
    encounter(32, QStringLiteral("KKKKiii"));  // MARSEILLE - STRASBOURG
    EXPECT_EQ(sheet().Text3(12)->text().trimmed(), QStringLiteral("4v12"));
    EXPECT_EQ(sheet().Text3(21)->text().trimmed(), QStringLiteral("3v30"));
    const char* const totals[] = {"8/24", "10/51", "3/30"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(sheet().Label4(k)->text().trimmed() + QLatin1Char('/') + sheet().Label4(6 + k)->text().trimmed(),
                  QLatin1String(totals[k]))
            << k + 1;
    }
    const QStringList podium = {"1 MARSEILLE", "2 BORDEAUX", "3 STRASBOURG"};
    EXPECT_EQ(placesLine(shownRanks()), placesLine(podium)) << "the sheet";
    // Beside them, the encounters won the pool ranks on first, under
    // headings that say what each count is.
    const char* const encountersWon[] = {"2", "1", "0"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(sheet().EncountersWon(k)->isVisible()) << k + 1;
        EXPECT_EQ(sheet().EncountersWon(k)->text().trimmed(), QLatin1String(encountersWon[k])) << k + 1;
    }
    for (int h = 0; h < 3; ++h) {
        EXPECT_TRUE(sheet().totalsHeading(h)->isVisible()) << h;
        EXPECT_EQ(sheet().totalsHeading(h)->text(), said("poule", 9101 + h)) << h;
        EXPECT_EQ(sheet().totalsHeading(h)->toolTip(), said("poule", 9104 + h)) << h;
    }
    screen_picture::keep(mainWindow(), QStringLiteral("team-pool-encounters-won"), language);

    // "Rencontre": the encounters with each club's bouts won and points,
    // and the class's places.
    QString where;
    dialogs.answerMessage([&where](const platform::MessageRequest& request) {
        where = request.text;
        return MessageAnswer::Ok;
    });
    choose(Menu::IMP_RENCONTRE);
    EXPECT_EQ(dialogs.pending(), 0);
    const QString encounters = competition("MS8 rencontres.pdf");
    const QString places = competition("MS8 classement.pdf");
    ASSERT_TRUE(QFile::exists(encounters)) << where.toStdString();
    if (const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS"); !shots.isEmpty()) {
        QFile::copy(encounters, QDir(shots).filePath(QStringLiteral("team-pool-encounters-%1.pdf")
                                                         .arg(language == 0 ? QStringLiteral("fr") : QStringLiteral("en"))));
    }
    if (test_poppler::installed()) {
        const auto text = [](const QString& pdf) {
            return QString::fromUtf8(
                test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                    .value_or(QByteArray()));
        };
        const QString printed = text(encounters).simplified();
        const struct {
            const char* team1;
            QStringList counts1;
            const char* team2;
            QStringList counts2;
        } fought[] = {{"MARSEILLE", {"4", "12"}, "BORDEAUX", {"3", "30"}},
                      {"BORDEAUX", {"7", "21"}, "STRASBOURG", {"0", "0"}},
                      {"MARSEILLE", {"4", "12"}, "STRASBOURG", {"3", "30"}}};
        for (const auto& e : fought) {
            const QString heading = QStringLiteral("%1 %2 %3 %4")
                                        .arg(QLatin1String(e.team1), said("frmcomp_equipe", 8310, e.counts1),
                                             QLatin1String(e.team2), said("frmcomp_equipe", 8310, e.counts2));
            EXPECT_TRUE(printed.contains(heading)) << heading.toStdString() << "\n" << printed.toStdString();
        }
        const QString ranked = text(places);
        for (const char* line : {"1 - MARSEILLE IDF", "2 - BORDEAUX IDF", "3 - STRASBOURG IDF"})
            EXPECT_TRUE(ranked.contains(QLatin1String(line))) << line << "\n" << ranked.toStdString();
        // Under them, the pool's ranking with each club's encounters won,
        // bouts won and points.
        const QString simplified = ranked.simplified();
        EXPECT_TRUE(simplified.contains(said("frmcomp_equipe", 9130, {"1"}))) << simplified.toStdString();
        for (int k = 0; k < 3; ++k) {
            const QStringList counts = QString::fromLatin1(totals[k]).split(QLatin1Char('/'));
            const QString line = QStringLiteral("%1 - %2 IDF %3")
                                     .arg(k + 1)
                                     .arg(kClubs[k], said("frmcomp_equipe", 9131,
                                                          {QLatin1String(encountersWon[k]), counts[0], counts[1]}));
            EXPECT_TRUE(simplified.contains(line)) << line.toStdString() << "\n" << simplified.toStdString();
        }
        if (const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS"); !shots.isEmpty())
            QFile::copy(places, QDir(shots).filePath(QStringLiteral("team-pool-places-printed-%1.pdf")
                                                         .arg(language == 0 ? QStringLiteral("fr") : QStringLiteral("en"))));
    }
    EXPECT_EQ(placesLine(imprevoPlaces(kTeams)), placesLine(podium)) << "Imprevo's results";
    EXPECT_EQ(placesLine(enroldaPlaces(kTeams)), placesLine(podium)) << "Enrolda's results";
}

TEST_P(PoolPlacesTest, TwoLevelOnVictoriesAndPointsRankByTheirBoutInTheThreePrograms)
{
    start(language);
    chooseClass(kLevel);
    for (const TypedBout& bout : kLevelBouts)
        typeBout(bout);
    EXPECT_EQ(dialogs.messages().size(), 0);
    const char* const totals[] = {"1/7", "1/7", "1/3"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(sheet().Label4(k)->text().trimmed() + QLatin1Char('/') + sheet().Label4(6 + k)->text().trimmed(),
                  QLatin1String(totals[k]))
            << k + 1;
    }
    const QStringList podium = {"1 MOREAU Luc", "2 LAMBERT Jo", "3 NICOLAS Max"};
    EXPECT_EQ(placesLine(shownRanks()), placesLine(podium)) << "the sheet";
    EXPECT_FALSE(sheet().levelNote()->isVisible()) << "their bout decides them";
    const QString printed = print(QStringLiteral("MS%1").arg(kLevel));
    if (test_poppler::installed()) {
        EXPECT_EQ(placesLine(printedRanks(printed, kLevelNames)), placesLine(podium)) << printed.toStdString();
    }
    EXPECT_EQ(placesLine(imprevoPlaces(kLevel)), placesLine(podium)) << "Imprevo's results";
    EXPECT_EQ(placesLine(enroldaPlaces(kLevel)), placesLine(podium)) << "Enrolda's results";
}

TEST_P(PoolPlacesTest, ACircleOfThreeIsLeftToADecidingContestWhoseRanksStandInTheThreePrograms)
{
    start(language);
    chooseClass(kCircle);
    for (const TypedBout& bout : kCircleBouts)
        typeBout(bout);
    EXPECT_EQ(dialogs.messages().size(), 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(sheet().Label4(k)->text().trimmed() + QLatin1Char('/') + sheet().Label4(6 + k)->text().trimmed(),
                  QStringLiteral("1/10"))
            << k + 1;
        EXPECT_EQ(sheet().Text4(k)->text().trimmed(), QString()) << "no rank decided for " << k + 1;
    }
    // The sheet says which places are level and how they are decided.
    const QString names = kCircleNames.join(QStringLiteral(", "));
    EXPECT_TRUE(sheet().levelNote()->isVisible());
    EXPECT_EQ(sheet().levelNote()->text(), said("poule", 9100, {"1", "3"}) + QLatin1Char('\n') + names);
    screen_picture::keep(mainWindow(), QStringLiteral("pool-level-places"), language);
    const QString printed = print(QStringLiteral("MS%1").arg(kCircle));
    if (test_poppler::installed()) {
        EXPECT_TRUE(printed.simplified().contains(said("TAB1281", 9110, {"1", "3", names})))
            << printed.toStdString();
        EXPECT_EQ(placesLine(printedRanks(printed, kCircleNames)), placesLine({"0 OLLIVIER Jo", "0 PASCAL Luc", "0 QUENTIN Max"}))
            << "no rank printed";
        if (const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS"); !shots.isEmpty())
            QFile::copy(competition("MS7.pdf"),
                        QDir(shots).filePath(QStringLiteral("pool-level-places-printed-%1.pdf")
                                                 .arg(language == 0 ? QStringLiteral("fr") : QStringLiteral("en"))));
    }
    const QStringList undecided = {QStringLiteral("(Places pas encore décidées : ") + names + QLatin1Char(')')};
    EXPECT_EQ(placesLine(imprevoPlaces(kCircle)), placesLine(undecided)) << "Imprevo's results";
    EXPECT_EQ(placesLine(enroldaPlaces(kCircle)), placesLine(undecided)) << "Enrolda's results";

    // The deciding contest won by QUENTIN, then OLLIVIER: its ranks typed.
    const qsizetype told = dialogs.messages().size();
    mainWindow().Command10(0)->click();
    for (const auto& [k, rank] : {std::pair{0, "2"}, std::pair{1, "3"}, std::pair{2, "1"}}) {
        QLineEdit* box = sheet().Text4(k);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(rank));
    }
    mainWindow().Command10(1)->click();
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(dialogs.messages().size(), told);
    EXPECT_FALSE(sheet().levelNote()->isVisible()) << "decided";
    const QStringList podium = {"1 QUENTIN Max", "2 OLLIVIER Jo", "3 PASCAL Luc"};
    EXPECT_EQ(placesLine(shownRanks()), placesLine(podium));

    // OLLIVIER - PASCAL corrected, two waza-ari for one ippon: still level,
    // still in a circle; the ranks of the deciding contest stand.
    typeBout({30, 1, 2, "0200", "0000"});
    EXPECT_EQ(dialogs.messages().size(), told);
    EXPECT_EQ(sheet().Text3(12)->text().trimmed(), QStringLiteral("0200"));
    EXPECT_EQ(placesLine(shownRanks()), placesLine(podium)) << "the sheet, after the correction";
    EXPECT_FALSE(sheet().levelNote()->isVisible());
    const QString decided = print(QStringLiteral("MS%1").arg(kCircle));
    if (test_poppler::installed()) {
        EXPECT_EQ(placesLine(printedRanks(decided, kCircleNames)), placesLine(podium)) << decided.toStdString();
        EXPECT_FALSE(decided.simplified().contains(said("TAB1281", 9110, {"1", "3", names})));
    }
    EXPECT_EQ(placesLine(imprevoPlaces(kCircle)), placesLine(podium)) << "Imprevo's results";
    EXPECT_EQ(placesLine(enroldaPlaces(kCircle)), placesLine(podium)) << "Enrolda's results";
}

INSTANTIATE_TEST_SUITE_P(Languages, PoolPlacesTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace
