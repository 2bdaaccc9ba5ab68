// A bracket fight given another winner on the mat table's shipped settings
// (the result dialog): a two-sheet class whose second sheet's final goes to
// the other finalist, which empties the final between the sheets and the
// bronze fight its beaten finalist was copied into; and a yes given after
// another PC changed a fight that followed, which writes nothing and says
// why; a semi-final cleared with "Effacer" after its final was fought; a
// semi-final given to the other competitor on the scoreboard, the fight
// clock ticked in the parameters; and a repechage final given to the other
// competitor after the bronze fight it led to, in the ladder window of one
// sheet and in the repechage window of two.

#include "common/draw_file.h"
#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/repechage/two_sheet_repechage.h"
#include "tableau/repechage/windows/repechage_ladder_window.h"
#include "tableau/repechage/windows/repechage_result_dialog.h"
#include "tableau/repechage/windows/two_sheet_repechage_window.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/shipped_mat.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using platform::MessageAnswer;
using platform::MessageRequest;
using repechage_draws::competitor;
using repechage_draws::HandDraw;

class CorrectionOnTheMatTest : public tableau_test::ShippedMatTest {
protected:
    QString drawPath() const { return competition(QStringLiteral("MS3.TIV")); }

    // Seventy competitors on two sheets, four of them fought on each up to
    // the sheet's final: COMBATTANT 1 to 4 on sheet 1, 5 to 8 on sheet 2.
    static HandDraw twoSheetsFought()
    {
        HandDraw draw = repechage_draws::drawOf(4);
        const HandDraw second = repechage_draws::drawOf(4, 300, 5);
        for (const int r : {301, 333, 365, 397})
            draw.place(r, second.get(r));
        draw.play(0, 6);
        draw.play(300, 6);
        return draw;
    }

    // Four competitors played to the final, COMBATTANT 1 over COMBATTANT 3,
    // the bracket opened at its last rounds.
    void openFourPlayedToTheFinal()
    {
        HandDraw draw = repechage_draws::drawOf(4);
        draw.play(0, 6);
        draw.at(193).code = "  4";
        draw.writeTo(drawPath(), 197);
        start();
        chooseClass(3, false);
        choose(tableau::Menu::finale);
    }
};

TEST_F(CorrectionOnTheMatTest, TheFinalOfTheSecondSheetGivenToTheOtherFinalistEmptiesTheFinalBetweenTheSheets)
{
    // Seventy competitors on two sheets, four of them fought on each: sheet
    // 1 won by COMBATTANT 1, sheet 2 by COMBATTANT 5 over COMBATTANT 7; the
    // final between the sheets won by COMBATTANT 1; sheet 1's bronze fight
    // won by COMBATTANT 2 over COMBATTANT 7, sheet 2's beaten finalist.
    HandDraw draw = twoSheetsFought();
    hand_draw::Fields final = draw.get(64);
    final.links[5] = 364;
    final.score1 = "1000 ";
    final.score2 = "0000 ";
    draw.at(200) = final;
    draw.at(138) = competitor(2);
    draw.at(149) = competitor(7);
    hand_draw::Fields bronze = competitor(2);
    bronze.score1 = "1000 ";
    bronze.score2 = "0000 ";
    draw.at(148) = bronze;
    draw.at(193).code = " 70";
    draw.writeTo(drawPath(), 492);
    start();
    chooseClass(3, false);
    ASSERT_EQ(state.classe.gNbCombattants, 70);
    mainWindow().action(tableau::Menu::tablplus64)->trigger();
    choose(tableau::Menu::finale);
    ASSERT_EQ(mainWindow().Etiquette1(11)->text().trimmed(), QStringLiteral("COMBATTANT 7"));

    QString asked;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
        dialogs.answerMessage([&](const MessageRequest& request) {
            asked = request.text;
            return MessageAnswer::Yes;
        });
        // His box starts from his own stored score: the new winner's ippon.
        QTest::mouseClick(dialog.Label1(0), Qt::LeftButton);
        QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
    });
    QTest::mouseClick(mainWindow().Etiquette1(11), Qt::LeftButton);  // COMBATTANT 7, record 396
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(asked.split(QLatin1Char('\n')),
              (QStringList{"Le vainqueur de ce combat devient COMBATTANT 7 au lieu de COMBATTANT 5.", "",
                           "Ces combats suivants en dépendent et ont déjà un résultat :",
                           "• Finale : COMBATTANT 1 contre COMBATTANT 5, vainqueur COMBATTANT 1",
                           "• Combat pour le bronze : COMBATTANT 2 contre COMBATTANT 7, vainqueur COMBATTANT 2", "",
                           "Ils seront vidés (résultats et noms avancés, repêchage compris) pour être combattus de "
                           "nouveau : confirmer ?"}));
    const QByteArray file = test_files::read(drawPath());
    EXPECT_EQ(bracket_files::recordOf(file, 364).mid(28, 20), QByteArray("COMBATTANT 7        "));
    for (const int n : {200, 149, 148})
        EXPECT_EQ(bracket_files::recordOf(file, n), hand_draw::kBlankRecord) << n;
    EXPECT_EQ(bracket_files::recordOf(file, 138).mid(28, 20), QByteArray("COMBATTANT 2        "))
        << "the repechage final of sheet 1 does not follow from sheet 2";
    EXPECT_EQ(bracket_files::recordOf(file, 64).mid(28, 20), QByteArray("COMBATTANT 1        "));
}

