// Three team classes in the men's seniors (codes 8, 9 and 10, each labelled
// EQU), each fought: Imprevo's Poids menu and its results name each by its
// code, in both languages; its I file heads each by its code too, its
// resultat.mdb files each row's label and code in poids as Enrolda's does,
// and its weigh-in list of a team class names the class as the menu does
// and prints each team's name whole at the list's size.

#include "imprevo/results/windows/results_window.h"

#include "imprevo/frame/windows/main_window.h"
#include "imprevo/weigh_in/windows/weigh_in_print.h"
#include "platform/manual_clock.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/common/category_bytes.h"
#include "tests/common/result_draws.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/common/three_team_classes.h"
#include "platform/database.h"
#include "tests/support/poppler.h"
#include "tests/support/test_files.h"
#include "tests/support/window_check.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using imprevo::MainWindow;
using imprevo::ResultsWindow;

using three_team_classes::Language;

// Each test gets a fresh fixture built before its body runs; the parameter's `position` selects
// the shipped system's language and its `men` string is the label that opens each men's heading in
// the results sheet.
class ImprevoTeamClasses : public ::testing::TestWithParam<Language> {
protected:
    // Fields are built in declaration order, so `folders` exists before `folder` reads its
    // competition path and `folder` exists before `chooser` is built on it; reordering those
    // fields would build them from unconstructed members.
    ImprevoTeamClasses() : folder(folders.competition()), chooser(folder)
    {
        imprevo_test::useShippedSystem(folders, store, GetParam().position);
        three_team_classes::writeWeightTable(folders.system());
        three_team_classes::writeFoughtDraws(folders.competition());
        // An MSEN.DBF with no rows is written so the Poids menu can load it; the weigh-in test
        // overwrites it with its own teams and a man.
        test_category::writeCategory(QDir(folders.competition()).filePath(QStringLiteral("MSEN.DBF")), {});
    }

    // Builds the main window, attaches the results window to it, fills the three Text1 boxes with
    // MS8, MS9 and MS10 and the two Text5 boxes with the event name and town; the window is owned
    // by the caller.
    std::unique_ptr<MainWindow> open()
    {
        auto window = std::make_unique<MainWindow>(
            MainWindow::Services{store, chooser, launcher, clock, folders.system(), [] { return false; }, {}});
        ResultsWindow::attachTo(*window, clock);
        const char* boxes[] = {"MS8", "MS9", "MS10"};
        for (int k = 0; k < 3; ++k)
            window->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(k))->setText(QLatin1String(boxes[k]));
        window->findChild<QLineEdit*>(QStringLiteral("Text5_0"))->setText(QStringLiteral("COUPE DES CLUBS"));
        window->findChild<QLineEdit*>(QStringLiteral("Text5_1"))->setText(QStringLiteral("Mâcon"));
        return window;
    }

    // EXPECT_NE records a failure naming the missing action but does not end the test, and
    // whatever was found is returned.
    static QAction* action(MainWindow& window, const char* name)
    {
        QAction* found = window.findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Position 0 gives "fr" and any other position gives "en"; only the names of the kept pictures
    // use it.
    QString language() const { return GetParam().position == 0 ? QStringLiteral("fr") : QStringLiteral("en"); }

    imprevo_test::ImprevoFolders folders;
    imprevo::WorkingFolder folder;
    imprevo_test::ScriptedChooser chooser;
    imprevo_test::RecordingStore store;
    imprevo_test::FakeLauncher launcher;
    platform::ManualClock clock{QDateTime(QDate(2025, 3, 14), QTime(18, 0))};
    platform::ScriptedDialogs dialogs;
};

