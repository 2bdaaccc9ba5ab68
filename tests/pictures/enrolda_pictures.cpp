// Enrolda's windows as the manual shows them, on the demo competition and
// the shipped settings: the entry tab of the men seniors, the draw (the
// weight-class window, then the bracket screen of the class drawn) and the
// results window.

#include "tests/pictures/manual_picture.h"

#include "enrolda/draw/windows/first_bracket_screen.h"
#include "enrolda/draw/windows/bracket_board.h"
#include "enrolda/draw/windows/present_count_dialog.h"
#include "enrolda/draw/windows/roll_call_dialog.h"
#include "enrolda/draw/windows/seeds_dialog.h"
#include "enrolda/draw/windows/separation_level_dialog.h"
#include "enrolda/draw/windows/weight_class_dialog.h"
#include "enrolda/frame/enrolda_state.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/windows/entry_window.h"
#include "platform/ui/scripted_dialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

namespace {

// Each test gets a program folder holding a fresh copy of the shipped Enrolda.ini, and a state
// pointed at it, before any window is built.
class EnroldaPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the script's environment nothing is set up and no picture is taken.
        if (!manual_picture::asked())
            GTEST_SKIP() << "run by scripts/pictures.sh";
        const QString program = manual_picture::demoFolder("enrolda");
        // The base subfolder has to exist, because state.location points at it.
        ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("/base")));
        // copyReplacing reports through ASSERT inside a void helper, which returns only from the
        // helper; the wrapper makes such a failure stop SetUp as well.
        ASSERT_NO_FATAL_FAILURE(manual_picture::copyReplacing(QStringLiteral(JUDO_SOURCE_DIR "/enrolda/Enrolda.ini"),
                                                              program + QStringLiteral("/Enrolda.ini")));
        // Folder entries end in a slash, while the ini entry is a full file path.
        state.location = {program + QStringLiteral("/Enrolda.ini"), manual_picture::demoFolder("system") + QLatin1Char('/'),
                          program + QStringLiteral("/base/"), program + QLatin1Char('/'), {}, {}};
        // The notices of the draw (no printer: its sheets go to a PDF).
        for (int i = 0; i < 8; ++i)
            dialogs.answerMessage(platform::MessageAnswer::Ok);
    }

    template <class T>
    T* child(const char* name)
    {
        // Looked up by object name among the window's descendants; a missing name is reported as a
        // non-fatal failure naming it, and null is returned.
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    enrolda::EnroldaState state;
    platform::ScriptedDialogs dialogs;
    // Declared after state and dialogs, so the window is destroyed first and never outlives the
    // state it was built on.
    std::unique_ptr<enrolda::EntryWindow> window;
};

TEST_F(EnroldaPictures, EntryDrawAndResults)
{
    window = std::make_unique<enrolda::EntryWindow>(state);
    // The printer check answers false, so the draw sends its sheets to a PDF.
    window->setPrinterCheck([] { return false; });
    // The first start asks the language.
    dialogs.driveWindow([](QDialog& shown) {
        shown.findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(manual_picture::languageIndex());
        shown.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    window->askLanguageAtFirstStart();
    ASSERT_TRUE(window->folderList()->setFolder(manual_picture::demoFolder("competition")));
    child<QRadioButton>("Option1_1")->click();
    child<QRadioButton>("Option2_0")->click();
    window->show();
    child<QTabWidget>("SSTab1")->setCurrentIndex(1);
    manual_picture::keep(*window, QStringLiteral("enrolda-entry"));

    // The draw of the class registered but not drawn, separated by club.
    dialogs.driveWindow([](QDialog& shown) {
        auto& level = dynamic_cast<enrolda::SeparationLevelDialog&>(shown);
        level.Liste1()->setCurrentRow(3);
        level.Commande1()->click();
    });
    dialogs.driveWindow([](QDialog& shown) {
        auto& weights = dynamic_cast<enrolda::WeightClassDialog&>(shown);
        manual_picture::keep(weights, QStringLiteral("enrolda-draw"));
        // Matched by contains, because the item's text may carry more than the weight.
        const QList<QListWidgetItem*> items = weights.Liste1()->findItems(QStringLiteral("-81"), Qt::MatchContains);
        ASSERT_FALSE(items.isEmpty());
        weights.Liste1()->setCurrentItem(items.first());
        weights.Commande1()->click();
    });
    dialogs.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::RollCallDialog&>(shown).Commande1()->click(); });
    dialogs.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::PresentCountDialog&>(shown).Commande1()->click(); });
    dialogs.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::SeedsDialog&>(shown).Commande2()->click(); });
    dialogs.driveWindow([](QDialog& shown) {
        auto& screen = dynamic_cast<enrolda::FirstBracketScreen&>(shown);
        // Maximized, and its animation run to the end, so the picture shows the whole bracket as
        // drawn.
        screen.showMaximized();
        screen.board()->finishAnimation();
        manual_picture::keep(screen, QStringLiteral("enrolda-draw-bracket"));
        // Commande3 closes the bracket screen, and control returns to the entry window.
        screen.Commande3()->click();
    });
    child<QTabWidget>("SSTab1")->setCurrentIndex(2);

    // The results of the men seniors.
    child<QTabWidget>("SSTab1")->setCurrentIndex(1);
    // The outer script clicks Command1 of the first dialog, which opens the results window; the
    // inner script is queued first so that it handles that window, keeps its picture and rejects
    // it. If the first dialog is still open after that, it is rejected too.
    dialogs.driveWindow([this](QDialog& shown) {
        dialogs.driveWindow([](QDialog& results) {
            manual_picture::keep(results, QStringLiteral("enrolda-results"));
            results.reject();
        });
        shown.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        if (shown.isVisible())
            shown.reject();
    });
    child<QAction>("KEY_RESULTAT")->trigger();
    // At most eight scripted replies are left when the test ends.
    EXPECT_LE(dialogs.pending(), 8);
}

}  // namespace
