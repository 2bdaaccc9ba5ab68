// A fight corrected after the fights that followed it, as a mat table runs
// it in Tableau on the settings the program ships (no fight clock, the
// double repechage): a bracket of eight fought in the result dialog to its
// final and its repechage to the bronze fights; then quarter-final 4 is
// entered again with the other competitor as winner. Tableau names the
// later fights that depend on it: declined, the draw file stays as it was;
// confirmed, the semi-final, the final, the repechage its loser was copied
// into and the bronze fights of both halves are emptied and fought again.
// Tableau's printed sheet, Imprevo's and Enrolda's results then give one
// podium, the one those fights gave; while the repechage is fought again,
// the three say that the class is not fought to its end under the places
// it has. The question is kept as a picture in each language, over the main
// window at 1366 x 768. A quarter-final's score corrected with the same
// winner, its counters clicked or typed, asks nothing and keeps every later
// fight. A repechage final given to the other competitor after its bronze
// fight reaches the draw file only once the question is answered yes: while
// it is open, after No and after Annuler, the file is as it was.

#include "tests/suite/bracket_of_eight.h"
#include "tests/suite/team_day.h"
#include "tests/tableau/message_picture.h"
#include "tests/tableau/shipped_mat.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// Named: the suite's tests are compiled together.
namespace bracket_correction_test {

using bracket_of_eight::name;
using platform::MessageAnswer;
using platform::MessageRequest;
using tableau::Menu;

class BracketCorrectionTest : public tableau_test::ShippedMatTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ShippedMatTest::SetUp();
        language = GetParam();
        bracket_of_eight::writeDraw(*this);
        start(language);
        ASSERT_FALSE(state.settings.gChrono) << "the result dialog, as shipped";
        ASSERT_TRUE(state.settings.gDoubleRep) << "the double repechage, as shipped";
        bracket_of_eight::openLastRounds(*this);
    }

    QString drawPath() const { return bracket_of_eight::drawPath(*this); }

    // A text of the shipped table in the test's language, %1... filled.
    QString said(const char* form, int number, const QStringList& args = {}) const
    {
        return team_day::shippedText(form, number, language, args);
    }

    void win(int label, const QString& winner) { bracket_of_eight::win(*this, dialogs, label, winner); }
    void repechage(const bracket_of_eight::Half& half1, const bracket_of_eight::Half& half2)
    {
        bracket_of_eight::repechage(*this, dialogs, half1, half2);
    }
    void expectPodium(const QStringList& podium) { bracket_of_eight::expectPodium(*this, dialogs, podium); }

    // Quarter-final 4 entered again, COMBATTANT 8 (label 14) its winner now;
    // the question answered `answer`: the dialog then stays open on No and
    // is cancelled. The question asked.
    QString correctQuarterFinal4(MessageAnswer answer)
    {
        QString asked;
        dialogs.driveWindow([&](QDialog& shown) {
            auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
            EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), name(8));
            EXPECT_EQ(dialog.Texte1()->text(), QStringLiteral("0000 ")) << "his stored score, for correction";
            QTest::mouseClick(dialog.Label1(0), Qt::LeftButton);  // his ippon, counted from what the box shows
            EXPECT_EQ(dialog.Texte1()->text(), QStringLiteral("1000 "));
            dialogs.answerMessage([&](const MessageRequest& request) {
                asked = request.text;
                EXPECT_EQ(request.buttons, platform::MessageButtons::YesNo);
                if (answer == MessageAnswer::Yes)
                    tableau_test::keepMessagePicture(mainWindow(), request, QStringLiteral("bracket-correction-question"),
                                                     language);
                return answer;
            });
            QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
            if (answer == MessageAnswer::No) {
                EXPECT_TRUE(dialog.isVisible()) << "declined: the dialog stays open";
                QTest::mouseClick(dialog.Command1(), Qt::LeftButton);  // Annuler
            }
        });
        QTest::mouseClick(mainWindow().Etiquette1(14), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0);
        return asked;
    }

    int language = 0;
};

