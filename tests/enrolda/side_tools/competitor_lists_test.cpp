// The printed lists of a category: which competitors each list holds and in
// which order, captions in French or English without one run's settings
// reaching the next, and the dialog that prints them (saved as PDF on a
// machine without a printer).
#include "enrolda/side_tools/windows/competitor_lists.h"
#include "enrolda/side_tools/windows/printed_lists_dialog.h"
#include "platform/print/recording_backend.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/support/poppler.h"
#include "tests/support/test_files.h"
#include "tests/enrolda/category_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using enrolda::CompetitorLists;
using enrolda::PrintedListsDialog;
using Liste = CompetitorLists::Liste;
using Tri = CompetitorLists::Tri;

// Men seniors: two weight classes on the list, one left out because none of
// its competitors has an IR code, and competitors without a weight class.
const QList<enrolda_test::CategoryRow> kCompetitors = {
    {{"NOM", "MARTIN Luc"}, {"PDS", "2"}, {"NPOIDS", "-66"}, {"IR", "IDF"}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "Q"},
     {"CLUB", "JC PARIS"}, {"DATENAIS", "19990412"}},
    {{"NOM", "D'ANNECY Jean"}, {"PDS", "1"}, {"NPOIDS", "-60"}, {"IR", "AL"}, {"PI", "1"}, {"PN", "1"},
     {"XTYPE", "Q"}, {"CLUB", "JC D'ANNECY"}},
    {{"NOM", "BERNARD Paul"}, {"PDS", "1"}, {"NPOIDS", "-60"}, {"IR", "IDF"}, {"PI", "3"}, {"PN", "2"},
     {"XTYPE", "Q"}, {"CLUB", "JC PARIS"}},
    {{"NOM", "DURAND Marc"}, {"PDS", "2"}, {"NPOIDS", "-66"}, {"IR", ""}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "Q"}},
    {{"NOM", "PETIT No\xE9"}, {"PDS", "0"}, {"IR", "NO"}, {"PN", "3"}},
    {{"NOM", "ROUX Eric"}, {"PDS", ""}, {"IR", "SE"}},
    {{"NOM", "AUBERT Hugo"}, {"PDS", "1"}, {"NPOIDS", "-60"}, {"IR", "IDF"}, {"PI", "1"}, {"PN", ""},
     {"XTYPE", "R"}, {"CLUB", "DOJO \"EST\""}},
    {{"NOM", "NOIR Alain"}, {"PDS", "3"}, {"NPOIDS", "-73"}, {"IR", ""}, {"PI", "3"}},
};

// In list order: weight class -60 (IR, then presence, then placing), -66.
// AUBERT, marked R (absent), is neither listed nor counted.
const QStringList kWeighInOrder = {"D'ANNECY Jean", "BERNARD Paul", "DURAND Marc", "MARTIN Luc"};
// Each surname is looked up as a substring of the whole pdftotext output, so it must not appear
// anywhere on the page, not only in the name column: PETIT has weight class 0, ROUX an empty one,
// NOIR stands in the -73 class and AUBERT is marked R.
const QStringList kNeverOnWeighIn = {"PETIT", "ROUX", "NOIR", "AUBERT"};

