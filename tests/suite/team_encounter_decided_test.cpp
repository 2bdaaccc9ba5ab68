// A team pool of three clubs on the mat table, Tableau on its shipped
// settings with the fight clock and "Equipe" ticked, its encounters fought
// on the real score sheet and chosen on the real pool sheet; the pool
// database, the category file and both results programs (Enrolda's and
// Imprevo's results windows, their R and I files and resultat.mdb) read back
// after each save. In French and in English.
//
// An encounter saved with bouts still to fight that could change who wins
// is decided by none: its bouts and points are stored, its empty boxes as
// no result (never "0000"), it hands nothing on to the pool, and the save
// says so; reopened, its unfought bouts are empty, as are those a former
// save stored as "0000". Once the bouts left cannot change who wins, it
// goes to its winner.
//
// An encounter saved level waits for its deciding bout: the pool is not
// fought to its end while it does. The sheet shows the standings as they
// are, but the category file's marks wait, and both results programs name
// the class with that encounter still to fight; its deciding bout then
// reverses places 1 and 2, and only then are they given, to the right
// clubs.
//
// Pictures, in each language, in JUDO_WINDOW_SHOTS: the save of an
// encounter with bouts left and its sheet reopened; the pool waiting for a
// deciding bout and both results windows naming it.

#include "common/fichier_categorie.h"
#include "common/results_pass.h"
#include "tests/suite/results_read_back.h"
#include "tests/support/dbf_rows.h"
#include "tests/support/query_rows.h"
#include "tests/support/window_check.h"
#include "tests/tableau/pools/second_pc.h"
#include "tests/tableau/screen_picture.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <optional>

