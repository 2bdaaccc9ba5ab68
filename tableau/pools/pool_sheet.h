#pragma once
// The pool sheet of a pool class (the frame Cadre2 of the main window) as
// plain state, and the procedures that run it: opening the pool database
// (Ouvre_Fichier_Poule), drawing one pool (Affiche_Poule, Marque_Combat_Poule),
// navigation, bout selection (Label3_Click, Cree_Combat_Poule), typed entry
// and "ENREGISTRER", the save and ranking (Enregistre_Combat_Poule), the
// ranking edit (Command10) and the final block of two pools.
// They are cut by what they do: opening, showing, moving and following in
// pool_sheet.cpp, a bout in pool_sheet_bouts.cpp, the ranks in
// pool_sheet_ranks.cpp, the final block in pool_sheet_final.cpp.
//
// Controls by the names the window gives them: rows k = 0..5 (name, IR and
// club labels, victories, points, rank box Text4(k)), score cells
// Text3(10 i + j) for places i <> j, fight-order labels Label3(10 s + p)
// (30-32, 40-45, 50-59, 60-74) in the frame of the pool's size.
//
// Owns the open pool database (gBasePoule) from opening until the class is
// closed; the file stays marked in use meanwhile. Every write needs the edit
// right gModifAutorisee: without it the sheet shows and navigates, and a
// bout click says that results cannot be written. Reads and writes module
// state (gPouleCourante, gPlace1, gPlace2, fighters, gTableCategorie, ...).
//
// The sheet keeps the rows of the pool it shows as it read them: a bout or a
// ranking is written only over what they hold. When another PC saved that
// bout meanwhile (for ranks: any bout or fighter's row of the pool), nothing
// is written, the sheet shows the pool as it stands and the notice says so. followDatabase() shows what other PCs wrote, but
// never while a bout or ranks are being typed.
//
// The window observes the state after each call and shows the notices the
// calls return. One UI thread.

#include "common/pool_rows.h"
#include "platform/database.h"
#include "tableau/frame/category_menus.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/pools/pool_bout_recorder.h"
#include "tableau/pools/final_block_question.h"
#include "tableau/pools/pool_final_block.h"
#include "tableau/pools/pool_notice.h"
#include "tableau/pools/pool_ranking.h"
#include "tableau/pools/pool_recording.h"
#include "tableau/pools/pool_snapshot.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace tableau {

class PoolSheet : public PoolBoutRecorder {
public:
    static constexpr int kRows = 6;
    static constexpr int kLabels = 75;  // Label3 indices up to 74

    // What a bout click asks the window to open.
    enum class Entry {
        None,        // nothing (refused, covered, not a bout of the pool shown)
        Typed,       // typed entry: the pair's cells are editable, "ENREGISTRER" shown
        Scoreboard,  // the scoreboard, individual class
        EncounterSheet,  // the encounter sheet, team class
    };

    struct Row {
        QString nom;
        QString ir;
        QString club;
        QString rang = QStringLiteral(" ");  // Text4(k): Classement, " " when null
        QString victoires = QStringLiteral("0");
        QString points = QStringLiteral("0");
        QString rencontres = QStringLiteral("0");  // encounters won, shown in a team class
    };

    struct Cell {
        QString text;
        bool visible = false;
        bool editable = false;
        bool red = false;  // the bout being entered
    };

    PoolSheet(TableauState& state, MainWindowFrames& frames);

    // Ouvre_Fichier_Poule: opens gCodeCategorie's pool database in
    // gDossierCategorie (any letter case) and shows pool 1. CannotOpen means
    // the class is not open, with an empty detail: no such file.
    // With the right to write, the category file's marks of every pool
    // fought to its end are first written again where the file disagrees
    // with the pool database (a save killed between the two); when the file
    // refuses, RanksCategoryNotWritten says why and the class is open.
    PoolOutcome Ouvre_Fichier_Poule();
    // Ouvre_Poule: the same, from the directory chooser; gSystemeTableau
    // false when opened, true when not.
    PoolOutcome Ouvre_Poule();
    void closePoolDatabase();
    bool isOpen() const { return db_.has_value(); }
    // The open database, for the board and dialogs that write through the
    // sheet. Precondition: isOpen().
    platform::Database& database() { return *db_; }

    // What the operator is told of `outcome`: a read or a save that failed
    // while the pool database's path no longer names the file opened (a
    // copy put in its place, other bytes, the file deleted) says so and to
    // choose the class again, rather than SQLite's "read-only".
    PoolOutcome explained(PoolOutcome outcome) const;

    // Affiche_Poule: reads pool gPouleCourante and draws it. A pool whose
    // fighter stands alone (a class of one) is ranked, he first, when it is
    // not yet: RanksCategoryNotWritten or CannotSaveRanks say what failed,
    // the pool is shown all the same.
    PoolOutcome Affiche_Poule();
    // "Poule Suivante" and "Poule Précedente".
    PoolOutcome Command7_Click();
    PoolOutcome Command8_Click();

