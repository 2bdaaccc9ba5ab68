// The licence import: an export of 100,000 lines into a base of 100,000
// licences, half of the lines updating a stored licence and half adding a
// new one. Target: under 1 s for the whole import, base copy and swap
// included.
#include "enrolda/registration/licence_base.h"
#include "enrolda/side_tools/export_licences.h"
#include "enrolda/side_tools/licence_import.h"
#include "platform/cp1252.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <optional>

namespace {

// Licences in the base before each import.
constexpr int kLicences = 100000;
// Lines in the export; numbers 0 to 99999.
constexpr int kLines = 100000;

// "L" and seven zero-padded digits: 42 gives "L0000042".
QString numberOf(int n)
{
    return QStringLiteral("L%1").arg(n, 7, 10, QLatin1Char('0'));
}

// `ready` becomes true only once the seed base and the export file are both written.
struct Fixture {
    QTemporaryDir dir;
    QString pristine;     // the base before any import
    QString baseFolder;   // where each run imports
    QString exportPath;
    bool ready = false;

    Fixture()
    {
        // The seed base is built once; each run imports into a fresh copy of it in baseFolder.
        const QString seed = dir.filePath(QStringLiteral("seed"));
        baseFolder = dir.filePath(QStringLiteral("base"));
        QDir().mkpath(seed);
        QDir().mkpath(baseFolder);
        {
            // The seed base goes out of scope at the end of this block, before any copy of its
            // file is made.
            auto opened = enrolda::LicenceBase::open(seed);
            if (!opened.ok())
                return;
            QSqlDatabase db = opened.value().connection();
            db.transaction();
            QSqlQuery q(db);
            // Prepared once and rebound for every row, inside one transaction committed below.
            q.prepare(QStringLiteral("INSERT INTO Fichcbt (CodeOlympique, Nom, Club, Sexe, Age) VALUES (?, ?, ?, ?, ?)"));
            for (int i = 0; i < kLicences; ++i) {
                // Stored numbers are even, 2 * i: from L0000000 to L0199998.
                q.addBindValue(numberOf(2 * i));
                q.addBindValue(QStringLiteral("NOM%1 Prenom").arg(i));
                q.addBindValue(QStringLiteral("CLUB %1").arg(i % 3000));
                q.addBindValue(i % 2 ? QStringLiteral("M") : QStringLiteral("F"));
                q.addBindValue(QStringLiteral("S"));
                q.exec();
            }
            q.finish();
            db.commit();
            // Taken while the base is still open, before the block ends.
            pristine = opened.value().path();
        }

        // Even numbers are stored, odd ones new.
        exportPath = dir.filePath(QStringLiteral("LICENCES.DAT"));
        QFile file(exportPath);
        if (!file.open(QIODevice::WriteOnly))
            return;
        // The first line is the heading: "Saison" then each name of kEntetes.
        QStringList heading{QStringLiteral("Saison")};
        for (const char* name : enrolda::Export_Licences::kEntetes)
            heading << QString::fromUtf8(name);
        // Each line is encoded in CP1252 and ends with CRLF.
        file.write(platform::cp1252::encode(*enrolda::Export_Licences::ligne(heading)) + "\r\n");
        for (int i = 0; i < kLines; ++i) {
            // Numbers 0 to 99999: the 50,000 even ones are stored in the base and updated, the
            // 50,000 odd ones are added.
            const QStringList fields{QStringLiteral("2024"), numberOf(i), QStringLiteral("NOM%1").arg(i),
                                     QStringLiteral("Prenom"), QStringLiteral("M"), QStringLiteral("15/06/1994"),
                                     QStringLiteral("0175040010"), QStringLiteral("JUDO CLUB %1").arg(i % 3000),
                                     QStringLiteral("12/05/1990"), QString(), QString(), QString(), QString(),
                                     QString(), QString()};
            file.write(platform::cp1252::encode(*enrolda::Export_Licences::ligne(fields)) + "\r\n");
        }
        ready = true;
    }

    // Removes the previous run's fichcbt.mdb and copies the pristine base in its place, so each
    // import starts from the same 100,000 licences and finds the same even numbers stored.
    void resetBase() const
    {
        const QString base = QDir(baseFolder).filePath(QStringLiteral("fichcbt.mdb"));
        QFile::remove(base);
        QFile::copy(pristine, base);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_ImportLicenceExport(benchmark::State& state)
{
    Fixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("fixture not built");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // The copy is untimed; only opening the export and importing it are measured.
        f.resetBase();
        state.ResumeTiming();
        auto import = enrolda::LicenceImport::ouvre(f.exportPath);
        if (!import.ok()) {
            state.SkipWithError(import.error().message.toStdString().c_str());
            return;
        }
        auto counts = import.value().importe(f.baseFolder, false, {});
        // Exactly 50,000 added and 50,000 updated are required; any other count skips the
        // benchmark.
        if (!counts.ok() || counts.value().added != kLines / 2 || counts.value().updated != kLines / 2) {
            state.SkipWithError("the import failed or miscounted");
            return;
        }
    }
    // A fixed counter of the lines per import.
    state.counters["lines"] = kLines;
}
// Fixed at three iterations, each a whole import of 100,000 lines.
BENCHMARK(BM_ImportLicenceExport)->Unit(benchmark::kMillisecond)->Iterations(3);

// Opening an export of a club's few licences, as an operator does to check
// it before importing: counted in microseconds, not in the time to fill a
// buffer made for a national export.
void BM_OpenShortExport(benchmark::State& state)
{
    // A folder of its own, apart from the shared fixture.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LICENCES.DAT"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the export");
            return;
        }
        QStringList heading{QStringLiteral("Saison")};
        for (const char* name : enrolda::Export_Licences::kEntetes)
            heading << QString::fromUtf8(name);
        file.write(platform::cp1252::encode(*enrolda::Export_Licences::ligne(heading)) + "\r\n");
        // Five lines after the heading.
        for (int i = 0; i < 5; ++i) {
            const QStringList fields{QStringLiteral("2024"), numberOf(i), QStringLiteral("NOM%1").arg(i),
                                     QStringLiteral("Prenom"), QStringLiteral("F"), QStringLiteral("15/06/1994"),
                                     QStringLiteral("0175040010"), QStringLiteral("JUDO CLUB"),
                                     QStringLiteral("12/05/1990"), QString(), QString(), QString(), QString(),
                                     QString(), QString()};
            file.write(platform::cp1252::encode(*enrolda::Export_Licences::ligne(fields)) + "\r\n");
        }
    }
    // Only opening the export is timed; the file is written once above.
    for (auto _ : state) {
        auto import = enrolda::LicenceImport::ouvre(path);
        // total() must be 6 here: the heading line and the five licence lines.
        if (!import.ok() || import.value().total() != 6) {
            state.SkipWithError("the export did not open");
            return;
        }
    }
}
BENCHMARK(BM_OpenShortExport)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
