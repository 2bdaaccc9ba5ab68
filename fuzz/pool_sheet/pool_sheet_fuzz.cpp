// Tableau's pool sheet on any pool database, as the main window drives it:
// byte 0 chooses what the operator does (bits 0-1), the pool shown
// (bits 6-7: "Poule Suivante" pressed that many times) and the values typed
// (bits 2-5); the rest is MS3.mdb.
//
//   0 shows the pools, forward then back: each cell holds the score of its
//     Combat row; a fighter alone in his pool is ranked first. Read again
//     as a display PC's re-reading reads it, a pool nobody wrote since
//     shows nothing new and stays as it was shown.
//   1 types a bout's result and presses "ENREGISTRER": a cell that holds no
//     score is refused; saved, both rows hold the scores as stored and the
//     pool is ranked 1 to n; refused, nothing in the database changed. Both
//     cells empty save nothing and end the entry, the bout's rows holding
//     what they held before it was chosen (a row without a result goes).
//     The next bout then goes to the scoreboard, which names its pair, and
//     the board's result is saved so too.
//   2 types the ranks and presses "Enregistrer Classement": saved, the
//     pool's rows hold them; refused (a rank that is not 1 to the pool's
//     size), nothing changed.
//   3 opens the final block of two pools and records a bout of it, typed or
//     from the result dialog's counters (each count one digit, the texts the
//     counters side by side): the qualifiers have their rows in the final's
//     pseudo-pools, the winner's row holds the score with the victory, the
//     block names the winner.
//
// Every refusal names the file. The category file is not there: a save
// says so, naming it, and keeps the pool's rows saved.
//
// A save or ranks that give the final block's fought fights other fighters
// ask first, and bit 2 answers (1 yes): on no nothing is written and the
// entry or the boxes stay open; on yes no fought fight of the block is left
// that the places do not give. A write that asks nothing leaves those
// fights as they were. "Finale" over such fights asks the same, and on no
// writes nothing.

#include "common/fought_bouts.h"
#include "common/pool_fight_order.h"
#include "common/pool_rows.h"
#include "fuzz/fuzz_support.h"
#include "tableau/pools/final_block_plan.h"
#include "tableau/pools/final_block_correction.h"
#include "tableau/pools/pool_points.h"
#include "tableau/pools/pool_recording.h"
#include "tableau/pools/pool_result_model.h"
#include "tableau/pools/pool_sheet.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>
#include <tuple>
#include <vector>

