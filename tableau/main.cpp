// Tableau: runs one mat of a judo competition.
#include "platform/settings_location.h"
#include "tableau/logic/start_up.h"
#include "tableau/logic/tableau_state.h"
#include "tableau/windows/feuille.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tableau"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tableau"));

    tableau::TableauState state;
    state.location = platform::SettingsLocation::forProgram(QString::fromLatin1(tableau::ini_format::kFileName));
    state.run.commandLine = tableau::commandLine(QApplication::arguments());

    tableau::Feuille feuille(state);
    // The parts built in their own modules install themselves here.
    feuille.Form_Initialize();
    QObject::connect(&feuille, &tableau::Feuille::programEnded, &app, &QApplication::quit);
    feuille.show();
    return app.exec();
}
