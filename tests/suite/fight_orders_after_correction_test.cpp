// Imprevo's fight orders of a mat around a correction made in Tableau, both
// on the settings they ship (the result dialog, the double repechage), on
// one competition folder: a class fought to its sheets' winners, its
// repechage filled by the mat's "Rep." screen, then a fight given to the
// other competitor, which empties what followed from it. Every mode's file
// (the fights listed) and message (the classes with fights it cannot list
// yet, and why) are read back before and after:
//
// - no order lists a fight with a side it cannot name: a fighter, or the
//   winner of a fight it listed before;
// - every mode names the class while it has fights it cannot list yet, with
//   what they wait for: the quarter-finals, the semi-finals, the sheets'
//   finals, "Rep." to be shown again, or the repechage under way at the mat.
//
// The classes: eighty on two sheets, the first sheet's box (MS3A), whose
// semi-final corrected empties the sheet's upper ladder while its lower
// ladder stands; and twelve on one sheet, whose fight before a
// quarter-final corrected empties that quarter-final and what followed.
// The results of Imprevo and Enrolda and Tableau's printed sheet then give
// the class no place alike.

#include "imprevo/fight_orders/fight_order_sheet_file.h"
#include "imprevo/frame/windows/main_window.h"
#include "imprevo/imprevo_program.h"
#include "tableau/repechage/windows/repechage_ladder_window.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/suite/bracket_of_eight.h"
#include "tests/tableau/shipped_mat.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Named: the suite's tests are compiled together.
namespace fight_orders_after_correction_test {

using platform::MessageAnswer;
using repechage_draws::competitor;
using repechage_draws::HandDraw;
using tableau::Menu;

// The modes of the main window's phase options, in their order, and the
// letter of each one's file.
constexpr int kModes = 7;
constexpr char kLetters[] = "ERTTBFX";

// What a reason reads in the message, by its row of the UI-text table.
enum Reason { QuarterFinals = 7732, SemiFinals = 7733, SheetFinals = 7734, NotOpened = 7735, UnderWay = 7736 };

// One mode's order: its fights as "first / second" (the names, or "?" for a
// fighter line that names nobody) and the message's line for the box.
struct Order {
    QStringList fights;
    QString waiting;
};

class FightOrdersAfterCorrectionTest : public tableau_test::ShippedMatTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ShippedMatTest::SetUp();
        language = GetParam();
        test_files::write(competition(QStringLiteral("MSen.par")), "OPEN DE LA VILLE\r\n14/03/2025 DOJO\r\n");
    }

    void TearDown() override
    {
        imprevo.reset();
        ShippedMatTest::TearDown();
    }

    // Imprevo's main window on the mat's competition folder, the box of mat
    // 1 naming `box`.
    void openImprevo(const QString& box)
    {
        store.setValue(QStringLiteral("FICHIER"), QStringLiteral("Langue"), QString::number(3 + language));
        store.setValue(QStringLiteral("FICHIER"), QStringLiteral("System"), folders.system());
        folder = std::make_unique<imprevo::WorkingFolder>(folders.competition());
        chooser = std::make_unique<imprevo_test::ScriptedChooser>(*folder);
        imprevo = std::make_unique<imprevo::MainWindow>(imprevo::MainWindow::Services{
            store, *chooser, launcher, clock, folders.system(), [] { return false; }, {}});
        imprevo::hangSubsystems(*imprevo, clock);
        imprevo->findChild<QLineEdit*>(QStringLiteral("Text6_0"))->setText(box);
        box_ = box;
    }

    // The order of mat 1 in mode `mode`, written by its button.
    Order order(int mode)
    {
        imprevo->findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(mode))->setChecked(true);
        Order made;
        {
            // A message or none: what this run says, whatever it is.
            platform::ScriptedDialogs said;
            said.answerMessage(MessageAnswer::Ok);
            imprevo->findChild<QPushButton*>(QStringLiteral("Command_0"))->click();
            for (const platform::MessageRequest& m : said.messages()) {
                for (const QString& line : m.text.split(QLatin1Char('\n'))) {
                    // "MS3A : ..." in French, "MS3A: ..." in English.
                    if (line.startsWith(box_) && line.mid(box_.size()).trimmed().startsWith(QLatin1Char(':')))
                        made.waiting = line;
                }
            }
        }
        const QString mat = language == 0 ? QStringLiteral("Tapis 1") : QStringLiteral("Mat 1");
        auto file = imprevo::readFightOrderSheetFile(competition(mat + QLatin1Char(kLetters[mode]) + QStringLiteral(".txt")));
        EXPECT_TRUE(file.ok());
        for (const imprevo::FightOrderSheetFight& fight : file.valueOr({}).fights) {
            QStringList sides;
            for (const QString& line : {fight.first, fight.second}) {
                const QString name = line.mid(4, 20).trimmed();
                sides << (name.isEmpty() ? QStringLiteral("?") : name);
            }
            made.fights << sides.join(QStringLiteral(" / "));
        }
        return made;
    }

    // The line the message gives the box for `reasons`, in their order;
    // empty for none.
    QString waiting(const QList<Reason>& reasons) const
    {
        if (reasons.isEmpty())
            return {};
        QStringList said;
        for (const Reason r : reasons)
            said << team_day::shippedText("IMPREVO", "frmprincipale", int(r), language);
        return team_day::shippedText("IMPREVO", "frmprincipale", 7731, language,
                                     {box_, said.join(QStringLiteral(", "))});
    }

    // "Vainqueur combat n" in the language of the orders, cut to a name.
    QString winnerOf(int n) const
    {
        return team_day::shippedText("IMPREVO", "frmprincipale", 7720, language, {QString::number(n)}).left(20).trimmed();
    }

    // Every mode against what it should list and say, in order.
    void expectOrders(const std::array<Order, kModes>& expected, const char* when)
    {
        for (int mode = 0; mode < kModes; ++mode) {
            SCOPED_TRACE(std::string(when) + ", mode " + kLetters[mode]);
            const Order made = order(mode);
            EXPECT_EQ(made.fights.join(QStringLiteral(" | ")).toStdString(),
                      expected[std::size_t(mode)].fights.join(QStringLiteral(" | ")).toStdString());
            EXPECT_EQ(made.waiting.toStdString(), expected[std::size_t(mode)].waiting.toStdString());
        }
    }

    // A click on label `label` (the competitor `winner`) gives him the fight
    // in the result dialog, by ippon; the fights that followed are named and
    // emptied on Yes.
    void giveAgain(int label, const QString& winner)
    {
        const qsizetype told = dialogs.messages().size();
        bracket_of_eight::giveAgain(*this, dialogs, label, winner);
        ASSERT_EQ(dialogs.messages().size(), told + 1) << "the question naming the fights that followed";
    }

    // No place for the class in the three programs: Tableau's printed sheet
    // has no ranking block, and both results name the class with the same
    // reason.
    void expectNoPlace()
    {
        if (test_poppler::installed()) {
            EXPECT_EQ(bracket_of_eight::printedPlaces(*this, dialogs, *this), QStringList{})
                << "Tableau's printed sheet";
        }
        const QStringList imprevoSays = class_podium::imprevoPlaces(folders.competition(), folders.system(),
                                                                    QStringLiteral("MS3"), bracket_of_eight::kDay);
        const QStringList enroldaSays = class_podium::enroldaPlaces(
            folders.competition(), folders.system(), QStringLiteral("S"), QStringLiteral("MS3"), bracket_of_eight::kDay);
        EXPECT_FALSE(imprevoSays.isEmpty());
        for (const QString& line : imprevoSays)
            EXPECT_TRUE(line.startsWith(QLatin1Char('('))) << "named without places: " << line.toStdString();
        EXPECT_EQ(enroldaSays, imprevoSays);
    }

    QByteArray nom(int n)
    {
        return repechage_draws::recordOf(test_files::read(bracket_of_eight::drawPath(*this)), n).mid(28, 20).trimmed();
    }

    int language = 0;
    QString box_;
    imprevo_test::RecordingStore store;
    imprevo_test::FakeLauncher launcher;
    std::unique_ptr<imprevo::WorkingFolder> folder;
    std::unique_ptr<imprevo_test::ScriptedChooser> chooser;
    std::unique_ptr<imprevo::MainWindow> imprevo;
};

