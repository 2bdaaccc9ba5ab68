// The result dialog of a bracket fight as the mat table uses it on the
// settings Tableau ships (no fight clock): a winner whose score is the lower
// is recorded only once the operator confirms it, asked once; the winner's
// club, league and code are shown and cannot be typed over, so that his
// record keeps the club every printout and medal list reads. The dialog and
// the question are looked at in each language.

#include "tableau/bracket/windows/result_dialog.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/message_picture.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/result_dialog_steps.h"
#include "tests/tableau/shipped_mat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageRequest;
using tableau::ResultDialog;

using tableau_test::CounterStep;

class ResultDialogChecksTest : public tableau_test::ShippedMatTest {
protected:
    void SetUp() override
    {
        ShippedMatTest::SetUp();
        start();
        ASSERT_FALSE(state.settings.gChrono) << "the result dialog, as shipped";
        openNewDraw();
    }

    // Four competitors, one every sixteenth slot: two semi-finals to fight;
    // the class opened on them in the last-rounds view.
    void openNewDraw()
    {
        repechage_draws::HandDraw draw = repechage_draws::drawOf(4);
        draw.at(193).code = "  4";
        draw.writeTo(drawPath(), 197);
        chooseClass(3, false);
        choose(tableau::Menu::finale);
    }

    QString drawPath() const { return competition(QStringLiteral("MS3.TIV")); }
    QByteArray semiFinal() { return bracket_files::recordOf(test_files::read(drawPath()), 32); }

    // COMBATTANT 1 (label 1) clicked as the winner of his semi-final
    // against COMBATTANT 2 (label 5).
    void clickCombattant1() { QTest::mouseClick(mainWindow().Etiquette1(1), Qt::LeftButton); }
};

TEST_F(ResultDialogChecksTest, AWinnerWithTheLowerScoreIsRecordedOnlyOnceTheOperatorConfirmsIt)
{
    struct Case {
        const char* what;
        std::vector<CounterStep> steps;
        const char* score1;
        const char* score2;
        bool asked;
    };
    const Case cases[] = {
        {"the loser's ippon and yuko, a decision for the winner",
         {{false, 0, "1"}, {false, 2, "1"}},
         "0000 ",
         "1010 ",
         true},
        {"the winner's shido gives the loser a koka",
         {{true, 4, nullptr}},
         "00001",
         "0001 ",
         true},
        {"the loser's keikoku gives the winner a waza-ari over the loser's yuko",
         {{false, 2, "1"}, {false, 4, nullptr}, {false, 4, nullptr}, {false, 4, nullptr}},
         "0100 ",
         "00103",
         false},
        {"equal scores, the loser's direct hansoku-make typed", {{false, 4, "H"}}, "0000 ", "0000H", false},
        {"the winner's ippon", {{true, 0, nullptr}}, "1000 ", "0000 ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openNewDraw();
        const QByteArray before = test_files::read(drawPath());
        QStringList asked;
        dialogs.driveWindow([&](QDialog& shown) {
            auto& dialog = dynamic_cast<ResultDialog&>(shown);
            for (const CounterStep& step : c.steps)
                tableau_test::runStep(dialog, step);
            EXPECT_EQ(dialog.Texte1()->text(), QString::fromLatin1(c.score1));
            EXPECT_EQ(dialog.Texte2()->text(), QString::fromLatin1(c.score2));
            tableau_test::validate(dialogs, dialog, c.asked, asked,
                                   [&] { return test_files::sameBytes(before, test_files::read(drawPath())); });
        });
        clickCombattant1();
        EXPECT_EQ(dialogs.pending(), 0);
        if (c.asked) {
            const QString question = QStringLiteral("COMBATTANT 1 gagne avec un score plus faible que COMBATTANT 2 (%1 contre %2) : confirmer ?")
                                         .arg(QString::fromLatin1(c.score1).trimmed(), QString::fromLatin1(c.score2).trimmed());
            EXPECT_EQ(asked, QStringList(2, question)) << "asked once at each Validation";
        }
        const QByteArray node = semiFinal();
        EXPECT_EQ(node.mid(28, 20), QByteArray("COMBATTANT 1        "));
        EXPECT_EQ(node.mid(66, 5), QByteArray(c.score1));
        EXPECT_EQ(node.mid(71, 5), QByteArray(c.score2));
        EXPECT_EQ(mainWindow().Etiquette1(3)->text().trimmed(), QStringLiteral("COMBATTANT 1"));
    }
}

TEST_F(ResultDialogChecksTest, TheWinnersClubIsShownAndWhatIsTypedThereReachesNoRecord)
{
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<ResultDialog&>(shown);
        EXPECT_EQ(dialog.Text1()->text(), QStringLiteral("CLUB 1"));
        EXPECT_EQ(dialog.Text3()->text(), QStringLiteral("LIG1"));
        EXPECT_EQ(dialog.Text4()->text(), QStringLiteral("C01"));
        // Typed over as a slip of the fingers would: the boxes stay as
        // shown and Tab does not stop in them.
        for (QLineEdit* box : {dialog.Text1(), dialog.Text3(), dialog.Text4()}) {
            QTest::mouseClick(box, Qt::LeftButton);
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("JC TYPO"));
            QTest::keyClick(box, Qt::Key_Backspace);
            EXPECT_TRUE(box->isReadOnly());
            EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
        }
        EXPECT_EQ(dialog.Text1()->text(), QStringLiteral("CLUB 1"));
        EXPECT_EQ(dialog.Text3()->text(), QStringLiteral("LIG1"));
        EXPECT_EQ(dialog.Text4()->text(), QStringLiteral("C01"));
        QTest::mouseClick(dialog.Label1(0), Qt::LeftButton);
        QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
    });
    clickCombattant1();
    EXPECT_EQ(dialogs.pending(), 0);
    // The node carries the winner's own identity, as his slot holds it.
    const QByteArray node = semiFinal();
    const QByteArray slot = bracket_files::recordOf(test_files::read(drawPath()), 1);
    EXPECT_EQ(node.left(50), slot.left(50)) << "code, league, club, name and grade";
    EXPECT_EQ(node.mid(13, 15), QByteArray("CLUB 1         "));
}

