// The Master system's single third place, from a mat PC in Tableau started
// on the settings it ships with "Master" ticked in its parameters window
// (the result dialog, the double repechage), Enrolda reading MASTER=OUI
// from its Enrolda.ini and Imprevo its "Masters" box: while the play-off
// that gives the third can still be fought (the bronze winners waiting for
// it, or after a correction emptied it), the class gives its first and its
// second and says, in Tableau's printed ranking block, Imprevo's results
// and Enrolda's results alike, that it is not fought to its end; once the
// play-off is fought, its winner is the one third and nothing more is to
// come.

#include "enrolda/frame/enrolda_settings.h"
#include "enrolda/frame/parameter_controls.h"
#include "imprevo/frame/imprevo_settings.h"
#include "imprevo/frame/imprevo_settings_format.h"
#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/bracket/windows/sheets_final_dialog.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tests/suite/bracket_of_eight.h"
#include "tests/support/printout_language.h"
#include "tests/tableau/shipped_mat.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Named: the suite's tests are compiled together.
namespace master_third_test {

using bracket_of_eight::name;
using platform::MessageAnswer;
using repechage_draws::competitor;
using tableau::Menu;

class MasterThirdTest : public tableau_test::ShippedMatTest, public ::testing::WithParamInterface<int> {
protected:
    // The class MS3 of `draw`'s competitors, Tableau started and "Master"
    // ticked in its parameters window, the class opened on its last rounds;
    // Enrolda's and Imprevo's settings set to the same system.
    void startOn(repechage_draws::HandDraw draw, const QByteArray& count)
    {
        draw.at(193).code = count;
        draw.writeTo(bracket_of_eight::drawPath(*this), 197);
        test_files::write(competition(QStringLiteral("MSen.par")), "OPEN DE LA VILLE\r\n14/03/2025 DOJO\r\n");
        start(GetParam());
        ASSERT_FALSE(state.settings.gChrono) << "the result dialog, as shipped";
        ASSERT_TRUE(state.settings.gDoubleRep) << "the double repechage, as shipped";
        dialogs.driveWindow([](QDialog& shown) {
            auto& parameters = dynamic_cast<tableau::ParametersWindow&>(shown);
            EXPECT_FALSE(parameters.Check1(tableau::ParametersModel::Master)->isChecked()) << "as shipped";
            parameters.Check1(tableau::ParametersModel::Master)->click();
            shown.reject();
        });
        choose(Menu::param);
        ASSERT_TRUE(state.settings.gMaster);
        ASSERT_TRUE(state.settings.gDoubleRep);
        ASSERT_TRUE(otherProgramsOnThePlayOff());
        chooseClass(3, false);
        choose(Menu::finale);
    }

    // Enrolda on its shipped Enrolda.ini with MASTER=OUI put in [PARAM], and
    // Imprevo with its "Masters" box ticked, each read by its own settings
    // reader: whether both run the play-off system.
    bool otherProgramsOnThePlayOff()
    {
        platform::SettingsLocation location;
        location.iniPath = QDir(folders.competition()).filePath(QStringLiteral("Enrolda.ini"));
        location.defaultSystemFolder = folders.system();
        QByteArray ini = test_files::read(QStringLiteral(JUDO_SOURCE_DIR "/enrolda/Enrolda.ini"));
        ini.replace("MASTER=NON", "MASTER=OUI");
        test_files::write(location.iniPath, ini);
        enrolda::EnroldaSettings enrolda;
        enrolda::ParameterControls controls;
        EXPECT_TRUE(enrolda::ChargeInit(location, enrolda, controls).ok());
        imprevo_test::RecordingStore store;
        store.setValue(QString::fromLatin1(imprevo::settings_format::kResultats),
                       QString::fromLatin1(imprevo::settings_format::kMasters), QStringLiteral("1"));
        return enrolda.gMaster && imprevo::Charge_Parametres(store).masters;
    }

    // The play-off in "Barrage": its two competitors, the winner clicked.
    void playOff(const QString& first, const QString& second, int winnerBox)
    {
        dialogs.driveWindow([&](QDialog& shown) {
            auto& barrage = dynamic_cast<tableau::SheetsFinalDialog&>(shown);
            EXPECT_EQ(barrage.Label1(0)->text().trimmed(), first);
            EXPECT_EQ(barrage.Label1(1)->text().trimmed(), second);
            const QString winner = winnerBox == 0 ? first : second;
            dialogs.driveWindow([&](QDialog& opened) {
                auto& result = dynamic_cast<tableau::ResultDialog&>(opened);
                EXPECT_EQ(result.Etiquette1()->text().trimmed(), winner);
                QTest::mouseClick(result.Label1(0), Qt::LeftButton);
                QTest::mouseClick(result.Commande1(), Qt::LeftButton);
            });
            QTest::mouseClick(barrage.Label1(winnerBox), Qt::LeftButton);
            EXPECT_EQ(barrage.Label1(2)->text().trimmed(), winner);
            barrage.Command1()->click();
        });
        choose(Menu::xfinale);
        EXPECT_EQ(dialogs.pending(), 0);
    }

    void expectPlaces(const QStringList& places, const QStringList& atTheMat = {})
    {
        bracket_of_eight::expectPodium(*this, dialogs, places, nullptr, atTheMat, true);
    }

    QByteArray record(int n) { return repechage_draws::recordOf(test_files::read(bracket_of_eight::drawPath(*this)), n); }

