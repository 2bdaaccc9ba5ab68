#pragma once
// A mat's two PCs in one test: the table PC that records, and a second PC
// (the table's second screen, or a display for the public) that shows the
// same class. Each is Tableau as it first starts on its shipped settings,
// in folders of its own (its Tableau.ini, its system folder with the
// shipped weight table); the second opens the classes of the table PC's
// competition folder, as a PC on a shared disk does. What both do on a
// pool sheet: a bout typed in, hand ranks, an encounter of a team pool with
// its first bout fought on the board.
//
// The second PC's dialog seam is installed last: from its construction it
// answers the boxes and windows of both PCs. Header-only test support; one
// UI thread.

#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tableau/teams/windows/encounter_sheet_window.h"
#include "tableau/teams/windows/team_line_up_window.h"
#include "tests/suite/team_day.h"
#include "tests/support/test_files.h"
#include "tests/tableau/shipped_tableau.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace second_pc {

using platform::MessageAnswer;

// The men seniors' shipped weight classes: a pool of four (-66) and the
// clubs' team class (EQU, the eighth).
inline constexpr int kFour = 2;
inline constexpr int kTeams = 8;

inline const QStringList kFourNames = {"ARNAUD Leo", "BLANC Yves", "CARON Noel", "DUMAS Eric"};
inline const QStringList kClubs = {team_day::kMarseille, team_day::kBordeaux, team_day::kStrasbourg};

// The shipped weight table into a PC's system folder.
inline void writeShippedWeights(const tableau_test::TableauFolders& folders)
{
    test_files::write(folders.system() + QStringLiteral("catpoids.dbf"),
                      test_dbf::table(test_dbf::kCatpoidsFields, team_day::shippedWeightRows()));
}

// The competition of the mat: the category file with the clubs' fighters
// and the pool of four, the pool of four (MS2) and the team pool of three
// clubs (MS8), nothing fought.
inline void writeCompetition(const tableau_test::ShippedTableau& table)
{
    QList<test_category::CategoryRow> rows = team_day::categoryRows(team_day::seniors());
    QList<pool_test::Fighter> four;
    for (int k = 0; k < kFourNames.size(); ++k) {
        rows << test_category::CategoryRow{{"PDS", QByteArray::number(kFour)}, {"NOM", kFourNames[k].toLatin1()},
                                           {"IR", "IDF"},   {"DEP", "75"},    {"PI", "3"},
                                           {"PN", "0"},     {"XTYPE", "Q"},   {"SEXE", "M"},
                                           {"AGE", "S"},    {"NPOIDS", "-66"}};
        pool_test::Fighter f;
        f.poule = QStringLiteral("1");
        f.place = QString::number(k + 1);
        f.nom = kFourNames[k];
        f.pds = QString::number(kFour);
        four << f;
    }
    test_category::writeCategory(table.competition("MSEN.DBF"), rows);
    test_files::write(table.competition("MSen.par"), "OPEN DE LYON\r\n15/06/2025 LYON\r\n");
    pool_test::writePoolDatabase(table.competition("MS2.mdb"), four);
    pool_test::writePoolDatabase(table.competition("MS8.mdb"), pool_test::teamPool(kClubs, kTeams));
}

// The competition of a team day run as a bracket: the category file of six
// clubs, their title file and the men seniors' team class (MS8) as the
// draw spreads the six clubs in a bracket.
inline void writeTeamBracket(const tableau_test::ShippedTableau& table)
{
    writeShippedWeights(table.folders);
    test_category::writeCategory(table.competition("MSEN.DBF"), team_day::categoryRows(team_day::seniors()));
    test_files::write(table.competition("MSen.par"), "COUPE DES CLUBS\r\n15/06/2025 LYON\r\n");
    team_day::bracketDraw().writeTo(table.competition("MS8.tiv"), 197);
}

// The table PC started in `language` with the fight clock and "Equipe"
// ticked, on the competition, the team pool of three clubs chosen.
inline void startOnTheTeamPool(tableau_test::ShippedTableau& table, int language)
{
    writeShippedWeights(table.folders);
    writeCompetition(table);
    table.start(language, true);
    table.chooseClass(kTeams);
    ASSERT_TRUE(table.state.classe.isTeamClass());
    ASSERT_EQ(table.pools().sheet().poolSize(), 3);
}

class SecondPc : public tableau_test::ShippedTableau {
public:
    // Starts in `language` beside `table` (already started), opening the
    // classes of its competition folder.
    void startBeside(const tableau_test::ShippedTableau& table, int language, bool teams)
    {
        writeShippedWeights(folders);
        start(language, teams);
        state.classe.gDossierCategorie = table.folders.competition() + QLatin1Char('/');
    }

