// Imprevo's windows and dialogs as an operator meets them, over the shipped
// system folder, in French and in English: at their opening size nothing is
// cut and nothing stands off the screen, and every text, Qt's own dialogs'
// included, is of the language chosen; so is every message on the way.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep a picture of each window there
// (run under Xvfb with QT_QPA_PLATFORM=xcb to see them in real fonts).

#include "common/program_language.h"
#include "imprevo/frame/windows/main_window.h"
#include "imprevo/imprevo_program.h"
#include "imprevo/frame/windows/shared_file_dialog.h"
#include "imprevo/results/windows/results_window.h"
#include "platform/manual_clock.h"
#include "platform/qt_translations.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/window_placement.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/imprevo/results/competition_draws.h"
#include "tests/support/shipped_system_folder.h"
#include "tests/support/test_files.h"
#include "tests/support/test_language.h"
#include "tests/support/window_check.h"
#include "tests/tableau/pools/pool_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using imprevo::MainWindow;
using imprevo_test::ImprevoFolders;
using platform::MessageAnswer;

using test_language::Language;

// What Qt's file dialog and its list show, in Qt's own words.
const QList<std::pair<const char*, const char*>> kFileDialogTexts = {
    {"QFileDialog", "Look in:"},          {"QFileDialog", "File &name:"},     {"QFileDialog", "Files of type:"},
    {"QFileDialog", "Back"},              {"QFileDialog", "Forward"},         {"QFileDialog", "Parent Directory"},
    {"QFileDialog", "Create New Folder"}, {"QFileDialog", "List View"},       {"QFileDialog", "Detail View"},
    {"QFileDialog", "&Open"},             {"QFileDialog", "Open"},            {"QPlatformTheme", "Cancel"},
    {"QPlatformTheme", "&Open"},          {"QPlatformTheme", "Open"},         {"QFileSystemModel", "Name"},
    {"QFileSystemModel", "Size"},         {"QFileSystemModel", "Type"},       {"QFileSystemModel", "Date Modified"},
    {"QFileDialog", "Sidebar"},           {"QFileDialog", "Files"},           {"QFileDialog", "My Computer"},
    {"QFileSystemModel", "My Computer"},  {"QFileSystemModel", "Computer"},   {"QFileDialog", "Recent Places"},
};

class ImprevoWindowLayoutTest : public ::testing::TestWithParam<Language> {
protected:
    ImprevoWindowLayoutTest() : folder(folders.competition()), scriptedChooser(folder), fileDialog(folder)
    {
        shipped_system_folder::copyInto(folders.system());
        store.setValue(QStringLiteral("FICHIER"), QStringLiteral("Langue"),
                       QString::number(3 + GetParam().index));
        store.setValue(QStringLiteral("FICHIER"), QStringLiteral("System"), folders.system());
        platform::Dialogs::setAnswerCaptions({});
        texts = std::make_unique<window_check::LanguageTexts>(window_check::LanguageTexts::fromSources(
            QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"), GetParam().index));
    }

    ~ImprevoWindowLayoutTest() override
    {
        platform::Dialogs::setAnswerCaptions({});
        common::applyLanguage(common::kTextesImprevo, folders.system(), 1);
    }

    QLocale language() const { return QLocale(GetParam().index == 0 ? QLocale::French : QLocale::English); }

    // The main window as the program opens it; with the real file dialog
    // when `withFileDialog`, else the scripted chooser.
    std::unique_ptr<MainWindow> open(bool withFileDialog = false)
    {
        imprevo::SharedFileChooser& chooser = withFileDialog ? static_cast<imprevo::SharedFileChooser&>(fileDialog)
                                                             : scriptedChooser;
        auto window = std::make_unique<MainWindow>(
            MainWindow::Services{store, chooser, launcher, clock, folders.system(), [] { return false; }, {}});
        fileDialog.setParent(window.get());
        imprevo::hangSubsystems(*window, clock);
        return window;
    }

    // Shows `window` at its opening size, keeps its picture when asked, and
    // checks it.
    void check(QWidget& window, const QString& name, const QStringList& data = {})
    {
        window_check::showAtOpeningSize(window);
        window_check::keepPicture(window, QStringLiteral("imprevo-%1-%2").arg(name, QLatin1String(GetParam().name)));
        EXPECT_TRUE(window_check::nothingCut(window)) << name.toStdString();
        EXPECT_TRUE(texts->allTextsOfLanguage(window, data, true)) << name.toStdString();
        EXPECT_TRUE(texts->noRowAddedTo(folders.basemul())) << name.toStdString();
    }

    // Every message shown so far is of the language; `data` as above.
    void checkMessages(const QStringList& data = {})
    {
        QList<QPair<QString, QString>> shown;
        for (const platform::MessageRequest& request : dialogs.messages()) {
            const bool ownTitle = request.title != QGuiApplication::applicationDisplayName();
            shown.append({ownTitle ? request.title : QString(), request.text});
            shown.append({QString(), QStringList(request.captions.values()).join(QLatin1Char('\n'))});
        }
        EXPECT_TRUE(texts->messagesOfLanguage(shown, data));
        EXPECT_TRUE(texts->noRowAddedTo(folders.basemul()));
    }

    static void trigger(QWidget& window, const char* action)
    {
        QAction* a = window.findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }

    QString competitionFile(const char* name) const { return QDir(folders.competition()).filePath(QLatin1String(name)); }

    ImprevoFolders folders;
    imprevo::WorkingFolder folder;
    imprevo_test::ScriptedChooser scriptedChooser;
    imprevo::SharedFileDialog fileDialog;
    imprevo_test::RecordingStore store;
    imprevo_test::FakeLauncher launcher;
    platform::ManualClock clock{QDateTime(QDate(2025, 3, 14), QTime(9, 30))};
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<window_check::LanguageTexts> texts;
};

// The results of both days, and the results window as it opens after a
// fight-order sheet was printed (which leaves its own texts' form in use).
// Saturday also holds three cadets fought in one pool (MC1) and five
// cadets whose pool is not fought yet (MC2), named with its bouts.
TEST_P(ImprevoWindowLayoutTest, ResultsWindowBeforeAndAfterAFightOrderSheet)
{
    competition_draws::writeCompetition(folders.competition());
    QList<pool_test::Fighter> cadets = pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("CADET "));
    for (int k = 0; k < 3; ++k)
        cadets[k].classement = QString::number(3 - k);
    pool_test::writePoolDatabase(competitionFile("MC1.mdb"), cadets, pool_test::foughtBouts(QStringLiteral("1"), 3));
    pool_test::writePoolDatabase(competitionFile("MC2.mdb"), pool_test::pool(QStringLiteral("1"), 5, QStringLiteral("CADET ")));
    // A pool fought whose first two are level, left to a deciding contest:
    // its third placed, the other two named as not decided yet.
    QList<pool_test::Fighter> level = pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("MINIME "));
    level[2].classement = QStringLiteral("3");
    pool_test::writePoolDatabase(competitionFile("MC3.mdb"), level, pool_test::foughtBouts(QStringLiteral("1"), 3));
    std::array<QString, 16> days = competition_draws::kTwoDays;
    days[1] = QStringLiteral("MC1");
    days[3] = QStringLiteral("MC2");
    days[5] = QStringLiteral("MC3");
    test_files::write(competitionFile("Tapis 1E.txt"),
                      QByteArray(14, ' ') + "Tapis 1\r\n 1            -60\r\nNOR DUPONT Jean         Rd/Rge\r\n"
                                            "SUD MARTIN Paul         Wh/Bl\r\n");
    auto window = open();
    for (int k = 0; k < 16; ++k)
        window->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(k))->setText(days[k]);
    QStringList data{competitionFile("Tapis 1E.txt"), QDir::toNativeSeparators(competitionFile("Ordre Tapis 1E.pdf")),
                     QDir::toNativeSeparators(competitionFile("Resultats.pdf"))};
    for (const bool afterSheet : {false, true}) {
        SCOPED_TRACE(afterSheet ? "after a fight-order sheet" : "first");
        if (afterSheet) {
            scriptedChooser.answer(competitionFile("Tapis 1E.txt"));
            dialogs.answerMessage(MessageAnswer::Ok);
            trigger(*window, "edition");
            ASSERT_EQ(window->state().gForme, QStringLiteral("ordcbt"));
        }
        for (int i = 0; i < 3; ++i)
            dialogs.answerMessage(MessageAnswer::Ok);
        trigger(*window, "resul");
        auto* results = window->findChild<imprevo::ResultsWindow*>();
        ASSERT_NE(results, nullptr);
        check(*results, afterSheet ? QStringLiteral("results-after-sheet") : QStringLiteral("results"), data);
        results->findChild<QPushButton*>(QStringLiteral("Imprimer"))->click();
        results->close();
        delete results;
    }
    checkMessages(data);
}

