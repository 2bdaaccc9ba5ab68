#pragma once
// Saving a team encounter: its bout rows in equipecbt under the encounter's
// key, each fighter's score and victory in his slot of Combattants1, then,
// with a winner, the result handed to the draw file (this file) or to the
// pool (through the pool's own recording, by the caller). A bracket
// encounter given another winner after later fights followed from it
// empties them (later_fights.h), and their bouts are forgotten here.
//
// The team database is written in one transaction; the draw records only
// after it committed, each read again and written under its record lock.
// One UI thread.

#include "common/code_place.h"
#include "common/draw_file.h"
#include "platform/database.h"
#include "platform/result.h"
#include "tableau/bracket/later_fights.h"
#include "tableau/teams/encounter_sheet.h"
#include "tableau/teams/line_up_draft.h"

#include <QString>

#include <QList>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <optional>
#include <vector>

namespace tableau {

// The encounter's key (Reference, four characters): a blank and the node's
// record number in the bracket and the repechage (" 37"); in a pool "P",
// the pool's code and the two places ("P125"; pool 10 "PA12"); the final
// and the bronze bout of two pools "F01" and "B34".
QString bracketEncounterKey(int recCombat);
QString poolEncounterKey(int pool, int place1, int place2);
QString poolFinalBlockKey(int place1, int place2);

// The stored texts of one team's totals: victories, "v", points (4v27),
// and the mark of the deciding bout's winner (3v30+).
QString scoreRencontre(const EncounterTotals& totals, int side);

// Vict of the deciding bout's winner in its equipecbt row (the loser's is
// "0"). A reader that knows only "1" reads the row as a bout nobody won,
// which counts as no bout won: the deciding bout is the encounter's
// decision, never a bout won.
inline const QString kDecidingBoutWon = QStringLiteral("D");

// Rewrites the encounter's bout rows: deletes the key's rows and writes rows
// 1 to the sheet's bout count, then, when it decides the encounter, the
// deciding bout (the weights, fighters and scores of the drawn weight's
// bout, Vict "D" to its winner). One transaction. Scores are cut to five
// characters; Vict follows the bout's winner by value. A sheet without both
// team names (a team that lined nobody up) is refused (Invalid) and
// nothing is written.
platform::Status rewriteBoutRows(platform::Database& db, const QString& key, const EncounterSheet& sheet);

// The deciding bout the encounter was saved with, put on `sheet` (its
// row found by the two fighters; none when the line-ups changed since).
platform::Status readDecider(platform::Database& db, const QString& key, EncounterSheet& sheet);

// The bouts of two fighters that `sheet`, read from the line-ups, holds as
// "0000" (what a former save stored for an empty box) while no bout row of
// the encounter's key with a result names their two fighters: never
// fought, they read as such, their "0000" emptied.
platform::Status readNeverFought(platform::Database& db, const QString& key, EncounterSheet& sheet);

struct EncounterSlots {
    QString sexe;
    std::array<int, 2> slots{};  // K1, K2; 0: the team has no slot
};

// One fighter's row of a team as a sheet read it: his name, and his bout
// number, score and victory in the encounter's slot.
struct FighterSlot {
    qint64 id = 0;
    QString nom;
    QString cat;  // trimmed: a blank and NULL are both no bout
    QVariant score;
    QVariant victoire;

    friend bool operator==(const FighterSlot& a, const FighterSlot& b)
    {
        return a.id == b.id && a.nom == b.nom && a.cat == b.cat && a.score.isNull() == b.score.isNull()
               && a.score.toString() == b.score.toString() && a.victoire.isNull() == b.victoire.isNull()
               && a.victoire.toInt() == b.victoire.toInt();
    }
};

// Both teams' rows in the encounter as a sheet read them: what its save
// writes over, its line-ups and its stored results. A save, or a line-up
// changed from the sheet, goes only over rows that are still so.
struct EncounterRead {
    std::array<QString, 2> teams;
    std::array<QList<FighterSlot>, 2> rows;

    friend bool operator==(const EncounterRead&, const EncounterRead&) = default;
};

// Reads both teams' rows (of sex slots.sexe) in their slots. A team
// without a slot has none.
platform::Result<EncounterRead> readEncounter(platform::Database& db, const EncounterSlots& slots,
                                              const std::array<QString, 2>& teams);

// Ok while the file holds `read`; Changed, naming the first team whose
// rows differ, when another PC changed them since.
platform::Status encounterStillAsRead(platform::Database& db, const EncounterSlots& slots, const EncounterRead& read);

// What a sheet changed in the line-ups since it opened: the rows of each
// team to write (LineUpDraft::changes), and the fighters taken off the
// sheet, whose score and victory in this encounter go with them.
struct LineUpEdits {
    std::array<QList<LineUpChange>, 2> changes;
    std::array<QList<qint64>, 2> removed;
};

// The line-up edits, the bout rows, then each fighter's score (an empty
// text, no result, when his box is empty) and victory in his team's slot, the fighter found by his row, or,
// on a sheet not read from the database, by name, club and sex (the first
// such row). One transaction: on failure nothing of it stays. With `read`,
// the teams' rows as the sheet read them: when another PC changed them
// since, nothing is written (Changed, naming the team).
platform::Status storeEncounter(platform::Database& db, const QString& key, const EncounterSheet& sheet,
                                const EncounterSlots& slots, const LineUpEdits& edits = {},
                                const std::optional<EncounterRead>& read = std::nullopt);

// The encounter's bout rows as they stand, every field in order, and the
// same put back whole (the key's rows deleted first; one transaction): a
// print from the sheet rewrites them, and a sheet closed unsaved leaves
// them as they were.
platform::Result<QList<QVariantList>> readBoutRows(platform::Database& db, const QString& key);
platform::Status restoreBoutRows(platform::Database& db, const QString& key, const QList<QVariantList>& rows);

// Forgets the encounters whose results went into the draw records
// `records`, which a correction emptied: their bout rows, and each team's
// scores and victories against the other, so that neither the printed
// encounters nor the recap list them and the two teams meet afresh (their
// line-ups stay). A record that held no encounter is passed over. One
// transaction.
platform::Status forgetEncounters(platform::Database& db, const QString& sexe, const std::vector<int>& records);

struct BracketEncounter {
    int rec1 = 0;       // team 1's record
    int rec2 = 0;       // team 2's record
    int recCombat = 0;  // the encounter's node
    common::FightRound round;
};

// The winner's record copied into the node with both Score_Rencontre texts
// (winner's in Score1), the link of the round to the loser and the winner's
// place code; the loser's record gets its place code. Both under one lock,
// and only while the records of `opened` (the encounter's two teams and
// node as read when its sheet opened, when given) are unchanged: otherwise
// SavedElsewhere and nothing is written.
platform::Result<CorrectionWrite> recordBracketEncounter(common::DrawFile& file, const BracketEncounter& encounter,
                                                         int winnerSide, const EncounterTotals& totals,
                                                         FightAsRead* opened = nullptr);

// The same for an encounter given another winner than the node holds, while
// later fights followed from it (`correction`, read when the operator was
// asked; its node is the encounter's): the node and the loser's record are
// written with those later records emptied, under one lock and only when
// none of them changed since they were read (ChangedSince), nor the records
// of `opened` (SavedElsewhere): otherwise nothing is written.
platform::Result<CorrectionWrite> correctBracketEncounter(common::DrawFile& file, const BracketEncounter& encounter,
                                                          int winnerSide, const EncounterTotals& totals,
                                                          const LaterFights& correction,
                                                          FightAsRead* opened = nullptr);

}  // namespace tableau
