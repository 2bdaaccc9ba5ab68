// The technique window offscreen, reached as the technique-entry PC reaches
// it: a click on a competitor of the bracket, technique entry on and the
// fight clock off.

#include "platform/manual_clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/statistics/statistics_database.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/statistics/windows/technique_window.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/statistics/stat_fixture.h"
#include "tests/support/window_check.h"
#include "tests/tableau/window_look.h"
#include "tests/tableau/bracket/bracket_main_window.h"
#include "tests/tableau/tableau_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

using bracket_files::drawBytes;
using bracket_files::Fields;
using bracket_files::header;
using bracket_files::person;
using platform::MessageAnswer;

// Bracket fixture set up as the technique-entry PC sees it. Each test opens the technique window
// with a click on the bracket's first label, and `dialogs.driveWindow` runs the test's checks on
// the window while it is shown.
class TechniqueWindowTest : public tableau_test::BracketMainWindowTest {
protected:
    void SetUp() override
    {
        installBracket();
        // The bracket's statistics route builds the window on the shared state, the open draw file
        // and the sheet, and runs it modally. In a test, `driveWindow` takes that run over.
        bracket->routes().statistics = [this] {
            tableau::TechniqueWindow window(state, bracket->drawFile(), feuille.get());
            platform::Dialogs::exec(window);
        };
        feuille->Form_Initialize();
        feuille->resize(1200, 900);
        state.run.gModifAutorisee = true;
        state.classe.gSystemeTableau = true;
        state.classe.gDossierCategorie = folders.competition() + "/";
        state.classe.gPoidsCategorie = "-73";
        state.settings.gChrono = false;
        state.settings.gStatTechnique = true;
        // The stat folder is the competition folder, the same place the fixture file is written
        // below, so the window and the writer in the test open one STAT.mdb.
        state.settings.gDossierStat = folders.competition();
        stat_fixture::write(folders.competition() + "/STAT.mdb");

        std::map<int, Fields> given;
        // Eight competitors at odd indices 1 to 15 (s = 8 gives 2*8-1 = 15); index 193 takes the
        // header.
        for (int s = 1; s <= 8; ++s)
            given[2 * s - 1] = person(QByteArray("COMBATTANT ").append(QByteArray::number(s)).constData(), "CLUB");
        given[193] = header("  8");
        test_files::write(folders.competition() + "/MS3.TIV", drawBytes(given, 197));
        // Set before `Ouvre_Tableau` so that the bracket opened is MS3.TIV, written just above.
        state.classe.gCodeCategorie = "MS3";
        bracket->Ouvre_Tableau();
        bracket->Tableau_Click();
    }

    // A row of the scoreboard PC for `nom` in the fight being entered.
    void scoreboardRow(tableau::StatisticsDatabase& writer, const char* nom, int seconds)
    {
        tableau::StatisticsRow r;
        r.nom = QString::fromLatin1(nom).leftJustified(20);
        r.categ = "MS";
        r.poids = "-73";
        r.elapsedSeconds = seconds;
        r.point = "Waza";
        r.res = "0100 ";
        // `tour` comes from `gRecCombat`, which the bracket click sets, so each row is filed under
        // the fight shown in the window. The name is padded to 20 characters, as the board stores
        // it.
        r.tour = state.fight.gRecCombat;
        ASSERT_TRUE(writer.appendRow(r).ok());
    }

    QList<QStringList> stored()
    {
        auto db = platform::Database::open(folders.competition() + "/STAT.mdb", platform::Database::Mode::OpenExisting);
        QList<QStringList> rows;
        // Rows come back in insertion order, so the expected list follows the order the scoreboard
        // rows were appended.
        auto q = db.value().query("SELECT Nom, nmouvement, GAUCHE FROM DONNEES ORDER BY rowid");
        while (q.value().next())
            rows.append({q.value().value(0).toString().trimmed(), q.value().value(1).toString(),
                         q.value().value(2).toString()});
        return rows;
    }

};

