#pragma once
// What the pool sheet tells the operator: the number of a UI text (program
// "TABLEAU", form "poule") and the detail that follows it (a file, a reason).
// The logic classes return these; the window looks the text up and shows it
// through the dialog seam.

#include <QString>

#include <optional>

namespace tableau {

enum class PoolText : int {
    NoRight = 1,             // results cannot be written without the access code
    CannotOpen = 2,          // the pool database cannot be opened
    CannotRead = 3,          // a pool cannot be read
    CannotSave = 4,          // the bout was not saved
    CategoryNotWritten = 5,  // the pool is saved, the category file is not
    PoolTooLarge = 6,        // more than six fighters in a pool
    RankInvalid = 7,         // a rank box holds more than two digits
    CannotSaveRanks = 8,     // the hand ranks were not saved
    FinalNeedsTwoPools = 9,  // the final block opens only for two pools
    CannotOpenFinal = 10,    // the final block's rows could not be read or written
    FinalSlotEmpty = 12,     // a final-block label without fighter
    EntryPending = 13,       // a typed bout is not saved yet
    FinalPoolsIncomplete = 14,  // "Finale" before every pool bout is fought (detail: the bouts)
    FinalBlockFought = 15,      // "Finale" would replace a final block bout already fought (detail: which)
    ScoreInvalid = 7502,     // a typed cell holds no score (detail: whose, and what was typed)
    ScoreHint = 7503,        // what a score cell takes, shown while a bout is typed
    TeamNeedsSheet = 8410,   // a team class's encounter needs its score sheet, opened with the fight clock
};

inline constexpr char kFormePoule[] = "poule";

struct PoolNotice {
    PoolText text;
    QString detail;
};

// nullopt: done, nothing to say.
using PoolOutcome = std::optional<PoolNotice>;

}  // namespace tableau
