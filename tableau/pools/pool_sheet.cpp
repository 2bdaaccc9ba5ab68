#include "tableau/pools/pool_sheet.h"

#include "common/base_categorie.h"
#include "common/fought_bouts.h"
#include "common/pool_fight_order.h"
#include "common/pool_rows.h"
#include "platform/folder_lookup.h"
#include "tableau/bracket/bracket_opening.h"
#include "tableau/pools/pool_points.h"
#include "tableau/pools/pool_score_entry.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>

#include <tuple>

namespace tableau {

namespace Base = common::Base_Categorie;

namespace {

constexpr char kExtensionBase[] = ".MDB";

QString totalText(int value)
{
    return QLatin1Char(' ') + QString::number(value);
}

}  // namespace

PoolSheet::PoolSheet(TableauState& state, MainWindowFrames& frames) : state_(state), frames_(frames) {}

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
    return (size == 2 ? 30 : 10 * size) + position;
}

bool PoolSheet::labelVisible(int index) const
{
    const std::optional<std::pair<int, int>> bout = labelBout(index);
    if (!bout || shownFrame_ < 0 || bout->first != shownFrame_ + 3)
        return false;
    return size_ != 2 || index == 30;
}

PoolOutcome PoolSheet::Ouvre_Fichier_Poule()
{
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
    db_.emplace(std::move(opened.value()));
    poolCount_ = int(pools.value().size());
    rankEditing_ = false;
    frames_.cadre2 = true;
    frames_.frame2 = false;
    PoolOutcome shown = Affiche_Poule();
    if (shown && shown->text == PoolText::CannotRead) {
        closePoolDatabase();
        return PoolNotice{PoolText::CannotOpen, shown->detail};
    }
    std::tie(state_.classe.gTitre1, state_.classe.gTitre2) = classTitles(folder, state_.classe.gCodeCategorie);
    updateFinaleButton();
    return shown;
}

PoolOutcome PoolSheet::Ouvre_Poule()
{
    PoolOutcome opened = Ouvre_Fichier_Poule();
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

PoolOutcome PoolSheet::readPool(int number, QList<Base::PouleRow>& rows)
{
    platform::Result<QList<Base::PouleRow>> read = Base::readPoule(*db_, QString::number(number));
    if (!read.ok())
        return PoolNotice{PoolText::CannotRead, read.error().message};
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
    if (fighters > kRows)
        return PoolNotice{PoolText::PoolTooLarge, QStringLiteral("%1 (%2)").arg(state_.poule.gPouleCourante).arg(fighters)};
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
    shown_ = snapshot;
    ranksTyped_ = false;
    drawPool(snapshot.fighters);
    showTotals(snapshot.bouts);
    updateFinaleButton();
}

bool PoolSheet::entryInProgress() const
{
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
        if (!fresh.open(*db_, false)) {
            for (int i = 0; i < PoolFinalBlock::kLabels; ++i)
                changed = changed || fresh.label(i) != block_.label(i);
            block_ = std::move(fresh);
        }
    }
    // A re-reading that fails leaves the sheet as it was; the next one
    // tries again.
    platform::Result<PoolSnapshot> read = readPoolSnapshot(*db_, QString::number(state_.poule.gPouleCourante));
    if (!read.ok() || read.value() == shown_)
        return changed;
    showSnapshot(read.value());
    return true;
}

QString PoolSheet::boutNames(int a, int b) const
{
    const auto name = [this](int place) {
        return place >= 1 && place <= size_ ? rows_[std::size_t(place - 1)].nom.trimmed() : QString();
    };
    return QStringLiteral("%1 - %2").arg(name(a), name(b));
}

PoolOutcome PoolSheet::boutChangedElsewhere(int a, int b, const PoolSnapshot& now)
{
    const QString names = boutNames(a, b);
    showSnapshot(now);
    return PoolNotice{PoolText::BoutChangedElsewhere, names};
}