// Named: the suite's tests are compiled together.
namespace team_encounter_decided_test {

using platform::MessageAnswer;
namespace fc = common::Fichier_Categorie;

// Texts of form "frmcomp_equipe".
constexpr int kBoutsLeft = 10410;
constexpr int kNoWinner = 952;
constexpr int kHowLevelIsDecided = 9200;

const QStringList kClubs = second_pc::kClubs;  // MARSEILLE, BORDEAUX, STRASBOURG: places 1 to 3

class TeamEncounterDecidedTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        language_ = GetParam();
        ASSERT_NO_FATAL_FAILURE(second_pc::startOnTheTeamPool(table, language_));
    }

    QString said(int number, const QStringList& args = {}) const
    {
        return team_day::shippedText("frmcomp_equipe", number, language_, args);
    }

    // The encounter of fight-order label `label`: both clubs lined up when
    // it was never saved, `fill` on its sheet, "Sauvegarder" answered Yes,
    // and each message the save then says answered and kept, in order.
    QStringList encounter(int label, bool lineUps, int messages,
                          const std::function<void(tableau::EncounterSheetWindow&)>& fill, const QString& picture = {})
    {
        QStringList told;
        if (lineUps)
            second_pc::lineUpBothClubs(table.dialogs);
        table.dialogs.driveWindow([&](QDialog& shown) {
            auto& sheet = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
            fill(sheet);
            table.dialogs.answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
            for (int k = 0; k < messages; ++k) {
                table.dialogs.answerMessage([&, k](const platform::MessageRequest& request) {
                    told << request.text;
                    if (k == 0 && !picture.isEmpty())
                        screen_picture::keepWithMessage(sheet, request, picture, language_);
                    return MessageAnswer::Ok;
                });
            }
            sheet.Label1(0)->clicked();
        });
        second_pc::chooseBout(table, label);
        EXPECT_EQ(table.dialogs.pending(), 0) << label;
        return told;
    }

    // The bout scores the team tables hold for the fighters of 1x2, in bout
    // order on each side: "bout:score", NULL as "-".
    QStringList storedScores() const
    {
        auto db = platform::Database::open(table.competition("MS8.mdb"), platform::Database::Mode::OpenExisting);
        EXPECT_TRUE(db.ok());
        if (!db.ok())
            return {};
        return query_rows::joined(db.value(),
                                  QStringLiteral("SELECT trim(Club), trim(Cat1), ifnull(Score1, '-') FROM Combattants1 "
                                                 "WHERE trim(Cat1) <> '' AND trim(Club) IN ('MARSEILLE', 'BORDEAUX') "
                                                 "ORDER BY trim(Club) DESC, trim(Cat1)"));
    }

    // The Combat rows of the pool that hold a result, "own|opponent|score".
    QStringList poolResults() const
    {
        auto db = platform::Database::open(table.competition("MS8.mdb"), platform::Database::Mode::OpenExisting);
        EXPECT_TRUE(db.ok());
        if (!db.ok())
            return {};
        return query_rows::joined(db.value(), QStringLiteral("SELECT trim(Combattant), trim(Adversaire), trim(score) FROM "
                                                             "Combat WHERE trim(ifnull(score, '')) <> '' ORDER BY rowid"));
    }

    // The category file's marks of the three clubs' team rows:
    // "NAME|XTYPE|DEP|PI|GROUPE".
    QStringList marks() const
    {
        QStringList rows;
        for (const QStringList& row : test_support::dbfRows(table.competition("MSEN.DBF"))) {
            if (row.value(fc::PDS).trimmed() != QString::number(second_pc::kTeams))
                continue;
            const QString nom = row.value(fc::NOM).trimmed();
            if (kClubs.contains(nom)) {
                rows << QStringList{nom, row.value(fc::XTYPE).trimmed(), row.value(fc::DEP).trimmed(),
                                    row.value(fc::PI).trimmed(), row.value(fc::GROUPE).trimmed()}
                            .join(u'|');
            }
        }
        return rows;
    }

    // The pool shown: each club's rank, encounters won, bouts won and points.
    QStringList standings()
    {
        QStringList rows;
        for (int k = 0; k < 3; ++k) {
            rows << QStringList{table.sheet().Label1(k)->text().trimmed(), table.sheet().Text4(k)->text().trimmed(),
                                table.sheet().EncountersWon(k)->text().trimmed(), table.sheet().Label4(k)->text().trimmed(),
                                table.sheet().Label4(6 + k)->text().trimmed()}
                        .join(u'|');
        }
        return rows;
    }

    // Both results programs' results of the class, pictures kept of their
    // windows under `picture` when given.
    std::pair<results_read_back::ClassResults, results_read_back::ClassResults> results(const QString& picture = {})
    {
        const QString folder = table.folders.competition();
        const QString system = table.folders.system();
        return {results_read_back::enrolda(folder, system, QStringLiteral("MS8"), kClubs, language_,
                                           picture.isEmpty() ? QString() : picture + QStringLiteral("-enrolda")),
                results_read_back::imprevo(folder, system, QStringLiteral("MS8"), kClubs, language_,
                                           picture.isEmpty() ? QString() : picture + QStringLiteral("-imprevo"))};
    }

    // Each program names the class without places, with `missing` still to
    // fight, and its files hold none of it.
    static void expectNamedUnfought(const results_read_back::ClassResults& read, const QStringList& missing,
                                    const char* program)
    {
        common::SkippedClass skipped;
        skipped.why = common::SkippedClass::Why::PoolUnfought;
        skipped.missing = missing;
        EXPECT_EQ(read.places, QStringList{results_places::skipped(skipped)}) << program;
        const QString bouts = missing.join(QStringLiteral(", "));
        EXPECT_TRUE(std::any_of(read.window.begin(), read.window.end(),
                                [&](const QString& line) { return line.contains(missing.last()); }))
            << program << ": " << read.window.join(QStringLiteral(" / ")).toStdString();
        for (const QString& club : kClubs) {
            EXPECT_FALSE(std::any_of(read.window.begin(), read.window.end(),
                                     [&](const QString& line) { return line.contains(club); }))
                << program << ": " << club.toStdString() << " placed";
        }
        EXPECT_TRUE(read.r.isEmpty()) << program << ": " << read.r.join(u'/').toStdString();
        EXPECT_TRUE(read.i.isEmpty()) << program << ": " << read.i.join(u'/').toStdString();
        EXPECT_TRUE(read.medaille.isEmpty()) << program << ": " << read.medaille.join(u'/').toStdString();
    }

    int language_ = 0;
    tableau_test::ShippedTableau table;
};

