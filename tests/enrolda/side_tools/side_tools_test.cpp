/*
 * Tests the entry window's side tools by driving their windows through scripted dialogs: importing
 * competitors from another category file, exporting a selection with a printed list and a mail
 * message, deleting files, and loading a licence export into the licence base. Each test writes a
 * competition folder with a men seniors category file and opens the window over it. It then queues
 * answers for the coming message boxes and a driver for the next window before triggering the
 * toolbar action that opens it. The fixture's ScriptedDialogs object holds those queued answers
 * and drivers, so they must be queued before the trigger and in the order the window asks.
 * Assertions then read back the stored DBF rows, the exported files, the summary texts and the
 * licence base.
 */
#include "enrolda/windows/entry_window.h"

#include "enrolda/registration/entry_grid_columns.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/licence_list_model.h"
#include "enrolda/side_tools/windows/delete_file_dialog.h"
#include "enrolda/side_tools/windows/export_selection_dialog.h"
#include "enrolda/side_tools/windows/file_list.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/side_tools/windows/import_category_dialog.h"
#include "enrolda/side_tools/windows/licence_import_dialog.h"
#include "enrolda/side_tools/windows/progress_box.h"
#include "platform/dbf_table.h"
#include "platform/dbf_table_model.h"
#include "platform/mail_handoff.h"
#include "platform/platform_texts.h"
#include "platform/ui/qt_dialog_handler.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/common/holding_process.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/dbf_rows.h"
#include "tests/support/fake_launcher.h"
#include "tests/support/mime_reading.h"
#include "tests/support/poppler.h"
#include "tests/support/window_check.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

namespace {

using enrolda_test::CategoryRow;
using platform::MessageAnswer;
using platform::MessageRequest;

// Full gtest name of the disabled test below, given to HoldingProcess in the deletion test; the
// DISABLED_ prefix keeps gtest from running that test in a normal run.
constexpr char kHelperTestSideToolsTest[] = "SideTools.DISABLED_HoldTheFileForAnotherTest";

// Blocks until standard input closes, so a process running only this test keeps its file held for
// as long as its parent keeps that input open.
TEST(SideTools, DISABLED_HoldTheFileForAnotherTest)
{
    test_holding::holdUntilStdinCloses();
}

// Builds one category row by field name; only the name, group and league vary, so tests tell rows
// apart by name and steer the export by group and league. In ExportTest, MARTIN and BRUN have
// group "S" and PETIT has "s", and those three are exported; DURAND, with the default empty group,
// is not.
CategoryRow sideToolsCompetitor(const QByteArray& nom, const QByteArray& groupe = "", const QByteArray& ligue = "PARIS")
{
    return {{"PDS", "3"},     {"GROUPE", groupe}, {"IR", "IDF"},      {"LIGUE", ligue},   {"CLUB", "JC Paris"},
            {"NOM", nom},     {"PN", "2"},        {"XTYPE", "Q"},     {"AGE", "S"},       {"SEXE", "M"},
            {"DATENAIS", "19990215"}, {"NPOIDS", "-73"}};
}

// The main window over the test folders, men seniors open on the entry tab.
class SideToolsTest : public ::testing::Test {
protected:
    // `shipped`: the settings and texts a fresh install has, in French or,
    // when `english`, with English chosen at the first start.
    void open(const QList<CategoryRow>& rows, bool shipped = false, bool english = false)
    {
        // The category file must exist before the window is built, since the radio clicks below
        // open men seniors, which the export test sees as the table MSEN.
        enrolda_test::writeCategory(competitionFile("MSEN.DBF"), rows);
        // Shipped mode copies the install's texts and ini; English appends a Langue= 1 line to
        // that ini, while the plain mode writes a bare ini with Langue= 0.
        if (shipped) {
            enrolda_test::useShippedTexts(folders_);
            folders_.writeShippedIni();
            if (english)
                folders_.writeIni(folders_.ini() + "Langue= 1\r\n");
        } else {
            folders_.writeIni("[PARAM]\r\nLangue= 0\r\n");
        }
        // The state is handed to the EntryWindow constructor, so it must carry the folders'
        // location first.
        state_.location = folders_.location();
        window_ = std::make_unique<enrolda::EntryWindow>(state_);
        // A failed ASSERT inside this void helper leaves only open(), not the calling test, which
        // then goes on with whatever window_ holds.
        ASSERT_TRUE(window_->folderList()->setFolder(folders_.competition()));
        window_->findChild<QRadioButton*>(QStringLiteral("Option1_1"))->click();
        window_->findChild<QRadioButton*>(QStringLiteral("Option2_0"))->click();
        window_->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    }

    QAction* button(const char* key) { return window_->findChild<QAction*>(QString::fromLatin1(key)); }
    QString competitionFile(const QString& name) const { return QDir(folders_.competition()).filePath(name); }

    // Names as the entry grid shows them.
    QStringList gridNames() const
    {
        QStringList names;
        // newLineRow is the blank row kept for typing, so only the rows above it are stored
        // competitors; with one stored competitor it is 1, as
        // TheRowBeingTypedIsStoredBeforeAToolOpens asserts.
        platform::DbfTableModel* model = window_->data2();
        for (int row = 0; row < model->newLineRow(); ++row)
            names << model->index(row, enrolda::entry_grid::Nom).data().toString();
        return names;
    }

    // Reads the file from disk, so it shows only what the window has written, not rows still in
    // the model; tests find the competitor's name at index 9 of each row.
    QList<QStringList> storedRows(const QString& path) const { return test_support::dbfRows(path); }

    // Runs `drive` on the window the key opens.
    template <class Window>
    void onWindow(const char* key, std::function<void(Window&)> drive)
    {
        // The driver is queued before the trigger because the window is opened and driven during
        // trigger().
        dialogs_.driveWindow([drive](QDialog& dialog) {
            auto* window = dynamic_cast<Window*>(&dialog);
            // A failed ASSERT returns from this lambda at once, skipping both drive and the reject
            // below.
            ASSERT_NE(window, nullptr);
            drive(*window);
            // Closes a window the driver left open so that trigger() can return; a window the
            // driver already accepted or rejected is left alone.
            if (dialog.isVisible())
                dialog.reject();
        });
        button(key)->trigger();
        // A key that opened no window leaves the driver queued, and the test fails here.
        EXPECT_EQ(dialogs_.pending(), 0);
    }

