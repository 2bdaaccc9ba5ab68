// Three team classes in the men's seniors (codes 8, 9 and 10, each labelled
// EQU), each fought: Enrolda's results window and its crossed medal list
// name each by its code, in both languages; the I file heads each by its
// code too, and the R file files each under its label and code.

#include "enrolda/results/windows/results_sheet.h"
#include "enrolda/results/windows/results_window.h"

#include "enrolda/frame/enrolda_ini_format.h"
#include "enrolda/frame/enrolda_texts.h"
#include "platform/manual_clock.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/common/result_draws.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/poppler.h"
#include "tests/common/three_team_classes.h"
#include "tests/support/test_files.h"
#include "tests/support/window_check.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QPushButton>

namespace {

using enrolda::ResultsWindow;

using three_team_classes::Language;

// Runs once per shipped language. Each test gets fresh competition and system folders, a manual
// clock set to one fixed moment, and scripted dialogs that answer message boxes queued in advance.
class TeamClassesResults : public ::testing::TestWithParam<Language> {
protected:
    // Fills the folders both tests read: the shipped texts and a weight table in the system
    // folder, and the fought draws of the three team classes in the competition folder.
    void SetUp() override
    {
        enrolda_test::useShippedTexts(folders_);
        three_team_classes::writeWeightTable(folders_.system());
        three_team_classes::writeFoughtDraws(folders_.competition());
    }

    QString file(const QString& name) const { return QDir(folders_.competition()).filePath(name); }

    enrolda::EnroldaSettings settings() const
    {
        enrolda::EnroldaSettings s;
        s.gDossierSysteme = folders_.system();
        // The language column is the first text column plus the parameter's position, so position
        // 0 reads the first column and position 1 the next.
        s.gColLangue = enrolda::ini_format::kPremiereColonneTexte + GetParam().position;
        return s;
    }

    ResultsWindow::Context context() const
    {
        return {folders_.competition(), folders_.system(), QStringLiteral("S"), QStringLiteral("COUPE DES CLUBS"),
                QStringLiteral("12 mars 2025 - Mâcon"), QString(), false, QStringLiteral("SEN")};
    }

    enrolda_test::EnroldaFolders folders_;
    platform::ManualClock clock_{QDateTime(QDate(2025, 9, 30), QTime(18, 0))};
    platform::ScriptedDialogs dialogs_;
};

TEST_P(TeamClassesResults, EachTeamClassIsNamedByItsCodeInTheResultsAndTheMedalList)
{
    enrolda::EnroldaTexts texts(settings());
    ResultsWindow results(context(), 1, texts, clock_);
    // The printer check is replaced by one that always answers false, so the outcome does not hang
    // on the printers of the machine running the test.
    results.setPrinterCheck([] { return false; });
    results.Form_Load();
    const QList<QStringList>& columns = results.sheet->columns();
    // The sheet is laid out in two columns, and the class headings are looked for only in the
    // second.
    ASSERT_EQ(columns.size(), 2);
    // The language's word for men, which begins each team class heading in that language.
    const QString men = QLatin1String(GetParam().men);
    QStringList headings;
    for (const QString& line : columns[1]) {
        if (line.startsWith(men))
            headings << line;
    }
    // All three codes must be there, in the order 8, 9, 10, and no other line may start with the
    // men's word. On failure the whole column is printed, joined by bars.
    EXPECT_EQ(headings, (QStringList{men + QStringLiteral(" EQU 8"), men + QStringLiteral(" EQU 9"),
                                     men + QStringLiteral(" EQU 10")}))
        << columns[1].join(QStringLiteral(" | ")).toStdString();
    window_check::showAtOpeningSize(results);
    // The kept picture is named fr for position 0 and en otherwise.
    window_check::keepPicture(results, QStringLiteral("item4-enrolda-results-%1")
                                           .arg(GetParam().position == 0 ? QStringLiteral("fr") : QStringLiteral("en")));

    // Without the poppler tools, the PDF checks are skipped and the test rests on the sheet alone.
    if (!test_poppler::installed())
        return;
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    results.Imprimer->click();
    // With -layout the columns stay aligned on one text line. If the run fails, the text is empty
    // and every pattern below fails.
    const QString crossed = QString::fromUtf8(
        test_poppler::run(QStringLiteral("pdftotext"),
                          {QStringLiteral("-layout"), file(QStringLiteral("ListeMEDAILLEScroisees.pdf")), QStringLiteral("-")})
            .value_or(QByteArray()));
    for (const char* code : {"8", "9", "10"}) {
        // For code 10 the pattern reads "CLUB 10 +CLUB 10 +EQU 10 M". The " +" takes any run of
        // blanks the layout puts between the columns.
        const QRegularExpression line(QStringLiteral("CLUB %1 +CLUB %1 +EQU %1 M").arg(QLatin1String(code)));
        EXPECT_TRUE(line.match(crossed).hasMatch()) << code << "\n" << crossed.toStdString();
    }
    // The crossed list is rendered only when JUDO_WINDOW_SHOTS names a folder. It becomes one PNG
    // at 60 dpi from a single page.
    if (const QString folder = qEnvironmentVariable("JUDO_WINDOW_SHOTS"); !folder.isEmpty()) {
        const QString page = QDir(folder).filePath(QStringLiteral("item4-enrolda-crossed-medals-%1")
                                                       .arg(GetParam().position == 0 ? QStringLiteral("fr")
                                                                                     : QStringLiteral("en")));
        test_poppler::run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"),
                           file(QStringLiteral("ListeMEDAILLEScroisees.pdf")), page});
    }
}

TEST_P(TeamClassesResults, TheIAndRFilesNameEachTeamClassByItsCode)
{
    enrolda::EnroldaTexts texts(settings());
    ResultsWindow results(context(), 1, texts, clock_);
    results.Form_Load();
    const QString iFile = QString::fromLatin1(test_files::read(file(QStringLiteral("I92025.txt"))));
    QStringList headings;
    for (const QString& line : iFile.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1Char('/')) && !line.startsWith(QStringLiteral("//")))
            headings << line;
    }
    EXPECT_EQ(headings, (QStringList{"/EQU 8 Kg", "/EQU 9 Kg", "/EQU 10 Kg"})) << iFile.toStdString();
    // The R file files each by its code too, after its label.
    const QString rFile = QString::fromLatin1(test_files::read(file(QStringLiteral("R92025.txt"))));
    // Each code must appear exactly eight times in the R file, for example " 0EQU 10MS" for code
    // 10.
    for (const QString& code : three_team_classes::kCodes)
        EXPECT_EQ(rFile.count(QStringLiteral(" 0EQU %1MS").arg(code)), 8) << rFile.toStdString();
}

// Test names carry languageName of each language, so a failure shows which language broke.
INSTANTIATE_TEST_SUITE_P(Languages, TeamClassesResults, ::testing::ValuesIn(three_team_classes::kLanguages),
                         three_team_classes::languageName);

}  // namespace
