#include "platform/print/recording_backend.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/pools/pool_bout_recorder.h"
#include "tableau/teams/encounter_save.h"
#include "tableau/teams/team_composition.h"
#include "tableau/teams/team_database.h"
#include "tableau/teams/team_reports.h"
#include "tableau/teams/windows/encounter_sheet_window.h"
#include "tableau/teams/windows/team_encounter_runner.h"
#include "tableau/teams/windows/team_encounter_services.h"
#include "tableau/teams/windows/team_line_up_window.h"
#include "tableau/teams/windows/team_report_printer.h"
#include "tests/support/child_test_process.h"
#include "tests/support/poppler.h"
#include "tests/tableau/teams/team_fixture.h"
#include "tests/support/window_check.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/window_look.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDriver>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <sqlite3.h>

using namespace tableau;
using namespace team_test;
using platform::MessageAnswer;

namespace {

// With JUDO_LOOK_AT set to a folder, the windows are grabbed there to be
// looked at.
void lookAt(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("JUDO_LOOK_AT");
    if (folder.isEmpty())
        return;
    window.resize(1000, 640);
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

class TeamWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path() + QLatin1Char('/');
        test_category::writeCategory(folder_ + QStringLiteral("MSEN.DBF"), clubs({"D'ANNECY", "DOJO", "OTHER"}));
        state_.classe.gCodeCategorie = QStringLiteral("MS8");
        state_.classe.gDossierCategorie = folder_;
        state_.classe.gSystemeTableau = true;
        state_.settings.gCouleurFond = 255;
        state_.run.gModifAutorisee = true;
        state_.fight.gEquipe1 = QStringLiteral("D'ANNECY ");
        state_.fight.gEquipe2 = QStringLiteral("DOJO");
    }

    TeamEncounterRunner::Hooks hooks()
    {
        TeamEncounterRunner::Hooks h;
        h.scoreboard = [this](const EncounterSheet& sheet, int row) -> std::optional<std::pair<QString, QString>> {
            boardNames_ << sheet.rows[std::size_t(row)].fighter[0] + QStringLiteral(" v ") +
                               sheet.rows[std::size_t(row)].fighter[1];
            if (boardScores_.empty())
                return std::nullopt;  // closed without a result
            auto next = boardScores_.front();
            boardScores_.pop_front();
            return next;
        };
        h.printersAvailable = [] { return false; };
        h.mainCaption = [] { return QStringLiteral("Tab Coupe des clubs"); };
        return h;
    }

    // The composition window of a team: bout numbers typed in the grid.
    static platform::ScriptedDialogs::WindowDriver compose(const QList<std::pair<int, QString>>& cats)
    {
        return [cats](QDialog& dialog) {
            auto& window = dynamic_cast<TeamLineUpWindow&>(dialog);
            EXPECT_EQ(window.DBGrid1()->rowCount(), 5);
            for (const auto& [row, cat] : cats)
                window.DBGrid1()->item(row, 2)->setText(cat);
            lookAt(window, QStringLiteral("frmcompose_equipe"));
            window.Command1()->click();
        };
    }

    // Runs encounter " 37"; whether a result was handed on.
    bool runHandsOver()
    {
        bool handed = false;
        TeamEncounterRunner runner(state_, nullptr, hooks());
        runner.run(bracketEncounterKey(37), [&](int, const EncounterTotals&) {
            handed = true;
            return platform::Status{};
        });
        return handed;
    }

    QTemporaryDir dir_;
    QString folder_;
    TableauState state_;
    QStringList boardNames_;
    std::deque<std::pair<QString, QString>> boardScores_;
};

