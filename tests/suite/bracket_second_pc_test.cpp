// Two PCs of one mat on a bracket class, each Tableau as it first starts on
// its shipped settings, on one competition folder: the table PC that
// enters the results, and a display PC, "Rafraichir" ticked, whose operator
// opened a fight and left it open. Meanwhile the table PC enters the same
// fight and saves it. Whatever the display PC then validates (the result
// dialog of a bracket label, the scoreboard with the fight clock ticked,
// the repechage ladder's dialog, the repechage window of two sheets, the
// final between the sheets) writes nothing: the draw file stays byte for
// byte as the table PC left it, the display PC says that another PC saved
// this fight since and shows it as it stands, and Tableau's printed sheet,
// Imprevo's and Enrolda's results give the places of the table PC's
// result. The same holds for a first result, a fight nobody had fought when
// the display PC opened it.
//
// Pictures of the refusal are kept in each language in JUDO_WINDOW_SHOTS.

#include "tableau/bracket/windows/sheets_final_dialog.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/repechage/two_sheet_repechage.h"
#include "tableau/repechage/windows/two_sheet_repechage_window.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tests/suite/bracket_of_eight.h"
#include "tests/suite/team_day.h"
#include "tests/tableau/message_picture.h"
#include "tests/tableau/pools/second_pc.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// Named: the suite's tests are compiled together.
namespace bracket_second_pc_test {

using bracket_of_eight::name;
using platform::MessageAnswer;
using platform::MessageRequest;
using repechage_draws::competitor;
using repechage_draws::HandDraw;
using tableau::Menu;

std::string line(const QStringList& places)
{
    return places.join(QStringLiteral(" | ")).toStdString();
}

// The table PC and the display PC of one mat, both started in `language`
// on the competition folder of the table PC, which holds `draw` as MS3.
class Mat {
public:
    Mat(int language, const HandDraw& draw, int lastRecord) : language_(language)
    {
        bracket_of_eight::writeWeights(table.folders);
        bracket_of_eight::writeDraw(table);
        draw.writeTo(bracket_of_eight::drawPath(table), lastRecord);
        table.start(language);
        display.emplace();
        display->startBeside(table, language, false);
        display->tickRefresh();
    }

    // The seam that answers both PCs.
    platform::ScriptedDialogs& dialogs() { return display->dialogs; }
    QByteArray drawFile() const { return test_files::read(bracket_of_eight::drawPath(table)); }
    QString said(int number) const { return team_day::shippedText("tabl_result", number, language_); }

    // The next message is the refusal: kept, and pictured when `picture`.
    void expectRefusal(const QString& picture = {})
    {
        dialogs().answerMessage([this, picture](const MessageRequest& request) {
            told = request;
            if (!picture.isEmpty())
                tableau_test::keepMessagePicture(display->mainWindow(), request, picture, language_);
            return MessageAnswer::Ok;
        });
    }
    void expectTold()
    {
        EXPECT_EQ(told.text.toStdString(), said(8800).toStdString());
        EXPECT_EQ(told.buttons, platform::MessageButtons::Ok);
    }

    // The places of MS3 in Imprevo's and Enrolda's results.
    QStringList imprevoPlaces() const
    {
        return class_podium::imprevoPlaces(table.folders.competition(), table.folders.system(), QStringLiteral("MS3"),
                                           bracket_of_eight::kDay);
    }
    QStringList enroldaPlaces() const
    {
        return class_podium::enroldaPlaces(table.folders.competition(), table.folders.system(), QStringLiteral("S"),
                                           QStringLiteral("MS3"), bracket_of_eight::kDay);
    }