    // Each call queues one reply; message boxes take the queued replies in order, as the deletion
    // test's six answers show. The lambda keeps the `asked` pointer, so the list must outlive the
    // messages, as each test's local list does.
    void answer(MessageAnswer answer, QList<MessageRequest>* asked = nullptr)
    {
        dialogs_.answerMessage([answer, asked](const MessageRequest& request) {
            if (asked)
                asked->append(request);
            return answer;
        });
    }

    enrolda_test::EnroldaFolders folders_;
    enrolda::EnroldaState state_;
    platform::ScriptedDialogs dialogs_;
    std::unique_ptr<enrolda::EntryWindow> window_;
};

// ---- Import from another category file -----------------------------------------------

TEST_F(SideToolsTest, ImportedRowsShowInTheGridAtOnce)
{
    // The other file holds "martin PAUL", the open file's competitor in other letter case, plus
    // DURAND; the summary counts 1 added and 1 already there, so names are matched regardless of
    // case.
    enrolda_test::writeCategory(competitionFile("MS017.DBF"), {sideToolsCompetitor("martin PAUL"), sideToolsCompetitor("DURAND Luc")});
    open({sideToolsCompetitor("MARTIN Paul")});
    QList<MessageRequest> told;
    answer(MessageAnswer::Ok, &told);
    onWindow<enrolda::ImportCategoryDialog>("key_importe", [this](enrolda::ImportCategoryDialog& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Importation des Combattants"));
        EXPECT_EQ(w.File1->pattern(), QStringLiteral("MS??????.DBF"));
        // MSEN.DBF is listed although its name is shorter than the pattern, so each ? also matches
        // a missing character.
        EXPECT_EQ(w.File1->count(), 2);  // MS017.DBF and MSEN.DBF
        // The import button stays hidden until a file is chosen and is hidden again after the
        // import.
        EXPECT_FALSE(w.Command1->isVisibleTo(&w));
        ASSERT_TRUE(w.File1->choose(QStringLiteral("MS017.DBF")));
        EXPECT_TRUE(w.Command1->isVisibleTo(&w));
        w.Command1->click();
        // Read while the dialog is still open, so the grid must update before the window closes.
        EXPECT_EQ(gridNames(), QStringList({"MARTIN Paul", "DURAND Luc"}));
        EXPECT_FALSE(w.Command1->isVisibleTo(&w));
    });
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].text, QStringLiteral("1 combattant(s) ajouté(s), 1 déjà dans le fichier."));
}

TEST_F(SideToolsTest, ARefusedImportSaysWhyAndWritesNothing)
{
    // A file of eighteen fields only.
    QList<test_dbf::Field> fields = enrolda_test::kCategoryFields.mid(0, 18);
    // Values are taken by field name from a full competitor row, so the short file holds the same
    // data in its first eighteen fields.
    QList<QByteArray> values;
    for (const test_dbf::Field& f : fields)
        values << sideToolsCompetitor("DURAND Luc").value(f.name);
    test_files::write(competitionFile("MSOLD.DBF"),
                      test_dbf::header(fields, 1, 124, 1, 1) + test_dbf::record(fields, values) + test_dbf::kEndMark);
    open({sideToolsCompetitor("MARTIN Paul")});
    // Captured after open() has written the file, so the last check shows that the refused import
    // wrote no byte of it.
    const QByteArray before = test_files::read(competitionFile("MSEN.DBF"));
    QList<MessageRequest> told;
    answer(MessageAnswer::Ok, &told);
    onWindow<enrolda::ImportCategoryDialog>("key_importe", [](enrolda::ImportCategoryDialog& w) {
        ASSERT_TRUE(w.File1->choose(QStringLiteral("MSOLD.DBF")));
        w.Command1->click();
    });
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].text.startsWith(QStringLiteral("Rien n'a été importé :\n")));
    // The reason names the refused file and its field count.
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("MSOLD.DBF a 18 champs"))) << told[0].text.toStdString();
    EXPECT_EQ(test_files::read(competitionFile("MSEN.DBF")), before);
}

TEST_F(SideToolsTest, TheRowBeingTypedIsStoredBeforeAToolOpens)
{
    // For each tool key, a name typed into the new row must be in MSEN.DBF by the time the tool's
    // window shows.
    for (const char* key : {"key_importe", "key_sauve", "key_detruire", "key_base"}) {
        SCOPED_TRACE(key);
        open({sideToolsCompetitor("MARTIN Paul")});
        platform::DbfTableModel* model = window_->data2();
        const int row = model->newLineRow();
        // With one stored competitor, the row for typing is index 1.
        ASSERT_EQ(row, 1);
        ASSERT_TRUE(model->setData(model->index(row, enrolda::entry_grid::Nom), QStringLiteral("LEROY Marc")));
        // Confirms the typed row exists only in the model so far, so anything found in the file
        // must have been written by the key.
        ASSERT_TRUE(model->hasPendingRow());
        // The window is closed at once; the file read below therefore reflects only what the key
        // stored before opening it.
        dialogs_.driveWindow([](QDialog& dialog) { dialog.reject(); });
        button(key)->trigger();
        const QList<QStringList> rows = storedRows(competitionFile("MSEN.DBF"));
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[1][9], QStringLiteral("LEROY Marc"));
        // Destroys the window so that the next open() rewrites MSEN.DBF with one row and builds a
        // fresh window over it.
        window_.reset();
    }
}

// ---- Export with mail ----------------------------------------------------------------

class ExportTest : public SideToolsTest {
protected:
    void SetUp() override
    {
        // Four competitors: group S in PARIS, no group in PARIS, group s in NORD, group S in
        // ALSACE.
        open({sideToolsCompetitor("MARTIN Paul", "S", "PARIS"), sideToolsCompetitor("DURAND Luc"), sideToolsCompetitor("PETIT Ana", "s", "NORD"),
              sideToolsCompetitor("BRUN Eric", "S", "ALSACE")});
        window_->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Open de la Ligue"));
        // The target folder's name holds a blank, so every path handed to the mail program
        // contains one.
        ASSERT_TRUE(QDir(folders_.competition()).mkpath(QStringLiteral("Envoi ligue")));
        folder_ = competitionFile(QStringLiteral("Envoi ligue"));
    }