// Qt's own file dialog, as the category choice, the fight-order viewer and
// the sheet's file choice show it.
TEST_P(ImprevoWindowLayoutTest, FileDialog)
{
    test_files::write(competitionFile("MSEN.DBF"), QByteArray());
    test_files::write(competitionFile("MCAD.DBF"), QByteArray());
    auto window = open(true);
    texts->addTexts(window_check::qtTexts(language(), kFileDialogTexts));
    const QString competition = QDir(folders.competition()).absolutePath();
    // The folders and files shown, and the user's own folder in the list of places.
    const QStringList data{competition, QDir::toNativeSeparators(competition), QStringLiteral("MSEN.DBF"),
                           QStringLiteral("MCAD.DBF"), QStringLiteral("/"),
                           QFileInfo(QDir::homePath()).fileName()};
    for (const char* choice : {"mas", "voir"}) {
        SCOPED_TRACE(choice);
        dialogs.driveWindow([&](QDialog& dialog) {
            check(dialog, QStringLiteral("file-dialog-%1").arg(QLatin1String(choice)), data);
            // Qt's buttons are in the language, the choice's description too.
            auto* box = dialog.findChild<QDialogButtonBox*>();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->button(QDialogButtonBox::Cancel)->text(),
                      window_check::qtTexts(language(), {{"QPlatformTheme", "Cancel"}}).first());
            dialog.reject();
        });
        trigger(*window, choice);
    }
    EXPECT_EQ(dialogs.pending(), 0);
}

// The main window placed on the screen as the program places it, as it
// opens on the competition, then with its system panel open.
TEST_P(ImprevoWindowLayoutTest, MainWindowOnTheCompetitionAndOnItsSystemPanel)
{
    auto window = open();
    platform::placeOnScreen(*window);
    // The program's name, the folder shown as it stands, and the languages
    // as the list names them.
    const QStringList data{QStringLiteral("Imprevo"), folders.system(), QDir::toNativeSeparators(folders.system()),
                           QStringLiteral("Français"), QStringLiteral("English")};
    check(*window, QStringLiteral("main"), data);
    trigger(*window, "fich_modif");
    check(*window, QStringLiteral("main-system-panel"), data);
    checkMessages(data);
}

INSTANTIATE_TEST_SUITE_P(Languages, ImprevoWindowLayoutTest, ::testing::Values(Language{"fr", 0}, Language{"en", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
