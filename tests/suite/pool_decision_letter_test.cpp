// A decision letter in a pool bout, as a mat table enters it in Tableau on
// the settings the program ships: typed into the pool sheet's cells (the
// fight clock off), or stepped on the scoreboard (ticked). The letter on one
// side (H direct hansoku-make, A abandon, F forfeit, M medical) gives the
// bout to the other with ten points, as an ippon, whatever the counts; the
// pool is ranked so on the sheet, in the pool database, in the category
// file, on the printed sheet (pdftotext) and in Imprevo's and Enrolda's
// results. The sheet's hint says which letters a cell takes, and a letter
// it does not take is refused, saying so, in the window's language.

#include "common/fichier_categorie.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tests/common/category_bytes.h"
#include "tests/suite/pool_ranks_read.h"
#include "tests/suite/results_places.h"
#include "tests/suite/team_day.h"
#include "tests/support/dbf_rows.h"
#include "tests/support/poppler.h"
#include "tests/support/test_files.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_tableau.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// A namespace of its own: the suite's tests are compiled together.
namespace pool_decision_letter {

using platform::MessageAnswer;
using tableau::Menu;
namespace fc = common::Fichier_Categorie;

using pool_ranks_read::placesLine;

constexpr int kTyped = 3;  // -73: its bouts typed in
constexpr int kBoard = 4;  // -81: its bout on the board
const QStringList kTypedNames = {"LEROY Jean", "MARTIN Paul", "NOEL Remi"};
const QStringList kBoardNames = {"OLIVIER Tom", "PERRIN Guy"};

// A bout of the pool of three typed in: its label, each side's place and
// cell. The fight order of three: 1x2 2x3 1x3.
struct TypedBout {
    const char* what;
    int label;
    int first, second;
    const char* firstCell;
    const char* secondCell;
};

const TypedBout kBouts[] = {
    {"MARTIN did not come to fight: forfeit", 30, 1, 2, "0000", "0000F"},
    {"MARTIN gave up: abandon", 31, 2, 3, "0000A", "0000"},
    {"LEROY led by a waza-ari, then a direct hansoku-make", 32, 1, 3, "0100H", "0000"},
};

// The marks each bout leaves in its two Combat rows: "score/Vict/Pts".
const char* const kStoredRows[][2] = {
    {"0000/1/10", "0000F/ /0"},
    {"0000A/ /0", "0000/1/10"},
    {"0100H/ /0", "0000/1/10"},
};

class PoolDecisionLetterTest : public ::testing::TestWithParam<int>, protected tableau_test::ShippedTableau {
protected:
    void SetUp() override
    {
        language = GetParam();
        team_day::writeShippedWeightTable(folders.system());
        QList<test_category::CategoryRow> rows;
        QList<pool_test::Fighter> typed;
        QList<pool_test::Fighter> board;
        for (const auto& [names, code, fighters] :
             {std::tuple{kTypedNames, kTyped, &typed}, std::tuple{kBoardNames, kBoard, &board}}) {
            for (int k = 0; k < names.size(); ++k) {
                rows << team_day::seniorRegistered(names[k], code,
                                                   {{"DEP", "75"}, {"PI", "3"}, {"PN", "0"},
                                                    {"NPOIDS", code == kTyped ? "-73" : "-81"}});
                pool_test::Fighter f;
                f.poule = QStringLiteral("1");
                f.place = QString::number(k + 1);
                f.nom = names[k];
                f.pds = QString::number(code);
                *fighters << f;
            }
        }
        test_category::writeCategory(competition("MSEN.DBF"), rows);
        test_files::write(competition("MSen.par"), "OPEN DE LYON\r\n15/06/2025 LYON\r\n");
        pool_test::writePoolDatabase(competition("MS3.mdb"), typed);
        pool_test::writePoolDatabase(competition("MS4.mdb"), board);
    }

    QString said(int number, const QStringList& args = {}) const
    {
        return team_day::shippedText("poule", number, language, args);
    }

