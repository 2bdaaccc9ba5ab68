/*
 * Drives the team windows through ScriptedDialogs, which hands each window that opens to the next
 * queued driver and each message to the next queued answer. The tests compose both teams, fill and
 * print the score sheet, save or refuse, then check the runner's hand-over, the stored rows in
 * equipecbt and the PDFs read back with pdftotext. One pair of tests runs a saving child process
 * that pauses inside its transaction through SQLite triggers, so the parent can print at each
 * pause. Others cover the right to write, the composition grid, a pool encounter and the look in
 * each shipped language.
 */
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
#include "tests/tableau/teams/team_windows_fixture.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/window_look.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlRecord>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>

#include <sqlite3.h>

using namespace tableau;
using namespace team_test;
using team_windows::TeamWindowsTest;
using team_windows::lookAt;
using platform::MessageAnswer;

namespace {


// Runs the whole path: both line-ups, two bouts through the scoreboard, bouts typed by hand, a
// print from the sheet, a save, the hand-over to the bracket, then the three class documents.
TEST_F(TeamWindowsTest, AnEncounterIsComposedFoughtPrintedAndSaved)
{
    // Drivers and answers are used in the order the windows and messages appear: two composition
    // windows, then the score sheet.
    platform::ScriptedDialogs dialogs;
    // Row 4 gets bout "0", so D'ANNE F5 fights no bout. The checks at the end expect that fighter
    // absent from the print and stored with Cat1 " ".
    dialogs.driveWindow(compose({{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}, {4, "0"}}));
    // The second team swaps its first two fighters, so bout 1 is F1 against DOJO F2 and bout 2 is
    // F2 against DOJO F1, as boardNames_ shows.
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
        // Label1(5) is empty and row 6 with Text1(12) is hidden: the sheet shows only the bouts
        // that five fighters can fill.
        EXPECT_EQ(sheet.Label1(5)->text(), QString());
        EXPECT_FALSE(sheet.Label1(6)->isVisibleTo(&sheet));
        EXPECT_FALSE(sheet.Text1(12)->isVisibleTo(&sheet));
        EXPECT_EQ(sheet.Label5(0)->text(), QStringLiteral("0"));
        EXPECT_GE(sheet.Label1(1)->font().pointSizeF(), 1.0);

        // Only one result is queued. The first click takes it, and the second click finds the
        // queue empty, so the hook returns nullopt.
        boardScores_ = {{QStringLiteral("1000 "), QStringLiteral("0000 ")}};
        sheet.Label1(1)->clicked();
        // The board's first score lands in the first box. In these tests Text1(0) to Text1(6) are
        // the left boxes of bouts 1 to 7 and Text1(7) onward the right ones, so Text1(11) is bout
        // 5's right box.
        EXPECT_EQ(sheet.Text1(0)->text(), QStringLiteral("1000 "));
        sheet.Label1(2)->clicked();  // the board closes without a result
        EXPECT_EQ(sheet.Text1(1)->text(), QString());
        sheet.Text1(2)->setText(QStringLiteral("0100"));
        sheet.Text1(11)->setText(QStringLiteral("1000"));
        EXPECT_EQ(sheet.Label5(0)->text(), QStringLiteral("2"));
        EXPECT_EQ(sheet.Label5(1)->text(), QStringLiteral("1"));
        EXPECT_EQ(sheet.Label5(4)->text(), QStringLiteral("17"));
        EXPECT_EQ(sheet.Label5(5)->text(), QStringLiteral("10"));
        // Bout 4 typed: three bouts to one, the bout left (2) cannot change
        // who wins.
        sheet.Text1(3)->setText(QStringLiteral("1000"));

        lookAt(sheet, QStringLiteral("frmcomp_equipe"));
        // The answer is queued before the click because the message opens while the click is
        // handled.
        dialogs.answerMessage(MessageAnswer::Ok);  // where the PDF is
        sheet.Command1(1)->click();
        // value(0) gives an empty string when no PDF was written, which the next assertion
        // catches.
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
        // Clicking the team label ends the sheet. The queued Yes answers its "Sauvegarder: "
        // question, which is checked below as the second message.
        dialogs.answerMessage(MessageAnswer::Yes);  // Sauvegarder
        sheet.Label1(0)->clicked();
    });
    std::optional<std::pair<int, EncounterTotals>> handed;
    TeamEncounterRunner runner(state_, nullptr, hooks());
    // The callback gets the winning side's index and the encounter's totals, and must return a
    // status.
    runner.run(bracketEncounterKey(37), [&](int winner, const EncounterTotals& totals, TeamEncounter&) {
        handed = {winner, totals};
        return platform::Status{};
    });
    EXPECT_EQ(dialogs.pending(), 0);
    // Only bouts 1 and 2 went through the scoreboard; the others were typed into their boxes.
    EXPECT_EQ(boardNames_, (QStringList{"D'ANNE F1 v DOJO F2", "D'ANNE F2 v DOJO F1"}));
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->first, 0);
    EXPECT_EQ(handed->second.points, (std::array<int, 2>{27, 10}));
    // The trailing space put in gEquipe1 by the fixture is gone after the run.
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
    // Answers the message that lists the written documents, which is checked through
    // messages().last().
    dialogs.answerMessage(MessageAnswer::Ok);
    // Prints every document of the class. The three file names are then looked for in the last
    // message.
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
        // The third club took part in no encounter, so it must not appear in the recap.
        EXPECT_FALSE(text.contains(QStringLiteral("OTHER"))) << text.toStdString();
    }

    // pdfText stays empty when pdftotext is missing, which skips these checks.
    if (!pdfText.isEmpty()) {
        for (const char* name : {"D'ANNE F1", "D'ANNE F2", "D'ANNE F3", "D'ANNE F4", "DOJO F1", "DOJO F5", "1000"})
            EXPECT_TRUE(pdfText.contains(QLatin1String(name))) << name << pdfText.toStdString();
        EXPECT_FALSE(pdfText.contains(QStringLiteral("D'ANNE F5"))) << pdfText.toStdString();
        EXPECT_FALSE(pdfText.contains(QStringLiteral("OTHER"))) << pdfText.toStdString();
        EXPECT_TRUE(pdfText.contains(QStringLiteral("Coupe des clubs")));
    }
    auto db = platform::Database::open(folder_ + QStringLiteral("MS8EQ.mdb"), platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok());
    // Five bout rows are stored under reference " 37", one for each composed row of the sheet.
    EXPECT_EQ(value(db.value(), QStringLiteral("SELECT count(*) FROM equipecbt WHERE Reference = ' 37'")).toInt(), 5);
    // Bout 2 was not fought: its empty box is no result, never "0000".
    const QVariant unfought = value(db.value(), QStringLiteral("SELECT Score1 FROM Combattants1 WHERE Nom = 'D''ANNE F2'"));
    EXPECT_FALSE(unfought.isNull()) << "a fighter of the encounter saved";
    // The row exists and is not NULL, but its score is stored as an empty string.
    EXPECT_EQ(unfought.toString(), QString());
    EXPECT_EQ(value(db.value(), QStringLiteral("SELECT Cat1 FROM Combattants1 WHERE Nom = 'D''ANNE F5'")).toString(),
              QStringLiteral(" "));
}

