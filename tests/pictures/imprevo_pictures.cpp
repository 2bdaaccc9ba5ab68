// Imprevo's windows as the manual shows them, on the demo competition: its
// main window with the demo's classes typed in the day order, and the
// results window Résultats opens on them.

#include "tests/pictures/manual_picture.h"

#include "imprevo/frame/windows/main_window.h"
#include "imprevo/frame/windows/shared_file_dialog.h"
#include "imprevo/imprevo_program.h"
#include "imprevo/results/windows/results_window.h"
#include "platform/manual_clock.h"
#include "platform/program_launcher.h"
#include "platform/registry_settings.h"
#include "platform/ui/scripted_dialogs.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>

namespace {

// The main window is built on the demo competition with its settings store, file chooser, launcher
// and clock passed in, then filled and pictured along with the results window it opens.
TEST(ImprevoPictures, MainWindowAndResults)
{
    if (!manual_picture::asked())
        GTEST_SKIP() << "run by scripts/pictures.sh";
    const QString program = manual_picture::demoFolder("imprevo");
    ASSERT_TRUE(QDir().mkpath(program));
    const QString competition = manual_picture::demoFolder("competition");
    // The settings store is the ini file in the program folder, written before the window is
    // built, so the window starts with a language and a system folder already set.
    platform::RegistrySettings store(program + QStringLiteral("/sort_kav.ini"));
    // The language chosen at the first start, and the system folder.
    store.setValue(QStringLiteral("FICHIER"), QStringLiteral("Langue"),
                   QString::number(3 + manual_picture::languageIndex()));
    store.setValue(QStringLiteral("FICHIER"), QStringLiteral("System"), manual_picture::demoFolder("system"));
    imprevo::WorkingFolder folder(competition);
    imprevo::SharedFileDialog chooser(folder);
    platform::DetachedProgramLauncher launcher;
    // A manual clock, so the time the window shows is the same on every run.
    platform::ManualClock clock{QDateTime(QDate(2024, 3, 16), QTime(18, 0))};
    platform::ScriptedDialogs dialogs;
    for (int i = 0; i < 6; ++i)
        dialogs.answerMessage(platform::MessageAnswer::Ok);

    imprevo::MainWindow window({store, chooser, launcher, clock, manual_picture::demoFolder("system"),
                                [] { return false; }, {}});
    chooser.setParent(&window);
    imprevo::hangSubsystems(window, clock);
    // The demo's classes in Saturday's order.
    const QStringList saturday{QStringLiteral("MS1"), QStringLiteral("MS2"), QStringLiteral("MS3"),
                               QStringLiteral("MS8"), QStringLiteral("FJ2")};
    // Boxes Text1_0 to Text1_4 receive the codes in order; a missing box stops the test and names
    // its index.
    for (int k = 0; k < saturday.size(); ++k) {
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(k));
        ASSERT_NE(box, nullptr) << k;
        box->setText(saturday[k]);
    }
    manual_picture::keep(window, QStringLiteral("imprevo-main"));

    auto* results = window.findChild<QAction*>(QStringLiteral("resul"));
    ASSERT_NE(results, nullptr);
    results->trigger();
    // The results window is found as a child of the main window by its type, once the action has
    // opened it.
    auto* shown = window.findChild<imprevo::ResultsWindow*>();
    ASSERT_NE(shown, nullptr);
    manual_picture::keep(*shown, QStringLiteral("imprevo-results"));
    // Closed after its picture is kept.
    shown->close();
}

}  // namespace
