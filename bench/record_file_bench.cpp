// Reading and writing draw-file-sized records: 10,000 records of 91 bytes,
// each write and read taking its record lock as on a shared disk.
#include "platform/record_file.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// 10,000 records of 91 bytes each make a file of about 910,000 bytes.
constexpr int kRecordLength = 91;
constexpr qint64 kRecords = 10000;

std::unique_ptr<platform::RecordFile> openIn(const QTemporaryDir& dir)
{
    auto file = platform::RecordFile::open(dir.filePath(QStringLiteral("MS3.TIV")), kRecordLength,
                                           platform::RecordFile::Mode::ReadWrite);
    // Returns nullptr when the file cannot be opened; both benchmarks then skip.
    return file.ok() ? std::move(file).value() : nullptr;
}

bool writeAll(platform::RecordFile& file)
{
    const QByteArray record(kRecordLength, 'x');
    // Record numbers start at 1 and run to kRecords inclusive; each record is the same 91 bytes of
    // 'x'.
    for (qint64 n = 1; n <= kRecords; ++n) {
        if (!file.write(n, record).ok())
            return false;
    }
    return true;
}

void BM_WriteRecords(benchmark::State& state)
{
    QTemporaryDir dir;
    auto file = openIn(dir);
    if (!file) {
        state.SkipWithError("cannot open the record file");
        return;
    }
    // Every iteration rewrites the same 10,000 records, so the file does not grow after the first
    // pass.
    for (auto _ : state) {
        if (!writeAll(*file)) {
            state.SkipWithError("write failed");
            return;
        }
    }
    // Items per second then reads as records per second.
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond);

void BM_ReadRecords(benchmark::State& state)
{
    QTemporaryDir dir;
    auto file = openIn(dir);
    if (!file) {
        state.SkipWithError("cannot open the record file");
        return;
    }
    // The records are written once, before timing, so the timed loop only reads records that
    // exist.
    if (!writeAll(*file)) {
        state.SkipWithError("write failed");
        return;
    }
    for (auto _ : state) {
        for (qint64 n = 1; n <= kRecords; ++n) {
            auto read = file->read(n);
            if (!read.ok()) {
                state.SkipWithError("read failed");
                return;
            }
            // Keeps the read bytes in use so the read is not optimised away.
            benchmark::DoNotOptimize(read.value().bytes.constData());
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
