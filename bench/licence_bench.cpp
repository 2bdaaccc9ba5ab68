// A licence base of 100,000 licences: the typed look-up of the entry grid
// (first name at or after the text typed so far), the exact name search of
// the store shortcut and the licence-number search of the licence box; and
// the licence list following the typed look-up.
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/licence_list_model.h"

#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QTemporaryDir>

#include <optional>

namespace {

constexpr int kLicences = 100000;

QString nameOf(int n)
{
    return QStringLiteral("%1%2 Prenom%3").arg(QChar(u'A' + n % 26)).arg(QChar(u'A' + (n / 26) % 26)).arg(n);
}

QString numberOf(int n)
{
    return QStringLiteral("L%1").arg(n, 7, 10, QLatin1Char('0'));
}

struct Fixture {
    QTemporaryDir dir;
    std::optional<enrolda::LicenceBase> base;

    Fixture()
    {
        auto opened = enrolda::LicenceBase::open(dir.path());
        if (!opened.ok())
            return;
        base.emplace(std::move(opened).value());
        QSqlDatabase db = base->connection();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO Fichcbt (CodeOlympique, Nom, Club, Sexe) VALUES (?, ?, ?, ?)"));
        for (int i = 0; i < kLicences; ++i) {
            // Names spread over the alphabet, as a national base is.
            const int n = (i * 7919) % kLicences;
            q.addBindValue(numberOf(n));
            q.addBindValue(nameOf(n));
            q.addBindValue(QStringLiteral("CLUB %1").arg(n % 3000));
            q.addBindValue(n % 2 ? QStringLiteral("M") : QStringLiteral("F"));
            q.exec();
        }
        q.finish();
        db.commit();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Runs one search per iteration, each on the i-th key.
template <class Search>
void lookUp(benchmark::State& state, Search search)
{
    auto& base = fixture().base;
    if (!base) {
        state.SkipWithError("licence base not created");
        return;
    }
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(search(*base, i++).ok());
}

void BM_TypedNameLookup(benchmark::State& state)
{
    // The first letters of a name, as typed so far.
    lookUp(state, [](enrolda::LicenceBase& base, int i) { return base.findNameAtOrAfter(nameOf(i).left(6)); });
}
BENCHMARK(BM_TypedNameLookup);

void BM_ExactNameSearch(benchmark::State& state)
{
    lookUp(state, [](enrolda::LicenceBase& base, int i) { return base.findName(nameOf(i * 31 % kLicences)); });
}
BENCHMARK(BM_ExactNameSearch);

void BM_LicenceNumberSearch(benchmark::State& state)
{
    lookUp(state,
           [](enrolda::LicenceBase& base, int i) { return base.findLicenceNumber(numberOf(i * 31 % kLicences)); });
}
BENCHMARK(BM_LicenceNumberSearch);

void BM_TypedLookupWithTheLicenceList(benchmark::State& state)
{
    // What each letter typed in the Nom column costs: the look-up, then the
    // licence list read again around the licence found.
    enrolda::LicenceListModel list;
    lookUp(state, [&list](enrolda::LicenceBase& base, int i) -> platform::Status {
        if (platform::Result<bool> found = base.findNameAtOrAfter(nameOf(i).left(6)); !found)
            return found.error();
        return list.setBase(&base);
    });
}
BENCHMARK(BM_TypedLookupWithTheLicenceList);

}  // namespace

BENCHMARK_MAIN();