    // The export window driven: folder, code, button.
    void exportWith(const QString& code, test_support::FakeLauncher& launcher)
    {
        // Captures by reference; the driver runs before onWindow returns, so launcher and code are
        // still alive.
        onWindow<enrolda::ExportSelectionDialog>("key_sauve", [&](enrolda::ExportSelectionDialog& w) {
            // With no printer found, the list goes to a PDF beside the export, which the first
            // export test reads.
            w.setPrinterCheck([] { return false; });
            // The fake launcher records each run and returns its preset outcome instead of
            // starting a program.
            w.setLauncher(&launcher);
            ASSERT_TRUE(w.Dir1->setFolder(folder_));
            w.Text1->setText(code);
            w.Command1->click();
        });
    }

    // The name is MS, the category's letters, and then the code's first six characters, as the
    // label in the seven-character test reads.
    QString exportFile() const { return QDir(folder_).filePath(QStringLiteral("MS0175A0.DBF")); }

    QString folder_;
};

TEST_F(ExportTest, ExportsListsAndSavesTheMessageWithoutAMailClient)
{
    test_support::FakeLauncher launcher;
    QList<MessageRequest> told;
    answer(MessageAnswer::Ok, &told);
    // The category's title file, as Enrolda keeps the two title lines.
    test_files::write(competitionFile(QStringLiteral("MSEN.par")), "Open de la Ligue\r\nStrasbourg, 12 mars 2025\r\n");
    // The blanks around the code are dropped: the file is named MS0175A0.DBF.
    exportWith(QStringLiteral(" 0175A0 "), launcher);

    const QList<QStringList> rows = storedRows(exportFile());
    // The three grouped competitors appear in grid order; DURAND, without a group, is left out.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][9], QStringLiteral("MARTIN Paul"));
    EXPECT_EQ(rows[1][9], QStringLiteral("PETIT Ana"));
    EXPECT_EQ(rows[2][9], QStringLiteral("BRUN Eric"));
    // The export leaves the open category on MSEN.
    EXPECT_EQ(state_.category.gNomTable(), QStringLiteral("MSEN"));

    // The list, on a machine without a printer.
    const QString pdf = QDir(folder_).filePath(QStringLiteral("MS0175A0.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // With -layout the text keeps the page's order, so the indexOf positions below compare
    // positions on the printout.
    const std::optional<QByteArray> read =
        test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(read.has_value());
    const QString text = QString::fromUtf8(*read);
    const qsizetype title = text.indexOf(QStringLiteral("Open de la Ligue"));
    const qsizetype alsace = text.indexOf(QStringLiteral("BRUN Eric"));
    const qsizetype nord = text.indexOf(QStringLiteral("PETIT Ana"));
    const qsizetype paris = text.indexOf(QStringLiteral("MARTIN Paul"));
    EXPECT_GE(title, 0) << text.toStdString();
    // The list is ordered by league: ALSACE, NORD, PARIS.
    EXPECT_TRUE(title < alsace && alsace < nord && nord < paris) << text.toStdString();
    // Under the title, the date and place, as on every other printout.
    const qsizetype datePlace = text.indexOf(QStringLiteral("Strasbourg, 12 mars 2025"));
    EXPECT_TRUE(title < datePlace && datePlace < alsace) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("DURAND Luc")));

    // The message, beside the export.
    const QString eml = QDir(folder_).filePath(QStringLiteral("MS0175A0.eml"));
    const test_mime::Message message = test_mime::parse(test_files::read(eml));
    ASSERT_TRUE(message.ok) << message.why.toStdString();
    const test_mime::Part* attached = test_mime::attachment(message);
    ASSERT_NE(attached, nullptr);
    // The message carries the export file byte for byte.
    EXPECT_EQ(attached->body, test_files::read(exportFile()));

    // One summary names all three files, with native separators.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].text.contains(QDir::toNativeSeparators(exportFile()))) << told[0].text.toStdString();
    EXPECT_TRUE(told[0].text.contains(QDir::toNativeSeparators(pdf)));
    EXPECT_TRUE(told[0].text.contains(QDir::toNativeSeparators(eml)));
}

// The code of structure, month and year has seven characters ("0175A03"):
// the file takes its first six, as the line under the box says while the
// code is typed.
TEST_F(ExportTest, ASevenCharacterCodeNamesTheFileByItsFirstSix)
{
    test_support::FakeLauncher launcher;
    QList<MessageRequest> told;
    answer(MessageAnswer::Ok, &told);
    // Collects the name label before and after typing, to show it follows the code.
    QStringList shown;
    onWindow<enrolda::ExportSelectionDialog>("key_sauve", [&](enrolda::ExportSelectionDialog& w) {
        w.setPrinterCheck([] { return false; });
        w.setLauncher(&launcher);
        ASSERT_TRUE(w.Dir1->setFolder(folder_));
        const auto* note = w.findChild<QLabel*>(QStringLiteral("NameNote"));
        ASSERT_NE(note, nullptr);
        shown << note->text();
        QTest::keyClicks(w.Text1, QStringLiteral("0175A03"));
        shown << note->text();
        w.Command1->click();
    });
    const QString note = QStringLiteral("Nom du fichier : %1 (sexe, lettre d'âge et les six premiers caractères du code)");
    // Before typing the label shows the pattern; after "0175A03" it shows MS0175A0.DBF, the
    // seventh character dropped.
    EXPECT_EQ(shown, (QStringList{note.arg(QStringLiteral("MS??????.DBF")), note.arg(QStringLiteral("MS0175A0.DBF"))}));
    EXPECT_EQ(storedRows(exportFile()).size(), 3);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].text.startsWith(QStringLiteral("3 combattant(s) enregistré(s) dans %1.")
                                            .arg(QDir::toNativeSeparators(exportFile()))))
        << told[0].text.toStdString();
}

// One case per way the mail hand-off can end; `installed` says whether a mail program is found and
// `outcome` is what its run returns.
struct MailCase {
    const char* name;
    const char* code;
    bool installed;
    platform::LaunchOutcome outcome;
    const char* said;  // the summary's line on the message; %1: the .eml file
    bool saved;        // the .eml beside the export
};

