// Three team classes in the men seniors, all labelled EQU: the one chosen in
// Tableau's Poids menu is named by its code in the window's title and on its
// printed sheet, where the label alone would read the same for all three;
// the files and the scoreboard keep the label.

#include "tableau/frame/tableau_texts.h"
#include "tableau/sheets/bracket_print_job.h"
#include "tests/common/three_team_classes.h"
#include "tests/tableau/shipped_tableau.h"

#include <gtest/gtest.h>

namespace {

class TeamClassesTitlesTest : public ::testing::TestWithParam<three_team_classes::Language> {};

TEST_P(TeamClassesTitlesTest, TheTeamClassChosenIsNamedByItsCodeInTheTitleAndOnItsSheet)
{
    tableau_test::ShippedTableau pc;
    three_team_classes::writeWeightTable(pc.folders.system());
    three_team_classes::writeFoughtDraws(pc.folders.competition());
    pc.start(GetParam().position, true);
    for (int k = 0; k < three_team_classes::kCodes.size(); ++k) {
        const int code = three_team_classes::kCodes.at(k).toInt();
        const QString shown = three_team_classes::kShownWeights.at(7 + k);
        SCOPED_TRACE(shown.toStdString());
        pc.chooseClass(code, false);
        EXPECT_EQ(pc.state.classe.gPoidsCategorie, QStringLiteral("EQU")) << "the label, as the files keep it";
        EXPECT_TRUE(pc.state.classe.isTeamClass());
        EXPECT_TRUE(pc.mainWindow().windowTitle().startsWith(shown + QLatin1Char(' ')))
            << pc.mainWindow().windowTitle().toStdString();
        tableau::TableauTexts texts(pc.state);
        const auto input = tableau::BracketPrintJob::prepare(pc.state, texts);
        ASSERT_TRUE(input.ok()) << input.error().message.toStdString();
        EXPECT_EQ(input.value().poidsCategorie, shown);
        EXPECT_TRUE(input.value().teamClass);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TeamClassesTitlesTest, ::testing::ValuesIn(three_team_classes::kLanguages),
                         three_team_classes::languageName);

}  // namespace