PoolOutcome PoolSheet::checkBoutAsRead()
{
    if (!db_)
        return std::nullopt;
    const int a = state_.fight.gPlace1;
    const int b = state_.fight.gPlace2;
    if (frames_.frame2 && block_.isBlockPlace(a) && block_.isBlockPlace(b)) {
        PoolOutcome changed = block_.checkBout(*db_, a, b);
        if (changed && changed->text == PoolText::BoutChangedElsewhere)
            showCurrentBlock();
        return changed;
    }
    if (!poolBout())
        return std::nullopt;
    platform::Result<PoolSnapshot> now = readPoolSnapshot(*db_, QString::number(state_.poule.gPouleCourante));
    if (!now.ok())
        return PoolNotice{PoolText::CannotRead, now.error().message};
    if (PoolSnapshot::results(now.value().boutRows(a, b)) == PoolSnapshot::results(shown_.boutRows(a, b)))
        return std::nullopt;
    return boutChangedElsewhere(a, b, now.value());
}

void PoolSheet::showCurrentBlock()
{
    PoolFinalBlock fresh;
    if (!fresh.open(*db_, false))
        block_ = std::move(fresh);
}

PoolOutcome PoolSheet::rankLoneFighter()
{
    // Alone in his class he has no bout to fight and nobody to lose to: he
    // is first, in the pool and in the category file, as the results of
    // the other programs place him. Only with the right to write; another
    // PC shows what the mat's table wrote.
    if (!state_.run.gModifAutorisee)
        return std::nullopt;
    platform::Result<PoolRankOutcome> ranked =
        tableau::Classement_Poule(*db_, state_.poule.gPouleCourante, state_.classe.isTeamClass(), rankingTarget());
    if (!ranked.ok())
        return PoolNotice{PoolText::CannotSaveRanks, ranked.error().message};
    showSnapshot(ranked.value().pool);
    return rankingWritten(ranked.value());
}

RankingTarget PoolSheet::rankingTarget() const
{
    RankingTarget target;
    target.folder = state_.classe.gDossierCategorie;
    target.codeCategorie = state_.classe.gCodeCategorie;
    target.eqDivision7 = state_.settings.gEqDivision7;
    target.eqDivisionF7 = state_.settings.gEqDivisionF7;
    target.beforeWriteBack = beforeWriteBack_;
    return target;
}

void PoolSheet::showRanking(const PoolRankOutcome& outcome)
{
    for (auto it = outcome.ranks.cbegin(); it != outcome.ranks.cend(); ++it) {
        if (it.key() >= 1 && it.key() <= size_)
            rows_[std::size_t(it.key() - 1)].rang = it.value().isEmpty() ? QStringLiteral(" ") : it.value();
    }
    if (outcome.table) {
        state_.classe.gTableCategorie = outcome.table->gTableCategorie;
        state_.classe.gTailleEquipe = outcome.table->gTailleEquipe;
    }
}

PoolOutcome PoolSheet::rankingWritten(const PoolRankOutcome& outcome)
{
    showRanking(outcome);
    if (!outcome.categoryFile.ok())
        return PoolNotice{PoolText::RanksCategoryNotWritten, outcome.categoryFile.error().message};
    return std::nullopt;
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
    shownFrame_ = (n >= 3 && n <= kRows) ? n - 3 : (n == 2 ? 0 : -1);
    selectedLabel_ = -1;
    typedPending_ = false;
}

void PoolSheet::showTotals(const QList<Base::CombatRow>& combats)
{
    QMap<std::pair<int, int>, Base::CombatRow> byPair;
    for (const Base::CombatRow& row : combats) {
        const std::pair key{row.combattant.trimmed().toInt(), row.adversaire.trimmed().toInt()};
        if (!byPair.contains(key))
            byPair.insert(key, row);
    }
    const QMap<int, PoolTotals> totals = poolTotals(combats);

    for (int i = 1; i <= size_; ++i) {
        Row& row = rows_[std::size_t(i - 1)];
        bool anyRow = false;
        for (int j = 1; j <= size_; ++j) {
            if (j == i)
                continue;
            Cell& c = cells_[std::size_t(10 * i + j)];
            const auto found = byPair.constFind({i, j});
            anyRow = anyRow || found != byPair.constEnd();
            c.text = found == byPair.constEnd() ? QString() : found->score.value_or(QStringLiteral(" "));
            c.visible = true;
            if (shownFrame_ >= 0 && i > j) {
                // The row of the larger place decides, as it is read last.
                if (const std::optional<int> p = common::poolBoutPosition(size_, i, j))
                    labelRed_[std::size_t(labelIndex(size_, *p))] = found != byPair.constEnd();
            }
        }
        const PoolTotals t = totals.value(i);
        row.victoires = anyRow ? totalText(t.victoires) : QStringLiteral("0");
        row.points = anyRow ? totalText(t.points) : QStringLiteral("0");
    }
}