    // "Rafraichier Ecran" ticked in the parameters window, as the operator
    // of a PC that must show what another writes does.
    void tickRefresh()
    {
        dialogs.driveWindow([](QDialog& shown) {
            auto& parameters = dynamic_cast<tableau::ParametersWindow&>(shown);
            QCheckBox* refresh = parameters.Check1(tableau::ParametersModel::Rafraichir);
            ASSERT_FALSE(refresh->isChecked());
            refresh->click();
            shown.reject();  // closing writes the settings
        });
        choose(tableau::Menu::param);
        ASSERT_TRUE(state.settings.gRafraichir);
    }
};

// A score cell of the pool shown typed as the keyboard does, then Enter.
inline void type(tableau_test::ShippedTableau& pc, int i, int j, const QString& text)
{
    QLineEdit* cell = pc.sheet().Text3(10 * i + j);
    cell->setFocus();
    cell->selectAll();
    QTest::keyClicks(cell, text);
    QTest::keyClick(cell, Qt::Key_Return);
}

// A bout of the pool shown chosen by its fight-order label.
inline void chooseBout(tableau_test::ShippedTableau& pc, int label)
{
    QTest::mouseClick(pc.sheet().Label3(label), Qt::LeftButton);
}

// A bout chosen, both cells typed, ENREGISTRER.
inline void typeBout(tableau_test::ShippedTableau& pc, int label, int winner, int loser, const char* won,
                     const char* lost)
{
    chooseBout(pc, label);
    ASSERT_TRUE(pc.pools().sheet().typedEntryPending()) << label;
    type(pc, winner, loser, QLatin1String(won));
    type(pc, loser, winner, QLatin1String(lost));
    pc.mainWindow().Command9()->click();
}

// The ranks typed into the boxes as a scanner types them, between
// "Modifier Classement" and "Enregistrer Classement"; an empty text leaves
// its box as it is.
inline void typeRanks(tableau_test::ShippedTableau& pc, const QStringList& ranks)
{
    pc.mainWindow().Command10(0)->click();
    for (int k = 0; k < ranks.size(); ++k) {
        if (ranks[k].isEmpty())
            continue;
        QLineEdit* box = pc.sheet().Text4(k);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, ranks[k]);
    }
    pc.mainWindow().Command10(1)->click();
}

// The next club's line-up window: every fighter of a weight the class
// fights ticked. `dialogs` is the seam that answers (the last PC's).
inline void lineUpClub(platform::ScriptedDialogs& dialogs)
{
    dialogs.driveWindow([](QDialog& shown) {
        auto& window = dynamic_cast<tableau::TeamLineUpWindow&>(shown);
        QTableWidget* grid = window.DBGrid1();
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (team_day::seniors().weightCode(grid->item(row, 1)->text()) <= team_day::seniors().bouts)
                grid->item(row, 3)->setCheckState(Qt::Checked);
        }
        window.Command1()->click();
    });
}

// Both clubs of the next encounter line up.
inline void lineUpBothClubs(platform::ScriptedDialogs& dialogs)
{
    lineUpClub(dialogs);
    lineUpClub(dialogs);
}

// The bouts typed into an open score sheet as the keyboard types them, one
// character a bout from bout 1: '1' won by team 1 by ippon ("1000" against
// "0000"), '2' by team 2, 'd' drawn ("0000" against "0000"), '-' left as it
// stands.
inline void typeBouts(tableau::EncounterSheetWindow& sheet, const QString& bouts)
{
    for (int r = 1; r <= bouts.size(); ++r) {
        const QChar bout = bouts.at(r - 1);
        if (bout == QLatin1Char('-'))
            continue;
        for (const auto& [box, side] : {std::pair{r - 1, QLatin1Char('1')}, std::pair{r + 6, QLatin1Char('2')}}) {
            QLineEdit* typed = sheet.Text1(box);
            typed->setFocus();
            typed->selectAll();
            QTest::keyClicks(typed, bout == side ? QStringLiteral("1000") : QStringLiteral("0000"));
        }
    }
}