// An entry of the two-sheet repechage as "Rep." copies the competitor
// there: his identity, the entry's grade and result left as they were.
hand_draw::Fields entry(int i)
{
    hand_draw::Fields f = competitor(i);
    f.grade.clear();
    return f;
}

TEST_P(FightOrdersAfterCorrectionTest, ASemiFinalOfASheetCorrectedEmptiesItsLadderAndEveryModeSaysSo)
{
    // Forty competitors in slots 1 to 40 of each sheet, each fight to the
    // upper one: COMBATTANT 1 beat COMBATTANT 17 into the sheet's first
    // semi-final place (record 32), then COMBATTANT 33 in the sheet's final;
    // COMBATTANT 41 won sheet 2. "Rep." showed sheet 1 before sheet 2's
    // final was fought: its ladders hold those COMBATTANT 1 beat (2, 3, 5, 9
    // and 17) and those COMBATTANT 33 beat (34, 35 and 37), its bronze entry
    // nobody yet.
    HandDraw draw;
    for (int s = 1; s <= 40; ++s) {
        draw.place(2 * s - 1, competitor(s));
        draw.place(300 + 2 * s - 1, competitor(40 + s));
    }
    draw.play(0, 6);
    draw.play(300, 6);
    const std::pair<int, int> entries[] = {{129, 2}, {131, 3}, {133, 5}, {135, 9}, {137, 17},
                                           {139, 34}, {141, 35}, {143, 37}};
    for (const auto& [record, who] : entries)
        draw.at(record) = entry(who);
    draw.at(193).code = " 80";
    draw.writeTo(bracket_of_eight::drawPath(*this), 492);
    start(language);
    chooseClass(3, false);
    ASSERT_EQ(state.classe.gNbCombattants, 80);
    if (state.bracket.gBaseFeuille != 0)
        choose(Menu::tablplus64);
    choose(Menu::finale);
    ASSERT_EQ(state.bracket.gBaseFeuille, 0);
    openImprevo(QStringLiteral("MS3A"));

    // Sheet 1's ladders: the upper one from its first fight on (each later
    // fight taking the winner of the one before), the lower one up to
    // COMBATTANT 37, past whom its winner goes on alone.
    const QStringList ladders = {
        "COMBATTANT 2 / COMBATTANT 3",        "COMBATTANT 34 / COMBATTANT 35",
        winnerOf(1) + " / COMBATTANT 5",      winnerOf(2) + " / COMBATTANT 37",
        winnerOf(3) + " / COMBATTANT 9",      winnerOf(5) + " / COMBATTANT 17",
    };
    expectOrders({Order{{}, {}},
                  Order{ladders, {}},
                  Order{{}, waiting({UnderWay})},
                  Order{{}, waiting({UnderWay})},
                  Order{{}, waiting({NotOpened, UnderWay})},
                  Order{{"COMBATTANT 1 / COMBATTANT 41"}, {}},
                  Order{ladders + QStringList{"COMBATTANT 1 / COMBATTANT 41"}, waiting({NotOpened, UnderWay})}},
                 "before the correction");

    // COMBATTANT 17 given his semi-final place (label 5, record 48): the
    // sheet's final and the upper ladder, which took COMBATTANT 1's beaten
    // opponents, are emptied.
    ASSERT_NO_FATAL_FAILURE(giveAgain(5, QStringLiteral("COMBATTANT 17")));
    ASSERT_EQ(nom(32), QByteArray("COMBATTANT 17"));
    ASSERT_EQ(nom(64), QByteArray());
    ASSERT_EQ(nom(129), QByteArray()) << "the upper ladder, emptied";
    ASSERT_EQ(nom(139), QByteArray("COMBATTANT 34")) << "the lower ladder stands";

    const QStringList lowerLadder = {"COMBATTANT 34 / COMBATTANT 35", winnerOf(1) + " / COMBATTANT 37"};
    expectOrders({Order{{}, {}},
                  Order{lowerLadder, waiting({NotOpened})},
                  Order{{}, waiting({NotOpened, UnderWay})},
                  Order{{}, waiting({NotOpened, UnderWay})},
                  Order{{}, waiting({NotOpened, UnderWay})},
                  Order{{"COMBATTANT 17 / COMBATTANT 33"}, waiting({SheetFinals})},
                  Order{lowerLadder + QStringList{"COMBATTANT 17 / COMBATTANT 33"},
                        waiting({SheetFinals, NotOpened, UnderWay})}},
                 "after the correction");
    expectNoPlace();
}