TEST_F(CorrectionOnTheMatTest, AYesAfterAnotherPcChangedALaterFightWritesNothingAndSaysWhy)
{
    // Four competitors played to the final, COMBATTANT 1 over COMBATTANT 3.
    openFourPlayedToTheFinal();

    QStringList said;
    QByteArray changedByTheOtherPc;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
        dialogs.answerMessage([&](const MessageRequest& request) {
            said << request.text;
            // While the question is open, the mat's other PC records the
            // final again, with another score.
            auto other = common::DrawFile::open(drawPath(), common::DrawFile::Mode::ReadWriteExisting);
            EXPECT_TRUE(other.ok());
            auto final = other.value()->read(64);
            common::Enreg_Tirage changed = final.value().record;
            changed.Score1 = QStringLiteral("0100");
            EXPECT_TRUE(other.value()->write(64, changed).ok());
            changedByTheOtherPc = test_files::read(drawPath());
            return MessageAnswer::Yes;
        });
        dialogs.answerMessage([&](const MessageRequest& request) {
            said << request.text;
            return MessageAnswer::Ok;
        });
        // His box starts from his own stored score: the new winner's ippon.
        QTest::mouseClick(dialog.Label1(0), Qt::LeftButton);
        QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "nothing written: the dialog stays open";
        QTest::mouseClick(dialog.Command1(), Qt::LeftButton);  // Annuler
    });
    QTest::mouseClick(mainWindow().Etiquette1(5), Qt::LeftButton);  // COMBATTANT 2 in semi-final 1
    EXPECT_EQ(dialogs.pending(), 0);
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[0].contains(QStringLiteral("• Finale : COMBATTANT 1 contre COMBATTANT 3, vainqueur COMBATTANT 1")))
        << said[0].toStdString();
    EXPECT_EQ(said[1], QStringLiteral("Un autre poste a changé ces combats depuis la question : rien n'est enregistré. "
                                      "Validez de nouveau pour voir ce qui en dépend maintenant."));
    EXPECT_TRUE(test_files::sameBytes(changedByTheOtherPc, test_files::read(drawPath())))
        << "the other PC's result stands, the semi-final as it was";
}

TEST_F(CorrectionOnTheMatTest, ASemiFinalClearedAfterItsFinalEmptiesTheFinalOnlyOnAYes)
{
    // Four competitors played to the final, COMBATTANT 1 over COMBATTANT 3.
    openFourPlayedToTheFinal();
    const QByteArray fought = test_files::read(drawPath());
    const QStringList question = {
        QStringLiteral("Le résultat de ce combat est effacé : COMBATTANT 1 n'en est plus le vainqueur."), QString(),
        QStringLiteral("Ces combats suivants en dépendent et ont déjà un résultat :"),
        QStringLiteral("• Finale : COMBATTANT 1 contre COMBATTANT 3, vainqueur COMBATTANT 1"), QString(),
        QStringLiteral("Ils seront vidés (résultats et noms avancés, repêchage compris) pour être combattus de nouveau : "
                       "confirmer ?")};
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        SCOPED_TRACE(answer == MessageAnswer::No ? "declined" : "confirmed");
        QString asked;
        dialogs.driveWindow([&](QDialog& shown) {
            auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
            dialogs.answerMessage([&](const MessageRequest& request) {
                asked = request.text;
                return answer;
            });
            QTest::mouseClick(dialog.Command2(), Qt::LeftButton);  // Effacer
            if (answer == MessageAnswer::No) {
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_TRUE(test_files::sameBytes(fought, test_files::read(drawPath())));
                QTest::mouseClick(dialog.Command1(), Qt::LeftButton);  // Annuler
            }
        });
        QTest::mouseClick(mainWindow().Etiquette1(1), Qt::LeftButton);  // COMBATTANT 1 in semi-final 1
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_EQ(asked.toStdString(), question.join(QLatin1Char('\n')).toStdString());
    }
    const QByteArray after = test_files::read(drawPath());
    const QByteArray cleared = bracket_files::recordOf(after, 32);
    EXPECT_EQ(cleared.mid(28, 20), QByteArray(20, ' ')) << "the semi-final cleared";
    EXPECT_EQ(cleared.mid(66, 25), QByteArray(25, ' '));
    EXPECT_EQ(bracket_files::recordOf(after, 64), hand_draw::kBlankRecord) << "the final emptied";
    EXPECT_EQ(bracket_files::recordOf(after, 96), bracket_files::recordOf(fought, 96)) << "the other semi-final stands";
    EXPECT_EQ(mainWindow().Etiquette1(3)->text().trimmed(), QString());
    EXPECT_EQ(mainWindow().Etiquette1(7)->text().trimmed(), QString());
}

