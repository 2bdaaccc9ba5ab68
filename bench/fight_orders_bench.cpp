// Imprevo's fight orders in the middle of a large competition: 100 draws of
// 64 competitors (or of 128, on two sheets) whose first round is fought,
// spread over the boxes of the four mats. Each iteration writes every mat's
// fight order of all five phases with the fight numbers written into the
// draws, as the mat buttons do. The draws are put back as they were before
// each iteration (untimed), so every run writes its numbers. Target: under
// 100 ms in all.

#include "common/arbre_tableau.h"
#include "common/draw_file.h"
#include "imprevo/fight_orders/mat_dispatch.h"
#include "platform/dbf_table.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

namespace tree = common::Arbre_Tableau;

constexpr int kDraws = 100;
constexpr int kClubs = 40;
constexpr char kAges[] = "SJCMBE";

// MS1 .. MS9, MJ1 .. : the weight digit is the code's third character.
QString drawCode(int draw)
{
    const int weight = draw % 9 + 1;
    const int group = draw / 9;
    const QChar sex = group % 2 ? QLatin1Char('F') : QLatin1Char('M');
    return QStringLiteral("%1%2%3").arg(sex).arg(QLatin1Char(kAges[group / 2])).arg(weight);
}

common::Enreg_Tirage competitor(int draw, int who)
{
    const int club = (who + draw) % kClubs;
    common::Enreg_Tirage r;
    r.Nom = QStringLiteral("NOM %1 %2").arg(draw).arg(who);
    r.Code = QStringLiteral("C%1").arg(club, 2, 10, QLatin1Char('0'));
    r.Club = QStringLiteral("CLUB %1").arg(club);
    r.Ligue = QStringLiteral("LIGUE");
    r.Grade = QStringLiteral("1D");
    return r;
}

// Every slot holds a competitor and every first-round fight its winner, on
// each sheet of the draw.
bool writeDraw(const QString& path, int draw, int competitors)
{
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadWrite);
    if (!file.ok())
        return false;
    const int sheets = tree::sheetCount(competitors);
    const int last = sheets == 1 ? common::tirage_format::kLastHeaderRecord
                                 : tree::base(2) + tree::kLastRepechageOffset;
    for (int n = 1; n <= last; ++n) {
        common::Enreg_Tirage r;
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            const int o = n - tree::base(sheet);
            if (o < 1 || o > tree::kLastTreeOffset)
                continue;
            const int who = (sheet - 1) * tree::kSlotsPerSheet + o / 2;
            const int level = tree::level(o);
            if (level == 0)
                r = competitor(draw, who);
            else if (level == 1)
                r = competitor(draw, (sheet - 1) * tree::kSlotsPerSheet + tree::lowerChild(o) / 2);
        }
        if (n == common::tirage_format::kTitle1Record)
            r.Code = QStringLiteral("%1").arg(competitors, 3);
        if (n == common::tirage_format::kDrawTimeRecord)
            r.Club = QStringLiteral("09-24-2025");
        if (!file.value()->write(n, r))
            return false;
    }
    return true;
}

bool writeWeightTable(const QString& systemFolder)
{
    const QString path = QDir(systemFolder).filePath(QStringLiteral("catpoids.dbf"));
    if (!platform::DbfTable::create(path,
                                    {{QStringLiteral("SEXE"), 'C', 1},
                                     {QStringLiteral("AGE"), 'C', 1},
                                     {QStringLiteral("PDS"), 'C', 2},
                                     {QStringLiteral("POIDS"), 'C', 4},
                                     {QStringLiteral("TEMPSMINUT"), 'C', 2},
                                     {QStringLiteral("TEMPSSECON"), 'C', 2}},
                                    QDate(2025, 9, 1)))
        return false;
    auto table = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadWrite);
    if (!table)
        return false;
    for (const QChar sex : {QLatin1Char('M'), QLatin1Char('F')}) {
        for (const char age : QByteArray(kAges)) {
            for (int weight = 1; weight <= 9; ++weight) {
                if (!table.value().append({sex, QChar::fromLatin1(age), QString::number(weight),
                                           QStringLiteral("-%1").arg(50 + 5 * weight), QStringLiteral("4"),
                                           QStringLiteral("00")}))
                    return false;
            }
        }
    }
    return true;
}

void BM_FightOrdersOfAllMats(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString competition = QDir(dir.path()).filePath(QStringLiteral("competition"));
    const QString system = QDir(dir.path()).filePath(QStringLiteral("system"));
    QDir().mkpath(competition);
    QDir().mkpath(system);
    if (!writeWeightTable(system)) {
        state.SkipWithError("catpoids.dbf not written");
        return;
    }
    QList<QPair<QString, QByteArray>> draws;
    for (int d = 0; d < kDraws; ++d) {
        const QString path = QDir(competition).filePath(drawCode(d) + QStringLiteral(".tiv"));
        QFile file(path);
        if (!writeDraw(path, d, int(state.range(0))) || !file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("draw not written");
            return;
        }
        draws.append({path, file.readAll()});
    }

    imprevo::MainWindowBoxes boxes;
    for (int k = 0; k < imprevo::MainWindowBoxes::kTapis; ++k) {
        boxes.nomTapis[k] = QStringLiteral("Tapis %1").arg(k + 1);
        boxes.premierNumero[k] = QStringLiteral("1");
    }
    boxes.phase = imprevo::Phase::Toutes;
    boxes.combatSurTableau = true;
    const imprevo::WorkingFolder folder(competition);
    constexpr int kBoxes = imprevo::MainWindowBoxes::kCasesParTapis;

    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& [path, bytes] : draws) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
                state.SkipWithError("draw not put back");
            // On the disk before the clock runs: the fight-order files'
            // own flush would otherwise wait for these bytes too.
            ::fdatasync(file.handle());
        }
        state.ResumeTiming();
        imprevo::MatDispatchState dispatch;
        for (int first = 0, run = 0; first < kDraws; first += kBoxes, ++run) {
            const int mat = run % imprevo::MainWindowBoxes::kTapis;
            for (int j = 0; j < kBoxes; ++j)
                boxes.tapis[mat * kBoxes + j] = first + j < kDraws ? drawCode(first + j) : QString();
            const imprevo::FightOrderReport report = imprevo::dispatchMat(boxes, 0, mat, folder, system, dispatch);
            if (report.path.isEmpty() || !report.missingCodes.isEmpty() || !report.problems.isEmpty())
                state.SkipWithError("fight order not written whole");
        }
    }
}
BENCHMARK(BM_FightOrdersOfAllMats)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
