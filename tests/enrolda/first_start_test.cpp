// Enrolda's first start: with no language in its settings it asks for one, in
// French, over its main window; the language chosen is kept, Qt's own
// dialogs follow it, and the next start asks nothing.

#include "enrolda/enrolda_program.h"
#include "enrolda/windows/entry_window.h"
#include "platform/message_texts.h"
#include "platform/qt_translations.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/enrolda/started_program.h"
#include "tests/support/first_start.h"
#include "tests/support/shown_text_check.h"
#include "tests/support/window_check.h"
#include "tests/tableau/screen_picture.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace {

using namespace enrolda_test;

using first_start::qtCancel;

class FirstStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Dialogs::setAnswerCaptions({});
        useShippedTexts(folders);
    }
    void TearDown() override
    {
        platform::Dialogs::setAnswerCaptions({});
        EXPECT_TRUE(platform::useQtTranslations(QLocale(QLocale::English)).ok());
    }

    // Starts the program as its main() does and lets the start settle.
    std::unique_ptr<enrolda::EnroldaProgram> start()
    {
        state = std::make_unique<enrolda::EnroldaState>();
        return startLikeMain(*state, folders);
    }

    EnroldaFolders folders;
    std::unique_ptr<enrolda::EnroldaState> state;
    platform::ScriptedDialogs dialogs;
};

TEST_F(FirstStartTest, AsksTheLanguageInFrenchAndKeepsTheOneChosen)
{
    dialogs.driveWindow(first_start::chooseEnglishAskedInFrench("enrolda::ParametersWindow"));
    auto program = start();
    EXPECT_EQ(dialogs.windows(), QList<QString>{QStringLiteral("enrolda::ParametersWindow")});
    ASSERT_NE(program->mainWindow(), nullptr);
    EXPECT_TRUE(folders.ini().contains("Langue= 1\r\n")) << folders.ini().toStdString();
    // The main window and Qt's dialogs speak English from then on.
    EXPECT_EQ(program->mainWindow()->windowTitle(), QStringLiteral("Registration and draw"));
    EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));

    // The next start asks nothing and opens in English.
    program.reset();
    auto again = start();
    EXPECT_EQ(dialogs.windows().size(), 1);
    EXPECT_EQ(again->mainWindow()->windowTitle(), QStringLiteral("Registration and draw"));
}

TEST_F(FirstStartTest, AStoredLanguageIsNotAskedAgain)
{
    folders.writeIni("[PARAM]\r\nLangue= 0\r\n");
    auto program = start();
    EXPECT_TRUE(dialogs.windows().isEmpty());
    EXPECT_EQ(program->mainWindow()->windowTitle(), QStringLiteral("Inscription et tirage au sort"));
    EXPECT_EQ(qtCancel(), QStringLiteral("Annuler"));
}

// Every start, the first or a later one: the main window alone on the
// screen, whole, with nothing behind it.
TEST_F(FirstStartTest, TheProgramStartsOnItsMainWindowAloneAndWhole)
{
    for (const char* settings : {"", "[PARAM]\r\nLangue= 1\r\n"}) {
        SCOPED_TRACE(*settings ? "a later start" : "the first start");
        folders.writeIni(settings);
        if (!*settings)
            dialogs.driveWindow([](QDialog& window) { window.accept(); });
        // Windows another test of this program left on screen are not this start's.
        const QWidgetList before = QApplication::topLevelWidgets();
        auto program = start();
        ASSERT_NE(program->mainWindow(), nullptr);
        QList<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !before.contains(window))
                shown << window;
        }
        EXPECT_EQ(shown, QList<QWidget*>{program->mainWindow()});
        const QWidget& main = *program->mainWindow();
        ASSERT_NE(main.screen(), nullptr);
        EXPECT_TRUE(main.screen()->availableGeometry().contains(main.frameGeometry()))
            << main.frameGeometry().y() << " + " << main.frameGeometry().height();
        EXPECT_EQ(dialogs.pending(), 0);
    }
}