PoolOutcome PoolSheet::Command7_Click()
{
    if (!db_ || typedPending_)
        return std::nullopt;
    QList<Base::PouleRow> rows;
    if (PoolOutcome failed = readPool(state_.poule.gPouleCourante + 1, rows))
        return failed;
    updateFinaleButton();
    if (rows.isEmpty())
        return std::nullopt;
    ++state_.poule.gPouleCourante;
    return Affiche_Poule();
}

PoolOutcome PoolSheet::Command8_Click()
{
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
    frames_.command11 = poolCount_ == 2 && !frames_.frame2 && !typedPending_;
}

PoolBoardBout PoolSheet::boardBout() const
{
    PoolBoardBout bout;
    bout.nom1 = state_.fight.gNom1;
    bout.nom2 = state_.fight.gNom2;
    bout.code1 = state_.fight.gCode1;
    bout.code2 = state_.fight.gCode2;
    bout.finalBlock = !poolBout();
    return bout;
}

bool PoolSheet::poolBout() const
{
    const int a = state_.fight.gPlace1;
    const int b = state_.fight.gPlace2;
    return !frames_.frame2 && a >= 1 && b >= 1 && a <= size_ && b <= size_ && a != b;
}

PoolOutcome PoolSheet::Label3_Click(int index, Entry& entry)
{
    entry = Entry::None;
    if (!db_ || typedPending_ || !labelVisible(index))
        return std::nullopt;
    if (!state_.run.gModifAutorisee)
        return PoolNotice{PoolText::NoRight, {}};
    // A team encounter's cells hold its Score_Rencontre, which only its
    // score sheet gives: without the fight clock no typed entry opens on
    // them.
    if (!state_.settings.gChrono && state_.classe.isTeamClass())
        return PoolNotice{PoolText::TeamNeedsSheet, {}};
    const int position = labelBout(index)->second;
    const std::span<const common::PoolBout> order = common::poolFightOrder(size_);
    if (position >= int(order.size()))
        return std::nullopt;
    const int a = order[std::size_t(position)].smaller();
    const int b = order[std::size_t(position)].larger();
    state_.fight.gPlace1 = a;
    state_.fight.gPlace2 = b;

    // An encounter's rows come with its result: an encounter only opened,
    // then closed unsaved, is not marked as fought.
    // A bout another PC saved since the sheet read it is not entered again
    // over its result from here: the sheet shows it as it stands.
    const bool encounter = state_.settings.gChrono && state_.teamEncounters();
    if (!encounter) {
        if (PoolOutcome failed = Cree_Combat_Poule())
            return failed;
    } else if (PoolOutcome changed = checkBoutAsRead()) {
        return changed;
    }
    for (const auto& [i, j] : {std::pair{a, b}, std::pair{b, a}}) {
        Cell& c = cells_[std::size_t(10 * i + j)];
        c.red = true;
        c.editable = true;
    }
    selectedLabel_ = index;
    labelRed_[std::size_t(index)] = true;

    const Row& first = rows_[std::size_t(a - 1)];
    const Row& second = rows_[std::size_t(b - 1)];
    state_.fight.gNom1 = first.nom;
    state_.fight.gNom2 = second.nom;
    state_.fight.gCode1 = first.ir;
    state_.fight.gCode2 = second.ir;
    if (!state_.settings.gChrono) {
        typedPending_ = true;
        updateFinaleButton();
        entry = Entry::Typed;
        return std::nullopt;
    }
    if (encounter) {
        state_.fight.gEquipe1 = first.nom.left(15).trimmed();
        state_.fight.gEquipe2 = second.nom.left(15).trimmed();
        entry = Entry::EncounterSheet;
    } else {
        entry = Entry::Scoreboard;
    }
    return std::nullopt;
}