// A weight for which neither team has a fighter is no bout: "Imprimer Table"
// prints no row for it, as the encounter's own print does not, and the
// weights that are fought, a win by default among them, each get theirs.
TEST_F(TeamWindowsTest, ThePrintedTableHasNoRowForAWeightWithoutABout)
{
    // This test skips without pdftotext, because all its checks read the PDF's text.
    if (!test_poppler::installed())
        GTEST_SKIP() << "pdftotext is not installed";
    platform::ScriptedDialogs dialogs;
    // Weight 4 is "0" on both sides, so it has no bout. Weight 5 is "0" only for the first team,
    // so the second team's fighter wins by default.
    dialogs.driveWindow(compose({{0, "1"}, {1, "2"}, {2, "3"}, {3, "0"}, {4, "0"}}));
    dialogs.driveWindow(compose({{0, "1"}, {1, "2"}, {2, "3"}, {3, "0"}, {4, "5"}}));
    QString table;
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& sheet = dynamic_cast<EncounterSheetWindow&>(dialog);
        // Row 4 is the weight neither team fills, so both names are blank.
        ASSERT_EQ(sheet.Label1(4)->text(), QString());
        ASSERT_EQ(sheet.Label2(4)->text(), QString());
        sheet.Text1(0)->setText(QStringLiteral("1000"));
        dialogs.answerMessage(MessageAnswer::Ok);  // where the PDF is
        sheet.Command1(1)->click();
        const QString found = QDir(folder_).entryList({QStringLiteral("*.pdf")}).value(0);
        ASSERT_FALSE(found.isEmpty());
        auto text = test_poppler::run(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-layout"), QDir(folder_).filePath(found), QStringLiteral("-")});
        ASSERT_TRUE(text.has_value());
        table = QString::fromUtf8(*text);
        // No to the save question, so this test stores nothing.
        dialogs.answerMessage(MessageAnswer::No);  // Sauvegarder: no
        sheet.Label1(0)->clicked();
    });
    TeamEncounterRunner runner(state_, nullptr, hooks());
    runner.run(bracketEncounterKey(37), [](int, const EncounterTotals&, TeamEncounter&) { return platform::Status{}; });
    EXPECT_EQ(dialogs.pending(), 0);
    // Each weight stands on each side that has a fighter there: -65 on
    // the side of its win by default only, -64 nowhere.
    const std::pair<const char*, int> rows[] = {{"-61", 2}, {"-62", 2}, {"-63", 2}, {"-64", 0}, {"-65", 1}};
    for (const auto& [weight, count] : rows)
        EXPECT_EQ(table.count(QLatin1String(weight)), count) << weight << "\n" << table.toStdString();
    // Nor any row without a weight or a name: a line of the table that
    // holds only zeros stands for no bout.
    static const QRegularExpression zerosOnly(QStringLiteral("^[\\s0]*0[\\s0]*$"), QRegularExpression::MultilineOption);
    EXPECT_FALSE(zerosOnly.match(table).hasMatch()) << table.toStdString();
}