TEST_F(TeamWindowsTest, AnEncounterIsComposedFoughtPrintedAndSaved)
{
    platform::ScriptedDialogs dialogs;
    dialogs.driveWindow(compose({{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}, {4, "0"}}));
    dialogs.driveWindow(compose({{0, "2"}, {1, "1"}, {2, "3"}, {3, "4"}, {4, "5"}}));
    QString pdfText;
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& sheet = dynamic_cast<EncounterSheetWindow&>(dialog);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Score"));
        EXPECT_EQ(sheet.Label1(0)->text(), QStringLiteral("D'ANNECY"));
        EXPECT_EQ(sheet.Label2(0)->text(), QStringLiteral("DOJO"));
        EXPECT_EQ(sheet.Label1(1)->text(), QStringLiteral("D'ANNE F1"));
        EXPECT_EQ(sheet.Label2(1)->text(), QStringLiteral("DOJO F2"));
        EXPECT_EQ(sheet.Label3(1)->text(), QStringLiteral("-61"));
        EXPECT_EQ(sheet.Label1(5)->text(), QString());
        EXPECT_FALSE(sheet.Label1(6)->isVisibleTo(&sheet));
        EXPECT_FALSE(sheet.Text1(12)->isVisibleTo(&sheet));
        EXPECT_EQ(sheet.Label5(0)->text(), QStringLiteral("0"));
        EXPECT_GE(sheet.Label1(1)->font().pointSizeF(), 1.0);

        boardScores_ = {{QStringLiteral("1000 "), QStringLiteral("0000 ")}};
        sheet.Label1(1)->clicked();
        EXPECT_EQ(sheet.Text1(0)->text(), QStringLiteral("1000 "));
        sheet.Label1(2)->clicked();  // the board closes without a result
        EXPECT_EQ(sheet.Text1(1)->text(), QString());
        sheet.Text1(2)->setText(QStringLiteral("0100"));
        sheet.Text1(11)->setText(QStringLiteral("1000"));
        EXPECT_EQ(sheet.Label5(0)->text(), QStringLiteral("2"));
        EXPECT_EQ(sheet.Label5(1)->text(), QStringLiteral("1"));
        EXPECT_EQ(sheet.Label5(4)->text(), QStringLiteral("17"));
        EXPECT_EQ(sheet.Label5(5)->text(), QStringLiteral("10"));

        lookAt(sheet, QStringLiteral("frmcomp_equipe"));
        dialogs.answerMessage(MessageAnswer::Ok);  // where the PDF is
        sheet.Command1(1)->click();
        const QString found = QDir(folder_).entryList({QStringLiteral("*.pdf")}).value(0);
        ASSERT_FALSE(found.isEmpty());
        if (test_poppler::installed()) {
            auto text = test_poppler::run(QStringLiteral("pdftotext"),
                                          {QStringLiteral("-layout"), QDir(folder_).filePath(found), QStringLiteral("-")});
            ASSERT_TRUE(text.has_value());
            pdfText = QString::fromUtf8(*text);
            if (!qEnvironmentVariable("JUDO_LOOK_AT").isEmpty())
                QFile::copy(QDir(folder_).filePath(found), QDir(qEnvironmentVariable("JUDO_LOOK_AT")).filePath(found));
        }
        dialogs.answerMessage(MessageAnswer::Yes);  // Sauvegarder
        sheet.Label1(0)->clicked();
    });
    std::optional<std::pair<int, EncounterTotals>> handed;
    TeamEncounterRunner runner(state_, nullptr, hooks());
    runner.run(bracketEncounterKey(37), [&](int winner, const EncounterTotals& totals) {
        handed = {winner, totals};
        return platform::Status{};
    });
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(boardNames_, (QStringList{"D'ANNE F1 v DOJO F2", "D'ANNE F2 v DOJO F1"}));
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->first, 0);
    EXPECT_EQ(handed->second.points, (std::array<int, 2>{17, 10}));
    EXPECT_EQ(state_.fight.gEquipe1, QStringLiteral("D'ANNECY"));
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[1].text, QStringLiteral("Sauvegarder: "));

    // "Rencontre": every encounter, the fighters' recap, then the class's
    // places read from its bracket, three documents. The class's bracket of
    // two teams, its final won by the upper team.
    repechage_draws::HandDraw bracket = repechage_draws::drawOf(2);
    bracket.at(1) = repechage_draws::competitor(1, "D'ANNECY");
    bracket.at(65) = repechage_draws::competitor(2, "DOJO");
    bracket.play(0, 6);
    bracket.at(193).code = " 2";
    bracket.writeTo(folder_ + QStringLiteral("MS8.tiv"), 197);
    dialogs.answerMessage(MessageAnswer::Ok);
    runner.printAll();
    EXPECT_TRUE(dialogs.messages().last().text.contains(QStringLiteral("MS8EQ rencontres.pdf")));
    EXPECT_TRUE(dialogs.messages().last().text.contains(QStringLiteral("MS8EQ recap.pdf")));
    EXPECT_TRUE(dialogs.messages().last().text.contains(QStringLiteral("MS8EQ classement.pdf")))
        << dialogs.messages().last().text.toStdString();
    if (test_poppler::installed()) {
        auto places = test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"),
                                                                      folder_ + QStringLiteral("MS8EQ classement.pdf"),
                                                                      QStringLiteral("-")});
        ASSERT_TRUE(places.has_value());
        const QString text = QString::fromUtf8(*places);
        EXPECT_TRUE(text.contains(QStringLiteral("Classement"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("1 - D'ANNECY C01"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("2 - DOJO C02"))) << text.toStdString();
    }
    if (test_poppler::installed()) {
        auto recap = test_poppler::run(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-layout"), folder_ + QStringLiteral("MS8EQ recap.pdf"), QStringLiteral("-")});
        ASSERT_TRUE(recap.has_value());
        const QString text = QString::fromUtf8(*recap);
        EXPECT_TRUE(text.contains(QStringLiteral("D'ANNE F1"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("DOJO F5"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("OTHER"))) << text.toStdString();
    }

    if (!pdfText.isEmpty()) {
        for (const char* name : {"D'ANNE F1", "D'ANNE F2", "D'ANNE F3", "D'ANNE F4", "DOJO F1", "DOJO F5", "1000"})
            EXPECT_TRUE(pdfText.contains(QLatin1String(name))) << name << pdfText.toStdString();
        EXPECT_FALSE(pdfText.contains(QStringLiteral("D'ANNE F5"))) << pdfText.toStdString();
        EXPECT_FALSE(pdfText.contains(QStringLiteral("OTHER"))) << pdfText.toStdString();
        EXPECT_TRUE(pdfText.contains(QStringLiteral("Coupe des clubs")));
    }
    auto db = platform::Database::open(folder_ + QStringLiteral("MS8EQ.mdb"), platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok());
    EXPECT_EQ(value(db.value(), QStringLiteral("SELECT count(*) FROM equipecbt WHERE Reference = ' 37'")).toInt(), 5);
    EXPECT_EQ(value(db.value(), QStringLiteral("SELECT Score1 FROM Combattants1 WHERE Nom = 'D''ANNE F2'")).toString(),
              QStringLiteral("0000"));
    EXPECT_EQ(value(db.value(), QStringLiteral("SELECT Cat1 FROM Combattants1 WHERE Nom = 'D''ANNE F5'")).toString(),
              QStringLiteral(" "));
}

TEST_F(TeamWindowsTest, NoWritesNothingAndATieCarriesNoWinnerOver)
{
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        platform::ScriptedDialogs dialogs;
        if (answer == MessageAnswer::No) {
            dialogs.driveWindow(compose({{0, "1"}}));
            dialogs.driveWindow(compose({{0, "1"}}));
        } else {
            dialogs.driveWindow([](QDialog& d) { d.accept(); });
            dialogs.driveWindow([](QDialog& d) { d.accept(); });
        }
        dialogs.driveWindow([&](QDialog& dialog) {
            auto& sheet = dynamic_cast<EncounterSheetWindow&>(dialog);
            sheet.Text1(0)->setText(QStringLiteral("1000"));
            sheet.Text1(7)->setText(answer == MessageAnswer::No ? QStringLiteral("0000") : QStringLiteral("1000"));
            dialogs.answerMessage(answer);
            if (answer == MessageAnswer::Yes)
                dialogs.answerMessage(MessageAnswer::Ok);  // no winner
            sheet.reject();
        });
        EXPECT_FALSE(runHandsOver());
        EXPECT_EQ(dialogs.pending(), 0);
        auto db = platform::Database::open(folder_ + QStringLiteral("MS8EQ.mdb"), platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(db.ok());
        EXPECT_EQ(value(db.value(), QStringLiteral("SELECT count(*) FROM equipecbt")).toInt(),
                  answer == MessageAnswer::No ? 0 : 5);
    }
}

TEST_F(TeamWindowsTest, WithoutTheRightTheSheetOpensButNothingIsStoredOrPrinted)
{
    state_.run.gModifAutorisee = false;
    platform::ScriptedDialogs dialogs;
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& sheet = dynamic_cast<EncounterSheetWindow&>(dialog);
        EXPECT_FALSE(sheet.Command1(0)->isEnabled());
        EXPECT_FALSE(sheet.Command1(1)->isEnabled());
        sheet.Text1(0)->setText(QStringLiteral("1000"));
        sheet.close();
    });
    EXPECT_FALSE(runHandsOver());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.windows(), (QList<QString>{QStringLiteral("tableau::EncounterSheetWindow")}));
}