// The message is either taken by the mail program, as it says, or saved
// beside the export; the summary says which, and where.
TEST_F(ExportTest, TheSummarySaysWhetherTheMailProgramTookTheMessageOrWhereItIsSaved)
{
    // A default-built outcome counts as the mail program taking the message; stillRunning marks a
    // program that has not answered.
    platform::LaunchOutcome stillRunning;
    stillRunning.stillRunning = true;
    const MailCase cases[] = {
        {"the mail program took it", "A1", true, {}, "Le message est remis à la messagerie, qui l'ouvre pour l'envoi.",
         false},
        {"the mail program had not answered", "A2", true, stillRunning,
         "La messagerie n'a pas répondu : le message est enregistré dans %1. S'il s'ouvre aussi dans la messagerie, "
         "ne l'envoyez qu'une fois.",
         true},
        {"no mail program", "A3", false, {}, "Aucune messagerie : le message est enregistré dans %1", true},
    };
    for (const MailCase& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::FakeLauncher launcher;
        // A mail program counts as found only when the fake lists it as installed; otherwise the
        // message goes straight to a file.
        if (c.installed)
            launcher.installed = {QStringLiteral("xdg-email")};
        launcher.outcome = c.outcome;
        QList<MessageRequest> told;
        answer(MessageAnswer::Ok, &told);
        // Each case exports under its own code, so no earlier file is there to trigger the replace
        // question.
        exportWith(QString::fromLatin1(c.code), launcher);
        const QString eml = QDir(folder_).filePath(QStringLiteral("MS%1.eml").arg(QLatin1String(c.code)));
        ASSERT_EQ(told.size(), 1);
        const QString said = QString::fromUtf8(c.said);
        // The summary's last line is the case's line, with %1 filled by the .eml path when the
        // message was saved.
        EXPECT_TRUE(told[0].text.endsWith(QLatin1Char('\n') + (c.saved ? said.arg(QDir::toNativeSeparators(eml)) : said)))
            << told[0].text.toStdString();
        // The .eml exists only when the mail program did not take the message.
        EXPECT_EQ(QFileInfo::exists(eml), c.saved);
        if (c.saved) {
            const test_mime::Message message = test_mime::parse(test_files::read(eml));
            ASSERT_TRUE(message.ok) << message.why.toStdString();
            const test_mime::Part* attached = test_mime::attachment(message);
            ASSERT_NE(attached, nullptr);
            EXPECT_EQ(attached->body,
                      test_files::read(QDir(folder_).filePath(QStringLiteral("MS%1.DBF").arg(QLatin1String(c.code)))));
        }
    }
}

TEST_F(ExportTest, TheMailClientGetsThePathWithBlanksAsOneArgument)
{
    test_support::FakeLauncher launcher;
    launcher.installed = {QStringLiteral("xdg-email")};
    // The recipient from the settings must come last among the mail program's arguments.
    state_.settings.gDestinataireMail = QStringLiteral("ligue@example.org");
    answer(MessageAnswer::Ok);
    exportWith(QStringLiteral("0175A0"), launcher);
    ASSERT_EQ(launcher.runs.size(), 1);
    // The whole path, blank included, is one element of the argument list, not split at the blank.
    EXPECT_TRUE(launcher.runs[0].arguments.contains(exportFile()));
    EXPECT_EQ(launcher.runs[0].arguments.last(), QStringLiteral("ligue@example.org"));
}

TEST_F(ExportTest, AFailedHandOffIsToldWithTheErrorText)
{
    test_support::FakeLauncher launcher;
    launcher.installed = {QStringLiteral("xdg-email")};
    platform::LaunchOutcome failed;
    // A non-zero exit code with error output marks the hand-off failed; the message must end with
    // that output.
    failed.exitCode = 4;
    failed.errorOutput = QStringLiteral("E_NOMAILER");
    launcher.outcome = failed;
    QList<MessageRequest> told;
    // Two replies: the first for the hand-off error, the second for the summary, so told[0] is the
    // error.
    answer(MessageAnswer::Ok, &told);
    answer(MessageAnswer::Ok, &told);
    exportWith(QStringLiteral("0175A0"), launcher);
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[0].text.startsWith(QStringLiteral("Echec de la connexion: ")));
    EXPECT_TRUE(told[0].text.endsWith(QStringLiteral("E_NOMAILER")));
    // The export file stays even though the hand-off failed.
    EXPECT_TRUE(QFileInfo::exists(exportFile()));
}

TEST_F(ExportTest, ASecondExportAsksThenReplaces)
{
    test_support::FakeLauncher launcher;
    answer(MessageAnswer::Ok);
    exportWith(QStringLiteral("0175A0"), launcher);
    const QByteArray first = test_files::read(exportFile());

    QList<MessageRequest> asked;
    // Answering No to the replace question keeps the first file byte for byte.
    answer(MessageAnswer::No, &asked);
    exportWith(QStringLiteral("0175A0"), launcher);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_TRUE(asked[0].text.contains(QDir::toNativeSeparators(exportFile()))) << asked[0].text.toStdString();
    EXPECT_EQ(test_files::read(exportFile()), first);

    // Yes to replacing, then Ok for the summary.
    answer(MessageAnswer::Yes);
    answer(MessageAnswer::Ok);
    exportWith(QStringLiteral("0175A0"), launcher);
    EXPECT_EQ(storedRows(exportFile()).size(), 3);
}

TEST_F(ExportTest, ACodeThatCannotNameAFileIsRefusedWithTheReason)
{
    test_support::FakeLauncher launcher;
    // Slash, accented letter and dash are refused as not letters and digits; "EN" would make MSEN,
    // the open category's own name, and the reason names it.
    const std::pair<const char*, const char*> refused[] = {
        {"a/b", "des lettres et des chiffres"}, {"EN", "MSEN"}, {"é", "des lettres et des chiffres"}, {"0175-A03", "des lettres et des chiffres"}};
    for (const auto& [code, why] : refused) {
        SCOPED_TRACE(code);
        QList<MessageRequest> told;
        answer(MessageAnswer::Ok, &told);
        exportWith(QString::fromUtf8(code), launcher);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].text.startsWith(QStringLiteral("Ce code ne peut pas nommer le fichier :")));
        EXPECT_TRUE(told[0].text.contains(QString::fromUtf8(why))) << told[0].text.toStdString();
    }
    // An empty code writes nothing, and says what to type.
    QList<MessageRequest> told;
    answer(MessageAnswer::Ok, &told);
    // A code of blanks only counts as empty; together with the refused codes above it leaves the
    // folder without any file and starts no mail run.
    exportWith(QStringLiteral("  "), launcher);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].text.startsWith(QStringLiteral("Tapez d'abord le code"))) << told[0].text.toStdString();
    EXPECT_TRUE(QDir(folder_).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(launcher.runs.isEmpty());
}

