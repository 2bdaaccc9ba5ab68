#include "tableau/pools/pool_sheet.h"

// A bout of the pool shown: its choice on the fight order, its typed entry
// and "ENREGISTRER", a board's or an encounter's result, and the check that
// nobody saved it since the sheet read it.

#include "common/base_categorie.h"
#include "common/fought_bouts.h"
#include "common/pool_fight_order.h"
#include "tableau/pools/pool_score_entry.h"

namespace tableau {

namespace Base = common::Base_Categorie;

bool PoolSheet::poolBout() const
{
    const int a = state_.fight.gPlace1;
    const int b = state_.fight.gPlace2;
    return !frames_.frame2 && a >= 1 && b >= 1 && a <= size_ && b <= size_ && a != b;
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

    RankingTarget target = blockTarget();
    platform::Result<PoolSaveOutcome> saved = tableau::Enregistre_Combat_Poule(*db_, bout, target);
    if (saved.ok() && saved.value().blockQuestion) {
        // On a no the bout stays as it was being entered: typed, or on its
        // board.
        if (PoolOutcome declined = askBlockQuestion(saved.value(), target))
            return declined;
        saved = tableau::Enregistre_Combat_Poule(*db_, bout, target);
    }
    if (!saved.ok())
        return PoolNotice{PoolText::CannotSave, saved.error().message};

    const PoolSaveOutcome& outcome = saved.value();
    if (outcome.changedElsewhere)
        return boutChangedElsewhere(a, b, outcome.pool);
    if (outcome.blockChangedSince || outcome.blockQuestion)
        return PoolNotice{PoolText::FinalBlockChangedSince, {}};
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
    // The board says what the sheet would say: a database replaced under it
    // is named as such.
    if (frames_.frame2 && block_.isBlockPlace(a) && block_.isBlockPlace(b)) {
        return explained(blockRecorded(block_.recordBout(*db_, true, firstWon ? a : b, firstWon ? b : a,
                                                         firstWon ? score1 : score2, firstWon ? score2 : score1)));
    }
    if (!poolBout())
        return std::nullopt;
    if (PoolOutcome failed = Cree_Combat_Poule())
        return explained(failed);
    setCell(a, b, score1);
    setCell(b, a, score2);
    return explained(Enregistre_Combat_Poule());
}

PoolOutcome PoolSheet::encounterClosed()
{
    if (!db_ || !poolBout())
        return std::nullopt;
    return showCurrentPool();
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

}  // namespace tableau
