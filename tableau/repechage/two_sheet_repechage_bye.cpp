/*
 * Moves a competitor of the two-sheet repechage on as a bye. It reads the clicked record and
 * checks that the opponent's row is settled empty. Only then does it write the competitor's
 * identity and grade into the target fight through Rep2WriteResult, with empty scores and
 * technique.
 */
#include "tableau/repechage/two_sheet_repechage_bye.h"

#include "common/repechage_byes.h"
#include "common/zone_repechage.h"
#include "tableau/repechage/two_sheet_repechage.h"

namespace tableau {

namespace deux = common::Zone_Repechage::DeuxFeuilles;

platform::Result<bool> rep2SettledEmpty(const common::DrawFile& file, int sheet, int row)
{
    return common::RepechageByes::settledEmptyTwoSheets(common::RepechageFill::readerOf(file), sheet, row);
}

platform::Result<std::optional<QString>> advanceRep2Bye(common::DrawFile& file, int sheet, int source, int opponent,
                                                        int target, bool mayWrite)
{
    // Rows are sheet-1 numbers, and the sheet's offset turns them into records of this sheet, so
    // `sheet` must be 1 or 2 to index kSheetOffset. On a failed read, the error goes back to the
    // caller.
    const int b = deux::kSheetOffset[sheet - 1];
    auto clicked = file.read(b + source);
    if (!clicked.ok())
        return clicked.error();
    const common::Enreg_Tirage& c = clicked.value().record;
    if (!c.isNamed())
        return std::optional<QString>();
    auto empty = rep2SettledEmpty(file, sheet, opponent);
    if (!empty.ok())
        return empty.error();
    if (!empty.value())
        return std::optional<QString>();
    // The three empty braces leave both scores and the technique blank, as a fight won without an
    // opponent.
    const ResultDialogValues bye{c.Nom, c.Club, c.Ligue, c.Code, c.Grade, {}, {}, {}};
    auto name = Rep2WriteResult(file, b + target, ResultDialogButton::Validation, bye, mayWrite);
    if (!name.ok())
        return name.error();
    return std::optional<QString>(name.value().name);
}

}  // namespace tableau
