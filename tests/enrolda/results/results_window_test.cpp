#include "enrolda/results/windows/medal_grouping_dialog.h"
#include "enrolda/results/windows/results_sheet.h"
#include "enrolda/results/windows/results_window.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/windows/entry_window.h"

#include "common/format_texts.h"
#include "common/resultat_database.h"
#include "enrolda/frame/enrolda_ini_format.h"
#include "enrolda/frame/enrolda_texts.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/common/result_draws.h"
#include "tests/enrolda/category_fixture.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/support/poppler.h"
#include "tests/support/shipped_system_folder.h"
#include "tests/support/test_files.h"
#include "tests/tableau/pools/pool_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>
#include <memory>

using enrolda::AgeGroupResults;
using enrolda::MedalGroupingDialog;
using enrolda::ResultsWindow;
using result_draws::Draw;
using result_draws::person;

namespace {

const QList<enrolda_test::LangueRow> kResultTexts = {
    {"SAISIE", "FORMDOC1", 1, "Résultats", "Results"},
    {"SAISIE", "FORMDOC1", 2, "Imprimer", "Print"},
    {"SAISIE", "FORMDOC1", 3, "Fermer", "Close"},
    {"SAISIE", "FORMDOC1", 15, "Or", "Gold"},
    {"SAISIE", "FORMDOC2", 1, "Calcul des Médailles par:", "Count the medals by:"},
    {"SAISIE", "FORMDOC2", 2, "IR", "Inter-region"},
    {"SAISIE", "FORMDOC2", 3, "Ligue", "League"},
    {"SAISIE", "FORMDOC2", 4, "Département", "Department"},
    {"SAISIE", "FORMDOC2", 5, "Club", "Club"},
    {"SAISIE", "FORMDOC2", 6, "Suite", "Next"},
    {"SAISIE", "FORMDOC2", 7, "Annuler", "Cancel"},
    {"SAISIE", "FORMDOC2", 8, "Résultats", "Results"},
};

// Saves what a test shows (windows, report pages) where JUDO_KEEP_OUTPUT says,
// for a person to look at.
void keep(const QString& from, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("JUDO_KEEP_OUTPUT"); !folder.isEmpty()) {
        QFile::remove(folder + QLatin1Char('/') + name);
        QFile::copy(from, folder + QLatin1Char('/') + name);
    }
}
void keep(QWidget& window, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("JUDO_KEEP_OUTPUT"); !folder.isEmpty())
        window.grab().save(folder + QLatin1Char('/') + name);
}

QString run(const QString& program, const QStringList& arguments)
{
    return QString::fromUtf8(test_poppler::run(program, arguments).value_or(QByteArray()));
}

class ResultsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders_.writeLangue(kResultTexts);
        Draw women(5);
        women.set(160, person(QStringLiteral("DELTA Denise"), QStringLiteral("NOR"), QStringLiteral("JC ARRAS"),
                              QStringLiteral("NORD")));
        women.writeTo(file("FS1.TIV"));
        result_draws::doubleRepechage().writeTo(file("MS10.TIV"));
        // Where the medallists are registered: their inter-regions are the
        // codes the draw separated them by.
        const auto row = [](const char* pds, const char* nom, const char* club, const char* ir) {
            return enrolda_test::CategoryRow{{"PDS", pds}, {"NOM", nom}, {"CLUB", club}, {"DEP", "59"}, {"IR", ir}};
        };
        enrolda_test::writeCategory(file("FSEN.DBF"), {row("1", "DELTA Denise", "JC ARRAS", "NOR")});
        enrolda_test::writeCategory(file("MSEN.DBF"), {row("10", "ALPHA Anne", "JC PARIS", "IDF"),
                                                       row("10", "CHARLIE Claire", "DOJO NICE", "SUD"),
                                                       row("10", "DELTA Denise", "JC ARRAS", "NOR"),
                                                       row("10", "HOTEL Helene", "JC NANCY", "EST")});
    }

    QString file(const char* name) const { return QDir(folders_.competition()).filePath(QLatin1String(name)); }

    // The settings of a program showing the texts of language `position`.
    enrolda::EnroldaSettings settings(int position) const
    {
        enrolda::EnroldaSettings s;
        s.gDossierSysteme = folders_.system();
        s.gColLangue = enrolda::ini_format::kPremiereColonneTexte + position;
        return s;
    }

    ResultsWindow::Context context() const
    {
        return {folders_.competition(), folders_.system(), QStringLiteral("S"), QStringLiteral("OPEN DE PARIS"),
                QStringLiteral("12 mars 2025 - Paris"), QString(), false, QStringLiteral("SEN")};
    }

    QStringList pdfFiles() const
    {
        return QDir(folders_.competition()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    // Texts of the lines of a window column.
    static QStringList columnTexts(const common::ResultsPass& pass)
    {
        QStringList lines;
        for (const AgeGroupResults::ColumnLine& line : AgeGroupResults::column(pass))
            lines << line.text;
        return lines;
    }

    enrolda_test::EnroldaFolders folders_;
    platform::ManualClock clock_{QDateTime(QDate(2025, 9, 30), QTime(18, 0))};
    platform::ScriptedDialogs dialogs_;
    enrolda::EnroldaTexts french_{settings(0)};
};

TEST_F(ResultsWindowTest, GroupingWindowCaptionsOptionsAndTheResultsInTwoColumns)
{
    enrolda::EnroldaTexts english(settings(1));
    MedalGroupingDialog grouping(context(), english, clock_);
    EXPECT_EQ(grouping.windowTitle(), QStringLiteral("Results"));
    EXPECT_EQ(grouping.Label1->text(), QStringLiteral("Count the medals by:"));
    EXPECT_EQ(grouping.Option1[0]->text(), QStringLiteral("Inter-region"));
    EXPECT_EQ(grouping.Option1[2]->text(), QStringLiteral("Department"));
    EXPECT_EQ(grouping.Command1->text(), QStringLiteral("Next"));
    EXPECT_EQ(grouping.Command2->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(grouping.Option1[0]->isChecked());
    EXPECT_EQ(grouping.gRegroupementMedailles(), 1);
    grouping.Option1[3]->click();
    EXPECT_EQ(grouping.gRegroupementMedailles(), 4);

    dialogs_.driveWindow([this](QDialog& shown) {
        auto* results = dynamic_cast<ResultsWindow*>(&shown);
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->windowTitle(), QStringLiteral("Results"));
        EXPECT_EQ(results->Imprimer->text(), QStringLiteral("Print"));
        EXPECT_EQ(results->Command1->text(), QStringLiteral("Close"));
        const QList<common::ResultsPass>& passes = results->sheet->passes();
        ASSERT_EQ(passes.size(), 2);
        // Its final not fought, the class says so under its third.
        EXPECT_EQ(columnTexts(passes[0]), (QStringList{"Résultats féminins", "Seniors féminines -48 kg",
                                                       "3 - NOR DELTA Denise        ",
                                                       "Pas encore combattue jusqu'au bout : d'autres places sont à venir"}));
        const QStringList men = columnTexts(passes[1]);
        ASSERT_EQ(men.size(), 10);
        EXPECT_EQ(men[1], QStringLiteral("Seniors masculins +100 kg"));
        EXPECT_EQ(men[2], QStringLiteral("1 - IDF ALPHA Anne          "));
        EXPECT_EQ(results->sheet->title(), QStringLiteral("OPEN DE PARIS"));
        // Every line in view at the opening size.
        EXPECT_GE(results->sheet->height(), results->sheet->sizeHint().height());
        results->show();
        QCoreApplication::processEvents();
        auto* area = results->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        keep(*results, QStringLiteral("results-window.png"));
        results->Command1->click();
    });
    grouping.show();
    keep(grouping, QStringLiteral("grouping-window.png"));
    grouping.Command1->click();
    EXPECT_EQ(dialogs_.windows(), QList<QString>{"enrolda::ResultsWindow"});
    EXPECT_TRUE(dialogs_.messages().isEmpty());
    // Grouped by club.
    auto db = platform::Database::open(file("resultat.mdb"), platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok());
    auto q = db.value().query(QStringLiteral("SELECT code FROM sortieT ORDER BY rowid LIMIT 1"));
    ASSERT_TRUE(q.ok() && q.value().next());
    EXPECT_EQ(q.value().value(0).toString(), QStringLiteral("JC PARIS       "));
}

TEST_F(ResultsWindowTest, WhatCouldNotBeBuiltIsToldWhenTheWindowLoads)
{
    ASSERT_TRUE(QFile::remove(folders_.system() + QStringLiteral("catpoids.dbf")));
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    ResultsWindow results(context(), 1, french_, clock_);
    results.Form_Load();
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_TRUE(dialogs_.messages()[0].text.startsWith(QStringLiteral("Les résultats sont incomplets :\n")));
    EXPECT_TRUE(dialogs_.messages()[0].text.contains(QStringLiteral("catpoids.dbf")));
    EXPECT_TRUE(results.sheet->passes()[1].categories.isEmpty());
}

TEST_F(ResultsWindowTest, ReportsAsPdfShowTheTitleAndTheCodesInRankOrder)
{
    if (!test_poppler::installed())
        return;
    ResultsWindow results(context(), 1, french_, clock_);
    results.setPrinterCheck([] { return false; });
    results.Form_Load();
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    results.Imprimer->click();

    ASSERT_EQ(pdfFiles(), (QStringList{"ListeMEDAILLES.pdf", "ListeMEDAILLEScroisees.pdf", "TOTALMEDAILLES.pdf"}));
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_TRUE(dialogs_.messages()[0].text.contains(file("TOTALMEDAILLES.pdf")));

    const auto inOrder = [](const QString& text, const QStringList& words) {
        qsizetype last = -1;
        for (const QString& word : words) {
            const qsizetype at = text.indexOf(word, last + 1);
            if (at < 0)
                return ::testing::AssertionFailure() << word.toStdString() << " missing after " << last << " in\n"
                                                     << text.toStdString();
            last = at;
        }
        return ::testing::AssertionSuccess();
    };
    // pdftotext shows the three blanks between the two title texts as one.
    const QString title = QStringLiteral("OPEN DE PARIS 12 mars 2025 - Paris");
    EXPECT_EQ(enrolda::MedalReports::title(context().text1, context().text2),
              QStringLiteral("OPEN DE PARIS   12 mars 2025 - Paris"));
    const QString total = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file("TOTALMEDAILLES.pdf"),
                                                            QStringLiteral("-")});
    EXPECT_TRUE(inOrder(total, {title, QStringLiteral("Total des médailles"), QStringLiteral("IDF"),
                                QStringLiteral("SUD"), QStringLiteral("NOR"), QStringLiteral("EST")}));
    const QString lists = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file("ListeMEDAILLES.pdf"),
                                                            QStringLiteral("-")});
    EXPECT_TRUE(inOrder(lists, {title, QStringLiteral("Médailles féminines"), QStringLiteral("NOR"),
                                QStringLiteral("Médailles masculines"), QStringLiteral("IDF"), QStringLiteral("SUD"),
                                QStringLiteral("EST"), QStringLiteral("NOR")}));
    const QString crossed = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"),
                                                              file("ListeMEDAILLEScroisees.pdf"), QStringLiteral("-")});
    EXPECT_TRUE(inOrder(crossed, {title, QStringLiteral("IDF"), QStringLiteral("ALPHA Anne"), QStringLiteral("SUD"),
                                  QStringLiteral("CHARLIE Claire"), QStringLiteral("NOR"), QStringLiteral("DELTA Denise"),
                                  QStringLiteral("DELTA Denise"), QStringLiteral("EST"),
                                  QStringLiteral("HOTEL Helene")}));
    EXPECT_FALSE(crossed.contains(QStringLiteral("ECHO Emma"))) << "fifth places win no medal";

    for (const char* name : {"ListeMEDAILLES", "TOTALMEDAILLES", "ListeMEDAILLEScroisees"}) {
        const QString pdf = file((QByteArray(name) + ".pdf").constData());
        keep(pdf, QLatin1String(name) + QStringLiteral(".pdf"));
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), pdf, file(name)});
        const QStringList pages =
            QDir(folders_.competition()).entryList({QLatin1String(name) + QStringLiteral("-*.png")}, QDir::Files);
        ASSERT_EQ(pages.size(), 1) << name;
        keep(QDir(folders_.competition()).filePath(pages.first()), QLatin1String(name) + QStringLiteral(".png"));
    }
}

