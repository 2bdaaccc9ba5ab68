#pragma once
// Imprevo as an operator starts it on a fresh install: the shipped system
// folder in the test's folders, the language (0 French, 1 English) and that
// folder stored in its settings, then its main window opened with every
// subsystem hung on it, as main() does. The clock stands still at the time
// given; message boxes are answered by `dialogs`, files chosen by `chooser`.
// At the end the window is closed and what it changed for the whole process
// (the answer captions, the language of the messages) is put back.
// Header-only test support; one UI thread.

#include "common/program_language.h"
#include "imprevo/frame/windows/main_window.h"
#include "imprevo/imprevo_program.h"
#include "platform/manual_clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/imprevo/imprevo_fixture.h"

#include <QDateTime>

#include <memory>

namespace imprevo_test {

class ShippedImprevo {
public:
    ShippedImprevo(int language, const QDateTime& now) : folder(folders.competition()), chooser(folder), clock(now)
    {
        useShippedSystem(folders, store, language);
        platform::Dialogs::setAnswerCaptions({});
    }
    ~ShippedImprevo()
    {
        if (window)
            window->close();
        platform::Dialogs::setAnswerCaptions({});
        common::applyLanguage(common::kTextesImprevo, folders.system(), 1);
    }
    ShippedImprevo(const ShippedImprevo&) = delete;
    ShippedImprevo& operator=(const ShippedImprevo&) = delete;

    // Opens the main window on the stored settings.
    void open()
    {
        window = std::make_unique<imprevo::MainWindow>(imprevo::MainWindow::Services{
            store, chooser, launcher, clock, folders.system(), [] { return false; }, {}});
        imprevo::hangSubsystems(*window, clock);
    }

    ImprevoFolders folders;
    imprevo::WorkingFolder folder;
    ScriptedChooser chooser;
    RecordingStore store;
    FakeLauncher launcher;
    platform::ManualClock clock;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<imprevo::MainWindow> window;
};

}  // namespace imprevo_test