TEST_F(CorrectionOnTheMatTest, ASemiFinalGivenToTheOtherCompetitorOnTheBoardEmptiesTheFinalOnlyOnAYes)
{
    // Four competitors played to the final, COMBATTANT 1 over COMBATTANT 3;
    // the operator ticks the fight clock.
    openFourPlayedToTheFinal();
    dialogs.driveWindow([](QDialog& shown) {
        auto& parameters = dynamic_cast<tableau::ParametersWindow&>(shown);
        parameters.Check1(tableau::ParametersModel::Chrono)->click();
        shown.reject();  // closing writes the settings
    });
    choose(tableau::Menu::param);
    ASSERT_TRUE(state.settings.gChrono);
    const QByteArray fought = test_files::read(drawPath());

    // Semi-final 1 on the board, COMBATTANT 2 (white) its winner now: No,
    // then Yes.
    QStringList asked;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
        EXPECT_EQ(board.Label5(0)->text().trimmed(), QStringLiteral("COMBATTANT 1"));
        EXPECT_EQ(board.Label5(1)->text().trimmed(), QStringLiteral("COMBATTANT 2"));
        QTest::keyClick(&board, Qt::Key_Space);
        clock.advance(60'000);
        QTest::keyClick(&board, Qt::Key_I, Qt::ControlModifier);
        for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            dialogs.answerMessage([&asked, answer](const MessageRequest& request) {
                asked << request.text;
                return answer;
            });
            QTest::keyClick(&board, Qt::Key_V, Qt::ControlModifier);
            if (answer == MessageAnswer::No) {
                EXPECT_EQ(board.board().ending(), tableau::Scoreboard::Ending::Open) << "the board stays open";
                EXPECT_TRUE(test_files::sameBytes(fought, test_files::read(drawPath()))) << "declined: nothing written";
            }
        }
    });
    QTest::mouseClick(mainWindow().Etiquette1(1), Qt::LeftButton);  // COMBATTANT 1 in semi-final 1
    EXPECT_EQ(dialogs.pending(), 0);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].split(QLatin1Char('\n')),
              (QStringList{"Le vainqueur de ce combat devient COMBATTANT 2 au lieu de COMBATTANT 1.", "",
                           "Ces combats suivants en dépendent et ont déjà un résultat :",
                           "• Finale : COMBATTANT 1 contre COMBATTANT 3, vainqueur COMBATTANT 1", "",
                           "Ils seront vidés (résultats et noms avancés, repêchage compris) pour être combattus de "
                           "nouveau : confirmer ?"}));
    EXPECT_EQ(asked[1], asked[0]);
    const QByteArray after = test_files::read(drawPath());
    EXPECT_EQ(bracket_files::recordOf(after, 32).mid(28, 20), QByteArray("COMBATTANT 2        "));
    EXPECT_EQ(bracket_files::recordOf(after, 64), hand_draw::kBlankRecord) << "the final emptied";
    EXPECT_EQ(bracket_files::recordOf(after, 96), bracket_files::recordOf(fought, 96)) << "the other semi-final stands";
    EXPECT_EQ(mainWindow().Etiquette1(3)->text().trimmed(), QStringLiteral("COMBATTANT 2"));
    EXPECT_EQ(mainWindow().Etiquette1(7)->text().trimmed(), QString());
}

// A result with its scores, as the dialogs write it.
hand_draw::Fields won(int i)
{
    hand_draw::Fields f = competitor(i);
    f.score1 = "1000 ";
    f.score2 = "0000 ";
    return f;
}

const QStringList kRepechageFinalQuestion = {
    QStringLiteral("Le vainqueur de ce combat devient COMBATTANT 4 au lieu de COMBATTANT 2."), QString(),
    QStringLiteral("Ces combats suivants en dépendent et ont déjà un résultat :"),
    QStringLiteral("• Combat pour le bronze : COMBATTANT 2 contre COMBATTANT 7, vainqueur COMBATTANT 2"), QString(),
    QStringLiteral("Ils seront vidés (résultats et noms avancés, repêchage compris) pour être combattus de nouveau : "
                   "confirmer ?")};