TEST_F(ResultsWindowTest, AReportThatFailsIsToldAndTheOthersStillPrint)
{
    ResultsWindow results(context(), 1, french_, clock_);
    results.setPrinterCheck([] { return false; });
    results.Form_Load();
    // A folder stands where the crossed list's PDF is written first.
    ASSERT_TRUE(QDir(folders_.competition()).mkdir(QStringLiteral("ListeMEDAILLEScroisees.pdf.part")));
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    results.Imprimer->click();
    ASSERT_EQ(dialogs_.messages().size(), 2);
    EXPECT_TRUE(dialogs_.messages()[0].text.contains(QStringLiteral("ListeMEDAILLEScroisees")))
        << dialogs_.messages()[0].text.toStdString();
    EXPECT_TRUE(dialogs_.messages()[1].text.contains(file("TOTALMEDAILLES.pdf")));
    EXPECT_EQ(pdfFiles(), (QStringList{"ListeMEDAILLES.pdf", "TOTALMEDAILLES.pdf"}));
}

// The window shows the places it read; since, Imprevo's results rewrote
// resultat.mdb with their own tables (medals counted by draw code) and a
// damaged copy of medaille. The reports count the places shown all the same.
TEST_F(ResultsWindowTest, TheMedalReportsCountThePlacesShownWhateverResultatMdbHoldsSince)
{
    if (!test_poppler::installed())
        return;
    ResultsWindow results(context(), AgeGroupResults::Club, french_, clock_);
    results.setPrinterCheck([] { return false; });
    results.Form_Load();
    const QList<common::ResultatDatabase::Column> imprevoColumns = {
        {"pds", 1}, {"place", 1}, {"nom", 20}, {"pays", 20}, {"code", 3}, {"sexe", 1}};
    ASSERT_TRUE(common::ResultatDatabase::build(folders_.competition(), imprevoColumns,
                                                {{"1", "1", "OTHER One", "ELSEWHERE", "ZZZ", "M"},
                                                 {"1", "2", "OTHER Two", "ELSEWHERE", "ZZZ", "F"}})
                    .ok());
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    results.Imprimer->click();
    ASSERT_EQ(pdfFiles(), (QStringList{"ListeMEDAILLES.pdf", "ListeMEDAILLEScroisees.pdf", "TOTALMEDAILLES.pdf"}));
    for (const char* name : {"ListeMEDAILLES.pdf", "TOTALMEDAILLES.pdf", "ListeMEDAILLEScroisees.pdf"}) {
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file(name), QStringLiteral("-")});
        EXPECT_FALSE(text.contains(QStringLiteral("ZZZ"))) << name << "\n" << text.toStdString();
        // Counted by club, as the window was asked.
        EXPECT_TRUE(text.contains(QStringLiteral("JC PARIS"))) << name << "\n" << text.toStdString();
    }
    const QString crossed = run(QStringLiteral("pdftotext"),
                                {QStringLiteral("-layout"), file("ListeMEDAILLEScroisees.pdf"), QStringLiteral("-")});
    EXPECT_TRUE(crossed.contains(QStringLiteral("ALPHA Anne"))) << crossed.toStdString();
    EXPECT_FALSE(crossed.contains(QStringLiteral("OTHER One")));
}

