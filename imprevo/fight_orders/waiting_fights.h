#pragma once
// Why a fight of a draw cannot be listed yet: a place of it is blank, and
// what that place waits for. A fight order lists a fight only once it can
// name both its places: a fighter (or a fight number renumbering wrote
// there) or the winner of a fight it listed before; the run then names the
// classes with fights it left out for that reason, and why, so that the
// operator knows to make the order again later.
//
// A blank place waits for
// - a fight of the bracket: the one whose winner goes there, named by its
//   round (the quarter-finals into 16, 48, 80 and 112; the semi-finals, the
//   table finals, into 32 and 96; above 64 competitors the final of each
//   sheet into 64 and 364);
// - the repechage of its half (its sheet above 64). Its entries wait for
//   the fights that decide whose beaten opponents they take (the half's
//   semi-finalists on one sheet, the sheet's finalists on two); once those
//   are decided, an entry the fill would give a competitor waits for the
//   mat's "Rep." screen to show the half (again, after a correction emptied
//   it). The bronze entry (159, 190; above 64 149, 171) waits for the other
//   half's table final (the other sheet's final), then for the mat to show
//   the half again. A place of a ladder fight, of the repechage final or of
//   the bronze fight waits for what its sides wait for; once they stand (or
//   one stands alone), for the repechage under way at the mat (its fights,
//   or a lone competitor to move on with a click).
// A place empty for good (a slot without competitor, an entry a bye leaves
// empty, the bronze entry of a simple repechage, read as place_finder.h
// tells it) means the fight will never be fought: no reason is given.
//
// Reads records through the function given, which notes what it cannot read
// (a record not read counts as blank). Plain class; one UI thread.

#include "common/enreg_tirage.h"
#include "common/zone_repechage.h"

#include <QHash>
#include <QList>

#include <functional>
#include <map>
#include <optional>

namespace imprevo {

// What a place waits for, as flags: 0 waits for nothing.
using Waits = unsigned;
inline constexpr Waits kQuarterFinals = 1u << 0;
inline constexpr Waits kSemiFinals = 1u << 1;
inline constexpr Waits kSheetFinals = 1u << 2;
inline constexpr Waits kRepechageNotOpened = 1u << 3;
inline constexpr Waits kRepechageUnderWay = 1u << 4;

class WaitingFights {
public:
    using Reader = std::function<std::optional<common::Enreg_Tirage>(int n)>;

    // A draw of one sheet, or of two (`twoSheets`).
    WaitingFights(Reader read, bool twoSheets);

    // What the fight between records `first` and `second` waits for, one of
    // which is blank; 0 when it will never be fought.
    Waits whyWaiting(int first, int second);

private:
    // Where a record of the repechage region stands.
    struct RepechageRecord {
        enum class Kind { Entry, BronzeEntry, Fight } kind = Kind::Fight;
        int half = 1;
        int searched = 0;  // Entry: the record whose beaten opponent it takes
        int round = 0;     // Entry: the round he was beaten in
        int first = 0;     // Fight: its fighters' records
        int second = 0;
    };
    struct Half {
        int bronzeEntry = 0;
        int otherFinal = 0;  // the node whose loser fills the bronze entry
    };

    // Record n as read_ gives it, read once: a question asks after the same
    // records again and again (whether a half's repechage is opened, for each
    // of its places).
    const common::Enreg_Tirage& record(int n);
    bool known(int n);
    // What blank record n waits for; 0 when empty for good.
    Waits waitOf(int n);
    Waits treeWait(int n);
    Waits entryWait(const RepechageRecord& entry);
    Waits bronzeEntryWait(const RepechageRecord& entry);
    bool simple(int half);
    // The opponent the repechage fill takes from round `round` of the
    // fighter at node `searched` (common::RepechageFill::beatenOpponents); 0
    // when none stands (a bye, a loss by X or W).
    int beatenAt(int searched, int round);
    int treeLevel(int n) const;
    int treeBase(int n) const;

    Reader read_;
    std::map<int, common::Enreg_Tirage> records_;
    bool twoSheets_;
    QHash<int, RepechageRecord> repechage_;
    QList<Half> halves_;
};

}  // namespace imprevo
