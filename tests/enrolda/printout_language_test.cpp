// Enrolda's printouts in French and in English, printed as the operator
// prints them (no printer: a PDF in the competition folder) over the shipped
// UI texts: the draw sheets of a bracket on one and on two sheets, of a
// class cut into pools, of a small class and of a team event; the lists of
// the entry window's toolbar and of an export; the medal reports. Read back
// with pdftotext, none holds a word of the other language.
//
// Set JUDO_KEEP_SHEETS to a folder to keep every PDF and its pages there.

#include "enrolda/draw/windows/bracket_screens.h"
#include "enrolda/draw/windows/first_bracket_screen.h"
#include "enrolda/draw/windows/second_bracket_screen.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/results/windows/results_window.h"
#include "enrolda/side_tools/windows/export_selection_dialog.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/side_tools/windows/printed_lists_dialog.h"
#include "enrolda/windows/entry_window.h"
#include "platform/cp1252.h"
#include "platform/manual_clock.h"
#include "platform/seeded_random_source.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/common/result_draws.h"
#include "tests/enrolda/draw/draw_dialogs_fixture.h"
#include "tests/enrolda/draw/draw_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/printout_language.h"
#include "tests/tableau/pools/pool_fixture.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace enrolda_printout {

using platform::MessageAnswer;
using printout_language::Exempt;
using printout_language::Language;

class EnroldaPrintoutLanguageTest : public ::testing::TestWithParam<Language> {
protected:
    // Without poppler the captions are not cleared here.
    void SetUp() override
    {
        if (!test_poppler::installed())
            return;
        // Dialogs keeps its answer captions in shared state, so they are cleared before and after
        // each test.
        platform::Dialogs::setAnswerCaptions({});
    }

    void TearDown() override { platform::Dialogs::setAnswerCaptions({}); }

    // The texts column of the language: 3 plus the same number that the ini's Langue gets in
    // ListsOfTheEntryWindow.
    int column() const { return 3 + int(GetParam()); }

    void check(const QString& pdf, const QStringList& data)
    {
        // The competition's own words in data (names, clubs, titles) go to Exempt, as the rest of
        // the PDF is checked against the language.
        EXPECT_TRUE(printout_language::ofLanguage(pdf, GetParam(), Exempt{{}, data}));
        printout_language::keepWhenAsked(pdf, QStringLiteral("enrolda-%1-%2").arg(
                                                  QFileInfo(pdf).completeBaseName(),
                                                  QLatin1String(printout_language::nameOf(GetParam()))));
    }
};

// ---- The draw sheets ------------------------------------------------------------

struct DrawCase {
    const char* name;
    int competitors;
    int seeds;
    bool pools;  // the pool system
    bool team;   // a team event ("EQU")
};

// Seventy competitors is more than 64, which is what makes the bracket screens run over two
// sheets.
const DrawCase kDrawCases[] = {
    {"BracketOfTwenty", 20, 2, false, false},  {"BracketOfSeventyOnTwoSheets", 70, 2, false, false},
    {"ClassCutIntoPools", 20, 0, true, false}, {"SmallClassInPools", 5, 0, false, false},
    {"TeamEventInPools", 8, 0, true, true},
};

