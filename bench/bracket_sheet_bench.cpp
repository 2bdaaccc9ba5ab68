// The printed bracket sheet: a full bracket of 128 (two sheets, double
// repechage, every fight decided) written to a PDF. Goal: under 200 ms.

#include "bench/offscreen_main.h"
#include "platform/print/pdf_backend.h"
#include "tableau/sheets/bracket_sheet_printer.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Every text field is filled, so each slot prints as a full line; Code cycles through C0 to C9 by
// n % 10, and the fixed scores mark each fight as decided.
common::Enreg_Tirage named(int n)
{
    common::Enreg_Tirage r;
    r.Code = QStringLiteral("C%1").arg(n % 10);
    r.Ligue = QStringLiteral("LIGUE");
    r.Club = QStringLiteral("CLUB %1").arg(n);
    r.Nom = QStringLiteral("COMPETITOR %1").arg(n);
    r.Grade = QStringLiteral("1D");
    r.Score1 = QStringLiteral("1000");
    r.Score2 = QStringLiteral("0001H");
    r.Texte = QStringLiteral("seoi nage");
    return r;
}

void BM_BracketSheet128ToPdf(benchmark::State& state)
{
    tableau::BracketSheetInput input;
    // Records 1 to 201 and 301 to 492 are filled; records 202 to 300 stay default.
    for (int n = 1; n <= 201; ++n)
        input.records.set(n, named(n));
    for (int n = 301; n <= 492; ++n)
        input.records.set(n, named(n));
    common::Enreg_Tirage count;
    count.Code = QStringLiteral("128");
    // Set after the loop, so it replaces the named record 193 with one that holds only the count
    // "128".
    input.records.set(193, count);
    input.settings = {false, true, false, true, tableau::RepechageTables::Double};
    input.titre1 = QStringLiteral("Championnat");
    input.titre2 = QStringLiteral("Paris");
    input.poidsCategorie = QStringLiteral("-73");
    QTemporaryDir dir;
    // Gives each iteration its own PDF name (MS0.pdf, MS1.pdf, ...), so no run writes over an
    // earlier run's file.
    int i = 0;
    for (auto _ : state) {
        platform::PdfBackend backend(dir.filePath(QStringLiteral("MS%1.pdf").arg(i++)), QStringLiteral("MS"));
        platform::PageCanvas canvas(backend);
        const tableau::PrintOutcome outcome = tableau::BracketSheetPrinter(canvas, input).print();
        // The error is recorded but the loop goes on to the next iteration.
        if (!outcome.complete())
            state.SkipWithError("the sheet did not print");
    }
}
BENCHMARK(BM_BracketSheet128ToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

OFFSCREEN_BENCHMARK_MAIN()
