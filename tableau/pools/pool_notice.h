#pragma once
// What the pool sheet tells the operator: the number of a UI text (program
// "TABLEAU", form "poule"), what fills its %1..., and the detail that
// follows it (a file, a reason).
// The logic classes return these; the window looks the text up and shows it
// through the dialog seam.

#include <QString>
#include <QStringList>

#include <optional>

namespace tableau {

enum class PoolText : int {
    NoRight = 1,             // results cannot be written without the access code
    CannotOpen = 2,          // the pool database cannot be opened
    CannotRead = 3,          // a pool cannot be read
    CannotSave = 4,          // the bout was not saved
    CategoryNotWritten = 5,  // the pool is saved, the category file is not
    PoolTooLarge = 6,        // more than six fighters in a pool
    CannotSaveRanks = 8,     // the hand ranks were not saved
    FinalNeedsTwoPools = 9,  // the final block opens only for two pools
    CannotOpenFinal = 10,    // the final block's rows could not be read or written
    FinalSlotEmpty = 12,     // a final-block label without fighter
    EntryPending = 13,       // a typed bout is not saved yet
    FinalPoolsIncomplete = 14,  // "Finale" before every pool bout is fought (detail: the bouts)
    FinalBlockFought = 15,      // "Finale" would replace a final block bout already fought (detail: which)
    ScoreInvalid = 7502,     // a typed cell holds no score (detail: whose, and what was typed)
    ScoreHint = 7503,        // what a score cell takes, shown while a bout is typed
    RankOutOfRange = 8300,   // a rank typed is no whole number from 1 to the pool's size (args: the size)
    FinalRanksNotOnce = 8301,  // "Finale" on a pool whose rank 1 or 2 is not one fighter's (detail: which)
    EmptyBout = 8302,        // "ENREGISTRER" with both cells empty: nothing saved (detail: the bout)
    RanksShared = 8303,      // hand ranks saved, some shared (detail: rank and who)
    RanksCategoryNotWritten = 8304,  // the pool's ranks are saved, the category file is not
    TeamNeedsSheet = 8410,   // a team class's encounter needs its score sheet, opened with the fight clock
    BoutChangedElsewhere = 8700,     // another PC changed the bout since the sheet read it (detail: the bout)
    RanksChangedElsewhere = 8701,    // another PC changed the pool since the sheet read it: hand ranks not saved
    FinalBlockChangedSince = 8720,   // the yes to the final block's question came after another PC changed it: nothing saved
    CorrectionDeclined = 8721,       // no to the final block's question: nothing saved (said only where a save reports it)
    LevelPlaces = 9100,      // places level, left to a deciding contest (args: first, last; detail: who)
    HeadingEncounters = 9101,  // a team class's totals: their headings, then their wordings
    HeadingBouts = 9102,
    HeadingPoints = 9103,
    WordingEncounters = 9104,
    WordingBouts = 9105,
    WordingPoints = 9106,
    TeamEncounterHint = 10400,  // what a click on a team pool's cell or label opens, with the fight clock
    EncounterAwaitsDecider = 10402,  // an encounter saved level waits for its deciding bout (args: its label; detail: the teams)
};

inline constexpr char kFormePoule[] = "poule";

struct PoolNotice {
    PoolText text;
    QString detail;
    QStringList args = {};  // fill the text's %1, %2...
};

// nullopt: done, nothing to say.
using PoolOutcome = std::optional<PoolNotice>;

}  // namespace tableau