PoolOutcome PoolSheet::Cree_Combat_Poule()
{
    const int a = state_.fight.gPlace1;
    const int b = state_.fight.gPlace2;
    const QString pool = QString::number(state_.poule.gPouleCourante);
    platform::Result<BoutRowsOutcome> created = createBoutRows(
        *db_, pool, a, rows_[std::size_t(a - 1)].nom, b, rows_[std::size_t(b - 1)].nom, shown_.boutRows(a, b));
    if (!created.ok())
        return PoolNotice{PoolText::CannotSave, created.error().message};
    if (created.value().changedElsewhere) {
        platform::Result<PoolSnapshot> now = readPoolSnapshot(*db_, pool);
        if (!now.ok())
            return PoolNotice{PoolText::CannotRead, now.error().message};
        return boutChangedElsewhere(a, b, now.value());
    }
    shown_.replaceBout(a, b, created.value().rows);
    return std::nullopt;
}

void PoolSheet::setCell(int i, int j, const QString& text)
{
    if (i >= 1 && j >= 1 && i <= kRows && j <= kRows && i != j)
        cells_[std::size_t(10 * i + j)].text = text;
}

PoolOutcome PoolSheet::checkTypedCell(int i, int j)
{
    const int a = state_.fight.gPlace1;
    const int b = state_.fight.gPlace2;
    const bool boutCell = (i == a && j == b) || (i == b && j == a);
    if (!typedPending_ || !boutCell || state_.classe.isTeamClass())
        return std::nullopt;
    Cell& typed = cells_[std::size_t(10 * i + j)];
    const std::optional<QString> score = typedPoolScore(typed.text);
    if (!score)
        return PoolNotice{PoolText::ScoreInvalid,
                          QStringLiteral("%1 - \"%2\"").arg(rows_[std::size_t(i - 1)].nom.trimmed(), typed.text.trimmed())};
    typed.text = *score;
    return std::nullopt;
}

PoolOutcome PoolSheet::Command9_Click()
{
    if (!typedPending_)
        return std::nullopt;
    const int a = state_.fight.gPlace1;
    const int b = state_.fight.gPlace2;
    if (!Base::scoreHoldsResult(cell(a, b).text) && !Base::scoreHoldsResult(cell(b, a).text))
        return endEmptyEntry();
    for (const auto& [i, j] : {std::pair{state_.fight.gPlace1, state_.fight.gPlace2},
                               std::pair{state_.fight.gPlace2, state_.fight.gPlace1}}) {
        if (PoolOutcome refused = checkTypedCell(i, j))
            return refused;  // the entry stays open with what was typed
    }
    PoolOutcome saved = Enregistre_Combat_Poule();
    if (saved && saved->text != PoolText::CategoryNotWritten)
        return saved;  // the entry stays open: the cells keep what was typed
    typedPending_ = false;
    updateFinaleButton();
    return saved;
}

PoolOutcome PoolSheet::endEmptyEntry()
{
    // Nothing typed is no result: nothing is written, the bout keeps what
    // it held (the rows its choice made without a result go again, so that
    // its label does not show it fought), and the sheet is free for the
    // next bout.
    const int a = state_.fight.gPlace1;
    const int b = state_.fight.gPlace2;
    const QString bout = QStringLiteral("%1 - %2").arg(rows_[std::size_t(a - 1)].nom.trimmed(),
                                                       rows_[std::size_t(b - 1)].nom.trimmed());
    for (const auto& [i, j] : {std::pair{a, b}, std::pair{b, a}}) {
        Cell& c = cells_[std::size_t(10 * i + j)];
        c.red = false;
        c.editable = false;
    }
    selectedLabel_ = -1;
    typedPending_ = false;
    updateFinaleButton();
    if (state_.run.gModifAutorisee) {
        if (platform::Status s = dropBoutRowsWithoutResult(*db_, QString::number(state_.poule.gPouleCourante), a, b); !s)
            return PoolNotice{PoolText::CannotSave, s.error().message};
    }
    if (PoolOutcome failed = showCurrentPool())
        return failed;
    return PoolNotice{PoolText::EmptyBout, bout};
}

