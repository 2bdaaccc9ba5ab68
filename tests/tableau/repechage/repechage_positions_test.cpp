/*
 * Checks how a box of the repechage ladder maps to draw records. positionRep gives, for a box
 * label and a half's base (0 or 32), the source record, target record, target label, memo record,
 * blank flag and round. Position_Rep copies these into the shared TableauState, while
 * Info_Label_Rep_Record only returns the record a pointer rests on. infoLabelRepText formats a
 * record's tooltip at fixed widths, and fightPair gives the two records that meet in a fight.
 */
#include "tableau/frame/tableau_state.h"
#include "tableau/repechage/position_rep.h"

#include "common/enreg_tirage.h"

#include <gtest/gtest.h>

#include <optional>

using tableau::PositionRep;
using tableau::positionRep;
using tableau::TableauState;

namespace {

// The ladder positions of half 1 (h = 0) as the ladder pairs its fights.
struct PositionCase {
    int label;
    PositionRep expected;
};
// Label 15 has no row here. Label 16 is the bronze entry 159, whose fight at 160 has no next node.
const PositionCase kHalf1[] = {
    {0, {129, 130, 1, 132, false, 1}},  {1, {130, 132, 3, 136, false, 2}},   {2, {131, 130, 1, 132, false, 1}},
    {3, {132, 136, 5, 144, false, 3}},  {4, {134, 132, 3, 136, false, 2}},   {5, {136, 144, 7, 160, false, 4}},
    {6, {140, 136, 5, 144, false, 3}},  {7, {144, 160, 15, 0, false, 5}},    {8, {145, 146, 9, 148, false, 1}},
    {9, {146, 148, 11, 152, true, 2}},  {10, {147, 146, 9, 148, false, 1}},  {11, {148, 152, 13, 144, false, 3}},
    {12, {150, 148, 11, 144, false, 2}}, {13, {152, 144, 7, 0, false, 4}},   {14, {156, 152, 13, 160, false, 3}},
    {16, {159, 160, 15, 0, true, 5}},
};

TEST(RepechagePositions, LabelTableOfBothHalves)
{
    for (const PositionCase& c : kHalf1) {
        EXPECT_EQ(positionRep(c.label, 0), c.expected) << "box " << c.label;
        // Half 2: every record 32 further, the third-place rows' tour 0
        // stays, the bronze entry is 190.
        PositionRep half2 = c.expected;
        // Half 2 shifts each record by 32 except the bronze entry, which is 190 rather than 191.
        // For label 9 that gives source 178, target 180 and memo 184, as checked through
        // Position_Rep below.
        half2.recSource = c.label == 16 ? 190 : half2.recSource + 32;
        half2.recCible += 32;
        // A memo of 0 marks a fight with no next node (labels 7, 13 and 16), so it is not shifted.
        if (half2.tourMemo != 0)
            half2.tourMemo += 32;
        EXPECT_EQ(positionRep(c.label, 32), half2) << "box " << c.label << " half 2";
    }
    // Label 15, negatives and anything past 16 have no position.
    for (const int none : {15, -1, 17, 100})
        EXPECT_EQ(positionRep(none, 0), std::nullopt) << none;
}

TEST(RepechagePositions, PositionRepSetsTheModuleValuesAndBox15SetsNothing)
{
    TableauState state;
    state.repechage.gBaseRep = 32;
    ASSERT_TRUE(tableau::Position_Rep(9, state));
    EXPECT_EQ(state.repechage.gRecSource, 178);
    EXPECT_EQ(state.repechage.gRecCible, 180);
    EXPECT_EQ(state.repechage.gLabelCible, 11);
    EXPECT_EQ(state.scoreboard.gTourMemo, 184);
    EXPECT_TRUE(state.scoreboard.gBlancMemo);
    EXPECT_EQ(state.fight.gTourRepechage, 2);
    // Box 15 returns false and leaves the values of the last valid click in place.
    EXPECT_FALSE(tableau::Position_Rep(15, state));
    EXPECT_EQ(state.repechage.gRecSource, 178);
    EXPECT_EQ(state.fight.gTourRepechage, 2);
}

TEST(RepechagePositions, PointingSetsTheTooltipRecordAndNothingOfTheFight)
{
    TableauState state;
    state.repechage.gBaseRep = 0;
    ASSERT_TRUE(tableau::Position_Rep(5, state));
    const TableauState clicked = state;
    // Pointing at box 15 gives the bronze fight (160, or 192 in half 2) even though clicking it
    // sets nothing.
    for (const auto& [box, base, record] : {std::tuple{15, 0, 160}, std::tuple{16, 0, 159}, std::tuple{3, 0, 132},
                                            std::tuple{15, 32, 192}, std::tuple{16, 32, 190}, std::tuple{3, 32, 164}}) {
        state.repechage.gBaseRep = base;
        EXPECT_EQ(tableau::Info_Label_Rep_Record(box, state), record) << box << " " << base;
        // The fight of the last click stays whole, its round and next node too.
        EXPECT_EQ(state.repechage.gRecCible, clicked.repechage.gRecCible);
        EXPECT_EQ(state.repechage.gLabelCible, clicked.repechage.gLabelCible);
        EXPECT_EQ(state.fight.gTourRepechage, clicked.fight.gTourRepechage);
        EXPECT_EQ(state.scoreboard.gTourMemo, clicked.scoreboard.gTourMemo);
        EXPECT_EQ(state.scoreboard.gBlancMemo, clicked.scoreboard.gBlancMemo);
    }
}

TEST(RepechagePositions, TooltipTextAtStoredWidths)
{
    common::Enreg_Tirage r;
    r.Nom = QStringLiteral("DUPONT Jean");
    r.Code = QStringLiteral("IDF");
    r.Club = QStringLiteral("JC PARIS");
    r.Score1 = QStringLiteral("1000");
    r.Score2 = QStringLiteral("0001H");
    EXPECT_EQ(tableau::infoLabelRepText(r), QStringLiteral("DUPONT Jean          IDF JC PARIS        1000 /0001H"));
    r.Score1.clear();
    r.Score2.clear();
    // With both scores empty, the score part, slash included, turns to blanks, so the text keeps
    // its length.
    EXPECT_EQ(tableau::infoLabelRepText(r), QStringLiteral("DUPONT Jean          IDF JC PARIS                   "));
}

TEST(RepechagePositions, FightPairsFromTheBoxClicked)
{
    struct Case {
        int source, target;
        tableau::FightPair pair;
    };
    // Either entry of a fight gives the same pair. For example, 129 and 131 into 130 both give
    // {129, 131}, and 144 or 159 into 160 both give the bronze pair.
    const Case cases[] = {
        {129, 130, {129, 131}}, {131, 130, {129, 131}}, {134, 132, {130, 134}}, {152, 144, {136, 152}},
        {144, 160, {144, 159}}, {159, 160, {144, 159}}, {190, 192, {176, 190}}, {176, 192, {176, 190}},
        {188, 184, {180, 188}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tableau::fightPair(c.source, c.target), c.pair) << c.source << " -> " << c.target;
}

}  // namespace
