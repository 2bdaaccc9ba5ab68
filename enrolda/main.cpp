// Enrolda: registration, weigh-in and draw of a judo competition.
#include "enrolda/logic/enrolda_state.h"
#include "enrolda/windows/backdrop_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Enrolda"));
    QApplication::setApplicationDisplayName(QStringLiteral("Enrolda"));

    enrolda::EnroldaState state;
    state.location = enrolda::SettingsLocation::forProgram();

    enrolda::BackdropWindow backdrop(state);
    QObject::connect(&backdrop, &enrolda::BackdropWindow::programEnded, &app, &QApplication::quit);
    backdrop.showMaximized();
    return app.exec();
}
