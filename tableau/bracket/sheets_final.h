#pragma once
// The last fights of a bracket (the window "Barrage", Form6) without the
// window: three blocks of two competitors and a result record each; a
// click on a competitor enters him as the block's winner. Which fights the
// blocks offer follows the class's competition system, as the results read
// its places (common/place_finder.h):
//
// - One sheet (64 or fewer), the play-off system (MASTER): the play-off of
//   the two bronze winners for the single third place (160, 192 into 199)
//   and the final (32, 96 into 64); the system has no fifth place, so no
//   fifth block.
// - One sheet, any other system: two thirds and two fifths, decided by the
//   repechage's bronze fights. Their blocks show the places as decided, the
//   competitors the results give them once fought, and offer no fight; the
//   final (32, 96 into 64) is the one fight.
// - Two sheets: the bronze fight of each sheet (138, 149 into 148; 160, 171
//   into 170) and the final between the sheets' winners (64, 364 into 200).
//
// The result record is read again and written under its lock, only over
// the block's records as its click read them; Annuler and a refused write
// change nothing.
//
// Plain values and functions; one UI thread.

#include "common/draw_file.h"
#include "platform/result.h"
#include "tableau/bracket/result_entry.h"

#include <array>
#include <optional>

namespace tableau {

inline constexpr int kBoitesBarrage = 9;
inline constexpr int kBlocsBarrage = 3;

// What a block is in the class's competition system.
enum class BlockKind {
    Fight,    // a fight the system gives: a click enters its winner
    Decided,  // two places the repechage's bronze fights decide: shown, never fought here
    Absent,   // no such fight in the system: not shown
};

// The UI texts (form "Form6") of the blocks' captions.
enum class BlockCaption {
    Third = 2,           // the play-off for the single third place
    Final = 4,
    ThirdPlaces = 7505,  // the two thirds of the bronze fights
    FifthPlaces = 7506,  // the two fifths of the bronze fights
    BronzeSheet1 = 7507,
    BronzeSheet2 = 7508,
};

// The nine boxes: per block first, second, result. A decided block's two
// boxes hold the places' competitors (record 0 while a place is not given)
// and its result box nothing.
struct SheetsFinal {
    std::array<int, kBoitesBarrage> records{};
    std::array<QString, kBoitesBarrage> names;  // Nom of each box, 20 characters
    std::array<BlockKind, kBlocsBarrage> kinds{BlockKind::Fight, BlockKind::Fight, BlockKind::Fight};
    std::array<BlockCaption, kBlocsBarrage> captions{BlockCaption::Third, BlockCaption::FifthPlaces,
                                                     BlockCaption::Final};
};

// Loads the boxes of a class of nbCombattants; playOff: the play-off system
// (MASTER) is in force.
platform::Result<SheetsFinal> loadSheetsFinal(const common::DrawFile& file, int nbCombattants, bool playOff);

// The click on box k (0..8): the competitor's record, the opponent's, the
// result record; nothing for a result box (2, 5, 8) or a box of a block that
// is no fight.
struct BlockClick {
    int competitor = 0;
    int opponent = 0;
    int result = 0;
    int resultBox = 0;
    bool final = false;  // the final block: link 6 names the opponent
};
std::optional<BlockClick> blockOf(const SheetsFinal& boxes, int k);

// The result record as the dialog's outcome makes it: identity, scores,
// technique (blank after Effacer), links 1 to 5 the competitor's (the fifth 0
// for a blank name), link 6 the opponent in the final; links 7 and 8 kept.
common::Enreg_Tirage blockResultAfter(const common::Enreg_Tirage& stored, const common::Enreg_Tirage& competitor,
                                      const BlockClick& click, const DialogOutcome& outcome);

// Writes it under the result record's lock, only while the records of
// `opened` (the block's fight as read at the click, when given) are
// unchanged; returns the record written, nothing when another PC saved the
// fight since.
platform::Result<std::optional<common::Enreg_Tirage>> recordBlockResult(common::DrawFile& file,
                                                                        const BlockClick& click,
                                                                        const common::Enreg_Tirage& competitor,
                                                                        const DialogOutcome& outcome,
                                                                        FightAsRead* opened = nullptr);

}  // namespace tableau
