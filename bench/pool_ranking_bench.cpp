// Saving and ranking one pool bout in a class of 16 pools whose category
// file holds 2,000 or 10,000 competitors: the bout rows, totals and ranks in
// one transaction, the category file copied in and its changed fields
// written back. Goal: under 100 ms with 2,000 rows.
#include "common/fichier_categorie.h"
#include "platform/database.h"
#include "platform/dbf_table.h"
#include "tableau/pools/pool_recording.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>

#include <optional>

namespace {

// The pools are 16 pools of 3, so the first 48 rows of the category file (n from 0 to 47) are the
// pool members.
constexpr int kPools = 16;
constexpr int kPerPool = 3;

QString fighterName(int pool, int place)
{
    return QStringLiteral("NOM%1-%2 Prénom").arg(pool).arg(place);
}

// A class of 16 pools in MS3.mdb and a category file of `rows` competitors,
// those of the pools among them; nothing when they cannot be made.
bool makeClass(const QTemporaryDir& dir, int rows)
{
    const QString categoryPath = dir.filePath(QStringLiteral("MSEN.DBF"));
    if (!common::Fichier_Categorie::Creer_fichier_DBF(dir.path(), QStringLiteral("MSEN"), QDate(2024, 1, 1)).ok())
        return false;
    auto table = platform::DbfTable::open(categoryPath, platform::DbfTable::OpenMode::ReadWrite);
    if (!table.ok())
        return false;
    for (int n = 0; n < rows; ++n) {
        // Row n is in pool n / 3 + 1 at place n % 3 + 1. For example, n = 5 gives pool 2, place 3,
        // named "NOM2-3 Prénom", the same name the Poule row of that pool and place gets below.
        const bool inPool = n < kPools * kPerPool;
        const QString nom = inPool ? fighterName(n / kPerPool + 1, n % kPerPool + 1) : QStringLiteral("NOM%1").arg(n);
        // Pool members get " 3" with a leading space as their first field, the same text as the
        // PDS of their Poule rows. Every other row gets "1" to "9" from n % 9 + 1, with no space.
        // The code field "M%1" is unique to each row.
        const QStringList values = {inPool ? QStringLiteral(" 3") : QString::number(n % 9 + 1), "", "", "75", "0", "50",
                                    "IDF", "PARIS", "JC PARIS 15", nom, "1D", "3", "0", "Q", "S", "M", "19990412",
                                    QStringLiteral("M%1").arg(n), "-73", "", ""};
        if (!table.value().append(values).ok())
            return false;
    }
    // CreateIfMissing makes MS3.mdb beside MSEN.DBF in the same temporary folder.
    auto db = platform::Database::open(dir.filePath(QStringLiteral("MS3.mdb")), platform::Database::Mode::CreateIfMissing);
    if (!db.ok())
        return false;
    platform::Database& d = db.value();
    if (!d.exec(QStringLiteral("CREATE TABLE Poule (PDS TEXT(2), NPoids TEXT(4), Nom TEXT(20), Club TEXT(15), IR TEXT(3), "
                               "Ligue TEXT(10), Dep TEXT(2), Sexe TEXT(1), Age TEXT(1), Grade TEXT(2), Poule TEXT(2), "
                               "Place TEXT(2), Pts SMALLINT, Vict SMALLINT, Classement TEXT(2))"))
             .ok()
        || !d.exec(QStringLiteral("CREATE TABLE Combat (Poule TEXT(2), Combattant TEXT(2), Adversaire TEXT(2), "
                                  "Nom TEXT(20), score TEXT(5), Vict TEXT(1), Pts TEXT(3))"))
                .ok())
        return false;
    // Each pool gets its 3 Poule rows (PDS, name, pool, place; all other columns empty) and then
    // its Combat rows.
    for (int pool = 1; pool <= kPools; ++pool) {
        for (int place = 1; place <= kPerPool; ++place) {
            if (!d.exec(QStringLiteral("INSERT INTO Poule (PDS, Nom, Poule, Place) VALUES (' 3', ?, ?, ?)"),
                        {fighterName(pool, place), QString::number(pool), QString::number(place)})
                     .ok())
                return false;
        }
        // The two Combat rows of a pool are place 1 against 2 and place 2 against 1, each named
        // after its Combattant.
        for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 1}}) {
            if (!d.exec(QStringLiteral("INSERT INTO Combat (Poule, Combattant, Adversaire, Nom) VALUES (?, ?, ?, ?)"),
                        {QString::number(pool), QString::number(a), QString::number(b), fighterName(pool, a)})
                     .ok())
                return false;
        }
    }
    return true;
}

void BM_SaveAndRankOneBout(benchmark::State& state)
{
    QTemporaryDir dir;
    // range(0) is 2,000 or 10,000 from the Arg calls below, so the setup runs once per size,
    // before timing starts.
    if (!makeClass(dir, int(state.range(0)))) {
        state.SkipWithError("cannot make the class");
        return;
    }
    // One connection serves every round. The class is made once, so each round saves the same bout
    // over the previous round's result.
    auto db = platform::Database::open(dir.filePath(QStringLiteral("MS3.mdb")), platform::Database::Mode::OpenExisting);
    tableau::RankingTarget target;
    target.folder = dir.path();
    target.codeCategorie = QStringLiteral("MS3");
    int round = 0;
    for (auto _ : state) {
        tableau::PoolBoutToSave bout;
        // Pool 11, places 1 and 2, has both a Poule row and the two Combat rows made by makeClass.
        bout.pool = 11;
        bout.place1 = 1;
        bout.place2 = 2;
        bout.nom1 = fighterName(11, 1);
        bout.nom2 = fighterName(11, 2);
        // Each round turns the result, so the category file changes each time.
        bout.cell1 = (round % 2) ? QStringLiteral("0000 ") : QStringLiteral("1000 ");
        bout.cell2 = (round % 2) ? QStringLiteral("0100 ") : QStringLiteral("0000 ");
        ++round;
        auto saved = tableau::Enregistre_Combat_Poule(db.value(), bout, target);
        // Both the database save and the write back to the category file must succeed. The first
        // failure ends the run with an error.
        if (!saved.ok() || !saved.value().categoryFile.ok()) {
            state.SkipWithError("save failed");
            return;
        }
    }
}
// One run per size, reported in milliseconds.
BENCHMARK(BM_SaveAndRankOneBout)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
