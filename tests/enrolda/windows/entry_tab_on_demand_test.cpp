// Enrolda starts on its competition tab: the entry tab, its grids and lists
// are made when the operator first opens a category, and then show that
// category's file in the language of the settings, nothing cut, the window
// widened for the grids and still on the screen.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep a picture of the window at each
// step there.

#include "enrolda/enrolda_program.h"
#include "enrolda/registration/entry_grid_columns.h"
#include "enrolda/registration/windows/entry_tab.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/windows/entry_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/enrolda/started_program.h"
#include "tests/support/test_language.h"
#include "tests/support/window_check.h"

#include <QApplication>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace enrolda_test;
using test_language::Language;

// Two men seniors of the file, as the grid must show them.
const QByteArray kEntryTabFirst = "MARTIN Paul";
const QByteArray kEntryTabSecond = "DUVAL Hugo";

CategoryRow entryTabCompetitor(const QByteArray& nom, const QByteArray& pds)
{
    return {{"PDS", pds},     {"CLUB", "JUDO CLUB NORD"}, {"NOM", nom},         {"SEXE", "M"},
            {"AGE", "S"},     {"XTYPE", "Q"},             {"DATENAIS", "19990412"}};
}

class EntryTabOnDemandTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        platform::Dialogs::setAnswerCaptions({});
        useShippedTexts(folders);
        folders.writeIni(QStringLiteral("[PARAM]\r\nLangue= %1\r\n").arg(GetParam().index).toUtf8());
        texts = std::make_unique<window_check::LanguageTexts>(window_check::LanguageTexts::fromSources(
            QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"), GetParam().index));
    }
    void TearDown() override { platform::Dialogs::setAnswerCaptions({}); }

    // Starts the program as its main() does and lets the start settle.
    std::unique_ptr<enrolda::EnroldaProgram> start()
    {
        state = std::make_unique<enrolda::EnroldaState>();
        return startLikeMain(*state, folders);
    }

    void look(QWidget& window, const char* step, const QStringList& data)
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        window_check::keepPicture(window, QStringLiteral("%1-%2").arg(QLatin1String(step), QLatin1String(GetParam().name)));
        EXPECT_TRUE(window_check::nothingCut(window)) << step;
        EXPECT_TRUE(texts->allTextsOfLanguage(window, data)) << step;
    }

    EnroldaFolders folders;
    std::unique_ptr<enrolda::EnroldaState> state;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<window_check::LanguageTexts> texts;
};

TEST_P(EntryTabOnDemandTest, StartLeavesItUnbuiltTheFirstCategoryOpenedBuildsAndShowsIt)
{
    writeCategory(folders.competition() + QStringLiteral("/MSEN.DBF"),
                  {entryTabCompetitor(kEntryTabFirst, "1"), entryTabCompetitor(kEntryTabSecond, "2")});
    const std::unique_ptr<enrolda::EnroldaProgram> program = start();
    enrolda::EntryWindow* window = program->mainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(window->folderList()->setFolder(folders.competition()));

    // Started: the competition tab, nothing of the entry tab made.
    EXPECT_EQ(window->findChild<enrolda::EntryTab*>(), nullptr);
    EXPECT_EQ(window->findChild<QTableView*>(QStringLiteral("DBGrid1")), nullptr);
    const QString folder = QDir::toNativeSeparators(QDir(folders.competition()).absolutePath());
    look(*window, "started", {folder, QStringLiteral("MSEN.DBF")});
    const QSize started = window->size();

    // The operator opens the men seniors and goes to the entry tab.
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    for (const char* option : {"Option1_1", "Option2_0"}) {
        auto* button = window->findChild<QRadioButton*>(QString::fromLatin1(option));
        ASSERT_NE(button, nullptr) << option;
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    auto* entryTab = window->findChild<enrolda::EntryTab*>();
    ASSERT_NE(entryTab, nullptr);
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(entryTab->isVisible());
    EXPECT_EQ(window->findChildren<enrolda::EntryTab*>().size(), 1);

    // The grid shows the file's competitors.
    auto* grid = window->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    QSet<QString> shown;
    for (int row = 0; row < window->data2()->newLineRow(); ++row)
        shown << grid->model()->index(row, enrolda::entry_grid::Nom).data().toString().trimmed();
    EXPECT_EQ(shown, (QSet<QString>{QString::fromLatin1(kEntryTabFirst), QString::fromLatin1(kEntryTabSecond)}));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Widened for the grids, never narrowed, and on the screen.
    EXPECT_GE(window->width(), started.width());
    EXPECT_GE(window->height(), started.height());
    look(*window, "entry-tab-built",
         {folder, QStringLiteral("MSEN.DBF"), QStringLiteral("EQU"), QStringLiteral("*"),
          QString::fromLatin1(kEntryTabFirst), QString::fromLatin1(kEntryTabSecond), QStringLiteral("JUDO CLUB NORD")});

    // Back to the competition tab and to the category again: the same tab.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    ASSERT_EQ(tabs->currentIndex(), 0);
    window->findChild<QRadioButton*>(QStringLiteral("Option2_0"))->click();
    EXPECT_EQ(window->findChild<enrolda::EntryTab*>(), entryTab);
    EXPECT_EQ(window->findChildren<enrolda::EntryTab*>().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, EntryTabOnDemandTest, ::testing::Values(Language{"fr", 0}, Language{"en", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