TEST_F(TeamWindowsTest, TheCompositionGridIsReadOnlyWithoutTheRightAndRefusesLongValues)
{
    auto e = TeamEncounter::open(bracketClass(folder_), QStringLiteral("DOJO"), QStringLiteral("OTHER"));
    ASSERT_TRUE(e.ok());
    ASSERT_TRUE(e.value().prepareTeam(0, true).ok());
    TeamComposition composition(e.value().database(), e.value().sexe(), e.value().team(0), e.value().slot(0));
    auto texts = [](int, const QString& fallback) { return fallback; };
    {
        TeamLineUpWindow window(composition, false, texts);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Composition d'une equipe"));
        EXPECT_EQ(window.Label1()->text(), QStringLiteral("DOJO"));
        EXPECT_FALSE(window.DBGrid1()->item(0, 2)->flags() & Qt::ItemIsEditable);
    }
    platform::ScriptedDialogs dialogs;
    dialogs.answerMessage(MessageAnswer::Ok);
    TeamLineUpWindow window(composition, true, texts);
    EXPECT_TRUE(window.DBGrid1()->item(0, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(window.DBGrid1()->item(0, 0)->flags() & Qt::ItemIsEditable);
    window.DBGrid1()->item(0, 2)->setText(QStringLiteral("3"));
    EXPECT_EQ(window.DBGrid1()->item(0, 3)->checkState(), Qt::Checked);
    window.DBGrid1()->item(0, 2)->setText(QStringLiteral("12345"));
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(window.DBGrid1()->item(0, 2)->text(), QStringLiteral("3"));
    window.DBGrid1()->cellDoubleClicked(0, 0);
    EXPECT_TRUE(window.DBGrid1()->item(0, 0)->flags() & Qt::ItemIsEditable);
    window.DBGrid1()->item(0, 0)->setText(QStringLiteral("DOJO UN"));
    EXPECT_FALSE(window.DBGrid1()->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(composition.rows().value().first().nom, QStringLiteral("DOJO UN"));
}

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

// A bout with an empty side is neither fought nor scored: its boxes are
// off, and a click on its fighter says why instead of opening the board.
TEST_F(TeamWindowsTest, ABoutWithAnEmptySideCannotBeFoughtOrScored)
{
    platform::ScriptedDialogs dialogs;
    dialogs.driveWindow(compose({{0, "1"}, {1, "2"}, {2, "3"}}));
    dialogs.driveWindow(compose({{0, "1"}, {2, "3"}, {3, "4"}}));
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& sheet = dynamic_cast<EncounterSheetWindow&>(dialog);
        EXPECT_TRUE(sheet.Text1(0)->isEnabled());
        EXPECT_TRUE(sheet.Text1(7)->isEnabled());
        for (int r : {2, 4, 5}) {
            EXPECT_FALSE(sheet.Text1(r - 1)->isEnabled()) << r;
            EXPECT_FALSE(sheet.Text1(r + 6)->isEnabled()) << r;
        }
        dialogs.answerMessage(MessageAnswer::Ok);
        sheet.Label1(2)->clicked();
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.messages().at(0).text,
                  QStringLiteral("Le combat 2 n'a pas ses deux combattants : il ne se combat pas et ne prend pas de score."));
        EXPECT_TRUE(boardNames_.isEmpty());
        boardScores_ = {{QStringLiteral("1000 "), QStringLiteral("0000 ")}};
        sheet.Label1(3)->clicked();
        EXPECT_EQ(boardNames_, QStringList{QStringLiteral("D'ANNE F3 v DOJO F3")});
        dialogs.answerMessage(MessageAnswer::No);
        sheet.close();
    });
    EXPECT_FALSE(runHandsOver());
    EXPECT_EQ(dialogs.pending(), 0);
}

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