    int language_;
    tableau_test::ShippedTableau table;
    std::optional<second_pc::SecondPc> display;
    MessageRequest told;
};

// How one result dialog's counters are pressed before its Validation.
using Counters = std::function<void(tableau::ResultDialog&)>;
void leave(tableau::ResultDialog&) {}
void ippon(tableau::ResultDialog& dialog)
{
    QTest::mouseClick(dialog.Label1(0), Qt::LeftButton);
}
void koka(tableau::ResultDialog& dialog)
{
    QTest::mouseClick(dialog.Label1(3), Qt::LeftButton);
}
void wazaAriForIppon(tableau::ResultDialog& dialog)
{
    QTest::mouseClick(dialog.Label1(0), Qt::RightButton);
    QTest::mouseClick(dialog.Label1(1), Qt::LeftButton);
}

struct DialogCase {
    const char* what;
    bool finalFought;      // by the table PC, COMBATTANT 7 over COMBATTANT 1, before the display opens it
    Counters display;      // on COMBATTANT 7 (label 11)
    int tableLabel;        // 11: COMBATTANT 7, 3: COMBATTANT 1
    Counters table;
    int champion;
};

const DialogCase kDialogCases[] = {
    {"the final's score", true, koka, 11, wazaAriForIppon, 7},
    {"the final's winner", true, leave, 3, ippon, 1},
    {"a first result", false, ippon, 3, ippon, 1},
};

// Eight competitors on one sheet, its header counting them.
HandDraw eightOnOneSheet()
{
    HandDraw draw = repechage_draws::drawOf(8);
    draw.at(193).code = "  8";
    return draw;
}

// The table PC opens the last rounds and fights them up to the bronze
// fights, the final too when `finalFought`.
void fightToTheBronzeFightsAtTheTable(Mat& mat, bool finalFought)
{
    bracket_of_eight::openLastRounds(mat.table);
    bracket_of_eight::fightToTheBronzeFights(mat.table, mat.dialogs(), finalFought);
}

class BracketSecondPcTest : public ::testing::TestWithParam<int> {};

TEST_P(BracketSecondPcTest, TheDisplaysResultDialogWritesNothingOverTheFinalTheTablePcSaved)
{
    const int language = GetParam();
    for (const DialogCase& c : kDialogCases) {
        SCOPED_TRACE(c.what);
        Mat mat(language, eightOnOneSheet(), 197);
        platform::ScriptedDialogs& dialogs = mat.dialogs();
        fightToTheBronzeFightsAtTheTable(mat, c.finalFought);
        bracket_of_eight::openLastRounds(*mat.display);
        ASSERT_EQ(mat.display->mainWindow().Etiquette1(11)->text().trimmed(), name(7));

        // The display PC opens the final on COMBATTANT 7 and leaves it open;
        // the table PC enters it and saves it; then Validation on the
        // display PC.
        const QByteArray before = mat.drawFile();
        QByteArray savedByTheTable;
        dialogs.driveWindow([&](QDialog& shown) {
            auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
            EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), name(7));
            c.display(dialog);
            dialogs.driveWindow([&](QDialog& tableShown) {
                auto& tableDialog = dynamic_cast<tableau::ResultDialog&>(tableShown);
                c.table(tableDialog);
                QTest::mouseClick(tableDialog.Commande1(), Qt::LeftButton);
            });
            QTest::mouseClick(mat.table.mainWindow().Etiquette1(c.tableLabel), Qt::LeftButton);
            savedByTheTable = mat.drawFile();
            EXPECT_FALSE(test_files::sameBytes(before, savedByTheTable)) << "the table PC saved the final";
            mat.expectRefusal(&c == &kDialogCases[0] ? QStringLiteral("bracket-fight-saved-elsewhere") : QString());
            QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
            EXPECT_FALSE(dialog.isVisible()) << "nothing left to validate over";
        });
        QTest::mouseClick(mat.display->mainWindow().Etiquette1(11), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0);
        mat.expectTold();
        EXPECT_TRUE(test_files::sameBytes(savedByTheTable, mat.drawFile())) << "as the table PC left it";
        EXPECT_EQ(mat.display->mainWindow().Etiquette1(7)->text().trimmed(), name(c.champion))
            << "the display PC shows the final as the table PC saved it";
        bracket_of_eight::expectPodium(*mat.display, dialogs, bracket_of_eight::podiumAfterTheBronzeFights(c.champion),
                                       &mat.table);
    }
}

