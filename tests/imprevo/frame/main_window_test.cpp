/*
 * Drives Imprevo's main window through its widgets, found by object name, with a recording
 * settings store, a scripted file chooser, a fake launcher, a manual clock and scripted dialogs
 * standing in for the real services. Each test stores values (language, system folder, boxes)
 * before open() builds the window, then checks captions, enabled and shown states, what is stored,
 * the messages told, and the files written or launched. Language index "3" reads French and "4"
 * English. A text table that cannot be read leaves the French design captions and opens the system
 * panel with the reason. Features of later windows are hung on through setters and stay disabled
 * until then.
 */
#include "imprevo/frame/windows/main_window.h"

#include "common/format_texts.h"
#include "common/program_language.h"
#include "imprevo/weigh_in/windows/weigh_in_print.h"
#include "platform/manual_clock.h"
#include "platform/system_folder.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/tableau/message_picture.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/support/first_start.h"
#include "tests/support/poppler.h"
#include "tests/support/shipped_system_folder.h"
#include "tests/support/window_check.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

using imprevo::MainWindow;
using imprevo_test::FakeLauncher;
using imprevo_test::ImprevoFolders;
using imprevo_test::RecordingStore;
using imprevo_test::ScriptedChooser;
using platform::MessageAnswer;

class MainWindowTest : public ::testing::Test {
protected:
    // folders is declared before folder and chooser, so it exists when folder is built from its
    // competition path and chooser from folder.
    MainWindowTest() : folder(folders.competition()), chooser(folder) {}
    // Clears the answer captions a window may have set, so they do not carry into the next test.
    ~MainWindowTest() override { platform::Dialogs::setAnswerCaptions({}); }

    // The caption a message box would give its Yes button now.
    QString yesCaption()
    {
        // Queues a Yes answer and shows a throwaway Yes/No message through the platform layer. The
        // scripted dialogs record the captions that message was given, so this reads the Yes
        // caption currently in force.
        dialogs.answerMessage(MessageAnswer::Yes);
        platform::Dialogs::message(nullptr, QStringLiteral("?"), platform::MessageButtons::YesNo);
        return dialogs.messages().back().captions.value(MessageAnswer::Yes);
    }

    // A store as a previous run left it: French, the default system folder.
    void storeLanguage(const char* langue) { store.setValue("FICHIER", "Langue", QString::fromLatin1(langue)); }

    // The window with the weigh-in lists hung on it, as the program runs.
    std::unique_ptr<MainWindow> open()
    {
        // Only the write log is cleared, so a test sees what the window stores from its start on.
        // The values set beforehand stay readable.
        store.writes.clear();
        // The printer lookup returns false, meaning no printer is installed. The last slot is
        // empty; ASettingsFileSetAsideAtStartIsSaid fills it with a settings file set aside at
        // start.
        auto window = std::make_unique<MainWindow>(
            MainWindow::Services{store, chooser, launcher, clock, folders.system(), [] { return false; }, {}});
        imprevo::attachWeighInLists(*window);
        return window;
    }