// The main window's toolbar key.
class ResultsKeyTest : public ResultsWindowTest {
protected:
    // `more`: settings added to the shipped ones.
    void open(bool shippedSettings = false, const QByteArray& more = {})
    {
        if (shippedSettings) {
            folders_.writeShippedIni();
            folders_.writeIni(folders_.ini() + more);
        }
        else
            folders_.writeIni("[PARAM]\r\nLangue= 0\r\n");
        state_.location = folders_.location();
        window_ = std::make_unique<enrolda::EntryWindow>(state_);
        ASSERT_TRUE(window_->folderList()->setFolder(folders_.competition()));
    }
    QAction* key() { return window_->findChild<QAction*>(QStringLiteral("KEY_RESULTAT")); }
    // On the shipped settings, the men seniors' results as the key opens
    // them: "Suite" on the grouping window, `look` at the results window,
    // which then closes.
    void seniorsResults(const std::function<void(ResultsWindow&)>& look)
    {
        open(true);
        option("Option1", 1)->click();
        option("Option2", 0)->click();
        dialogs_.driveWindow([](QDialog& shown) {
            auto* grouping = dynamic_cast<MedalGroupingDialog*>(&shown);
            ASSERT_NE(grouping, nullptr);
            grouping->Command1->click();  // "Suite"
        });
        dialogs_.driveWindow([&look](QDialog& shown) {
            auto* results = dynamic_cast<ResultsWindow*>(&shown);
            ASSERT_NE(results, nullptr);
            ASSERT_EQ(results->sheet->passes().size(), 2);
            look(*results);
            results->Command1->click();
        });
        key()->trigger();
    }
    QRadioButton* option(const char* group, int index)
    {
        return window_->findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(QLatin1String(group)).arg(index));
    }
    QStringList weightList()
    {
        QStringList labels;
        auto* list = window_->findChild<QListView*>(QStringLiteral("DBList1"));
        for (int r = 0; r < list->model()->rowCount(); ++r)
            labels << list->model()->index(r, 0).data().toString();
        return labels;
    }

    enrolda::EnroldaState state_;
    std::unique_ptr<enrolda::EntryWindow> window_;
};

TEST_F(ResultsKeyTest, WithoutAnOpenCategoryItTellsWhyAndBuildsNothing)
{
    open();
    const QStringList before = QDir(folders_.competition()).entryList(QDir::Files);
    ASSERT_NE(key(), nullptr);
    EXPECT_TRUE(key()->isEnabled());
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    key()->trigger();
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_EQ(dialogs_.messages()[0].text, QStringLiteral("Choisir d'abord le sexe et l'âge de la catégorie."));
    EXPECT_TRUE(dialogs_.windows().isEmpty());
    EXPECT_EQ(QDir(folders_.competition()).entryList(QDir::Files), before);
}

TEST_F(ResultsKeyTest, OpensTheGroupingWindowOverTheOpenAgeGroupAndLeavesTheWeightListAsItWas)
{
    open();
    option("Option1", 1)->click();
    option("Option2", 0)->click();
    const QStringList weights = weightList();
    ASSERT_EQ(weights.size(), 10);

    // Twice from the toolbar: everything is built anew each time.
    for (int run = 0; run < 2; ++run) {
        dialogs_.driveWindow([](QDialog& shown) {
            auto* grouping = dynamic_cast<MedalGroupingDialog*>(&shown);
            ASSERT_NE(grouping, nullptr);
            EXPECT_EQ(grouping->windowTitle(), QStringLiteral("Résultats"));
            EXPECT_EQ(grouping->Label1->text(), QStringLiteral("Calcul des Médailles par:"));
            EXPECT_EQ(grouping->Option1[3]->text(), QStringLiteral("Club"));
            grouping->Command1->click();  // "Suite"
        });
        dialogs_.driveWindow([](QDialog& shown) {
            auto* results = dynamic_cast<ResultsWindow*>(&shown);
            ASSERT_NE(results, nullptr);
            EXPECT_EQ(results->windowTitle(), QStringLiteral("Résultats"));
            EXPECT_EQ(results->sheet->passes()[1].categories.size(), 1);
            // Without its settings file Enrolda runs the play-off system:
            // the women's -48, no play-off fought, gives no place yet.
            EXPECT_TRUE(results->sheet->passes()[0].categories.isEmpty());
            ASSERT_EQ(results->sheet->passes()[0].skipped.size(), 1);
            EXPECT_EQ(results->sheet->passes()[0].skipped[0].why, common::SkippedClass::Why::BracketUnfought);
            results->Command1->click();  // "Fermer"
        });
        key()->trigger();
    }
    EXPECT_EQ(dialogs_.windows(), (QList<QString>{"enrolda::MedalGroupingDialog", "enrolda::ResultsWindow",
                                                  "enrolda::MedalGroupingDialog", "enrolda::ResultsWindow"}));
    EXPECT_EQ(dialogs_.pending(), 0);
    EXPECT_EQ(weightList(), weights);
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("R%1%2.txt").arg(today.month()).arg(today.year()).toLatin1())))
        << "unless the month changed during the test";
    // "Suite" with the options untouched counts by IR.
    auto counted = common::ResultatDatabase::medalTable(file("resultat.mdb"), QStringLiteral("sortieT"));
    ASSERT_TRUE(counted.ok());
    ASSERT_FALSE(counted.value().isEmpty());
    EXPECT_EQ(counted.value()[0].code, QStringLiteral("IDF"));
}

