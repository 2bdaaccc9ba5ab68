// Imprevo: weigh-in lists, fight orders and results of a judo competition.
#include "imprevo/frame/imprevo_settings.h"
#include "imprevo/frame/windows/main_window.h"
#include "imprevo/frame/windows/shared_file_dialog.h"
#include "imprevo/imprevo_program.h"
#include "platform/program_launcher.h"
#include "platform/registry_settings.h"
#include "platform/system_clock.h"
#include "platform/system_folder.h"
#include "platform/ui/window_placement.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Imprevo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Imprevo"));

    const imprevo::SettingsFileAtStart settingsFile = imprevo::settingsFileAtStart();
    platform::RegistrySettings store(settingsFile.path);
    // Files named without a folder are found in the folder the program was
    // started in, until a file is chosen elsewhere.
    imprevo::WorkingFolder folder(QDir::currentPath());
    imprevo::SharedFileDialog chooser(folder);
    platform::DetachedProgramLauncher launcher;
    platform::SystemClock clock;

    imprevo::MainWindow window(
        {store, chooser, launcher, clock, platform::defaultSystemFolder(), {}, settingsFile.aside});
    chooser.setParent(&window);
    imprevo::hangSubsystems(window, clock);
    QObject::connect(&window, &imprevo::MainWindow::programEnded, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    platform::placeOnScreen(window);
    window.show();
    return app.exec();
}