TEST_F(TeamWindowsTest, NoWritesNothingAndATieCarriesNoWinnerOver)
{
    // No: the sheet has a clear winner but the save is refused. Yes: the sheet is saved, but both
    // sides score "1000", so there is no winner.
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        platform::ScriptedDialogs dialogs;
        if (answer == MessageAnswer::No) {
            dialogs.driveWindow(compose({{0, "1"}}));
            dialogs.driveWindow(compose({{0, "1"}}));
        } else {
            // With Yes the line-ups are accepted as they open, with no bout numbers typed.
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
            // Rejecting the sheet ends it the same way in both cases, so only the answer differs.
            sheet.reject();
        });
        EXPECT_FALSE(runHandsOver());
        EXPECT_EQ(dialogs.pending(), 0);
        auto db = platform::Database::open(folder_ + QStringLiteral("MS8EQ.mdb"), platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(db.ok());
        // Refusing the save leaves the table empty; the saved tie writes its five rows.
        EXPECT_EQ(value(db.value(), QStringLiteral("SELECT count(*) FROM equipecbt")).toInt(),
                  answer == MessageAnswer::No ? 0 : 5);
    }
}

// The bout rows of encounter " 37" as stored, every field in order.
QStringList boutRows(const QString& path)
{
    // Each row becomes its fields joined with '|', in rowid order, so comparing two lists catches
    // any changed field or row.
    auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    EXPECT_TRUE(db.ok());
    QStringList rows;
    auto q = db.value().query(QStringLiteral("SELECT * FROM equipecbt WHERE Reference = ' 37' ORDER BY rowid"));
    EXPECT_TRUE(q.ok());
    while (q.value().next()) {
        QStringList fields;
        for (int i = 0; i < q.value().record().count(); ++i)
            fields << q.value().value(i).toString();
        rows << fields.join(u'|');
    }
    return rows;
}