// A semi-final fought (COMBATTANT 1 beat COMBATTANT 2, 0100 to 0000), its
// dialog opened again on either name: each side's boxes show that side's
// stored score, and a counter counts on from what its box shows.
TEST_F(ResultDialogChecksTest, ADialogOpenedOnEitherNameStartsFromTheFightAsStored)
{
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<ResultDialog&>(shown);
        QTest::mouseClick(dialog.Label1(1), Qt::LeftButton);  // the winner's waza-ari
        QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
    });
    clickCombattant1();
    ASSERT_EQ(semiFinal().mid(66, 10), QByteArray("0100 0000 "));
    struct Case {
        const char* opened;  // the name clicked
        int label;
        const char* winnerBox;  // Texte1, the clicked one's score
        const char* loserBox;   // Texte2, his opponent's
        const char* afterIppon;  // Texte1 after one click on the clicked one's I
    };
    const Case cases[] = {
        {"the stored winner", 1, "0100 ", "0000 ", "1100 "},
        {"the stored loser", 5, "0000 ", "0100 ", "1000 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        dialogs.driveWindow([&](QDialog& shown) {
            auto& dialog = dynamic_cast<ResultDialog&>(shown);
            EXPECT_EQ(dialog.Texte1()->text(), QString::fromLatin1(c.winnerBox));
            EXPECT_EQ(dialog.Texte2()->text(), QString::fromLatin1(c.loserBox));
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(dialog.Text2(k)->text(), QString(QLatin1Char(c.winnerBox[k]))) << k;
            QTest::mouseClick(dialog.Label1(0), Qt::LeftButton);
            EXPECT_EQ(dialog.Texte1()->text(), QString::fromLatin1(c.afterIppon));
            EXPECT_EQ(dialog.Text2(0)->text(), QStringLiteral("1"));
            QTest::mouseClick(dialog.Command1(), Qt::LeftButton);
        });
        QTest::mouseClick(mainWindow().Etiquette1(c.label), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_EQ(semiFinal().mid(66, 10), QByteArray("0100 0000 ")) << "Annuler keeps the fight";
    }
}

class ResultDialogPicturesTest : public tableau_test::ShippedMatTest, public ::testing::WithParamInterface<int> {};

TEST_P(ResultDialogPicturesTest, TheDialogAndItsLowerScoreQuestionReadWholeInTheLanguageChosen)
{
    const int language = GetParam();
    repechage_draws::HandDraw draw = repechage_draws::drawOf(4);
    draw.at(193).code = "  4";
    draw.writeTo(competition(QStringLiteral("MS3.TIV")), 197);
    start(language);
    chooseClass(3, false);
    choose(tableau::Menu::finale);
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<ResultDialog&>(shown);
        for (const CounterStep& step : {CounterStep{false, 0, "1"}, CounterStep{false, 2, "1"}})
            tableau_test::runStep(dialog, step);
        tableau_test::lookAt(folders, dialog, QStringLiteral("result-dialog"), language,
                             {QStringLiteral("COMBATTANT 1"), QStringLiteral("COMBATTANT 2"), QStringLiteral("CLUB 1"),
                              QStringLiteral("CLUB 2"), QStringLiteral("LIG1"), QStringLiteral("C01"),
                              QStringLiteral("0000"), QStringLiteral("1010"), QStringLiteral("0"), QStringLiteral("1")});
        dialogs.answerMessage([&](const MessageRequest& request) {
            tableau_test::keepMessagePicture(mainWindow(), request, QStringLiteral("lower-score-question"), language);
            return MessageAnswer::No;
        });
        QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
        QTest::mouseClick(dialog.Command1(), Qt::LeftButton);  // Annuler
    });
    QTest::mouseClick(mainWindow().Etiquette1(1), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultDialogPicturesTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace
