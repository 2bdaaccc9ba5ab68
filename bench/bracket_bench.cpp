// Opening a bracket of 128 competitors (two sheets, byes already carried)
// and one refresh of the 15 bracket labels; targets: under 10 ms and under
// 5 ms on a local disk.
#include "common/enreg_tirage.h"
#include "tableau/bracket/bracket_opening.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Writes 492 encoded records to MS3.TIV in `dir`, one after another, and returns false when the
// file cannot be opened or fewer bytes are written than were encoded.
bool writeClass(const QTemporaryDir& dir)
{
    QByteArray bytes;
    for (int n = 1; n <= 492; ++n) {
        common::Enreg_Tirage r;
        // Odd n from 1 to 127 gives 64 named slots and odd n from 301 to 427 another 64, so 128
        // competitors in all; every other record stays a default record.
        const bool slot = (n < 128 || (n > 300 && n < 428)) && n % 2 == 1;
        if (slot) {
            r.Nom = QStringLiteral("COMBATTANT %1").arg(n);
            r.Club = QStringLiteral("CLUB");
        }
        // Record 193 carries the competitor count, "128", in its Code field.
        if (n == 193)
            r.Code = QStringLiteral("128");
        bytes += r.encode();
    }
    // The file name must match the code "MS3" passed to Ouvre_Tableau, which gets the folder with
    // a trailing slash.
    QFile file(dir.filePath(QStringLiteral("MS3.TIV")));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void BM_OpenBracketOf128(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!writeClass(dir)) {
        state.SkipWithError("cannot write the draw file");
        return;
    }
    for (auto _ : state) {
        // Each iteration opens the bracket again from the file, so reading the file is part of the
        // timed work.
        auto opened = tableau::Ouvre_Tableau(dir.path() + QStringLiteral("/"), QStringLiteral("MS3"), false);
        if (!opened) {
            state.SkipWithError("cannot open the bracket");
            return;
        }
        benchmark::DoNotOptimize(opened.value().nbCombattants);
    }
}
BENCHMARK(BM_OpenBracketOf128)->Unit(benchmark::kMillisecond);

void BM_RefreshFifteenLabels(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!writeClass(dir)) {
        state.SkipWithError("cannot write the draw file");
        return;
    }
    // Opened once, untimed; the loop below times only the label reads.
    auto opened = tableau::Ouvre_Tableau(dir.path() + QStringLiteral("/"), QStringLiteral("MS3"), false);
    if (!opened) {
        state.SkipWithError("cannot open the bracket");
        return;
    }
    for (auto _ : state) {
        for (int n = 1; n <= 15; ++n) {
            // Records 1 to 15, one read per bracket label.
            auto got = opened.value().file->read(n);
            benchmark::DoNotOptimize(got.ok());
        }
    }
}
BENCHMARK(BM_RefreshFifteenLabels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