TEST_F(ExportTest, WhatTheExportWritesTheImportAndTheDeletionList)
{
    test_support::FakeLauncher launcher;
    answer(MessageAnswer::Ok);
    // A code of letters and digits gives MSLYON12.DBF.
    exportWith(QStringLiteral("LYON12"), launcher);
    const QString exported = QStringLiteral("MSLYON12.DBF");
    ASSERT_TRUE(QFileInfo::exists(QDir(folder_).filePath(exported)));

    // The export, the import and the deletion all list it.
    onWindow<enrolda::ExportSelectionDialog>("key_sauve", [&](enrolda::ExportSelectionDialog& w) {
        ASSERT_TRUE(w.Dir1->setFolder(folder_));
        EXPECT_EQ(w.File1->pattern(), QStringLiteral("MS??????.DBF"));
        EXPECT_TRUE(w.File1->choose(exported));
    });
    // Reply for the import summary.
    answer(MessageAnswer::Ok);
    onWindow<enrolda::ImportCategoryDialog>("key_importe", [&](enrolda::ImportCategoryDialog& w) {
        const auto* listed = w.findChild<QLabel*>(QStringLiteral("ListedFiles"));
        ASSERT_NE(listed, nullptr);
        EXPECT_TRUE(listed->text().startsWith(QStringLiteral("Fichiers listés")));
        EXPECT_TRUE(listed->text().endsWith(QStringLiteral(" MS??????.DBF"))) << listed->text().toStdString();
        ASSERT_TRUE(w.Dir1->setFolder(folder_));
        ASSERT_TRUE(w.File1->choose(exported));
        w.Command1->click();
    });
    // Yes to the deletion question.
    answer(MessageAnswer::Yes);
    onWindow<enrolda::DeleteFileDialog>("key_detruire", [&](enrolda::DeleteFileDialog& w) {
        const auto* listed = w.findChild<QLabel*>(QStringLiteral("ListedFiles"));
        ASSERT_NE(listed, nullptr);
        // The deletion window lists any DBF name of up to eight characters.
        EXPECT_TRUE(listed->text().endsWith(QStringLiteral(" ????????.DBF"))) << listed->text().toStdString();
        ASSERT_TRUE(w.Dir1->setFolder(folder_));
        ASSERT_TRUE(w.File1->choose(exported));
        w.Command1->click();
    });
    EXPECT_FALSE(QFileInfo::exists(QDir(folder_).filePath(exported)));
}

// ---- Deletion --------------------------------------------------------------------------

TEST_F(SideToolsTest, DeletionAsksNamingTheFileAndRefusesTheOpenCategoryAndAFileInUse)
{
    // Plain text files: the deletion window lists them by name alone, whatever they hold.
    test_files::write(competitionFile("AB.DBF"), "export AB");
    test_files::write(competitionFile("CD.DBF"), "export CD held by a club PC");
    open({sideToolsCompetitor("MARTIN Paul")});
    // Another process keeps CD.DBF open so that its deletion fails.
    test_holding::HoldingProcess other(competitionFile("CD.DBF"), QStringLiteral("file"), QString::fromLatin1(kHelperTestSideToolsTest));
    ASSERT_TRUE(other.ready()) << other.output();

    // Six replies in the order the window asks: No and then Yes for AB, Yes and then Ok for the
    // refused MSEN, Yes and then Ok for CD in use.
    QList<MessageRequest> asked;
    answer(MessageAnswer::No, &asked);                 // AB: no
    answer(MessageAnswer::Yes, &asked);                // AB: yes
    answer(MessageAnswer::Yes, &asked);                // MSEN: yes
    answer(MessageAnswer::Ok, &asked);                 //   refused
    answer(MessageAnswer::Yes, &asked);                // CD: yes
    answer(MessageAnswer::Ok, &asked);                 //   in use
    onWindow<enrolda::DeleteFileDialog>("key_detruire", [this](enrolda::DeleteFileDialog& w) {
        EXPECT_EQ(w.File1->pattern(), QStringLiteral("????????.DBF"));
        // The deletion window opens on the competition folder.
        EXPECT_EQ(w.Dir1->folder(), folders_.competition());
        ASSERT_TRUE(w.File1->choose(QStringLiteral("AB.DBF")));
        w.Command1->click();
        EXPECT_TRUE(QFileInfo::exists(competitionFile("AB.DBF")));
        ASSERT_TRUE(w.File1->choose(QStringLiteral("AB.DBF")));
        w.Command1->click();
        EXPECT_FALSE(QFileInfo::exists(competitionFile("AB.DBF")));
        // Once AB.DBF is deleted the list no longer offers it.
        EXPECT_FALSE(w.File1->choose(QStringLiteral("AB.DBF")));
        ASSERT_TRUE(w.File1->choose(QStringLiteral("MSEN.DBF")));
        w.Command1->click();
        ASSERT_TRUE(w.File1->choose(QStringLiteral("CD.DBF")));
        w.Command1->click();
    });
    ASSERT_EQ(asked.size(), 6);
    EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("Effacer Oui/Non")));
    EXPECT_TRUE(asked[0].text.contains(QDir::toNativeSeparators(competitionFile("AB.DBF"))));
    // asked[3] is the refusal that follows the Yes for the open category's file.
    EXPECT_TRUE(asked[3].text.contains(QStringLiteral("ouvert dans cette fenêtre"))) << asked[3].text.toStdString();
    // asked[5] follows the Yes for CD and holds the platform's file-in-use wording.
    EXPECT_TRUE(asked[5].text.contains(platform::wording(platform::texts::kFileInUse).arg(QString()))) << asked[5].text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(competitionFile("MSEN.DBF")));
    // The held file keeps its bytes after the failed deletion.
    EXPECT_EQ(test_files::read(competitionFile("CD.DBF")), QByteArray("export CD held by a club PC"));
}

// ---- Licence import --------------------------------------------------------------------

class LicenceKeyTest : public SideToolsTest {
protected:
    void SetUp() override
    {
        {
            // The base starts with one licence, OLD1, so counts after an import are one above the
            // lines added; the block closes the base before the window opens it.
            auto base = enrolda::LicenceBase::open(folders_.path("base"));
            ASSERT_TRUE(base.ok());
            enrolda::Licence old;
            old.CodeOlympique = QStringLiteral("OLD1");
            old.Nom = QStringLiteral("ANCIEN Jean");
            ASSERT_TRUE(base.value().add(old).ok());
        }
        // Path of the base file, read before and after an import to compare bytes.
        basePath_ = enrolda::LicenceBase::basePath(folders_.path("base"));
        open({sideToolsCompetitor("MARTIN Paul")});
        ASSERT_NE(window_->licenceBase(), nullptr);
    }