PoolOutcome PoolSheet::savePendingEntry()
{
    if (!typedPending_)
        return std::nullopt;
    const int a = state_.fight.gPlace1;
    const int b = state_.fight.gPlace2;
    if (cell(a, b).text.trimmed().isEmpty() && cell(b, a).text.trimmed().isEmpty())
        return std::nullopt;
    return Command9_Click();
}

PoolOutcome PoolSheet::Enregistre_Combat_Poule()
{
    if (!db_)
        return std::nullopt;
    if (!poolBout()) {
        return PoolNotice{PoolText::CannotSave,
                          QStringLiteral("%1x%2").arg(state_.fight.gPlace1).arg(state_.fight.gPlace2)};
    }
    if (!state_.run.gModifAutorisee)
        return PoolNotice{PoolText::NoRight, {}};
    const int a = state_.fight.gPlace1;
    const int b = state_.fight.gPlace2;
    Cell& cellA = cells_[std::size_t(10 * a + b)];
    Cell& cellB = cells_[std::size_t(10 * b + a)];

    PoolBoutToSave bout;
    bout.pool = state_.poule.gPouleCourante;
    bout.place1 = a;
    bout.place2 = b;
    bout.nom1 = rows_[std::size_t(a - 1)].nom;
    bout.nom2 = rows_[std::size_t(b - 1)].nom;
    bout.cell1 = cellA.text;
    bout.cell2 = cellB.text;
    bout.team = state_.classe.isTeamClass();
    bout.read = shown_.boutRows(a, b);

    platform::Result<PoolSaveOutcome> saved = tableau::Enregistre_Combat_Poule(*db_, bout, rankingTarget());
    if (!saved.ok())
        return PoolNotice{PoolText::CannotSave, saved.error().message};

    const PoolSaveOutcome& outcome = saved.value();
    if (outcome.changedElsewhere)
        return boutChangedElsewhere(a, b, outcome.pool);
    // The pool as the save left it, what another PC wrote meanwhile in its
    // other bouts included; the bout's cells as they were saved.
    showSnapshot(outcome.pool);
    setCell(a, b, outcome.cell1);
    setCell(b, a, outcome.cell2);
    showRanking(outcome);
    if (!outcome.categoryFile.ok())
        return PoolNotice{PoolText::CategoryNotWritten, outcome.categoryFile.error().message};
    return std::nullopt;
}

PoolOutcome PoolSheet::recordPoolResult(const QString& score1, const QString& score2, bool firstWon)
{
    if (!db_)
        return std::nullopt;
    if (!state_.run.gModifAutorisee)
        return PoolNotice{PoolText::NoRight, {}};
    const int a = state_.fight.gPlace1;
    const int b = state_.fight.gPlace2;
    if (frames_.frame2 && block_.isBlockPlace(a) && block_.isBlockPlace(b)) {
        return blockRecorded(block_.recordBout(*db_, true, firstWon ? a : b, firstWon ? b : a,
                                               firstWon ? score1 : score2, firstWon ? score2 : score1));
    }
    if (!poolBout())
        return std::nullopt;
    if (PoolOutcome failed = Cree_Combat_Poule())
        return failed;
    setCell(a, b, score1);
    setCell(b, a, score2);
    return Enregistre_Combat_Poule();
}

PoolOutcome PoolSheet::encounterClosed()
{
    if (!db_ || !poolBout())
        return std::nullopt;
    return showCurrentPool();
}

PoolOutcome PoolSheet::blockRecorded(PoolOutcome recorded)
{
    if (recorded && recorded->text == PoolText::BoutChangedElsewhere)
        showCurrentBlock();
    return recorded;
}