// The draw accepted on its screens with "Fin", its sheets printed without a printer.
TEST_P(EnroldaPrintoutLanguageTest, DrawSheets)
{
    for (const DrawCase& c : kDrawCases) {
        SCOPED_TRACE(c.name);
        // A fixture of its own for each case, with its own folders, so cases share no files.
        draw_output_test::DrawFixture f;
        enrolda_test::useShippedTexts(f.folders);
        f.state.settings.gColLangue = column();
        f.state.settings.gModePoule = c.pools;
        f.load(c.competitors, c.seeds);
        // load() may stop on a fatal assertion inside it, which only this check notices.
        ASSERT_FALSE(HasFatalFailure());
        if (c.team)
            f.tirage.gLibellePoids = QStringLiteral("EQU");
        // A seed per class size, e.g. 77 + 20 = 97, so each draw differs from the others yet is
        // the same on every run.
        platform::SeededRandomSource drawing(77 + quint64(c.competitors));
        ASSERT_TRUE(f.tirage.Tirage_Au_Sort(drawing).ok());

        // A fixed clock so that the printed date and time do not change from run to run.
        platform::ManualClock clock(QDateTime(QDate(2024, 3, 16), QTime(14, 5, 9)));
        platform::SeededRandomSource random(99);
        enrolda::BracketScreens screens(f.state, random, clock, nullptr);
        // No printer is reported, so the sheets are written as PDFs in the working folder.
        screens.setPrintersAvailable([] { return false; });
        screens.setAnimation(false);
        screens.setWorkingFolder(f.folders.competition());
        platform::ScriptedDialogs dialogs;
        // Four OK answers queued ahead for the messages the screens show.
        for (int i = 0; i < 4; ++i)
            dialogs.answerMessage(MessageAnswer::Ok);
        dialogs.driveWindow([&](QDialog& window) {
            auto& first = dynamic_cast<enrolda::FirstBracketScreen&>(window);
            // Above 64 competitors Command1 is clicked before Commande3, and the second screen
            // below is driven as well.
            if (c.competitors > 64)
                first.Command1()->click();
            first.Commande3()->click();
        });
        if (c.competitors > 64)
            dialogs.driveWindow([](QDialog& window) {
                dynamic_cast<enrolda::SecondBracketScreen&>(window).Command1()->click();
            });
        EXPECT_EQ(screens.Affiche_Tableau(f.tirage), enrolda::DrawController::AfterDraw::Finished);

        QStringList data{draw_output_test::DrawFixture::kTitre1, draw_output_test::DrawFixture::kTitre2,
                         QStringLiteral("-60"), QStringLiteral("EQU")};
        // Names, clubs and leagues are stored blank-padded in cp1252, so they are decoded and
        // trimmed to match the text pdftotext reads.
        for (const draw_output_test::Competitor& competitor : f.competitors)
            data << platform::cp1252::decode(competitor.nom).trimmed()
                 << platform::cp1252::decode(competitor.club).trimmed()
                 << platform::cp1252::decode(competitor.ligue).trimmed();
        const QString pdf = QDir(f.folders.competition()).filePath(QStringLiteral("MS1.pdf"));
        check(pdf, data);
        // Every case prints MS1.pdf, so a copy under the case's name keeps each case's sheet apart
        // from the others.
        const QString kept = QDir(f.folders.competition()).filePath(QStringLiteral("%1.pdf").arg(QLatin1String(c.name)));
        QFile::copy(pdf, kept);
        printout_language::keepWhenAsked(kept, QStringLiteral("enrolda-%1-%2").arg(
                                                   QLatin1String(c.name),
                                                   QLatin1String(printout_language::nameOf(GetParam()))));
    }
}

// ---- The lists of the entry window ----------------------------------------------

QList<enrolda_test::CategoryRow> listed()
{
    using enrolda_test::competitor;
    QList<enrolda_test::CategoryRow> rows{competitor("1", "JC NORD", "DURAND Paul", "1", "1"),
                                          competitor("1", "DOJO SUD", "MARTIN Luc", "3", "2"),
                                          competitor("2", "JC NORD", "PETIT Marc")};
    // Selected ("S" in Sél.), so that the export has them to write.
    for (enrolda_test::CategoryRow& row : rows)
        row["GROUPE"] = "S";
    return rows;
}

// The weigh-in list, the seeds and the participants from the lists tool,
// and the list of an export of the selected competitors.
TEST_P(EnroldaPrintoutLanguageTest, ListsOfTheEntryWindow)
{
    enrolda_test::DrawDialogsSetting setting{listed()};
    enrolda_test::useShippedTexts(setting.folders);
    setting.state.settings.gColLangue = column();
    // The entry window reads its language from the ini, while the texts column is set in the state
    // above; both name the same language.
    setting.folders.writeIni(QStringLiteral("[PARAM]\r\nLangue= %1\r\n").arg(int(GetParam())).toUtf8());
    setting.state.location = setting.folders.location();
    enrolda::EntryWindow window(setting.state);
    ASSERT_TRUE(window.folderList()->setFolder(setting.folders.competition()));
    window.findChild<QRadioButton*>(QStringLiteral("Option1_1"))->click();
    window.findChild<QRadioButton*>(QStringLiteral("Option2_0"))->click();
    window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("OPEN 2025"));

    platform::ScriptedDialogs dialogs;
    QStringList pdfs;
    const auto where = [&pdfs](const platform::MessageRequest& request) {
        // The message's text, from its second line on, is the path of the PDF just written; it is
        // recorded, and the message is answered OK.
        pdfs << QDir::fromNativeSeparators(request.text.section(QLatin1Char('\n'), 1).trimmed());
        return MessageAnswer::Ok;
    };
    // Queued before the action below opens the dialog: each list in List1 is printed in turn, with
    // `where` queued just before each print.
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& lists = dynamic_cast<enrolda::PrintedListsDialog&>(dialog);
        lists.setPrinterCheck([] { return false; });
        for (int row = 0; row < lists.List1->count(); ++row) {
            lists.List1->setCurrentRow(row);
            dialogs.answerMessage(where);
            lists.Toolbar1_ButtonClick(QString::fromLatin1(enrolda::PrintedListsDialog::kKeyImprime));
        }
        dialog.reject();
    });
    window.findChild<QAction*>(QStringLiteral("key_imprime"))->trigger();
    QString exportList;
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& exporting = dynamic_cast<enrolda::ExportSelectionDialog&>(dialog);
        exporting.setPrinterCheck([] { return false; });
        // The number typed here names the export's PDF, MS0175A0.pdf, in the dialog's chosen
        // folder.
        exporting.Text1->setText(QStringLiteral("0175A0"));
        dialogs.answerMessage(MessageAnswer::Ok);
        exporting.Command1->click();
        exportList = QDir(exporting.Dir1->folder()).filePath(QStringLiteral("MS0175A0.pdf"));
        dialog.reject();
    });
    window.findChild<QAction*>(QStringLiteral("key_sauve"))->trigger();

    const QStringList data = {"OPEN 2025", "Open", "Paris", "DURAND Paul", "MARTIN Luc", "PETIT Marc", "JC NORD",
                              "DOJO SUD", "NORD"};
    // One PDF for each of the three lists, the weigh-in, seeds and participants, or a print went
    // missing.
    ASSERT_EQ(pdfs.size(), 3);
    for (const QString& pdf : pdfs)
        check(pdf, data);
    check(exportList, data);
}

