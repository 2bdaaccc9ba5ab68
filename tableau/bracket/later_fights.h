#pragma once
// What changing the result of a bracket fight undoes: the records that
// follow from its winner node (class_fights.h) as the draw file holds them
// now. A fight whose winner went on to a later fight, or whose loser was
// copied into the repechage and fought there, cannot be given another
// winner alone: those later fights were fought by the wrong competitor. The
// result entry (dialog or scoreboard) asks the operator first, naming the
// later fights with a result, and only on his yes writes the new result and
// empties every later record that holds a competitor (results, advanced
// names and repechage entries), so that they can be fought again. A fight
// number Imprevo wrote into a fight still to come stays.
//
// The new result and the emptying go to the file under one lock, and only
// when none of these records changed since they were read for the question:
// another PC may have recorded one of them meanwhile, and a result the
// operator was not told of is never emptied.
//
// Every result entry (dialog, scoreboard, repechage windows, final block,
// team encounter) also keeps the records of its fight as it read them when
// it opened (FightAsRead): the result is written only over those, under
// the same lock. A display PC whose dialog stayed open while the table PC
// saved the same fight writes nothing over the table PC's result.
//
// Plain values and functions; one UI thread.

#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "platform/result.h"
#include "tableau/bracket/class_fights.h"

#include <QByteArray>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tableau {

// The records that follow from a result in `record` (the record itself
// excluded): the winner records of the fights it takes part in, of the
// fights those take part in, and so on, and the repechage entries filled
// from any of them.
std::vector<int> followingRecords(const ClassFights& fights, int record);

// Whether `next` gives the fight another result than `stored`: a winner was
// recorded there and `next` names another competitor, or none (Effacer). The
// same competitor with other scores changes no later fight, whether his
// fields come padded to their widths (a dialog's) or not (a record's).
bool redecides(const common::Enreg_Tirage& stored, const common::Enreg_Tirage& next);

// The records of one fight (its two sides and the record its winner goes
// to) as an entry read them when it opened, as their bytes (a record past
// the end of the file as the NUL bytes an update reads there). Another PC
// that saved the fight since changed one of them.
struct FightAsRead {
    std::map<int, QByteArray> records;

    bool empty() const { return records.empty(); }
};

// Reads records `records` of `file` at once.
platform::Result<FightAsRead> readFightAsRead(const common::DrawFile& file, const std::vector<int>& records);

// Whether every record `fight` read still holds what it held then.
platform::Result<bool> stillAsRead(const common::DrawFile& file, const FightAsRead& fight);

struct LaterFight {
    ClassFight fight;
    common::Enreg_Tirage first;   // the two sides as they stand
    common::Enreg_Tirage second;
    common::Enreg_Tirage winner;  // the result stored
};

struct LaterFights {
    int nbCombattants = 0;  // of the class
    int node = 0;
    common::Enreg_Tirage stored;  // the node as read: the result stored now
    // The node, and the records that follow it that the file holds, as read.
    std::map<int, QByteArray> asRead;
    // The records that follow and hold a competitor: what a yes empties.
    std::vector<int> toEmpty;
    // The fights among them with a result, in the order they are fought:
    // what the question names.
    std::vector<LaterFight> fought;

    bool anyFought() const { return !fought.empty(); }
};

// `storedBefore`: the node's result to weigh the new one against when the
// file holds another there now (a board recording the fight again starts
// from the node as it was before its first recording); the later fights
// name it as their side.
platform::Result<LaterFights> readLaterFights(const common::DrawFile& file, const ClassFights& fights, int node,
                                              const common::Enreg_Tirage* storedBefore = nullptr);

// What a result naming `next` (blank: cleared) in `node` would empty, read
// now: nothing when it gives the fight no other winner than the one stored
// (a first result, the same winner again) or when no later record holds a
// competitor. The caller asks the operator when it names a fought fight.
// `storedBefore` as for readLaterFights.
platform::Result<std::optional<LaterFights>> correctionOf(const common::DrawFile& file, const ClassFights& fights,
                                                          int node, const common::Enreg_Tirage& next,
                                                          const common::Enreg_Tirage* storedBefore = nullptr);

// Whether every record `later` read still holds what it held then: no other
// PC recorded or emptied one of them since. For a question the operator may
// take his time over, before anything else is written on his yes.
platform::Result<bool> stillAsRead(const common::DrawFile& file, const ClassFights& fights, const LaterFights& later);

enum class CorrectionWrite {
    Written,         // the node written, the later records emptied
    ChangedSince,    // another PC changed a later fight since the question: nothing written
    SavedElsewhere,  // another PC saved the fight itself since it was opened: nothing written
};

// What a write makes of record n from what it holds now; nothing leaves it
// as it is.
using RecordChange = std::function<std::optional<common::Enreg_Tirage>(const common::Enreg_Tirage& current)>;

// Writes `changes`, in their order, under one lock and from one read,
// provided every record of `opened` still holds what it held (otherwise
// SavedElsewhere and nothing is written). Once written, `opened` holds the
// records as this PC left them, so that the entry may write its fight again
// over its own result.
platform::Result<CorrectionWrite> writeOverAsRead(common::DrawFile& file, FightAsRead& opened,
                                                  const std::vector<std::pair<int, RecordChange>>& changes);

// Writes the node as `nodeAfter` makes it from the stored node and empties
// `later.toEmpty`, provided no record of `later.asRead` changed, nor one of
// `opened` (the fight as its entry read it when it opened, when given);
// then carries the new winner past the byes that the emptying opened again
// (Avance_Exempts). `extra` records are written under the same lock (the
// loser's place).
platform::Result<CorrectionWrite> writeCorrection(
    common::DrawFile& file, const LaterFights& later,
    const std::function<common::Enreg_Tirage(const common::Enreg_Tirage& stored)>& nodeAfter,
    FightAsRead* opened = nullptr, const std::vector<std::pair<int, RecordChange>>& extra = {});

}  // namespace tableau