    // `lines` licence holders born on 01/02/2000, but the one of line
    // `otherLine` (from 2, after the heading) on `other`.
    void writeExport(int lines, const QByteArray& codeClubHeading = "Code Club", int otherLine = 0,
                     const QByteArray& other = "")
    {
        // Heading row of fifteen quoted fields; the club-code heading can be replaced to test a
        // refused heading.
        QByteArray bytes = "\"S\";\"Code Identifiant\";\"Nom\";\"Pr\xe9nom\";\"Sexe\";\"Date de naissance\";\"" + codeClubHeading
                           + "\";\"D\xe9signation du Club\"";
        for (int i = 1; i <= 7; ++i)
            bytes += ";\"DAN N\xb0" + QByteArray::number(i) + "\"";
        bytes += ";\r\n";
        for (int i = 0; i < lines; ++i) {
            const QByteArray naissance = i + 2 == otherLine ? other : QByteArray("01/02/2000");
            bytes += "\"2024\";\"N" + QByteArray::number(i) + "\";\"NOUVEAU\";\"Nom" + QByteArray::number(i)
                     + "\";\"M\";\"" + naissance + "\";\"0175040010\";\"JC\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\r\n";
        }
        test_files::write(competitionFile("LICENCES.DAT"), bytes);
    }

    // `before` runs after the file is chosen and before the import starts.
    void importWith(std::function<void(enrolda::LicenceImportDialog&)> before = {})
    {
        onWindow<enrolda::LicenceImportDialog>("key_base", [before](enrolda::LicenceImportDialog& w) {
            ASSERT_TRUE(w.File1->choose(QStringLiteral("LICENCES.DAT")));
            if (before)
                before(w);
            w.Command1->click();
        });
    }

    QString basePath_;
};

TEST_F(LicenceKeyTest, TheLicenceListShowsTheImportedLicences)
{
    writeExport(3);
    QList<MessageRequest> told;
    QString barAtTheEnd;
    // Reads the progress bar's text while the summary shows, through the request's parent window.
    dialogs_.answerMessage([&](const MessageRequest& request) {
        told << request;
        if (auto* w = dynamic_cast<enrolda::LicenceImportDialog*>(request.parent.data()))
            barAtTheEnd = w->PicStatus->shownText();
        return MessageAnswer::Ok;
    });
    importWith();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].text, QStringLiteral("Importation terminée :\n3 licencié(s) ajouté(s)\n0 mis à jour\n"
                                           "0 écarté(s) par le code club\n0 ligne(s) mal formée(s)"));
    EXPECT_EQ(barAtTheEnd, QStringLiteral("100%"));
    ASSERT_NE(window_->licenceBase(), nullptr);
    // Four: OLD1 plus the three added.
    EXPECT_EQ(window_->licenceBase()->count().valueOr(0), 4);
    // The licence list shows the same four rows as the base.
    EXPECT_EQ(window_->data7()->rowCount(), 4);
}

TEST_F(LicenceKeyTest, TheSummaryNamesTheLineWhoseBirthDateCannotBeRead)
{
    writeExport(3, "Code Club", 3, "31/02/2000");
    QList<MessageRequest> told;
    answer(MessageAnswer::Ok, &told);
    importWith();
    ASSERT_EQ(told.size(), 1);
    // The line whose day cannot exist is stored without a birth date, and the summary names it
    // with its line, licence and raw value.
    EXPECT_TRUE(told[0].text.endsWith(QStringLiteral("0 ligne(s) mal formée(s)\nDate de naissance illisible, licence "
                                                     "enregistrée sans elle (formes lues : JJ/MM/AAAA, JJ.MM.AAAA, "
                                                     "AAAA-MM-JJ) :\nligne 3, licence N1 : « 31/02/2000 »")))
        << told[0].text.toStdString();
}

TEST_F(LicenceKeyTest, AWrongHeadingLeavesTheBaseByteForByte)
{
    // "Club" in place of "Code Club" makes the heading wrong, so the summary must name the
    // expected heading.
    writeExport(3, "Club");
    const QByteArray before = test_files::read(basePath_);
    QList<MessageRequest> told;
    answer(MessageAnswer::Ok, &told);
    importWith();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("Code Club"))) << told[0].text.toStdString();
    EXPECT_TRUE(test_files::sameBytes(before, test_files::read(basePath_)));
    // The base stays open after the refusal.
    EXPECT_NE(window_->licenceBase(), nullptr);
}

TEST_F(LicenceKeyTest, CancelMidwayLeavesTheBaseByteForByteAndReopensIt)
{
    // Two thousand lines keep the import running past its first look at the events.
    writeExport(2000);
    const QByteArray before = test_files::read(basePath_);
    QList<MessageRequest> told;
    answer(MessageAnswer::Ok, &told);
    importWith([](enrolda::LicenceImportDialog& w) {
        // Pressed while the import runs: it is seen at the first look at the events.
        QTimer::singleShot(0, w.Command2, &QPushButton::click);
        w.Check1->setChecked(true);
    });
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].text, QStringLiteral("Importation annulée : la base des licenciés est inchangée."));
    EXPECT_TRUE(test_files::sameBytes(before, test_files::read(basePath_)));
    ASSERT_NE(window_->licenceBase(), nullptr);
    // Only OLD1 remains: nothing of the cancelled import is kept.
    EXPECT_EQ(window_->licenceBase()->count().valueOr(0), 1);
}

