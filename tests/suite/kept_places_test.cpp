// Places decided by fights that stand, after a correction has emptied
// other fights of the class: a bracket of eight run in Tableau on the
// settings it ships (the result dialog; the double repechage, or the simple
// one chosen in its parameters window), fought to its final with its
// repechage, then corrected. Whatever the correction empties (the final
// alone, or one half's semi-final with the fights that followed), every
// third, fifth and seventh whose fight still stands keeps its place, with
// the note that others are to come, in Tableau's printed ranking block,
// Imprevo's results and Enrolda's results alike.

#include "tests/suite/bracket_of_eight.h"
#include "tests/tableau/shipped_mat.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Named: the suite's tests are compiled together.
namespace kept_places_test {

using bracket_of_eight::name;
using tableau::Menu;

class KeptPlacesTest : public tableau_test::ShippedMatTest {
protected:
    void SetUp() override
    {
        ShippedMatTest::SetUp();
        bracket_of_eight::writeDraw(*this);
        start(0);
        ASSERT_FALSE(state.settings.gChrono) << "the result dialog, as shipped";
        ASSERT_TRUE(state.settings.gDoubleRep) << "the double repechage, as shipped";
    }

    // The simple repechage: "Single repechage" ticked in the parameters
    // window, which unticks "Double repechage".
    void chooseSimpleRepechage()
    {
        dialogs.driveWindow([](QDialog& shown) {
            auto& parameters = dynamic_cast<tableau::ParametersWindow&>(shown);
            EXPECT_TRUE(parameters.Check1(tableau::ParametersModel::DoubleRepechage)->isChecked());
            parameters.Check1(tableau::ParametersModel::SimpleRepechage)->click();
            EXPECT_FALSE(parameters.Check1(tableau::ParametersModel::DoubleRepechage)->isChecked());
            shown.reject();
        });
        choose(Menu::param);
        ASSERT_FALSE(state.settings.gDoubleRep);
        ASSERT_TRUE(state.settings.gSimpleRep);
    }

    // A click on the competitor of label `label` of the last-rounds view,
    // given the fight in the result dialog (ippon); a question about the
    // fights that followed answered yes.
    void giveAgain(int label, const QString& winner)
    {
        bracket_of_eight::giveAgain(*this, dialogs, label, winner);
        EXPECT_EQ(mainWindow().Etiquette1(label + (label % 4 == 0 ? 1 : -1))->text().trimmed(), winner);
    }

    void expectPlaces(const QStringList& places, const QStringList& atTheMat = {})
    {
        bracket_of_eight::expectPodium(*this, dialogs, places, nullptr, atTheMat);
    }

    const QString notToItsEnd = QStringLiteral("(%1)").arg(common::SkipReasons{}.unfinished);
};

TEST_F(KeptPlacesTest, DoubleRepechageTheFinalClearedKeepsTheThirdsFifthsAndSevenths)
{
    bracket_of_eight::openLastRounds(*this);
    bracket_of_eight::fightToTheBronzeFights(*this, dialogs, true);
    expectPlaces(bracket_of_eight::podiumAfterTheBronzeFights(7));

    // The final, COMBATTANT 7's, cleared with "Effacer": nothing else
    // followed from it.
    dialogs.driveWindow([](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
        EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), name(7));
        QTest::mouseClick(dialog.Command2(), Qt::LeftButton);
    });
    QTest::mouseClick(mainWindow().Etiquette1(11), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
    ASSERT_EQ(mainWindow().Etiquette1(7)->text().trimmed(), QString()) << "the final, to be fought again";

    expectPlaces({"3 COMBATTANT 2", "3 COMBATTANT 3", "5 COMBATTANT 5", "5 COMBATTANT 6", "7 COMBATTANT 4",
                  "7 COMBATTANT 8", notToItsEnd});
}

TEST_F(KeptPlacesTest, DoubleRepechageAQuarterFinalCorrectedKeepsTheOtherHalfsSeventh)
{
    bracket_of_eight::openLastRounds(*this);
    bracket_of_eight::fightToTheBronzeFights(*this, dialogs, true);

    // Quarter-final 3 (COMBATTANT 5 over COMBATTANT 6) given to COMBATTANT
    // 6: the semi-final COMBATTANT 5 lost, the final, both bronze fights
    // and half 2's ladder fights are emptied. Half 1's repechage final,
    // COMBATTANT 2 over COMBATTANT 4, stands: COMBATTANT 4 is seventh.
    // In half 2 COMBATTANT 5, beaten by COMBATTANT 6, stands alone in his
    // ladder for good: the mat is to move him on.
    giveAgain(10, name(6));
    expectPlaces({"7 COMBATTANT 4", notToItsEnd}, {name(5)});
}

TEST_F(KeptPlacesTest, SimpleRepechageAQuarterFinalCorrectedKeepsTheOtherHalfsThirdAndFifth)
{
    chooseSimpleRepechage();
    bracket_of_eight::openLastRounds(*this);
    for (const auto& [label, winner] : {std::pair{0, 1}, {4, 3}, {8, 5}, {12, 7}})
        bracket_of_eight::win(*this, dialogs, label, name(winner));
    bracket_of_eight::win(*this, dialogs, 1, name(1));
    bracket_of_eight::win(*this, dialogs, 13, name(7));
    bracket_of_eight::win(*this, dialogs, 11, name(7));
    // The simple ladder of each half, from the opponents its finalist
    // beat: the quarter-final loser past the empty boxes (box 6), then the
    // third-place fight against the semi-final loser, won by COMBATTANT 2
    // in half 1 (box 5) and by COMBATTANT 5 in half 2 (box 13).
    bracket_of_eight::repechage(*this, dialogs, {{6}, {5}}, {{6}, {13}});
    expectPlaces({"1 COMBATTANT 7", "2 COMBATTANT 1", "3 COMBATTANT 2", "3 COMBATTANT 5", "5 COMBATTANT 3",
                  "5 COMBATTANT 8"});

    // Quarter-final 4 (COMBATTANT 7 over COMBATTANT 8) given to COMBATTANT
    // 8: half 2's semi-final, the final and half 2's ladder are emptied;
    // half 1's third-place fight stands, with its third and its fifth.
    giveAgain(14, name(8));
    expectPlaces({"3 COMBATTANT 2", "5 COMBATTANT 3", notToItsEnd});
}

}  // namespace kept_places_test