// "Fermer" on the results brings the main window back: the grouping window
// under them closes with them instead of staying open behind, where it kept
// every click from the main window until "Annuler". The window that closes
// the results, its close box included, ends them.
TEST_F(ResultsKeyTest, ClosingTheResultsClosesTheGroupingWindowToo)
{
    open(true);
    option("Option1", 1)->click();
    option("Option2", 0)->click();
    const struct {
        const char* name;
        std::function<void(ResultsWindow&)> close;
    } closings[] = {
        {"Fermer", [](ResultsWindow& results) { results.Command1->click(); }},
        {"the close box", [](ResultsWindow& results) { results.reject(); }},
    };
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.name);
        bool stillOpen = true;
        dialogs_.driveWindow([&stillOpen](QDialog& shown) {
            auto* grouping = dynamic_cast<MedalGroupingDialog*>(&shown);
            ASSERT_NE(grouping, nullptr);
            grouping->Option1[3]->click();  // "Club"
            grouping->Command1->click();    // "Suite"
            stillOpen = grouping->isVisible();
            // Closed here only so that the test goes on where it stood open.
            if (stillOpen)
                grouping->Command2->click();
        });
        dialogs_.driveWindow([&closing](QDialog& shown) {
            auto* results = dynamic_cast<ResultsWindow*>(&shown);
            ASSERT_NE(results, nullptr);
            closing.close(*results);
        });
        key()->trigger();
        EXPECT_FALSE(stillOpen) << "the grouping window stayed open behind the main window";
        EXPECT_EQ(dialogs_.pending(), 0);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_EQ(dialogs_.windows(), (QList<QString>{"enrolda::MedalGroupingDialog", "enrolda::ResultsWindow",
                                                  "enrolda::MedalGroupingDialog", "enrolda::ResultsWindow"}));
}

// The men's +100 draw file cut short after its 100th record, its thirds and
// header gone: the results name the file with what it holds and what its
// draw holds, and show the class placing nobody, rather than the places its
// first records still hold.
TEST_F(ResultsKeyTest, ADrawFileCutShortIsNamedAndGivesNoPlace)
{
    constexpr int kRecordsLeft = 100;
    test_files::write(file("MS10.TIV"),
                      test_files::read(file("MS10.TIV")).left(qsizetype(kRecordsLeft) * common::tirage_format::kRecordLength));
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    QStringList men;
    seniorsResults([&men](ResultsWindow& results) { men = columnTexts(results.sheet->passes()[1]); });
    ASSERT_EQ(dialogs_.messages().size(), 1);
    const QString told = dialogs_.messages()[0].text;
    EXPECT_TRUE(told.contains(platform::wording(common::texts::kDrawFileCutShortNotRead)
                                  .arg(file("MS10.TIV"))
                                  .arg(kRecordsLeft)
                                  .arg(0)
                                  .arg(195)))
        << told.toStdString();
    ASSERT_EQ(men.size(), 3) << men.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(men[1], QStringLiteral("Seniors masculins +100 kg"));
    EXPECT_FALSE(men[2].contains(QStringLiteral(" - "))) << men[2].toStdString();
    const QDate today = QDate::currentDate();
    const QString results = file(QStringLiteral("R%1%2.txt").arg(today.month()).arg(today.year()).toLatin1());
    EXPECT_TRUE(QFileInfo::exists(results)) << "unless the month changed during the test";
    EXPECT_FALSE(test_files::read(results).contains("ALPHA"));
}

// A fresh install runs the repechage: the class run with it gets its two
// thirds, fifths and sevenths, as Tableau and Imprevo give them on their own
// shipped settings, not the Master system's single third.
TEST_F(ResultsKeyTest, OnTheShippedSettingsARepechageClassGetsItsTwoThirds)
{
    QString places;
    seniorsResults([&places](ResultsWindow& results) {
        ASSERT_EQ(results.sheet->passes()[1].categories.size(), 1);
        for (const common::PlaceFinder::Placed& placed : results.sheet->passes()[1].categories[0].places.placed)
            places += QLatin1Char(placed.place);
    });
    EXPECT_EQ(places, QStringLiteral("12335577"));
}

