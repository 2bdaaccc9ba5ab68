#pragma once
// The last fights of a bracket (the window "Barrage", Form6) without the
// window: three blocks of two competitors and a result record each; a
// click on a competitor enters him as the block's winner.
//
// One sheet (64 or fewer): the play-off of the two bronze winners of the
// double repechage (160, 192 into 199), that of their losers (144 or 159,
// 190 or 176 into 201) and the final (32, 96 into 64). Two sheets: the
// bronze fight of each sheet (138, 149 into 148; 160, 171 into 170) and the
// final between the sheets' winners (64, 364 into 200).
//
// The result record is read again and written under its lock; Annuler and a
// refused write change nothing.
//
// Plain values and functions; one UI thread.

#include "common/draw_file.h"
#include "platform/result.h"
#include "tableau/bracket/result_entry.h"

#include <array>
#include <optional>

namespace tableau {

inline constexpr int kBoitesBarrage = 9;

// The records of the nine boxes: per block first, second, result.
struct SheetsFinal {
    std::array<int, kBoitesBarrage> records{};
    std::array<QString, kBoitesBarrage> names;  // Nom of each box, 20 characters
};

// Loads the boxes (the fifth-place block of one sheet takes the loser of
// each bronze fight).
platform::Result<SheetsFinal> loadSheetsFinal(const common::DrawFile& file, int nbCombattants);

// The click on box k (0..8): the competitor's record, the opponent's, the
// result record; nothing for a result box (2, 5, 8).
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

// Writes it under the result record's lock; returns the record written.
platform::Result<common::Enreg_Tirage> recordBlockResult(common::DrawFile& file, const BlockClick& click,
                                                         const common::Enreg_Tirage& competitor,
                                                         const DialogOutcome& outcome);

}  // namespace tableau
