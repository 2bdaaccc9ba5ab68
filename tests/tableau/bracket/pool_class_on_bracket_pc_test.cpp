// The women cadets' third team class (EQU 11, code 11, after their eight
// weights and the team classes 9 and 10), sent to pools by the draw: its
// pool database FC11.mdb beside the draw file of three clubs FC11.TIV.
// Chosen in the menus on a PC that runs Tableau on its shipped settings,
// where "Poules" is unticked: before anything is written, Tableau says it
// is a pool class and that "Poules" opens it as one. Declined, nothing is
// opened and no file is touched; confirmed, it opens as a bracket of three.
// In French and in English.
//
// A picture of the question over the main window is kept in each language
// in JUDO_WINDOW_SHOTS.

#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/frame/parameters_model.h"
#include "tests/common/catpoids_fields.h"
#include "tests/suite/team_day.h"
#include "tests/support/dbf_rows.h"
#include "tests/support/test_files.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_tableau.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::MessageAnswer;
using platform::MessageRequest;
using tableau::Menu;

constexpr int kPoolTeamClass = 11;
const QStringList kPoolClassClubs = {QStringLiteral("MARSEILLE"), QStringLiteral("BORDEAUX"), QStringLiteral("STRASBOURG")};

class PoolClassOnBracketPcTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        QList<QList<QByteArray>> weights = team_day::shippedWeightRows();
        for (const char* code : {"9", "10", "11"})
            weights << QList<QByteArray>{"F", "C", code, "EQU", "4", "00"};
        test_files::write(pc.folders.system() + QStringLiteral("catpoids.dbf"),
                          test_dbf::table(test_dbf::kCatpoidsFields, weights));
        // The three clubs as the draw spreads them, the third alone in its
        // first fight; nothing carried yet.
        drawn_ = bracket_files::drawBytes({{1, bracket_files::person("MARSEILLE", "MARSEILLE")},
                                           {3, bracket_files::person("BORDEAUX", "BORDEAUX")},
                                           {5, bracket_files::person("STRASBOURG", "STRASBOURG")},
                                           {193, bracket_files::header("  3")}},
                                          197);
        test_files::write(pc.competition(QStringLiteral("FC11.TIV")), drawn_);
        pool_test::writePoolDatabase(pc.competition(QStringLiteral("FC11.mdb")), pool_test::teamPool(kPoolClassClubs, kPoolTeamClass));
        pools_ = test_files::read(pc.competition(QStringLiteral("FC11.mdb")));
        pc.start(GetParam(), true);
        ASSERT_FALSE(pc.state.settings.poolSystem()) << "the shipped settings run brackets";
    }

    // Féminine, Cadets, then the class's item in the Poids menu, as the
    // operator chooses it.
    void chooseTeamClass()
    {
        Q_EMIT pc.mainWindow().action(Menu::sexe)->menu()->aboutToShow();
        pc.choose(Menu::fem);
        Q_EMIT pc.mainWindow().action(Menu::age)->menu()->aboutToShow();
        pc.choose(Menu::cad);
        ASSERT_EQ(pc.mainWindow().action(tableau::poids(kPoolTeamClass - 1))->text(), QStringLiteral("EQU 11"));
        pc.choose(tableau::poids(kPoolTeamClass - 1));
        ASSERT_EQ(pc.state.classe.gCodeCategorie, QStringLiteral("FC11"));
    }

    // The question the choice asks, answered `answer`; a picture of it kept.
    std::optional<MessageRequest> chosenAnswering(MessageAnswer answer)
    {
        std::optional<MessageRequest> asked;
        pc.dialogs.answerMessage([&](const MessageRequest& request) {
            asked = request;
            screen_picture::keepWithMessage(pc.mainWindow(), request, QStringLiteral("pool-class-on-a-bracket-pc"),
                                            GetParam());
            return answer;
        });
        chooseTeamClass();
        EXPECT_EQ(pc.dialogs.pending(), 0);
        return asked;
    }

    tableau_test::ShippedTableau pc;
    QByteArray drawn_;
    QByteArray pools_;
};

TEST_P(PoolClassOnBracketPcTest, ItOpensAsABracketOnlyOnceTheOperatorConfirms)
{
    const std::optional<MessageRequest> asked = chosenAnswering(MessageAnswer::No);
    ASSERT_TRUE(asked) << "the class opened as a bracket without a word";
    EXPECT_EQ(asked->buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(asked->text.toStdString(),
              team_day::shippedText("feuille", 968, GetParam(),
                                    {QStringLiteral("FC11"), QStringLiteral("FC11.mdb"),
                                     team_day::shippedText("frmparametre", tableau::ParametersModel::Poules, GetParam())})
                  .toStdString());

    // Declined: nothing opened, nothing written.
    EXPECT_EQ(pc.mainWindow().services().bracket->drawFile(), nullptr);
    EXPECT_FALSE(pc.mainWindow().Cadre1()->isVisible()) << "no bracket left to take a result";
    EXPECT_TRUE(test_files::sameBytes(drawn_, test_files::read(pc.competition(QStringLiteral("FC11.TIV")))))
        << "the draw file as the draw wrote it";
    EXPECT_TRUE(test_files::sameBytes(pools_, test_files::read(pc.competition(QStringLiteral("FC11.mdb")))));
    EXPECT_FALSE(QFileInfo::exists(pc.competition(QStringLiteral("FC11EQ.mdb"))));

    // Confirmed: the bracket of three, its lone club carried on.
    ASSERT_TRUE(chosenAnswering(MessageAnswer::Yes));
    ASSERT_NE(pc.mainWindow().services().bracket->drawFile(), nullptr);
    EXPECT_TRUE(pc.mainWindow().Cadre1()->isVisible());
    EXPECT_EQ(pc.state.classe.gNbCombattants, 3);
    EXPECT_EQ(bracket_files::recordOf(test_files::read(pc.competition(QStringLiteral("FC11.TIV"))), 6).mid(28, 20).trimmed(),
              QByteArray("STRASBOURG"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PoolClassOnBracketPcTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace
