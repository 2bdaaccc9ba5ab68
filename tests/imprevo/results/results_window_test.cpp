#include "imprevo/results/windows/results_window.h"

#include "common/format_texts.h"
#include "imprevo/frame/windows/main_window.h"
#include "platform/file_lock.h"
#include "platform/manual_clock.h"
#include "platform/ui/window_placement.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/common/hostile_draws.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/imprevo/results/competition_draws.h"
#include "tests/support/test_files.h"
#include "tests/support/window_check.h"
#include "tests/tableau/screen_picture.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <array>

#include <gtest/gtest.h>

namespace {

using imprevo::MainWindow;
using imprevo::ResultsWindow;
using imprevo_test::ImprevoFolders;
using imprevo_test::LangueRow;

class ResultsWindowTest : public ::testing::Test {
protected:
    ResultsWindowTest() : folder(folders.competition()), chooser(folder)
    {
        // The stored language: English, so that texts read from the table show.
        store.setValue("FICHIER", "Langue", QStringLiteral("4"));
        competition_draws::writeCompetition(folders.competition());
    }

    std::unique_ptr<MainWindow> open()
    {
        auto window = std::make_unique<MainWindow>(
            MainWindow::Services{store, chooser, launcher, clock, folders.system(), [] { return false; }, {}});
        ResultsWindow::attachTo(*window, clock);
        for (int k = 0; k < 16; ++k)
            window->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(k))->setText(competition_draws::kTwoDays[k]);
        window->findChild<QLineEdit*>(QStringLiteral("Text5_0"))->setText(QStringLiteral("OPEN DE PARIS"));
        window->findChild<QLineEdit*>(QStringLiteral("Text5_1"))->setText(QStringLiteral("Paris"));
        return window;
    }

    static void resul(MainWindow& window)
    {
        QAction* action = window.findChild<QAction*>(QStringLiteral("resul"));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }

    static QList<ResultsWindow*> resultWindows(MainWindow& window)
    {
        QList<ResultsWindow*> open;
        for (ResultsWindow* w : window.findChildren<ResultsWindow*>()) {
            if (w->isVisible())
                open << w;
        }
        return open;
    }

    QString file(const char* name) const { return QDir(folders.competition()).filePath(QLatin1String(name)); }

    ImprevoFolders folders;
    imprevo::WorkingFolder folder;
    imprevo_test::ScriptedChooser chooser;
    imprevo_test::RecordingStore store;
    imprevo_test::FakeLauncher launcher;
    platform::ManualClock clock{QDateTime(QDate(2025, 3, 14), QTime(18, 0))};
    platform::ScriptedDialogs dialogs;
};

TEST_F(ResultsWindowTest, ResulOpensTheWindowWithTheDaysInTwoColumnsAndItsCaptions)
{
    QList<LangueRow> rows = imprevo_test::kLangue;
    rows.append({"IMPREVO", "DOC1", 300, "Imprevo - Résultats", "Imprevo - Results"});
    rows.append({"IMPREVO", "DOC1", 400, "Imprimer", "Print"});
    // The main window's texts of the same numbers are its own.
    rows.append({"IMPREVO", "frmprincipale", 400, "Imprimer la liste", "Print the list"});
    rows.append({"IMPREVO", "DOC1", 5403, "Samedi", "Saturday"});
    rows.append({"IMPREVO", "DOC1", 5404, "Dimanche", "Sunday"});
    rows.append({"IMPREVO", "DOC1", 5410, "Seniors féminines", "Women seniors"});
    rows.append({"IMPREVO", "DOC1", 5420, "Seniors masculins", "Men seniors"});
    rows.append({"IMPREVO", "DOC1", 9122, "Tableau, finale et combats pour la 3e place pas encore combattus",
                 "Bracket, final and bronze fights not fought yet"});
    folders.replaceLangue(rows);
    auto main = open();
    resul(*main);

    const QList<ResultsWindow*> windows = resultWindows(*main);
    ASSERT_EQ(windows.size(), 1);
    ResultsWindow& results = *windows.first();
    EXPECT_EQ(results.objectName(), QStringLiteral("FrmDOC1"));
    EXPECT_FALSE(results.isModal());
    // Its own caption, not the main window's date label of the same number.
    EXPECT_EQ(results.windowTitle(), QStringLiteral("Imprevo - Results"));
    EXPECT_EQ(results.Imprimer->text(), QStringLiteral("Print"));

    const QList<QStringList>& columns = results.sheet->columns();
    ASSERT_EQ(columns.size(), 2);
    // Each day under its name and each class under its heading, as printed,
    // in the window's language; FS2 gives no place yet and says what it lacks.
    ASSERT_EQ(columns[0].size(), 1 + 1 + 8 + 1 + 1 + 1);
    EXPECT_EQ(columns[0][0], QStringLiteral("Saturday"));
    EXPECT_EQ(columns[0][1], QStringLiteral("       Women seniors -48 kg"));
    EXPECT_EQ(columns[0][2], QStringLiteral("1 - IDF ALPHA Anne          "));
    EXPECT_EQ(columns[0][10], QStringLiteral("--------------------------"));
    EXPECT_EQ(columns[0][11], QStringLiteral("       Women seniors -49 kg"));
    EXPECT_EQ(columns[0][12], QStringLiteral("  Bracket, final and bronze fights not fought yet"));
    ASSERT_EQ(columns[1].size(), 1 + 1 + 8 + 1);
    EXPECT_EQ(columns[1][0], QStringLiteral("Sunday"));
    EXPECT_EQ(columns[1][1], QStringLiteral("       Men seniors -62 kg"));
    EXPECT_EQ(columns[1][2], QStringLiteral("1 - NOR PETIT Paul          "));
    EXPECT_EQ(results.sheet->title(), QStringLiteral("OPEN DE PARIS"));
    // Nothing cut at the opening size.
    QApplication::processEvents();
    const QScrollArea* scroll = results.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_GE(scroll->viewport()->width(), results.sheet->sizeHint().width());
    EXPECT_GE(scroll->viewport()->height(), results.sheet->sizeHint().height());
    EXPECT_TRUE(dialogs.messages().isEmpty());

    EXPECT_TRUE(QFileInfo::exists(file("R32025.txt")));
    EXPECT_TRUE(QFileInfo::exists(file("resultat.mdb")));
}

TEST_F(ResultsWindowTest, TheTitleShowsWholeWhateverTheWindowLists)
{
    QList<LangueRow> rows = imprevo_test::kLangue;
    rows.append({"IMPREVO", "DOC1", 300, "Imprevo - Résultats et médailles", "Imprevo - Results and medals"});
    folders.replaceLangue(rows);
    auto main = open();
    for (int k = 0; k < 16; ++k)
        main->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(k))->clear();
    main->findChild<QLineEdit*>(QStringLiteral("Text5_0"))->setText(QStringLiteral("Open"));
    resul(*main);
    ResultsWindow& results = *resultWindows(*main).first();
    EXPECT_EQ(results.windowTitle(), QStringLiteral("Imprevo - Results and medals"));
    // Room for the title as a window manager draws it, bold and larger than
    // the window's text, beside the bar's buttons.
    QFont title = QApplication::font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.25);
    EXPECT_GE(results.width(), QFontMetrics(title).horizontalAdvance(results.windowTitle()) + platform::kTitleBarButtons);
}

TEST_F(ResultsWindowTest, ASecondResulShowsWhatTheDrawsHoldNowInTheSameWindow)
{
    auto main = open();
    resul(*main);
    ASSERT_EQ(resultWindows(*main).size(), 1);
    ResultsWindow* first = resultWindows(*main).first();
    EXPECT_EQ(first->sheet->columns()[1][3], QStringLiteral("2 - IDF QUERE Quentin       "));
    QFile::remove(file("R32025.txt"));
    QFile::remove(file("resultat.mdb"));
    // Meanwhile the mat corrected MS3's final: QUERE won it.
    result_draws::Draw men = competition_draws::men();
    men.set(64, men.at(96)).link(64, 6, 32);
    men.writeTo(file("MS3.TIV"));

    resul(*main);
    ASSERT_EQ(resultWindows(*main).size(), 1);
    EXPECT_EQ(resultWindows(*main).first(), first);
    EXPECT_EQ(first->sheet->columns()[1][2], QStringLiteral("1 - IDF QUERE Quentin       "));
    EXPECT_EQ(first->sheet->columns()[1][3], QStringLiteral("2 - NOR PETIT Paul          "));
    EXPECT_EQ(first->outcome().passes[1].categories[0].places.placed[0].competitor.Nom.trimmed(),
              QStringLiteral("QUERE Quentin"));
    // The files of the run it shows are written again.
    EXPECT_TRUE(QFileInfo::exists(file("R32025.txt")));
    EXPECT_TRUE(QFileInfo::exists(file("resultat.mdb")));
    EXPECT_TRUE(test_files::read(file("R32025.txt")).contains("31QUERE Quentin"));

    // Closing unloads it; the next Résultats loads a new one.
    first->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->findChildren<ResultsWindow*>().isEmpty());
    resul(*main);
    EXPECT_EQ(resultWindows(*main).size(), 1);
    EXPECT_TRUE(QFileInfo::exists(file("R32025.txt")));
}

TEST_F(ResultsWindowTest, WhatCouldNotBeReadIsToldOnceTheWindowShows)
{
    auto main = open();
    main->findChild<QLineEdit*>(QStringLiteral("Text1_1"))->setText(QStringLiteral("../FS1"));
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    resul(*main);
    ASSERT_EQ(dialogs.messages().size(), 1);
    const QString said = dialogs.messages().first().text;
    // In the window's language, English here.
    EXPECT_TRUE(said.startsWith(QStringLiteral("The results are incomplete:\n"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("../FS1.tiv"))) << said.toStdString();
    EXPECT_EQ(resultWindows(*main).first()->sheet->columns()[0].size(), 13);
}

TEST_F(ResultsWindowTest, TheMastersBoxGivesOneThirdPlaceAndIsKept)
{
    // MS3's bronze winners met again: ROUX won the play-off.
    result_draws::Draw men = competition_draws::men();
    men.set(199, men.at(192));
    men.writeTo(file("MS3.TIV"));
    auto main = open();
    QCheckBox* masters = main->findChild<QCheckBox*>(QStringLiteral("Check3"));
    ASSERT_NE(masters, nullptr);
    main->show();
    EXPECT_TRUE(masters->isVisible());
    EXPECT_FALSE(masters->isChecked());
    masters->click();
    resul(*main);
    const QList<QStringList>& columns = resultWindows(*main).first()->sheet->columns();
    EXPECT_EQ(columns[1], (QStringList{"Sunday", "       Men seniors -62 kg", "1 - NOR PETIT Paul          ",
                                       "2 - IDF QUERE Quentin       ", "3 - IDF ROUX Romain         "}));
    main->close();
    EXPECT_EQ(store.value(QStringLiteral("Resultats"), QStringLiteral("Masters")), QStringLiteral("1"));
    // The next start keeps it ticked.
    EXPECT_TRUE(open()->findChild<QCheckBox*>(QStringLiteral("Check3"))->isChecked());
}

TEST_F(ResultsWindowTest, ImprimerWithoutAPrinterWritesAPdfAndSaysWhere)
{
    auto main = open();
    resul(*main);
    ResultsWindow* results = resultWindows(*main).first();
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    results->Imprimer->click();
    const QStringList pdfs = QDir(folders.competition()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs, QStringList{QStringLiteral("Resultats.pdf")});
    EXPECT_GT(QFileInfo(file("Resultats.pdf")).size(), 0);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().text.contains(QStringLiteral("Resultats.pdf")));
    EXPECT_TRUE(results->isVisible());
}