// Another PC saving an encounter while this one prints it: a print made while
// the save has deleted the old rows, or written the new ones, but committed
// nothing shows the old rows whole; one made after shows the new rows whole;
// never a mix. The saving process stops at each of these points until the
// test has printed and tells it to go on.
constexpr int kSaves = 10;
constexpr char kDeleted[] = "DELETED";
constexpr char kInserted[] = "INSERTED";
constexpr char kSaved[] = "SAVED";

// The fighters of save `save`, as the print lists them.
QStringList savedFighters(int save)
{
    QStringList names;
    for (int r = 1; r <= 7; ++r)
        names << QStringLiteral("S%1 %2").arg(save).arg(r);
    return names;
}

// The fighters the encounter print shows, in their order.
QStringList printedFighters(const platform::ReportRegistry& registry, const QString& path)
{
    platform::ReportSettings settings = TeamReports::encounterSettings(path, bracketEncounterKey(37), QString());
    QStringList names;
    settings.recordSelection = [&names](const platform::ReportRecord& r) {
        if (r.value(QStringLiteral("REFERENCE")) == QStringLiteral(" 37"))
            names << r.value(QStringLiteral("NOM1")).trimmed();
        return false;
    };
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    const platform::Status printed = registry.run(TeamReports::kRencontre, settings, canvas);
    EXPECT_TRUE(printed.ok()) << printed.error().message.toStdString();
    return names;
}

