/*
 * Builds the input for printing a weight class's pool sheets. databasePath finds the class's
 * database file in its folder. prepare opens that file, checks that it has the Poule and Combat
 * tables, reads the class's rows and closes it. fill then turns each pool into a PoolSheetPool and
 * the final rows into a PoolSheetFinalBlock. prepare then adds the title file and the printed
 * wordings. Any failure up to the read returns its error, while a title file that cannot be read
 * is simply left out.
 */
#include "tableau/sheets/pool_print_job.h"

#include "common/base_categorie.h"
#include "common/final_block_places.h"
#include "common/fichier_titre.h"
#include "common/pool_fight_order.h"
#include "platform/database.h"
#include "platform/fixed_field.h"
#include "platform/folder_lookup.h"
#include "tableau/bracket/bracket_opening.h"
#include "tableau/frame/tableau_messages.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/pools/pool_ranking.h"
#include "tableau/sheets/bracket_print_job.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tableau {

namespace {

namespace Base = common::Base_Categorie;
using platform::withoutTrailingBlanks;

// Appended to the class code to name the pool database, in the class's folder.
constexpr char kExtensionBasePoolPrintJob[] = ".MDB";
// Numbers of the final block's two headings in the kFormeFinalePoule form, read at the end of
// prepare.
constexpr int kTexteFinale = 2;
constexpr int kTexteBronze = 3;

// Texts of the pool database compare without their trailing blanks.
bool same(const QString& stored, const QString& wanted)
{
    return withoutTrailingBlanks(stored) == withoutTrailingBlanks(wanted);
}

// A missing value prints as an empty cell, not as 0.
QString numberText(std::optional<int> value)
{
    return value ? QString::number(*value) : QString();
}

QString folderOf(const OpenClass& classe)
{
    return classe.gDossierCategorie.isEmpty() ? QStringLiteral(".") : classe.gDossierCategorie;
}

// Members keep the order of pool.fighters, and each member's encounter count comes from the
// standings keyed by its place number, blank when it has none.
PoolSheetPool sheetPool(const Base::PoolClassRows::Pool& pool, bool team)
{
    PoolSheetPool p;
    p.numero = QString::number(pool.number);
    const QMap<int, PoolStanding> standings = poolStandings(pool.bouts, team);
    for (const Base::PouleRow& f : pool.fighters) {
        const auto standing = standings.constFind(f.placeNumber());
        p.members.append({f.ir, f.ligue, f.nom, f.club, f.grade, numberText(f.vict), numberText(f.pts),
                          f.classement.value_or(QString()),
                          standing == standings.constEnd() ? QString() : QString::number(standing->encounters)});
        // The last place in text order, as the column of the last opponent.
        if (p.lastPlace.isEmpty() || withoutTrailingBlanks(f.place) > withoutTrailingBlanks(p.lastPlace))
            p.lastPlace = f.place;
    }
    // Row i holds the bouts whose fighter is place i, whatever place its
    // member has: a pool whose places are not 1 to n shows it so.
    for (int i = 1; i <= p.members.size(); ++i) {
        // p.bouts gets one list per row, 1 to the member count, so its size always equals the
        // member count.
        QList<PoolSheetBout> bouts;
        for (const Base::CombatRow& c : pool.bouts) {
            // A bout not saved yet has no score to print.
            if (same(c.combattant, QString::number(i)) && c.score)
                bouts.append({c.adversaire, *c.score});
        }
        // Opponents sort in descending text order, not numeric order: "9" comes before "10". The
        // stable sort keeps bouts against the same opponent in their read order.
        std::stable_sort(bouts.begin(), bouts.end(), [](const PoolSheetBout& a, const PoolSheetBout& b) {
            return withoutTrailingBlanks(a.adversaire) > withoutTrailingBlanks(b.adversaire);
        });
        p.bouts.append(bouts);
    }
    // The fight order depends only on how many members the pool has.
    p.fightOrder = common::poolFightOrderText(int(p.members.size()));
    // Each group of places that the ranking leaves undecided prints with its first and last place
    // and its members' names.
    for (const LevelPlaces& level : undecidedPlaces(rankPool(pool.fighters, pool.bouts, team), pool.fighters))
        p.level.append({level.first, level.last, namesOf(level.places, pool.fighters)});
    return p;
}

// The member of pool `number` with rank `rank`, ranks read as numbers ("01"
// is 1); the first when two share it.
std::optional<PoolFinalist> ranked(const Base::PoolClassRows& rows, int number, int rank)
{
    // Pools are scanned in their read order; the result is nullopt when no pool has that number or
    // no member has that rank.
    for (const Base::PoolClassRows::Pool& pool : rows.pools) {
        if (pool.number != number)
            continue;
        for (const Base::PouleRow& f : pool.fighters) {
            if (f.rank() == rank)
                return PoolFinalist{f.ir, f.nom};
        }
    }
    return std::nullopt;
}

// The name and code of the Poule row bearing the bout row's name; both empty
// when no row bears it.
PoolFinalist joined(const Base::PoolClassRows& rows, const Base::CombatRow& c)
{
    // An unmatched bout row yields an empty code and name rather than an error.
    const std::optional<Base::PouleRow> row = Base::finalBlockFighter(rows, c);
    return row ? PoolFinalist{row->ir, row->nom} : PoolFinalist{};
}

// The scores of a decided fight of the block, its winner's then its
// loser's, as the bracket sheets print them; nothing until it is decided.
std::optional<QString> scores(const Base::CombatRow* winner, const Base::CombatRow* loser)
{
    // Both scores are trimmed. A missing loser's score leaves the text after the slash empty, so
    // "1000" alone gives "1000 / ".
    if (winner == nullptr || !winner->score)
        return std::nullopt;
    const QString lost = loser != nullptr && loser->score ? loser->score->trimmed() : QString();
    return winner->score->trimmed() + QStringLiteral(" / ") + lost;
}

PoolSheetFinalBlock finalBlock(const Base::PoolClassRows& rows)
{
    PoolSheetFinalBlock f;
    // The block counts as held as soon as any final, bronze or final-bout row exists, even with no
    // result.
    f.held = !rows.finalRows.isEmpty() || !rows.bronzeRows.isEmpty() || !rows.finalBouts.isEmpty();
    // The final sets the two pool winners against each other, and the bronze fight sets the two
    // seconds against each other.
    f.final1 = ranked(rows, 1, 1);
    f.final2 = ranked(rows, 2, 1);
    f.bronze1 = ranked(rows, 1, 2);
    f.bronze2 = ranked(rows, 2, 2);
    // The bout rows fetched with "1" are used as winners and those fetched with "" as losers, for
    // both the scores and the places below.
    const Base::CombatRow* finalWinner = Base::finalBlockBout(rows, Base::kPouleFinale, "1");
    const Base::CombatRow* finalLoser = Base::finalBlockBout(rows, Base::kPouleFinale, "");
    const Base::CombatRow* bronzeWinner = Base::finalBlockBout(rows, Base::kPouleBronze, "1");
    const Base::CombatRow* bronzeLoser = Base::finalBlockBout(rows, Base::kPouleBronze, "");
    if (finalWinner)
        f.finalWinner = finalWinner->nom;
    if (bronzeWinner)
        f.bronzeWinner = bronzeWinner->nom;
    f.finalScore = scores(finalWinner, finalLoser);
    f.bronzeScore = scores(bronzeWinner, bronzeLoser);
    // The results list shows when a final row or a bronze winner is recorded.
    f.hasResults = bronzeWinner != nullptr || std::any_of(rows.finalBouts.begin(), rows.finalBouts.end(),
                                                           [](const Base::CombatRow& c) {
                                                               return same(c.poule, QString::fromLatin1(Base::kPouleFinale));
                                                           });
    // Places are first, second and third in that order; a bout not found leaves its place default.
    const Base::CombatRow* places[3] = {finalWinner, finalLoser, bronzeWinner};
    for (int i = 0; i < 3; ++i) {
        if (places[i])
            f.places[i] = joined(rows, *places[i]);
    }
    // Whether the block is unfinished is judged from the places as finalBlockPlaces reads them
    // from the rows.
    f.unfinished = Base::finalBlockUnfinished(Base::finalBlockPlaces(rows));
    return f;
}

}  // namespace

