#include "tableau/repechage/two_sheet_repechage_bye.h"

#include "common/zone_repechage.h"
#include "tableau/repechage/two_sheet_repechage.h"

namespace tableau {

namespace {

namespace deux = common::Zone_Repechage::DeuxFeuilles;

// The semi-finalist whose beaten opponents fill entry `row`, if it is one.
std::optional<int> semiFinalistOf(int sheet, int row)
{
    for (const common::Zone_Repechage::Searched& semi : deux::kSemiFinalists[sheet - 1]) {
        for (const int entry : deux::kEntryRows) {
            if (entry + semi.entryOffset - deux::kSheetOffset[sheet - 1] == row)
                return semi.record;
        }
    }
    return std::nullopt;
}

}  // namespace

platform::Result<bool> rep2SettledEmpty(const common::DrawFile& file, int sheet, int row)
{
    const int b = deux::kSheetOffset[sheet - 1];
    auto got = file.read(b + row);
    if (!got.ok())
        return got.error();
    if (got.value().record.isNamed())
        return false;
    for (const common::Zone_Repechage::Fight& fight : deux::kFights) {
        if (fight.winner != row)
            continue;
        for (const int side : {fight.first, fight.second}) {
            auto empty = rep2SettledEmpty(file, sheet, side);
            if (!empty.ok() || !empty.value())
                return empty;
        }
        return true;
    }
    int known = 0;
    if (const std::optional<int> semi = semiFinalistOf(sheet, row))
        known = *semi;
    else if (row == deux::kOtherFinalLoser)
        known = deux::kSheetWinner[2 - sheet];
    if (known == 0)
        return false;
    auto searched = file.read(known);
    if (!searched.ok())
        return searched.error();
    return searched.value().record.isNamed();
}

platform::Result<std::optional<QString>> advanceRep2Bye(common::DrawFile& file, int sheet, int source, int opponent,
                                                        int target, bool mayWrite)
{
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
    const ResultDialogValues bye{c.Nom, c.Club, c.Ligue, c.Code, c.Grade, {}, {}, {}};
    auto name = Rep2WriteResult(file, b + target, ResultDialogButton::Validation, bye, mayWrite);
    if (!name.ok())
        return name.error();
    return std::optional<QString>(name.value().name);
}

}  // namespace tableau