// On the shipped settings, through the toolbar key: three seniors fought in
// one pool (MS4) are placed from its ranks, five (MS5) whose pool is not
// fought yet are named with the bouts left, and everything shows at the
// window's opening size.
TEST_F(ResultsKeyTest, AClassOfOnePoolShowsItsRanksOrTheBoutsLeft)
{
    QList<pool_test::Fighter> three = pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("POOL "));
    for (int k = 0; k < 3; ++k)
        three[k].classement = QString::number(3 - k);
    pool_test::writePoolDatabase(file("MS4.mdb"), three, pool_test::foughtBouts(QStringLiteral("1"), 3));
    QList<enrolda_test::CategoryRow> registered = {{{"PDS", "10"}, {"NOM", "ALPHA Anne"}, {"CLUB", "JC PARIS"}, {"IR", "IDF"}}};
    for (const char* nom : {"POOL A", "POOL B", "POOL C"})
        registered.append({{"PDS", "4"}, {"NOM", nom}, {"CLUB", "JUDO CLUB"}, {"IR", "IDF"}});
    enrolda_test::writeCategory(file("MSEN.DBF"), registered);
    pool_test::writePoolDatabase(file("MS5.mdb"), pool_test::pool(QStringLiteral("1"), 5, QStringLiteral("WAIT ")),
                                 pool_test::foughtBouts(QStringLiteral("1"), 5, {{1, 2}, {3, 5}}));
    QStringList men;
    seniorsResults([&men](ResultsWindow& results) {
        men = columnTexts(results.sheet->passes()[1]);
        results.show();
        QCoreApplication::processEvents();
        auto* area = results.findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        keep(results, QStringLiteral("results-window-one-pool.png"));
    });
    const int four = int(men.indexOf(QStringLiteral("Seniors masculins -81 kg")));
    ASSERT_GE(four, 0) << men.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(men.mid(four, 4 + 3), (QStringList{"Seniors masculins -81 kg", "1 - IDF POOL C              ", "2 - IDF POOL B              ",
                                                 "3 - IDF POOL A              ", "Seniors masculins -90 kg",
                                                 "Une poule, combats pas encore combattus :", "1x2, 3x5"}));
    // The pool's gold, silver and bronze are counted with the +100's gold.
    auto counted = common::ResultatDatabase::medalTable(file("resultat.mdb"), QStringLiteral("sortieM"));
    ASSERT_TRUE(counted.ok());
    ASSERT_FALSE(counted.value().isEmpty());
    EXPECT_EQ(counted.value()[0], (common::ResultatDatabase::MedalRow{"IDF", 4, 2, 1, 1, "M"}));
}

}  // namespace

namespace {

using enrolda_test::CategoryRow;

// A competitor's row of a category file: weight code, name, club,
// département and inter-region.
CategoryRow registered(const char* pds, const char* nom, const char* club, const char* dep, const char* ir)
{
    return {{"PDS", pds}, {"NOM", nom}, {"CLUB", club}, {"DEP", dep}, {"IR", ir}, {"SEXE", "M"}, {"AGE", "S"}};
}

// What the results window shows and prints of the seniors, on the shipped
// settings, through the toolbar key, the medals counted by `grouping`.
class ResultsByRegistrationTest : public ResultsKeyTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ResultsKeyTest::SetUp();
        // The draw of MS10 separated by league: its codes are IDF, SUD, NOR
        // and EST, none a département. A qualified pool fighter's row holds
        // his pool mark; HOTEL Helene has no row.
        enrolda_test::writeCategory(file("MSEN.DBF"),
                                    {registered("10", "ALPHA Anne", "JC PARIS", "75", "06"),
                                     registered("10", "CHARLIE Claire", "DOJO NICE", "06", "09"),
                                     registered("10", "DELTA Denise", "JC ARRAS", "P1", "01"),
                                     registered("10", "ECHO Emma", "JC CRETEIL", "94", "06")});
        CategoryRow woman = registered("1", "DELTA Denise", "JC ARRAS", "62", "01");
        woman["SEXE"] = "F";
        enrolda_test::writeCategory(file("FSEN.DBF"), {woman});
        QList<QList<QByteArray>> clubs = enrolda_test::kClubRows;
        clubs.append({"JC ARRAS", "62", "NORD", "01", "3", "1"});
        test_files::write(folders_.system() + QStringLiteral("club.dbf"),
                          test_dbf::table(enrolda_test::kClubFields, clubs));
    }

    // Grouping option `option` (0 IR, 2 Département) and "Suite"; `look`
    // at the results window, which then prints its reports into PDF files
    // and closes.
    void results(int option, const std::function<void(ResultsWindow&)>& look)
    {
        open(true, GetParam() == 1 ? QByteArray("Langue= 1\r\n") : QByteArray());
        this->option("Option1", 1)->click();
        this->option("Option2", 0)->click();
        dialogs_.driveWindow([option](QDialog& shown) {
            auto* grouping = dynamic_cast<MedalGroupingDialog*>(&shown);
            ASSERT_NE(grouping, nullptr);
            grouping->Option1[std::size_t(option)]->click();
            grouping->Command1->click();
        });
        dialogs_.driveWindow([this, &look](QDialog& shown) {
            auto* results = dynamic_cast<ResultsWindow*>(&shown);
            ASSERT_NE(results, nullptr);
            look(*results);
            results->setPrinterCheck([] { return false; });
            dialogs_.answerMessage(platform::MessageAnswer::Ok);
            results->Imprimer->click();
            results->Command1->click();
        });
        key()->trigger();
    }

    QStringList codes(const char* table)
    {
        auto counted = common::ResultatDatabase::medalTable(file("resultat.mdb"), QLatin1String(table));
        EXPECT_TRUE(counted.ok());
        QStringList found;
        for (const common::ResultatDatabase::MedalRow& row : counted.value())
            found << QStringLiteral("%1 %2").arg(row.code.trimmed()).arg(row.total);
        return found;
    }

    QString pdfText(const char* name)
    {
        return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file(name), QStringLiteral("-")});
    }

    // Page 1 of each report as a picture, for a person to look at.
    void keepPages(const QString& suffix)
    {
        for (const char* name : {"ListeMEDAILLES", "TOTALMEDAILLES", "ListeMEDAILLEScroisees"}) {
            const QString pdf = file((QByteArray(name) + ".pdf").constData());
            run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("1"), pdf, file(name)});
            const QStringList pages =
                QDir(folders_.competition()).entryList({QLatin1String(name) + QStringLiteral("-*.png")}, QDir::Files);
            if (!pages.isEmpty())
                keep(QDir(folders_.competition()).filePath(pages.first()),
                     QLatin1String(name) + QLatin1Char('-') + suffix + QStringLiteral(".png"));
        }
    }
};