    // The Combat row of `own` against `opponent` in pool 1: "score/Vict/Pts".
    QString stored(int code, int own, int opponent) const
    {
        return pool_test::value(competition(QStringLiteral("MS%1.mdb").arg(code)),
                                QStringLiteral("SELECT rtrim(score) || '/' || Vict || '/' || Pts FROM Combat WHERE "
                                               "rtrim(Poule) = '1' AND Combattant = ? AND Adversaire = ?"),
                                {QString::number(own), QString::number(opponent)})
            .toString();
    }

    // The ranks on the sheet, in rank order: "1 NAME".
    QStringList shownRanks() { return pool_ranks_read::shownRanks(sheet(), pools().sheet().poolSize()); }

    // The ranks of the open class's printed pool sheet: each member's line
    // ends with his victories, points and rank. In rank order: "1 NAME".
    QStringList printedRanks(int code, const QStringList& names)
    {
        dialogs.answerMessage(MessageAnswer::Ok);
        choose(Menu::sort);
        EXPECT_EQ(dialogs.pending(), 0);
        const QString pdf = competition(QStringLiteral("MS%1.pdf").arg(code));
        EXPECT_TRUE(QFile::exists(pdf));
        if (const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS"); !shots.isEmpty())
            QFile::copy(pdf, QDir(shots).filePath(QStringLiteral("pool-decision-letters-printed-%1.pdf")
                                                      .arg(language == 0 ? QStringLiteral("fr") : QStringLiteral("en"))));
        const QString printed = QString::fromUtf8(
            test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                .value_or(QByteArray()));
        return pool_ranks_read::printedRanks(printed, names);
    }

    // The category file's marks of weight class `code`: "NAME XTYPE PI".
    QStringList marks(int code) const
    {
        QStringList shown;
        for (const QStringList& row : test_support::dbfRows(competition("MSEN.DBF"))) {
            if (row.value(fc::PDS).trimmed() == QString::number(code))
                shown << QStringLiteral("%1 %2 %3")
                             .arg(row.value(fc::NOM).trimmed(), row.value(fc::XTYPE).trimmed(), row.value(fc::PI).trimmed());
        }
        return shown;
    }

    int language = 0;
};

TEST_P(PoolDecisionLetterTest, ALetterTypedOnOneSideGivesTheBoutToTheOtherInTheThreePrograms)
{
    start(language);
    chooseClass(kTyped);
    // What a cell takes, said before anything is typed.
    EXPECT_EQ(sheet().Text3(12)->toolTip().toStdString(), said(7503).toStdString());
    QTest::mouseClick(sheet().Label3(30), Qt::LeftButton);
    EXPECT_TRUE(sheet().scoreHint()->isVisible());
    EXPECT_EQ(sheet().scoreHint()->text().toStdString(), said(7503).toStdString());
    screen_picture::keep(mainWindow(), QStringLiteral("pool-decision-letters-hint"), language);

    // A bracket's mark the pool has no use for is refused, saying which
    // letters a cell takes.
    dialogs.answerMessage(MessageAnswer::Ok);
    pool_test::typeScore(sheet().Text3(21), QStringLiteral("0000B"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().last().text.toStdString(),
              (said(7502) + QStringLiteral("\nMARTIN Paul - \"0000B\"")).toStdString());
    EXPECT_TRUE(pools().sheet().typedEntryPending());

    for (const TypedBout& bout : kBouts) {
        SCOPED_TRACE(bout.what);
        if (!pools().sheet().typedEntryPending())
            QTest::mouseClick(sheet().Label3(bout.label), Qt::LeftButton);
        ASSERT_TRUE(pools().sheet().typedEntryPending());
        pool_test::typeScore(sheet().Text3(10 * bout.first + bout.second), QLatin1String(bout.firstCell));
        pool_test::typeScore(sheet().Text3(10 * bout.second + bout.first), QLatin1String(bout.secondCell));
        mainWindow().Command9()->click();
        EXPECT_FALSE(pools().sheet().typedEntryPending());
    }
    EXPECT_EQ(dialogs.messages().size(), 1) << dialogs.messages().last().text.toStdString();
    for (std::size_t k = 0; k < std::size(kBouts); ++k) {
        SCOPED_TRACE(kBouts[k].what);
        EXPECT_EQ(stored(kTyped, kBouts[k].first, kBouts[k].second).toStdString(), kStoredRows[k][0]);
        EXPECT_EQ(stored(kTyped, kBouts[k].second, kBouts[k].first).toStdString(), kStoredRows[k][1]);
    }
    // Victories and points: LEROY won by forfeit, NOEL twice by decision.
    const char* const totals[] = {"1/10", "0/0", "2/20"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ((sheet().Label4(k)->text().trimmed() + QLatin1Char('/') + sheet().Label4(6 + k)->text().trimmed())
                      .toStdString(),
                  totals[k])
            << k + 1;
    }
    const QStringList podium = {"1 NOEL Remi", "2 LEROY Jean", "3 MARTIN Paul"};
    EXPECT_EQ(placesLine(shownRanks()), placesLine(podium)) << "the sheet";
    EXPECT_FALSE(sheet().levelNote()->isVisible()) << "no deciding contest asked for";
    screen_picture::keep(mainWindow(), QStringLiteral("pool-decision-letters"), language);
    EXPECT_EQ(placesLine(marks(kTyped)), placesLine({"LEROY Jean Q 2", "MARTIN Paul R 3", "NOEL Remi Q 1"}));
    EXPECT_EQ(placesLine(printedRanks(kTyped, kTypedNames)), placesLine(podium)) << "the printed sheet";
    EXPECT_EQ(placesLine(results_places::imprevoPlaces(folders.competition(), folders.system(), QStringLiteral("MS3"))),
              placesLine(podium))
        << "Imprevo's results";
    EXPECT_EQ(placesLine(results_places::enroldaPlaces(folders.competition(), folders.system(), QStringLiteral("S"),
                                                 QStringLiteral("MS3"))),
              placesLine(podium))
        << "Enrolda's results";
}

TEST_P(PoolDecisionLetterTest, AForfeitSteppedOnTheBoardGivesTheBoutToTheOtherWithoutItsIppon)
{
    start(language);
    tickFightClock();
    chooseClass(kBoard);
    ASSERT_EQ(pools().sheet().poolSize(), 2);
    // PERRIN, the white, did not come: his penalty stepped through 4 (which
    // gives OLIVIER an ippon) to F, the ippon taken back, OLIVIER validated.
    dialogs.driveWindow([this](QDialog& shown) {
        auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
        QTest::keyClick(&board, Qt::Key_Space);
        clock.advance(10'000);
        for (int step = 0; step < 7; ++step)
            QTest::keyClick(&board, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(&board, Qt::Key_I, Qt::ShiftModifier | Qt::AltModifier);
        QTest::keyClick(&board, Qt::Key_V, Qt::ShiftModifier);
    });
    QTest::mouseClick(sheet().Label3(30), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(dialogs.messages().size(), 0) << dialogs.messages().value(0).text.toStdString();
    EXPECT_EQ(stored(kBoard, 1, 2).toStdString(), "0000/1/10");
    EXPECT_EQ(stored(kBoard, 2, 1).toStdString(), "0000F/ /0");
    const QStringList podium = {"1 OLIVIER Tom", "2 PERRIN Guy"};
    EXPECT_EQ(placesLine(shownRanks()), placesLine(podium));
    EXPECT_EQ(placesLine(results_places::imprevoPlaces(folders.competition(), folders.system(), QStringLiteral("MS4"))),
              placesLine(podium))
        << "Imprevo's results";
    EXPECT_EQ(placesLine(results_places::enroldaPlaces(folders.competition(), folders.system(), QStringLiteral("S"),
                                                 QStringLiteral("MS4"))),
              placesLine(podium))
        << "Enrolda's results";
}

INSTANTIATE_TEST_SUITE_P(Languages, PoolDecisionLetterTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace pool_decision_letter
