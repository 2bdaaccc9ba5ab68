// A team pool on Tableau's shipped settings, the fight clock and "Equipe"
// ticked: an encounter typed in on its score sheet, every bout fought and
// left level on bouts won and points, is saved without its deciding bout.
// Its bouts won and points count in the pool's totals, with no encounter
// won, and its label and the note under the grid say that it waits for its
// deciding bout; reopened, the deciding bout fought, it gives its winner
// the encounter. In French and in English.

#include "tests/support/query_rows.h"
#include "tests/tableau/pools/second_pc.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace pool_team_level_encounter_test {

using platform::MessageAnswer;

constexpr int kAwaitsDecider = 10402;  // form "poule"

// Each bout of 1x2 as typed: MARSEILLE wins the first three by ippon,
// BORDEAUX the next three, the seventh is a draw.
const char* const kTyped[7][2] = {{"1000", "0000"}, {"1000", "0000"}, {"1000", "0000"}, {"0000", "1000"},
                                  {"0000", "1000"}, {"0000", "1000"}, {"0000", "0000"}};

class LevelEncounterTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(second_pc::startOnTheTeamPool(table, GetParam()));
    }

    // The pool's Combat rows of 1x2, "own|opponent|score|vict|pts".
    QStringList storedEncounter() const
    {
        auto db = platform::Database::open(table.competition("MS8.mdb"), platform::Database::Mode::OpenExisting);
        EXPECT_TRUE(db.ok());
        if (!db.ok())
            return {};
        return query_rows::joined(
            db.value(), QStringLiteral("SELECT trim(Combattant), trim(Adversaire), trim(score), trim(Vict), trim(Pts) "
                                       "FROM Combat WHERE trim(Combattant) IN ('1', '2') AND trim(Adversaire) IN "
                                       "('1', '2') ORDER BY trim(Combattant)"));
    }

    tableau_test::ShippedTableau table;
};

TEST_P(LevelEncounterTest, ALevelEncounterSavedWithoutItsDecidingBoutCountsAndWaits)
{
    platform::ScriptedDialogs& dialogs = table.dialogs;
    second_pc::lineUpBothClubs(dialogs);
    std::optional<platform::MessageRequest> told;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& sheet = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        for (int r = 1; r <= 7; ++r) {
            for (int side = 0; side < 2; ++side) {
                QLineEdit* box = sheet.Text1(side == 0 ? r - 1 : r + 6);
                ASSERT_TRUE(box->isEnabled()) << r;
                box->setFocus();
                QTest::keyClicks(box, QLatin1String(kTyped[r - 1][side]));
            }
        }
        ASSERT_EQ(sheet.Label5(0)->text(), QStringLiteral("3"));
        ASSERT_EQ(sheet.Label5(1)->text(), QStringLiteral("3"));
        dialogs.answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
        dialogs.answerMessage([&told](const platform::MessageRequest& request) {
            told = request;
            return MessageAnswer::Ok;
        });
        sheet.Label1(0)->clicked();
    });
    second_pc::chooseBout(table, 30);
    ASSERT_EQ(dialogs.pending(), 0);
    ASSERT_TRUE(told) << "the save says how a level encounter is decided";

    // Its bouts won and points count; neither club won the encounter.
    EXPECT_EQ(storedEncounter(), (QStringList{"1|2|3v30|3|30", "2|1|3v30|3|30"}));
    tableau::PoolSheetView& view = table.sheet();
    for (int k : {0, 1}) {
        EXPECT_EQ(view.Label4(k)->text().trimmed(), QStringLiteral("3")) << k << " bouts won";
        EXPECT_EQ(view.Label4(6 + k)->text().trimmed(), QStringLiteral("30")) << k << " points";
        EXPECT_EQ(view.EncountersWon(k)->text().trimmed(), QStringLiteral("0")) << k;
    }
    EXPECT_EQ(view.Label4(2)->text().trimmed(), QStringLiteral("0"));
    // Marked as waiting for its deciding bout, on its label and under the grid.
    const QString waits = team_day::shippedText("poule", kAwaitsDecider, GetParam(), {QStringLiteral("1x2")})
                          + QStringLiteral("\n") + team_day::kMarseille + QStringLiteral(" - ") + team_day::kBordeaux;
    EXPECT_TRUE(table.pools().sheet().labelWaiting(30));
    EXPECT_FALSE(table.pools().sheet().labelRed(30) && !table.pools().sheet().labelWaiting(30));
    EXPECT_EQ(view.Label3(30)->toolTip().toStdString(), waits.toStdString());
    // Amber: neither the white of a bout to fight nor the red of one decided.
    const QColor waiting = view.Label3(30)->palette().color(QPalette::Window);
    EXPECT_NE(waiting, view.Label3(31)->palette().color(QPalette::Window));
    EXPECT_TRUE(view.levelNote()->isVisible());
    EXPECT_TRUE(view.levelNote()->text().contains(waits)) << view.levelNote()->text().toStdString();
    EXPECT_FALSE(table.pools().sheet().labelWaiting(31));

    // Reopened, its deciding bout is fought: MARSEILLE wins it, and the
    // encounter.
    dialogs.driveWindow([&](QDialog& shown) {
        auto& sheet = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        ASSERT_TRUE(sheet.DeciderWeight()->isEnabled());
        sheet.DeciderWeight()->setCurrentIndex(1);
        sheet.DeciderScore(0)->setFocus();
        QTest::keyClicks(sheet.DeciderScore(0), QStringLiteral("0001"));
        sheet.DeciderScore(1)->setFocus();
        QTest::keyClicks(sheet.DeciderScore(1), QStringLiteral("0000"));
        dialogs.answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
        sheet.Label1(0)->clicked();
    });
    second_pc::chooseBout(table, 30);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_FALSE(table.pools().sheet().labelWaiting(30));
    EXPECT_TRUE(table.pools().sheet().labelRed(30));
    EXPECT_NE(view.Label3(30)->palette().color(QPalette::Window), waiting) << "red once decided, no longer amber";
    EXPECT_TRUE(view.Label3(30)->toolTip().isEmpty());
    EXPECT_EQ(view.EncountersWon(0)->text().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(view.EncountersWon(1)->text().trimmed(), QStringLiteral("0"));
    EXPECT_EQ(view.Label4(0)->text().trimmed(), QStringLiteral("3"));
    EXPECT_EQ(view.Label4(6)->text().trimmed(), QStringLiteral("30"));
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelEncounterTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace pool_team_level_encounter_test