TEST_P(BracketSecondPcTest, TheDisplaysBoardWritesNothingOverTheFinalTheTablePcSaved)
{
    const int language = GetParam();
    Mat mat(language, eightOnOneSheet(), 197);
    platform::ScriptedDialogs& dialogs = mat.dialogs();
    fightToTheBronzeFightsAtTheTable(mat, true);
    // The display PC's operator ticks the fight clock: a click opens the board.
    dialogs.driveWindow([](QDialog& shown) {
        auto& parameters = dynamic_cast<tableau::ParametersWindow&>(shown);
        parameters.Check1(tableau::ParametersModel::Chrono)->click();
        shown.reject();
    });
    mat.display->choose(Menu::param);
    ASSERT_TRUE(mat.display->state.settings.gChrono);
    bracket_of_eight::openLastRounds(*mat.display);

    QByteArray savedByTheTable;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
        EXPECT_EQ(board.Label5(0)->text().trimmed(), name(1));
        EXPECT_EQ(board.Label5(1)->text().trimmed(), name(7)) << "in white, the one clicked";
        QTest::keyClick(&board, Qt::Key_Space);
        mat.display->clock.advance(60'000);
        // The table PC gives the final to COMBATTANT 1 meanwhile.
        dialogs.driveWindow([&](QDialog& tableShown) {
            auto& tableDialog = dynamic_cast<tableau::ResultDialog&>(tableShown);
            ippon(tableDialog);
            QTest::mouseClick(tableDialog.Commande1(), Qt::LeftButton);
        });
        QTest::mouseClick(mat.table.mainWindow().Etiquette1(3), Qt::LeftButton);
        savedByTheTable = mat.drawFile();
        mat.expectRefusal();
        QTest::keyClick(&board, Qt::Key_I, Qt::ControlModifier);
        QTest::keyClick(&board, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(board.board().ending(), tableau::Scoreboard::Ending::Closed) << "nothing left to record";
    });
    QTest::mouseClick(mat.display->mainWindow().Etiquette1(11), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
    mat.expectTold();
    EXPECT_TRUE(test_files::sameBytes(savedByTheTable, mat.drawFile())) << "as the table PC left it";
    EXPECT_EQ(mat.display->mainWindow().Etiquette1(7)->text().trimmed(), name(1));
    bracket_of_eight::expectPodium(*mat.display, dialogs, bracket_of_eight::podiumAfterTheBronzeFights(1), &mat.table);
}

TEST_P(BracketSecondPcTest, TheDisplaysRepechageDialogWritesNothingOverTheFightTheTablePcSaved)
{
    const int language = GetParam();
    Mat mat(language, eightOnOneSheet(), 197);
    platform::ScriptedDialogs& dialogs = mat.dialogs();
    fightToTheBronzeFightsAtTheTable(mat, true);
    bracket_of_eight::openLastRounds(*mat.display);

    // In half 1, the repechage final (box 5, COMBATTANT 2, over box 13,
    // COMBATTANT 4): the display PC enters it for COMBATTANT 4; the table
    // PC enters it again for COMBATTANT 2 with a waza-ari, and saves it.
    QByteArray savedByTheTable;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        dialogs.driveWindow([&](QDialog& resultShown) {
            auto& result = dynamic_cast<tableau::RepechageResultDialog&>(resultShown);
            EXPECT_EQ(result.Etiquette1()->text().trimmed(), name(4));
            const QByteArray before = mat.drawFile();
            dialogs.driveWindow([&](QDialog& tableLadderShown) {
                auto& tableLadder = dynamic_cast<tableau::RepechageLadderWindow&>(tableLadderShown);
                dialogs.driveWindow([](QDialog& tableResultShown) {
                    auto& tableResult = dynamic_cast<tableau::RepechageResultDialog&>(tableResultShown);
                    tableResult.Texte1()->selectAll();
                    QTest::keyClicks(tableResult.Texte1(), QStringLiteral("0100 "));
                    QTest::mouseClick(tableResult.Commande1(), Qt::LeftButton);
                });
                QTest::mouseClick(tableLadder.Label1(5), Qt::LeftButton);
                QTest::mouseClick(tableLadder.Command4(), Qt::LeftButton);
            });
            mat.table.choose(Menu::rep);
            savedByTheTable = mat.drawFile();
            EXPECT_FALSE(test_files::sameBytes(before, savedByTheTable)) << "the table PC saved the fight";
            for (QLineEdit* score : {result.Texte1(), result.Texte2()}) {
                score->selectAll();
                QTest::keyClicks(score, score == result.Texte1() ? QStringLiteral("1000 ") : QStringLiteral("0000 "));
            }
            mat.expectRefusal();
            QTest::mouseClick(result.Commande1(), Qt::LeftButton);
            EXPECT_FALSE(result.isVisible());
        });
        QTest::mouseClick(ladder.Label1(13), Qt::LeftButton);
        EXPECT_EQ(ladder.Label1(7)->text().trimmed(), name(2)) << "the table PC's result, shown";
        QTest::mouseClick(ladder.Command4(), Qt::LeftButton);
    });
    mat.display->choose(Menu::rep);
    EXPECT_EQ(dialogs.pending(), 0);
    mat.expectTold();
    EXPECT_TRUE(test_files::sameBytes(savedByTheTable, mat.drawFile())) << "as the table PC left it";
    bracket_of_eight::expectPodium(*mat.display, dialogs, bracket_of_eight::podiumAfterTheBronzeFights(7), &mat.table);
}

