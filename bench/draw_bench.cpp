// One draw of a weight class with heavy separation: few large clubs, each
// with its placings 1 and 2, and four seeds numbered 1 to 4 in four clubs.
// Each iteration is one whole draw (every refused attempt included); the
// counters give the median and 99th percentile of the time of a draw and of
// its number of attempts.

#include "enrolda/draw/weight_class_draw.h"
#include "platform/seeded_random_source.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using enrolda::WeightClassDraw;

// Club sizes: as few clubs as the limit of 20 members allows, at least four.
void fillHeavy(WeightClassDraw& t, int competitors)
{
    const int clubs = std::max(4, (competitors + WeightClassDraw::kMaxMembres - 1) / WeightClassDraw::kMaxMembres);
    for (int i = 0; i < competitors; ++i) {
        const int g = i % clubs + 1;
        const int m = ++t.gEffectifGroupe[g];
        t.gNbGroupes = std::max(t.gNbGroupes, g);
        t.gCleGroupe[g] = QStringLiteral("CLUB %1").arg(g).leftJustified(15);
        t.gCodeGroupe[g] = t.gCleGroupe[g];
        t.gClubMembre[g][m] = t.gCleGroupe[g];
        t.gLigueMembre[g][m] = QStringLiteral("LIGUE").leftJustified(10);
        t.gNomMembre[g][m] = QStringLiteral("NOM %1").arg(i).leftJustified(20);
        t.gGradeMembre[g][m] = QStringLiteral("1D");
        t.gXTypeMembre[g][m] = QStringLiteral("Q");
        t.gPIMembre[g][m] = m <= 2 ? m : 3;
        // The third member of the first four clubs is seeded 1 to 4.
        t.gPNMembre[g][m] = (m == 3 && g <= 4) ? g : 0;
    }
    t.gMethodeTetes = competitors >= 12 ? WeightClassDraw::MethodeParNumero : WeightClassDraw::MethodeSansTetes;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * double(values.size() - 1) + 0.5);
    return values[index];
}

void BM_Draw(benchmark::State& state)
{
    const int competitors = int(state.range(0));
    auto draw = std::make_unique<WeightClassDraw>();
    fillHeavy(*draw, competitors);
    platform::SeededRandomSource random(competitors);
    std::vector<double> micros;
    std::vector<double> attempts;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        const auto drawn = draw->Tirage_Au_Sort(random);
        const qint64 nanos = timer.nsecsElapsed();
        if (!drawn.ok()) {
            state.SkipWithError(drawn.error().message.toStdString().c_str());
            return;
        }
        micros.push_back(double(nanos) / 1000.0);
        attempts.push_back(drawn.value());
        benchmark::DoNotOptimize(draw->gTableauPlaces.data());
    }
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
    state.counters["median_attempts"] = percentile(attempts, 0.5);
    state.counters["p99_attempts"] = percentile(attempts, 0.99);
    state.counters["max_attempts"] = *std::max_element(attempts.begin(), attempts.end());
}
BENCHMARK(BM_Draw)->Arg(16)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
