// A category file of 10,000 competitors: appending them one by one (each
// append a complete, consistent write as on a shared disk), reading them all
// in one pass, and reading them row by row.
#include "platform/dbf_table.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <optional>

namespace {

// Rows written by fullTable and expected by each read benchmark.
constexpr int kRows = 10000;

// 21 fields, in the same order as the 21 values competitor() returns; DATENAIS is the only date
// field and gets the eight-character "19990412".
const QList<platform::DbfField> kCategoryFields = {
    {"PDS", 'C', 2, 0},      {"GROUPE", 'C', 1, 0},    {"NBGROUPE", 'C', 2, 0}, {"DEP", 'C', 2, 0},
    {"QUOTA", 'C', 3, 0},    {"BONUS", 'C', 2, 0},     {"IR", 'C', 3, 0},       {"LIGUE", 'C', 10, 0},
    {"CLUB", 'C', 15, 0},    {"NOM", 'C', 20, 0},      {"GRADE", 'C', 2, 0},    {"PI", 'C', 2, 0},
    {"PN", 'C', 2, 0},       {"XTYPE", 'C', 1, 0},     {"AGE", 'C', 1, 0},      {"SEXE", 'C', 1, 0},
    {"DATENAIS", 'D', 8, 0}, {"NLICENCE", 'C', 16, 0}, {"NPOIDS", 'C', 4, 0},   {"controle", 'C', 1, 0},
    {"PLACE", 'C', 1, 0},
};

// PDS cycles from 1 to 9 as n % 9 + 1 (n = 10 gives "2"); the name holds a non-ASCII letter, and
// only NOM and NLICENCE differ from row to row besides PDS.
QStringList competitor(int n)
{
    return {QString::number(n % 9 + 1), "", "", "75", "0", "50", "IDF", "PARIS", "JC PARIS 15",
            QStringLiteral("NOM%1 Prénom").arg(n), "1D", "3", "0", "Q", "S", "M", "19990412",
            QStringLiteral("M%1").arg(n), "-73", "", ""};
}

// An empty category file in `dir`, or nothing when it cannot be made.
std::optional<platform::DbfTable> emptyTable(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    if (!platform::DbfTable::create(path, kCategoryFields, QDate(2024, 1, 1)).ok())
        return std::nullopt;
    // Opened for writing, since every caller appends rows to it.
    auto opened = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadWrite);
    if (!opened.ok())
        return std::nullopt;
    return std::move(opened).value();
}

// When emptyTable fails, the loop condition stops at once and the empty optional is returned; a
// failed append also gives nothing, so a present result always holds all 10,000 rows.
std::optional<platform::DbfTable> fullTable(const QTemporaryDir& dir)
{
    auto table = emptyTable(dir, QStringLiteral("FULL.DBF"));
    for (int n = 0; table && n < kRows; ++n) {
        if (!table->append(competitor(n)).ok())
            return std::nullopt;
    }
    return table;
}

void BM_AppendRows(benchmark::State& state)
{
    QTemporaryDir dir;
    // Built once before the timed loop, so building the QStringLists is not measured.
    const QList<QStringList> rows = [] {
        QList<QStringList> all;
        for (int n = 0; n < kRows; ++n)
            all.append(competitor(n));
        return all;
    }();
    int round = 0;
    for (auto _ : state) {
        // Creating the file is untimed; each round gets a new name (T0.DBF, T1.DBF, ...) so every
        // iteration appends into an empty table.
        state.PauseTiming();
        auto table = emptyTable(dir, QStringLiteral("T%1.DBF").arg(round++));
        state.ResumeTiming();
        if (!table) {
            state.SkipWithError("cannot create the table");
            return;
        }
        for (const QStringList& row : rows) {
            if (!table->append(row).ok()) {
                state.SkipWithError("append failed");
                return;
            }
        }
    }
    // Iterations times 10,000, so the report shows rows per second.
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_AppendRows)->Unit(benchmark::kMillisecond);

void BM_ReadAllRows(benchmark::State& state)
{
    QTemporaryDir dir;
    auto table = fullTable(dir);
    if (!table) {
        state.SkipWithError("cannot fill the table");
        return;
    }
    for (auto _ : state) {
        int count = 0;
        // The callback counts each row; the check below then requires all 10,000 to have been
        // visited.
        const auto read = table->forEachRow([&count](int, const QStringList& values) {
            benchmark::DoNotOptimize(values);
            ++count;
            return true;
        });
        if (!read.ok() || count != kRows) {
            state.SkipWithError("read failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadAllRows)->Unit(benchmark::kMillisecond);

void BM_ReadRowByRow(benchmark::State& state)
{
    QTemporaryDir dir;
    auto table = fullTable(dir);
    if (!table) {
        state.SkipWithError("cannot fill the table");
        return;
    }
    for (auto _ : state) {
        for (int n = 0; n < kRows; ++n) {
            // Rows are indexed from 0 to kRows - 1, one read per call.
            auto row = table->row(n);
            if (!row.ok()) {
                state.SkipWithError("read failed");
                return;
            }
            benchmark::DoNotOptimize(row.value());
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadRowByRow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