// A licence file whose lines hold control characters in the fields read, as
// a damaged export does: each such line is skipped, counted as malformed and
// named with its field and character, and nothing of it reaches the base.
TEST_F(SideToolsTest, ControlCharactersInALicenceLineSkipItAndTheSummaryNamesIt)
{
    open({sideToolsCompetitor("MARTIN Paul")}, true);
    ASSERT_NE(window_->licenceBase(), nullptr);
    QByteArray bytes = "\"S\";\"Code Identifiant\";\"Nom\";\"Pr\xe9nom\";\"Sexe\";\"Date de naissance\";\"Code Club\";"
                       "\"D\xe9signation du Club\"";
    for (int i = 1; i <= 7; ++i)
        bytes += ";\"DAN N\xb0" + QByteArray::number(i) + "\"";
    bytes += ";\r\n";
    // Builds one licence line in the heading's field order, with seven DAN fields, only the first
    // of them set.
    auto licence = [](const QByteArray& number, const QByteArray& nom, const QByteArray& prenom, const QByteArray& sexe,
                      const QByteArray& date, const QByteArray& club, const QByteArray& dan) {
        return "\"2024\";\"" + number + "\";\"" + nom + "\";\"" + prenom + "\";\"" + sexe + "\";\"" + date
               + "\";\"0175040010\";\"" + club + "\";\"" + dan + "\";\"\";\"\";\"\";\"\";\"\";\"\";\r\n";
    };
    bytes += licence("SOUND1", "BON", "Jean", "M", "01/02/2000", "JC", "");
    // The length is given explicitly so that the NUL byte stays inside the field; a plain literal
    // would stop at it.
    bytes += licence(QByteArray("M00\0\x1b[2J", 8), "NUL", "Esc", "M", "01/02/2000", "JC", "");
    bytes += licence("CR1", "RETOUR\rCHARIOT", "Paul", "M", "01/02/2000", "JC", "");
    bytes += licence("TAB1", "TAB", "Lu\tc", "M", "01/02/2000", "JC", "");
    bytes += licence("FF1", "SAUT", "Page", "M", "01/02\f/2000", "JC", "");
    bytes += licence("DEL1", "SUPPR", "Marc", "M", "01/02/2000", "JC\x7f", "");
    bytes += licence("BS1", "ARRIERE", "Eric", "M\b", "01/02/2000", "JC", "");
    bytes += licence("SUB1", "SUBST", "Guy", "M", "01/02/2000", "JC", "1\x1a");
    bytes += licence("SOUND2", "BIEN", "Luc", "M", "01/02/2000", "JC", "");
    test_files::write(competitionFile("LICENCES.DAT"), bytes);

    QList<MessageRequest> told;
    answer(MessageAnswer::Ok, &told);
    onWindow<enrolda::LicenceImportDialog>("key_base", [](enrolda::LicenceImportDialog& w) {
        ASSERT_TRUE(w.File1->choose(QStringLiteral("LICENCES.DAT")));
        w.Command1->click();
    });
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].text,
              QStringLiteral("Importation terminée :\n2 licencié(s) ajouté(s)\n0 mis à jour\n0 écarté(s) par le code "
                             "club\n7 ligne(s) mal formée(s)\nLignes écartées, rien n'en est importé :\n"
                             "ligne 3, « Code Identifiant » : caractère de contrôle de code 0 (des octets abîmés, pas du texte)\n"
                             "ligne 4, « Nom » : caractère de contrôle de code 13 (des octets abîmés, pas du texte)\n"
                             "ligne 5, « Prénom » : caractère de contrôle de code 9 (des octets abîmés, pas du texte)\n"
                             "ligne 6, « Date de naissance » : caractère de contrôle de code 12 (des octets abîmés, pas du texte)\n"
                             "ligne 7, « Désignation du Club » : caractère de contrôle de code 127 (des octets abîmés, pas du texte)\n"
                             "ligne 8, « Sexe » : caractère de contrôle de code 8 (des octets abîmés, pas du texte)\n"
                             "ligne 9, « DAN N°1 » : caractère de contrôle de code 26 (des octets abîmés, pas du texte)"));

    // Only when that environment variable is set is a picture of the summary box kept.
    if (!qEnvironmentVariableIsEmpty("JUDO_WINDOW_SHOTS")) {
        const std::unique_ptr<QMessageBox> summary = platform::QtDialogHandler::makeMessageBox(told[0]);
        window_check::showAtOpeningSize(*summary);
        window_check::keepPicture(*summary, QStringLiteral("licence_import_control_characters_FRA"));
    }

    // The base holds the two sound lines, nothing else.
    enrolda::LicenceBase* base = window_->licenceBase();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->count().valueOr(0), 2);
    for (const char* number : {"SOUND1", "SOUND2"}) {
        ASSERT_TRUE(base->findLicenceNumber(QString::fromLatin1(number)).ok());
        EXPECT_FALSE(base->noMatch()) << number;
    }
    // No shown cell of the licence list holds a control character.
    for (int row = 0; row < window_->data7()->rowCount(); ++row) {
        for (int column = 0; column < window_->data7()->columnCount(); ++column) {
            const QString shown = window_->data7()->index(row, column).data().toString();
            for (const QChar c : shown)
                EXPECT_NE(c.category(), QChar::Other_Control) << shown.toStdString();
        }
    }
}

// A licence file of a federation export, Windows-1252, with a line of each
// kind the import leaves out: without quotes, cut short, with a control
// character, two club codes without the "0", no licence number, one too
// long, too many columns, an empty line. The summary names every one of
// them with its line number and why, beside the stored line whose birth
// date is no date.
struct SkippedLinesCase {
    // One language's run: `summary` is the exact text expected in that language.
    const char* name;
    bool english;
    const char* summary;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const SkippedLinesCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each parameter runs the same licence file in one language.
class LicenceSkippedLinesTest : public SideToolsTest, public ::testing::WithParamInterface<SkippedLinesCase> {};

TEST_P(LicenceSkippedLinesTest, TheSummaryNamesEveryLineLeftOutWithItsNumberAndWhy)
{
    const SkippedLinesCase& c = GetParam();
    // Shipped texts, in English for the English case.
    open({sideToolsCompetitor("MARTIN Paul")}, true, c.english);
    ASSERT_NE(window_->licenceBase(), nullptr);
    // The seven empty DAN fields, each followed by its separator.
    const QByteArray dans = "\"\";\"\";\"\";\"\";\"\";\"\";\"\";";
    QByteArray bytes = "\"S\";\"Code Identifiant\";\"Nom\";\"Pr\xe9nom\";\"Sexe\";\"Date de naissance\";\"Code Club\";"
                       "\"D\xe9signation du Club\";\"DAN N\xb0" "1\";\"DAN N\xb0" "2\";\"DAN N\xb0" "3\";\"DAN N\xb0" "4\";"
                       "\"DAN N\xb0" "5\";\"DAN N\xb0" "6\";\"DAN N\xb0" "7\";\r\n";
    bytes += "\"2024\";\"SOUND1\";\"BON\";\"Jean\";\"M\";\"01/02/2000\";\"0175040010\";\"JC\";" + dans + "\r\n";
    bytes += "2024;M003;SANS;Guillemets;M;01/02/2000;0175040010;JC;;;;;;;;\r\n";
    bytes += "\"2024\";\"M004\";\"COURT\";\"Paul\";\"M\";\"01/02/2000\";\"0175040010\";\"JC\";\r\n";
    bytes += "\"2024\";\"M005\";\"ESC\x1b[2J\";\"Luc\";\"M\";\"01/02/2000\";\"0175040010\";\"JC\";" + dans + "\r\n";
    // The club code's tenth character is 9, so the line is skipped by club code.
    bytes += "\"2024\";\"M006\";\"AUTRE\";\"Club\";\"M\";\"01/02/2000\";\"0175040019\";\"JC\";" + dans + "\r\n";
    // A nine-character club code has no tenth character, and the summary gives the same reason as
    // for the line above.
    bytes += "\"2024\";\"M007\";\"CODE\";\"Court\";\"M\";\"01/02/2000\";\"017504001\";\"JC\";" + dans + "\r\n";
    // A number of blanks only counts as an empty licence number.
    bytes += "\"2024\";\"  \";\"SANS\";\"Numero\";\"M\";\"01/02/2000\";\"0175040010\";\"JC\";" + dans + "\r\n";
    bytes += "\"2024\";\"M0000000000000000009\";\"LONG\";\"Numero\";\"M\";\"01/02/2000\";\"0175040010\";\"JC\";" + dans
             + "\r\n";
    QByteArray wide = "\"2024\";\"M010\";\"LARGE\";\"Ligne\";\"M\";\"01/02/2000\";\"0175040010\";\"JC\";" + dans;
    // The first eight fields and seven DAN fields make 15 columns; adding columns 15 to 201 gives
    // 202, one over the 201 allowed.
    for (int column = 15; column < 202; ++column)
        wide += "\"\";";
    bytes += wide + "\r\n";
    bytes += "\r\n";
    bytes += "\"2024\";\"SOUND2\";\"LEF\xc8VRE\";\"H\xe9l\xe8ne\";\"F\";\"03/04/2001\";\"0175040010\";\"JC\";" + dans + "\r\n";
    bytes += "\"2024\";\"DATE1\";\"DATE\";\"Fausse\";\"M\";\"31/02/2000\";\"0175040010\";\"JC\";" + dans + "\r\n";
    test_files::write(competitionFile("LICENCES.DAT"), bytes);

    QList<MessageRequest> told;
    answer(MessageAnswer::Ok, &told);
    onWindow<enrolda::LicenceImportDialog>("key_base", [](enrolda::LicenceImportDialog& w) {
        ASSERT_TRUE(w.File1->choose(QStringLiteral("LICENCES.DAT")));
        w.Command1->click();
    });
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].text, QString::fromUtf8(c.summary));

    if (!qEnvironmentVariableIsEmpty("JUDO_WINDOW_SHOTS")) {
        const std::unique_ptr<QMessageBox> summary = platform::QtDialogHandler::makeMessageBox(told[0]);
        window_check::showAtOpeningSize(*summary);
        window_check::keepPicture(*summary, QStringLiteral("licence_import_skipped_lines_%1")
                                                .arg(QLatin1String(c.english ? "ENG" : "FRA")));
    }

    // The three sound lines are stored, none of the others.
    enrolda::LicenceBase* base = window_->licenceBase();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->count().valueOr(0), 3);
    for (const char* number : {"SOUND1", "SOUND2", "DATE1"}) {
        ASSERT_TRUE(base->findLicenceNumber(QString::fromLatin1(number)).ok());
        EXPECT_FALSE(base->noMatch()) << number;
    }
}

// Runs the same file in French and English, each run named by its case's name.
INSTANTIATE_TEST_SUITE_P(
    Languages, LicenceSkippedLinesTest,
    ::testing::Values(
        SkippedLinesCase{"French", false,
                         "Importation terminée :\n3 licencié(s) ajouté(s)\n0 mis à jour\n2 écarté(s) par le code club\n"
                         "7 ligne(s) mal formée(s)\n"
                         "Date de naissance illisible, licence enregistrée sans elle (formes lues : JJ/MM/AAAA, "
                         "JJ.MM.AAAA, AAAA-MM-JJ) :\nligne 13, licence DATE1 : « 31/02/2000 »\n"
                         "Lignes écartées, rien n'en est importé :\n"
                         "ligne 3 : le champ 1 (« 2024 ») n'est pas entre guillemets\n"
                         "ligne 4 : 8 champ(s) seulement, « DAN N°1 » manque\n"
                         "ligne 5, « Nom » : caractère de contrôle de code 27 (des octets abîmés, pas du texte)\n"
                         "ligne 6, licence M006 : code club « 0175040019 », son 10e caractère n'est pas « 0 »\n"
                         "ligne 7, licence M007 : code club « 017504001 », son 10e caractère n'est pas « 0 »\n"
                         "ligne 8 : pas de numéro de licence (« Code Identifiant » vide)\n"
                         "ligne 9 : numéro de licence « M0000000000000000009 » de 20 caractères, 16 au plus\n"
                         "ligne 10 : 202 colonnes, 201 au plus\n"
                         "ligne 11 : ligne vide"},
        SkippedLinesCase{"English", true,
                         "Import finished:\n3 licence(s) added\n0 updated\n2 skipped by the club code\n"
                         "7 malformed line(s)\n"
                         "Birth date unreadable, licence stored without it (forms read: DD/MM/YYYY, DD.MM.YYYY, "
                         "YYYY-MM-DD):\nline 13, licence DATE1: \"31/02/2000\"\n"
                         "Lines skipped, nothing of them imported:\n"
                         "line 3: field 1 (\"2024\") is not in double quotes\n"
                         "line 4: only 8 field(s), \"DAN N°1\" is missing\n"
                         "line 5, \"Nom\": control character of code 27 (damaged bytes, not text)\n"
                         "line 6, licence M006: club code \"0175040019\", its 10th character is not \"0\"\n"
                         "line 7, licence M007: club code \"017504001\", its 10th character is not \"0\"\n"
                         "line 8: no licence number (\"Code Identifiant\" empty)\n"
                         "line 9: licence number \"M0000000000000000009\" of 20 characters, 16 at most\n"
                         "line 10: 202 columns, 201 at most\n"
                         "line 11: empty line"}),
    [](const ::testing::TestParamInfo<SkippedLinesCase>& info) { return std::string(info.param.name); });

}  // namespace