TEST_F(TeamWindowsTest, AReopenedEncounterPrintedFromItsSheetAndClosedUnsavedKeepsItsStoredRows)
{
    {
        platform::ScriptedDialogs dialogs;
        dialogs.driveWindow(compose({{0, "1"}, {1, "2"}}));
        dialogs.driveWindow(compose({{0, "1"}, {1, "2"}}));
        dialogs.driveWindow([&](QDialog& dialog) {
            auto& sheet = dynamic_cast<EncounterSheetWindow&>(dialog);
            sheet.Text1(0)->setText(QStringLiteral("1000"));
            sheet.Text1(7)->setText(QStringLiteral("0000"));
            sheet.Text1(1)->setText(QStringLiteral("1000"));
            sheet.Text1(8)->setText(QStringLiteral("0000"));
            // Yes on close stores the rows that the rest of the test must keep.
            dialogs.answerMessage(MessageAnswer::Yes);
            sheet.close();
        });
        EXPECT_TRUE(runHandsOver());
        EXPECT_EQ(dialogs.pending(), 0);
    }
    const QString path = folder_ + QStringLiteral("MS8EQ.mdb");
    const QStringList stored = boutRows(path);
    // The snapshot taken after the first save is the reference for the end of the test.
    ASSERT_EQ(stored.size(), 5);

    // Reopened: the sheet at once, on its line-ups and bouts; the bout
    // turned round and printed, then "Non".
    platform::ScriptedDialogs dialogs;
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& sheet = dynamic_cast<EncounterSheetWindow&>(dialog);
        EXPECT_EQ(sheet.Label1(1)->text(), QStringLiteral("D'ANNE F1"));
        EXPECT_EQ(sheet.Text1(0)->text(), QStringLiteral("1000"));
        // Turns bout 1 around, so the rows written by the print differ from the snapshot.
        sheet.Text1(0)->setText(QStringLiteral("0000"));
        sheet.Text1(7)->setText(QStringLiteral("1000"));
        dialogs.answerMessage(MessageAnswer::Ok);  // where the PDF is
        sheet.Command1(0)->click();
        // Printing writes the sheet's rows before the sheet closes, so the stored rows have
        // already changed here.
        EXPECT_NE(boutRows(path), stored) << "the print writes the sheet's rows";
        // No on close must bring back the snapshot, which is compared at the end.
        dialogs.answerMessage(MessageAnswer::No);
        sheet.close();
    });
    EXPECT_FALSE(runHandsOver());
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(dialogs.windows(), QList<QString>{QStringLiteral("tableau::EncounterSheetWindow")});
    EXPECT_EQ(boutRows(path), stored);
}

TEST_F(TeamWindowsTest, WithoutTheRightTheSheetOpensButNothingIsStoredOrPrinted)
{
    // The user now has no right to write results, so the sheet opens with its print buttons
    // disabled.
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
    // No message at all, not even the save question, when the sheet is closed.
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.windows(), (QList<QString>{QStringLiteral("tableau::EncounterSheetWindow")}));
}