    // Label3_Click: selects the bout of fight-order label `index` of the
    // pool shown and makes its two Combat rows, but for a team encounter,
    // whose rows come with its saved result. Sets entry to what the window
    // opens next. In a team class without the fight clock nothing is
    // selected: TeamNeedsSheet says what an encounter needs. A bout whose
    // result another PC changed since the sheet read it opens nothing
    // (BoutChangedElsewhere): the pool is shown anew.
    PoolOutcome Label3_Click(int index, Entry& entry);
    // The names and codes a board shows for the bout selected.
    PoolBoardBout boardBout() const;

    // Typed entry into a score cell Text3(10 i + j), and "ENREGISTRER",
    // which saves only scores a cell takes (typedPoolScore): a cell that
    // holds anything else is named and the entry stays open. Both cells
    // empty are no result (common/fought_bouts.h): nothing is written, the
    // entry ends and EmptyBout says so.
    void setCell(int i, int j, const QString& text);
    // The operator left cell (i, j) of the bout being typed: its score as the
    // cell keeps it, or ScoreInvalid naming it. Nothing for another cell.
    PoolOutcome checkTypedCell(int i, int j);
    PoolOutcome Command9_Click();
    // Before the class goes: a typed entry still pending is saved as
    // "ENREGISTRER" saves it, when something stands in its cells; with
    // nothing typed it simply ends.
    PoolOutcome savePendingEntry();

    // Enregistre_Combat_Poule: saves the bout gPlace1 x gPlace2 of the pool
    // shown from its two cells, ranks the pool and writes the category file,
    // then shows the pool as the save left it. The cells stay editable when
    // nothing was saved; a bout that is not one of the pool shown is
    // refused, never passed over as saved. A bout another PC changed since
    // the sheet read it is not saved over (BoutChangedElsewhere): the entry
    // ends and the pool is shown as it stands.
    PoolOutcome Enregistre_Combat_Poule();

    // PoolBoutRecorder: a board's validated result of the bout selected, or
    // a saved encounter's; the bout's two rows are made first when missing.
    PoolOutcome recordPoolResult(const QString& score1, const QString& score2, bool firstWon) override;
    PoolOutcome checkBoutAsRead() override;

    // The encounter sheet of the bout selected has closed, saved or not: the
    // bout is no longer being entered; the pool is read again and shown, its
    // label red only when its rows were saved.
    PoolOutcome encounterClosed();

    // Command10_Click: 0 "Modifier Classement", 1 "Enregistrer Classement".
    // A rank box holds a whole number from 1 to the pool's size or nothing;
    // any other is refused (RankOutOfRange, naming the row) and nothing is
    // written. Saved, the category file gets the marks the ranking gives
    // those ranks; ranks shared by two fighters are said (RanksShared).
    // When a bout's result or a fighter's row of the pool changed since the
    // sheet read it, nothing is written (RanksChangedElsewhere), the boxes
    // close and the pool is shown as it stands.
    PoolOutcome Command10_Click(int index);
    void setRankBox(int row, const QString& text);

    // A bout typed in and not saved yet, or rank boxes typed into: what a
    // re-reading would wipe.
    bool entryInProgress() const;
    // The pool shown read again, and the final block when it is shown (read
    // only): what another PC wrote is shown, nothing is written. Does
    // nothing while entryInProgress(); rank boxes opened and not typed into
    // show the ranks read and stay open. True when what is shown changed.
    bool followDatabase();

    // The final block: "Finale", "Retour", a click on a fighter, and the
    // result dialog's validation (the winner side is gPlace1). "Finale" is
    // offered only while no typed entry is pending, and refuses to open over
    // one: the typed bout is saved first.
    PoolOutcome Command11_Click();
    void Command12_Click();
    PoolOutcome Label5_Click(int index, PoolFinalBlock::Entry& entry);
    PoolOutcome validateResultDialog(const QString& winnerScore, const QString& loserScore);
    const PoolFinalBlock& finalBlock() const { return block_; }

    // What the sheet shows.
    int poolSize() const { return size_; }  // fighters of the pool shown
    int poolCount() const { return poolCount_; }
    const Row& row(int k) const { return rows_[std::size_t(k)]; }
    const Cell& cell(int i, int j) const { return cells_[std::size_t(10 * i + j)]; }
    // The frame of fight-order labels shown: 0 to 3 for pools of 3 to 6
    // (pool of 2: 0), -1 for none.
    int shownFrame() const { return shownFrame_; }
    bool labelVisible(int index) const;
    bool labelRed(int index) const { return labelRed_[std::size_t(index)]; }
    // A team encounter saved level, waiting for its deciding bout.
    bool labelWaiting(int index) const { return labelWaiting_[std::size_t(index)]; }
    // Those encounters of the pool shown, as pairs of places (smaller first).
    const QList<std::pair<int, int>>& awaitingDecider() const { return awaitingDecider_; }
    int selectedLabel() const { return selectedLabel_; }  // red background, -1 none
    bool typedEntryPending() const { return typedPending_; }  // Frame1(4) shown
    // "ENREGISTRER": only where it saves, over the pool of the pending entry.
    bool enregistrerShown() const { return typedPending_ && !frames_.frame2; }
    bool navigationVisible() const { return !typedPending_; }  // Command7, Command8
    bool rankEditing() const { return rankEditing_; }  // Text4 editable, Command10(1) shown
    // A team class: each row shows its encounters won before its bouts won
    // and points, the counts it is ranked on, in that order.
    bool encountersShown() const;
    // The places of the pool shown that are level, their results unable to
    // order them, and wait for a deciding contest and the ranks typed after
    // it (pool_ranking.h); with the names of the fighters standing there.
    const QList<LevelPlaces>& undecided() const { return undecided_; }
    QStringList namesAt(const LevelPlaces& level) const;

