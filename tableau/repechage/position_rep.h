#pragma once
// What each box of the repechage ladder window stands for (boxes 0 to 16, one
// half of the ladder at a time): the record it shows, the fight record its
// competitor's next winner goes to, the box of that fight, the round, and the
// two values the scoreboard writes into the loser's statistics row. Record
// numbers are relative to the half base h (0 or 32), except the bronze entry
// of box 16 (159 or 190). Box 15 shows the third-place fight record h + 160
// and has no next fight.

#include "common/enreg_tirage.h"
#include "common/zone_repechage.h"
#include "tableau/frame/tableau_state.h"

#include <QString>

#include <optional>

namespace tableau {

struct PositionRep {
    int recSource;      // gRecSource
    int recCible;       // gRecCible
    int labelCible;     // gLabelCible
    int tourMemo;       // gTourMemo
    bool blancMemo;     // gBlancMemo
    int tourRepechage;  // gTourRepechage

    bool operator==(const PositionRep&) const = default;
};

// The row of box `label` for half base h; none for box 15 or a box outside 0..16.
std::optional<PositionRep> positionRep(int label, int h);

// Whether box `box` belongs to the tables in force: the simple tables leave
// out the second ladder and the bronze fight (boxes 8 to 12 and 14 to 16).
bool boxInTables(int box, common::Zone_Repechage::Tables tables);

// Position_Rep: sets the six values of the box in the module state (half
// base gBaseRep); box 15 or an unknown box sets nothing. Returns whether it set.
bool Position_Rep(int label, TableauState& state);

// The record a box's tooltip describes (Info_Label_Rep): sets gRecSource to
// the box's record (box 15: h + 160) and nothing else; an unknown box leaves
// it. Returns gRecSource afterwards.
int Info_Label_Rep_Record(int label, TableauState& state);

// The tooltip of a record: name, code, club, first score, "/" (blank when the
// first score is blank), second score, each at its full stored width.
QString infoLabelRepText(const common::Enreg_Tirage& record);

// The two fighters of the fight whose winner goes to recCible, from the box
// clicked: recCible -/+ |recSource - recCible|, except the third-place fights
// 160 (144 v 159) and 192 (176 v 190).
struct FightPair {
    int first;
    int second;
    bool operator==(const FightPair&) const = default;
};
FightPair fightPair(int recSource, int recCible);

}  // namespace tableau