TEST_F(TechniqueWindowTest, ABracketClickOpensTheWindowAndTechniquesAreAttached)
{
    bool shown = false;
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& w = dynamic_cast<tableau::TechniqueWindow&>(dialog);
        shown = true;
        // Labels show the names padded to 20 characters, as stored.
        EXPECT_EQ(w.Label1(0)->text(), "COMBATTANT 1        ");
        EXPECT_EQ(w.Label1(1)->text(), "COMBATTANT 2        ");
        EXPECT_FALSE(state.bracket.gRafraichirFeuille);
        EXPECT_EQ(w.Timer1()->interval(), 1000);
        EXPECT_TRUE(w.Option1(0)->isChecked());
        EXPECT_TRUE(w.Option2(0)->isChecked());
        ASSERT_EQ(w.List1()->count(), 3);

        // The scoreboard PC writes meanwhile; the next tick shows the rows.
        tableau::StatisticsDatabase writer(state);
        writer.Ouvre_Base_Stat();
        scoreboardRow(writer, "COMBATTANT 1", 20);
        scoreboardRow(writer, "COMBATTANT 1", 40);
        scoreboardRow(writer, "COMBATTANT 2", 30);
        // Calling the tick directly reads the rows without waiting the 1000 ms. The first grid
        // gets both of COMBATTANT 1's rows, and row 1 is the 40-second one, shown as 0:00:40.
        w.Timer1_Timer();
        EXPECT_EQ(w.DBGrid1(0)->rowCount(), 2);
        EXPECT_EQ(w.DBGrid1(1)->rowCount(), 1);
        EXPECT_EQ(w.DBGrid1(0)->item(1, 0)->text(), "0:00:40");

        // Class 2, F1 "G" for the first, Shift+F2 "D" for the second.
        w.List1()->setCurrentRow(1);
        ASSERT_EQ(w.List2()->count(), 3);
        // F1 on the class list sets `Option1(1)` ("G") for the first competitor. Shift+F1 sets
        // `Option2(1)` for the second, and Shift+F2 sets it back to `Option2(0)` ("D").
        QTest::keyClick(w.List1(), Qt::Key_F1);
        EXPECT_TRUE(w.Option1(1)->isChecked());
        QTest::keyClick(w.List1(), Qt::Key_F1, Qt::ShiftModifier);
        EXPECT_TRUE(w.Option2(1)->isChecked());
        QTest::keyClick(w.List2(), Qt::Key_F2, Qt::ShiftModifier);
        EXPECT_TRUE(w.Option2(0)->isChecked());
        QTest::keyClick(w.List2(), Qt::Key_F1, Qt::ControlModifier);  // selects nothing
        EXPECT_TRUE(w.Option2(0)->isChecked());

        w.List2()->setCurrentRow(1);  // Uchi mata
        // Return puts Uchi mata (stored as 11, side G) on the first grid's current row, the
        // 40-second one. Shift+Return puts it on COMBATTANT 2's row, side D. Ctrl+Return writes
        // nothing.
        QTest::keyClick(w.List2(), Qt::Key_Return);
        EXPECT_EQ(w.DBGrid1(0)->item(1, 2)->text(), "Uchi mata");
        QTest::keyClick(w.List2(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(w.List2(), Qt::Key_Return, Qt::ControlModifier);  // nothing

        // "Ne pas Rafraichir": an older row stays current and takes the technique.
        w.Check1()->click();
        // Frozen, the tick leaves the grid at two rows, so the 50-second row written next stays
        // out of view. Clicking row 0 makes the 20-second row current.
        EXPECT_TRUE(w.entry().frozen());
        scoreboardRow(writer, "COMBATTANT 1", 50);
        w.Timer1_Timer();
        EXPECT_EQ(w.DBGrid1(0)->rowCount(), 2);
        w.DBGrid1(0)->cellClicked(0, 0);
        w.List2()->setCurrentRow(0);  // O soto gari
        // Keypad Enter writes O soto gari (stored as 10) on the 20-second row. The next Return
        // meets a row that already holds a technique and asks; answering No leaves 10 in place.
        QTest::keyClick(w.List2(), Qt::Key_Enter, Qt::KeypadModifier);
        // A row holding a technique asks first: No writes nothing.
        dialogs.answerMessage(MessageAnswer::No);
        w.List2()->setCurrentRow(2);
        QTest::keyClick(w.List2(), Qt::Key_Return);
        w.Check1()->click();
        w.Timer1_Timer();
        // Unfrozen, the tick shows the 50-second row as a third row.
        EXPECT_EQ(w.DBGrid1(0)->rowCount(), 3);
        window_check::showAtOpeningSize(w);
        EXPECT_TRUE(window_check::nothingCut(w));
        window_check::keepPicture(w, QStringLiteral("frmstatistique"));
        w.reject();
    });
    bracket->Etiquette1_MouseDown(0, Qt::LeftButton);
    bracket->Etiquette1_Click(0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(dialogs.pending(), 0);
    // The refresh flags are set again once the window closes; while it was shown,
    // `gRafraichirFeuille` was false.
    EXPECT_TRUE(state.bracket.gRafraichirFeuille);
    EXPECT_TRUE(state.bracket.gRafraichirRep);
    // 20 s gets 10 G, 40 s gets 11 G, COMBATTANT 2 gets 11 D (GAUCHE 0), and the unseen 50-second
    // row keeps no technique and no side.
    EXPECT_EQ(stored(), (QList<QStringList>{{"COMBATTANT 1", "10", "1"},
                                            {"COMBATTANT 1", "11", "1"},
                                            {"COMBATTANT 2", "11", "0"},
                                            {"COMBATTANT 1", "0", ""}}));
}

TEST_F(TechniqueWindowTest, TheWindowWithRowsShowsEverythingInTheChosenLanguage)
{
    tableau_test::useShippedTexts(folders);
    tableau::StatisticsDatabase writer(state);
    writer.Ouvre_Base_Stat();
    const QStringList data = {"COMBATTANT 1", "COMBATTANT 2", "Te waza", "Ashi waza", "Osaekomi waza", "Seoi nage",
                              "Tai otoshi", "O soto gari", "Uchi mata", "Kesa gatame", "Waza", "0100", "G", "D"};
    // Each language gets its own pass: the column is offset from `kColonneFrancais`, and the
    // window opens again. The seconds differ by pass (20 and 21, 30 and 31), so the second pass
    // adds rows rather than repeating the first.
    for (int language : {0, 1}) {
        state.langue.gColLangue = tableau::LanguageState::kColonneFrancais + language;
        dialogs.driveWindow([&](QDialog& dialog) {
            auto& w = dynamic_cast<tableau::TechniqueWindow&>(dialog);
            scoreboardRow(writer, "COMBATTANT 1", 20 + language);
            scoreboardRow(writer, "COMBATTANT 2", 30 + language);
            w.Timer1_Timer();
            tableau_test::lookAt(folders, w, QStringLiteral("frmstatistique"), language, data);
            w.reject();
        });
        bracket->Etiquette1_MouseDown(0, Qt::LeftButton);
        bracket->Etiquette1_Click(0);
        EXPECT_EQ(dialogs.pending(), 0);
    }
}

}  // namespace
