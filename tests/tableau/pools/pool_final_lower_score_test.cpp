// The result dialog of the final block of two pools (the final and the
// bronze bout) as the mat table uses it on the settings Tableau ships (no
// fight clock): a winner whose score is the lower is recorded only once the
// operator confirms it, asked once at each Validation as the bracket's
// dialog asks; on No the dialog stays open and the pool database is left
// as it was. The question is looked at in each language.

#include "tableau/frame/windows/click_label.h"
#include "tableau/pools/windows/final_block_view.h"
#include "tableau/pools/windows/pool_result_dialog.h"
#include "tableau/pools/windows/pool_sheet_service.h"
#include "tests/common/category_bytes.h"
#include "tests/tableau/message_picture.h"
#include "tests/tableau/pools/pool_fixture.h"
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
using tableau_test::CounterStep;

// Two pools of three, fought and ranked: A and ZA, first of their pools,
// meet in the final; B and ZB in the bronze bout. The class opened on its
// final block, whose labels 0 and 3 hold the first fighter of each bout.
class PoolFinalLowerScoreTest : public tableau_test::ShippedMatTest {
protected:
    void SetUp() override
    {
        ShippedMatTest::SetUp();
        test_category::writeCategory(competition(QStringLiteral("MSEN.DBF")), {});
    }

    QString database() const { return competition(QStringLiteral("MS4.mdb")); }

    tableau::FinalBlockView& openFinalBlock()
    {
        QList<pool_test::Fighter> fighters = pool_test::pool(QStringLiteral("1"), 3);
        fighters += pool_test::pool(QStringLiteral("2"), 3, QStringLiteral("Z"));
        for (int k = 0; k < fighters.size(); ++k)
            fighters[k].classement = QString::number(k % 3 + 1);
        QFile::remove(database());
        pool_test::writePoolDatabase(database(), fighters, pool_test::foughtBouts(fighters));
        chooseClass(4, true);
        mainWindow().Command11()->click();  // "Finale"
        return *dynamic_cast<tableau::PoolSheetService&>(*mainWindow().services().pools).blockView();
    }

    // The scores of the block's bout `poule` ("F" or "B") between the places
    // `first` and `second` as the pool database holds them.
    QStringList stored(const char* poule, int first, int second) const
    {
        const QString score =
            QStringLiteral("SELECT score FROM Combat WHERE Poule = ? AND Combattant = ? AND Adversaire = ?");
        return {pool_test::value(database(), score, {QLatin1String(poule), QString::number(first), QString::number(second)})
                    .toString(),
                pool_test::value(database(), score, {QLatin1String(poule), QString::number(second), QString::number(first)})
                    .toString()};
    }
};

TEST_F(PoolFinalLowerScoreTest, AWinnerWithTheLowerScoreIsRecordedOnlyOnceTheOperatorConfirmsIt)
{
    start();
    ASSERT_FALSE(state.settings.gChrono) << "the result dialog, as shipped";
    struct Case {
        const char* what;
        int label;          // the clicked fighter's label in the block
        const char* poule;  // the block bout's rows
        int first;          // its places, the clicked fighter's first
        int second;
        const char* winner;
        const char* opponent;
        std::vector<CounterStep> steps;
        const char* score1;  // the winner's score as typed
        const char* score2;
        bool asked;
    };
    const Case cases[] = {
        {"the final: the loser's ippon and yuko, a decision for the winner", 0, "F", 0, 1, "A", "ZA",
         {{false, 0, "1"}, {false, 2, "1"}}, "0000 ", "1010 ", true},
        {"the bronze bout: the winner's shido gives the loser a koka", 3, "B", 3, 4, "B", "ZB",
         {{true, 4, nullptr}}, "00001", "0001 ", true},
        {"the final: the loser's keikoku gives the winner a waza-ari over the loser's yuko", 0, "F", 0, 1, "A", "ZA",
         {{false, 2, "1"}, {false, 4, nullptr}, {false, 4, nullptr}, {false, 4, nullptr}}, "0100 ", "00103", false},
        {"the bronze bout: equal scores, the loser's direct hansoku-make typed", 3, "B", 3, 4, "B", "ZB",
         {{false, 4, "H"}}, "0000 ", "0000H", false},
        {"the final: the winner's ippon", 0, "F", 0, 1, "A", "ZA", {{true, 0, nullptr}}, "1000 ", "0000 ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tableau::FinalBlockView& block = openFinalBlock();
        ASSERT_EQ(block.Label5(c.label)->text().trimmed(), QLatin1String(c.winner));
        QStringList asked;
        dialogs.driveWindow([&](QDialog& shown) {
            auto& dialog = dynamic_cast<tableau::PoolResultDialog&>(shown);
            // The pool database as the dialog opened on it.
            const QByteArray before = test_files::read(database());
            for (const CounterStep& step : c.steps)
                tableau_test::runStep(dialog, step);
            EXPECT_EQ(dialog.Texte1()->text(), QString::fromLatin1(c.score1));
            EXPECT_EQ(dialog.Texte2()->text(), QString::fromLatin1(c.score2));
            tableau_test::validate(dialogs, dialog, c.asked, asked,
                                   [&] { return test_files::sameBytes(before, test_files::read(database())); });
        });
        QTest::mouseClick(block.Label5(c.label), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0);
        if (c.asked) {
            const QString question = QStringLiteral("%1 gagne avec un score plus faible que %2 (%3 contre %4) : confirmer ?")
                                         .arg(QLatin1String(c.winner), QLatin1String(c.opponent),
                                              QString::fromLatin1(c.score1).trimmed(),
                                              QString::fromLatin1(c.score2).trimmed());
            EXPECT_EQ(asked, QStringList(2, question)) << "asked once at each Validation";
        }
        mainWindow().Command12()->click();  // back to the pools
        EXPECT_EQ(stored(c.poule, c.first, c.second), (QStringList{c.score1, c.score2}));
    }
}

class PoolFinalLowerScorePicturesTest : public PoolFinalLowerScoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(PoolFinalLowerScorePicturesTest, TheQuestionReadsWholeInTheLanguageChosen)
{
    const int language = GetParam();
    start(language);
    tableau::FinalBlockView& block = openFinalBlock();
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::PoolResultDialog&>(shown);
        const QByteArray before = test_files::read(database());
        for (const CounterStep& step : {CounterStep{false, 0, "1"}, CounterStep{false, 2, "1"}})
            tableau_test::runStep(dialog, step);
        dialogs.answerMessage([&](const MessageRequest& request) {
            EXPECT_EQ(request.text, language == 0
                                        ? QStringLiteral("A gagne avec un score plus faible que ZA (0000 contre 1010) : confirmer ?")
                                        : QStringLiteral("A wins with a lower score than ZA (0000 against 1010): confirm?"));
            tableau_test::keepMessagePicture(mainWindow(), request, QStringLiteral("pool-final-lower-score-question"),
                                             language);
            return MessageAnswer::No;
        });
        QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(test_files::sameBytes(before, test_files::read(database())));
        QTest::mouseClick(dialog.Command1(), Qt::LeftButton);  // Annuler
    });
    QTest::mouseClick(block.Label5(0), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, PoolFinalLowerScorePicturesTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace
