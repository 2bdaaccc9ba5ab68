// The line-up window and the score sheet as the operator meets them at the
// mat table: a line-up is each encounter's own, ticks follow the weights,
// an empty line-up is refused, every fighter is in view, and a bout with an
// empty side is neither fought nor scored.

#include "tableau/frame/windows/click_label.h"
#include "tableau/teams/team_composition.h"
#include "tableau/teams/windows/encounter_sheet_window.h"
#include "tests/support/window_check.h"
#include "tests/tableau/teams/team_windows_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <functional>

namespace {

using namespace tableau;
using namespace team_test;
using platform::MessageAnswer;
using team_windows::TeamWindowsTest;

// A click on a fighter's Sél. box ticks it, as a click on a box does: he
// takes the bout of his weight in the class's bout order (bout r for weight
// class r, the last bout for the last class and every heavier one); a
// click that unticks it takes his bout away; a teammate holding that bout
// already is named and the box stays empty. A number typed in Cat. puts a
// fighter in any bout (a lighter one moving up).
TEST_F(TeamWindowsTest, AClickOnSelGivesTheBoutOfTheFightersWeight)
{
    auto e = TeamEncounter::open(bracketClass(folder_), QStringLiteral("DOJO"), QStringLiteral("OTHER"));
    ASSERT_TRUE(e.ok());
    ASSERT_TRUE(e.value().prepareTeam(0, true).ok());
    // An encounter of four bouts for the five fighters of the club, of
    // weight classes 1 to 5 in their rows.
    TeamComposition composition(e.value().database(), e.value().sexe(), e.value().team(0), e.value().slot(0), 4);
    auto texts = [](int, const QString& fallback) { return fallback; };
    platform::ScriptedDialogs dialogs;
    TeamLineUpWindow window(composition, true, texts);
    window.show();
    QTableWidget* grid = window.DBGrid1();
    ASSERT_EQ(grid->rowCount(), 5);
    const auto clickSel = [grid](int row) {
        const QModelIndex index = grid->model()->index(row, 3);
        QStyleOptionViewItem option;
        option.initFrom(grid->viewport());
        option.rect = grid->visualRect(index);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box.center());
    };
    const auto cat = [grid](int row) { return grid->item(row, 2)->text(); };
    const auto ticked = [grid](int row) { return grid->item(row, 3)->checkState() == Qt::Checked; };

    clickSel(2);
    EXPECT_TRUE(ticked(2));
    EXPECT_EQ(cat(2), QStringLiteral("3")) << "weight class 3 fights bout 3";
    clickSel(4);
    EXPECT_TRUE(ticked(4));
    EXPECT_EQ(cat(4), QStringLiteral("4")) << "weight class 5 fights the last bout";
    clickSel(0);
    EXPECT_EQ(cat(0), QStringLiteral("1"));
    clickSel(0);
    EXPECT_FALSE(ticked(0));
    EXPECT_TRUE(cat(0).isEmpty());
    EXPECT_EQ(composition.rows().value().at(0).cat, QStringLiteral(" "));
    grid->item(0, 2)->setText(QStringLiteral("2"));  // moving up
    EXPECT_TRUE(ticked(0));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Weight class 4 fights the last bout too, which class 5 holds.
    dialogs.answerMessage(MessageAnswer::Ok);
    clickSel(3);
    EXPECT_FALSE(ticked(3));
    EXPECT_TRUE(cat(3).isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().at(0).text,
              QStringLiteral("Le combat 4, celui du poids de DOJO F4, est tenu par DOJO F5 : décochez DOJO F5, ou tapez "
                             "un autre numéro de combat dans la colonne Cat."));
}

// The Sél. of a line-up is that encounter's: a club's second encounter
// opens with nobody ticked although its fighters were lined up against the
// first opponent; "Enregistrer l'Equipe" refuses the empty line-up and says
// how to fill it; the fighters ticked then fill the score sheet bout by bout
// under both team names.
TEST_F(TeamWindowsTest, ASecondEncounterOpensOnItsOwnLineUpAndAnEmptyOneIsRefused)
{
    const auto tickAll = [](QDialog& dialog) {
        auto& window = dynamic_cast<TeamLineUpWindow&>(dialog);
        for (int row = 0; row < window.DBGrid1()->rowCount(); ++row)
            window.DBGrid1()->item(row, 3)->setCheckState(Qt::Checked);
        window.Command1()->click();
    };
    {
        platform::ScriptedDialogs dialogs;
        dialogs.driveWindow(tickAll);
        dialogs.driveWindow(tickAll);
        dialogs.driveWindow([&](QDialog& dialog) {
            dialogs.answerMessage(MessageAnswer::No);
            dialog.close();
        });
        EXPECT_FALSE(runHandsOver());
    }
    state_.fight.gEquipe2 = QStringLiteral("OTHER");
    platform::ScriptedDialogs dialogs;
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& window = dynamic_cast<TeamLineUpWindow&>(dialog);
        ASSERT_EQ(window.Label1()->text(), QStringLiteral("D'ANNECY"));
        for (int row = 0; row < window.DBGrid1()->rowCount(); ++row)
            EXPECT_EQ(window.DBGrid1()->item(row, 3)->checkState(), Qt::Unchecked) << row;
        dialogs.answerMessage(MessageAnswer::Ok);
        window.Command1()->click();
        EXPECT_TRUE(window.isVisible()) << "an empty line-up is not taken";
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.messages().at(0).text,
                  QStringLiteral("Aucun combattant de D'ANNECY n'est aligné : cochez Sél. ou tapez son numéro de "
                                 "combat (1 à 5) dans la colonne Cat."));
        tickAll(dialog);
        EXPECT_FALSE(window.isVisible());
    });
    dialogs.driveWindow(tickAll);
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& sheet = dynamic_cast<EncounterSheetWindow&>(dialog);
        EXPECT_EQ(sheet.Label1(0)->text(), QStringLiteral("D'ANNECY"));
        EXPECT_EQ(sheet.Label2(0)->text(), QStringLiteral("OTHER"));
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(sheet.Label1(r)->text(), QStringLiteral("D'ANNE F%1").arg(r));
            EXPECT_EQ(sheet.Label2(r)->text(), QStringLiteral("OTHER F%1").arg(r));
        }
        dialogs.answerMessage(MessageAnswer::No);
        sheet.close();
    });
    TeamEncounterRunner runner(state_, nullptr, hooks());
    runner.run(bracketEncounterKey(38), {});
    EXPECT_EQ(dialogs.pending(), 0);
}

// A line-up window closed by its close box with nobody lined up gives the
// encounter up, saying why; the score sheet does not open.
TEST_F(TeamWindowsTest, ALineUpClosedEmptyGivesTheEncounterUp)
{
    platform::ScriptedDialogs dialogs;
    dialogs.driveWindow([](QDialog& dialog) { dialog.reject(); });
    dialogs.answerMessage(MessageAnswer::Ok);
    EXPECT_FALSE(runHandsOver());
    EXPECT_EQ(dialogs.windows(), QStringList{QStringLiteral("tableau::TeamLineUpWindow")});
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().at(0).text,
              QStringLiteral("La rencontre n'est pas ouverte : D'ANNECY n'a aucun combattant aligné."));
}

// A bout with one side empty is won by default by its present fighter: his
// box says so in words and cannot be typed into, the other is off, and the
// win counts as an ippon, until a click on the bout takes it back (the
// fighter cannot fight). A bout with both sides empty is no bout: a click
// on it says why instead of opening the board.
TEST_F(TeamWindowsTest, ABoutWithOneSideEmptyIsWonByDefaultUntilTakenBackAndOneWithNoneIsNoBout)
{
    platform::ScriptedDialogs dialogs;
    dialogs.driveWindow(compose({{0, "1"}, {1, "2"}, {2, "3"}}));
    dialogs.driveWindow(compose({{0, "1"}, {2, "3"}, {3, "4"}}));
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& sheet = dynamic_cast<EncounterSheetWindow&>(dialog);
        EXPECT_TRUE(sheet.Text1(0)->isEnabled());
        EXPECT_TRUE(sheet.Text1(7)->isEnabled());
        // Bout 2 D'Annecy's alone, bout 4 Dojo's alone, bout 5 nobody's.
        for (const auto& [box, word] : {std::pair{1, true}, std::pair{8, false}, std::pair{3, false}, std::pair{10, true}}) {
            EXPECT_EQ(sheet.Text1(box)->isEnabled(), word) << box;
            EXPECT_TRUE(sheet.Text1(box)->isReadOnly()) << box;
            EXPECT_EQ(sheet.Text1(box)->text(), word ? QStringLiteral("Par défaut") : QString()) << box;
        }
        EXPECT_FALSE(sheet.Text1(4)->isEnabled());
        EXPECT_FALSE(sheet.Text1(11)->isEnabled());
        EXPECT_EQ(sheet.Label5(0)->text(), QStringLiteral("1"));
        EXPECT_EQ(sheet.Label5(4)->text(), QStringLiteral("10"));
        EXPECT_EQ(sheet.Label5(1)->text(), QStringLiteral("1"));
        EXPECT_EQ(sheet.Label5(5)->text(), QStringLiteral("10"));

        dialogs.answerMessage(MessageAnswer::Ok);
        sheet.Label1(5)->clicked();
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.messages().at(0).text,
                  QStringLiteral("Le combat 5 n'a pas ses deux combattants : il ne se combat pas et ne prend pas de score."));
        // Bout 2 taken back: D'Annecy's fighter cannot fight.
        dialogs.answerMessage([](const platform::MessageRequest& request) {
            EXPECT_EQ(request.text, QStringLiteral("Combat 2 : D'ANNE F2 n'a pas d'adversaire ; il gagne par défaut, "
                                                   "compté comme un ippon. Retirer cette victoire, D'ANNE F2 ne "
                                                   "pouvant pas combattre ?"));
            EXPECT_EQ(request.buttons, platform::MessageButtons::YesNo);
            return MessageAnswer::Yes;
        });
        sheet.Label1(2)->clicked();
        EXPECT_EQ(sheet.Text1(1)->text(), QStringLiteral("Non combattu"));
        EXPECT_EQ(sheet.Label5(0)->text(), QStringLiteral("0"));
        EXPECT_EQ(sheet.Label5(4)->text(), QStringLiteral("0"));
        EXPECT_TRUE(boardNames_.isEmpty());
        boardScores_ = {{QStringLiteral("1000 "), QStringLiteral("0000 ")}};
        sheet.Label1(3)->clicked();
        EXPECT_EQ(boardNames_, QStringList{QStringLiteral("D'ANNE F3 v DOJO F3")});
        EXPECT_EQ(sheet.Label5(0)->text(), QStringLiteral("1"));
        dialogs.answerMessage(MessageAnswer::No);
        sheet.close();
    });
    EXPECT_FALSE(runHandsOver());
    EXPECT_EQ(dialogs.pending(), 0);
}

// Where on a bout won by default the operator clicks: the line of bout 2
// (D'Annecy's fighter alone, on the left) or bout 4 (Dojo's alone, on the
// right), on each of its parts.
struct DefaultLinePart {
    const char* name;
    int bout;
    std::function<QWidget*(EncounterSheetWindow&, int)> part;
};

void PrintTo(const DefaultLinePart& c, std::ostream* os)
{
    *os << c.name;
}

const DefaultLinePart kDefaultLineParts[] = {
    {"LeftAloneLeftWeight", 2, [](EncounterSheetWindow& s, int r) { return s.Label3(r); }},
    {"LeftAloneLeftFighter", 2, [](EncounterSheetWindow& s, int r) { return s.Label1(r); }},
    {"LeftAloneLeftBox", 2, [](EncounterSheetWindow& s, int r) { return s.Text1(r - 1); }},
    {"LeftAloneRightWeight", 2, [](EncounterSheetWindow& s, int r) { return s.Label4(r); }},
    {"LeftAloneEmptyRightFighter", 2, [](EncounterSheetWindow& s, int r) { return s.Label2(r); }},
    {"RightAlonePresentFighter", 4, [](EncounterSheetWindow& s, int r) { return s.Label2(r); }},
    {"RightAloneRightBox", 4, [](EncounterSheetWindow& s, int r) { return s.Text1(r + 6); }},
    {"RightAloneRightWeight", 4, [](EncounterSheetWindow& s, int r) { return s.Label4(r); }},
    {"RightAloneEmptyLeftFighter", 4, [](EncounterSheetWindow& s, int r) { return s.Label1(r); }},
    {"RightAloneLeftWeight", 4, [](EncounterSheetWindow& s, int r) { return s.Label3(r); }},
};

class DefaultWinLineTest : public TeamWindowsTest, public ::testing::WithParamInterface<DefaultLinePart> {};

// A click anywhere on the line of a bout won by default takes the win
// back, and a second one gives it back, whichever side the fighter stands.
TEST_P(DefaultWinLineTest, AClickAnywhereOnTheLineTakesTheWinBackAndGivesItBack)
{
    const DefaultLinePart& c = GetParam();
    platform::ScriptedDialogs dialogs;
    dialogs.driveWindow(compose({{0, "1"}, {1, "2"}, {2, "3"}}));
    dialogs.driveWindow(compose({{0, "1"}, {2, "3"}, {3, "4"}}));
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& sheet = dynamic_cast<EncounterSheetWindow&>(dialog);
        dialog.show();
        const int side = c.bout == 2 ? 0 : 1;
        QLineEdit* present = sheet.Text1(side == 0 ? c.bout - 1 : c.bout + 6);
        QLabel* victories = sheet.Label5(side);
        const QString fighter = c.bout == 2 ? QStringLiteral("D'ANNE F2") : QStringLiteral("DOJO F4");
        ASSERT_EQ(present->text(), QStringLiteral("Par défaut"));
        ASSERT_EQ(victories->text(), QStringLiteral("1"));
        QStringList asked;
        for (const char* shown : {"Non combattu", "Par défaut"}) {
            dialogs.answerMessage([&asked](const platform::MessageRequest& request) {
                asked << request.text;
                return MessageAnswer::Yes;
            });
            QWidget* part = c.part(sheet, c.bout);
            QTest::mouseClick(part, Qt::LeftButton, {}, part->rect().center());
            EXPECT_EQ(dialogs.pending(), 0) << shown;
            EXPECT_EQ(present->text(), QString::fromUtf8(shown));
            EXPECT_EQ(victories->text(), QString::fromUtf8(shown) == QStringLiteral("Par défaut") ? QStringLiteral("1")
                                                                                                : QStringLiteral("0"));
        }
        ASSERT_EQ(asked.size(), 2);
        EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Combat %1 : %2 n'a pas d'adversaire ; il gagne par défaut")
                                            .arg(c.bout)
                                            .arg(fighter)))
            << asked[0].toStdString();
        EXPECT_TRUE(asked[1].startsWith(QStringLiteral("Combat %1 : %2 n'a pas d'adversaire et ne combat pas")
                                            .arg(c.bout)
                                            .arg(fighter)))
            << asked[1].toStdString();
        EXPECT_TRUE(boardNames_.isEmpty()) << "no board for a bout without an opponent";
        dialogs.answerMessage(MessageAnswer::No);
        sheet.close();
    });
    EXPECT_FALSE(runHandsOver());
    EXPECT_EQ(dialogs.pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Parts, DefaultWinLineTest, ::testing::ValuesIn(kDefaultLineParts),
                         [](const ::testing::TestParamInfo<DefaultLinePart>& info) { return std::string(info.param.name); });

// The composition window opens with every fighter of a large club and its
// Sél. column in view: no scroll bar comes to move Sél. under the pointer.
TEST_F(TeamWindowsTest, TheLineUpOpensWithEveryFighterAndSelInView)
{
    QList<CategoryRow> rows;
    for (int k = 1; k <= 14; ++k)
        rows << fighter("GRAND F" + QByteArray::number(k), "GRAND CLUB", QByteArray::number((k - 1) % 7 + 1));
    test_category::writeCategory(folder_ + QStringLiteral("MSEN.DBF"), rows + clubs({"DOJO"}));
    auto e = TeamEncounter::open(bracketClass(folder_), QStringLiteral("GRAND CLUB"), QStringLiteral("DOJO"));
    ASSERT_TRUE(e.ok());
    ASSERT_TRUE(e.value().prepareTeam(0, true).ok());
    TeamComposition composition(e.value().database(), e.value().sexe(), e.value().team(0), e.value().slot(0), 5);
    TeamLineUpWindow window(composition, true, [](int, const QString& fallback) { return fallback; });
    window_check::showAtOpeningSize(window);
    QTableWidget* grid = window.DBGrid1();
    ASSERT_EQ(grid->rowCount(), 14);
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    const QRect viewport = grid->viewport()->rect();
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < 4; ++column)
            EXPECT_TRUE(viewport.contains(grid->visualRect(grid->model()->index(row, column))))
                << row << " " << column;
    }
    EXPECT_TRUE(window_check::nothingCut(window));
}

}  // namespace