TEST(TeamReportsTwoProcesses, APrintShowsTheOldOrTheNewRowsNeverAMix)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("MS8EQ.mdb"));
    {
        auto db = Base_Equipe::open(dir.path(), QStringLiteral("MS8"), true);
        ASSERT_TRUE(db.ok());
    }
    test_support::ChildTestProcess child(QStringLiteral("TeamReportsTwoProcesses.DISABLED_SavesOnCue"),
                                         {{QStringLiteral("TEAM_DATABASE"), path}});
    ASSERT_TRUE(child.ready()) << child.output();
    platform::ReportRegistry registry;
    TeamReports::addReports(registry);
    EXPECT_EQ(printedFighters(registry, path).join(u',').toStdString(), savedFighters(0).join(u',').toStdString());
    for (int save = 1; save <= kSaves; ++save) {
        for (const char* point : {kDeleted, kInserted, kSaved}) {
            const std::string expected = std::string(point) + ' ' + std::to_string(save);
            ASSERT_EQ(child.waitForLine(point).toStdString(), expected) << child.output();
            EXPECT_EQ(printedFighters(registry, path).join(u',').toStdString(),
                      savedFighters(point == kSaved ? save : save - 1).join(u',').toStdString())
                << expected;
            child.send("go on");
        }
    }
    child.stop();
}

