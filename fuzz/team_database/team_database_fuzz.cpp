// A team database from any bytes, as the encounter set-up, the save and the
// reports read it: opening it adds the missing tables or fails naming the
// file; the encounter opens or fails naming it; a line-up, the reports and
// the composition grid read, or are refused naming the file; the bout rows
// of an encounter
// written into it read back as written, and the rows of other encounters
// stay as they were; forgotten, they leave no row and the others stay.

#include "fuzz/fuzz_support.h"
#include "platform/database.h"
#include "platform/print/page_canvas.h"
#include "platform/print/recording_backend.h"
#include "platform/print/report_registry.h"
#include "tableau/teams/encounter_save.h"
#include "tableau/teams/team_composition.h"
#include "tableau/teams/team_database.h"
#include "tableau/teams/team_encounter.h"
#include "tableau/teams/team_reports.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

bool namesFile(const platform::Error& error)
{
    return error.message.contains(QLatin1String("MS8EQ.mdb"), Qt::CaseInsensitive);
}

QStringList boutRows(platform::Database& db, const QString& key, bool* ok)
{
    QStringList rows;
    auto q = db.query(QStringLiteral("SELECT Eq1, Nom1, score1, Vict1, Pts1, Eq2, Nom2, score2, Vict2, Pts2 FROM "
                                     "equipecbt WHERE Reference = ? ORDER BY rowid"),
                      {key});
    *ok = q.ok();
    if (!q)
        return rows;
    while (q.value().next()) {
        QStringList r;
        for (int i = 0; i < 10; ++i)
            r << q.value().value(i).toString();
        rows << r.join(QLatin1Char('|'));
    }
    return rows;
}

// Our own table as Cree_Base_Equipe makes it, and no trigger: only then
// must the rows read back exactly (a column of another type converts them).
bool ownBoutTable(platform::Database& db)
{
    auto triggers = db.query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"));
    if (!triggers || !triggers.value().next() || triggers.value().value(0).toInt() != 0)
        return false;
    auto columns = db.query(QStringLiteral("PRAGMA table_info(equipecbt)"));
    if (!columns)
        return false;
    std::size_t i = 0;
    while (columns.value().next()) {
        if (i >= tableau::Base_Equipe::kBoutColumns.size())
            return false;
        const auto& column = tableau::Base_Equipe::kBoutColumns[i++];
        if (columns.value().value(1).toString() != QLatin1String(column.name)
            || columns.value().value(2).toString() != QStringLiteral("TEXT(%1)").arg(column.width))
            return false;
    }
    return i == tableau::Base_Equipe::kBoutColumns.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::ensureApplication();
    const QString folder = fuzz_support::freshFolder();
    fuzz_support::writeInput(folder, QStringLiteral("MS8EQ.mdb"), data, size);

    tableau::EncounterClass classe{QStringLiteral("MS8"), folder, true, true, false};
    auto opened = tableau::TeamEncounter::open(classe, QStringLiteral("D'ANNECY"), QStringLiteral("DOJO"));
    if (!opened) {
        FUZZ_CHECK_MSG(namesFile(opened.error()), opened.error().message);
        return 0;
    }
    tableau::TeamEncounter& encounter = opened.value();
    platform::Database& db = encounter.database();

    // Without a category file nothing is imported; the slot search and the
    // line-up read whatever rows the file holds.
    const auto prepared = encounter.prepareTeam(0, false);
    FUZZ_CHECK_MSG(prepared.ok() || namesFile(prepared.error()), prepared.error().message);
    tableau::EncounterSheet read = encounter.blankSheet();
    const platform::Status filled = encounter.fillSheet(0, read);
    FUZZ_CHECK_MSG(filled.ok() || namesFile(filled.error()), filled.error().message);
    if (encounter.slot(0) >= 1) {
        tableau::TeamComposition composition(db, encounter.sexe(), encounter.team(0), encounter.slot(0));
        const auto rows = composition.rows();
        FUZZ_CHECK_MSG(rows.ok() || namesFile(rows.error()), rows.error().message);
    }
    platform::ReportRegistry registry;
    tableau::TeamReports::addReports(registry);
    for (const QString& report : {tableau::TeamReports::kRencontre, tableau::TeamReports::kRecap}) {
        platform::RecordingBackend backend;
        platform::PageCanvas canvas(backend);
        const platform::Status printed =
            registry.run(report, tableau::TeamReports::wholeSettings(db.path(), QStringLiteral("T")), canvas);
        FUZZ_CHECK_MSG(printed.ok() || namesFile(printed.error()), printed.error().message);
    }

    bool ok = false;
    const QStringList others = boutRows(db, QStringLiteral("P112"), &ok);
    if (!ok)
        return 0;
    tableau::EncounterSheet sheet = encounter.blankSheet();
    sheet.teams = {QStringLiteral("D'ANNECY"), QStringLiteral("DOJO")};
    for (int r = 1; r <= tableau::kEncounterRows; ++r)
        sheet.rows[std::size_t(r)] = {{QStringLiteral("-73"), QStringLiteral("-81")},
                                      {QStringLiteral("DUPONT Zoë %1").arg(r), QStringLiteral("O'HARA %1").arg(r)},
                                      {QStringLiteral("1000 "), QStringLiteral("0010H")}};
    const platform::Status written = tableau::rewriteBoutRows(db, tableau::bracketEncounterKey(37), sheet);
    if (!written) {
        FUZZ_CHECK_MSG(namesFile(written.error()), written.error().message);
        return 0;
    }
    const QStringList back = boutRows(db, tableau::bracketEncounterKey(37), &ok);
    if (!ok || !ownBoutTable(db))
        return 0;  // a damaged page may fail a later read
    FUZZ_CHECK(back.size() == sheet.boutCount());
    for (int r = 1; r <= back.size(); ++r) {
        FUZZ_CHECK_MSG(back[r - 1] == QStringLiteral("D'ANNECY|DUPONT Zoë %1|1000 |1|70|DOJO|O'HARA %1|0010H|0|0").arg(r),
                       back[r - 1]);
    }
    const QStringList othersAfter = boutRows(db, QStringLiteral("P112"), &ok);
    FUZZ_CHECK(!ok || othersAfter == others);
    if (!ok)
        return 0;

    // The encounter emptied from the bracket by a correction: its rows go,
    // those of the other encounters stay.
    const platform::Status forgotten = tableau::forgetEncounters(db, encounter.sexe(), {37});
    if (!forgotten) {
        FUZZ_CHECK_MSG(namesFile(forgotten.error()), forgotten.error().message);
        return 0;
    }
    FUZZ_CHECK(boutRows(db, tableau::bracketEncounterKey(37), &ok).isEmpty() || !ok);
    const QStringList othersLeft = boutRows(db, QStringLiteral("P112"), &ok);
    FUZZ_CHECK(!ok || othersLeft == others);
    return 0;
}