TEST_F(TeamWindowsTest, TheCompositionGridIsReadOnlyWithoutTheRightAndRefusesLongValues)
{
    auto e = TeamEncounter::open(bracketClass(folder_), QStringLiteral("DOJO"), QStringLiteral("OTHER"));
    ASSERT_TRUE(e.ok());
    // Team 0 is prepared before its composition is built from the encounter's database and slot.
    ASSERT_TRUE(e.value().prepareTeam(0, true).ok());
    TeamComposition composition(e.value().database(), e.value().sexe(), e.value().team(0), e.value().slot(0));
    // Each text lookup returns its fallback, so the titles checked are the built-in ones.
    auto texts = [](int, const QString& fallback) { return fallback; };
    {
        // The false argument opens the grid read-only, so the bout column is not editable.
        TeamLineUpWindow window(composition, false, texts);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Composition d'une equipe"));
        EXPECT_EQ(window.Label1()->text(), QStringLiteral("DOJO"));
        EXPECT_FALSE(window.DBGrid1()->item(0, 2)->flags() & Qt::ItemIsEditable);
    }
    platform::ScriptedDialogs dialogs;
    // Answers the refusal shown when the five-character value is typed.
    dialogs.answerMessage(MessageAnswer::Ok);
    TeamLineUpWindow window(composition, true, texts);
    EXPECT_TRUE(window.DBGrid1()->item(0, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(window.DBGrid1()->item(0, 0)->flags() & Qt::ItemIsEditable);
    window.DBGrid1()->item(0, 2)->setText(QStringLiteral("3"));
    // Typing a bout number ticks column 3 of the same row.
    EXPECT_EQ(window.DBGrid1()->item(0, 3)->checkState(), Qt::Checked);
    // The value is too long: one message is shown and the cell goes back to "3".
    window.DBGrid1()->item(0, 2)->setText(QStringLiteral("12345"));
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(window.DBGrid1()->item(0, 2)->text(), QStringLiteral("3"));
    // A double-click on the name makes that cell editable only until the edit is made, and the new
    // name reaches the composition's rows.
    window.DBGrid1()->cellDoubleClicked(0, 0);
    EXPECT_TRUE(window.DBGrid1()->item(0, 0)->flags() & Qt::ItemIsEditable);
    window.DBGrid1()->item(0, 0)->setText(QStringLiteral("DOJO UN"));
    EXPECT_FALSE(window.DBGrid1()->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(composition.rows().value().first().nom, QStringLiteral("DOJO UN"));
}

// Another PC saving an encounter while this one prints it: a print made while
// the save has deleted the old rows, or written the new ones, but committed
// nothing shows the old rows whole; one made after shows the new rows whole;
// never a mix. The saving process stops at each of these points until the
// test has printed and tells it to go on.
constexpr int kSaves = 10;
// The child prints each marker with the save number, for example "DELETED 4", and the parent waits
// for that line.
constexpr char kDeleted[] = "DELETED";
constexpr char kInserted[] = "INSERTED";
constexpr char kSaved[] = "SAVED";

// The fighters of save `save`, as the print lists them.
QStringList savedFighters(int save)
{
    // Save 3 gives "S3 1" to "S3 7", the names written as the first fighters of rows 1 to 7.
    QStringList names;
    for (int r = 1; r <= 7; ++r)
        names << QStringLiteral("S%1 %2").arg(save).arg(r);
    return names;
}

// The fighters the encounter print shows, in their order.
QStringList printedFighters(const platform::ReportRegistry& registry, const QString& path)
{
    // The selection hook only collects names. It keeps NOM1 of each record with reference " 37",
    // in the order the report reads them.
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
        // Creates the empty team database and closes it before the child opens it.
        auto db = Base_Equipe::open(dir.path(), QStringLiteral("MS8"), true);
        ASSERT_TRUE(db.ok());
    }
    // Starts the disabled child test by name and passes it the database path through
    // TEAM_DATABASE.
    test_support::ChildTestProcess child(QStringLiteral("TeamReportsTwoProcesses.DISABLED_SavesOnCue"),
                                         {{QStringLiteral("TEAM_DATABASE"), path}});
    ASSERT_TRUE(child.ready()) << child.output();
    platform::ReportRegistry registry;
    TeamReports::addReports(registry);
    // Before the first step the child has written save 0, so the print shows S0 names.
    EXPECT_EQ(printedFighters(registry, path).join(u',').toStdString(), savedFighters(0).join(u',').toStdString());
    for (int save = 1; save <= kSaves; ++save) {
        // At DELETED and INSERTED of save n the transaction is still open, so the print must show
        // save n-1. After SAVED it must show save n. For save 1 that is S0, S0, then S1.
        for (const char* point : {kDeleted, kInserted, kSaved}) {
            const std::string expected = std::string(point) + ' ' + std::to_string(save);
            ASSERT_EQ(child.waitForLine(point).toStdString(), expected) << child.output();
            EXPECT_EQ(printedFighters(registry, path).join(u',').toStdString(),
                      savedFighters(point == kSaved ? save : save - 1).join(u',').toStdString())
                << expected;
            // Releases the child from its pause so it goes on to the next point.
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
    // The marker and save number go out on one line and are flushed at once, so the parent sees
    // them while the child waits.
    std::printf("%s %d\n", point, currentSave);
    std::fflush(stdout);
    char line[32];
    // The result is ignored: when input ends, fgets returns at once and the save simply continues.
    static_cast<void>(std::fgets(line, sizeof line, stdin));
}

// Adapts pauseAt to SQLite's function signature: the one argument is the marker text, and the
// result is NULL.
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
    // Save 0 runs before the function and triggers exist, so it does not pause.
    ASSERT_TRUE(save(0).ok());
    // Inside the save's transaction, which holds only the write
    // reservation until its commit: readers still read the file.
    const QVariant handle = db.value().connection().driver()->handle();
    // The driver handle is checked to be a sqlite3* before it is cast and used.
    ASSERT_STREQ(handle.typeName(), "sqlite3*");
    // Registers pause_at on the very connection that saves, so the triggers call it inside the
    // save's transaction.
    ASSERT_EQ(sqlite3_create_function(*static_cast<sqlite3* const*>(handle.constData()), "pause_at", 1, SQLITE_UTF8,
                                      nullptr, pauseAtFunction, nullptr, nullptr),
              SQLITE_OK);
    // TEMP triggers fire only on this connection. Trimming Nom1 and matching '% 7' selects each
    // save's one row ending in " 7", so each phase pauses once per save.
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
    // Announced only after the triggers exist, so the parent's first print happens before any save
    // that can pause.
    std::printf("\n%s\n", test_support::kChildReady);
    std::fflush(stdout);
    for (int n = 1; n <= kSaves; ++n) {
        const platform::Status saved = save(n);
        ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
        // The SAVED pause comes after rewriteBoutRows returns, so the new rows are already
        // committed.
        pauseAt(kSaved);
    }
    test_support::announceAndWaitForStdinToClose();
}

}  // namespace

namespace {

class RecordingRecorder : public PoolBoutRecorder {
public:
    // Records each call as "score1 score2 firstWon" and returns nullopt.
    PoolOutcome recordPoolResult(const QString& score1, const QString& score2, bool firstWon) override
    {
        calls << QStringLiteral("%1 %2 %3").arg(score1, score2).arg(firstWon ? 1 : 0);
        return std::nullopt;
    }
    QStringList calls;
};

TEST_F(TeamWindowsTest, APoolEncounterIsSavedUnderItsOwnKeyAndGoesToThePool)
{
    // Turning off the bracket system sends the encounter to the pool path, with the pool and
    // places set next.
    state_.classe.gSystemeTableau = false;
    state_.classe.gPoidsCategorie = QStringLiteral("EQU ");
    state_.classe.gLibelleEquipe = QStringLiteral("EQU");
    state_.poule.gPouleCourante = 10;
    state_.fight.gPlace1 = 1;
    state_.fight.gPlace2 = 2;
    {
        auto pool = platform::Database::open(folder_ + QStringLiteral("MS8.mdb"), platform::Database::Mode::CreateIfMissing);
        ASSERT_TRUE(pool.ok());
        // The pool file must already hold a Poule table; the encounter's rows are saved into the
        // same file.
        ASSERT_TRUE(pool.value().exec(QStringLiteral("CREATE TABLE Poule (Nom TEXT(20))")).ok());
    }
    platform::ScriptedDialogs dialogs;
    dialogs.driveWindow(compose({{0, "1"}}));
    dialogs.driveWindow(compose({{0, "1"}}));
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& sheet = dynamic_cast<EncounterSheetWindow&>(dialog);
        // Only bout 1 is scored, so the first team wins.
        sheet.Text1(0)->setText(QStringLiteral("0200"));
        dialogs.answerMessage(MessageAnswer::Yes);
        sheet.close();
    });
    TeamEncounterServices services(state_, nullptr, hooks(), {});
    RecordingRecorder recorder;
    services.showPoolEncounter(PoolBoardBout{}, recorder);
    // The recorder is called exactly once, with the first team as winner.
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("1v10 0v0 1")});
    auto db = platform::Database::open(folder_ + QStringLiteral("MS8.mdb"), platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok());
    // The five rows are stored under key 'PA12' in the pool's file.
    EXPECT_EQ(value(db.value(), QStringLiteral("SELECT count(*) FROM equipecbt WHERE Reference = 'PA12'")).toInt(), 5);
    // No separate team database is created for a pool encounter.
    EXPECT_FALSE(QFile::exists(folder_ + QStringLiteral("MS8EQ.mdb")));
}

