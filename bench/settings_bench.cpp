// Closing Tableau's parameters window writes its 23 keys into Tableau.ini:
// on a settings file as the program leaves it (57 lines) and on one grown to
// 3,000 lines by hand or by other tools' sections. Target: the window closes
// in under a millisecond on the usual file, and the cost grows with the
// file's size, not with its size times the keys.
#include "tableau/frame/parameters_model.h"
#include "tableau/frame/tableau_state.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A settings file of `lines` lines: section PARAM holding the keys the
// window writes, with other sections after it.
QByteArray settingsFile(int lines)
{
    static const char* const kParamKeys[] = {
        "Penalite",  "Master",   "GrandPrix", "SimpleRep",  "DoubleRep",     "Systematique", "Repechage", "Poule",
        "CouleurFond", "CouleurFond1", "Chrono", "Equipe", "Langue", "Password", "Statistique", "EqDivision",
        "EqDivisionF", "StatTechnique", "Rafraichir", "Tapis", "RChrono", "RCombat", "Raffiche"};
    QByteArray file = "[PARAM]\r\n";
    int written = 1;
    for (const char* key : kParamKeys) {
        file += QByteArray(key) + "=0\r\n";
        ++written;
    }
    for (int section = 0; written < lines; ++section) {
        file += "[OUTIL" + QByteArray::number(section) + "]\r\n";
        ++written;
        for (int k = 0; k < 10 && written < lines; ++k, ++written)
            file += "Cle" + QByteArray::number(k) + "=valeur " + QByteArray::number(section * 10 + k) + "\r\n";
    }
    return file;
}

void BM_CloseParametersWindow(benchmark::State& state)
{
    // In memory where the system has it: the save's sync to a disk would
    // hide what the writing itself costs.
    QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/settings-bench-XXXXXX")
                                                                : QDir::tempPath() + QStringLiteral("/settings-bench-XXXXXX"));
    const QString ini = dir.filePath(QStringLiteral("Tableau.ini"));
    const QByteArray original = settingsFile(int(state.range(0)));
    tableau::TableauState tableauState;
    tableauState.location.iniPath = ini;
    for (auto _ : state) {
        state.PauseTiming();
        {
            QFile file(ini);
            if (!file.open(QIODevice::WriteOnly) || file.write(original) != original.size()) {
                state.SkipWithError("cannot write the settings file");
                return;
            }
        }
        tableau::ParametersModel model;
        model.languageIndex = 1;
        model.mat = QStringLiteral("2");
        model.computerNames = {QStringLiteral("CHRONO"), QStringLiteral("COMBAT"), QStringLiteral("TV")};
        state.ResumeTiming();
        const tableau::ParametersModel::Closing closing = model.close(tableauState);
        if (!closing.written.ok()) {
            state.SkipWithError(closing.written.error().message.toStdString().c_str());
            return;
        }
    }
    state.counters["lines"] = double(state.range(0));
}
BENCHMARK(BM_CloseParametersWindow)->Arg(57)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