TEST_P(ImprevoTeamClasses, ThePoidsMenuAndTheResultsNameEachTeamClassByItsCode)
{
    auto window = open();
    // The answer is queued before "mas" fires, because that action asks the chooser for a file and
    // reads the queued path.
    chooser.answer(QDir(folders.competition()).filePath(QStringLiteral("MSEN.DBF")));
    action(*window, "mas")->trigger();
    QStringList items;
    // All ten entries XPDS_1 to XPDS_10 are read in order, so the whole menu, including the three
    // team classes at codes 8, 9 and 10, must match kShownWeights.
    for (int k = 1; k <= 10; ++k)
        items << action(*window, QStringLiteral("XPDS_%1").arg(k).toLatin1().constData())->text();
    EXPECT_EQ(items, three_team_classes::kShownWeights);
    if (auto* menu = window->findChild<QMenu*>(QStringLiteral("pds"))) {
        // The menu's aboutToShow signal is raised by hand so it fills itself as when opened, then
        // is sized before its picture is kept.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        menu->adjustSize();
        window_check::keepPicture(*menu, QStringLiteral("item4-imprevo-poids-menu-%1").arg(language()));
    }

    action(*window, "resul")->trigger();
    ResultsWindow* results = nullptr;
    // Any visible ResultsWindow overwrites the previous one, so the last visible one found is
    // tested.
    for (ResultsWindow* w : window->findChildren<ResultsWindow*>()) {
        if (w->isVisible())
            results = w;
    }
    ASSERT_NE(results, nullptr);
    QStringList headings;
    // Every line of every column is trimmed and kept only when it begins with the men label;
    // exactly three headings in code order are then expected, e.g. "<men> EQU 10" last.
    for (const QStringList& column : results->sheet->columns()) {
        for (const QString& line : column) {
            if (line.trimmed().startsWith(QLatin1String(GetParam().men)))
                headings << line.trimmed();
        }
    }
    const QString men = QLatin1String(GetParam().men);
    EXPECT_EQ(headings, (QStringList{men + QStringLiteral(" EQU 8"), men + QStringLiteral(" EQU 9"),
                                     men + QStringLiteral(" EQU 10")}));
    // Pending paint and layout events run first, so the picture shows the filled sheet.
    QApplication::processEvents();
    window_check::keepPicture(*results, QStringLiteral("item4-imprevo-results-%1").arg(language()));
}