// Each test gets a fresh temporary folder with a "competition" subfolder holding the category
// MSEN.DBF built from kCompetitors and its MSEN.par, plus a report registry filled by
// CompetitorLists; tests that need other rows overwrite categoryPath_ before running a list.
class CompetitorListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here stops the test before its body runs, so no test works in a folder
        // that does not exist.
        ASSERT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkdir(QStringLiteral("competition"));
        categoryPath_ = competition() + QStringLiteral("/MSEN.DBF");
        enrolda_test::writeCategory(categoryPath_, kCompetitors);
        // Two CRLF-ended lines in Windows-1252 bytes; the PDF test expects the second one, "12
        // mars 2024 - Annecy", on the printed page, and no other input of the fixture holds it.
        test_files::write(competition() + QStringLiteral("/MSEN.par"),
                          "Championnat d\xE9partemental\r\n12 mars 2024 - Annecy\r\n");
    }

    // Folder the dialog's PDFs are written to and that pdfFiles lists.
    QString competition() const { return dir_.filePath(QStringLiteral("competition")); }

    // Language 0 gives French captions and 10000 English ones, as the caption tests check; the
    // title given here is the one settings reports back as its title.
    CompetitorLists::Context context(double langue = 0) const
    {
        return {categoryPath_, QStringLiteral("C:\\JUDO\\REPORT\\"), QStringLiteral("Championnat départemental"),
                langue};
    }

    // The texts of one run, in drawing order.
    QStringList drawnTexts(Liste liste, Tri tri, const CompetitorLists::Context& ctx)
    {
        // Records what a run draws instead of printing it; only the text operations are kept, in
        // the order they were drawn.
        platform::RecordingBackend backend;
        platform::PageCanvas canvas(backend);
        platform::Status done = CompetitorLists::run(registry_, liste, tri, ctx, canvas);
        // EXPECT rather than ASSERT, so a failed run still returns what was drawn, possibly
        // nothing, and the caller's comparison shows it.
        EXPECT_TRUE(done.ok()) << done.error().message.toStdString();
        QStringList texts;
        for (const platform::PageOperation& op : backend.operations()) {
            if (op.kind == platform::PageOperation::Kind::Text)
                texts << op.text;
        }
        return texts;
    }

    // Keeps, in drawing order, every text equal to a trimmed NOM of kCompetitors, so captions and
    // clubs drop out; a name drawn together with other text in one operation is not found. The NOM
    // bytes are read as Latin-1, so "PETIT No\xE9" matches "PETIT Noé".
    static QStringList namesIn(const QStringList& texts)
    {
        QStringList names;
        for (const QString& t : texts) {
            for (const auto& row : kCompetitors) {
                if (t == QString::fromLatin1(row.value("NOM")).trimmed())
                    names << t;
            }
        }
        return names;
    }

    QTemporaryDir dir_;
    QString categoryPath_;
    // Built once per fixture by an immediately called lambda, so the list reports are registered
    // before any run looks them up.
    platform::ReportRegistry registry_ = [] {
        platform::ReportRegistry r;
        CompetitorLists::addReports(r);
        return r;
    }();
};

// One list and sort, with the names expected from kCompetitors in drawn order.
struct ListCase {
    const char* name;
    Liste liste;
    Tri tri;
    QStringList names;
};

TEST_F(CompetitorListsTest, EachListHoldsItsCompetitorsInItsOrder)
{
    // Traced on kCompetitors: by weight, -60 puts D'ANNECY (IR "AL") before BERNARD ("IDF") and
    // -66 puts DURAND (empty IR) before MARTIN; by club, DURAND, who has no CLUB, drops out; the
    // seeds list holds the PN 1, 2 and 3 competitors in that order, leaving out PN 0 and empty;
    // the participants lists keep AUBERT and NOIR but not PETIT (PDS 0) or ROUX (empty PDS), and
    // by league their order is the same as by name.
    const ListCase cases[] = {
        {"weigh-in list by weight", Liste::Pesee, Tri::Poids, kWeighInOrder},
        {"weigh-in list by name", Liste::Pesee, Tri::Nom,
         {"BERNARD Paul", "D'ANNECY Jean", "DURAND Marc", "MARTIN Luc"}},
        {"participants list by name", Liste::Participants, Tri::Nom,
         {"AUBERT Hugo", "BERNARD Paul", "D'ANNECY Jean", "DURAND Marc", "MARTIN Luc", "NOIR Alain"}},
        {"weigh-in list by club", Liste::Pesee, Tri::Club,
         {"D'ANNECY Jean", "BERNARD Paul", "MARTIN Luc"}},
        {"seeds list", Liste::TetesDeSerie, Tri::Poids, {"D'ANNECY Jean", "BERNARD Paul", "PETIT No\u00e9"}},
        {"participants list by league", Liste::Participants, Tri::Ligue,
         {"AUBERT Hugo", "BERNARD Paul", "D'ANNECY Jean", "DURAND Marc", "MARTIN Luc", "NOIR Alain"}},
    };
    for (const ListCase& c : cases) {
        // Labels any failure with the case name, since every case goes through the same
        // expectation.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(namesIn(drawnTexts(c.liste, c.tri, context())), c.names);
    }
}

