// Enrolda's first start: with no language in its settings it asks for one, in
// French, over its main window; the language chosen is kept, Qt's own
// dialogs follow it, and the next start asks nothing.

#include "enrolda/enrolda_program.h"
#include "enrolda/windows/entry_window.h"
#include "platform/qt_translations.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/first_start.h"

#include <QDialog>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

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
        state->location = folders.location();
        auto program = std::make_unique<enrolda::EnroldaProgram>(*state);
        program->start();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return program;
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
    EXPECT_EQ(program->mainWindow()->windowTitle(), QStringLiteral("Tirage au Sort"));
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

}  // namespace