TEST_P(ImprevoTeamClasses, TheIFileHeadsEachTeamClassByItsCodeAndResultatFilesItsWeightLabel)
{
    auto window = open();
    action(*window, "resul")->trigger();
    const QString iFile =
        QString::fromLatin1(test_files::read(QDir(folders.competition()).filePath(QStringLiteral("I32025.txt"))));
    QStringList headings;
    for (const QString& line : iFile.split(QStringLiteral("\r\n"))) {
        // Class headings start with a single slash; lines starting with "//" are left out.
        if (line.startsWith(QLatin1Char('/')) && !line.startsWith(QStringLiteral("//")))
            headings << line;
    }
    EXPECT_EQ(headings, (QStringList{"/EQU 8 Kg", "/EQU 9 Kg", "/EQU 10 Kg"})) << iFile.toStdString();
    // Each heading, then its first place: the class's winner.
    for (const QString& code : three_team_classes::kCodes)
        EXPECT_TRUE(iFile.contains(QStringLiteral("/EQU %1 Kg\r\n- 1-CLUB %1").arg(code))) << iFile.toStdString();

    // OpenExisting requires that triggering "resul" already created resultat.mdb.
    auto db = platform::Database::open(QDir(folders.competition()).filePath(QStringLiteral("resultat.mdb")),
                                       platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    // Ordering by rowid gives the rows in the order they were inserted, which fixes the order of
    // `winners`.
    auto rows = db.value().query(QStringLiteral("SELECT pds, place, nom, poids FROM medaille ORDER BY rowid"));
    ASSERT_TRUE(rows.ok()) << rows.error().message.toStdString();
    QStringList winners;
    int count = 0;
    while (rows.value().next()) {
        ++count;
        // Each class under its label and its code, as the lists name it.
        EXPECT_TRUE(rows.value().value(3).toString().startsWith(QStringLiteral("EQU ")))
            << rows.value().value(2).toString().toStdString();
        // Only first places are kept, each as "pds nom poids" with the name trimmed.
        if (rows.value().value(1).toString() == QLatin1String("1"))
            winners << rows.value().value(0).toString() + QLatin1Char(' ') + rows.value().value(2).toString().trimmed()
                           + QLatin1Char(' ') + rows.value().value(3).toString();
    }
    // Three classes of eight rows each give 24 rows.
    EXPECT_EQ(count, 3 * 8);
    // Class 10 is filed under the digit 1, told apart by its label and code.
    EXPECT_EQ(winners, (QStringList{"8 CLUB 8 EQU 8", "9 CLUB 9 EQU 9", "1 CLUB 10 EQU 10"}));
}

TEST_P(ImprevoTeamClasses, TheWeighInListOfATeamClassNamesItAsTheMenuAndPrintsEachTeamWhole)
{
    // Both poppler tools must be on the path, since the PDF is checked through its text and word
    // boxes.
    ASSERT_TRUE(test_poppler::installed()) << "pdftotext and pdftoppm (poppler-utils) are needed";
    const QString msen = QDir(folders.competition()).filePath(QStringLiteral("MSEN.DBF"));
    // A team's name as long as its field, its club shorter; a man of an
    // individual class.
    test_category::writeCategory(
        msen, {{{"PDS", "9"}, {"NOM", "ASSOCIATION SPORTIVE"}, {"CLUB", "ASPTT"}, {"XTYPE", "Q"}, {"NPOIDS", "EQU"}},
               {{"PDS", "9"}, {"NOM", "JUDO CLUB DE NICE"}, {"CLUB", "JC NICE"}, {"XTYPE", "Q"}, {"NPOIDS", "EQU"}},
               {{"PDS", "6"}, {"NOM", "DURAND Paul"}, {"CLUB", "NORD"}, {"XTYPE", "Q"}, {"NPOIDS", "-100"}}});
    // MSEN.par holds the event name and town as CRLF-ended lines.
    test_files::write(QDir(folders.competition()).filePath(QStringLiteral("MSEN.par")), "COUPE DES CLUBS\r\nMacon\r\n");
    auto window = open();
    imprevo::attachWeighInLists(*window);
    chooser.answer(msen);
    action(*window, "mas")->trigger();
    // The ninth menu entry selects class 9, so the list is written as "Pesee MSEN 9.pdf".
    action(*window, "XPDS_9")->trigger();
    // The message answer is queued before pesee_Click, and the pending count of zero afterwards
    // shows the list asked exactly that once.
    dialogs.answerMessage(platform::MessageAnswer::Ok);  // where the PDF is
    window->pesee_Click();
    ASSERT_EQ(dialogs.pending(), 0);
    const QString pdf = QDir(folders.competition()).filePath(QStringLiteral("Pesee MSEN 9.pdf"));
    // -layout keeps each row's columns on one text line, so a name and its club are separated only
    // by spaces.
    const auto text = test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.has_value()) << pdf.toStdString();
    const QString page = QString::fromUtf8(*text);
    // The strip names the team classes as the menu does, without a unit;
    // the weights keep theirs.
    for (const QString& code : three_team_classes::kCodes) {
        // Requiring a space or the end after the code stops "EQU 1" from matching inside "EQU 10".
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("EQU %1(\\s|$)").arg(code)))) << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("EQU %1 Kg").arg(code))) << page.toStdString();
    }
    // "EQU Kg" would mean a team class printed with a unit and no code.
    EXPECT_FALSE(page.contains(QStringLiteral("EQU Kg"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("-100 Kg"))) << page.toStdString();
    // Each team's name whole, on its row before its club.
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("ASSOCIATION SPORTIVE +ASPTT")))) << page.toStdString();
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("JUDO CLUB DE NICE +JC NICE")))) << page.toStdString();

    // At the list's size: each word of a team's name as tall as its club.
    const auto boxes = test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(boxes.has_value());
    QHash<QString, double> heights;
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]+)</word>"));
    for (auto it = word.globalMatch(QString::fromUtf8(*boxes)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Keyed by word text, so a repeated word keeps the height of its last occurrence.
        heights.insert(m.captured(3), m.captured(2).toDouble() - m.captured(1).toDouble());
    }
    for (const char* name : {"ASSOCIATION", "SPORTIVE", "JUDO", "NICE"}) {
        ASSERT_TRUE(heights.contains(QLatin1String(name))) << name;
        // Each word of a team name must be within 0.05 of the height of "ASPTT", the club on its
        // row.
        EXPECT_NEAR(heights.value(QLatin1String(name)), heights.value(QStringLiteral("ASPTT")), 0.05) << name;
    }
    // Only when JUDO_WINDOW_SHOTS names a folder is the first page also rendered there as a 60 dpi
    // PNG.
    if (const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS"); !shots.isEmpty())
        test_poppler::run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"),
                           pdf, QDir(shots).filePath(QStringLiteral("item3-imprevo-weigh-in-%1").arg(language()))});
}

// Every test runs once per language in kLanguages, each run named by languageName.
INSTANTIATE_TEST_SUITE_P(Languages, ImprevoTeamClasses, ::testing::ValuesIn(three_team_classes::kLanguages),
                         three_team_classes::languageName);

}  // namespace