// Both teams' composition windows and the score sheet with a bout fought,
// in the shipped texts of each language, at their opening size; the
// heaviest fighters are the men seniors' "+100", the widest weight label.
TEST_F(TeamWindowsTest, TheCompositionAndTheScoreSheetShowEverythingInTheChosenLanguage)
{
    QList<CategoryRow> rows = clubs({"D'ANNECY", "DOJO", "OTHER"});
    for (CategoryRow& row : rows) {
        // Fighter 5 of each club gets the widest weight label, "+100".
        if (row.value("PDS") == "5")
            row["NPOIDS"] = "+100";
    }
    test_category::writeCategory(folder_ + QStringLiteral("MSEN.DBF"), rows);
    tableau_test::TableauFolders folders;
    tableau_test::useShippedTexts(folders);
    state_.settings.gDossierSysteme = folders.system();
    const QStringList data = {"D'ANNECY", "DOJO", "D'ANNE F1", "D'ANNE F2", "D'ANNE F3", "D'ANNE F4", "D'ANNE F5",
                              "DOJO F1", "DOJO F2", "DOJO F3", "DOJO F4", "DOJO F5", "D'ANNECY / DOJO",
                              "-61", "-62", "-63", "-64", "+100"};
    for (int language : {0, 1}) {
        // Language 0 is the French column; language 1 is the column after it.
        state_.langue.gColLangue = tableau::LanguageState::kColonneFrancais + language;
        platform::ScriptedDialogs dialogs;
        const auto compose = [&](QDialog& dialog) {
            auto& window = dynamic_cast<TeamLineUpWindow&>(dialog);
            // Each row gets bout number row + 1, so every fighter fights.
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
            // No: nothing is saved for this language.
            dialogs.answerMessage(MessageAnswer::No);
            sheet.close();
        });
        TeamEncounterRunner runner(state_, nullptr, hooks());
        runner.run(bracketEncounterKey(37), [](int, const EncounterTotals&, TeamEncounter&) { return platform::Status{}; });
        EXPECT_EQ(dialogs.pending(), 0);
        // Removing the team file makes the next language open the composition windows again,
        // instead of reopening the stored sheet.
        QFile::remove(folder_ + QStringLiteral("MS8EQ.mdb"));
    }
}

}  // namespace
