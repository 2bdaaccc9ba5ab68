// A second PC of the mat following the first: two Tableau instances over one
// class on a local disk, the mat's recording results through the entry path
// while the viewer's bracket window (refresh ticked, class opened as the
// chooser opens it) shows them. The figure is the time from the end of the
// write to the winner's name on the viewer's label, per result; max_ms is
// the worst of the run. Goal: under 2000 ms (the disk's notice of the
// change; without it, as on most shared disks, the refresh tick of 2.8 s).
#include "bench/offscreen_main.h"
#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "tableau/bracket/result_entry.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/frame/windows/main_window.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

constexpr int kSlots = 64;
constexpr int kFightsInSight = 4;  // the first fights whose winners the top labels show
constexpr qint64 kGiveUpMs = 10000;

QString slotName(int slot)
{
    return QStringLiteral("JUDOKA %1").arg(slot);
}

bool writeClass(const QString& path)
{
    QByteArray bytes;
    for (int n = 1; n <= 195; ++n) {
        common::Enreg_Tirage r;
        if (n < 2 * kSlots && n % 2 == 1)
            r.Nom = slotName((n + 1) / 2);
        if (n == 193)
            r.Code = QStringLiteral(" 64");
        bytes += r.encode();
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The mat's PC: fight `fight` of the first round, its upper competitor wins.
bool record(common::DrawFile& file, int fight, int n)
{
    const int upper = 4 * fight + 1;
    tableau::EntryTarget target{upper, 1, upper + 1, upper + 2, 0};
    auto start = tableau::beginEntry(file, target);
    if (!start)
        return false;
    common::Enreg_Tirage result = start.value().clicked;
    result.Score1 = QStringLiteral("%1000 ").arg(n % 10);
    result.Score2 = QStringLiteral("0000 ");
    return tableau::recordEntry(file, target, start.value(), {tableau::DialogOutcome::Kind::Validated, result}, false,
                                kSlots)
        .ok();
}

void BM_SecondPcShowsAResult(benchmark::State& run)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MS1.TIV"));
    if (!writeClass(path)) {
        run.SkipWithError("cannot write the draw file");
        return;
    }
    tableau::TableauState state;
    state.settings.gRafraichir = true;
    state.bracket.gRafraichirAutorise = true;
    state.classe.gSystemeTableau = true;
    state.classe.gDossierCategorie = dir.path() + QStringLiteral("/");
    state.classe.gCodeCategorie = QStringLiteral("MS1");
    tableau::MainWindow feuille(state);
    auto owned = std::make_unique<tableau::BracketWindow>(state, feuille);
    tableau::BracketWindow& viewer = *owned;
    feuille.services().bracket = std::move(owned);
    feuille.resize(1366, 768);
    feuille.show();
    if (!viewer.Ouvre_Tableau()) {
        run.SkipWithError("the viewer cannot open the class");
        return;
    }
    auto mat = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
    if (!mat) {
        run.SkipWithError("the mat cannot open the class");
        return;
    }
    double worst = 0;
    int n = 0;
    for (auto _ : run) {
        const int fight = n % kFightsInSight;
        // The label goes blank again, then the mat records the fight.
        run.PauseTiming();
        common::Enreg_Tirage blank;
        if (!mat.value()->write(4 * fight + 2, blank)) {
            run.SkipWithError("the mat cannot write");
            return;
        }
        const QLabel* label = feuille.Etiquette1(4 * fight + 1);
        QElapsedTimer cleared;
        cleared.start();
        while (!label->text().trimmed().isEmpty() && cleared.elapsed() < kGiveUpMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!record(*mat.value(), fight, n)) {
            run.SkipWithError("the mat cannot record");
            return;
        }
        QElapsedTimer shown;
        shown.start();
        run.ResumeTiming();
        const QString winner = slotName(2 * fight + 1);
        while (label->text().trimmed() != winner && shown.elapsed() < kGiveUpMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double ms = shown.nsecsElapsed() / 1e6;
        if (label->text().trimmed() != winner) {
            run.SkipWithError("the viewer did not show the result");
            return;
        }
        run.SetIterationTime(ms / 1000);
        worst = std::max(worst, ms);
        ++n;
    }
    run.counters["max_ms"] = worst;
}
BENCHMARK(BM_SecondPcShowsAResult)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

OFFSCREEN_BENCHMARK_MAIN();
