// A team database from any bytes, as the encounter set-up, the save and the
// reports read it: opening it adds the missing tables or fails naming the
// file; the encounter opens or fails naming it; a line-up, a saved deciding
// bout, the bouts never fought, the reports and the composition grid read,
// or are refused naming the file (the bouts never fought only ever emptying
// a box of "0000"); the teams' rows read again with nobody writing are still as
// read, and a bout number typed over the rows just read is never refused as
// another PC's change; the bout rows of an encounter written into it read
// back as written, a level one's deciding bout after its bouts and read
// back onto its sheet, and the rows of other encounters stay as they were;
// forgotten, they leave no row and the others stay.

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

// No view and no trigger: reading a table twice with nobody writing gives
// the same rows.
bool plainTables(platform::Database& db)
{
    auto q = db.query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('view', 'trigger')"));
    return q && q.value().next() && q.value().value(0).toInt() == 0;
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
    const platform::Status decider = tableau::readDecider(db, QStringLiteral("P112"), read);
    FUZZ_CHECK_MSG(decider.ok() || namesFile(decider.error()), decider.error().message);
    const tableau::EncounterSheet beforeUnfought = read;
    const platform::Status unfought = tableau::readNeverFought(db, QStringLiteral("P112"), read);
    FUZZ_CHECK_MSG(unfought.ok() || namesFile(unfought.error()), unfought.error().message);
    for (int r = 1; r <= tableau::kEncounterRows; ++r) {
        for (std::size_t side = 0; side < 2; ++side) {
            const QString& was = beforeUnfought.rows[std::size_t(r)].score[side];
            const QString& now = read.rows[std::size_t(r)].score[side];
            FUZZ_CHECK_MSG(now == was || (now.isEmpty() && was.trimmed() == QLatin1String("0000")), was + QLatin1Char('>') + now);
        }
    }
    const tableau::EncounterSlots slots{encounter.sexe(), {encounter.slot(0), 0}};
    const auto asRead = tableau::readEncounter(db, slots, {encounter.team(0), encounter.team(1)});
    FUZZ_CHECK_MSG(asRead.ok() || namesFile(asRead.error()), asRead.error().message);
    const bool plain = plainTables(db);
    if (asRead && plain) {
        const platform::Status still = tableau::encounterStillAsRead(db, slots, asRead.value());
        FUZZ_CHECK_MSG(still.ok() || (still.error().kind != platform::ErrorKind::Changed && namesFile(still.error())),
                       still.error().message);
    }
    if (encounter.slot(0) >= 1) {
        tableau::TeamComposition composition(db, encounter.sexe(), encounter.team(0), encounter.slot(0));
        const auto rows = composition.rows();
        FUZZ_CHECK_MSG(rows.ok() || namesFile(rows.error()), rows.error().message);
        if (rows && !rows.value().isEmpty() && plain) {
            const auto typed = composition.setCat(rows.value().first().id, QStringLiteral("3"));
            FUZZ_CHECK_MSG(typed.ok() || typed.error().kind != platform::ErrorKind::Changed, typed.error().message);
        }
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

    // Level, each team three bouts by ippon and the fourth drawn: the
    // deciding bout at the weight of bout 2, team 2's, after the bouts.
    tableau::EncounterSheet level = sheet;
    for (int r = 1; r <= tableau::kEncounterRows; ++r) {
        level.rows[std::size_t(r)].score = r == 4 ? std::array<QString, 2>{QStringLiteral("0000 "), QStringLiteral("0000 ")}
                                           : r % 2 == 1 ? std::array<QString, 2>{QStringLiteral("1000 "), QStringLiteral("0000 ")}
                                                        : std::array<QString, 2>{QStringLiteral("0000 "), QStringLiteral("1000 ")};
    }
    level.rows[7].score = {QStringLiteral("0000 "), QStringLiteral("1000 ")};
    level.decider = {2, {QStringLiteral("0000 "), QStringLiteral("1000 ")}};
    FUZZ_CHECK(tableau::encounterWinner(level.recount()) == 1);
    const platform::Status levelWritten = tableau::rewriteBoutRows(db, tableau::bracketEncounterKey(38), level);
    if (!levelWritten) {
        FUZZ_CHECK_MSG(namesFile(levelWritten.error()), levelWritten.error().message);
        return 0;
    }
    const QStringList levelBack = boutRows(db, tableau::bracketEncounterKey(38), &ok);
    if (!ok)
        return 0;
    FUZZ_CHECK(levelBack.size() == level.boutCount() + 1);
    FUZZ_CHECK_MSG(levelBack.last() == QStringLiteral("D'ANNECY|DUPONT Zoë 2|0000 |0|30|DOJO|O'HARA 2|1000 |D|30"),
                   levelBack.last());
    tableau::EncounterSheet reopened = level;
    reopened.decider = {};
    const platform::Status decided = tableau::readDecider(db, tableau::bracketEncounterKey(38), reopened);
    FUZZ_CHECK_MSG(decided.ok() || namesFile(decided.error()), decided.error().message);
    FUZZ_CHECK(!decided.ok() || (reopened.decider.row == 2 && reopened.decider.score[1] == QStringLiteral("1000")));
    // Its bout of two "0000" was fought: its row holds them, and they stay.
    const platform::Status keptFought = tableau::readNeverFought(db, tableau::bracketEncounterKey(38), reopened);
    FUZZ_CHECK_MSG(keptFought.ok() || namesFile(keptFought.error()), keptFought.error().message);
    FUZZ_CHECK(!keptFought.ok() || reopened.rows[4].score == level.rows[4].score);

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