    template <class T>
    static T* child(QWidget& window, const char* name)
    {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QAction* action(QWidget& window, const char* name) { return child<QAction>(window, name); }
    static QString menuTitle(QWidget& window, const char* name) { return child<QMenu>(window, name)->title(); }
    static bool panelOpen(QWidget& window)
    {
        // The panel counts as open when the stacked widget "upper" shows its page named "Frame5".
        return child<QStackedWidget>(window, "upper")->currentWidget()->objectName() == QStringLiteral("Frame5");
    }

    static void doubleClick(QWidget* target)
    {
        // A left double-click at (5, 5) in the target's own coordinates, sent straight to the
        // target rather than through the window system.
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // The men's category file `msen` chosen in Fichier, its title file
    // beside it, and weight class `weight` ("XPDS_2") in Poids.
    void chooseMenClass(MainWindow& window, const QString& msen, const char* weight)
    {
        // The category's title file is written beside the chosen category file, holding two lines.
        test_files::write(QFileInfo(msen).dir().filePath(QStringLiteral("MSEN.par")), "Open\r\nLyon\r\n");
        // The chooser answers the file dialog that "mas" opens with msen; the weight action then
        // picks the class.
        chooser.answer(msen);
        action(window, "mas")->trigger();
        action(window, weight)->trigger();
    }

    QString stored(const char* section, const char* key) const
    {
        return store.value(QString::fromLatin1(section), QString::fromLatin1(key));
    }

    ImprevoFolders folders;
    imprevo::WorkingFolder folder;
    ScriptedChooser chooser;
    RecordingStore store;
    FakeLauncher launcher;
    // Every window reads the same day from this clock, so the date boxes give one expected text
    // per language.
    platform::ManualClock clock{QDateTime(QDate(2025, 3, 14), QTime(9, 30))};
    // Lives for the whole test, so the window's messages are recorded in order and answered from
    // the queue of answers.
    platform::ScriptedDialogs dialogs;
};

TEST_F(MainWindowTest, CaptionsComeFromTheTextTableInTheStoredLanguage)
{
    const struct {
        const char* langue;
        const char* fichier;
        const char* masculin;
        const char* tapis;
        const char* option3;
        const char* samedi;
        const char* oui;
        const char* titre;
        const char* judogi;
    } cases[] = {
        {"3", "Fichier", "Masculin", "Tapis 1", "F. Rep/Tab", "Samedi", "Oui", "Imprevo - Pesées et combats", "Judogi"},
        {"4", "File", "Men", "Mat 1", "Finals rep./tab.", "Saturday", "Yes", "Imprevo - Weigh-ins and fights",
         "Judo suit"},
    };
    // Row 240 of the main form is removed from the table. The "Cat_tapis" check then expects "Cat
    // Tapis", in French, in both languages.
    test_langue::remove(folders.basemul(), "IMPREVO", "frmprincipale", 240);
    // The colour label's row beside the Masters caption of the same form.
    test_langue::replace(folders.basemul(),
                         {{"IMPREVO", "frmprincipale", 309, "Masters : un seul 3e", "Masters: one third"},
                          {"IMPREVO", "frmprincipale", 322, "Judogi", "Judo suit"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langue);
        storeLanguage(c.langue);
        auto window = open();
        // With a readable table and a valid stored language, the system panel stays closed.
        EXPECT_FALSE(panelOpen(*window));
        EXPECT_EQ(menuTitle(*window, "sx"), QString::fromUtf8(c.fichier));
        EXPECT_EQ(action(*window, "mas")->text(), QString::fromUtf8(c.masculin));
        EXPECT_EQ(child<QGroupBox>(*window, "Frame2_0")->title(), QString::fromUtf8(c.tapis));
        EXPECT_EQ(child<QRadioButton>(*window, "Option1_3")->text(), QString::fromUtf8(c.option3));
        EXPECT_EQ(child<QLabel>(*window, "Label8_0")->text(), QString::fromUtf8(c.samedi));
        EXPECT_EQ(child<QLabel>(*window, "Label5")->text(), QString::fromUtf8(c.judogi));
        EXPECT_EQ(yesCaption(), QString::fromUtf8(c.oui)) << "message boxes speak the language too";
        // A text the table lacked was added in French, shown in both languages.
        EXPECT_EQ(action(*window, "Cat_tapis")->text(), QStringLiteral("Cat Tapis"));
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.titre));
        // gColLangue holds the stored index as a number, 3 or 4.
        EXPECT_EQ(window->state().gColLangue, QString::fromLatin1(c.langue).toInt());
        // Each pass closes its window before the next pass stores another language and opens a new
        // one on the same store.
        window->close();
    }
}

TEST_F(MainWindowTest, TextsThreeAndFourSwitchTheSystemMenu)
{
    // Text 3 of the main form governs the system menu and text 4 the modify action. Among these
    // cases only "0" turns either one off; "-1", "True", "abc", "1", "Oui" and "2" all leave them
    // enabled.
    const struct {
        const char* trois;
        const char* quatre;
        bool systeme;
        bool modifier;
    } cases[] = {{"0", "1", false, true}, {"-1", "0", true, false}, {"True", "Oui", true, true}, {"abc", "2", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trois);
        // The table is replaced by French alone plus the two switch texts, with no English column
        // for them.
        folders.replaceLangue({{"LANGUE", "LANGUE", 0, "Français", "French"},
                               {"IMPREVO", "frmprincipale", 3, c.trois, nullptr},
                               {"IMPREVO", "frmprincipale", 4, c.quatre, nullptr}});
        storeLanguage("3");
        auto window = open();
        EXPECT_EQ(child<QMenu>(*window, "fich_system")->isEnabled(), c.systeme);
        EXPECT_EQ(action(*window, "fich_modif")->isEnabled(), c.modifier);
        window->close();
    }
}

TEST_F(MainWindowTest, WithoutTheTextDatabaseDesignCaptionsShowAndThePanelOpens)
{
    ASSERT_TRUE(QFile::remove(folders.basemul()));
    storeLanguage("4");
    auto window = open();
    EXPECT_TRUE(panelOpen(*window));
    // With the database gone, the panel opens with the modify action ticked and the system menu
    // enabled. The captions are the design ones ("Fichier", "Tapis 4"), and the problem box names
    // BASEMUL.mdb.
    EXPECT_TRUE(action(*window, "fich_modif")->isChecked());
    EXPECT_TRUE(child<QMenu>(*window, "fich_system")->isEnabled());
    EXPECT_EQ(menuTitle(*window, "sx"), QStringLiteral("Fichier"));
    EXPECT_EQ(child<QGroupBox>(*window, "Frame2_3")->title(), QStringLiteral("Tapis 4"));
    EXPECT_EQ(child<QRadioButton>(*window, "Option1_5")->text(), QStringLiteral("F.Tabl/Rep"));
    EXPECT_TRUE(child<QPlainTextEdit>(*window, "panelProblem")->toPlainText().contains(QStringLiteral("BASEMUL.mdb")));
}

TEST_F(MainWindowTest, AFirstStartShowsEmptyBoxesAndThePanelWhoseClosingStoresTwo)
{
    // No language has been stored, so this is a first start.
    auto window = open();
    EXPECT_TRUE(panelOpen(*window));
    EXPECT_EQ(child<QLineEdit>(*window, "Text1_0")->text(), QString());
    EXPECT_EQ(child<QLineEdit>(*window, "Text4")->text(), QString());
    EXPECT_EQ(child<QLineEdit>(*window, "Text6_31")->text(), QString());
    EXPECT_FALSE(child<QCheckBox>(*window, "Check1")->isChecked());
    EXPECT_TRUE(
        child<QPlainTextEdit>(*window, "panelProblem")->toPlainText().startsWith(QStringLiteral("Choisissez une langue")));
    auto* list = child<QListWidget>(*window, "List1");
    // Both languages are listed, and neither is selected.
    EXPECT_EQ(list->count(), 2);
    EXPECT_TRUE(list->selectedItems().isEmpty());

    child<QPushButton>(*window, "Command1")->click();
    // Closing the panel with no row selected stores index 2.
    EXPECT_EQ(stored("FICHIER", "Langue"), QStringLiteral("2"));
    // Index 2 is no failure: the start-up keeps the panel closed, in French.
    EXPECT_FALSE(panelOpen(*window));
    EXPECT_FALSE(action(*window, "fich_modif")->isChecked());
    EXPECT_EQ(menuTitle(*window, "sx"), QStringLiteral("Fichier"));
}

TEST_F(MainWindowTest, ChoosingALanguageInThePanelTranslatesTheWindow)
{
    storeLanguage("3");
    auto window = open();
    // "fich_modif" toggles the panel: the first trigger opens it, and the second closes it and
    // applies the selected row. Row 1 is stored as "4" (row + 3).
    action(*window, "fich_modif")->trigger();
    ASSERT_TRUE(panelOpen(*window));
    child<QListWidget>(*window, "List1")->setCurrentRow(1);
    action(*window, "fich_modif")->trigger();
    EXPECT_FALSE(panelOpen(*window));
    EXPECT_EQ(stored("FICHIER", "Langue"), QStringLiteral("4"));
    EXPECT_EQ(menuTitle(*window, "sx"), QStringLiteral("File"));
    EXPECT_EQ(child<QListWidget>(*window, "List1")->currentRow(), 1);
}

TEST_F(MainWindowTest, TheSystemFolderIsEditedOnlyAfterADoubleClickOnItsLabel)
{
    storeLanguage("3");
    auto window = open();
    action(*window, "fich_modif")->trigger();
    auto* text8 = child<QLineEdit>(*window, "Text8");
    // The folder box starts disabled, and a double-click on Label10 enables it.
    EXPECT_FALSE(text8->isEnabled());
    doubleClick(child<QLabel>(*window, "Label10"));
    EXPECT_TRUE(text8->isEnabled());
    // Typed over the folder shown, the same one: it is stored.
    text8->selectAll();
    QTest::keyClicks(text8, folders.system());
    action(*window, "fich_modif")->trigger();
    EXPECT_EQ(stored("FICHIER", "System"), folders.system());
    // The window's system folder follows what was stored on closing the panel.
    EXPECT_EQ(window->state().systemFolderPath(), folders.system());
}

// The panel's system-folder box shows the folder the program reads: the one
// stored, or, with none stored, the one JUDO_SYSTEM_DIR names, as the program
// finds it at its start. Closing the panel leaves that one unstored, so that
// the variable keeps choosing it.
TEST_F(MainWindowTest, TheSystemFolderBoxShowsTheFolderTheProgramReads)
{
    // A second system folder holding a copy of every file of the fixture's, so that a stored
    // folder other than the variable's still opens. folders.system() ends in a separator, so a
    // file name is appended to it directly.
    QTemporaryDir elsewhere;
    const QString other = QDir(elsewhere.path()).filePath(QStringLiteral("system"));
    ASSERT_TRUE(QDir().mkpath(other));
    for (const QString& name : QDir(folders.system()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(folders.system() + name, QDir(other).filePath(name)));
    const struct {
        const char* name;
        QString stored;
        QString shown;
        QString kept;
    } cases[] = {
        {"none stored: the variable's", QString(), QDir::toNativeSeparators(folders.system()), QString()},
        {"one stored", other, other, other},
    };
    // The variable's earlier value, or its absence, is kept so that it can be put back after the
    // loops.
    const std::optional<QByteArray> before =
        qEnvironmentVariableIsSet(platform::kSystemFolderVariable)
            ? std::optional<QByteArray>(qgetenv(platform::kSystemFolderVariable))
            : std::nullopt;
    // The variable names the fixture's system folder, which is what the program finds when nothing
    // is stored.
    qputenv(platform::kSystemFolderVariable, folders.system().toUtf8());
    for (const char* langue : {"3", "4"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", language " + langue);
            storeLanguage(langue);
            // The first case stores an empty System value, and the second stores the copied
            // folder.
            store.setValue("FICHIER", "System", c.stored);
            store.writes.clear();
            auto window = std::make_unique<MainWindow>(MainWindow::Services{
                store, chooser, launcher, clock, platform::defaultSystemFolder(), [] { return false; }, {}});
            action(*window, "fich_modif")->trigger();
            ASSERT_TRUE(panelOpen(*window));
            // With nothing stored, the box shows the variable's folder with native separators;
            // otherwise it shows the stored path as it is.
            EXPECT_EQ(child<QLineEdit>(*window, "Text8")->text(), c.shown);
            if (c.stored.isEmpty()) {
                window_check::showAtOpeningSize(*window);
                window_check::keepPicture(*window, QStringLiteral("imprevo-system-panel-default-folder-%1")
                                                       .arg(QLatin1String(langue)));
            }
            action(*window, "fich_modif")->trigger();
            // Closing the panel stores nothing when nothing was stored, so the variable still
            // chooses the folder on the next start.
            EXPECT_EQ(stored("FICHIER", "System"), c.kept);
            // The state's path ends in a separator: the fixture's folder already has one, and the
            // stored one gets '/' added.
            EXPECT_EQ(window->state().systemFolderPath(), c.stored.isEmpty() ? folders.system() : c.stored + u'/');
            window->close();
        }
    }
    if (before)
        qputenv(platform::kSystemFolderVariable, *before);
    else
        qunsetenv(platform::kSystemFolderVariable);
}

// Whether `shown` (a label or a text box) holds `text` and shows every line
// of it within its width, the lines below its height reached by scrolling.
::testing::AssertionResult shownWhole(const QWidget* shown, const QString& text)
{
    // For a text box, the lines below its height are reached by scrolling, so only a horizontal
    // scroll range means a line is too wide.
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(shown)) {
        if (box->toPlainText() != text)
            return ::testing::AssertionFailure() << "it holds \"" << box->toPlainText().toStdString() << "\"";
        if (box->horizontalScrollBar()->maximum() > 0)
            return ::testing::AssertionFailure() << "its lines are wider than the box";
        return ::testing::AssertionSuccess();
    }
    const auto* label = qobject_cast<const QLabel*>(shown);
    if (!label)
        return ::testing::AssertionFailure() << "it shows no text";
    if (label->text() != text)
        return ::testing::AssertionFailure() << "it holds \"" << label->text().toStdString() << "\"";
    // For a label, the text is laid out in the label's contents rectangle, wrapped only if the
    // label wraps. The space it needs must fit both the width and the height.
    const QRect room = label->contentsRect();
    const QRect needed =
        label->fontMetrics().boundingRect(room, label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
    if (needed.width() > room.width() || needed.height() > room.height())
        return ::testing::AssertionFailure() << "it needs " << needed.width() << " x " << needed.height() << ", has "
                                             << room.width() << " x " << room.height();
    return ::testing::AssertionSuccess();
}

// A system folder whose path is too long to open (as a folder nested many
// times over gives): the panel opens and says why the texts cannot be read,
// the whole reason there to be read and in the one language the window then
// speaks, French, its design captions' language, whatever was chosen.
TEST_F(MainWindowTest, AnErrorAsLongAsItsFolderIsToldWholeInThePanelInOneLanguage)
{
    // 130 repeats of a 34-character folder name plus "/srv/judo/" give a path of 4430 characters,
    // which cannot be opened.
    const QString folder = QStringLiteral("/srv/judo/") + QStringLiteral("dossier-système-de-la-compétition/").repeated(130);
    for (const char* langue : {"3", "4"}) {
        SCOPED_TRACE(langue);
        storeLanguage(langue);
        store.setValue("FICHIER", "System", folder);
        auto window = open();
        // Shown and exposed, so the widgets have their real sizes before shownWhole measures them.
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
        ASSERT_TRUE(panelOpen(*window));
        const QWidget* problem = child<QWidget>(*window, "panelProblem");
        // The reason is expected in French for both "3" and "4": the texts that would give English
        // are the ones that could not be read.
        const QString told = QStringLiteral("Les textes et les langues n'ont pas pu être lus :\n")
                             + QDir::toNativeSeparators(folder) + QStringLiteral("BASEMUL.mdb : ouverture impossible : "
                                                                                 "le nom est trop long");
        EXPECT_TRUE(shownWhole(problem, told));
        EXPECT_TRUE(problem->isVisible());
        window_check::keepPicture(*window, QStringLiteral("imprevo-system-panel-long-error-%1").arg(QLatin1String(langue)));
        EXPECT_EQ(menuTitle(*window, "sx"), QStringLiteral("Fichier"));
        window->close();
    }
}

// Imprevo's start puts Qt's own dialogs and the messages into the language
// it stored, whatever the process spoke before it: a file dialog's Cancel
// and a draw file's message read in that language from the first window on.
TEST_F(MainWindowTest, ItsStartPutsQtsDialogsAndTheMessagesIntoTheStoredLanguage)
{
    // The shipped text database replaces the fixture's, so the program's real texts are read.
    shipped_system_folder::copyInto(folders.system(), {QString::fromLatin1(common::langue_format::kNomBase)});
    const struct {
        const char* langue;
        int before;  // the language the process spoke before the start
        const char* cancel;
        const char* cutShort;
    } cases[] = {
        {"3", 1, "Annuler",
         "%1 : le fichier de tirage est coupé court : il tient %2 enregistrements entiers et %3 octets, là où son "
         "tirage en tient %4. Rien n'en est lu tant qu'il n'est pas entier."},
        {"4", 0, "Cancel",
         "%1: the draw file is cut short: it holds %2 whole records and %3 bytes, where its draw holds %4. Nothing "
         "is read from it until it is whole again."},
    };
    // The tests' text check follows the captions a window takes into their
    // language, as a program does; here the program alone is to do it.
    const platform::ShownLanguageObserver following = platform::shownLanguageObserver;
    // Without the tests' observer, only the program's start can change the language shown. The
    // scope guard puts the observer back when the test ends, even on an early return.
    platform::shownLanguageObserver = nullptr;
    const auto restore = qScopeGuard([following] { platform::shownLanguageObserver = following; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langue);
        common::applyLanguage(common::kTextesImprevo, folders.system(), c.before);
        // Before the window opens, Qt's Cancel is in the other language, so the check after
        // opening shows a change made by the start.
        ASSERT_NE(first_start::qtCancel(), QString::fromUtf8(c.cancel));
        storeLanguage(c.langue);
        auto window = open();
        EXPECT_EQ(first_start::qtCancel(), QString::fromUtf8(c.cancel));
        // A shared message text follows the stored language too, not only Qt's own captions.
        EXPECT_EQ(platform::wording(common::texts::kDrawFileCutShortNotRead), QString::fromUtf8(c.cutShort));
        window->close();
    }
}

// On the shipped text table, the date to print and the File menu speak the
// language stored, whatever the process's own locale, and follow a language
// chosen in the panel.
TEST_F(MainWindowTest, TheDateToPrintAndTheFileMenuSpeakTheLanguageChosen)
{
    shipped_system_folder::copyInto(folders.system(), {QString::fromLatin1(common::langue_format::kNomBase)});
    const struct {
        const char* langue;
        const char* date;
        const char* fichier;
        const char* masculin;
        const char* feminin;
    } cases[] = {
        {"3", "14 mars 2025", "Fichier", "Masculin", "Féminin"},
        {"4", "14 Mar 2025", "File", "Men", "Women"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langue);
        storeLanguage(c.langue);
        auto window = open();
        // The date box shows the clock's day in the stored language's form, whatever the process's
        // own locale.
        EXPECT_EQ(child<QLineEdit>(*window, "Textdate")->text(), QString::fromUtf8(c.date));
        EXPECT_EQ(menuTitle(*window, "sx"), QString::fromUtf8(c.fichier));
        EXPECT_EQ(action(*window, "mas")->text(), QString::fromUtf8(c.masculin));
        EXPECT_EQ(action(*window, "fem")->text(), QString::fromUtf8(c.feminin));
        window->close();
    }

    // French chosen in the panel of an English window.
    auto window = open();
    // No language is stored first: the store still holds "4" from the loop's last pass, so this
    // window opens in English.
    action(*window, "fich_modif")->trigger();
    child<QListWidget>(*window, "List1")->setCurrentRow(0);
    // Command1 closes the panel and applies row 0, French, at once.
    child<QPushButton>(*window, "Command1")->click();
    EXPECT_EQ(child<QLineEdit>(*window, "Textdate")->text(), QStringLiteral("14 mars 2025"));
    EXPECT_EQ(action(*window, "fem")->text(), QStringLiteral("Féminin"));
    window->close();
}

// A start whose text table cannot be read, in a process that spoke English
// before it: the panel tells why in French, the language its design captions
// then speak, the reason from the shared layer included.
TEST_F(MainWindowTest, ItsStartToldThatItsTextsCannotBeReadSpeaksOneLanguageWhateverTheProcessSpokeBefore)
{
    shipped_system_folder::copyInto(folders.system(), {QString::fromLatin1(common::langue_format::kNomBase)});
    const platform::ShownLanguageObserver following = platform::shownLanguageObserver;
    platform::shownLanguageObserver = nullptr;
    const auto restore = qScopeGuard([following] { platform::shownLanguageObserver = following; });
    // The process is put into English (index 1) before the window opens.
    common::applyLanguage(common::kTextesImprevo, folders.system(), 1);
    ASSERT_EQ(first_start::qtCancel(), QStringLiteral("Cancel"));

    const QString folder = QStringLiteral("/srv/judo/") + QStringLiteral("dossier-système-de-la-compétition/").repeated(130);
    storeLanguage("4");
    // English is stored, but the text table lies in a folder whose path is too long to open, so
    // the window can only speak French.
    store.setValue("FICHIER", "System", folder);
    auto window = open();
    ASSERT_TRUE(panelOpen(*window));
    const QString told = child<QPlainTextEdit>(*window, "panelProblem")->toPlainText();
    EXPECT_TRUE(told.startsWith(QStringLiteral("Les textes et les langues n'ont pas pu être lus :\n"))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral(" : ouverture impossible : le nom est trop long"))) << told.toStdString();
    // Qt's own dialogs are switched to French as well, away from the English set before.
    EXPECT_EQ(first_start::qtCancel(), QStringLiteral("Annuler"));
    window->close();
}