// Grouped by département or by inter-region, each medal counts under the
// competitor's own code as his category file's row holds it (a pool mark
// standing for his club's département in the club list), never under the
// draw's separation code; a medallist without a row counts under none and is
// named under the tables.
TEST_P(ResultsByRegistrationTest, MedalsByDepartementOrByIrCountUnderEachMedallistsOwnCodeAndNameTheOnesNotFound)
{
    if (!test_poppler::installed())
        return;
    struct Case {
        const char* name;
        int option;
        QStringList total;  // sortieT: code and medals, in rank order
        QStringList men;
        QStringList women;
    };
    const Case cases[] = {
        {"département", 2, {"75 1", "06 1", "62 2"}, {"75 1", "06 1", "62 1"}, {"62 1"}},
        {"inter-region", 0, {"06 1", "09 1", "01 2"}, {"06 1", "09 1", "01 1"}, {"01 1"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (const QString& pdf : pdfFiles())
            QFile::remove(file(pdf.toLatin1().constData()));
        results(k.option, [&k, this](ResultsWindow& shown) {
            shown.show();
            QCoreApplication::processEvents();
            if (k.option == 2)
                keep(shown, QStringLiteral("results-window-%1.png").arg(GetParam() == 0 ? "fr" : "en"));
        });
        EXPECT_EQ(codes("sortieT"), k.total);
        EXPECT_EQ(codes("sortieM"), k.men);
        EXPECT_EQ(codes("sortieF"), k.women);
        // HOTEL Helene's bronze is stored, under no code.
        auto db = platform::Database::open(file("resultat.mdb"), platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(db.ok());
        auto q = db.value().query(QStringLiteral("SELECT code IS NULL FROM medaille WHERE nom LIKE 'HOTEL%'"));
        ASSERT_TRUE(q.ok() && q.value().next());
        EXPECT_TRUE(q.value().value(0).toBool());

        ASSERT_EQ(pdfFiles(), (QStringList{"ListeMEDAILLES.pdf", "ListeMEDAILLEScroisees.pdf", "TOTALMEDAILLES.pdf"}));
        for (const char* name : {"ListeMEDAILLES.pdf", "TOTALMEDAILLES.pdf", "ListeMEDAILLEScroisees.pdf"}) {
            const QString text = pdfText(name);
            for (const char* drawCode : {"IDF", "SUD", "NOR", "EST"})
                EXPECT_FALSE(text.contains(QLatin1String(drawCode))) << name << "\n" << text.toStdString();
            const qsizetype named = text.indexOf(GetParam() == 0 ? QStringLiteral("Non comptés, département ou IR introuvable :")
                                                                 : QStringLiteral("Not counted, department or IR not found:"));
            ASSERT_GE(named, 0) << name << "\n" << text.toStdString();
            EXPECT_GT(text.indexOf(QStringLiteral("HOTEL Helene"), named), named) << name;
            EXPECT_GT(named, text.indexOf(k.total.last().left(2))) << name << ": named under the table";
        }
        keepPages(QStringLiteral("%1-%2").arg(QLatin1String(k.option == 2 ? "departement" : "ir"),
                                              QLatin1String(GetParam() == 0 ? "fr" : "en")));
    }
}

// Competitors registered from the licence base, the club list left empty as
// shipped: a pool class's gold and silver hold their pool mark in their
// category file's rows, and their départements in their rows of the pool
// database, where the mat kept them when the marks took their place. Counted
// by département, every medal of the pool counts under its medallist's own
// département, the bronze's (no mark) as his row holds it.
TEST_P(ResultsByRegistrationTest, PoolMedallistsCountUnderTheDepartementTheirPoolRowsKeep)
{
    if (!test_poppler::installed())
        return;
    ASSERT_NO_FATAL_FAILURE(shipped_system_folder::copyInto(folders_.system()));
    for (const char* bracket : {"FS1.TIV", "MS10.TIV"})
        ASSERT_TRUE(QFile::remove(file(bracket)));
    QFile::remove(file("FSEN.DBF"));
    enrolda_test::writeCategory(file("MSEN.DBF"), {registered("4", "POOL A", "JC PARIS", "75", "06"),
                                                   registered("4", "POOL B", "JC LILLE", "P1", "01"),
                                                   registered("4", "POOL C", "JC ARRAS", "P1", "01")});
    QList<pool_test::Fighter> three = pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("POOL "));
    const char* clubs[] = {"JC PARIS", "JC LILLE", "JC ARRAS"};
    const char* kept[] = {nullptr, "59", "62"};
    for (int k = 0; k < 3; ++k) {
        three[k].classement = QString::number(3 - k);
        three[k].club = QLatin1String(clubs[k]);
        three[k].pds = QStringLiteral(" 4");
        if (kept[k])
            three[k].dep = QLatin1String(kept[k]);
    }
    pool_test::writePoolDatabase(file("MS4.mdb"), three, pool_test::foughtBouts(QStringLiteral("1"), 3));

    QString places;
    results(2, [&places, this](ResultsWindow& shown) {
        ASSERT_EQ(shown.sheet->passes()[1].categories.size(), 1);
        for (const common::PlaceFinder::Placed& placed : shown.sheet->passes()[1].categories[0].places.placed)
            places += QLatin1Char(placed.place);
        shown.resize(1366, 768);
        shown.show();
        QCoreApplication::processEvents();
        keep(shown, QStringLiteral("pool-medals-window-%1.png").arg(GetParam() == 0 ? "fr" : "en"));
    });
    EXPECT_EQ(places, QStringLiteral("123"));
    EXPECT_EQ(codes("sortieT"), (QStringList{"62 1", "59 1", "75 1"}));
    EXPECT_EQ(codes("sortieM"), (QStringList{"62 1", "59 1", "75 1"}));
    const QString total = pdfText("TOTALMEDAILLES.pdf");
    for (const char* dep : {"62", "59", "75"})
        EXPECT_TRUE(total.contains(QLatin1String(dep))) << total.toStdString();
    EXPECT_FALSE(total.contains(GetParam() == 0 ? QStringLiteral("Non comptés") : QStringLiteral("Not counted")))
        << total.toStdString();
    keepPages(QStringLiteral("pool-%1").arg(QLatin1String(GetParam() == 0 ? "fr" : "en")));
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultsByRegistrationTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "French" : "English");
                         });