// The bouts of an open score sheet not fought yet, in bout order, typed as
// won by ippon by team 1 or team 2, one after the other until the bouts
// left cannot change who wins: the encounter is decided.
inline void typeUntilDecided(tableau::EncounterSheetWindow& sheet, bool firstTeamWins)
{
    for (int r = 1; r <= tableau::kEncounterRows && !sheet.sheet().winner(); ++r) {
        if (sheet.sheet().boutUnfought(r))
            typeBouts(sheet, QString(r - 1, QLatin1Char('-')) + (firstTeamWins ? QLatin1Char('1') : QLatin1Char('2')));
    }
    ASSERT_TRUE(sheet.sheet().winner());
}

// Bout `row` of an open score sheet fought on `pc`'s board, won by ippon by
// team 1 (the coloured side) or team 2.
inline void fightOnTheBoard(tableau_test::ShippedTableau& pc, platform::ScriptedDialogs& dialogs,
                            tableau::EncounterSheetWindow& sheet, int row, bool firstTeamWins)
{
    dialogs.driveWindow([&pc, firstTeamWins](QDialog& board) {
        QTest::keyClick(&board, Qt::Key_Space);
        pc.clock.advance(60'000);
        const Qt::KeyboardModifier side = firstTeamWins ? Qt::ShiftModifier : Qt::ControlModifier;
        QTest::keyClick(&board, Qt::Key_I, side);
        QTest::keyClick(&board, Qt::Key_V, side);
    });
    sheet.Label1(row)->clicked();
}

// Bout `row` of an encounter's open score sheet fought on the board
// (fightOnTheBoard), the bouts after it typed won alike until the encounter
// is decided (typeUntilDecided); then the sheet closes with "Sauvegarder"
// answered Yes.
inline void fightAndSave(tableau_test::ShippedTableau& pc, platform::ScriptedDialogs& dialogs,
                         tableau::EncounterSheetWindow& sheet, int row, bool firstTeamWins)
{
    fightOnTheBoard(pc, dialogs, sheet, row, firstTeamWins);
    typeUntilDecided(sheet, firstTeamWins);
    dialogs.answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
    sheet.Label1(0)->clicked();
}

// An encounter of the team pool shown, opened by `open` (encounter: from its
// fight-order label): both clubs lined up; bout 1 is fought on the board,
// won by ippon by team 1 (the coloured side) or team 2, and bouts 2 to 4
// typed won alike, which decides it (fightAndSave); then the sheet closes
// with "Sauvegarder" answered Yes.
inline void encounterOpenedBy(tableau_test::ShippedTableau& pc, platform::ScriptedDialogs& dialogs,
                              const std::function<void()>& open, bool firstTeamWins)
{
    lineUpBothClubs(dialogs);
    dialogs.driveWindow([&pc, &dialogs, firstTeamWins](QDialog& shown) {
        fightAndSave(pc, dialogs, dynamic_cast<tableau::EncounterSheetWindow&>(shown), 1, firstTeamWins);
    });
    open();
}

inline void encounter(tableau_test::ShippedTableau& pc, platform::ScriptedDialogs& dialogs, int label,
                      bool firstTeamWins)
{
    encounterOpenedBy(pc, dialogs, [&pc, label] { chooseBout(pc, label); }, firstTeamWins);
}

// What a pool sheet shows, row by row: rank, name, victories, points and
// the cells of the row, as one line each.
inline QStringList shown(tableau_test::ShippedTableau& pc)
{
    QStringList rows;
    const int size = pc.pools().sheet().poolSize();
    for (int k = 0; k < size; ++k) {
        QStringList row{pc.sheet().Text4(k)->text().trimmed(), pc.sheet().Label1(k)->text().trimmed(),
                        pc.sheet().Label4(k)->text().trimmed(), pc.sheet().Label4(6 + k)->text().trimmed()};
        for (int j = 1; j <= size; ++j) {
            if (j != k + 1)
                row << pc.sheet().Text3(10 * (k + 1) + j)->text().trimmed();
        }
        rows << row.join(QLatin1Char('|'));
    }
    return rows;
}

// The pool's Classement, Vict and Pts as stored, row by row.
inline QStringList stored(const QString& path)
{
    QStringList rows;
    auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    EXPECT_TRUE(db.ok());
    if (!db.ok())
        return rows;
    auto q = db.value().query(QStringLiteral(
        "SELECT ifnull(Classement, '-'), Nom, ifnull(Vict, '-'), ifnull(Pts, '-') FROM Poule ORDER BY rowid"));
    while (q.ok() && q.value().next()) {
        rows << QStringList{q.value().value(0).toString().trimmed(), q.value().value(1).toString().trimmed(),
                            q.value().value(2).toString(), q.value().value(3).toString()}
                    .join(QLatin1Char('|'));
    }
    return rows;
}

}  // namespace second_pc