PoolOutcome PoolSheet::Command10_Click(int index)
{
    if (!db_)
        return std::nullopt;
    if (index == 0) {
        if (!state_.run.gModifAutorisee)
            return PoolNotice{PoolText::NoRight, {}};
        rankEditing_ = true;
        ranksTyped_ = false;
        return std::nullopt;
    }
    if (!rankEditing_)
        return std::nullopt;
    if (!state_.run.gModifAutorisee)
        return PoolNotice{PoolText::NoRight, {}};
    // A rank typed is a place in this pool: 1 to its number of fighters, or
    // none. Two fighters may share one; "Finale" then asks for the first
    // and the second of each pool once.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    QList<std::optional<int>> ranks;
    for (int k = 0; k < size_; ++k) {
        const QString typed = rows_[std::size_t(k)].rang.trimmed();
        if (typed.isEmpty()) {
            ranks.append(std::nullopt);
            continue;
        }
        bool number = false;
        const int rank = digits.match(typed).hasMatch() ? typed.toInt(&number) : 0;
        if (!number || rank < 1 || rank > size_)
            return PoolNotice{PoolText::RankOutOfRange, QStringLiteral("%1 : \"%2\"").arg(k + 1).arg(typed),
                              {QString::number(size_)}};
        ranks.append(rank);
    }
    // Typed over the pool the sheet shows: over a pool that another PC
    // changed since, they would put old ranks over its own.
    platform::Result<PoolRankOutcome> saved =
        tableau::Enregistre_Classement(*db_, state_.poule.gPouleCourante, ranks, rankingTarget(), shown_);
    if (!saved.ok())
        return PoolNotice{PoolText::CannotSaveRanks, saved.error().message};
    rankEditing_ = false;
    showSnapshot(saved.value().pool);
    if (saved.value().changedElsewhere)
        return PoolNotice{PoolText::RanksChangedElsewhere, {}};
    if (PoolOutcome told = rankingWritten(saved.value()))
        return told;
    QMap<int, QStringList> holders;
    for (int k = 0; k < size_; ++k) {
        if (ranks.at(k))
            holders[*ranks.at(k)] << rows_[std::size_t(k)].nom.trimmed();
    }
    QStringList shared;
    for (auto it = holders.cbegin(); it != holders.cend(); ++it) {
        if (it.value().size() > 1)
            shared << QStringLiteral("%1 : %2").arg(it.key()).arg(it.value().join(QStringLiteral(", ")));
    }
    if (!shared.isEmpty())
        return PoolNotice{PoolText::RanksShared, shared.join(QLatin1Char('\n'))};
    return std::nullopt;
}

void PoolSheet::setRankBox(int row, const QString& text)
{
    if (row >= 0 && row < kRows) {
        rows_[std::size_t(row)].rang = text;
        ranksTyped_ = ranksTyped_ || rankEditing_;
    }
}

PoolOutcome PoolSheet::Command11_Click()
{
    if (!db_)
        return std::nullopt;
    if (typedPending_)
        return PoolNotice{PoolText::EntryPending, {}};
    if (poolCount_ != 2)
        return PoolNotice{PoolText::FinalNeedsTwoPools, QString::number(poolCount_)};
    if (PoolOutcome failed = block_.open(*db_, state_.run.gModifAutorisee))
        return failed;
    frames_.frame2 = true;
    frames_.command11 = false;
    return std::nullopt;
}

void PoolSheet::Command12_Click()
{
    frames_.frame2 = false;
    updateFinaleButton();
}

PoolOutcome PoolSheet::Label5_Click(int index, PoolFinalBlock::Entry& entry)
{
    entry = PoolFinalBlock::Entry::None;
    if (!db_ || !frames_.frame2)
        return std::nullopt;
    return blockRecorded(block_.Label5_Click(*db_, index, state_, entry));
}

PoolOutcome PoolSheet::validateResultDialog(const QString& winnerScore, const QString& loserScore)
{
    if (!db_)
        return std::nullopt;
    return blockRecorded(block_.recordBout(*db_, state_.run.gModifAutorisee, state_.fight.gPlace1,
                                           state_.fight.gPlace2, winnerScore, loserScore));
}

}  // namespace tableau
