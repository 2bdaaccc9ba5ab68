// Tableau: runs one mat of a judo competition.
#include "platform/settings_location.h"
#include "tableau/logic/start_up.h"
#include "tableau/logic/tableau_state.h"
#include "tableau/windows/feuille.h"
#include "tableau/windows/repechage_windows.h"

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
    // The repechage windows work on the bracket's open draw file (none until
    // the bracket can open one) and open the fight windows of their modules.
    feuille.services().repechage = std::make_unique<tableau::RepechageWindows>(
        state, &feuille, []() -> common::DrawFile* { return nullptr; }, tableau::RepechageFightWindows{});
    feuille.Form_Initialize();
    QObject::connect(&feuille, &tableau::Feuille::programEnded, &app, &QApplication::quit);
    feuille.show();
    return app.exec();
}