TEST_P(BracketCorrectionTest, AQuarterFinalEnteredAgainAfterTheFinalEmptiesTheFightsThatFollowedOnlyWhenConfirmed)
{
    // Quarter-finals, semi-finals, the final; then the repechage of both
    // halves.
    bracket_of_eight::fightToTheBronzeFights(*this, dialogs, true);
    const QStringList first = bracket_of_eight::podiumAfterTheBronzeFights(7);
    ASSERT_EQ(first, (QStringList{"1 COMBATTANT 7", "2 COMBATTANT 1", "3 COMBATTANT 2", "3 COMBATTANT 3",
                                  "5 COMBATTANT 5", "5 COMBATTANT 6", "7 COMBATTANT 4", "7 COMBATTANT 8"}));
    expectPodium(first);

    // Quarter-final 4 entered again, COMBATTANT 8 the winner: the operator
    // is told which fights depend on it, and says no. Nothing changes.
    const QByteArray fought = test_files::read(drawPath());
    const QString asked = correctQuarterFinal4(MessageAnswer::No);
    const QStringList lines = {
        said("tabl_result", 8200, {name(8), name(7)}),
        QString(),
        said("tabl_result", 8211),
        said("tabl_result", 8202, {said("tabl_result", 8204), name(5), name(7), name(7)}),
        said("tabl_result", 8202, {said("tabl_result", 8203), name(1), name(7), name(7)}),
        said("tabl_result", 8202, {said("tabl_result", 8208), name(6), name(8), name(6)}),
        said("tabl_result", 8202, {said("tabl_result", 8209), name(2), name(5), name(2)}),
        said("tabl_result", 8202, {said("tabl_result", 8209), name(6), name(3), name(3)}),
        QString(),
        said("tabl_result", 8212),
    };
    EXPECT_EQ(asked.toStdString(), lines.join(QLatin1Char('\n')).toStdString());
    EXPECT_TRUE(test_files::sameBytes(fought, test_files::read(drawPath()))) << "declined: the draw file as it was";
    EXPECT_EQ(mainWindow().Etiquette1(13)->text().trimmed(), name(7));
    expectPodium(first);

    // Asked again and confirmed: the quarter-final is COMBATTANT 8's, the
    // semi-final and the final are empty on the screen, and the fights that
    // followed are fought again.
    EXPECT_EQ(correctQuarterFinal4(MessageAnswer::Yes), asked);
    EXPECT_EQ(mainWindow().Etiquette1(13)->text().trimmed(), name(8));
    EXPECT_EQ(mainWindow().Etiquette1(11)->text().trimmed(), QString()) << "the semi-final is to be fought again";
    EXPECT_EQ(mainWindow().Etiquette1(7)->text().trimmed(), QString()) << "the final is to be fought again";
    EXPECT_EQ(mainWindow().Etiquette1(3)->text().trimmed(), name(1)) << "the other semi-final stands";

    win(13, name(8));
    win(3, name(1));
    // The final fought again, the repechage not yet: the podium so far,
    // the class said not fought to its end; the results name COMBATTANT 7,
    // alone in half 2's ladder for good, as left to move on at the mat.
    bracket_of_eight::expectPodium(
        *this, dialogs, {"1 COMBATTANT 1", "2 COMBATTANT 8", "7 COMBATTANT 4", "(" + common::SkipReasons{}.unfinished + ")"},
        nullptr, {name(7)});
    // The printed sheet, kept to be looked at.
    if (const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS"); !shots.isEmpty() && test_poppler::installed())
        QFile::copy(drawPath().chopped(4) + QStringLiteral(".pdf"),
                    QDir(shots).filePath(QStringLiteral("bracket-not-fought-to-its-end-printed-%1.pdf")
                                             .arg(language == 0 ? QStringLiteral("fr") : QStringLiteral("en"))));
    repechage({{}, {7}}, {{14}, {13, 7}});
    expectPodium({"1 COMBATTANT 1", "2 COMBATTANT 8", "3 COMBATTANT 2", "3 COMBATTANT 7", "5 COMBATTANT 5",
                  "5 COMBATTANT 3", "7 COMBATTANT 4", "7 COMBATTANT 6"});
}

// How the operator changes quarter-final 4's score, COMBATTANT 7 its
// winner still: ippon 1 to 0, waza-ari 0 to 1.
struct SameWinner {
    const char* how;
    std::function<void(tableau::ResultDialog&)> change;
};

const SameWinner kSameWinner[] = {
    {"counters clicked",
     [](tableau::ResultDialog& dialog) {
         QTest::mouseClick(dialog.Label1(0), Qt::RightButton);
         QTest::mouseClick(dialog.Label1(1), Qt::LeftButton);
     }},
    {"counts typed",
     [](tableau::ResultDialog& dialog) {
         for (const auto& [box, count] : {std::pair{0, "0"}, {1, "1"}}) {
             dialog.Text2(box)->setFocus();
             dialog.Text2(box)->selectAll();
             QTest::keyClicks(dialog.Text2(box), QLatin1String(count));
         }
     }},
};

TEST_P(BracketCorrectionTest, AScoreCorrectedWithTheSameWinnerAfterTheFinalKeepsEveryLaterFightWithoutAQuestion)
{
    bracket_of_eight::fightToTheBronzeFights(*this, dialogs, true);
    const QStringList podium = bracket_of_eight::podiumAfterTheBronzeFights(7);
    for (const SameWinner& c : kSameWinner) {
        SCOPED_TRACE(c.how);
        const QByteArray fought = test_files::read(drawPath());
        const qsizetype asked = dialogs.messages().size();
        dialogs.driveWindow([&](QDialog& shown) {
            auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
            EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), name(7));
            c.change(dialog);
            EXPECT_EQ(dialog.Texte1()->text(), QStringLiteral("0100 "));
            QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
            EXPECT_FALSE(dialog.isVisible()) << "recorded at once";
        });
        QTest::mouseClick(mainWindow().Etiquette1(12), Qt::LeftButton);  // COMBATTANT 7, record 104
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_EQ(dialogs.messages().size(), asked) << "no question: no later fight changes";

        // The quarter-final's node (112) with its new score, every other
        // byte as it was: the semi-final, the final and the repechage kept.
        QByteArray expected = fought;
        expected.replace(111 * 91 + 66, 5, "0100 ");
        EXPECT_TRUE(test_files::sameBytes(expected, test_files::read(drawPath())));
        EXPECT_EQ(mainWindow().Etiquette1(11)->text().trimmed(), name(7)) << "the semi-final kept";
        EXPECT_EQ(mainWindow().Etiquette1(7)->text().trimmed(), name(7)) << "the final kept";
        expectPodium(podium);

        // Back to the ippon for the next way of typing it.
        dialogs.driveWindow([](QDialog& shown) {
            auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
            QTest::mouseClick(dialog.Label1(1), Qt::RightButton);
            QTest::mouseClick(dialog.Label1(0), Qt::LeftButton);
            EXPECT_EQ(dialog.Texte1()->text(), QStringLiteral("1000 "));
            QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
        });
        QTest::mouseClick(mainWindow().Etiquette1(12), Qt::LeftButton);
        ASSERT_TRUE(test_files::sameBytes(fought, test_files::read(drawPath())));
    }
}

