// The scoreboard's fight clock over five minutes of a loaded event loop, and
// the time from Shift+W to the repainted cell.
//
// Drift: the clock runs 5 minutes on a manual clock while every tick comes
// late by busy handlers, repaints and sends (up to 300 ms, some ticks lost);
// the figures are the distance between the moment the clock reached 0:00 and
// the true end, the time left on the stopped clock, and the largest error of
// a shown second. Goal: under 5 ms.
//
// Latency: Shift+W and Shift+Alt+W typed on the offscreen board, each until
// the cell has repainted; median and p99. Goal: p99 under one frame (16 ms).
// Once more with the statistics on, where each press also writes a row, once
// the cell is on screen: done_p99_ms is the time to the row in the file.
#include "bench/offscreen_main.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/scoreboard/scoreboard.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tableau/statistics/statistics_database.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The board's parts, doing nothing: the measures are of the board itself
// (the statistics database is a real one where a benchmark says so).
struct QuietParts {
    struct Sender : tableau::ScoreboardSender {
        void setUpLinks() override {}
        void sendState(const tableau::ScoreboardSnapshot&) override {}
        void sendToCombat() override {}
    } sender;
    struct Rows : tableau::StatisticsWriter {
        platform::Result<qint64> appendRow(const tableau::StatisticsRow&) override { return qint64(0); }
        platform::Status removeRow(qint64) override { return {}; }
    } statistics;
    struct Sound : tableau::EndSound {
        void play(Kind) override {}
    } sound;
    struct PoolSave : tableau::PoolBoutSave {
        platform::Result<QStringList> savePoolBout(const QString&, const QString&, bool) override
        {
            return QStringList();
        }
    } pools;

    tableau::Scoreboard::Services services(tableau::StatisticsWriter* realStatistics = nullptr)
    {
        tableau::Scoreboard::Services s;
        s.sender = &sender;
        s.statistics = realStatistics != nullptr ? realStatistics : &statistics;
        s.sound = &sound;
        s.pools = &pools;
        s.drawFile = [] { return static_cast<common::DrawFile*>(nullptr); };
        return s;
    }
};

tableau::TableauState poolBoutState()
{
    tableau::TableauState state;
    state.settings.gCouleurFond = 255;
    state.classe.gPoidsCategorie = QStringLiteral("-73");
    state.classe.gSystemeTableau = false;
    return state;
}

void BM_FightClockDriftUnderLoad(benchmark::State& run)
{
    double worstEnd = 0;
    double worstLeft = 0;
    double worstShown = 0;
    std::mt19937 random(20240316);
    std::uniform_int_distribution<int> busy(0, 300);
    for (auto _ : run) {
        platform::ManualClock clock;
        tableau::TableauState state = poolBoutState();
        QuietParts parts;
        tableau::Scoreboard board(state, clock, parts.services());
        (void)board.open(300);
        const qint64 started = clock.monotonicMs();
        board.Form_KeyPress(tableau::kCharSpace);
        qint64 now = 0;
        qint64 endAt = 0;
        while (board.clock().running()) {
            const qint64 due = board.clock().msToNextSecond().value_or(1000);
            const qint64 late = busy(random);
            clock.advance(due + late);
            now += due + late;
            // Read while the clock runs: once stopped it no longer tells where
            // its time ran out.
            endAt = board.clock().runOutAt();
            board.clockTick();
            // The second shown against the true time left at this moment.
            const qint64 trueLeft = std::max<qint64>(0, 300000 - now);
            const int trueShown = int((trueLeft + 999) / 1000);
            worstShown = std::max(worstShown, double(std::abs(board.clock().shownSeconds() - trueShown)));
            // Busy handlers between ticks: a repaint, a send, a statistics row.
            board.Label4_MouseDown(1, tableau::MouseButton::Left);
            board.Label4_MouseDown(1, tableau::MouseButton::Right);
        }
        worstEnd = std::max(worstEnd, double(std::abs(endAt - started - 300000)));
        worstLeft = std::max(worstLeft, double(board.clock().remainingMs()));
    }
    run.counters["end_drift_ms"] = worstEnd;
    run.counters["left_at_stop_ms"] = worstLeft;
    run.counters["shown_second_error"] = worstShown;
}
BENCHMARK(BM_FightClockDriftUnderLoad)->Iterations(20);