    // Fight-order label index -> (pool size, position); nothing when the
    // index names no label.
    static std::optional<std::pair<int, int>> labelBout(int index);
    static int labelIndex(int size, int position);

    // Test hook, see RankingTarget::beforeWriteBack.
    void setBeforeWriteBack(std::function<void()> hook) { beforeWriteBack_ = std::move(hook); }

    // How the operator is asked before fights of the final block are
    // emptied because the pools' places no longer give them
    // (final_block_correction.h): a bout saved again or ranks typed whose
    // places undo them, or "Finale" over such a block. True: yes. Set by the
    // window; without it nothing that would empty them is written. On a no
    // nothing is written and the entry, the board or the rank boxes stay as
    // they were (CorrectionDeclined, which the window need not say).
    using BlockQuestion = std::function<bool(const FinalBlockCorrection&, FinalBlockAsker)>;
    void setBlockQuestion(BlockQuestion ask) { blockQuestion_ = std::move(ask); }

private:
    PoolOutcome readPool(int number, QList<common::Base_Categorie::PouleRow>& rows);
    // The pool gPouleCourante read and shown; nothing written.
    PoolOutcome showCurrentPool();
    // Shows `snapshot` and keeps it as what the sheet read.
    void showSnapshot(const PoolSnapshot& snapshot);
    void drawPool(const QList<common::Base_Categorie::PouleRow>& rows);
    // Cells, totals and label colours from the pool's Combat rows.
    void showTotals(const QList<common::Base_Categorie::CombatRow>& combats);
    QString boutNames(int a, int b) const;
    // The refusal of bout a x b, the pool shown as `now` holds it.
    PoolOutcome boutChangedElsewhere(int a, int b, const PoolSnapshot& now);
    // The final block read again without writing.
    void showCurrentBlock();
    // A final block bout's outcome; refused as changed, the block is shown
    // as it stands.
    PoolOutcome blockRecorded(PoolOutcome recorded);
    PoolOutcome Cree_Combat_Poule();
    PoolOutcome endEmptyEntry();
    PoolOutcome rankLoneFighter();
    // The category file's marks of the class brought back in step with the
    // pool database (tableau::rewriteCategoryMarks), with the right to
    // write; RanksCategoryNotWritten when the file is there and refused.
    PoolOutcome rewriteCategoryMarks();
    RankingTarget rankingTarget() const;
    // The ranking target of a write that may change who the final block
    // takes (RankingTarget::finalBlock).
    RankingTarget blockTarget() const;
    // A write stopped for the final block's question (`stopped`): the
    // question asked. Nothing on a yes, `target` then carrying it for the
    // write to run again; the notice of a no (CorrectionDeclined).
    PoolOutcome askBlockQuestion(const PoolRankOutcome& stopped, RankingTarget& target);
    // The ranks and the category table of a ranking just written, shown;
    // with rankingWritten, RanksCategoryNotWritten when the category file
    // was not written.
    void showRanking(const PoolRankOutcome& outcome);
    PoolOutcome rankingWritten(const PoolRankOutcome& outcome);
    void updateFinaleButton();
    bool poolBout() const;

    TableauState& state_;
    MainWindowFrames& frames_;
    std::optional<platform::Database> db_;
    PoolFinalBlock block_;
    std::function<void()> beforeWriteBack_;
    BlockQuestion blockQuestion_;
    PoolSnapshot shown_;  // the pool shown, as read or written here

    int size_ = 0;
    int poolCount_ = 0;
    std::array<Row, kRows> rows_{};
    std::array<Cell, 67> cells_{};
    std::array<bool, kLabels> labelRed_{};
    std::array<bool, kLabels> labelWaiting_{};
    QList<std::pair<int, int>> awaitingDecider_;
    int shownFrame_ = -1;
    int selectedLabel_ = -1;
    bool typedPending_ = false;
    bool rankEditing_ = false;
    bool ranksTyped_ = false;  // a rank box typed into since the boxes opened
    QList<LevelPlaces> undecided_;
};

}  // namespace tableau