TEST_P(BracketCorrectionTest, ARepechageFightGivenAnotherWinnerReachesTheDrawFileOnlyOnceConfirmed)
{
    bracket_of_eight::fightToTheBronzeFights(*this, dialogs, true);
    const QStringList podium = bracket_of_eight::podiumAfterTheBronzeFights(7);

    // In the ladder of half 1, the repechage final (box 5, COMBATTANT 2,
    // over box 13, COMBATTANT 4) is entered again for COMBATTANT 4, after
    // the bronze fight COMBATTANT 2 won. While the question is open, and
    // after No until Annuler, the draw file is as it was; then Yes.
    const QByteArray fought = test_files::read(drawPath());
    QStringList asked;
    const auto enterAgain = [&](tableau::RepechageLadderWindow& ladder, MessageAnswer answer) {
        dialogs.driveWindow([&](QDialog& shown) {
            auto& result = dynamic_cast<tableau::RepechageResultDialog&>(shown);
            EXPECT_EQ(result.Etiquette1()->text().trimmed(), name(4));
            for (QLineEdit* score : {result.Texte1(), result.Texte2()}) {
                score->selectAll();
                QTest::keyClicks(score, score == result.Texte1() ? QStringLiteral("0010 ") : QStringLiteral("0000 "));
            }
            dialogs.answerMessage([&, answer](const MessageRequest& request) {
                asked << request.text;
                EXPECT_TRUE(test_files::sameBytes(fought, test_files::read(drawPath())))
                    << "nobody confirmed this winner yet";
                return answer;
            });
            QTest::mouseClick(result.Commande1(), Qt::LeftButton);
            if (answer == MessageAnswer::No) {
                EXPECT_TRUE(result.isVisible()) << "declined: the dialog stays open";
                EXPECT_TRUE(test_files::sameBytes(fought, test_files::read(drawPath()))) << "declined";
                QTest::mouseClick(result.Command1(), Qt::LeftButton);  // Annuler
            }
        });
        QTest::mouseClick(ladder.Label1(13), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0);
    };
    dialogs.driveWindow([&](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        enterAgain(ladder, MessageAnswer::No);
        EXPECT_TRUE(test_files::sameBytes(fought, test_files::read(drawPath()))) << "after Annuler";
        EXPECT_EQ(ladder.Label1(7)->text().trimmed(), name(2)) << "the repechage final as it was";
        QTest::mouseClick(ladder.Command4(), Qt::LeftButton);
    });
    choose(Menu::rep);
    EXPECT_EQ(dialogs.pending(), 0);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].toStdString(),
              QStringList({said("tabl_result", 8200, {name(4), name(2)}), QString(), said("tabl_result", 8211),
                           said("tabl_result", 8202, {said("tabl_result", 8209), name(2), name(5), name(2)}), QString(),
                           said("tabl_result", 8212)})
                  .join(QLatin1Char('\n'))
                  .toStdString());
    expectPodium(podium);

    // Confirmed: COMBATTANT 4 wins the repechage final, the bronze fight is
    // emptied and fought again, won by COMBATTANT 4.
    dialogs.driveWindow([&](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        enterAgain(ladder, MessageAnswer::Yes);
        EXPECT_EQ(ladder.Label1(7)->text().trimmed(), name(4));
        EXPECT_EQ(ladder.Label1(15)->text().trimmed(), QString()) << "the bronze fight, to be fought again";
        QTest::mouseClick(ladder.Command4(), Qt::LeftButton);
    });
    choose(Menu::rep);
    EXPECT_EQ(dialogs.pending(), 0);
    repechage({{}, {7}}, {{}, {}});
    expectPodium({"1 COMBATTANT 7", "2 COMBATTANT 1", "3 COMBATTANT 4", "3 COMBATTANT 3", "5 COMBATTANT 5",
                  "5 COMBATTANT 6", "7 COMBATTANT 2", "7 COMBATTANT 8"});
}

INSTANTIATE_TEST_SUITE_P(Languages, BracketCorrectionTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace bracket_correction_test