platform::Result<QString> PoolPrintJob::databasePath(const OpenClass& classe)
{
    // A blank class code fails as Invalid before any path is built.
    if (classe.gCodeCategorie.trimmed().isEmpty())
        return platform::makeError(platform::ErrorKind::Invalid, platform::wording(messages::kNoWeightClassOpen));
    // A class with no folder looks in the current folder ".".
    platform::Result<QString> path =
        platform::pathInFolder(folderOf(classe), classe.gCodeCategorie + QLatin1String(kExtensionBasePoolPrintJob));
    // Existence is checked only for a path that was built; a failed build returns its own error.
    if (path && !QFileInfo::exists(path.value()))
        return platform::makeError(platform::ErrorKind::NotFound, platform::wording(messages::kNoSuchPoolDatabase).arg(path.value()));
    return path;
}

void PoolPrintJob::fill(PoolSheetInput& input, const Base::PoolClassRows& rows)
{
    // Cleared first, so filling the same input twice does not repeat its pools.
    input.pools.clear();
    for (const Base::PoolClassRows::Pool& pool : rows.pools)
        input.pools.append(sheetPool(pool, input.teamClass));
    input.finale = finalBlock(rows);
}

platform::Result<PoolSheetInput> PoolPrintJob::prepare(const TableauState& state, TableauTexts& texts)
{
    const platform::Result<QString> path = databasePath(state.classe);
    if (!path)
        return path.error();
    platform::Result<platform::Database> db = Base::open(path.value());
    if (!db)
        return db.error();
    // Both tables are required; the error names the file with the platform's separators.
    if (!db.value().hasTable(QStringLiteral("Poule")) || !db.value().hasTable(QStringLiteral("Combat")))
        return platform::makeError(platform::ErrorKind::Malformed,
                                   platform::wording(messages::kPoolTablesMissing).arg(QDir::toNativeSeparators(path.value())));
    const platform::Result<Base::PoolClassRows> rows = Base::readPoolClass(db.value());
    // Closed before the read result is checked, so the database is closed whether or not reading
    // succeeded.
    db.value().close();
    if (!rows)
        return rows.error();

    PoolSheetInput input;
    input.teamClass = state.classe.isTeamClass();
    fill(input, rows.value());
    // A title file is optional: no path found, or a file that cannot be read, leaves the default
    // title.
    if (const QString titleFile = classTitleFile(folderOf(state.classe), state.classe.gCodeCategorie);
        !titleFile.isEmpty()) {
        if (const platform::Result<common::Fichier_Titre> titre = common::lireFichierTitre(titleFile))
            input.titre = titre.value();
    }
    input.poidsCategorie = state.classe.shownWeight();
    // Each wording falls back to the value already in the input when the texts hold none for that
    // form and number.
    input.texts.poule = texts.text(BracketPrintJob::kForme, BracketPrintJob::kTextePoule, input.texts.poule);
    input.texts.ordre = texts.text(BracketPrintJob::kForme, BracketPrintJob::kTexteOrdre, input.texts.ordre);
    input.texts.tropGrande = texts.text(BracketPrintJob::kForme, kTexteTropGrande, input.texts.tropGrande);
    input.texts.egalite = texts.text(BracketPrintJob::kForme, kTexteEgalite, input.texts.egalite);
    input.texts.rencontres = texts.text(BracketPrintJob::kForme, kTexteRencontres, input.texts.rencontres);
    input.texts.combatsPoints = texts.text(BracketPrintJob::kForme, kTexteCombatsPoints, input.texts.combatsPoints);
    input.texts.unfinished = texts.text(BracketPrintJob::kForme, BracketPrintJob::kTexteUnfinished, input.texts.unfinished);
    input.texts.categorie = texts.text(BracketPrintJob::kForme, BracketPrintJob::kTexteCategorie, input.texts.categorie);
    input.texts.numero = texts.text(BracketPrintJob::kForme, BracketPrintJob::kTexteNumero, input.texts.numero);
    input.texts.judokas = texts.text(BracketPrintJob::kForme, kTexteJudokas, input.texts.judokas);
    input.texts.equipes = texts.text(BracketPrintJob::kForme, BracketPrintJob::kTexteEquipes, input.texts.equipes);
    // The final block's headings, as the screen's block names its fights.
    input.texts.finale = texts.text(TableauTexts::kFormeFinalePoule, kTexteFinale, input.texts.finale);
    input.texts.bronze = texts.text(TableauTexts::kFormeFinalePoule, kTexteBronze, input.texts.bronze);
    return input;
}

}  // namespace tableau