namespace {

namespace Base = common::Base_Categorie;
using tableau::PoolNotice;
using tableau::PoolOutcome;
using tableau::PoolSheet;
using tableau::PoolText;

const QString kFile = QStringLiteral("MS3.mdb");

// Results typed in a bout's two cells, and whether both are scores (four
// digits, then a penalty or decision code or nothing; or an empty cell):
// sound, with a penalty code, blank, too long, not a score.
struct Bout {
    const char* first;
    const char* second;
    bool scores;
};
const std::array<Bout, 16> kScores = {{
    {"0100 ", "0011 ", true}, {"1000", "0000H", true}, {"0000 ", "0000 ", true}, {"", "", true},
    {" 0010", "0001", true}, {"0200 ", "0100 ", true}, {"  1000   ", "0", false}, {"abcde", "0100 ", false},
    {"9999 ", "99", false}, {"0010X", "0010W", false}, {"1e3", "0100", false}, {"-1", "0001 ", false},
    {"0001 ", "", true}, {"0120A", "0011F", true}, {"10", "01", false}, {"0000 4", "0000 3", false},
}};

bool namesFile(const QString& text)
{
    return text.contains(kFile);
}

// The operator's answer to the final block's question, and how often it
// was asked.
struct BlockAnswers {
    bool yes = false;
    int asked = 0;
};
BlockAnswers blockAnswers;

// The block's fought fights that the places do not give, read now; none
// when the class's rows cannot be read (a write then fails too).
using StaleFights = std::optional<QList<tableau::FinalBlockFight>>;
StaleFights staleFights(platform::Database& db)
{
    auto stale = tableau::staleFinalBlockFights(db, false);
    return stale.ok() ? StaleFights(stale.value()) : std::nullopt;
}

// After a write that went through: asked and answered yes, no such fight is
// left; not asked, they are those there were.
void checkBlockFollows(platform::Database& db, const StaleFights& before, int askedBefore)
{
    const StaleFights now = staleFights(db);
    FUZZ_CHECK(before && now);
    if (blockAnswers.asked > askedBefore)
        FUZZ_CHECK(blockAnswers.yes && now->isEmpty());
    else
        FUZZ_CHECK(*now == *before);
}

void checkNotice(const PoolOutcome& outcome, const QList<PoolText>& expected)
{
    if (!outcome)
        return;
    FUZZ_CHECK_MSG(expected.contains(outcome->text), QString::number(int(outcome->text)) + outcome->detail);
    if (outcome->text == PoolText::CannotOpen || outcome->text == PoolText::CannotRead
        || outcome->text == PoolText::CannotSave || outcome->text == PoolText::CannotSaveRanks
        || outcome->text == PoolText::CannotOpenFinal)
        FUZZ_CHECK_MSG(namesFile(outcome->detail), outcome->detail);
}

// Every row of Poule and Combat (or of `tables`) as text, NULL apart from
// empty; nothing when the database cannot be read.
std::optional<QStringList> snapshot(platform::Database& db, std::initializer_list<const char*> tables = {"Poule", "Combat"})
{
    QStringList rows;
    for (const char* table : tables) {
        auto q = db.query(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
        if (!q)
            return std::nullopt;
        while (q.value().next()) {
            QString row = QLatin1String(table);
            for (int i = 0; i < q.value().record().count(); ++i) {
                const QVariant v = q.value().value(i);
                row += v.isNull() ? QStringLiteral("|<null>") : QLatin1Char('|') + v.toString();
            }
            rows << row;
        }
    }
    return rows;
}

std::optional<QList<Base::PouleRow>> pool(platform::Database& db, int number)
{
    auto rows = Base::readPoule(db, QString::number(number));
    if (!rows)
        return std::nullopt;
    return rows.value();
}

// The pool shown (`shown`: what its showing said): its rows and each cell
// the score of its Combat row; a fighter alone in his pool ranked first,
// unless the showing said why not.
void checkShownPool(PoolSheet& sheet, tableau::TableauState& state, const PoolOutcome& shown)
{
    platform::Database& db = sheet.database();
    const auto rows = pool(db, state.poule.gPouleCourante);
    if (rows) {
        FUZZ_CHECK(sheet.poolSize() == std::min<qsizetype>(rows->size(), PoolSheet::kRows));
        for (int k = 0; k < sheet.poolSize(); ++k)
            FUZZ_CHECK(sheet.row(k).nom == rows->at(k).nom && sheet.row(k).club == rows->at(k).club);
        if (rows->size() == 1 && !(shown && shown->text == PoolText::CannotSaveRanks)) {
            FUZZ_CHECK_MSG(rows->first().rank() == 1 && sheet.row(0).rang == QStringLiteral("1"),
                           rows->first().classement.value_or(QStringLiteral("<null>")));
        }
    }
    for (int i = 1; i <= sheet.poolSize(); ++i) {
        for (int j = 1; j <= sheet.poolSize(); ++j) {
            if (i == j)
                continue;
            auto bout = Base::readCombat(db, QString::number(state.poule.gPouleCourante), i, j);
            if (!bout)
                continue;
            const QString expected = bout.value() ? bout.value()->score.value_or(QStringLiteral(" ")) : QString();
            FUZZ_CHECK_MSG(sheet.cell(i, j).text == expected,
                           QStringLiteral("%1x%2: %3").arg(i).arg(j).arg(sheet.cell(i, j).text));
        }
    }
}

// What showing a pool may say: it cannot be read, it is too long for the
// sheet, or, a pool of one ranked as it is shown, the ranks or the category
// file (not in the folder) were not written.
const QList<PoolText> kShowing = {PoolText::CannotRead, PoolText::PoolTooLarge, PoolText::CannotSaveRanks,
                                  PoolText::RanksCategoryNotWritten};

// "Poule Suivante" to the last pool, then "Poule Précedente" back to the
// first, each pool shown as it stands.
void showPools(PoolSheet& sheet, tableau::TableauState& state, PoolOutcome shownFirst)
{
    PoolOutcome said = std::move(shownFirst);
    for (int shown = 0; shown < 20; ++shown) {
        checkShownPool(sheet, state, said);
        const int before = state.poule.gPouleCourante;
        said = sheet.Command7_Click();
        checkNotice(said, kShowing);
        if (state.poule.gPouleCourante == before)
            break;
        FUZZ_CHECK(state.poule.gPouleCourante == before + 1);
    }
    while (state.poule.gPouleCourante > 1) {
        const int before = state.poule.gPouleCourante;
        const PoolOutcome previous = sheet.Command8_Click();
        checkNotice(previous, kShowing);
        if (state.poule.gPouleCourante == before)
            break;
        FUZZ_CHECK(state.poule.gPouleCourante == before - 1);
        checkShownPool(sheet, state, previous);
    }
    const auto shownNow = [&sheet] {
        QStringList shown;
        for (int i = 1; i <= sheet.poolSize(); ++i) {
            const PoolSheet::Row& row = sheet.row(i - 1);
            shown << row.nom + row.rang + row.victoires + row.points;
            for (int j = 1; j <= sheet.poolSize(); ++j)
                shown << (i == j ? QString() : sheet.cell(i, j).text);
        }
        return shown;
    };
    const auto rows = snapshot(sheet.database());
    const QStringList shown = shownNow();
    FUZZ_CHECK(!sheet.followDatabase());
    FUZZ_CHECK(snapshot(sheet.database()) == rows);
    FUZZ_CHECK(shownNow() == shown);
}

// A bout of a and b saved with these cells: both rows hold the scores as
// stored and the pool is ranked 1 to n.
void checkSavedBout(PoolSheet& sheet, tableau::TableauState& state, const PoolOutcome& saved, int a, int b,
                    const QString& cellA, const QString& cellB)
{
    platform::Database& db = sheet.database();
    // Nothing stands to write the marks into.
    FUZZ_CHECK(saved && saved->text != PoolText::CannotRead);
    FUZZ_CHECK_MSG(saved->detail.contains(QLatin1String("MSEN.dbf")), saved->detail);
    FUZZ_CHECK(!sheet.typedEntryPending());

    const QString number = QString::number(state.poule.gPouleCourante);
    // The cells keep their scores without the blanks around them, codes in
    // capitals; the points rule has trimmed the second by the time it is
    // stored.
    const QString storedA = tableau::storedPoolScore(cellA.trimmed().toUpper());
    const QString storedB = tableau::storedPoolScore(tableau::normalisePoolCell(cellB.trimmed().toUpper()));
    for (const auto& [own, opponent, score] : {std::tuple{a, b, storedA}, std::tuple{b, a, storedB}}) {
        auto row = Base::readCombat(db, number, own, opponent);
        FUZZ_CHECK_MSG(row.ok(), row.error().message);
        FUZZ_CHECK(row.value().has_value());
        FUZZ_CHECK_MSG(row.value()->score == score, row.value()->score.value_or(QStringLiteral("<null>")));
        FUZZ_CHECK(row.value()->nom == sheet.row(own - 1).nom);
    }
    const auto ranked = pool(db, state.poule.gPouleCourante);
    FUZZ_CHECK(ranked.has_value());
    QList<int> ranks;
    for (const Base::PouleRow& row : *ranked) {
        FUZZ_CHECK(row.classement.has_value());
        ranks << row.classement->toInt();
    }
    std::sort(ranks.begin(), ranks.end());
    for (int r = 0; r < ranks.size(); ++r)
        FUZZ_CHECK_MSG(ranks[r] == r + 1, QString::number(ranks[r]));
}

void typeBout(PoolSheet& sheet, tableau::TableauState& state, int choice)
{
    const int size = sheet.poolSize();
    const auto order = common::poolFightOrder(size);
    if (order.empty() || sheet.shownFrame() < 0)
        return;
    const int position = choice % int(order.size());
    platform::Database& db = sheet.database();
    const auto poolBefore = snapshot(db, {"Poule"});
    const QString number = QString::number(state.poule.gPouleCourante);
    const common::PoolBout pair = order[std::size_t(position)];
    const auto rowsBefore = std::pair{Base::readCombat(db, number, pair.smaller(), pair.larger()),
                                      Base::readCombat(db, number, pair.larger(), pair.smaller())};
    PoolSheet::Entry entry = PoolSheet::Entry::None;
    const PoolOutcome clicked = sheet.Label3_Click(PoolSheet::labelIndex(size, position), entry);
    checkNotice(clicked, {PoolText::CannotSave});
    if (clicked)
        return;
    FUZZ_CHECK(entry == PoolSheet::Entry::Typed && sheet.typedEntryPending());
    const auto before = snapshot(db);
    const int a = state.fight.gPlace1;
    const int b = state.fight.gPlace2;
    const QString cellA = QString::fromLatin1(kScores[std::size_t(choice)].first);
    const QString cellB = QString::fromLatin1(kScores[std::size_t(choice)].second);
    sheet.setCell(a, b, cellA);
    sheet.setCell(b, a, cellB);
    const StaleFights staleBefore = staleFights(db);
    const int askedBefore = blockAnswers.asked;
    const PoolOutcome saved = sheet.Command9_Click();
    checkNotice(saved, {PoolText::ScoreInvalid, PoolText::CannotSave, PoolText::CategoryNotWritten, PoolText::CannotRead,
                        PoolText::EmptyBout, PoolText::CorrectionDeclined});
    if (saved && saved->text == PoolText::CorrectionDeclined) {
        // Asked and answered no: nothing written, the bout still typed.
        FUZZ_CHECK(blockAnswers.asked == askedBefore + 1 && !blockAnswers.yes);
        FUZZ_CHECK(sheet.typedEntryPending());
        const auto after = snapshot(db);
        FUZZ_CHECK(!before || !after || before == after);
        return;
    }
    // A cell that holds no score is refused, saying whose, and nothing is
    // saved; the entry stays open.
    FUZZ_CHECK((saved && saved->text == PoolText::ScoreInvalid) == !kScores[std::size_t(choice)].scores);
    const bool empty = cellA.trimmed().isEmpty() && cellB.trimmed().isEmpty();
    FUZZ_CHECK((saved && saved->text == PoolText::EmptyBout) == empty);
    if (empty) {
        // No result: the entry ends, the pool's rows are as they were, and
        // the bout's rows hold what they held before it was chosen, but a
        // row without a result, which goes.
        FUZZ_CHECK(!sheet.typedEntryPending());
        FUZZ_CHECK(snapshot(db, {"Poule"}) == poolBefore);
        const auto check = [&](const auto& was, int own, int opponent) {
            auto now = Base::readCombat(db, number, own, opponent);
            FUZZ_CHECK(now.ok() && was.ok());
            if (now.value()) {
                FUZZ_CHECK(was.value() && Base::holdsResult(*now.value()) && now.value()->score == was.value()->score
                           && now.value()->vict == was.value()->vict);
            } else {
                FUZZ_CHECK(!was.value() || !Base::holdsResult(*was.value()));
            }
        };
        check(rowsBefore.first, pair.smaller(), pair.larger());
        check(rowsBefore.second, pair.larger(), pair.smaller());
        return;
    }
    if (saved && (saved->text == PoolText::CannotSave || saved->text == PoolText::ScoreInvalid)) {
        FUZZ_CHECK(sheet.typedEntryPending());
        // The class going away tries the pending entry once more: the same
        // refusal, the entry still open.
        const PoolOutcome again = sheet.savePendingEntry();
        FUZZ_CHECK(again && again->text == saved->text && sheet.typedEntryPending());
        const auto after = snapshot(db);
        FUZZ_CHECK(!before || !after || before == after);
        return;
    }
    checkSavedBout(sheet, state, saved, a, b, cellA, cellB);
    checkBlockFollows(db, staleBefore, askedBefore);

    // The next bout from the scoreboard: the board shows the pair the label
    // names, and its validated result is saved as a typed one would be.
    if (order.size() < 2)
        return;
    state.settings.gChrono = true;
    const int next = (position + 1) % int(order.size());
    PoolSheet::Entry boardEntry = PoolSheet::Entry::None;
    const PoolOutcome selected = sheet.Label3_Click(PoolSheet::labelIndex(size, next), boardEntry);
    checkNotice(selected, {PoolText::CannotSave});
    if (selected)
        return;
    FUZZ_CHECK(boardEntry == PoolSheet::Entry::Scoreboard && !sheet.typedEntryPending());
    const int c = state.fight.gPlace1;
    const int d = state.fight.gPlace2;
    const tableau::PoolBoardBout bout = sheet.boardBout();
    FUZZ_CHECK(bout.nom1 == sheet.row(c - 1).nom && bout.nom2 == sheet.row(d - 1).nom && !bout.finalBlock);
    // The board's scores come formed: no blanks around them, codes in capitals.
    const QString boardA = cellA.trimmed().toUpper();
    const QString boardB = cellB.trimmed().toUpper();
    const StaleFights staleOnTheBoard = staleFights(db);
    const int askedOnTheBoard = blockAnswers.asked;
    const auto beforeTheBoard = snapshot(db);
    const PoolOutcome recorded = sheet.recordPoolResult(boardA, boardB, true);
    checkNotice(recorded, {PoolText::CannotSave, PoolText::CategoryNotWritten, PoolText::CannotRead,
                           PoolText::CorrectionDeclined});
    if (recorded && recorded->text == PoolText::CorrectionDeclined) {
        const auto after = snapshot(db);
        FUZZ_CHECK(!beforeTheBoard || !after || beforeTheBoard == after);
        return;
    }
    if (recorded && recorded->text == PoolText::CannotSave)
        return;
    checkSavedBout(sheet, state, recorded, c, d, boardA, boardB);
    checkBlockFollows(db, staleOnTheBoard, askedOnTheBoard);
}

void typeRanks(PoolSheet& sheet, tableau::TableauState& state, int choice)
{
    FUZZ_CHECK(!sheet.Command10_Click(0));
    QList<QString> typed;
    for (int k = 0; k < sheet.poolSize(); ++k) {
        QString rank = (choice >> (k % 4) & 1) ? QString::number(k + 1) : QString::number(sheet.poolSize() - k);
        if (choice == 15 && k == 1)
            rank = QStringLiteral("1a");
        if (choice == 14 && k == 0)
            rank = QStringLiteral("  ");
        typed << rank;
        sheet.setRankBox(k, rank);
    }
    platform::Database& db = sheet.database();
    const auto before = snapshot(db);
    const StaleFights staleBefore = staleFights(db);
    const int askedBefore = blockAnswers.asked;
    const PoolOutcome saved = sheet.Command10_Click(1);
    checkNotice(saved, {PoolText::CannotRead, PoolText::CannotSaveRanks, PoolText::RankOutOfRange,
                        PoolText::RanksCategoryNotWritten, PoolText::CorrectionDeclined});
    FUZZ_CHECK((saved && saved->text == PoolText::RankOutOfRange) == typed.contains(QStringLiteral("1a")));
    // Answered no, the boxes stay open with what was typed.
    FUZZ_CHECK(!saved || saved->text != PoolText::CorrectionDeclined || sheet.rankEditing());
    if (saved && saved->text != PoolText::RanksCategoryNotWritten) {
        const auto after = snapshot(db);
        FUZZ_CHECK(!before || !after || before == after);
        return;
    }
    checkBlockFollows(db, staleBefore, askedBefore);
    // Saved: the category file the marks go to is not there, and that is said.
    FUZZ_CHECK(saved && saved->detail.contains(QLatin1String("MSEN")));
    const auto rows = pool(db, state.poule.gPouleCourante);
    FUZZ_CHECK(rows.has_value());
    for (int k = 0; k < std::min<qsizetype>(rows->size(), typed.size()); ++k) {
        const std::optional<QString> expected =
            typed[k].trimmed().isEmpty() ? std::nullopt : std::optional<QString>(typed[k].trimmed());
        FUZZ_CHECK_MSG(rows->at(k).classement == expected,
                       QStringLiteral("row %1: %2").arg(k).arg(rows->at(k).classement.value_or(QStringLiteral("<null>"))));
    }
}

// Presses on the result dialog's counters (label, left button): ippons,
// waza-aris, penalties stepping past their last code, counts taken below 0
// and pushed past 9.
const std::array<std::vector<std::pair<int, bool>>, 8> kPresses = {{
    {{0, true}},
    {{1, true}, {1, true}, {8, true}},
    {{9, true}, {9, true}, {9, true}},
    {{4, true}, {4, false}, {3, false}, {7, false}},
    {{5, true}, {5, true}, {5, true}, {5, true}, {5, true}, {5, true}, {5, true}, {5, true}, {5, true}, {5, true}},
    {{9, true}, {9, true}, {9, true}, {9, true}, {9, true}, {9, true}, {9, false}},
    {{2, false}, {4, true}, {4, true}},
    {},
}};

// The dialog's two score texts after the presses of `which`: each count one
// digit, the texts the counters side by side.
std::pair<QString, QString> pressCounters(int which)
{
    tableau::PoolResultModel model;
    for (const auto& [label, left] : kPresses[std::size_t(which)])
        model.Label1_MouseDown(label, left);
    for (const bool winnerSide : {true, false}) {
        QString joined;
        for (int k = 0; k < tableau::PoolResultModel::kCounters; ++k) {
            const QString& counter = model.counter(winnerSide, k);
            if (k < tableau::PoolResultModel::kCounters - 1)
                FUZZ_CHECK_MSG(counter.size() == 1 && counter.at(0).isDigit(), counter);
            joined += counter;
        }
        FUZZ_CHECK_MSG((winnerSide ? model.Texte1() : model.Texte2()) == joined, joined);
        FUZZ_CHECK(joined.size() == 5);
    }
    return {model.Texte1(), model.Texte2()};
}

void finalBlock(PoolSheet& sheet, tableau::TableauState& state, int choice)
{
    platform::Database& db = sheet.database();
    const auto before = Base::readPoolClass(db);
    const PoolOutcome opened = sheet.Command11_Click();
    checkNotice(opened, {PoolText::FinalNeedsTwoPools, PoolText::CannotOpenFinal, PoolText::FinalPoolsIncomplete,
                         PoolText::FinalBlockFought, PoolText::FinalRanksNotOnce, PoolText::CorrectionDeclined});
    if (opened) {
        FUZZ_CHECK((opened->text == PoolText::FinalNeedsTwoPools) == (sheet.poolCount() != 2));
        // A refused block writes nothing.
        if (opened->text == PoolText::FinalPoolsIncomplete || opened->text == PoolText::FinalBlockFought
            || opened->text == PoolText::FinalRanksNotOnce || opened->text == PoolText::CorrectionDeclined) {
            const auto after = Base::readPoolClass(db);
            FUZZ_CHECK(before.ok() && after.ok());
            FUZZ_CHECK(after.value().finalRows.size() == before.value().finalRows.size()
                       && after.value().bronzeRows.size() == before.value().bronzeRows.size()
                       && after.value().finalBouts.size() == before.value().finalBouts.size());
        }
        return;
    }
    // The block opened on complete pools, and its pseudo-pools hold its
    // fighters only: what the screen shows is what the results read.
    const auto plan = tableau::planFinalBlock(Base::readPoolClass(db).value(), state.classe.isTeamClass());
    FUZZ_CHECK(plan.unfought.isEmpty());
    for (const auto& bout : plan.bouts)
        FUZZ_CHECK_MSG(bout.action == tableau::FinalBlockPlan::Action::Keep || bout.qualified.isEmpty(),
                       bout.stored.join(u','));
    auto all = Base::readAllPoule(db);
    FUZZ_CHECK_MSG(all.ok(), all.error().message);
    for (const int slot : {0, 1, 3, 4}) {
        const QString& name = sheet.finalBlock().label(slot);
        if (name.isEmpty())
            continue;
        const QString letter = tableau::PoolFinalBlock::letterOf(slot);
        bool qualified = false;
        bool entered = false;
        for (const Base::PouleRow& row : all.value()) {
            const QString poule = row.poule.trimmed();
            qualified = qualified || (row.nom == name && poule != QLatin1String("F") && poule != QLatin1String("B"));
            entered = entered || (row.nom.trimmed() == name.trimmed() && poule == letter);
        }
        FUZZ_CHECK_MSG(qualified && entered, name);
    }

    const int clicked = std::array{0, 1, 3, 4}[std::size_t(choice % 4)];
    tableau::PoolFinalBlock::Entry entry = tableau::PoolFinalBlock::Entry::None;
    const PoolOutcome bout = sheet.Label5_Click(clicked, entry);
    checkNotice(bout, {PoolText::FinalSlotEmpty, PoolText::CannotSave, PoolText::CannotOpenFinal});
    if (bout) {
        if (bout->text == PoolText::FinalSlotEmpty) {
            const int first = clicked <= 1 ? 0 : 3;
            FUZZ_CHECK(sheet.finalBlock().label(first).trimmed().isEmpty()
                       || sheet.finalBlock().label(first + 1).trimmed().isEmpty());
        }
        return;
    }
    FUZZ_CHECK(entry == tableau::PoolFinalBlock::Entry::ResultDialog);
    FUZZ_CHECK(state.fight.gPlace1 == clicked);
    // Half the choices type the scores; the others press the dialog's
    // counter buttons and take the texts they build.
    QString winner = QString::fromLatin1(kScores[std::size_t(choice)].first);
    QString loser = QString::fromLatin1(kScores[std::size_t(choice)].second);
    if (choice >= 8)
        std::tie(winner, loser) = pressCounters(choice - 8);
    const PoolOutcome recorded = sheet.validateResultDialog(winner, loser);
    checkNotice(recorded, {PoolText::CannotSave});
    if (recorded)
        return;
    const QString letter = tableau::PoolFinalBlock::letterOf(clicked);
    auto won = Base::readCombat(db, letter, state.fight.gPlace1, state.fight.gPlace2);
    auto lost = Base::readCombat(db, letter, state.fight.gPlace2, state.fight.gPlace1);
    FUZZ_CHECK(won.ok() && lost.ok() && won.value() && lost.value());
    FUZZ_CHECK(won.value()->vict == QStringLiteral("1") && won.value()->score == tableau::storedPoolScore(winner));
    FUZZ_CHECK(lost.value()->vict == QStringLiteral(" ") && lost.value()->score == tableau::storedPoolScore(loser));
    FUZZ_CHECK(sheet.finalBlock().label(clicked <= 1 ? 2 : 5) == sheet.finalBlock().label(clicked));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz_support::ensureApplication();
    const int mode = data[0] & 3;
    const int choice = (data[0] >> 2) & 15;
    const int poolShown = 1 + (data[0] >> 6);
    const QString folder = fuzz_support::freshFolder();
    fuzz_support::writeInput(folder, kFile, data + 1, size - 1);

    tableau::TableauState state;
    state.classe.gCodeCategorie = QStringLiteral("MS3");
    state.classe.gDossierCategorie = folder + QLatin1Char('/');
    state.run.gModifAutorisee = true;
    tableau::MainWindowFrames frames;
    PoolSheet sheet(state, frames);
    blockAnswers = BlockAnswers{(choice & 1) != 0, 0};
    sheet.setBlockQuestion([](const tableau::FinalBlockCorrection& asked, tableau::FinalBlockAsker) {
        // Only fought fights the places undo are ever named.
        FUZZ_CHECK(!asked.fought.isEmpty());
        ++blockAnswers.asked;
        return blockAnswers.yes;
    });

    const PoolOutcome opened = sheet.Ouvre_Fichier_Poule();
    checkNotice(opened, {PoolText::CannotOpen, PoolText::PoolTooLarge, PoolText::CannotSaveRanks,
                         PoolText::RanksCategoryNotWritten});
    FUZZ_CHECK(sheet.isOpen() == (!opened || opened->text != PoolText::CannotOpen));
    if (!sheet.isOpen())
        return 0;
    FUZZ_CHECK(state.poule.gPouleCourante == 1);

    if (mode == 0) {
        showPools(sheet, state, opened);
        return 0;
    }
    while (state.poule.gPouleCourante < poolShown) {
        const int before = state.poule.gPouleCourante;
        checkNotice(sheet.Command7_Click(), kShowing);
        if (state.poule.gPouleCourante == before)
            break;
    }
    if (mode == 1)
        typeBout(sheet, state, choice);
    else if (mode == 2)
        typeRanks(sheet, state, choice);
    else
        finalBlock(sheet, state, choice);
    return 0;
}