TEST_F(CorrectionOnTheMatTest, ARepechageFinalGivenToTheOtherCompetitorEmptiesItsBronzeFightInTheLadderWindow)
{
    // Eight competitors played to the final; in half 1 of the repechage,
    // COMBATTANT 2 and COMBATTANT 4 past the empty boxes, COMBATTANT 2 won
    // the repechage final and the bronze fight over COMBATTANT 7.
    HandDraw draw = repechage_draws::eightAtTheirRepechageFinal();
    draw.at(144) = won(2);
    draw.at(159) = competitor(7);
    draw.at(160) = won(2);
    draw.writeTo(drawPath(), 197);
    start();
    chooseClass(3, false);

    QString asked;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        ASSERT_EQ(ladder.Label1(15)->text().trimmed(), QStringLiteral("COMBATTANT 2")) << "the bronze fight's winner";
        dialogs.driveWindow([&](QDialog& result) {
            auto& r = dynamic_cast<tableau::RepechageResultDialog&>(result);
            EXPECT_EQ(r.Etiquette1()->text().trimmed(), QStringLiteral("COMBATTANT 4"));
            dialogs.answerMessage([&](const MessageRequest& request) {
                asked = request.text;
                return MessageAnswer::Yes;
            });
            QTest::mouseClick(r.Commande1(), Qt::LeftButton);
        });
        QTest::mouseClick(ladder.Label1(13), Qt::LeftButton);  // COMBATTANT 4, record 152
        EXPECT_EQ(ladder.Label1(7)->text().trimmed(), QStringLiteral("COMBATTANT 4"));
        EXPECT_EQ(ladder.Label1(15)->text().trimmed(), QString()) << "the bronze fight, to be fought again";
        ladder.Command4()->click();
    });
    choose(tableau::Menu::rep);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(asked.toStdString(), kRepechageFinalQuestion.join(QLatin1Char('\n')).toStdString());
    const QByteArray file = test_files::read(drawPath());
    EXPECT_EQ(bracket_files::recordOf(file, 144).mid(28, 20), QByteArray("COMBATTANT 4        "));
    EXPECT_EQ(bracket_files::recordOf(file, 160), hand_draw::kBlankRecord);
}

TEST_F(CorrectionOnTheMatTest, ARepechageFinalGivenToTheOtherCompetitorEmptiesItsBronzeFightOnTwoSheets)
{
    // Seventy competitors on two sheets, four fought on each; in sheet 1's
    // repechage COMBATTANT 2 won the repechage final over COMBATTANT 4 and
    // the bronze fight over COMBATTANT 7, sheet 2's beaten finalist.
    HandDraw draw = twoSheetsFought();
    draw.at(137) = competitor(2);
    draw.at(136) = competitor(2);
    draw.at(147) = competitor(4);
    draw.at(146) = competitor(4);
    draw.at(138) = won(2);
    draw.at(149) = competitor(7);
    draw.at(148) = won(2);
    draw.at(193).code = " 70";
    draw.writeTo(drawPath(), 492);
    start();
    chooseClass(3, false);
    ASSERT_EQ(state.classe.gNbCombattants, 70);

    int box = -1;
    for (int b = 0; b < tableau::kRep2Boxes; ++b) {
        const auto fight = tableau::rep2Fight(b);
        if (fight && fight->source == 146 && fight->target == 138)
            box = b;
    }
    ASSERT_GE(box, 0);
    QString asked;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& window = dynamic_cast<tableau::TwoSheetRepechageWindow&>(shown);
        dialogs.driveWindow([&](QDialog& result) {
            auto& dialog = dynamic_cast<tableau::ResultDialog&>(result);
            EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), QStringLiteral("COMBATTANT 4"));
            QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
        });
        dialogs.answerMessage([&](const MessageRequest& request) {
            asked = request.text;
            return MessageAnswer::Yes;
        });
        QTest::mouseClick(window.Text1(box), Qt::LeftButton);
        window.Command2()->click();
    });
    choose(tableau::Menu::rep);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(asked.toStdString(), kRepechageFinalQuestion.join(QLatin1Char('\n')).toStdString());
    const QByteArray file = test_files::read(drawPath());
    EXPECT_EQ(bracket_files::recordOf(file, 138).mid(28, 20), QByteArray("COMBATTANT 4        "));
    EXPECT_EQ(bracket_files::recordOf(file, 148), hand_draw::kBlankRecord);
}

}  // namespace
