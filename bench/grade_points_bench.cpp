// The full grade-points recap of a 128-competitor draw file, every fight of
// both sheets played and counted, read and printed to a PDF file. Goal:
// under 100 ms.
#include "common/arbre_tableau.h"
#include "common/draw_file.h"
#include "platform/print/page_canvas.h"
#include "platform/print/pdf_backend.h"
#include "tableau/reports/bracket_tours.h"
#include "tableau/reports/grade_points.h"
#include "tableau/reports/grade_points_pages.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

namespace tree = common::Arbre_Tableau;

// Clubs cycle over 17 values and grades over 0D to 3D by n % 4: n = 5 gives club "CLUB 5" and
// grade "1D".
common::Enreg_Tirage competitor(int n)
{
    common::Enreg_Tirage r;
    r.Code = QStringLiteral("IDF");
    r.Ligue = QStringLiteral("ILE");
    r.Club = QStringLiteral("CLUB %1").arg(n % 17);
    r.Nom = QStringLiteral("COMPETITEUR %1").arg(n);
    r.Grade = QString::number(n % 4) + QStringLiteral("D");
    return r;
}

// Every node of both sheets holds the winner of its lower child, linked to
// the upper child it beat.
bool writeDraw(const QString& path)
{
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadWrite);
    if (!file.ok())
        return false;
    common::DrawFile& draw = *file.value();
    common::Enreg_Tirage header;
    header.Code = QStringLiteral("128");
    // `ok` gathers every write's result; once false, the && skips the remaining writes.
    bool ok = draw.write(common::tirage_format::kTitle1Record, header).ok();
    for (int sheet = 1; sheet <= 2; ++sheet) {
        const int base = tree::base(sheet);
        for (int t = 1; t <= tree::kSlotsPerSheet; ++t)
            ok = ok && draw.write(tree::slotRecord(base, t), competitor(t + 64 * (sheet - 1))).ok();
        // Tours run in order because each node copies its lower child, which is a slot for tour 1
        // and a node written in the previous tour after that.
        for (int tour = 1; tour <= tableau::bracket_tours::kMainTours; ++tour) {
            for (int node : tableau::bracket_tours::mainTourNodes(base, tour)) {
                const int offset = node - base;
                // Read back from the file; a failed read ends the write at once with false.
                auto lower = draw.read(base + tree::lowerChild(offset));
                if (!lower.ok())
                    return false;
                common::Enreg_Tirage winner = lower.value().record;
                // Links are cleared, then only the entry for this tour names the upper child's
                // record, the competitor this winner beat.
                winner.Liens = {};
                winner.Liens[tour - 1] = qint16(base + tree::upperChild(offset));
                // Score1 alternates with the tour: odd tours get "1000 ", even tours "0100 ".
                winner.Score1 = tour % 2 ? QStringLiteral("1000 ") : QStringLiteral("0100 ");
                winner.Score2 = QStringLiteral("0000 ");
                ok = ok && draw.write(node, winner).ok();
            }
        }
    }
    return ok;
}

void BM_PrintedRecap128(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString drawPath = dir.filePath(QStringLiteral("MS3.TIV"));
    if (!writeDraw(drawPath)) {
        state.SkipWithError("cannot write the draw file");
        return;
    }
    // Opened read-only once; each iteration reads the fights and prints them.
    auto file = common::DrawFile::open(drawPath, common::DrawFile::Mode::ReadOnly);
    if (!file.ok()) {
        state.SkipWithError("cannot open the draw file");
        return;
    }
    const QString pdfPath = dir.filePath(QStringLiteral("MS3 points.pdf"));
    qsizetype counted = 0;
    for (auto _ : state) {
        auto fights = tableau::grade_points::read(*file.value());
        if (!fights.ok()) {
            state.SkipWithError("cannot read the draw file");
            return;
        }
        counted = fights.value().size();
        {
            platform::PdfBackend pdf(pdfPath, QStringLiteral("MS3 points"));
            platform::PageCanvas canvas(pdf);
            if (!tableau::grade_points::printRecap(canvas, {QStringLiteral("Tableau"), QStringLiteral("-73")},
                                                   fights.value())) {
                state.SkipWithError("the print failed");
                return;
            }
        }
        // A PDF already there would be kept aside under another name.
        state.PauseTiming();
        // Removal is untimed, so each iteration starts with no PDF at that path.
        QFile::remove(pdfPath);
        state.ResumeTiming();
    }
    // The count from the last iteration.
    state.counters["fights"] = double(counted);
}
BENCHMARK(BM_PrintedRecap128)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless one is already chosen, so the benchmark runs without a
    // display; the QGuiApplication lives for every benchmark's run.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
