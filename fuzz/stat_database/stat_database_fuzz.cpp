// STAT.mdb from any bytes (an SQLite file under its Access name): either the
// opening turns statistics off, or a row appended by the board reads back in
// its fight's view as written, and a technique attached to it reads back. The
// technique window's lists read, or are refused naming the file; so is every
// other step a file of another shape refuses.
//
// Then the technique-entry PC opens the same file as the window does, with
// the fight's competitors named by their draw file: it shows the board's row
// under the right competitor, and a technique of a class it lists, attached
// there, is what the board's side reads back; the row chosen stays chosen
// through a refresh; a row holding one is replaced only when asked. Classes it cannot read it does not list. A window that
// cannot open the file turns itself off.

#include "common/draw_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/database.h"
#include "tableau/statistics/statistics_database.h"
#include "tableau/statistics/technique_entry.h"

#include <QDir>

#include <algorithm>

namespace {

bool namesFile(const platform::Error& error)
{
    return error.message.contains(QLatin1String("STAT.mdb"));
}

bool listedTwice(const QString& folder, int numero)
{
    auto raw = platform::Database::open(QDir(folder).filePath(QStringLiteral("STAT.mdb")),
                                        platform::Database::Mode::OpenExisting);
    if (!raw)
        return false;
    auto q = raw.value().query(QStringLiteral("SELECT count(*) FROM MOUVEMENTS WHERE \"N°\" = ?"), {numero});
    return q && q.value().next() && q.value().value(0).toInt() > 1;
}

// The technique window over the file, for the fight of `row` (node 4)
// between the draw's records 1 (row.nom) and 2; the board's row `added`
// (no technique yet) is the first competitor's.
void techniqueWindow(tableau::TableauState& state, const QString& folder, const tableau::StatisticsRow& row,
                     qint64 added, tableau::StatisticsDatabase& board)
{
    using tableau::TechniqueEntry;
    auto draw = common::DrawFile::open(QDir(folder).filePath(QStringLiteral("MS1.TIV")), common::DrawFile::Mode::ReadWrite);
    FUZZ_CHECK(draw.ok());
    common::Enreg_Tirage first;
    first.Nom = row.nom;
    common::Enreg_Tirage second;
    second.Nom = QStringLiteral("ZIMMER");
    FUZZ_CHECK(draw.value()->write(1, first).ok() && draw.value()->write(2, second).ok());

    state.settings.gStatTechnique = true;
    state.classe.gCodeCategorie = QStringLiteral("MS1");
    state.classe.gPoidsCategorie = row.poids;
    state.fight.gRec1 = 1;
    state.fight.gRec2 = 2;
    state.fight.gRecCombat = *row.tour;
    TechniqueEntry window(state);
    window.open(draw.value().get());
    FUZZ_CHECK(state.fight.gNom1 == row.nom && state.fight.gNom2 == QStringLiteral("ZIMMER").leftJustified(20));
    FUZZ_CHECK(!state.bracket.gRafraichirFeuille && !state.bracket.gRafraichirRep);
    if (!window.isOpen()) {
        FUZZ_CHECK(!state.settings.gStatTechnique);
        return;
    }
    FUZZ_CHECK(window.refresh());
    const auto mine = std::find_if(window.rows(0).cbegin(), window.rows(0).cend(),
                                   [&](const tableau::TechniqueViewRow& r) { return r.id == added; });
    FUZZ_CHECK_MSG(mine != window.rows(0).cend(), QString::number(window.rows(0).size()));
    FUZZ_CHECK(std::none_of(window.rows(1).cbegin(), window.rows(1).cend(),
                            [&](const tableau::TechniqueViewRow& r) { return r.id == added; }));
    FUZZ_CHECK(window.current(0) == int(window.rows(0).size()) - 1);
    // The board's row chosen: it stays current through a refresh, and the
    // techniques go to it whatever Shift says.
    const int at = int(mine - window.rows(0).cbegin());
    window.choose(0, at);
    FUZZ_CHECK(window.refresh() && window.current(0) == at && window.chosen() == 0 && window.target(1) == 0);
    // The window lists the classes the database lists, in its order; a CLASSE
    // table it cannot read (the opening does not check that table's columns)
    // leaves its list empty, while the board's reading is refused naming the file.
    const auto classes = board.classes();
    if (classes)
        FUZZ_CHECK_MSG(classes.value() == window.classes(), window.classes().join(QLatin1Char('|')));
    else
        FUZZ_CHECK_MSG(namesFile(classes.error()) && window.classes().isEmpty(), classes.error().message);

    // The first class that lists a technique.
    for (int position = 0; position < std::min<int>(int(window.classes().size()), 8); ++position) {
        window.chooseClass(position);
        if (!window.techniques().isEmpty())
            break;
    }
    if (window.techniques().isEmpty()) {
        FUZZ_CHECK(window.assign(0, QStringLiteral("Seoi nage")) == TechniqueEntry::Assignment::Nothing);
        window.close();
        return;
    }
    const tableau::Technique chosen = window.techniques().first();
    window.setGauche(0, true);
    const TechniqueEntry::Assignment written = window.assign(0, chosen.mouvement);
    // A database that refuses the update says nothing more than Nothing.
    if (written == TechniqueEntry::Assignment::Written) {
        const auto stored = board.nmouvement(added);
        FUZZ_CHECK(stored.ok() && stored.value() == chosen.numero);
        // The board's side of the file shows the technique on its side.
        const auto seen = board.fightRows(row.categ, row.poids, row.nom, *row.tour);
        FUZZ_CHECK_MSG(seen.ok(), seen.error().message);
        const auto there = std::find_if(seen.value().cbegin(), seen.value().cend(),
                                        [&](const tableau::TechniqueViewRow& r) { return r.id == added; });
        // A number the table lists more than once shows the first name listed,
        // which may be another of the names that carry it.
        FUZZ_CHECK(there != seen.value().cend() && there->nmouvement == chosen.numero && there->gauche
                   && (there->mouvement == chosen.mouvement || listedTwice(folder, chosen.numero)));
        FUZZ_CHECK(std::count_if(seen.value().cbegin(), seen.value().cend(),
                                 [&](const tableau::TechniqueViewRow& r) { return r.id == added; }) == 1);
        FUZZ_CHECK(window.rows(0).at(*window.current(0)).nmouvement == chosen.numero &&
                   window.rows(0).at(*window.current(0)).gauche);
        if (chosen.numero != 0)
            FUZZ_CHECK(window.assign(0, chosen.mouvement) == TechniqueEntry::Assignment::AskReplace);
        FUZZ_CHECK(window.assign(0, chosen.mouvement, true) == TechniqueEntry::Assignment::Written);
    } else {
        FUZZ_CHECK(written == TechniqueEntry::Assignment::Nothing);
    }
    // Frozen, the rows stay as shown while the board writes.
    window.setFrozen(true);
    FUZZ_CHECK(board.appendRow(row).ok());
    const qsizetype shown = window.rows(0).size();
    FUZZ_CHECK(window.refresh() && window.rows(0).size() == shown);
    window.setFrozen(false);
    FUZZ_CHECK(window.refresh() && window.rows(0).size() == shown + 1);
    window.close();
    FUZZ_CHECK(state.bracket.gRafraichirFeuille == state.settings.gRafraichir);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tableau;
    fuzz_support::ensureApplication();
    const QString folder = fuzz_support::freshFolder();
    fuzz_support::writeInput(folder, QStringLiteral("STAT.mdb"), data, size);
    TableauState state;
    state.settings.gDossierStat = folder;
    state.settings.gStatistique = true;
    StatisticsDatabase db(state);
    db.Ouvre_Base_Stat();
    FUZZ_CHECK(db.isOpen() == state.settings.gStatistique);
    if (!db.isOpen())
        return 0;

    StatisticsRow row;
    row.nom = QStringLiteral("D'ANNECY \"JO\"       ");
    row.categ = QStringLiteral("MS");
    row.poids = QStringLiteral("-100 kg");
    row.elapsedSeconds = 75;
    row.point = QStringLiteral("Waza");
    row.res = QStringLiteral("0100 ");
    row.tour = 4;
    const auto classes = db.classes();
    if (!classes) {
        FUZZ_CHECK_MSG(namesFile(classes.error()), classes.error().message);
    } else {
        for (int classe = 1; classe <= std::min<int>(int(classes.value().size()), 3); ++classe) {
            const auto techniques = db.techniques(classe);
            FUZZ_CHECK_MSG(techniques.ok() || namesFile(techniques.error()), techniques.error().message);
        }
    }

    const auto added = db.appendRow(row);
    if (!added) {
        // A table of another shape: refused with its message.
        FUZZ_CHECK_MSG(namesFile(added.error()), added.error().message);
        return 0;
    }
    const auto rows = db.fightRows(row.categ, row.poids, row.nom, 4);
    if (!rows) {
        FUZZ_CHECK_MSG(namesFile(rows.error()), rows.error().message);
        return 0;
    }
    const auto mine = std::find_if(rows.value().cbegin(), rows.value().cend(),
                                   [&](const TechniqueViewRow& r) { return r.id == added.value(); });
    FUZZ_CHECK(mine != rows.value().cend());
    FUZZ_CHECK_MSG(mine->time == QStringLiteral("0:01:15") && mine->point == row.point && mine->res == row.res,
                   mine->time + QLatin1Char('|') + mine->point + QLatin1Char('|') + mine->res);
    // Two rows in one transaction, one of them taken back: the view shows
    // one more row.
    const qsizetype before = rows.value().size();
    if (const platform::Status both = db.appendRows({row, row}); !both) {
        FUZZ_CHECK_MSG(namesFile(both.error()), both.error().message);
    } else {
        const auto grown = db.fightRows(row.categ, row.poids, row.nom, 4);
        FUZZ_CHECK(grown.ok() && grown.value().size() == before + 2);
        FUZZ_CHECK(db.removeRow(grown.value().last().id).ok());
        const auto after = db.fightRows(row.categ, row.poids, row.nom, 4);
        FUZZ_CHECK(after.ok() && after.value().size() == before + 1);
    }
    techniqueWindow(state, folder, row, added.value(), db);

    const platform::Status attached = db.setTechnique(added.value(), 11, true);
    if (attached) {
        const auto stored = db.nmouvement(added.value());
        FUZZ_CHECK(stored.ok() && stored.value() == 11);
    } else {
        FUZZ_CHECK_MSG(namesFile(attached.error()), attached.error().message);
    }
    return 0;
}