// MS3's draw file cut short after its 100th record still holds its final,
// but its thirds and its header are gone: the window and the printout name
// the file with what it holds and what its draw holds, and place nobody of
// it, neither on screen nor in the result file nor on paper.
TEST_F(ResultsWindowTest, ADrawFileCutShortIsNamedAndGivesNoPlace)
{
    constexpr int kRecordsLeft = 100;
    const QByteArray whole = test_files::read(file("MS3.TIV"));
    const QByteArray cut = whole.left(qsizetype(kRecordsLeft) * common::tirage_format::kRecordLength);
    test_files::write(file("MS3.TIV"), cut);
    // The file, the records it holds, the 195 its draw holds.
    const auto namesTheCut = [this](const QString& said) {
        return said.contains(platform::wording(common::texts::kDrawFileCutShortNotRead)
                                 .arg(file("MS3.TIV"))
                                 .arg(kRecordsLeft)
                                 .arg(0)
                                 .arg(195));
    };
    auto main = open();
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    resul(*main);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(namesTheCut(dialogs.messages()[0].text)) << dialogs.messages()[0].text.toStdString();
    ResultsWindow* results = resultWindows(*main).first();
    EXPECT_EQ(results->sheet->columns()[1], (QStringList{"Sunday", "       Men seniors -62 kg",
                                                         "  Draw file cut short: no place is read from it"}));
    EXPECT_FALSE(test_files::read(file("R32025.txt")).contains("PETIT Paul"));
    EXPECT_TRUE(test_files::read(file("R32025.txt")).contains("ALPHA Anne"));

    // Imprimer reads the draws again and says it again.
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    results->Imprimer->click();
    ASSERT_EQ(dialogs.messages().size(), 3);
    EXPECT_TRUE(namesTheCut(dialogs.messages()[1].text)) << dialogs.messages()[1].text.toStdString();
    EXPECT_EQ(test_files::read(file("MS3.TIV")), cut);
}

// What no draw writes, put under MS3's name: the results name the file and
// why and crown nobody of it, neither on screen nor in the result file; an
// empty file is said empty. The file is left as it is.
TEST_F(ResultsWindowTest, AFileNoDrawWroteIsNamedAndPlacesNobody)
{
    const QByteArray draw = test_files::read(file("MS3.TIV"));
    for (const hostile_draws::Hostile& hostile : hostile_draws::kHostile) {
        SCOPED_TRACE(hostile.name);
        const QByteArray bytes = hostile.from(draw);
        test_files::write(file("MS3.TIV"), bytes);
        platform::ScriptedDialogs asked;
        if (!hostile.empty)
            asked.answerMessage(platform::MessageAnswer::Ok);
        auto main = open();
        resul(*main);
        const QStringList sunday = resultWindows(*main).first()->sheet->columns()[1];
        if (hostile.empty) {
            EXPECT_TRUE(asked.messages().isEmpty());
            EXPECT_TRUE(sunday.join(QLatin1Char('\n')).contains(QStringLiteral("Empty draw file"))) << sunday.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_EQ(asked.messages().size(), 1);
            const QString told = asked.messages()[0].text;
            EXPECT_TRUE(hostile_draws::namesRefusal(told, file("MS3.TIV"), hostile)) << told.toStdString();
        }
        for (const QString& line : sunday)
            EXPECT_FALSE(line.contains(QStringLiteral(" - "))) << line.toStdString();
        const QByteArray written = test_files::read(file("R32025.txt"));
        EXPECT_TRUE(written.contains("ALPHA Anne"));
        // Not even spread out as a UTF-16 file holds it.
        QByteArray squeezed = written;
        squeezed.replace('\0', "").replace(' ', "");
        EXPECT_FALSE(squeezed.contains("PETIT")) << written.toHex().constData();
        EXPECT_EQ(test_files::read(file("MS3.TIV")), bytes);
        main->close();
    }
}

// An earlier Imprevo killed while it built resultat.mdb left its new file
// and its journal in the working folder: the next results run removes them.
// The new file another program is writing (held open) stays, with its
// journal.
TEST_F(ResultsWindowTest, WhatAKilledRunLeftOfResultatIsRemovedByTheNextRun)
{
    const QByteArray database("SQLite format 3\0", 16);
    const char* killed[] = {".resultat.mdb.0a1b2c3d4e5f.tmp", ".resultat.mdb.0a1b2c3d4e5f.tmp-journal",
                            ".resultat.mdb.99aa88bb77cc.tmp-journal"};
    for (const char* name : killed)
        test_files::write(file(name), database + QByteArray(1008, '\0'));
    const char* atWork[] = {".resultat.mdb.123456abcdef.tmp", ".resultat.mdb.123456abcdef.tmp-journal"};
    for (const char* name : atWork)
        test_files::write(file(name), database + QByteArray(1008, '\0'));
    auto held = platform::FileUseLock::acquire(file(atWork[0]), platform::FileUseLock::Access::ReadWrite);
    ASSERT_TRUE(held.ok()) << held.error().message.toStdString();
    // Not ours: another file's leftovers are no business of this run.
    test_files::write(file(".medaille.txt.0a1b2c3d4e5f.tmp"), "x");

    auto main = open();
    resul(*main);

    for (const char* name : killed)
        EXPECT_FALSE(QFileInfo::exists(file(name))) << name;
    for (const char* name : atWork)
        EXPECT_TRUE(QFileInfo::exists(file(name))) << name;
    EXPECT_TRUE(QFileInfo::exists(file(".medaille.txt.0a1b2c3d4e5f.tmp")));
    EXPECT_TRUE(QFileInfo::exists(file("resultat.mdb")));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

}  // namespace

