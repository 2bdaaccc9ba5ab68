// The printed pool sheets: 16 pools of 4, every bout recorded, written to a
// PDF (8 pages). Goal: under 200 ms.

#include "bench/offscreen_main.h"
#include "platform/print/pdf_backend.h"
#include "tableau/sheets/pool_sheet_printer.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_PoolSheets16x4ToPdf(benchmark::State& state)
{
    tableau::PoolSheetInput input;
    input.titre = common::Fichier_Titre{QStringLiteral("Open"), QStringLiteral("Lyon")};
    input.poidsCategorie = QStringLiteral("-52");
    // 16 pools of 4 members. Member i gets one bout against each of the other three, listed from 4
    // down, all scored "1000 ". For example, member 2 has bouts against 4, 3 and 1.
    for (int p = 1; p <= 16; ++p) {
        tableau::PoolSheetPool pool;
        pool.numero = QString::number(p);
        pool.lastPlace = QStringLiteral("4");
        pool.fightOrder = QStringLiteral(": 1x2 - 3x4 - 1x3 - 2x4 - 1x4 - 2x3 ");
        for (int i = 1; i <= 4; ++i) {
            pool.members.append({QStringLiteral("IR"), QStringLiteral("LIGUE"), QStringLiteral("NAME %1 %2").arg(p).arg(i),
                                 QStringLiteral("CLUB %1").arg(i), QStringLiteral("1D"), QStringLiteral("2"),
                                 QStringLiteral("20"), QString::number(i)});
            QList<tableau::PoolSheetBout> bouts;
            for (int a = 4; a >= 1; --a) {
                if (a != i)
                    bouts.append({QString::number(a), QStringLiteral("1000 ")});
            }
            pool.bouts.append(bouts);
        }
        input.pools.append(pool);
    }
    // The input and the folder are built once, outside the timed loop. Each iteration prints to a
    // new file (MS0.pdf, MS1.pdf, …), so no iteration overwrites another's PDF.
    QTemporaryDir dir;
    int i = 0;
    for (auto _ : state) {
        platform::PdfBackend backend(dir.filePath(QStringLiteral("MS%1.pdf").arg(i++)), QStringLiteral("MS"));
        platform::PageCanvas canvas(backend);
        const tableau::PrintOutcome outcome = tableau::PoolSheetPrinter(canvas, input).print();
        // A sheet set that is not complete marks the run as failed, but the loop still goes on.
        if (!outcome.complete())
            state.SkipWithError("the sheets did not print");
    }
}
BENCHMARK(BM_PoolSheets16x4ToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

OFFSCREEN_BENCHMARK_MAIN()