// Each class under its sex, age group and weight, each column under its
// sex; a bracket emptied before its final and a pool class whose draw file
// stands beside it, nothing fought yet, named with what they still lack;
// and above them, the classes the result files and resultat.mdb now hold.
TEST_F(ResultsKeyTest, EveryClassSaysItsSexAgeAndWeightAndWhatItLacksAndTheWindowWhatTheFilesHold)
{
    // MS2: a correction emptied its final, thirds and repechage.
    Draw emptied(8);
    emptied.set(16, person(QStringLiteral("KILO Karl"))).set(48, person(QStringLiteral("LIMA Luc")));
    emptied.set(80, person(QStringLiteral("MIKE Marc"))).set(112, person(QStringLiteral("NOVEMBER Noel")));
    emptied.writeTo(file("MS2.TIV"));
    // MS4: drawn both ways, nothing fought in either.
    Draw both(3);
    both.set(1, person(QStringLiteral("POOL A"))).set(3, person(QStringLiteral("POOL B")));
    both.writeTo(file("MS4.TIV"));
    pool_test::writePoolDatabase(file("MS4.mdb"), pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("POOL ")));
    QStringList women;
    QStringList men;
    QString held;
    seniorsResults([&](ResultsWindow& results) {
        const QList<QStringList>& columns = results.sheet->columns();
        ASSERT_EQ(columns.size(), 2);
        women = columns[0];
        men = columns[1];
        held = results.filesHeld->text();
        results.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(results.filesHeld->isVisible());
        EXPECT_GE(results.filesHeld->height(), results.filesHeld->heightForWidth(results.filesHeld->width()));
        keep(results, QStringLiteral("results-window-headings.png"));
    });
    EXPECT_EQ(women, (QStringList{"Résultats féminins", "Seniors féminines -48 kg", "3 - NOR DELTA Denise        ",
                                  "Pas encore combattue jusqu'au bout : d'autres places sont à venir"}));
    ASSERT_GE(men.size(), 7);
    EXPECT_EQ(men.mid(0, 5), (QStringList{"Résultats masculins", "Seniors masculins -66 kg",
                                          "Tableau, finale et combats pour la 3e place pas encore combattus",
                                          "Seniors masculins -81 kg", "Une poule, combats pas encore combattus :"}));
    EXPECT_EQ(men[5], QStringLiteral("1x2, 2x3, 1x3"));
    EXPECT_EQ(men[6], QStringLiteral("Seniors masculins +100 kg"));
    // The month's files, named after the day the key is pressed.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Réécrits par ces résultats, R\\d+\\.txt, F\\d+\\.txt, I\\d+\\.txt, "
                                                  "resultat\\.mdb tiennent maintenant : Seniors féminines -48 kg, "
                                                  "Seniors masculins \\+100 kg$"))
                    .match(held)
                    .hasMatch())
        << held.toStdString();
}

// A run over an age group with nothing fought says that the files it
// rewrote now hold no place.
TEST_F(ResultsKeyTest, ARunWithNothingFoughtSaysTheFilesNowHoldNoPlace)
{
    QFile::remove(file("FS1.TIV"));
    QFile::remove(file("MS10.TIV"));
    QString held;
    seniorsResults([&held](ResultsWindow& results) { held = results.filesHeld->text(); });
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Réécrits par ces résultats, R\\d+\\.txt, F\\d+\\.txt, I\\d+\\.txt, "
                                                  "resultat\\.mdb ne tiennent maintenant aucune place$"))
                    .match(held)
                    .hasMatch())
        << held.toStdString();
    const QStringList r = QDir(folders_.competition()).entryList({QStringLiteral("R*.txt")}, QDir::Files);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(test_files::read(QDir(folders_.competition()).filePath(r.first())), QByteArray());
}

}  // namespace