// Names with accented capitals stand among the names of their letter on
// the weigh-in list sorted by name.
TEST_F(CompetitorListsTest, TheListByNameOrdersNamesAsPeopleReadThem)
{
    // Latin-1 bytes, \xC9 being É. Byte order would put both É names after VINCENT; the expected
    // order reads É as E, so ÉMERY, ÉTIENNE and EVRARD follow ADAM in the order of their following
    // letters M, T and V.
    const char* const names[] = {"VINCENT Paul", "\xC9MERY Luc", "ADAM Jean", "\xC9TIENNE Marc", "EVRARD Guy"};
    QList<enrolda_test::CategoryRow> rows;
    for (const char* nom : names)
        rows << enrolda_test::CategoryRow{{"NOM", nom}, {"PDS", "1"}, {"NPOIDS", "-60"}, {"IR", "IDF"},
                                          {"PI", "3"}, {"PN", "0"}, {"XTYPE", "Q"}, {"CLUB", "JC PARIS"}};
    // Five rows sharing weight class, league code, presence, placing and club, so only the name
    // decides their order.
    enrolda_test::writeCategory(categoryPath_, rows);
    QStringList listed;
    for (const QString& text : drawnTexts(Liste::Pesee, Tri::Nom, context())) {
        for (const char* nom : names) {
            if (text == QString::fromLatin1(nom))
                listed << text;
        }
    }
    // Joined with '|' so a failure prints the whole order as one readable string.
    EXPECT_EQ(listed.join(QLatin1Char('|')).toStdString(), "ADAM Jean|ÉMERY Luc|ÉTIENNE Marc|EVRARD Guy|VINCENT Paul");
}

// A club and a name as wide as their fields, in the widest capitals, print
// whole on both lists, in French and in English: smaller, never cut.
TEST_F(CompetitorListsTest, AClubOrANameOfItsFieldsFullWidthPrintsWhole)
{
    // Alternating W and M fill each field; contains needs one drawn text equal to the whole value,
    // so a cut or shortened club or name fails.
    const char club[] = "WMWMWMWMWMWMWMW";   // 15 characters, the category file's CLUB
    const char nom[] = "MWMWMWMWMW WMWMWMWMW";  // 20, its NOM
    enrolda_test::writeCategory(categoryPath_, {{{"NOM", nom}, {"PDS", "1"}, {"NPOIDS", "-60"}, {"IR", "IDF"},
                                                 {"PI", "3"}, {"PN", "0"}, {"XTYPE", "Q"}, {"CLUB", club}}});
    // Four runs: each of the two lists in French (0) and in English (10000).
    for (const Liste liste : {Liste::Pesee, Liste::Participants}) {
        for (const double language : {0.0, 10000.0}) {
            const QStringList texts = drawnTexts(liste, Tri::Nom, context(language));
            EXPECT_TRUE(texts.contains(QLatin1String(club))) << texts.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(texts.contains(QLatin1String(nom))) << texts.join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST_F(CompetitorListsTest, SettingsOfEachRun)
{
    // The Departement sort on the weigh-in list groups on DEP and sorts on IR, PDS, PI, then NOM;
    // formulas are looked up by key, and key 0 counts the names of each DEP group.
    const auto pesee = CompetitorLists::settings(Liste::Pesee, Tri::Departement, context(10000));
    // reportFile joins the folder and the file name as given, each file keeping its own capitals.
    EXPECT_EQ(CompetitorLists::reportFile(Liste::Pesee, "R\\"), "R\\listepesee.rpt");
    EXPECT_EQ(pesee.dataFiles, QStringList({categoryPath_}));
    EXPECT_EQ(pesee.groupField, "DEP");
    ASSERT_EQ(pesee.sortFields.size(), 4);
    EXPECT_EQ(pesee.sortFields[0].field, "IR");
    EXPECT_EQ(pesee.sortFields[1].field, "PDS");
    EXPECT_EQ(pesee.sortFields[2].field, "PI");
    EXPECT_EQ(pesee.sortFields[3].field, "NOM");
    EXPECT_EQ(pesee.formulas.value(0), "totalPDS= count({fsen.nom},{fsen.DEP})");
    EXPECT_EQ(pesee.formulas.value(10), "Club='Club'");
    EXPECT_EQ(pesee.title, "Championnat départemental");

    // Given the same Departement sort, the seeds list ignores it: no group, no formula, PN alone;
    // the dialog hides the sort frame for that list.
    const auto seeds = CompetitorLists::settings(Liste::TetesDeSerie, Tri::Departement, context(10000));
    EXPECT_EQ(CompetitorLists::reportFile(Liste::TetesDeSerie, "R\\"), "R\\ListeCbt.rpt");
    EXPECT_TRUE(seeds.groupField.isEmpty());
    EXPECT_TRUE(seeds.formulas.isEmpty());
    ASSERT_EQ(seeds.sortFields.size(), 1);
    EXPECT_EQ(seeds.sortFields[0].field, "PN");

    // Interregion groups the participants on IR, sorts them by NOM only and keeps the count
    // formula at key 0 alone.
    const auto participants = CompetitorLists::settings(Liste::Participants, Tri::Interregion, context(10000));
    EXPECT_EQ(participants.groupField, "IR");
    ASSERT_EQ(participants.sortFields.size(), 1);
    EXPECT_EQ(participants.sortFields[0].field, "NOM");
    EXPECT_EQ(participants.formulas.keys(), QList<int>({0}));
}

// English first, then French from the same fixture, so a caption left over from the English run
// would show in the French one.
TEST_F(CompetitorListsTest, EnglishCaptionsDoNotReachTheNextList)
{
    const QStringList english = drawnTexts(Liste::Pesee, Tri::Poids, context(10000));
    for (const char* caption : {"Weight", "Code", "League", "Grade", "Birth Date", "N°", "Name", "Club", "Cl.", "Seed"})
        EXPECT_TRUE(english.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_FALSE(english.contains("Ligue"));
    EXPECT_FALSE(english.contains("Country"));
    EXPECT_FALSE(english.contains("TS"));
    // Two in -60, not three: AUBERT, marked R, is left out of the count as well as the list.
    EXPECT_TRUE(english.contains("Weight : -60 (2)"));

    const QStringList french = drawnTexts(Liste::Pesee, Tri::Poids, context(0));
    for (const char* caption : {"Poids", "Nom", "Club", "Ligue", "Grade", "Né le"})
        EXPECT_TRUE(french.contains(QString::fromUtf8(caption))) << caption;
    for (const char* caption : {"Weight", "Name", "League", "Country"})
        EXPECT_FALSE(french.contains(QString::fromUtf8(caption))) << caption;
}

// The dialog, on a machine without a printer.
class PrintedListsDialogTest : public CompetitorListsTest {
protected:
    // The printer check always answers no, so printing goes to a PDF in the competition folder,
    // named from "MSEN" and the list's label; the form has no parent and is owned by the returned
    // pointer.
    std::unique_ptr<PrintedListsDialog> dialog()
    {
        auto form = std::make_unique<PrintedListsDialog>(
            PrintedListsDialog::Context{context(), competition(), QStringLiteral("MSEN")}, nullptr);
        form->setPrinterCheck([] { return false; });
        return form;
    }

    // File names only, not paths.
    QStringList pdfFiles() const { return QDir(competition()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }

    // Waits up to 30 seconds; the failures are EXPECTs, so whatever the program wrote is still
    // returned and the caller's checks report it.
    static QString run(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(PrintedListsDialogTest, SortFrameFollowsTheListAndNothingRunsWithoutAList)
{
    platform::ScriptedDialogs dialogs;
    auto form = dialog();
    // Before any list is chosen the sort frame is hidden, Poids is the checked sort and the first
    // list carries its French label.
    EXPECT_TRUE(form->Frame1->isHidden());
    EXPECT_TRUE(form->Option1[int(Tri::Poids)]->isChecked());
    EXPECT_EQ(form->List1->item(0)->text(), "Liste de Pesée");

    // Printing with no list chosen must neither show a message nor write a PDF, as the checks at
    // the end require.
    form->Toolbar1_ButtonClick(QLatin1String(PrintedListsDialog::kKeyImprime));
    // A sort picked while the frame is hidden survives: the seeds list keeps the frame hidden, and
    // the participants list shows it with Club still checked.
    form->Option1[int(Tri::Club)]->setChecked(true);
    form->List1->setCurrentRow(int(Liste::TetesDeSerie));
    EXPECT_TRUE(form->Frame1->isHidden());
    form->List1->setCurrentRow(int(Liste::Participants));
    EXPECT_FALSE(form->Frame1->isHidden());
    EXPECT_TRUE(form->Option1[int(Tri::Club)]->isChecked());
    form->Toolbar1_ButtonClick(QLatin1String(PrintedListsDialog::kKeyOut));

    // Nothing in the whole sequence, kKeyOut included, showed a message or wrote a PDF.
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(pdfFiles().isEmpty());
}

TEST_F(PrintedListsDialogTest, WeighInListSavedAsPdfWhenNoPrinter)
{
    // Without poppler installed, the test returns early and counts as passed.
    if (!test_poppler::installed())
        return;
    platform::ScriptedDialogs dialogs;
    // One Ok answer for the message that names the saved PDF.
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    auto form = dialog();
    form->List1->setCurrentRow(int(Liste::Pesee));
    // Triggering the toolbar action, rather than calling the handler, also covers the action's
    // connection to it.
    form->button(QLatin1String(PrintedListsDialog::kKeyImprime))->trigger();

    // The file name is the category "MSEN", a blank and the list's label as shown in the list.
    ASSERT_EQ(pdfFiles(), QStringList({"MSEN Liste de Pesée.pdf"}));
    const QString pdf = competition() + QStringLiteral("/MSEN Liste de Pesée.pdf");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(pdf)) << dialogs.messages()[0].text.toStdString();

    // -layout keeps each printed row on one text line; "-" sends the text to standard output.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Championnat départemental"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("12 mars 2024 - Annecy")));
    // Each name must be found after the previous one; a missing name gives -1, which fails against
    // the start value -1 as well.
    qsizetype last = -1;
    for (const QString& name : kWeighInOrder) {
        const qsizetype at = text.indexOf(name);
        EXPECT_GT(at, last) << name.toStdString() << " missing or out of order in\n" << text.toStdString();
        last = at;
    }
    for (const QString& name : kNeverOnWeighIn)
        EXPECT_FALSE(text.contains(name)) << name.toStdString();
    // Group headers with their counts: -66 holds DURAND and MARTIN, so its header must fall
    // between BERNARD, last of -60, and DURAND, first of -66.
    const qsizetype sixty = text.indexOf(QStringLiteral("Poids : -60 (2)"));
    const qsizetype sixtySix = text.indexOf(QStringLiteral("Poids : -66 (2)"));
    EXPECT_GE(sixty, 0) << text.toStdString();
    EXPECT_GT(sixtySix, text.indexOf(QStringLiteral("BERNARD Paul")));
    EXPECT_LT(sixtySix, text.indexOf(QStringLiteral("DURAND Marc")));

    // One A4 portrait page with ink on it.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                                     dir_.filePath(QStringLiteral("page"))});
    // pdftoppm rendered the PDF at 60 dpi into PNG files named from the prefix "page", one per
    // page; exactly one must exist.
    const QStringList pages = QDir(dir_.path()).entryList({QStringLiteral("page*.png")}, QDir::Files);
    ASSERT_EQ(pages.size(), 1);
    const QImage image(dir_.filePath(pages.first()));
    // A4 portrait: 297/210 ≈ 1.414, within 0.02 at this low resolution.
    EXPECT_NEAR(double(image.height()) / image.width(), 297.0 / 210.0, 0.02);
    // Counts the pixels darker than mid-grey; more than 200 means something was drawn on the page.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 200);
    // When JUDO_KEEP_OUTPUT names a folder, the PDF and its image are copied there to look at;
    // copy failures are not checked.
    if (const QString keep = qEnvironmentVariable("JUDO_KEEP_OUTPUT"); !keep.isEmpty()) {
        QFile::copy(pdf, keep + QStringLiteral("/weigh-in.pdf"));
        QFile::copy(dir_.filePath(pages.first()), keep + QStringLiteral("/weigh-in.png"));
    }
}

// The weigh-in and participants lists sorted by "Nom", printed as PDF in
// French and in English: the names of each weight class in name order, a
// club of 15 characters whole, every column of the weigh-in list headed in
// the language of the list.
TEST_F(PrintedListsDialogTest, ListsByNameReadInNameOrderWithEveryColumnHeadedInTheirLanguage)
{
    if (!test_poppler::installed())
        return;
    // ALLARD joins -60 with a 15-character club of Ws; by name he comes first in his class, before
    // BERNARD and D'ANNECY, even with IR "NO" and PI 5.
    QList<enrolda_test::CategoryRow> rows = kCompetitors;
    rows.append({{"NOM", "ALLARD Marc"}, {"PDS", "1"}, {"NPOIDS", "-60"}, {"IR", "NO"}, {"PI", "5"}, {"PN", "0"},
                 {"XTYPE", "Q"}, {"CLUB", "WMWMWMWMWMWMWMW"}});
    enrolda_test::writeCategory(categoryPath_, rows);
    for (const double language : {0.0, 10000.0}) {
        const bool english = language != 0;
        SCOPED_TRACE(english ? "English" : "French");
        for (const Liste liste : {Liste::Pesee, Liste::Participants}) {
            // Earlier runs' PDFs are removed so that the one file found afterwards is this run's.
            for (const QString& old : pdfFiles())
                QFile::remove(competition() + QLatin1Char('/') + old);
            platform::ScriptedDialogs dialogs;
            dialogs.answerMessage(platform::MessageAnswer::Ok);
            // Built here rather than through dialog() so that it carries this run's language.
            auto form = std::make_unique<PrintedListsDialog>(
                PrintedListsDialog::Context{context(language), competition(), QStringLiteral("MSEN")}, nullptr);
            form->setPrinterCheck([] { return false; });
            form->List1->setCurrentRow(int(liste));
            form->Option1[int(Tri::Nom)]->setChecked(true);
            form->button(QLatin1String(PrintedListsDialog::kKeyImprime))->trigger();
            ASSERT_EQ(pdfFiles().size(), 1);
            const QString pdf = competition() + QLatin1Char('/') + pdfFiles().first();
            // A failed pdftotext gives empty text, which the order checks then report.
            const QString text =
                QString::fromUtf8(test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf,
                                                                                  QStringLiteral("-")})
                                      .value_or(QByteArray()));
            qsizetype last = -1;
            for (const char* name : {"ALLARD Marc", "BERNARD Paul", "D'ANNECY Jean"}) {
                const qsizetype at = text.indexOf(QLatin1String(name));
                EXPECT_GT(at, last) << name << " missing or out of order in\n" << text.toStdString();
                last = at;
            }
            EXPECT_TRUE(text.contains(QStringLiteral("WMWMWMWMWMWMWMW"))) << text.toStdString();
            // The column headings are checked on the English weigh-in list only.
            if (liste == Liste::Pesee && english) {
                for (const char* heading : {"Name", "Club", "League", "Code", "Grade", "Birth Date", "Weight", "Seed"})
                    EXPECT_TRUE(text.contains(QLatin1String(heading))) << heading << "\n" << text.toStdString();
                EXPECT_FALSE(text.contains(QStringLiteral("Country"))) << text.toStdString();
            }
            if (const QString keep = qEnvironmentVariable("JUDO_KEEP_OUTPUT"); !keep.isEmpty()) {
                const QString name = QStringLiteral("%1-by-name-%2")
                                         .arg(QLatin1String(liste == Liste::Pesee ? "weigh-in" : "participants"),
                                              QLatin1String(english ? "en" : "fr"));
                // -singlefile writes the first page to one PNG named after the prefix, with no
                // page number.
                test_poppler::run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                               QStringLiteral("60"), QStringLiteral("-singlefile"), pdf,
                                                               keep + QLatin1Char('/') + name});
            }
        }
    }
}

TEST_F(PrintedListsDialogTest, UnreadableCategoryFileIsTold)
{
    // The path stays the same, so the message must name the file that could not be read.
    test_files::write(categoryPath_, "not a table");
    platform::ScriptedDialogs dialogs;
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    auto form = dialog();
    form->List1->setCurrentRow(int(Liste::Participants));
    form->Toolbar1_ButtonClick(QLatin1String(PrintedListsDialog::kKeyImprime));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(categoryPath_)) << dialogs.messages()[0].text.toStdString();
}

}  // namespace