    const QString notToItsEnd = QStringLiteral("(%1)").arg(common::SkipReasons{}.unfinished);
};

TEST_P(MasterThirdTest, ABracketOfFourSaysSoUntilItsPlayOffIsFought)
{
    // Four competitors one every sixteenth slot: the semi-finals, then the
    // final, COMBATTANT 1's.
    ASSERT_NO_FATAL_FAILURE(startOn(repechage_draws::drawOf(4), "  4"));
    bracket_of_eight::win(*this, dialogs, 1, name(1));
    bracket_of_eight::win(*this, dialogs, 13, name(4));
    bracket_of_eight::win(*this, dialogs, 3, name(1));
    expectPlaces({"1 COMBATTANT 1", "2 COMBATTANT 4", notToItsEnd}, {name(3), name(2)});

    // In "Rep." each semi-final loser moves on into the other half's bronze
    // box: the two bronze winners are to meet in the play-off.
    bracket_of_eight::repechage(*this, dialogs, {{16}, {}}, {{16}, {}});
    ASSERT_EQ(record(160).mid(28, 20), QByteArray("COMBATTANT 3        "));
    ASSERT_EQ(record(192).mid(28, 20), QByteArray("COMBATTANT 2        "));
    expectPlaces({"1 COMBATTANT 1", "2 COMBATTANT 4", notToItsEnd});
    printout_language::keepWhenAsked(competition(QStringLiteral("MS3.pdf")),
                                     QStringLiteral("master-third-to-come-%1").arg(GetParam()));

    playOff(name(3), name(2), 1);
    EXPECT_EQ(record(199).mid(28, 20), QByteArray("COMBATTANT 2        "));
    expectPlaces({"1 COMBATTANT 1", "2 COMBATTANT 4", "3 COMBATTANT 2"});
}

TEST_P(MasterThirdTest, ARepechageCorrectionOfAClassOfNineEmptiesThePlayOffAndSaysSo)
{
    // Eight competitors one every eighth slot, a ninth in COMBATTANT 1's
    // eighth: he meets COMBATTANT 1 in the first window of the sheet.
    repechage_draws::HandDraw draw = repechage_draws::drawOf(8);
    draw.place(9, competitor(9));
    ASSERT_NO_FATAL_FAILURE(startOn(draw, "  9"));
    ASSERT_EQ(state.classe.gNbCombattants, 9);

    // COMBATTANT 1 over COMBATTANT 9 on the first rounds (labels 3 and 11,
    // into label 7), then the quarter-finals, the semi-finals and the final
    // on the last rounds, each to the upper competitor but the final,
    // COMBATTANT 7's.
    choose(Menu::Tableau);
    bracket_of_eight::win(*this, dialogs, 3, name(1));
    choose(Menu::finale);
    for (const auto& [label, winner] : {std::pair{0, 1}, {4, 3}, {8, 5}, {12, 7}})
        bracket_of_eight::win(*this, dialogs, label, name(winner));
    bracket_of_eight::win(*this, dialogs, 1, name(1));
    bracket_of_eight::win(*this, dialogs, 13, name(7));
    bracket_of_eight::win(*this, dialogs, 11, name(7));

    // The repechage: in half 1 COMBATTANT 9 moves on (box 4), as COMBATTANT
    // 4 (box 14); COMBATTANT 2 beats COMBATTANT 9 (box 6), then COMBATTANT 4
    // in the repechage final (box 5), then COMBATTANT 5 for the bronze (box
    // 7). In half 2 COMBATTANT 6 and COMBATTANT 8 move on (boxes 6, 14),
    // COMBATTANT 6 wins their fight (box 5), then the bronze against
    // COMBATTANT 3 (box 7). The play-off: COMBATTANT 2 over COMBATTANT 6.
    bracket_of_eight::repechage(*this, dialogs, {{4, 14}, {6, 5, 7}}, {{6, 14}, {5, 7}});
    playOff(name(2), name(6), 0);
    expectPlaces({"1 COMBATTANT 7", "2 COMBATTANT 1", "3 COMBATTANT 2"});

    // Half 1's repechage final given to COMBATTANT 4 (box 13): its bronze
    // fight and the play-off that followed are named, and emptied on Yes.
    dialogs.driveWindow([&](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        dialogs.driveWindow([&](QDialog& opened) {
            auto& result = dynamic_cast<tableau::RepechageResultDialog&>(opened);
            EXPECT_EQ(result.Etiquette1()->text().trimmed(), name(4));
            dialogs.answerMessage(MessageAnswer::Yes);
            QTest::mouseClick(result.Commande1(), Qt::LeftButton);
        });
        QTest::mouseClick(ladder.Label1(13), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_EQ(ladder.Label1(7)->text().trimmed(), name(4));
        EXPECT_EQ(ladder.Label1(15)->text().trimmed(), QString()) << "the bronze fight, to be fought again";
        QTest::mouseClick(ladder.Command4(), Qt::LeftButton);
    });
    choose(Menu::rep);
    EXPECT_EQ(dialogs.pending(), 0);
    ASSERT_EQ(record(199).mid(28, 20), QByteArray(20, ' ')) << "the play-off, emptied";
    expectPlaces({"1 COMBATTANT 7", "2 COMBATTANT 1", notToItsEnd});

    // Fought again: COMBATTANT 4 takes the bronze, then the play-off.
    bracket_of_eight::repechage(*this, dialogs, {{}, {7}}, {{}, {}});
    playOff(name(4), name(6), 0);
    expectPlaces({"1 COMBATTANT 7", "2 COMBATTANT 1", "3 COMBATTANT 4"});
}

INSTANTIATE_TEST_SUITE_P(Languages, MasterThirdTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace master_third_test