TEST_P(FightOrdersAfterCorrectionTest, AFightBeforeAQuarterFinalCorrectedEmptiesItAndEveryModeSaysSo)
{
    // Twelve competitors: COMBATTANT 1 to 8 one every eighth slot, and
    // COMBATTANT 9 to 12 in the first, third, fifth and seventh eighths,
    // where they meet its competitor before the quarter-finals. Fought to
    // the final, each fight to the upper one: COMBATTANT 1 beat COMBATTANT 9,
    // then COMBATTANT 2 in the quarter-final, COMBATTANT 3 and COMBATTANT 5.
    HandDraw draw = repechage_draws::drawOf(8);
    for (int k = 0; k < 4; ++k)
        draw.place(9 + 32 * k, competitor(9 + k));
    draw.play(0, 6);
    draw.at(193).code = " 12";
    draw.writeTo(bracket_of_eight::drawPath(*this), 197);
    start(language);
    chooseClass(3, false);
    ASSERT_EQ(state.classe.gNbCombattants, 12);
    ASSERT_EQ(nom(64), QByteArray("COMBATTANT 1"));

    // "Rep." shows both halves: the ladders take the beaten opponents.
    dialogs.driveWindow([](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        QTest::mouseClick(ladder.Command1(), Qt::LeftButton);
        QTest::mouseClick(ladder.Command4(), Qt::LeftButton);
    });
    choose(Menu::rep);
    ASSERT_EQ(dialogs.pending(), 0);
    ASSERT_EQ(nom(134), QByteArray("COMBATTANT 9"));
    ASSERT_EQ(nom(172), QByteArray("COMBATTANT 6"));
    openImprevo(QStringLiteral("MS3"));

    // COMBATTANT 9 given his fight against COMBATTANT 1 on the first rounds
    // (labels 3 and 11, into label 7): the quarter-final COMBATTANT 1 won,
    // the semi-final, the final and the repechage of what followed are
    // emptied.
    choose(Menu::Tableau);
    mainWindow().Vertical()->setValue(0);
    ASSERT_NO_FATAL_FAILURE(giveAgain(11, QStringLiteral("COMBATTANT 9")));
    ASSERT_EQ(nom(8), QByteArray("COMBATTANT 9"));
    ASSERT_EQ(nom(16), QByteArray());
    ASSERT_EQ(nom(64), QByteArray());

    // The quarter-final to fight again is listed; the ladders COMBATTANT 1
    // filled wait for it, the others' lone competitors for the mat.
    const QString quarterFinal = QStringLiteral("COMBATTANT 9 / COMBATTANT 2");
    expectOrders({Order{{quarterFinal}, {}},
                  Order{{}, waiting({QuarterFinals, UnderWay})},
                  Order{{}, waiting({QuarterFinals, UnderWay})},
                  Order{{}, waiting({QuarterFinals, UnderWay})},
                  Order{{}, waiting({QuarterFinals, SemiFinals, UnderWay})},
                  Order{{}, waiting({SemiFinals})},
                  Order{{quarterFinal}, waiting({QuarterFinals, SemiFinals, UnderWay})}},
                 "after the correction");
    expectNoPlace();
}

INSTANTIATE_TEST_SUITE_P(Languages, FightOrdersAfterCorrectionTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace fight_orders_after_correction_test