TEST_F(MainWindowTest, ArrowsEnlargeAndShrinkTheMatFrames)
{
    storeLanguage("3");
    auto window = open();
    auto shown = [&](const char* name) { return !child<QWidget>(*window, name)->isHidden(); };
    // At start the mat frames show boxes up to Text6_2, and only the enlarging arrow Image4_1 is
    // shown.
    EXPECT_TRUE(shown("Text6_2"));
    EXPECT_FALSE(shown("Text6_3"));
    EXPECT_FALSE(shown("Image4_0"));
    EXPECT_TRUE(shown("Image4_1"));

    // Enlarging shows all 32 mat boxes and swaps the arrows.
    child<QToolButton>(*window, "Image4_1")->click();
    EXPECT_TRUE(shown("Text6_7"));
    EXPECT_TRUE(shown("Text6_31"));
    EXPECT_TRUE(shown("Image4_0"));
    EXPECT_FALSE(shown("Image4_1"));

    // Hidden and shown again, the frames keep their size and both arrows show.
    action(*window, "Cat_tapis")->trigger();
    // "Cat_tapis" hides the mat frames and both arrows and shows Text7_0 and Command_3 instead.
    for (const char* hidden : {"Frame2_0", "Frame2_3", "Frame4", "Image4_0", "Image4_1"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("Text7_0"));
    EXPECT_TRUE(shown("Command_3"));
    action(*window, "Cat_tapis")->trigger();
    // Shown again, Text6_7 is still visible, so the enlarged size is kept.
    for (const char* again : {"Frame2_0", "Frame2_3", "Frame4", "Image4_0", "Image4_1", "Text6_7"})
        EXPECT_TRUE(shown(again)) << again;

    // Shrinking hides the upper mat boxes and its own arrow again.
    child<QToolButton>(*window, "Image4_0")->click();
    EXPECT_FALSE(shown("Text6_7"));
    EXPECT_FALSE(shown("Image4_0"));

    // "Ordrecat" toggles Frame3: hidden on the first trigger, shown again on the second.
    action(*window, "Ordrecat")->trigger();
    EXPECT_FALSE(shown("Frame3"));
    action(*window, "Ordrecat")->trigger();
    EXPECT_TRUE(shown("Frame3"));
}

TEST_F(MainWindowTest, ClosingSavesTheBoxesAndEndsTheProgramOnce)
{
    storeLanguage("3");
    store.setValue("Tapis", "T5", "MS1");
    // The colour stored as the program writes it, " 1", ticks Check1 on opening.
    store.setValue("Judogi", "Couleur", " 1");
    auto window = open();
    EXPECT_EQ(child<QLineEdit>(*window, "Text6_5")->text(), QStringLiteral("MS1"));
    EXPECT_TRUE(child<QCheckBox>(*window, "Check1")->isChecked());
    EXPECT_EQ(child<QLineEdit>(*window, "Textdate")->text(), QStringLiteral("14 mars 2025"));

    child<QLineEdit>(*window, "Text6_5")->setText(QStringLiteral("MS3A"));
    child<QLineEdit>(*window, "Text1_9")->setText(QStringLiteral("FJ2"));
    // A title with a comma and quotes, which the store must keep as typed.
    child<QLineEdit>(*window, "Text5_0")->setText(QStringLiteral("Open, \"Ville\""));
    child<QCheckBox>(*window, "Check1")->setChecked(false);
    QSignalSpy ended(window.get(), &MainWindow::programEnded);
    // "fin" ends the program, and programEnded is emitted once.
    action(*window, "fin")->trigger();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(stored("Tapis", "T5"), QStringLiteral("MS3A"));
    EXPECT_EQ(stored("Dimanche", "c2"), QStringLiteral("FJ2"));
    EXPECT_EQ(stored("Titre", "Nom"), QStringLiteral("Open, \"Ville\""));
    // An unticked colour box is stored as " 0".
    EXPECT_EQ(stored("Judogi", "Couleur"), QStringLiteral(" 0"));
    // The setText and setChecked calls above cause no sync of their own; the single sync comes
    // from closing.
    EXPECT_EQ(store.syncs, 1);
}

// What the operator types or ticks is stored at once, without closing the
// window: a program killed (or a PC switched off) keeps every box typed. A
// store that cannot be written is told once, however many keys follow.
TEST_F(MainWindowTest, TypedBoxesAreStoredAsTheyChangeSoThatAKillLosesNothing)
{
    storeLanguage("3");
    auto window = open();
    // The window is shown and exposed so that the simulated key clicks reach the boxes.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::keyClicks(child<QLineEdit>(*window, "Text6_5"), QStringLiteral("MS3A"));
    QTest::keyClicks(child<QLineEdit>(*window, "Text1_9"), QStringLiteral("FJ2"));
    QTest::keyClicks(child<QLineEdit>(*window, "Text5_1"), QStringLiteral("LYON"));
    child<QCheckBox>(*window, "Check1")->click();
    EXPECT_EQ(stored("Tapis", "T5"), QStringLiteral("MS3A"));
    EXPECT_EQ(stored("Dimanche", "c2"), QStringLiteral("FJ2"));
    EXPECT_EQ(stored("Titre", "Lieu"), QStringLiteral("LYON"));
    EXPECT_EQ(stored("Judogi", "Couleur"), QStringLiteral(" 1"));
    // At least one sync per key and per click: 4 for "MS3A", 3 for "FJ2", 4 for "LYON" and 1 for
    // the tick, 12 in all.
    EXPECT_GE(store.syncs, 4 + 3 + 4 + 1);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // From here each write fails. The three keys of "FS2" must produce a single message, which
    // names the settings file.
    store.failSync = true;
    dialogs.answerMessage(MessageAnswer::Ok);
    QTest::keyClicks(child<QLineEdit>(*window, "Text6_0"), QStringLiteral("FS2"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("sort_kav.ini")));
    // The window still holds what was typed.
    EXPECT_EQ(child<QLineEdit>(*window, "Text6_0")->text(), QStringLiteral("FS2"));
}

TEST_F(MainWindowTest, AStoreThatCannotBeWrittenIsReportedOnceAndTheProgramStillEnds)
{
    storeLanguage("3");
    auto window = open();
    store.failSync = true;
    dialogs.answerMessage(MessageAnswer::Ok);
    QSignalSpy ended(window.get(), &MainWindow::programEnded);
    // Closing with a store that cannot be written gives one message naming the settings file, and
    // programEnded is still emitted exactly once.
    window->close();
    EXPECT_EQ(ended.count(), 1);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("sort_kav.ini")));
}

TEST_F(MainWindowTest, ChoosingACategoryFileFillsTheWeightMenuAndACancelKeepsIt)
{
    storeLanguage("3");
    auto window = open();
    const QString msen = QDir(folders.competition()).filePath(QStringLiteral("MSEN.DBF"));
    // An empty category file: no competitor is needed to fill the weight menu.
    test_category::writeCategory(msen, {});
    chooser.answer(msen);
    action(*window, "mas")->trigger();
    ASSERT_EQ(chooser.asked().size(), 1);
    // The men's action asks for M*.dbf files, and the chosen file becomes gFichierCategorie.
    EXPECT_EQ(chooser.asked()[0], (imprevo::FileFilter{QStringLiteral("Fichier (M*.dbf)"), QStringLiteral("m*.dbf")}));
    EXPECT_EQ(window->state().gFichierCategorie, msen);
    // The class captions come from the weight table in the system folder. For this category XPDS_7
    // is shown, while XPDS_8 and XPDS_10 stay hidden.
    EXPECT_EQ(action(*window, "XPDS_1")->text(), QStringLiteral("-60"));
    EXPECT_TRUE(action(*window, "XPDS_7")->isVisible());
    EXPECT_TRUE(action(*window, "XPDS_7")->isEnabled());
    EXPECT_FALSE(action(*window, "XPDS_8")->isVisible());
    EXPECT_FALSE(action(*window, "XPDS_10")->isVisible());

    // A cancelled choice keeps the men's file, its weight menu and the chooser's last file name,
    // even though the women's action asked with F*.dbf.
    chooser.answer(std::nullopt);
    action(*window, "fem")->trigger();
    EXPECT_EQ(chooser.asked()[1].description, QStringLiteral("Fichier (F*.dbf)"));
    EXPECT_EQ(window->state().gFichierCategorie, msen);
    EXPECT_EQ(chooser.fileName(), msen);
    EXPECT_EQ(action(*window, "XPDS_1")->text(), QStringLiteral("-60"));

    action(*window, "XPDS_3")->trigger();
    // The weight action stores its class number as text.
    EXPECT_EQ(window->state().NumPoids, QStringLiteral("3"));
    // "pesee" is enabled only when the "pds" menu is about to show, which is invoked here through
    // the menu's signal.
    EXPECT_FALSE(action(*window, "pesee")->isEnabled());
    QMetaObject::invokeMethod(child<QMenu>(*window, "pds"), "aboutToShow");
    EXPECT_TRUE(action(*window, "pesee")->isEnabled());
    EXPECT_FALSE(action(*window, "judogi")->isVisible());
}

TEST_F(MainWindowTest, AWeightTableThatCannotBeReadGivesOneMessage)
{
    storeLanguage("3");
    auto window = open();
    // Without catpoids.dbf in the system folder, choosing a category gives a single message naming
    // that table, and the weight menu stays empty.
    ASSERT_TRUE(QFile::remove(folders.system() + QStringLiteral("catpoids.dbf")));
    chooser.answer(QDir(folders.competition()).filePath(QStringLiteral("FSEN.DBF")));
    dialogs.answerMessage(MessageAnswer::Ok);
    action(*window, "fem")->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("catpoids.dbf")));
    EXPECT_FALSE(action(*window, "XPDS_1")->isVisible());
}

TEST_F(MainWindowTest, AWeighInListWithoutPrinterIsWrittenAsPdfIntoTheWorkingFolder)
{
    storeLanguage("3");
    auto window = open();
    dialogs.answerMessage(MessageAnswer::Ok);
    // With no category file chosen, the weigh-in list says so instead of printing.
    window->pesee_Click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("fichier de catégorie")));

    // A folder with a blank in its name, away from the competition folder. The PDF goes beside the
    // category file, named after it and the class: "Pesee MSEN 2.pdf".
    const QString elsewhere = folders.path(QStringLiteral("day one"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString msen = QDir(elsewhere).filePath(QStringLiteral("MSEN.DBF"));
    test_category::writeCategory(msen, {{{"PDS", "2"}, {"NOM", "DURAND Paul"}, {"CLUB", "Nord"}, {"XTYPE", "Q"}}});
    chooseMenClass(*window, msen, "XPDS_2");
    dialogs.answerMessage(MessageAnswer::Ok);
    window->pesee_Click();
    ASSERT_EQ(dialogs.messages().size(), 2);
    const QString pdf = QDir(elsewhere).filePath(QStringLiteral("Pesee MSEN 2.pdf"));
    EXPECT_TRUE(dialogs.messages()[1].text.contains(QDir::toNativeSeparators(pdf))) << dialogs.messages()[1].text.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));

    // A class without competitors says so and leaves no file.
    action(*window, "XPDS_4")->trigger();
    dialogs.answerMessage(MessageAnswer::Ok);
    window->pesee_Click();
    ASSERT_EQ(dialogs.messages().size(), 3);
    EXPECT_TRUE(dialogs.messages()[2].text.contains(QDir::toNativeSeparators(msen)));
    EXPECT_FALSE(QFile::exists(QDir(elsewhere).filePath(QStringLiteral("Pesee MSEN 4.pdf"))));
}