// MARSEILLE - BORDEAUX, bout 1 fought on the board and won by MARSEILLE,
// saved: six bouts left, the encounter is not decided.
TEST_P(TeamEncounterDecidedTest, AnEncounterWithBoutsLeftThatCouldChangeItsWinnerHandsOnNone)
{
    const QStringList registered = marks();
    const QString left = QStringLiteral("-66, -73, -81, -90, -100, +100");
    const auto fightBoutOne = [this](tableau::EncounterSheetWindow& sheet) {
        second_pc::fightOnTheBoard(table, table.dialogs, sheet, 1, true);
        ASSERT_EQ(sheet.Text1(0)->text(), QStringLiteral("1000 "));
    };
    const QStringList told = encounter(30, true, 1, fightBoutOne, QStringLiteral("team-bouts-left-saved"));
    EXPECT_EQ(told, QStringList{said(kBoutsLeft, {left})});
    const auto expectNothingHandedOn = [&] {
        EXPECT_FALSE(table.pools().sheet().labelRed(30));
        EXPECT_FALSE(table.pools().sheet().labelWaiting(30));
        EXPECT_TRUE(table.sheet().Text3(12)->text().trimmed().isEmpty());
        EXPECT_TRUE(table.sheet().Text3(21)->text().trimmed().isEmpty());
        EXPECT_EQ(table.sheet().EncountersWon(0)->text().trimmed(), QStringLiteral("0"));
        EXPECT_TRUE(poolResults().isEmpty()) << poolResults().join(u' ').toStdString();
        EXPECT_EQ(marks(), registered) << "the category file's marks wait";
        const auto [enrolda, imprevo] = results();
        const QStringList missing{"1x2", "2x3", "1x3"};
        expectNamedUnfought(enrolda, missing, "Enrolda");
        expectNamedUnfought(imprevo, missing, "Imprevo");
    };
    expectNothingHandedOn();
    // Its bouts are stored, the empty boxes as no result.
    const QStringList fought = {"MARSEILLE|1|1000 ", "MARSEILLE|2|", "MARSEILLE|3|", "MARSEILLE|4|", "MARSEILLE|5|",
                                "MARSEILLE|6|",      "MARSEILLE|7|", "BORDEAUX|1|0000 ", "BORDEAUX|2|", "BORDEAUX|3|",
                                "BORDEAUX|4|",       "BORDEAUX|5|",  "BORDEAUX|6|",      "BORDEAUX|7|"};
    EXPECT_EQ(storedScores(), fought);

    // As a former save stored it: "0000" in the boxes of the bouts never
    // fought. Reopened, the sheet opens on them empty; saved as it stands,
    // the encounter is still not decided and its empty boxes no result.
    {
        auto db = platform::Database::open(table.competition("MS8.mdb"), platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(db.ok());
        ASSERT_TRUE(db.value().exec(QStringLiteral("UPDATE Combattants1 SET Score1 = '0000' WHERE Score1 = ''")).ok());
    }
    const QStringList reopened = encounter(30, false, 1, [this](tableau::EncounterSheetWindow& sheet) {
        EXPECT_EQ(sheet.Text1(0)->text().trimmed(), QStringLiteral("1000"));
        EXPECT_EQ(sheet.Text1(7)->text().trimmed(), QStringLiteral("0000"));
        for (int r = 2; r <= 7; ++r) {
            EXPECT_TRUE(sheet.Text1(r - 1)->text().isEmpty()) << "bout " << r;
            EXPECT_TRUE(sheet.Text1(r + 6)->text().isEmpty()) << "bout " << r;
        }
        EXPECT_EQ(sheet.Label5(0)->text(), QStringLiteral("1"));
        EXPECT_EQ(sheet.Label5(1)->text(), QStringLiteral("0"));
        screen_picture::keep(sheet, QStringLiteral("team-bouts-left-reopened"), language_);
    });
    EXPECT_EQ(reopened, QStringList{said(kBoutsLeft, {left})});
    EXPECT_EQ(storedScores(), fought);
    expectNothingHandedOn();

    // Bouts 2 to 4 typed, won by MARSEILLE: four to nil, the three left
    // cannot change who wins. The encounter goes to MARSEILLE.
    const QStringList decided = encounter(30, false, 0, [](tableau::EncounterSheetWindow& sheet) { second_pc::typeBouts(sheet, QStringLiteral("-111")); });
    EXPECT_TRUE(decided.isEmpty()) << decided.join(u'/').toStdString();
    EXPECT_TRUE(table.pools().sheet().labelRed(30));
    EXPECT_EQ(table.sheet().Text3(12)->text().trimmed(), QStringLiteral("4v40"));
    EXPECT_EQ(table.sheet().Text3(21)->text().trimmed(), QStringLiteral("0v0"));
    EXPECT_EQ(table.sheet().EncountersWon(0)->text().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(table.sheet().EncountersWon(1)->text().trimmed(), QStringLiteral("0"));
    EXPECT_EQ(poolResults(), (QStringList{"1|2|4v40", "2|1|0v0"}));
}

// 1x2 BORDEAUX four bouts to three, 1x3 MARSEILLE five to two, 2x3 BORDEAUX
// - STRASBOURG level three to three (a drawn bout), saved without its
// deciding bout. MARSEILLE leads on bouts won; BORDEAUX's deciding bout,
// once fought, gives it two encounters and the first place.
TEST_P(TeamEncounterDecidedTest, APoolIsGivenItsPlacesOnlyOnceItsLevelEncounterHasItsDecidingBout)
{
    const QStringList registered = marks();
    const auto typed = [](const char* bouts) {
        return [bouts](tableau::EncounterSheetWindow& sheet) { second_pc::typeBouts(sheet, QLatin1String(bouts)); };
    };
    EXPECT_TRUE(encounter(30, true, 0, typed("1112222")).isEmpty());
    EXPECT_TRUE(encounter(32, true, 0, typed("1111122")).isEmpty());
    const QStringList level = encounter(31, true, 1, [&](tableau::EncounterSheetWindow& sheet) {
        EXPECT_EQ(sheet.Label1(0)->text(), team_day::kBordeaux);
        second_pc::typeBouts(sheet, QStringLiteral("111222d"));
    });
    EXPECT_EQ(level, QStringList{said(kNoWinner) + QLatin1Char('\n') + said(kHowLevelIsDecided)});

    // The sheet shows the standings as they are; nothing is published.
    EXPECT_TRUE(table.pools().sheet().labelWaiting(31));
    EXPECT_EQ(standings(), (QStringList{"MARSEILLE|1|1|8|80", "BORDEAUX|2|1|7|70", "STRASBOURG|3|0|5|50"}));
    EXPECT_EQ(second_pc::stored(table.competition("MS8.mdb")),
              (QStringList{"1|MARSEILLE|8|80", "2|BORDEAUX|7|70", "3|STRASBOURG|5|50"}));
    EXPECT_EQ(marks(), registered) << "the category file's marks wait for the deciding bout";
    screen_picture::keep(table.mainWindow(), QStringLiteral("team-pool-waits-for-deciding-bout"), language_);
    {
        const auto [enrolda, imprevo] = results(QStringLiteral("team-pool-waits-results"));
        expectNamedUnfought(enrolda, {"2x3"}, "Enrolda");
        expectNamedUnfought(imprevo, {"2x3"}, "Imprevo");
    }

    // The deciding bout, at the weight of bout 1: BORDEAUX wins it, and the
    // encounter.
    EXPECT_TRUE(encounter(31, false, 0, [](tableau::EncounterSheetWindow& sheet) {
                    ASSERT_TRUE(sheet.DeciderWeight()->isEnabled());
                    sheet.DeciderWeight()->setCurrentIndex(1);
                    sheet.DeciderScore(0)->setFocus();
                    QTest::keyClicks(sheet.DeciderScore(0), QStringLiteral("1000"));
                    sheet.DeciderScore(1)->setFocus();
                    QTest::keyClicks(sheet.DeciderScore(1), QStringLiteral("0000"));
                }).isEmpty());
    EXPECT_FALSE(table.pools().sheet().labelWaiting(31));
    EXPECT_EQ(standings(), (QStringList{"MARSEILLE|2|1|8|80", "BORDEAUX|1|2|7|70", "STRASBOURG|3|0|5|50"}));
    EXPECT_EQ(marks(), (QStringList{"MARSEILLE|Q|P1|2|S", "BORDEAUX|Q|P1|1|S", "STRASBOURG|R||3|"}));
    const auto [enrolda, imprevo] = results();
    for (const results_read_back::ClassResults& read : {enrolda, imprevo}) {
        EXPECT_EQ(read.places, (QStringList{"1 BORDEAUX", "2 MARSEILLE", "3 STRASBOURG"}));
        EXPECT_EQ(read.r, (QStringList{"81 BORDEAUX", "82 MARSEILLE", "83 STRASBOURG"}));
        EXPECT_EQ(read.i, (QStringList{"- 1-BORDEAUX - BORDEAUX", "- 2-MARSEILLE - MARSEILLE", "- 3-STRASBOURG - STRASBOURG"}));
        EXPECT_EQ(read.medaille, (QStringList{"1 BORDEAUX", "2 MARSEILLE", "3 STRASBOURG"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TeamEncounterDecidedTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace team_encounter_decided_test