// The save being made, for the points where the saving process stops.
int currentSave = 0;

// pause_at(point): says where the save stands and waits for a line from the
// test. At the end of the input the test has gone: go on all the same.
void pauseAt(const char* point)
{
    std::printf("%s %d\n", point, currentSave);
    std::fflush(stdout);
    char line[32];
    static_cast<void>(std::fgets(line, sizeof line, stdin));
}

void pauseAtFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    pauseAt(reinterpret_cast<const char*>(sqlite3_value_text(arguments[0])));
    sqlite3_result_null(context);
}

TEST(TeamReportsTwoProcesses, DISABLED_SavesOnCue)
{
    const QString path = qEnvironmentVariable("TEAM_DATABASE");
    auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok());
    EncounterSheet sheet;
    sheet.tailleEquipe = 8;
    sheet.teams = {QStringLiteral("A"), QStringLiteral("B")};
    auto save = [&](int n) {
        currentSave = n;
        const QStringList names = savedFighters(n);
        for (int r = 1; r <= 7; ++r)
            sheet.rows[std::size_t(r)].fighter = {names.at(r - 1), QString()};
        return rewriteBoutRows(db.value(), bracketEncounterKey(37), sheet);
    };
    ASSERT_TRUE(save(0).ok());
    // Inside the save's transaction, which holds only the write
    // reservation until its commit: readers still read the file.
    const QVariant handle = db.value().connection().driver()->handle();
    ASSERT_STREQ(handle.typeName(), "sqlite3*");
    ASSERT_EQ(sqlite3_create_function(*static_cast<sqlite3* const*>(handle.constData()), "pause_at", 1, SQLITE_UTF8,
                                      nullptr, pauseAtFunction, nullptr, nullptr),
              SQLITE_OK);
    for (const QString& trigger :
         {QStringLiteral("CREATE TEMP TRIGGER deleted AFTER DELETE ON main.equipecbt "
                         "WHEN rtrim(OLD.Nom1) LIKE '% 7' BEGIN SELECT pause_at('%1'); END")
              .arg(QLatin1String(kDeleted)),
          QStringLiteral("CREATE TEMP TRIGGER inserted AFTER INSERT ON main.equipecbt "
                         "WHEN rtrim(NEW.Nom1) LIKE '% 7' BEGIN SELECT pause_at('%1'); END")
              .arg(QLatin1String(kInserted))}) {
        const platform::Status made = db.value().exec(trigger);
        ASSERT_TRUE(made.ok()) << made.error().message.toStdString();
    }
    std::printf("\n%s\n", test_support::kChildReady);
    std::fflush(stdout);
    for (int n = 1; n <= kSaves; ++n) {
        const platform::Status saved = save(n);
        ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
        pauseAt(kSaved);
    }
    test_support::announceAndWaitForStdinToClose();
}

}  // namespace

