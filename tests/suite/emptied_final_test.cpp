// A first-round fight corrected after its class of twelve was fought to its
// end (the double repechage, on the settings Tableau ships): the fight's
// first winner had gone on through the quarter-final and the semi-final and
// won the final over COMBATTANT 7. On a yes, every fight that followed from
// it is emptied, and an emptied fight is not a bye: COMBATTANT 7, the other
// finalist, does not go on alone
// through the final to the champion's record, the class has no champion
// until its final is fought again: Tableau's printed sheet, Imprevo's and
// Enrolda's results give only the place decided by a fight that stands
// (half 2's repechage final, whose loser is seventh) and say the class is
// not fought to its end. The question names every fight it empties,
// repechage and bronze fights included: its list is the list of the fight
// records the yes empties.

#include "tests/suite/bracket_of_eight.h"
#include "tests/tableau/message_picture.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_mat.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

// Named: the suite's tests are compiled together.
namespace emptied_final_test {

using bracket_of_eight::name;
using platform::MessageAnswer;
using platform::MessageRequest;
using repechage_draws::competitor;
using repechage_draws::HandDraw;
using tableau::Menu;

// Twelve competitors on the sixteen places of a draw (one every fourth slot
// of the sheet), the places 2, 7, 10 and 15 left empty. Every fight is won by the upper competitor, but quarter-final 1,
// won by COMBATTANT 2: COMBATTANT 2 beats COMBATTANT 3 in the first round,
// then COMBATTANT 1, COMBATTANT 4, and COMBATTANT 7 in the final.
HandDraw twelveFoughtToTheirFinal()
{
    const int places[] = {1, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 16};
    HandDraw draw;
    for (int i = 0; i < 12; ++i) {
        draw.place(8 * (places[i] - 1) + 1, competitor(i + 1));
    }
    draw.play(0, 6, {16});
    draw.at(193).code = " 12";
    return draw;
}

class EmptiedFinalTest : public tableau_test::ShippedMatTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ShippedMatTest::SetUp();
        language = GetParam();
        twelveFoughtToTheirFinal().writeTo(drawPath(), 197);
        test_files::write(competition(QStringLiteral("MSen.par")), "OPEN DE LA VILLE\r\n14/03/2025 DOJO\r\n");
        start(language);
        ASSERT_TRUE(state.settings.gDoubleRep) << "the double repechage, as shipped";
        chooseClass(3, false);
        ASSERT_EQ(state.classe.gNbCombattants, 12);
    }

    QString drawPath() const { return bracket_of_eight::drawPath(*this); }

    // A text of the shipped table in the test's language, %1... filled.
    QString said(int number, const QStringList& args = {}) const
    {
        return team_day::shippedText("tabl_result", number, language, args);
    }

    int language = 0;
};

