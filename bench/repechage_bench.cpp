// One refill of a half of the repechage ladder of a 64-competitor draw, as
// the ladder window's timer runs it every few seconds: the search of the two
// semi-finalists' beaten opponents and the entries of the half, on a file
// whose ladder is already up to date (nothing to write). Goal: under 5 ms;
// the counter shows the records read from the file.
#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/repechage/repechage_ladder.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// 64 competitors, every fight to the finals won by the upper one.
bool writePlayedDraw(common::DrawFile& file)
{
    std::array<common::Enreg_Tirage, 128> tree{};
    for (int slot = 1; slot <= 64; ++slot) {
        tree[2 * slot - 1].Nom = QStringLiteral("COMBATTANT %1").arg(slot);
        tree[2 * slot - 1].Code = QStringLiteral("C%1").arg(slot % 100);
    }
    for (int level = 1; level <= 5; ++level) {
        for (int o = 1 << level; o < 128; o += 1 << (level + 1)) {
            tree[o] = tree[o - (1 << (level - 1))];
            tree[o].Score1 = QStringLiteral("1000 ");
            tree[o].Score2 = QStringLiteral("0000 ");
            tree[o].Liens[level - 1] = qint16(o + (1 << (level - 1)));
        }
    }
    for (int n = 1; n <= 197; ++n) {
        if (!file.write(n, n < 128 ? tree[n] : common::Enreg_Tirage{}).ok())
            return false;
    }
    return true;
}

void RefillOfAHalf(benchmark::State& bench)
{
    QTemporaryDir dir;
    auto file = common::DrawFile::open(dir.filePath(QStringLiteral("MS3.TIV")), common::DrawFile::Mode::ReadWrite);
    if (!file.ok() || !writePlayedDraw(*file.value())) {
        bench.SkipWithError("draw file not written");
        return;
    }
    tableau::TableauState state;
    state.settings.gDoubleRep = true;
    state.settings.gSimpleRep = true;
    state.run.gModifAutorisee = true;
    if (!tableau::AFREP(*file.value(), 1, state).ok()) {
        bench.SkipWithError("first fill failed");
        return;
    }
    int reads = 0;
    for (auto _ : bench) {
        auto filled = tableau::AFREP(*file.value(), 1, state);
        if (!filled.ok() || filled.value().written != 0) {
            bench.SkipWithError("refill wrote or failed");
            return;
        }
        reads = filled.value().fileReads;
    }
    bench.counters["reads"] = reads;
}
BENCHMARK(RefillOfAHalf)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