// Whatever a run holds, the window opens at its own size every time: its
// design's 9660 x 6975 twips at least, larger to show the whole sheet, and a
// run again with less to show (a class taken off the day order) keeps the
// size the operator sees instead of shrinking it to a narrow column.
TEST_F(ResultsWindowTest, TheWindowOpensAtItsSizeEveryRun)
{
    // The size the window stands at once the window manager, if any, has
    // applied what the run asked.
    const auto settledSize = [](QWidget& window) {
        QSize size = window.size();
        for (int quiet = 0, i = 0; quiet < 3 && i < 40; ++i) {
            QTest::qWait(25);
            quiet = window.size() == size ? quiet + 1 : 0;
            size = window.size();
        }
        return size;
    };
    const std::array<QString, 16> oneClass = {QStringLiteral("FS2")};
    // Eight finished classes a day, copies of FS1 and MS3.
    std::array<QString, 16> fullDays;
    for (int k = 0; k < 16; ++k) {
        fullDays[std::size_t(k)] = k < 8 ? QStringLiteral("FS%1").arg(k == 0 ? 1 : k + 2) : QStringLiteral("MS%1").arg(k - 7);
        const QString from = file(k < 8 ? "FS1.TIV" : "MS3.TIV");
        const QString to = QDir(folders.competition()).filePath(fullDays[std::size_t(k)] + QStringLiteral(".TIV"));
        if (to != from) {
            ASSERT_TRUE(QFile::copy(from, to));
        }
    }
    const auto setDays = [](MainWindow& window, const std::array<QString, 16>& days) {
        for (int k = 0; k < 16; ++k)
            window.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(k))->setText(days[std::size_t(k)]);
    };
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "in French" : "in English");
        store.setValue("FICHIER", "Langue", QString::number(3 + language));
        auto main = open();
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        setDays(*main, oneClass);
        resul(*main);
        ResultsWindow* results = resultWindows(*main).value(0);
        ASSERT_NE(results, nullptr);
        const QSize design(9660 * results->logicalDpiX() / 1440, 6975 * results->logicalDpiY() / 1440);
        const QSize first = settledSize(*results);
        EXPECT_GE(first.width(), design.width()) << "a run with little to show";
        EXPECT_GE(first.height(), design.height()) << "a run with little to show";

        // The second run, both days full, taller than the screen: larger
        // where the sheet needs it, scrolling down only.
        setDays(*main, fullDays);
        resul(*main);
        ASSERT_EQ(resultWindows(*main).value(0), results);
        const QSize second = settledSize(*results);
        EXPECT_GE(second.width(), first.width());
        EXPECT_GE(second.height(), first.height());
        const QScrollArea* scroll = results->findChild<QScrollArea*>();
        EXPECT_GT(results->sheet->sizeHint().height(), scroll->viewport()->height()) << "a sheet that scrolls down";
        EXPECT_GE(scroll->viewport()->width(), results->sheet->sizeHint().width()) << "nor across";
        EXPECT_TRUE(window_check::nothingCut(*results));
        screen_picture::keep(*results, QStringLiteral("imprevo-results-second-run"), language);

        // A third run with one class again: the window stays as it was.
        setDays(*main, oneClass);
        resul(*main);
        EXPECT_EQ(settledSize(*results), second) << "a run with less to show shrinks the window";

        // Closed and run again: it opens at its size.
        results->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resul(*main);
        ASSERT_EQ(resultWindows(*main).size(), 1);
        EXPECT_EQ(settledSize(*resultWindows(*main).first()), first);
    }
}
