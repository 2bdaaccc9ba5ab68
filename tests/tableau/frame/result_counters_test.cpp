// The counters the two result dialogs share (a bracket fight's and the final
// of two pools), as the mat table uses them on the settings Tableau ships:
// a count typed with blanks around it, then a counter letter pressed, keeps
// its own place in the score recorded; it never slides into the penalty
// place.

#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/pools/windows/final_block_view.h"
#include "tableau/pools/windows/pool_result_dialog.h"
#include "tableau/pools/windows/pool_sheet_service.h"
#include "tests/common/category_bytes.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/result_dialog_steps.h"
#include "tests/tableau/shipped_mat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

using tableau_test::CounterStep;

struct Case {
    const char* what;
    std::vector<CounterStep> steps;
    const char* score1;  // the winner's score recorded
    const char* score2;  // the loser's
};

const Case kCases[] = {
    {"the loser's koka typed \" 1\", then the winner's ippon pressed", {{false, 3, " 1"}, {true, 0}}, "1000 ", "0001 "},
    {"the winner's yuko typed \"2 \", then his koka pressed", {{true, 2, "2 "}, {true, 3}}, "0021 ", "0000 "},
    {"the winner's waza-ari typed \" 1 \", then the loser's shido pressed", {{true, 1, " 1 "}, {false, 4}}, "0101 ",
     "00001"},
};

class ResultCountersTest : public tableau_test::ShippedMatTest {
protected:
    void SetUp() override
    {
        ShippedMatTest::SetUp();
        test_category::writeCategory(competition(QStringLiteral("MSEN.DBF")), {});
        start();
        ASSERT_FALSE(state.settings.gChrono) << "the result dialogs, as shipped";
    }

    template <class Dialog>
    void drive(const Case& c)
    {
        dialogs.driveWindow([&c](QDialog& shown) {
            auto& dialog = dynamic_cast<Dialog&>(shown);
            for (const CounterStep& step : c.steps)
                tableau_test::runStep(dialog, step);
            EXPECT_EQ(dialog.Texte1()->text(), QString::fromLatin1(c.score1));
            EXPECT_EQ(dialog.Texte2()->text(), QString::fromLatin1(c.score2));
            QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
        });
    }
};

TEST_F(ResultCountersTest, ACountTypedWithBlanksKeepsItsPlaceInTheBracketsResultDialog)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Four competitors, one every sixteenth slot: COMBATTANT 1 against
        // COMBATTANT 2 in the first semi-final.
        repechage_draws::HandDraw draw = repechage_draws::drawOf(4);
        draw.at(193).code = "  4";
        draw.writeTo(competition(QStringLiteral("MS3.TIV")), 197);
        chooseClass(3, false);
        choose(tableau::Menu::finale);
        drive<tableau::ResultDialog>(c);
        QTest::mouseClick(mainWindow().Etiquette1(1), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0);
        const QByteArray node = bracket_files::recordOf(test_files::read(competition(QStringLiteral("MS3.TIV"))), 32);
        EXPECT_EQ(node.mid(66, 5), QByteArray(c.score1));
        EXPECT_EQ(node.mid(71, 5), QByteArray(c.score2));
    }
}

TEST_F(ResultCountersTest, ACountTypedWithBlanksKeepsItsPlaceInThePoolFinalsResultDialog)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Two pools of three, fought and ranked: A, first of pool 1, meets
        // ZA, first of pool 2, in the final.
        QList<pool_test::Fighter> fighters = pool_test::pool(QStringLiteral("1"), 3);
        fighters += pool_test::pool(QStringLiteral("2"), 3, QStringLiteral("Z"));
        for (int k = 0; k < fighters.size(); ++k)
            fighters[k].classement = QString::number(k % 3 + 1);
        const QString database = competition(QStringLiteral("MS4.mdb"));
        QFile::remove(database);
        pool_test::writePoolDatabase(database, fighters, pool_test::foughtBouts(fighters));
        chooseClass(4, true);
        mainWindow().Command11()->click();  // "Finale"
        auto& pools = dynamic_cast<tableau::PoolSheetService&>(*mainWindow().services().pools);
        tableau::FinalBlockView& block = *pools.blockView();
        ASSERT_EQ(block.Label5(0)->text().trimmed(), QStringLiteral("A"));
        drive<tableau::PoolResultDialog>(c);
        QTest::mouseClick(block.Label5(0), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0);
        mainWindow().Command12()->click();  // back to the pools
        const QString score = QStringLiteral("SELECT score FROM Combat WHERE Poule = 'F' AND Combattant = ? AND Adversaire = ?");
        EXPECT_EQ(pool_test::value(database, score, {QStringLiteral("0"), QStringLiteral("1")}).toString(),
                  QString::fromLatin1(c.score1));
        EXPECT_EQ(pool_test::value(database, score, {QStringLiteral("1"), QStringLiteral("0")}).toString(),
                  QString::fromLatin1(c.score2));
    }
}

}  // namespace
