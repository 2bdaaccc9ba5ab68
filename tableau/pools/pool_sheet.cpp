/*
 * Opens a class's pool database, shows one pool at a time and keeps the snapshot it read. From
 * that snapshot it draws the rows, the cells, the totals and the colours of the fight-order
 * labels. Opening closes any earlier database and then shows pool 1. Navigation reads the next or
 * previous pool before moving to it. followDatabase compares a fresh read with the snapshot it
 * keeps and redraws only when the two differ, and never while an entry is in progress.
 */
#include "tableau/pools/pool_sheet.h"

// Opening a pool class, drawing the pool shown with its totals, moving
// between pools and following what other PCs write. The bouts, the ranks
// and the final block of two pools are run from pool_sheet_bouts.cpp,
// pool_sheet_ranks.cpp and pool_sheet_final.cpp.

#include "common/base_categorie.h"
#include "common/pool_fight_order.h"
#include "common/pool_rows.h"
#include "platform/folder_lookup.h"
#include "tableau/bracket/bracket_opening.h"
#include "tableau/frame/tableau_messages.h"
#include "tableau/pools/pool_points.h"
#include "tableau/pools/pool_ranking.h"

#include <QDir>
#include <QMap>

#include <tuple>

namespace tableau {

namespace Base = common::Base_Categorie;

namespace {

// Added to gCodeCategorie to give the name of the pool database file that is looked for in the
// class folder.
constexpr char kExtensionBase[] = ".MDB";

// A total gets a leading blank, while a row with no bout at all shows a bare "0".
QString totalText(int value)
{
    return QLatin1Char(' ') + QString::number(value);
}

}  // namespace

PoolSheet::PoolSheet(TableauState& state, MainWindowFrames& frames) : state_(state), frames_(frames) {}

// Each pool size has its own run of labels; for example, index 43 gives (4, 3), and indices 33 to
// 39 give nothing.
std::optional<std::pair<int, int>> PoolSheet::labelBout(int index)
{
    struct Range {
        int size;
        int first;
        int last;
    };
    static constexpr std::array<Range, 4> kRanges = {{{3, 30, 32}, {4, 40, 45}, {5, 50, 59}, {6, 60, 74}}};
    for (const Range& r : kRanges) {
        if (index >= r.first && index <= r.last)
            return std::pair{r.size, index - r.first};
    }
    return std::nullopt;
}

int PoolSheet::labelIndex(int size, int position)
{
    // A pool of 2 uses label 30 from the frame of 3; otherwise, for example, size 5 position 7
    // gives 57.
    return (size == 2 ? 30 : 10 * size) + position;
}

bool PoolSheet::labelVisible(int index) const
{
    const std::optional<std::pair<int, int>> bout = labelBout(index);
    if (!bout || shownFrame_ < 0 || bout->first != shownFrame_ + 3)
        return false;
    // drawPool shows frame 0 for a pool of two, so only its single bout label 30 is visible there.
    return size_ != 2 || index == 30;
}

PoolOutcome PoolSheet::Ouvre_Fichier_Poule()
{
    // The previous database is closed first, so each failure below leaves no database open.
    closePoolDatabase();
    state_.poule.gPouleCourante = 1;
    const QString folder =
        state_.classe.gDossierCategorie.isEmpty() ? QDir::currentPath() : state_.classe.gDossierCategorie;
    const std::optional<QString> found =
        platform::findInFolder(folder, state_.classe.gCodeCategorie + QLatin1String(kExtensionBase));
    if (!found)
        return PoolNotice{PoolText::CannotOpen, {}};
    platform::Result<platform::Database> opened = Base::open(QDir(folder).filePath(*found));
    if (!opened.ok())
        return PoolNotice{PoolText::CannotOpen, opened.error().message};
    platform::Database& db = opened.value();
    platform::Result<QList<int>> pools = Base::poolNumbers(db);
    if (!pools.ok())
        return PoolNotice{PoolText::CannotOpen, pools.error().message};
    // The database is kept only after its pool numbers have been read.
    db_.emplace(std::move(opened.value()));
    poolCount_ = int(pools.value().size());
    rankEditing_ = false;
    frames_.cadre2 = true;
    frames_.frame2 = false;
    // Marks are rewritten before the pool is drawn; a notice from showing takes precedence over a
    // notice from the marks.
    const PoolOutcome marked = rewriteCategoryMarks();
    PoolOutcome shown = Affiche_Poule();
    // A pool that cannot be read closes the database again and reports the class as not opened.
    if (shown && shown->text == PoolText::CannotRead) {
        closePoolDatabase();
        return PoolNotice{PoolText::CannotOpen, shown->detail};
    }
    std::tie(state_.classe.gTitre1, state_.classe.gTitre2) = classTitles(folder, state_.classe.gCodeCategorie);
    updateFinaleButton();
    return shown ? shown : marked;
}

PoolOutcome PoolSheet::Ouvre_Poule()
{
    PoolOutcome opened = Ouvre_Fichier_Poule();
    // gSystemeTableau is true only for CannotOpen; any other notice still counts as opened.
    state_.classe.gSystemeTableau = opened && opened->text == PoolText::CannotOpen;
    return opened;
}

void PoolSheet::closePoolDatabase()
{
    db_.reset();
    size_ = 0;
    poolCount_ = 0;
    typedPending_ = false;
    rankEditing_ = false;
    selectedLabel_ = -1;
}

PoolOutcome PoolSheet::explained(PoolOutcome outcome) const
{
    // The detail is replaced only when a database is open and its path no longer names the file
    // opened, and then only for read and save failures.
    if (!outcome || !db_ || db_->checkStillAtPath())
        return outcome;
    switch (outcome->text) {
    case PoolText::CannotRead:
    case PoolText::CannotSave:
    case PoolText::CannotSaveRanks:
    case PoolText::CannotOpenFinal:
        outcome->detail =
            platform::wording(messages::kPoolSheetDatabaseReplaced).arg(QDir::toNativeSeparators(db_->path()));
        break;
    default:
        break;
    }
    return outcome;
}

PoolOutcome PoolSheet::readPool(int number, QList<Base::PouleRow>& rows)
{
    platform::Result<QList<Base::PouleRow>> read = Base::readPoule(*db_, QString::number(number));
    if (!read.ok())
        return PoolNotice{PoolText::CannotRead, read.error().message};
    // rows is filled only when the read succeeds.
    rows = read.value();
    return std::nullopt;
}

PoolOutcome PoolSheet::Affiche_Poule()
{
    if (!db_)
        return std::nullopt;
    if (PoolOutcome failed = showCurrentPool())
        return failed;
    const qsizetype fighters = shown_.fighters.size();
    // drawPool shows at most kRows fighters, so a larger pool is drawn cut off and this notice
    // says so.
    if (fighters > kRows)
        return PoolNotice{PoolText::PoolTooLarge, QStringLiteral("%1 (%2)").arg(state_.poule.gPouleCourante).arg(fighters)};
    // A lone fighter is ranked unless his rank box, with blanks trimmed, already reads "1".
    if (fighters == 1 && rows_[0].rang.trimmed() != QLatin1String("1"))
        return rankLoneFighter();
    return std::nullopt;
}

PoolOutcome PoolSheet::showCurrentPool()
{
    platform::Result<PoolSnapshot> read = readPoolSnapshot(*db_, QString::number(state_.poule.gPouleCourante));
    if (!read.ok())
        return PoolNotice{PoolText::CannotRead, read.error().message};
    showSnapshot(read.value());
    return std::nullopt;
}

void PoolSheet::showSnapshot(const PoolSnapshot& snapshot)
{
    // drawPool must run before showTotals, because showTotals uses size_ and shownFrame_, which
    // drawPool sets.
    shown_ = snapshot;
    ranksTyped_ = false;
    drawPool(snapshot.fighters);
    showTotals(snapshot.bouts);
    undecided_ = undecidedPlaces(rankPool(snapshot.fighters, snapshot.bouts, state_.classe.isTeamClass()),
                                 snapshot.fighters);
    updateFinaleButton();
}

bool PoolSheet::encountersShown() const
{
    return state_.classe.isTeamClass();
}

QStringList PoolSheet::namesAt(const LevelPlaces& level) const
{
    return namesOf(level.places, shown_.fighters);
}

void PoolSheet::drawPool(const QList<Base::PouleRow>& rows)
{
    const int n = int(rows.size());
    size_ = std::min(n, int(kRows));
    rows_ = {};
    cells_ = {};
    for (int k = 0; k < size_; ++k) {
        const Base::PouleRow& r = rows.at(k);
        rows_[std::size_t(k)].nom = r.nom;
        rows_[std::size_t(k)].ir = r.ir;
        rows_[std::size_t(k)].club = r.club;
        rows_[std::size_t(k)].rang = r.classement.value_or(QStringLiteral(" "));
    }
    // For example, 5 fighters give frame 2 and 2 fighters give frame 0, while 1 fighter or more
    // than six give -1, with no labels.
    shownFrame_ = (n >= 3 && n <= kRows) ? n - 3 : (n == 2 ? 0 : -1);
    selectedLabel_ = -1;
    typedPending_ = false;
}

void PoolSheet::showTotals(const QList<Base::CombatRow>& combats)
{
    QMap<std::pair<int, int>, Base::CombatRow> byPair;
    for (const Base::CombatRow& row : combats) {
        const std::pair key{row.combattant.trimmed().toInt(), row.adversaire.trimmed().toInt()};
        // When a pair appears twice, the first row read is the one that is kept.
        if (!byPair.contains(key))
            byPair.insert(key, row);
    }
    const QMap<int, PoolStanding> totals = poolStandings(combats, state_.classe.isTeamClass());

    for (int i = 1; i <= size_; ++i) {
        Row& row = rows_[std::size_t(i - 1)];
        bool anyRow = false;
        for (int j = 1; j <= size_; ++j) {
            if (j == i)
                continue;
            // Cell 10 i + j, so places 2 and 3 use cell 23.
            Cell& c = cells_[std::size_t(10 * i + j)];
            const auto found = byPair.constFind({i, j});
            anyRow = anyRow || found != byPair.constEnd();
            // A bout with no row leaves the cell empty; a row with a null score shows a blank.
            c.text = found == byPair.constEnd() ? QString() : found->score.value_or(QStringLiteral(" "));
            c.visible = true;
            if (shownFrame_ >= 0 && i > j) {
                // The row of the larger place decides, as it is read last.
                if (const std::optional<int> p = common::poolBoutPosition(size_, i, j))
                    labelRed_[std::size_t(labelIndex(size_, *p))] = found != byPair.constEnd();
            }
        }
        const PoolStanding t = totals.value(i);
        // A row with no bout saved shows "0" rather than a total from poolStandings.
        row.victoires = anyRow ? totalText(t.victoires) : QStringLiteral("0");
        row.points = anyRow ? totalText(t.points) : QStringLiteral("0");
        row.rencontres = anyRow ? totalText(t.encounters) : QStringLiteral("0");
    }
    // An encounter saved level counts its bouts and points above, and its
    // label says that it waits for its deciding bout.
    labelWaiting_ = {};
    awaitingDecider_ = state_.classe.isTeamClass() ? encountersAwaitingDecider(combats) : QList<std::pair<int, int>>{};
    for (const auto& [a, b] : std::as_const(awaitingDecider_)) {
        const std::optional<int> p = common::poolBoutPosition(size_, a, b);
        if (shownFrame_ >= 0 && p)
            labelWaiting_[std::size_t(labelIndex(size_, *p))] = true;
    }
}

PoolOutcome PoolSheet::Command7_Click()
{
    // Moving is refused while a typed bout is pending, so the entry's cells are not redrawn away.
    if (!db_ || typedPending_)
        return std::nullopt;
    QList<Base::PouleRow> rows;
    if (PoolOutcome failed = readPool(state_.poule.gPouleCourante + 1, rows))
        return failed;
    updateFinaleButton();
    // The pool number advances only when the next pool has rows; otherwise the sheet stays where
    // it is.
    if (rows.isEmpty())
        return std::nullopt;
    ++state_.poule.gPouleCourante;
    return Affiche_Poule();
}

PoolOutcome PoolSheet::Command8_Click()
{
    // Going back stops at pool 1.
    if (!db_ || typedPending_ || state_.poule.gPouleCourante <= 1)
        return std::nullopt;
    QList<Base::PouleRow> rows;
    if (PoolOutcome failed = readPool(state_.poule.gPouleCourante - 1, rows))
        return failed;
    updateFinaleButton();
    if (rows.isEmpty())
        return std::nullopt;
    --state_.poule.gPouleCourante;
    return Affiche_Poule();
}

void PoolSheet::updateFinaleButton()
{
    // "Finale" is offered only with exactly two pools, while the final block is hidden and no
    // typed entry is pending.
    frames_.command11 = poolCount_ == 2 && !frames_.frame2 && !typedPending_;
}

bool PoolSheet::entryInProgress() const
{
    // Rank boxes that are open but not typed into do not block a re-reading.
    return typedPending_ || (rankEditing_ && ranksTyped_);
}

bool PoolSheet::followDatabase()
{
    if (!db_ || entryInProgress())
        return false;
    bool changed = false;
    if (frames_.frame2) {
        // Read only: a display never builds or replaces the block itself.
        PoolFinalBlock fresh;
        if (!fresh.open(*db_, false, state_.classe.isTeamClass())) {
            // changed becomes true only when one of the block's labels differs from the block
            // shown.
            for (int i = 0; i < PoolFinalBlock::kLabels; ++i)
                changed = changed || fresh.label(i) != block_.label(i);
            block_ = std::move(fresh);
        }
    }
    // A re-reading that fails leaves the sheet as it was; the next one
    // tries again.
    platform::Result<PoolSnapshot> read = readPoolSnapshot(*db_, QString::number(state_.poule.gPouleCourante));
    // When nothing changed in the pool, only the final block's comparison is reported.
    if (!read.ok() || read.value() == shown_)
        return changed;
    showSnapshot(read.value());
    return true;
}

}  // namespace tableau
