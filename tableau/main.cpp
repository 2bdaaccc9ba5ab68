// Tableau: runs one mat of a judo competition.
#include "platform/settings_location.h"
#include "platform/system_clock.h"
#include "platform/ui/after_first_paint.h"
#include "tableau/frame/start_up.h"
#include "tableau/frame/tableau_ini_shipped.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/scoreboard/end_of_fight_sound.h"
#include "tableau/scoreboard/windows/qt_sound_output.h"
#include "tableau/tableau_program.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tableau"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tableau"));

    tableau::TableauState state;
    state.location = platform::SettingsLocation::forProgram(QString::fromLatin1(tableau::ini_format::kFileName),
                                                            tableau::ini_format::shippedSettings());
    state.run.commandLine = tableau::commandLine(QApplication::arguments());

    platform::SystemClock clock;
    tableau::QtSoundOutput soundOutput;
    tableau::EndOfFightSound endSound(state, soundOutput);
    tableau::TableauProgram program(state, clock, endSound);
    program.start();
    QObject::connect(&program.mainWindow(), &tableau::MainWindow::programEnded, &app, &QApplication::quit);
    // The settings name the system folder: its gong is loaded before the
    // first fight ends, once the window is on screen, for reaching the sound
    // output may wait on the sound server.
    platform::afterFirstPaint(program.mainWindow(), [&endSound] { endSound.prepare(); });
    program.mainWindow().show();
    // Once the main window stands, so that the choice opens over it.
    QTimer::singleShot(0, &program.mainWindow(), &tableau::MainWindow::askLanguageAtFirstStart);
    return app.exec();
}
