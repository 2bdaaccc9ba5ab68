// The scoreboard's datagrams and the technique window's view of STAT.mdb.
//
// Message rate: both messages of one state built and sent to two receivers
// on this computer, pairs per second. Goal: 10,000 pairs a second.
//
// View query: the rows of one competitor in one fight read from a DONNEES of
// 10,000 and 100,000 rows (every fight of a big event, 20 rows each). Goal:
// under 50 ms each.
#include "tableau/scoreboard/scoreboard_network.h"
#include "tableau/statistics/statistics_database.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUdpSocket>

namespace {

void BM_MessagePairs(benchmark::State& bench)
{
    QUdpSocket chrono, affichage;
    // Port 0 lets the system pick a free port on the loopback address; localPort() then gives the
    // chosen port.
    chrono.bind(QHostAddress::LocalHost, 0);
    affichage.bind(QHostAddress::LocalHost, 0);
    tableau::TableauState state;
    state.settings.gTapis = QStringLiteral("1");
    state.settings.gPosteChrono = QStringLiteral("127.0.0.1");
    state.settings.gPosteAffichage = QStringLiteral("127.0.0.1");
    platform::HostNameCache names;
    // The sender is given each receiver's bound port less one, with 199 between them. Both hosts
    // are 127.0.0.1.
    tableau::NetworkScoreboardSender sender(state, names,
                                           {chrono.localPort() - 1, 199, affichage.localPort() - 1});
    sender.setUpLinks();
    tableau::ScoreboardSnapshot s;
    s.tapis = QStringLiteral("1");
    s.codeCategorie = QStringLiteral("MS3");
    s.nom1 = QStringLiteral("DURAND LUC          ");
    s.nom2 = QStringLiteral("PETIT MARC          ");
    s.code1 = QStringLiteral("NOR");
    s.code2 = QStringLiteral("SUD");
    s.scoreBlanc = QStringLiteral("0102 ");
    s.scoreCouleur = QStringLiteral("00101");
    int second = 0;
    for (auto _ : bench) {
        // Three digits counting down from 240: second 0 gives "240", second 239 gives "001", and
        // second 240 gives "240" again.
        s.horloge = QStringLiteral("%1").arg(240 - second % 240, 3, 10, QLatin1Char('0'));
        sender.sendState(s);
        ++second;
        // The receivers keep up, as the mat's computers would.
        if (second % 64 == 0) {
            // Every 64th send, all pending datagrams on both sockets are read and dropped.
            while (chrono.hasPendingDatagrams())
                chrono.receiveDatagram(0);
            while (affichage.hasPendingDatagrams())
                affichage.receiveDatagram(0);
        }
    }
    // kIsRate divides the iteration count by the elapsed time. With UseRealTime that time is
    // wall-clock time, giving state pairs sent per second.
    bench.counters["pairs_per_s"] = benchmark::Counter(double(bench.iterations()), benchmark::Counter::kIsRate);
    // Failed sends on both links, summed; a non-zero count means some datagrams were never sent.
    bench.counters["failed"] = sender.chrono().counts().failed + sender.affichage().counts().failed;
}
BENCHMARK(BM_MessagePairs)->UseRealTime();

void BM_FightView(benchmark::State& bench)
{
    // 10,000 or 100,000 rows from Arg.
    const int rows = int(bench.range(0));
    QTemporaryDir dir;
    {
        auto db = platform::Database::open(dir.filePath("STAT.mdb"), platform::Database::Mode::CreateIfMissing);
        for (const char* sql :
             {"CREATE TABLE DONNEES (Nom TEXT, categ TEXT, poids TEXT, npds TEXT, deleguation TEXT, date TEXT, "
              "time TEXT, nmouvement INTEGER, point TEXT, res TEXT, blanc INTEGER, vainqueur INTEGER, "
              "tour INTEGER, TAPiS TEXT, GAUCHE INTEGER)",
              "CREATE TABLE CLASSE (NUMCLASSE INTEGER, Classe TEXT)",
              "CREATE TABLE MOUVEMENTS (\"N°\" INTEGER, mouvement TEXT, NCLASSE INTEGER)",
              "INSERT INTO MOUVEMENTS VALUES (1, 'Seoi nage', 1), (11, 'Uchi mata', 2)"})
            (void)db.value().exec(QString::fromUtf8(sql));
        (void)db.value().transaction([&]() -> platform::Status {
            // All inserts run in one transaction. The first insert that fails returns its status
            // and ends the loop.
            for (int i = 0; i < rows; ++i) {
                // 20 rows a fight, two competitors a fight.
                const int fight = i / 20;
                // Rows i to i + 19 with the same i / 20 belong to one fight. Even rows name
                // competitor 2 × fight and odd rows 2 × fight + 1, padded to 20 characters. For
                // example, i = 45 is fight 2, "JUDOKA 5".
                const QString nom = QStringLiteral("JUDOKA %1").arg(2 * fight + i % 2).leftJustified(20);
                // Every third row has movement 11 and the others 0; the round is fight % 128, so
                // round numbers repeat every 128 fights.
                if (auto s = db.value().exec(
                        QStringLiteral("INSERT INTO DONNEES (Nom, categ, poids, time, nmouvement, point, res, tour) "
                                       "VALUES (?, 'MS', '-73', ?, ?, 'Waza', '0100 ', ?)"),
                        {nom, tableau::statisticsTime(i % 240), i % 3 == 0 ? 11 : 0, fight % 128});
                    !s)
                    return s;
            }
            return {};
        });
    }
    tableau::TableauState state;
    state.settings.gDossierStat = dir.path();
    auto db = tableau::StatisticsDatabase::openForTechniques(state);
    // The middle fight. For example, 10,000 rows give fight 250, "JUDOKA 500" and round 122; the
    // rows named after that competitor are the even rows from 5,000 to 5,018.
    const int fight = rows / 20 / 2;
    const QString nom = QStringLiteral("JUDOKA %1").arg(2 * fight).leftJustified(20);
    qsizetype found = 0;
    for (auto _ : bench) {
        auto got = db.value().fightRows(QStringLiteral("MS"), QStringLiteral("-73"), nom, fight % 128);
        // -1 when the query fails, so a failed run is visible in rows_found.
        found = got.ok() ? got.value().size() : -1;
        benchmark::DoNotOptimize(found);
    }
    bench.counters["rows_found"] = double(found);
}
BENCHMARK(BM_FightView)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

// Like BENCHMARK_MAIN, but with a QCoreApplication made first: the sockets and the database need
// one, and no widgets or platform are needed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