TEST_F(MainWindowTest, AWeighInListOfACategoryFileCutShortSaysSoWithBothCountsAndPrintsNothing)
{
    storeLanguage("3");
    auto window = open();
    // The header promises five competitors of class 2; a copy interrupted
    // left two whole and part of the third.
    QList<test_category::CategoryRow> rows;
    for (const char* nom : {"ARNAUD Leo", "BLANC Yves", "CARON Noel", "DUMAS Eric", "ESNAULT Jo"})
        rows.append({{"PDS", "2"}, {"NOM", nom}, {"CLUB", "Nord"}, {"XTYPE", "Q"}});
    QByteArray cut = test_category::categoryBytes(rows);
    // As the computation assumes, a header of 32 bytes, 21 field descriptors of 32 bytes and one
    // terminator byte gives 705 bytes. With 100-byte records, truncating at 935 leaves two whole
    // records and 30 bytes of the third.
    const int header = 32 + 21 * 32 + 1;
    cut.truncate(header + 2 * 100 + 30);
    const QString msen = QDir(folders.competition()).filePath(QStringLiteral("MSEN.DBF"));
    test_files::write(msen, cut);
    chooseMenClass(*window, msen, "XPDS_2");
    dialogs.answerMessage(MessageAnswer::Ok);

    window->pesee_Click();

    ASSERT_EQ(dialogs.messages().size(), 1);
    const QString told = dialogs.messages()[0].text;
    // The message carries the file's native path, the 5 records its header promises and the 2
    // whole ones it holds.
    EXPECT_TRUE(told.contains(platform::wording(common::texts::kCategoryCutShort)
                                  .arg(QDir::toNativeSeparators(msen))
                                  .arg(5)
                                  .arg(2)))
        << told.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(folders.competition()).filePath(QStringLiteral("Pesee MSEN 2.pdf"))));
    // The cut file is left byte for byte as it was.
    EXPECT_EQ(test_files::read(msen), cut);
}