namespace {

class RecordingRecorder : public PoolBoutRecorder {
public:
    PoolOutcome recordPoolResult(const QString& score1, const QString& score2, bool firstWon) override
    {
        calls << QStringLiteral("%1 %2 %3").arg(score1, score2).arg(firstWon ? 1 : 0);
        return std::nullopt;
    }
    QStringList calls;
};

TEST_F(TeamWindowsTest, APoolEncounterIsSavedUnderItsOwnKeyAndGoesToThePool)
{
    state_.classe.gSystemeTableau = false;
    state_.classe.gPoidsCategorie = QStringLiteral("EQU ");
    state_.classe.gLibelleEquipe = QStringLiteral("EQU");
    state_.poule.gPouleCourante = 10;
    state_.fight.gPlace1 = 1;
    state_.fight.gPlace2 = 2;
    {
        auto pool = platform::Database::open(folder_ + QStringLiteral("MS8.mdb"), platform::Database::Mode::CreateIfMissing);
        ASSERT_TRUE(pool.ok());
        ASSERT_TRUE(pool.value().exec(QStringLiteral("CREATE TABLE Poule (Nom TEXT(20))")).ok());
    }
    platform::ScriptedDialogs dialogs;
    dialogs.driveWindow(compose({{0, "1"}}));
    dialogs.driveWindow(compose({{0, "1"}}));
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& sheet = dynamic_cast<EncounterSheetWindow&>(dialog);
        sheet.Text1(0)->setText(QStringLiteral("0200"));
        dialogs.answerMessage(MessageAnswer::Yes);
        sheet.close();
    });
    TeamEncounterServices services(state_, nullptr, hooks(), {});
    RecordingRecorder recorder;
    services.showPoolEncounter(PoolBoardBout{}, recorder);
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("1v10 0v0 1")});
    auto db = platform::Database::open(folder_ + QStringLiteral("MS8.mdb"), platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok());
    EXPECT_EQ(value(db.value(), QStringLiteral("SELECT count(*) FROM equipecbt WHERE Reference = 'PA12'")).toInt(), 5);
    EXPECT_FALSE(QFile::exists(folder_ + QStringLiteral("MS8EQ.mdb")));
}

// Both teams' composition windows and the score sheet with a bout fought,
// in the shipped texts of each language, at their opening size.
TEST_F(TeamWindowsTest, TheCompositionAndTheScoreSheetShowEverythingInTheChosenLanguage)
{
    tableau_test::TableauFolders folders;
    tableau_test::useShippedTexts(folders);
    state_.settings.gDossierSysteme = folders.system();
    const QStringList data = {"D'ANNECY", "DOJO", "D'ANNE F1", "D'ANNE F2", "D'ANNE F3", "D'ANNE F4", "D'ANNE F5",
                              "DOJO F1", "DOJO F2", "DOJO F3", "DOJO F4", "DOJO F5", "D'ANNECY / DOJO",
                              "-61", "-62", "-63", "-64", "-65"};
    for (int language : {0, 1}) {
        state_.langue.gColLangue = tableau::LanguageState::kColonneFrancais + language;
        platform::ScriptedDialogs dialogs;
        const auto compose = [&](QDialog& dialog) {
            auto& window = dynamic_cast<TeamLineUpWindow&>(dialog);
            for (int row = 0; row < window.DBGrid1()->rowCount(); ++row)
                window.DBGrid1()->item(row, 2)->setText(QString::number(row + 1));
            tableau_test::lookAt(folders, window, QStringLiteral("frmcompose_equipe"), language, data);
            window.Command1()->click();
        };
        dialogs.driveWindow(compose);
        dialogs.driveWindow(compose);
        dialogs.driveWindow([&](QDialog& dialog) {
            auto& sheet = dynamic_cast<EncounterSheetWindow&>(dialog);
            boardScores_ = {{QStringLiteral("1000 "), QStringLiteral("0000 ")}};
            sheet.Label1(1)->clicked();
            sheet.Text1(2)->setText(QStringLiteral("0100"));
            sheet.Text1(11)->setText(QStringLiteral("0010H"));
            tableau_test::lookAt(folders, sheet, QStringLiteral("frmcomp_equipe"), language, data);
            dialogs.answerMessage(MessageAnswer::No);
            sheet.close();
        });
        TeamEncounterRunner runner(state_, nullptr, hooks());
        runner.run(bracketEncounterKey(37), [](int, const EncounterTotals&) { return platform::Status{}; });
        EXPECT_EQ(dialogs.pending(), 0);
        QFile::remove(folder_ + QStringLiteral("MS8EQ.mdb"));
    }
}

}  // namespace