// With a system folder that cannot be read (gone, or emptied) the program
// shows its French design captions: its start-up message and the first
// start's parameters window that follows speak French throughout, the
// reasons inside them too, though the messages were met before the program
// knew its language.
void expectFrenchThroughoutWithUnreadableSystemFolder(EnroldaFolders& folders, platform::ScriptedDialogs& dialogs,
                                                      const std::function<std::unique_ptr<enrolda::EnroldaProgram>()>& start)
{
    const QString gone = folders.path("gone") + QLatin1Char('/');
    folders.writeShippedIni();
    folders.writeIni(folders.ini() + "[FICHIER]\r\nsystem=" + gone.toUtf8() + "\r\n");
    // A program's messages speak their own wording until it loads a language.
    platform::setMessageTexts({});
    static const window_check::LanguageTexts french =
        window_check::LanguageTexts::fromSources(QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"), 0);
    QStringList said;
    const auto expectFrench = [&said](const QString& text, const char* where) {
        said << text;
        EXPECT_EQ(shown_text_check::foreignLines(text, 0).join(QLatin1Char('\n')).toStdString(), "")
            << where << ": " << text.toStdString();
    };
    // At the start, and again once the parameters window closed.
    for (int i = 0; i < 2; ++i)
        dialogs.answerMessage(platform::MessageAnswer::Ok);
    dialogs.driveWindow([&](QDialog& window) {
        auto* warning = window.findChild<QLabel*>(QStringLiteral("Warning"));
        ASSERT_NE(warning, nullptr);
        EXPECT_TRUE(warning->isVisible());
        expectFrench(warning->text(), "the parameters window says");
        EXPECT_TRUE(french.allTextsOfLanguage(window, {QStringLiteral("NAT"), QStringLiteral("INT"), warning->text()}));
        EXPECT_TRUE(window_check::nothingCut(window));
        screen_picture::keep(window, QStringLiteral("enrolda-unreadable-system-parameters"), 0);
        window.accept();
    });
    const std::unique_ptr<enrolda::EnroldaProgram> program = start();
    ASSERT_NE(program->mainWindow(), nullptr);
    ASSERT_EQ(dialogs.messages().size(), 2);
    ASSERT_EQ(dialogs.pending(), 0);
    for (const platform::MessageRequest& message : dialogs.messages()) {
        EXPECT_TRUE(message.text.contains(gone + QStringLiteral("BASEMUL.mdb"))) << message.text.toStdString();
        expectFrench(message.text, "the start-up message says");
        EXPECT_EQ(message.captions.value(platform::MessageAnswer::Ok), QStringLiteral("OK"));
    }
    screen_picture::keepWithMessage(*program->mainWindow(), dialogs.messages().first(),
                                    QStringLiteral("enrolda-unreadable-system-start"), 0);
    EXPECT_EQ(program->mainWindow()->windowTitle(), QStringLiteral("Inscription et tirage au sort"));
}

TEST_F(FirstStartTest, AnUnreadableSystemFolderLeavesEveryTextFrench)
{
    useShippedTexts(folders);
    expectFrenchThroughoutWithUnreadableSystemFolder(folders, dialogs, [this] { return start(); });
}

// The same, run by the program as if copied alone to a PC: the test program
// from a folder with no shipped system folder beside it, so that no text
// table can be read at all (the child's run of the case below).
TEST_F(FirstStartTest, DISABLED_AnUnreadableSystemFolderLeavesEveryTextFrenchWithNoTableBesideTheProgram)
{
    ASSERT_FALSE(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../data/system")).exists());
    expectFrenchThroughoutWithUnreadableSystemFolder(folders, dialogs, [this] { return start(); });
}

TEST_F(FirstStartTest, AnUnreadableSystemFolderLeavesEveryTextFrenchWithNoTableBesideTheProgram)
{
    // The test program under another name in a folder of its own (a hard
    // link: the program's folder is where it was started from).
    QTemporaryDir copy;
    ASSERT_TRUE(QDir(copy.path()).mkpath(QStringLiteral("bin")));
    const QString alone = copy.filePath(QStringLiteral("bin/enrolda_tests"));
    ASSERT_EQ(::link(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(),
                     QFile::encodeName(alone).constData()),
              0);
    QProcess child;
    child.setProgram(alone);
    child.setArguments({QStringLiteral("--gtest_filter=FirstStartTest."
                                       "DISABLED_AnUnreadableSystemFolderLeavesEveryTextFrenchWithNoTableBesideTheProgram"),
                        QStringLiteral("--gtest_also_run_disabled_tests")});
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start();
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