// A category file whose header and count are whole but some of whose rows
// hold bytes no program writes (control characters in a name or a club):
// the list prints, and its message names those rows by their place in the
// file, the controls shown as "?"; a row of plain text is not named.
TEST_F(MainWindowTest, AWeighInListNamesTheRowsHoldingControlCharacters)
{
    storeLanguage("3");
    auto window = open();
    const QString msen = QDir(folders.competition()).filePath(QStringLiteral("MSEN.DBF"));
    // Row 2's name holds three control bytes, and row 4's club holds one. Row 3's name holds one
    // too, but it is in class 3 and is not named in the message for class 2.
    test_category::writeCategory(msen, {{{"PDS", "2"}, {"NOM", "ARNAUD Leo"}, {"CLUB", "Nord"}, {"XTYPE", "Q"}},
                                        {{"PDS", "2"}, {"NOM", "B\x01L\x7f\x1b]Y"}, {"CLUB", "Nord"}, {"XTYPE", "Q"}},
                                        {{"PDS", "3"}, {"NOM", "CARON\x02"}, {"CLUB", "Sud"}, {"XTYPE", "Q"}},
                                        {{"PDS", "2"}, {"NOM", "DUMAS Eric"}, {"CLUB", "S\x0bud"}, {"XTYPE", "Q"}}});
    const QByteArray before = test_files::read(msen);
    chooseMenClass(*window, msen, "XPDS_2");
    dialogs.answerMessage(MessageAnswer::Ok);

    window->pesee_Click();

    ASSERT_EQ(dialogs.messages().size(), 1);
    const QString told = dialogs.messages()[0].text;
    const QStringList lines = told.split(QLatin1Char('\n'));
    const qsizetype note = lines.indexOf(QStringLiteral("Ces lignes du fichier de catégorie tiennent des caractères de "
                                                       "contrôle, qu'aucun programme n'écrit ; vérifiez-les :"));
    ASSERT_GE(note, 0) << told.toStdString();
    // The lines after the note are the file's path, then each named row by its place in the file
    // with its name. In row 2 each control byte is shown as "?", and row 4, whose control byte is
    // in its club, shows its name as it is.
    EXPECT_EQ(lines.mid(note + 1), (QStringList{QDir::toNativeSeparators(msen), QStringLiteral("ligne 2 : B?L??]Y"),
                                                QStringLiteral("ligne 4 : DUMAS Eric")}))
        << told.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(folders.competition()).filePath(QStringLiteral("Pesee MSEN 2.pdf"))));
    EXPECT_EQ(test_files::read(msen), before);
    // Keeps a picture of the message when pictures are asked for.
    tableau_test::keepMessagePicture(*window, dialogs.messages()[0], QStringLiteral("weigh-in-control-rows"), 0);
}

TEST_F(MainWindowTest, AWeighInListNamesEveryClassOfItsCategoryAndSplitsTheNames)
{
    // Without the PDF text tools the test returns quietly.
    if (!test_poppler::installed())
        return;
    storeLanguage("3");
    auto window = open();
    // The men cadets have ten classes, "-51" to "-60".
    const QString mcad = QDir(folders.competition()).filePath(QStringLiteral("MCAD.DBF"));
    test_category::writeCategory(mcad, {{{"PDS", "10"}, {"NOM", "DURAND Paul"}, {"CLUB", "Nord"}, {"XTYPE", "Q"}}});
    test_files::write(QDir(folders.competition()).filePath(QStringLiteral("MCAD.par")), "Open\r\nLyon\r\n");
    chooser.answer(mcad);
    action(*window, "mas")->trigger();
    action(*window, "XPDS_10")->trigger();
    dialogs.answerMessage(MessageAnswer::Ok);
    window->pesee_Click();
    const QString pdf = QDir(folders.competition()).filePath(QStringLiteral("Pesee MCAD 10.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    // "-layout" keeps the page's columns in the text, so the gaps between surname, first name and
    // club can be checked.
    const auto text = test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text);
    const QString page = QString::fromUtf8(*text);
    // Every class of the cadets, "-51 Kg" to "-60 Kg", appears on the page, not just class 10.
    for (int label = 51; label <= 60; ++label)
        EXPECT_TRUE(page.contains(QStringLiteral("-%1 Kg").arg(label))) << label << page.toStdString();
    // The surname and the first name in their own columns.
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("DURAND {2,}Paul +Nord")))) << page.toStdString();
}

TEST_F(MainWindowTest, ViewingAFightOrderFileStartsTheEditorWithTheWholePath)
{
    storeLanguage("3");
    auto window = open();
    const QString file = QDir(folders.competition()).filePath(QStringLiteral("Tapis 1E.txt"));
    test_files::write(file, "x\r\n");

    chooser.answer(std::nullopt);
    // A cancelled choice starts nothing.
    action(*window, "voir")->trigger();
    EXPECT_TRUE(launcher.starts.isEmpty());

    chooser.answer(file);
    action(*window, "voir")->trigger();
    ASSERT_EQ(launcher.starts.size(), 1);
    // The file is opened with xdg-open, its whole path as the only argument. The chooser asks for
    // *.txt files.
    EXPECT_EQ(launcher.starts[0].program, QStringLiteral("xdg-open"));
    EXPECT_EQ(launcher.starts[0].arguments, QStringList{file});
    EXPECT_EQ(chooser.asked().last(), (imprevo::FileFilter{QStringLiteral("Tirage (*.txt)"), QStringLiteral("*.txt")}));

    // A launch that fails gives one message naming the file in native form.
    launcher.fail = true;
    chooser.answer(file);
    dialogs.answerMessage(MessageAnswer::Ok);
    action(*window, "voir")->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QDir::toNativeSeparators(file)));
}

