// Team encounters: importing one club (ten fighters) from a category file of
// 5,000 rows, and saving a seven-bout encounter (bout rows and the fighters'
// slots in one transaction) into a team database that holds 10,000
// equipecbt rows. Goal: each under 100 ms.
#include "common/fichier_categorie.h"
#include "platform/database.h"
#include "platform/dbf_table.h"
#include "tableau/teams/encounter_save.h"
#include "tableau/teams/team_database.h"
#include "tableau/teams/team_import.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>

namespace {

constexpr int kCategoryRows = 5000;
constexpr int kStoredBouts = 10000;
constexpr int kClubs = 500;

// One DBF field per entry of the category file's column table, in that order and with no decimals;
// the value lists in makeCategory are written in this order.
QList<platform::DbfField> categoryFields()
{
    QList<platform::DbfField> fields;
    for (const auto& champ : common::Fichier_Categorie::kChamps)
        fields.append({QString::fromLatin1(champ.nom), champ.type, champ.largeur, 0});
    return fields;
}

// Builds MSEN.DBF in the folder with 5,000 rows. Row n belongs to club "CLUB n % 500" and is named
// "NOM n", so CLUB 7 gets rows 7, 507, ..., 4507, which is ten rows per club. Any failure to
// create, open or append returns false, and the caller skips the benchmark.
bool makeCategory(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("MSEN.DBF"));
    if (!platform::DbfTable::create(path, categoryFields(), QDate(2024, 1, 1)).ok())
        return false;
    auto table = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadWrite);
    if (!table.ok())
        return false;
    for (int n = 0; n < kCategoryRows; ++n) {
        const QStringList values = {QString::number(n % 7 + 1), "", "", "75", "0", "50", "IDF", "PARIS",
                                    QStringLiteral("CLUB %1").arg(n % kClubs), QStringLiteral("NOM%1").arg(n), "1D",
                                    "3", "0", "Q", "S", "M", "19990412", QStringLiteral("M%1").arg(n), "-73", "", ""};
        if (!table.value().append(values).ok())
            return false;
    }
    return true;
}

void BM_ImportOneClub(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!makeCategory(dir)) {
        state.SkipWithError("category file not made");
        return;
    }
    // The team database file is removed and reopened outside the timed part, so each timed import
    // starts without the file the previous iteration left.
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(dir.filePath(QStringLiteral("MS8EQ.mdb")));
        auto db = tableau::Base_Equipe::open(dir.path(), QStringLiteral("MS8"), true);
        state.ResumeTiming();
        auto imported = tableau::Importe_Equipe(db.value(), dir.path(), QStringLiteral("MSEN"),
                                                QStringLiteral("CLUB 7"), QStringLiteral("CLUB 8"));
        // The import must report exactly kCategoryRows / kClubs = 10 fighters, the size of one
        // club in the generated file; any other count skips the run.
        if (!imported.ok() || imported.value().imported != kCategoryRows / kClubs) {
            state.SkipWithError("import failed");
            return;
        }
    }
}
BENCHMARK(BM_ImportOneClub)->Unit(benchmark::kMillisecond);

void BM_SaveEncounter(benchmark::State& state)
{
    QTemporaryDir dir;
    auto db = tableau::Base_Equipe::open(dir.path(), QStringLiteral("MS8"), true);
    if (!db.ok()) {
        state.SkipWithError("team database not made");
        return;
    }
    tableau::EncounterSheet sheet;
    sheet.tailleEquipe = 8;
    sheet.teams = {QStringLiteral("CLUB 1"), QStringLiteral("CLUB 2")};
    (void)db.value().transaction([&]() -> platform::Status {
        // Every seven consecutive bouts share one Reference, a blank then n / 7 + 100 (bouts 0..6
        // give " 100"), so the 10,000 rows spread over 1,429 references. All inserts run in one
        // transaction, and their statuses are discarded.
        for (int n = 0; n < kStoredBouts; ++n) {
            (void)db.value().exec(QStringLiteral("INSERT INTO equipecbt (Reference, Nom1, Nom2) VALUES (?, ?, ?)"),
                                  {QLatin1Char(' ') + QString::number(n / 7 + 100), QStringLiteral("A%1").arg(n),
                                   QStringLiteral("B%1").arg(n)});
        }
        // Seven fighters per side, one for each weight r, named "F<side>-<r>", with their own club
        // and the other side's club as opponent; the sheet rows below refer to these names.
        for (int side = 0; side < 2; ++side) {
            for (int r = 1; r <= 7; ++r) {
                (void)db.value().exec(QStringLiteral("INSERT INTO Combattants1 (PDS, Nom, Club, Sexe, EquipeAdverse1, "
                                                     "Cat1) VALUES (?, ?, ?, 'M', ?, ?)"),
                                      {QString::number(r), QStringLiteral("F%1-%2").arg(side).arg(r),
                                       sheet.teams[std::size_t(side)], sheet.teams[std::size_t(1 - side)],
                                       QString::number(r)});
            }
        }
        return {};
    });
    // Sheet rows 1 to 7, one per bout: weight "-73" on both sides, the two fighters of that
    // weight, and the scores "1000 " and "0010 ".
    for (int r = 1; r <= 7; ++r) {
        sheet.rows[std::size_t(r)] = {{QStringLiteral("-73"), QStringLiteral("-73")},
                                      {QStringLiteral("F0-%1").arg(r), QStringLiteral("F1-%1").arg(r)},
                                      {QStringLiteral("1000 "), QStringLiteral("0010 ")}};
    }
    // Each iteration stores the same sheet under the key of encounter 37 into the same database,
    // which is not reset between iterations.
    for (auto _ : state) {
        if (!tableau::storeEncounter(db.value(), tableau::bracketEncounterKey(37), sheet, {QStringLiteral("M"), {1, 1}})
                 .ok()) {
            state.SkipWithError("save failed");
            return;
        }
    }
}
BENCHMARK(BM_SaveEncounter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
