// The repechage result dialog on the mat table's shipped settings (no fight
// clock), in French and in English: the scores of a repechage final and of
// the bronze fight that follows are typed key by key into the dialog's two
// score boxes, show as typed, and "Validation" stores them with the winner.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep a picture of the dialog with
// its typed scores there (run under Xvfb with QT_QPA_PLATFORM=xcb and a
// screen of 1366 x 768).

#include "tableau/repechage/windows/repechage_ladder_window.h"
#include "tableau/repechage/windows/repechage_result_dialog.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_mat.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Named: the tests of a folder are compiled together.
namespace repechage_typed_scores_test {

using repechage_draws::HandDraw;
using tableau::RepechageResultDialog;

class RepechageTypedScoresTest : public tableau_test::ShippedMatTest, public ::testing::WithParamInterface<int> {
protected:
    QByteArray record(int n) { return repechage_draws::recordOf(test_files::read(competition(QStringLiteral("MS3.TIV"))), n); }
};

// A score typed as the operator types it: a click into the box, the keys.
void typeScore(QLineEdit* box, const QString& keys)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, keys);
}

TEST_P(RepechageTypedScoresTest, ScoresTypedIntoTheDialogShowAsTypedAndAreStored)
{
    const int language = GetParam();
    // Eight competitors fought to the final; COMBATTANT 2 and COMBATTANT 4
    // meet in the repechage final of half 1, whose winner meets COMBATTANT 7
    // for the bronze.
    const HandDraw draw = repechage_draws::eightAtTheirRepechageFinal();
    draw.writeTo(competition(QStringLiteral("MS3.TIV")), 197);
    start(language);
    chooseClass(3, false);

    struct Fight {
        int box;     // the clicked competitor's box on the ladder
        int target;  // the fight's record
        const char* winner;
        const char* score1;
        const char* score2;
        const char* technique;
    };
    const Fight fights[] = {
        {13, 144, "COMBATTANT 4", "0100", "0001H", "uchi mata"},
        {7, 160, "COMBATTANT 4", "1000", "0000", "seoi nage"},
    };
    QStringList shown;
    dialogs.driveWindow([&](QDialog& window) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(window);
        for (const Fight& f : fights) {
            dialogs.driveWindow([&](QDialog& opened) {
                auto& dialog = dynamic_cast<RepechageResultDialog&>(opened);
                EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), QLatin1String(f.winner));
                typeScore(dialog.Texte1(), QLatin1String(f.score1));
                typeScore(dialog.Texte2(), QLatin1String(f.score2));
                typeScore(dialog.Texte3(), QLatin1String(f.technique));
                shown << dialog.Texte1()->text() + QLatin1Char('/') + dialog.Texte2()->text();
                if (f.target == 160)
                    screen_picture::keep(dialog, QStringLiteral("repechage-typed-scores"), language);
                QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
            });
            QTest::mouseClick(ladder.Label1(f.box), Qt::LeftButton);
            EXPECT_EQ(dialogs.pending(), 0) << "box " << f.box;
        }
        ladder.Command4()->click();
    });
    choose(tableau::Menu::rep);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    EXPECT_EQ(shown, (QStringList{"0100/0001H", "1000/0000"})) << "each score as typed";
    for (const Fight& f : fights) {
        const QByteArray r = record(f.target);
        EXPECT_EQ(r.mid(28, 20), QByteArray(f.winner).leftJustified(20, ' ')) << f.target;
        EXPECT_EQ(r.mid(66, 5), QByteArray(f.score1).leftJustified(5, ' ')) << f.target;
        EXPECT_EQ(r.mid(71, 5), QByteArray(f.score2).leftJustified(5, ' ')) << f.target;
        EXPECT_EQ(r.mid(76, 15), QByteArray(f.technique).leftJustified(15, ' ')) << f.target;
    }
}

// The repechage final fought already (COMBATTANT 4 over COMBATTANT 2,
// "1000" against "0000") and reopened to correct its scores: the dialog
// opens on the stored ones, selected, in the box that takes the keys, so
// that the scores typed straight away, then after Tab, replace them; the
// same winner keeps his fight and only its scores change.
TEST_P(RepechageTypedScoresTest, AFoughtFightReopenedTakesTheScoresTypedOverTheStoredOnes)
{
    const int language = GetParam();
    HandDraw draw = repechage_draws::eightAtTheirRepechageFinal();
    draw.at(144) = repechage_draws::competitor(4);
    draw.at(144).score1 = "1000 ";
    draw.at(144).score2 = "0000 ";
    draw.at(144).texte = "ippon";
    draw.writeTo(competition(QStringLiteral("MS3.TIV")), 197);
    start(language);
    chooseClass(3, false);

    QStringList opened;
    QStringList typed;
    dialogs.driveWindow([&](QDialog& window) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(window);
        EXPECT_EQ(ladder.Label1(7)->text().trimmed(), QStringLiteral("COMBATTANT 4")) << "the fight, fought";
        dialogs.driveWindow([&](QDialog& shown) {
            auto& dialog = dynamic_cast<RepechageResultDialog&>(shown);
            EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), QStringLiteral("COMBATTANT 4"));
            opened << dialog.Texte1()->text().trimmed() + QLatin1Char('/') + dialog.Texte2()->text().trimmed();
            // The operator types at once, then goes to the other score with Tab.
            QApplication::setActiveWindow(&shown);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
            ASSERT_EQ(QApplication::focusWidget(), dialog.Texte1());
            screen_picture::keep(dialog, QStringLiteral("repechage-scores-reopened"), language);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0100"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), dialog.Texte2());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0001H"));
            typed << dialog.Texte1()->text() + QLatin1Char('/') + dialog.Texte2()->text();
            // Scores run together are refused: the fight is left as it was.
            const bool replaced = dialog.Texte1()->text() == QLatin1String("0100");
            QTest::mouseClick(replaced ? dialog.Commande1() : dialog.Command1(), Qt::LeftButton);
        });
        QTest::mouseClick(ladder.Label1(13), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0);
        ladder.Command4()->click();
    });
    choose(tableau::Menu::rep);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "the same winner: nothing to ask";

    EXPECT_EQ(opened.join(QStringLiteral(" | ")).toStdString(), "1000/0000") << "the stored scores";
    EXPECT_EQ(typed.join(QStringLiteral(" | ")).toStdString(), "0100/0001H") << "the scores typed, in their place";
    const QByteArray r = record(144);
    EXPECT_EQ(r.mid(28, 20), QByteArray("COMBATTANT 4        "));
    EXPECT_EQ(r.mid(66, 5), QByteArray("0100 "));
    EXPECT_EQ(r.mid(71, 5), QByteArray("0001H"));
}

INSTANTIATE_TEST_SUITE_P(Languages, RepechageTypedScoresTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "French" : "English");
                         });

}  // namespace repechage_typed_scores_test