// Shift+W and Shift+Alt+W typed in turn on a board of `state`, each until the
// cell has repainted.
void measureShiftW(benchmark::State& run, tableau::TableauState& state, const tableau::Scoreboard::Services& services)
{
    platform::ManualClock clock;
    tableau::Scoreboard board(state, clock, services);
    (void)board.open(240);
    tableau::ScoreboardWindow window(board, QSize(1600, 1000));
    window.show();
    QTest::keyClick(&window, Qt::Key_X);
    std::vector<double> samples;
    std::vector<double> written;
    bool up = true;
    for (auto _ : run) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&window, Qt::Key_W, up ? Qt::ShiftModifier : (Qt::ShiftModifier | Qt::AltModifier));
        window.Label4(5)->repaint();
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        // Before the operator's next key the event loop runs: whatever the
        // key left to do (the statistics row) is done then, after the cell
        // is on screen.
        QCoreApplication::processEvents();
        written.push_back(double(timer.nsecsElapsed()) / 1e6);
        up = !up;
    }
    auto percentile = [](std::vector<double>& v, std::size_t per100) {
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, v.size() * per100 / 100)];
    };
    if (!samples.empty()) {
        run.counters["median_ms"] = percentile(samples, 50);
        run.counters["p99_ms"] = percentile(samples, 99);
        run.counters["done_p99_ms"] = percentile(written, 99);
    }
}

void BM_ShiftWToRepaintedCell(benchmark::State& run)
{
    tableau::TableauState state = poolBoutState();
    QuietParts parts;
    measureShiftW(run, state, parts.services());
}
BENCHMARK(BM_ShiftWToRepaintedCell)->Iterations(1000);

// The same with the statistics on: each press first appends its row to
// STAT.mdb (a local file here; a shared disk is slower).
void BM_ShiftWToRepaintedCellWithStatistics(benchmark::State& run)
{
    QTemporaryDir dir;
    {
        auto db = platform::Database::open(dir.filePath(QStringLiteral("STAT.mdb")),
                                           platform::Database::Mode::CreateIfMissing);
        if (!db) {
            run.SkipWithError("STAT.mdb not created");
            return;
        }
        for (const char* sql :
             {"CREATE TABLE DONNEES (Nom TEXT, categ TEXT, poids TEXT, npds TEXT, deleguation TEXT, date TEXT, "
              "time TEXT, nmouvement INTEGER, point TEXT, res TEXT, blanc INTEGER, vainqueur INTEGER, "
              "tour INTEGER, TAPiS TEXT, GAUCHE INTEGER)",
              "CREATE TABLE CLASSE (NUMCLASSE INTEGER, Classe TEXT)",
              "CREATE TABLE MOUVEMENTS (\"N°\" INTEGER, mouvement TEXT, NCLASSE INTEGER)"})
            (void)db.value().exec(QString::fromUtf8(sql));
    }
    tableau::TableauState state = poolBoutState();
    state.settings.gDossierStat = dir.path();
    state.settings.gStatistique = true;
    tableau::StatisticsDatabase statistics(state);
    statistics.Ouvre_Base_Stat();
    if (!state.settings.gStatistique) {
        run.SkipWithError("STAT.mdb not opened");
        return;
    }
    QuietParts parts;
    measureShiftW(run, state, parts.services(&statistics));
}
BENCHMARK(BM_ShiftWToRepaintedCellWithStatistics)->Iterations(300);

}  // namespace

OFFSCREEN_BENCHMARK_MAIN()
