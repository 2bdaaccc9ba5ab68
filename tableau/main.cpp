// Tableau: runs one mat of a judo competition.
#include "platform/settings_location.h"
#include "platform/system_clock.h"
#include "tableau/logic/start_up.h"
#include "tableau/logic/tableau_state.h"
#include "tableau/windows/beep_end_sound.h"
#include "tableau/windows/tableau_program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tableau"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tableau"));

    tableau::TableauState state;
    state.location = platform::SettingsLocation::forProgram(QString::fromLatin1(tableau::ini_format::kFileName));
    state.run.commandLine = tableau::commandLine(QApplication::arguments());

    platform::SystemClock clock;
    tableau::BeepEndSound endSound;
    tableau::TableauProgram program(state, clock, endSound);
    program.start();
    QObject::connect(&program.feuille(), &tableau::Feuille::programEnded, &app, &QApplication::quit);
    program.feuille().show();
    return app.exec();
}
