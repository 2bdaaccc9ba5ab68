// Enrolda: registration, weigh-in and draw of a judo competition.
#include "enrolda/enrolda_program.h"
#include "enrolda/frame/enrolda_ini_format.h"
#include "enrolda/frame/enrolda_ini_shipped.h"
#include "enrolda/frame/enrolda_state.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The application object is built first, as Qt needs it before any window or setting is made.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Enrolda"));
    QApplication::setApplicationDisplayName(QStringLiteral("Enrolda"));

    enrolda::EnroldaState state;
    // The location is set on the state before the program is built from it, with the shipped
    // settings passed alongside the ini file name.
    state.location = platform::SettingsLocation::forProgram(QString::fromLatin1(enrolda::ini_format::kFileName),
                                                            enrolda::ini_format::shippedSettings());

    enrolda::EnroldaProgram program(state);
    program.start();
    // The event loop's exit code is the process's.
    return app.exec();
}
