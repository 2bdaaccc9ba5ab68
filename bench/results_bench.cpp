// Imprevo's results of a large competition: 100 finished draws of 64
// competitors, 50 a day. Each iteration reads every draw's places, writes the
// three result text files and builds resultat.mdb with its medal tables, as
// the results window does when it opens. Target: under 100 ms.

#include "common/draw_file.h"
#include "imprevo/results/competition_results.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kDraws = 100;
constexpr int kCompetitors = 64;
constexpr int kClubs = 40;

// Every record of a sheet and its ladders holds a competitor, as a finished
// draw does; the final's loser is linked from record 64.
void writeDraw(const QString& path, int draw)
{
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadWrite);
    if (!file.ok())
        return;
    for (int n = 1; n <= common::tirage_format::kLastHeaderRecord; ++n) {
        common::Enreg_Tirage r;
        if (n <= 192) {
            const int who = (n * 7 + draw) % kCompetitors;
            const int club = (who + draw) % kClubs;
            r.Nom = QStringLiteral("NOM %1 %2").arg(draw).arg(who);
            r.Code = QStringLiteral("C%1").arg(club, 2, 10, QLatin1Char('0'));
            r.Club = QStringLiteral("CLUB %1").arg(club);
            r.Ligue = QStringLiteral("LIGUE");
            r.Grade = QStringLiteral("1D");
        }
        if (n == common::tirage_format::kTitle1Record)
            r.Code = QStringLiteral(" %1").arg(kCompetitors);
        if (n == common::tirage_format::kDrawTimeRecord)
            r.Club = QStringLiteral("09-24-2025");
        if (n == 64)
            r.Liens[5] = 96;
        (void)file.value()->write(n, r);
    }
}

void BM_CompetitionResults(benchmark::State& state)
{
    QTemporaryDir dir;
    QList<QList<common::DrawCategory>> days(imprevo::CompetitionResults::kJours);
    for (int d = 0; d < kDraws; ++d) {
        const QString code = QStringLiteral("%1S%2").arg(d % 2 ? QLatin1Char('M') : QLatin1Char('F')).arg(d);
        const QString path = QDir(dir.path()).filePath(code + QStringLiteral(".tiv"));
        writeDraw(path, d);
        days[d % 2].append({code, QStringLiteral("-%1").arg(50 + d), path,
                            QDir(dir.path()).filePath(code + QStringLiteral(".mdb"))});
    }
    for (auto _ : state) {
        const auto outcome = imprevo::CompetitionResults::build(days, false, dir.path(), QDate(2025, 3, 14));
        if (!outcome.problems.isEmpty())
            state.SkipWithError(outcome.problems.first().message.toStdString().c_str());
        benchmark::DoNotOptimize(outcome.passes.size());
    }
}
BENCHMARK(BM_CompetitionResults)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