// Seventy competitors on two sheets, four of them on each fought to the
// sheet's final: sheet 1 won by COMBATTANT 1 over COMBATTANT 3, sheet 2 by
// COMBATTANT 5 over COMBATTANT 7; in sheet 1's repechage COMBATTANT 2 and
// COMBATTANT 4 past the empty boxes, to meet in its repechage final.
HandDraw twoSheets()
{
    HandDraw draw = repechage_draws::drawOf(4);
    const HandDraw second = repechage_draws::drawOf(4, 300, 5);
    for (const int r : {301, 333, 365, 397})
        draw.place(r, second.get(r));
    draw.play(0, 6);
    draw.play(300, 6);
    draw.at(137) = competitor(2);
    draw.at(136) = competitor(2);
    draw.at(147) = competitor(4);
    draw.at(146) = competitor(4);
    draw.at(193).code = " 70";
    return draw;
}

// The box of the two-sheet repechage window whose competitor's record is
// `source` (sheet-1 rows).
int boxOf(int source)
{
    for (int b = 0; b < tableau::kRep2Boxes; ++b) {
        const auto fight = tableau::rep2Fight(b);
        if (fight && fight->source == source)
            return b;
    }
    ADD_FAILURE() << source;
    return 0;
}

TEST_P(BracketSecondPcTest, TheDisplaysTwoSheetRepechageWritesNothingOverTheFightTheTablePcSaved)
{
    Mat mat(GetParam(), twoSheets(), 492);
    platform::ScriptedDialogs& dialogs = mat.dialogs();
    mat.table.chooseClass(3, false);
    mat.display->chooseClass(3, false);
    ASSERT_EQ(mat.display->state.classe.gNbCombattants, 70);
    // The table PC's window, opened once, has filled sheet 1's repechage.
    dialogs.driveWindow([](QDialog& shown) { dynamic_cast<tableau::TwoSheetRepechageWindow&>(shown).Command2()->click(); });
    mat.table.choose(Menu::rep);

    // The display PC enters sheet 1's repechage final for COMBATTANT 4; the
    // table PC saves it for COMBATTANT 2 meanwhile.
    QByteArray savedByTheTable;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& window = dynamic_cast<tableau::TwoSheetRepechageWindow&>(shown);
        dialogs.driveWindow([&](QDialog& resultShown) {
            auto& dialog = dynamic_cast<tableau::ResultDialog&>(resultShown);
            EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), name(4));
            dialogs.driveWindow([&](QDialog& tableShown) {
                auto& tableWindow = dynamic_cast<tableau::TwoSheetRepechageWindow&>(tableShown);
                dialogs.driveWindow([](QDialog& tableResultShown) {
                    auto& tableDialog = dynamic_cast<tableau::ResultDialog&>(tableResultShown);
                    ippon(tableDialog);
                    QTest::mouseClick(tableDialog.Commande1(), Qt::LeftButton);
                });
                QTest::mouseClick(tableWindow.Text1(boxOf(136)), Qt::LeftButton);
                tableWindow.Command2()->click();
            });
            mat.table.choose(Menu::rep);
            savedByTheTable = mat.drawFile();
            ippon(dialog);
            mat.expectRefusal();
            QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
        });
        QTest::mouseClick(window.Text1(boxOf(146)), Qt::LeftButton);
        EXPECT_EQ(window.Text1(tableau::rep2Fight(boxOf(146))->targetBox)->text().trimmed(), name(2))
            << "the table PC's result, shown";
        window.Command2()->click();
    });
    mat.display->choose(Menu::rep);
    EXPECT_EQ(dialogs.pending(), 0);
    mat.expectTold();
    EXPECT_EQ(repechage_draws::recordOf(savedByTheTable, 138).mid(28, 20), QByteArray("COMBATTANT 2        "));
    EXPECT_TRUE(test_files::sameBytes(savedByTheTable, mat.drawFile())) << "as the table PC left it";
    EXPECT_EQ(line(mat.imprevoPlaces()), line(mat.enroldaPlaces()));
}

