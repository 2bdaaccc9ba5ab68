// make_demo COMPETITION_FOLDER SYSTEM_FOLDER: writes the demo competition into
// the competition folder (which must be empty) from the weight classes and
// texts of the system folder, and lists the files written.
#include "demo/demo_competition.h"
#include "platform/manual_clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: make_demo COMPETITION_FOLDER SYSTEM_FOLDER\n";
        return 2;
    }
    QDir().mkpath(args.at(1));
    // A fixed time and seed: the demo is the same at every build.
    const platform::ManualClock clock(QDateTime(QDate(2024, 3, 16), QTime(9, 30)));
    constexpr quint64 kSeed = 20240316;
    auto written = demo::DemoCompetition::generate(args.at(1), args.at(2), kSeed, clock);
    if (!written) {
        err << written.error().message << '\n';
        return 1;
    }
    for (const QString& name : written.value())
        out << name << '\n';
    return 0;
}