TEST_F(MainWindowTest, FeaturesOfLaterWindowsStayDisabledUntilTheyHangOnTheWindow)
{
    storeLanguage("3");
    auto window = open();
    // Until the later windows hang their handlers on, these actions and Command_2 are disabled.
    for (const char* name : {"edition", "resul", "rep", "J1", "J2", "PL31"})
        EXPECT_FALSE(action(*window, name)->isEnabled()) << name;
    EXPECT_FALSE(child<QPushButton>(*window, "Command_2")->isEnabled());
    // This double-click comes before any dispatch is set, so it is not recorded: dispatched ends
    // up with two entries, not three.
    doubleClick(child<QGroupBox>(*window, "Frame2_2"));

    QList<int> dispatched;
    window->setMatDispatch([&](int mat) { dispatched.append(mat); });
    int sheets = 0;
    window->setFightOrderSheet([&] { ++sheets; });
    QList<std::pair<int, QString>> blocks;
    window->setFinalBlock([&] { blocks.append({window->state().gPhase, window->state().gJour}); });
    EXPECT_TRUE(child<QPushButton>(*window, "Command_2")->isEnabled());
    child<QPushButton>(*window, "Command_2")->click();
    doubleClick(child<QGroupBox>(*window, "Frame2_2"));
    // The mat's button and a double-click on its frame both dispatch the frame's index, 2.
    EXPECT_EQ(dispatched, (QList<int>{2, 2}));
    action(*window, "edition")->trigger();
    EXPECT_EQ(sheets, 1);
    action(*window, "PL32")->trigger();
    action(*window, "PL11")->trigger();
    // Each final-block action sets its phase and day before the block runs: "PL32" gives phase 3
    // with day "D", and "PL11" gives phase 4 with day "S".
    EXPECT_EQ(blocks, (QList<std::pair<int, QString>>{{3, QStringLiteral("D")}, {4, QStringLiteral("S")}}));
    EXPECT_FALSE(action(*window, "PL32")->isVisible());
}

TEST_F(MainWindowTest, BoxesAndOptionsReachTheLaterFeatures)
{
    storeLanguage("3");
    store.setValue("samedi", "c1", "MS1");
    auto window = open();
    child<QLineEdit>(*window, "Text7_1")->setText(QStringLiteral("40"));
    child<QRadioButton>(*window, "Option1_6")->setChecked(true);
    child<QCheckBox>(*window, "Check2")->setChecked(true);
    child<QCheckBox>(*window, "Check3")->click();
    // boxes() gathers what the window holds: the day stored as "MS1", the text of Text7_1, the
    // first frame's caption, the phase of Option1_6 and the tick of Check2. Clicking Check3 also
    // sets gMasters in the state.
    const imprevo::MainWindowBoxes b = window->boxes();
    EXPECT_EQ(b.jours[0], QStringLiteral("MS1"));
    EXPECT_EQ(b.premierNumero[1], QStringLiteral("40"));
    EXPECT_EQ(b.nomTapis[0], QStringLiteral("Tapis 1"));
    EXPECT_EQ(b.phase, imprevo::Phase::Toutes);
    EXPECT_TRUE(b.combatSurTableau);
    EXPECT_EQ(b.numeroTapis, QStringLiteral("0"));
    EXPECT_TRUE(window->state().gMasters);
}

}  // namespace

namespace {

TEST_F(MainWindowTest, WithoutAPrinterThePrinterSetUpSaysWhereListsGo)
{
    storeLanguage("4");
    // Row 906 of the table is added. With English stored, both the printer set-up action and the
    // Image1 button tell its English text when no printer is installed.
    folders.writeLangue({{"IMPREVO", "frmprincipale", 906, "Pas d'imprimante", "No printer: PDF files"}});
    auto window = open();
    dialogs.answerMessage(MessageAnswer::Ok);
    action(*window, "imprime")->trigger();
    dialogs.answerMessage(MessageAnswer::Ok);
    child<QToolButton>(*window, "Image1")->click();
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("No printer: PDF files"));
    EXPECT_EQ(dialogs.messages()[1].text, QStringLiteral("No printer: PDF files"));
}

TEST_F(MainWindowTest, ThePrintersAreLookedUpWhenAPrintFirstNeedsThemNotWithTheWindow)
{
    storeLanguage("3");
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed);
        int lookups = 0;
        // The lookup counts its calls; neither building the window nor showing it and handling
        // events makes any.
        MainWindow window(MainWindow::Services{store, chooser, launcher, clock, folders.system(),
                                               [&] {
                                                   ++lookups;
                                                   return installed;
                                               },
                                               {}});
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(lookups, 0);

        // The first call to printer() does the lookup and returns nullptr when no printer is
        // installed.
        QPrinter* printer = window.printer();
        EXPECT_GT(lookups, 0);
        ASSERT_EQ(printer != nullptr, installed);
        if (!printer)
            continue;
        // The one printer the set-up dialog and every list share, upright as the lists want it.
        EXPECT_EQ(window.printer(), printer);
        EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
    }
}

TEST_F(MainWindowTest, TheTabKeyGoesThroughTheDayBoxesThenTheMatBoxes)
{
    storeLanguage("3");
    auto window = open();
    // Enlarged, so all 32 mat boxes are shown and in the focus chain.
    child<QToolButton>(*window, "Image4_1")->click();
    QWidget* at = child<QWidget>(*window, "Text1_0");
    QStringList order;
    for (int i = 0; i < 48; ++i) {
        order.append(at->objectName());
        // Widgets that are not line edits are skipped; the 48 boxes visited are the 16 day boxes
        // followed by the 32 mat boxes.
        at = at->nextInFocusChain();
        while (!qobject_cast<QLineEdit*>(at))
            at = at->nextInFocusChain();
    }
    QStringList expected;
    for (int i = 0; i < 16; ++i)
        expected.append(QStringLiteral("Text1_%1").arg(i));
    for (int i = 0; i < 32; ++i)
        expected.append(QStringLiteral("Text6_%1").arg(i));
    EXPECT_EQ(order, expected);
}

TEST_F(MainWindowTest, ASettingsFileSetAsideAtStartIsSaid)
{
    dialogs.answerMessage(MessageAnswer::Ok);
    // A settings file met at start is set aside. Its size, 3 << 30, appears in the expected
    // message as 3221225472.
    const auto window = std::make_unique<MainWindow>(MainWindow::Services{
        store, chooser, launcher, clock, folders.system(), [] { return false; },
        platform::ProfileFile::SetAside{QStringLiteral("/home/judo/.config/sort_kav.ini"), qint64(3) << 30,
                                        QStringLiteral("sort_kav.ini.too-large"), false}});
    // The message is told while the window is being built, before any language is stored, and
    // reads entirely in French.
    ASSERT_EQ(dialogs.messages().size(), 1);
    // All of it in the window's language, though the file was met before
    // the language was known.
    EXPECT_EQ(dialogs.messages().at(0).text,
              QStringLiteral("Le fichier des paramètres est mis de côté :\n/home/judo/.config/sort_kav.ini : 3221225472 "
                             "octets, c'est trop pour un fichier de paramètres, et il ne peut pas être mis de côté sous "
                             "sort_kav.ini.too-large ; le programme tourne sur ses paramètres par défaut"));
}

}  // namespace