TEST_P(BracketSecondPcTest, TheDisplaysFinalBetweenTheSheetsWritesNothingOverTheOneTheTablePcSaved)
{
    Mat mat(GetParam(), twoSheets(), 492);
    platform::ScriptedDialogs& dialogs = mat.dialogs();
    mat.table.chooseClass(3, false);
    mat.display->chooseClass(3, false);

    // The final between the sheets: the display PC enters it for
    // COMBATTANT 1 (box 6); the table PC saves it for COMBATTANT 5 (box 7).
    QByteArray savedByTheTable;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& barrage = dynamic_cast<tableau::SheetsFinalDialog&>(shown);
        dialogs.driveWindow([&](QDialog& resultShown) {
            auto& dialog = dynamic_cast<tableau::ResultDialog&>(resultShown);
            EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), name(1));
            dialogs.driveWindow([&](QDialog& tableShown) {
                auto& tableBarrage = dynamic_cast<tableau::SheetsFinalDialog&>(tableShown);
                dialogs.driveWindow([](QDialog& tableResultShown) {
                    auto& tableDialog = dynamic_cast<tableau::ResultDialog&>(tableResultShown);
                    ippon(tableDialog);
                    QTest::mouseClick(tableDialog.Commande1(), Qt::LeftButton);
                });
                QTest::mouseClick(tableBarrage.Label1(7), Qt::LeftButton);
                tableBarrage.Command1()->click();
            });
            mat.table.choose(Menu::xfinale);
            savedByTheTable = mat.drawFile();
            ippon(dialog);
            mat.expectRefusal();
            QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
            EXPECT_FALSE(dialog.isVisible());
        });
        QTest::mouseClick(barrage.Label1(6), Qt::LeftButton);
        EXPECT_EQ(barrage.Label1(8)->text().trimmed(), name(5)) << "the table PC's result, shown";
        barrage.Command1()->click();
    });
    mat.display->choose(Menu::xfinale);
    EXPECT_EQ(dialogs.pending(), 0);
    mat.expectTold();
    EXPECT_EQ(repechage_draws::recordOf(savedByTheTable, 200).mid(28, 20), QByteArray("COMBATTANT 5        "));
    EXPECT_TRUE(test_files::sameBytes(savedByTheTable, mat.drawFile())) << "as the table PC left it";
    const QStringList imprevo = mat.imprevoPlaces();
    EXPECT_EQ(imprevo.value(0), QStringLiteral("1 COMBATTANT 5"));
    EXPECT_EQ(line(imprevo), line(mat.enroldaPlaces()));
}

INSTANTIATE_TEST_SUITE_P(Languages, BracketSecondPcTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace bracket_second_pc_test