// ---- The medal reports of the results -------------------------------------------

TEST_P(EnroldaPrintoutLanguageTest, MedalReports)
{
    enrolda_test::EnroldaFolders folders;
    enrolda_test::useShippedTexts(folders);
    const QDir competition(folders.competition());
    result_draws::Draw women(5);
    women.set(160, result_draws::person(QStringLiteral("DELTA Denise"), QStringLiteral("NOR"),
                                        QStringLiteral("JC ARRAS"), QStringLiteral("NORD")));
    women.writeTo(competition.filePath(QStringLiteral("FS1.TIV")));
    // The shipped weight table's heaviest men seniors class.
    result_draws::doubleRepechage().writeTo(competition.filePath(QStringLiteral("MS8.TIV")));
    // Three seniors fought in one pool (MS4): its gold, silver and bronze
    // count in the reports.
    QList<pool_test::Fighter> pool = pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("POOL "));
    const char* const ranks[] = {"2", "3", "1"};
    const char* const codes[] = {"IDF", "NOR", "SUD"};
    // Ranks 2, 3, 1 give the three fighters a silver, a bronze and a gold, each for a different
    // league code.
    for (int k = 0; k < 3; ++k) {
        pool[k].classement = QLatin1String(ranks[k]);
        pool[k].ir = QLatin1String(codes[k]);
    }
    pool_test::writePoolDatabase(competition.filePath(QStringLiteral("MS4.mdb")), pool,
                                 pool_test::foughtBouts(QStringLiteral("1"), 3));

    enrolda::EnroldaSettings settings;
    settings.gDossierSysteme = folders.system();
    settings.gColLangue = column();
    enrolda::EnroldaTexts texts(settings);
    platform::ManualClock clock(QDateTime(QDate(2025, 9, 30), QTime(18, 0)));
    platform::ScriptedDialogs dialogs;
    // Four OK answers queued for the messages that printing the reports shows.
    for (int i = 0; i < 4; ++i)
        dialogs.answerMessage(MessageAnswer::Ok);
    enrolda::ResultsWindow results({folders.competition(), folders.system(), QStringLiteral("S"),
                                    QStringLiteral("OPEN 2025"), QStringLiteral("LYON 12-03-2025"), QString()},
                                   1, texts, clock);
    results.setPrinterCheck([] { return false; });
    // The window is loaded before the print button is clicked.
    results.Form_Load();
    results.Imprimer->click();
    const QStringList data = {"OPEN 2025", "LYON 12-03-2025", "ALPHA Anne", "BRAVO Berthe", "CHARLIE Claire",
                              "DELTA Denise", "ECHO Emma", "FOXTROT Fanny", "GOLF Gaelle", "HOTEL Helene",
                              "JC PARIS", "JC LILLE", "DOJO NICE", "JC ARRAS", "JC CRETEIL", "JC METZ", "JC NANCY",
                              "IDF", "NOR", "SUD", "EST", "POOL", "JUDO CLUB"};
    for (const char* name : {"ListeMEDAILLES.pdf", "TOTALMEDAILLES.pdf", "ListeMEDAILLEScroisees.pdf"})
        check(competition.filePath(QLatin1String(name)), data);
    // The crossed report is read with -layout to standard output; if pdftotext fails the text is
    // empty and the checks below fail.
    const QString crossed = QString::fromUtf8(
        test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"),
                                                        competition.filePath(QStringLiteral("ListeMEDAILLEScroisees.pdf")),
                                                        QStringLiteral("-")})
            .value_or(QByteArray()));
    // The pool's fighters, named from the prefix "POOL ", must appear in the crossed medal list.
    for (const char* name : {"POOL A", "POOL B", "POOL C"})
        EXPECT_TRUE(crossed.contains(QLatin1String(name))) << name << "\n" << crossed.toStdString();
}

// Each test runs once in French and once in English, named after the language by nameOf.
INSTANTIATE_TEST_SUITE_P(Languages, EnroldaPrintoutLanguageTest, ::testing::Values(Language::French, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(printout_language::nameOf(info.param));
                         });

}  // namespace enrolda_printout
