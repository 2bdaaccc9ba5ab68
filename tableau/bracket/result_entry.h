#pragma once
// Saisie_Resultat without the window: which fight a click on a bracket label
// means, what the result dialog starts from, and the recording of its
// outcome into the winner node (identity, scores, technique, the link to the
// beaten opponent and the place code of the level reached), with the
// systematic variant's copy of a first-fight loser.
//
// Every write reads the record again under its write lock and changes it in
// one piece (DrawFile::update): a result another PC recorded meanwhile in
// another record is never overwritten, and a refresh of the bracket window
// never changes what an entry writes (each entry keeps its own copies). The
// entry keeps its fight's records as it read them at the click: when
// another PC saved the fight since, its result is not written.
//
// Plain values and functions; one UI thread.

#include "common/draw_file.h"
#include "platform/result.h"
#include "tableau/bracket/later_fights.h"

#include <QString>

#include <array>
#include <optional>

namespace tableau {

// Where the 15 labels stand (BracketView's values).
struct LabelWindow {
    int baseFeuille = 0;        // 0 or 300
    int decalageVertical = 0;   // 0 to 112 in the first-round view
    int vueDerniersTours = 0;   // 0 first rounds, 32 last rounds
};

// Record shown by label k (0..14).
int labelRecord(const LabelWindow& window, int label);

// The fight a click on a label means.
struct EntryTarget {
    int record = 0;        // the clicked competitor's record (gRecEtiquette)
    int level = 0;         // the fight's level, 1 (first fights) to 6 (the sheet's final)
    int winnerNode = 0;    // gRecVainqueur
    int opponent = 0;      // gRecAdversaire
    int winnerLabel = 0;   // gEtiquetteCombat: the label showing the winner node
};

// The fight of label k (0..14, not 7). Nothing when the computed record is 0.
std::optional<EntryTarget> locateEntry(const LabelWindow& window, int label);

// The two records an entry starts from, as read at the click.
struct EntryStart {
    common::Enreg_Tirage clicked;   // identity shown in the dialog
    common::Enreg_Tirage opponent;  // the other side of the fight
    common::Enreg_Tirage winner;    // the stored result, shown for correction
    // The clicked record's links 1 to 5, carried into the winner node.
    std::array<qint16, 5> carriedLinks{};
    // The three records as read, what the result may be written over.
    FightAsRead asRead;
};

platform::Result<EntryStart> beginEntry(const common::DrawFile& file, const EntryTarget& target);

// What the result dialog hands back.
struct DialogOutcome {
    enum class Kind {
        Validated,  // identity, scores and technique from the dialog
        Cleared,    // Effacer: identity, scores and technique blank
        Stored,     // no dialog (fight clock): the stored node as it is
    };
    Kind kind = Kind::Validated;
    // Validated: the winner's identity (Code, Ligue, Club, Nom, Grade) and
    // Score1, Score2 and Texte as the dialog completes them.
    common::Enreg_Tirage result;
};

// The dialog's fields put into `record`: identity, scores and technique
// (lower case) after Validation, all blank after Effacer; Stored changes
// nothing.
common::Enreg_Tirage withOutcome(common::Enreg_Tirage record, const DialogOutcome& outcome);

// The links 1 to 5 a winner takes along from his record: the fifth is 0 when
// its Nom is blank.
std::array<qint16, 5> carriedLinksOf(const common::Enreg_Tirage& competitor);

// The winner node as the result makes it from the stored one: identity and
// texts from the outcome, links 1 to 5 carried from the clicked record, link
// `level` naming the opponent (0 when the node is left blank) and the links
// above it 0 unless the loser's code is W or X, the place code of the level.
common::Enreg_Tirage winnerNodeAfter(const common::Enreg_Tirage& stored, const EntryTarget& target,
                                     const EntryStart& start, const DialogOutcome& outcome);

// The systematic variant's copy of a first-fight loser: the record it goes to
// for a click on record r (odd, 1 to 63, sheet 1 of a bracket of at most 64).
std::optional<int> systematicTarget(const EntryTarget& target, int nbCombattants);

struct RecordedEntry {
    // False when another PC changed the fight since the click
    // (savedElsewhere) or, for a correction, its later fights since they
    // were read: nothing was written.
    bool written = true;
    bool savedElsewhere = false;
    common::Enreg_Tirage winnerNode;   // as written
    std::optional<int> systematicCopy;  // the record the loser was copied to
    QString systematicName;             // the copied Nom, for the repechage window's label
};

// Records the outcome: the winner node, then in the systematic variant the
// loser's copy. Errors name the record; nothing is written after one. The
// node is written only while the records of `start.asRead` are unchanged.
// With `correction` (the later records the new result empties,
// later_fights.h, which the operator confirmed), the node and the emptying
// are written together, and only while none of those records changed since.
platform::Result<RecordedEntry> recordEntry(common::DrawFile& file, const EntryTarget& target,
                                            const EntryStart& start, const DialogOutcome& outcome,
                                            bool systematique, int nbCombattants,
                                            const LaterFights* correction = nullptr);

}  // namespace tableau