TEST_P(EmptiedFinalTest, AFirstRoundFightCorrectedLeavesTheClassWithoutAChampionUntilItsFinalIsFoughtAgain)
{
    // The repechage of both halves in the ladder window: in half 1
    // COMBATTANT 3 (past the empty box) over COMBATTANT 1, COMBATTANT 5
    // (past the empty box) over COMBATTANT 6, then COMBATTANT 3 wins the
    // repechage final and the bronze fight over COMBATTANT 10; in half 2
    // COMBATTANT 8 past the empty boxes, COMBATTANT 11 (past the empty box)
    // over COMBATTANT 12, then COMBATTANT 8 wins the repechage final and
    // the bronze fight over COMBATTANT 4.
    bracket_of_eight::repechage(*this, dialogs, {{4, 12}, {3, 11, 5, 7}}, {{6, 12}, {11, 5, 7}});
    const QStringList podium = {"1 COMBATTANT 2", "2 COMBATTANT 7",        "3 COMBATTANT 3", "3 COMBATTANT 8",
                                "5 COMBATTANT 10", "5 COMBATTANT 4", "7 COMBATTANT 5", "7 COMBATTANT 11"};
    bracket_of_eight::expectPodium(*this, dialogs, podium);

    // The first-round fight of COMBATTANT 2 and COMBATTANT 3 (node 24) given
    // to COMBATTANT 3, from the first-round view.
    choose(Menu::Tableau);
    ASSERT_EQ(state.bracket.gDecalageVertical, 16);
    ASSERT_EQ(mainWindow().Etiquette1(11)->text().trimmed(), name(3));  // record 28
    const QByteArray fought = test_files::read(drawPath());
    QString asked;
    dialogs.driveWindow([&](QDialog& shownDialog) {
        auto& dialog = dynamic_cast<tableau::ResultDialog&>(shownDialog);
        EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), name(3));
        QTest::mouseClick(dialog.Label1(0), Qt::LeftButton);  // the winner's ippon
        dialogs.answerMessage([&](const MessageRequest& request) {
            asked = request.text;
            tableau_test::keepMessagePicture(mainWindow(), request, QStringLiteral("emptied-final-question"), language);
            return MessageAnswer::Yes;
        });
        QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
    });
    QTest::mouseClick(mainWindow().Etiquette1(11), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);

    // The question names every fight that followed, in the order the class
    // fought them.
    const auto fightLine = [this](int round, int first, int second, int winner) {
        return said(8202, {said(round), name(first), name(second), name(winner)});
    };
    const QStringList question = {
        said(8200, {name(3), name(2)}),
        QString(),
        said(8211),
        fightLine(8205, 1, 2, 2),
        fightLine(8204, 2, 4, 2),
        fightLine(8203, 2, 7, 2),
        fightLine(8207, 3, 1, 3),
        fightLine(8208, 3, 5, 3),
        fightLine(8209, 3, 10, 3),
        fightLine(8209, 8, 4, 8),
        QString(),
        said(8212),
    };
    EXPECT_EQ(asked.toStdString(), question.join(QLatin1Char('\n')).toStdString());

    // The records emptied: those of the fights named (quarter-final 16,
    // semi-final 32, final 64, the ladder's fight 136, the repechage final
    // 144, the bronze fights 160 and 192), and with them COMBATTANT 3's
    // advance past the empty box of the ladder (132) and the entries filled
    // from COMBATTANT 2's way and the final (134, 140, 190).
    const QByteArray after = test_files::read(drawPath());
    std::vector<int> emptied;
    for (int n = 1; n <= 197; ++n) {
        if (repechage_draws::recordOf(fought, n) != repechage_draws::recordOf(after, n)
            && repechage_draws::recordOf(after, n) == hand_draw::handRecord({}))
            emptied.push_back(n);
    }
    EXPECT_EQ(emptied, (std::vector<int>{16, 32, 64, 132, 134, 136, 140, 144, 160, 190, 192}));
    EXPECT_EQ(repechage_draws::recordOf(after, 24).mid(28, 20), QByteArray("COMBATTANT 3        "));
    EXPECT_EQ(repechage_draws::recordOf(after, 96).mid(28, 20), QByteArray("COMBATTANT 7        "))
        << "the other semi-final stands";

    // Nobody went on alone through the emptied final: the champion's record
    // stays empty on the sheet and in the file, and no program gives the
    // class a champion or a second.
    choose(Menu::finale);
    EXPECT_EQ(mainWindow().Etiquette1(7)->text().trimmed(), QString()) << "the final, to be fought again";
    EXPECT_EQ(mainWindow().Etiquette1(11)->text().trimmed(), name(7));
    EXPECT_EQ(mainWindow().Etiquette1(3)->text().trimmed(), QString()) << "the semi-final, to be fought again";
    EXPECT_EQ(mainWindow().Etiquette1(1)->text().trimmed(), QString()) << "the quarter-final, to be fought again";
    screen_picture::keep(mainWindow(), QStringLiteral("emptied-final-sheet"), language);
    // Opened again (another PC of the mat, or this one later): still nobody.
    chooseClass(3, false);
    EXPECT_EQ(repechage_draws::recordOf(test_files::read(drawPath()), 64), hand_draw::handRecord({}));
    const auto line = [](const QStringList& places) { return places.join(QStringLiteral(" | ")).toStdString(); };
    // COMBATTANT 8 over COMBATTANT 11 in half 2's repechage final stands.
    const QStringList standing = {"7 " + name(11), QStringLiteral("(%1)").arg(common::SkipReasons{}.unfinished)};
    if (test_poppler::installed()) {
        EXPECT_EQ(line(bracket_of_eight::printedPlaces(*this, dialogs, *this)), line(standing))
            << "Tableau's printed sheet: no champion";
    }
    EXPECT_EQ(line(class_podium::imprevoPlaces(folders.competition(), folders.system(), QStringLiteral("MS3"),
                                               bracket_of_eight::kDay)),
              line(standing))
        << "Imprevo's results";
    EXPECT_EQ(line(class_podium::enroldaPlaces(folders.competition(), folders.system(), QStringLiteral("S"),
                                               QStringLiteral("MS3"), bracket_of_eight::kDay)),
              line(standing))
        << "Enrolda's results";
    // The printed sheet, kept to be looked at.
    if (const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS"); !shots.isEmpty() && test_poppler::installed())
        QFile::copy(drawPath().chopped(4) + QStringLiteral(".pdf"),
                    QDir(shots).filePath(QStringLiteral("emptied-final-printed-%1.pdf")
                                             .arg(language == 0 ? QStringLiteral("fr") : QStringLiteral("en"))));
}

INSTANTIATE_TEST_SUITE_P(Languages, EmptiedFinalTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace emptied_final_test
