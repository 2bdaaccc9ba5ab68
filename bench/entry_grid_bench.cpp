// The entry grid on a category of 5,000 competitors with a licence base of
// 100,000 licences: one cell edit stored to the file, one row change (the
// four counters, the licence look-up of the row's name and its flag) and one
// typed look-up in the licence base.
#include "common/fichier_categorie.h"
#include "enrolda/registration/entry_grid_model.h"
#include "enrolda/registration/grid_shortcuts.h"
#include "enrolda/registration/licence_base.h"
#include "platform/dbf_table.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

namespace {

// Rows written to the category file.
constexpr int kCompetitors = 5000;
// Licences added to the licence base.
constexpr int kLicences = 100000;

using common::Fichier_Categorie::Champ;
namespace Fc = common::Fichier_Categorie;

QString nameOf(int n)
{
    // Multiplying by 7919 modulo 1000003 scatters names away from insertion order, zero-padded to
    // seven digits: n = 2 gives 15838, so "NOM0015838 Prenom".
    return QStringLiteral("NOM%1 Prenom").arg(n * 7919 % 1000003, 7, 10, QLatin1Char('0'));
}

// Built once and shared; `ok` is set only at the very end, so any failed step leaves it false and
// every benchmark skips.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<enrolda::EntryGridModel> grid;
    std::unique_ptr<enrolda::LicenceBase> base;
    bool ok = false;

    Fixture()
    {
        QList<platform::DbfField> fields;
        // One DBF field per entry of Fc::kChamps, each with no decimals.
        for (const Fc::ChampDef& c : Fc::kChamps)
            fields.append({QString::fromLatin1(c.nom), c.type, c.largeur, 0});
        const QString path = dir.filePath(QStringLiteral("MSEN.DBF"));
        if (!platform::DbfTable::create(path, fields, QDate(2024, 1, 1)).ok())
            return;
        auto table = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadWrite);
        if (!table.ok())
            return;
        for (int n = 0; n < kCompetitors; ++n) {
            // Values follow the field order; IR cycles over 30 values, clubs over 400, and every
            // tenth row (n % 10 == 0) has XType "R" instead of "Q".
            const QStringList row = {QString::number(n % 9 + 1), "", "", "75", "0", "50",
                                     QStringLiteral("I%1").arg(n % 30), "LIGUE", QStringLiteral("CLUB %1").arg(n % 400),
                                     nameOf(n), "1D", "3", "0", n % 10 ? "Q" : "R", "S", "M", "19990412",
                                     QStringLiteral("L%1").arg(n), "-73", "", ""};
            if (!table.value().append(row).ok())
                return;
        }
        grid = std::make_unique<enrolda::EntryGridModel>(table.value());
        grid->setContext({"M", "SEN", "0"});
        grid->setWeightClasses({{1, "-60", 4, 0}, {2, "-66", 4, 0}});
        grid->setSelectedWeight(2);
        // refresh runs only after the context and weight settings above are in place, so it loads
        // rows under those settings.
        if (!grid->refresh().ok())
            return;

        auto opened = enrolda::LicenceBase::open(dir.path());
        if (!opened.ok())
            return;
        base = std::make_unique<enrolda::LicenceBase>(std::move(opened).value());
        QSqlDatabase db = base->connection();
        // All 100,000 adds run in one transaction, committed below; a failed add returns before
        // the commit.
        db.transaction();
        for (int n = 0; n < kLicences; ++n) {
            enrolda::Licence l;
            l.Nom = nameOf(n);
            l.CodeOlympique = QStringLiteral("L%1").arg(n);
            l.Sexe = "M";
            l.Club = "CLUB";
            if (!base->add(l).ok())
                return;
        }
        db.commit();
        ok = true;
    }
};

// The one fixture of every benchmark here; nothing, and the benchmark
// skipped, when it could not be built.
Fixture* fixture(benchmark::State& state)
{
    // A function-local static: built on the first benchmark's call and reused by the others,
    // including when it failed.
    static Fixture f;
    if (!f.ok) {
        state.SkipWithError("fixture");
        return nullptr;
    }
    return &f;
}

void BM_EditOneCell(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    int n = 0;
    for (auto _ : state) {
        // Stepping by 37 modulo 5000 spreads edits over the file: n = 200 edits row 7400 % 5000 =
        // 2400.
        const int row = (n * 37) % kCompetitors;
        const bool typed = f->grid->setData(f->grid->index(row, enrolda::entry_grid::Club), QStringLiteral("CLUB %1").arg(n++ % 400));
        // The edit is written to the file within the timed iteration, not only set in the model.
        const bool stored = f->grid->submitRow().ok();
        benchmark::DoNotOptimize(typed && stored);
    }
}
BENCHMARK(BM_EditOneCell)->Unit(benchmark::kMicrosecond);

void BM_RowChange(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    int n = 0;
    for (auto _ : state) {
        // Steps by 53 modulo 5000, like the edit benchmark, to visit scattered rows.
        const int row = (n++ * 53) % kCompetitors;
        const auto counters = f->grid->counters(row, enrolda::entry_grid::Club);
        const auto found = f->base->findNameAtOrAfter(f->grid->cell(row, enrolda::entry_grid::Nom));
        // The flag path is derived from the row's IR value.
        const auto flag = enrolda::grid_shortcuts::flagPicturePath(f->dir.path(), f->grid->rowValues(row).at(Champ::IR));
        benchmark::DoNotOptimize(counters);
        benchmark::DoNotOptimize(found.ok());
        benchmark::DoNotOptimize(flag);
    }
}
BENCHMARK(BM_RowChange)->Unit(benchmark::kMicrosecond);

void BM_TypedLookup(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    int n = 0;
    for (auto _ : state) {
        // The first six characters: for n = 2, "NOM0015838 Prenom" gives "NOM001".
        const auto found = f->base->findNameAtOrAfter(nameOf(n++).left(6));
        benchmark::DoNotOptimize(found.ok());
    }
}
BENCHMARK(BM_TypedLookup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
