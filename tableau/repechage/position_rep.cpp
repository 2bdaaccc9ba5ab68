#include "tableau/repechage/position_rep.h"

#include "common/zone_repechage.h"

#include <cstdlib>

namespace tableau {

namespace {

namespace zone = common::Zone_Repechage;

// Boxes 0 to 14 for half 1; the target's tour values are written as given,
// including the three rows whose loser row points elsewhere than their pair's.
struct Row {
    int source;
    int target;
    int label;
    int tourMemo;  // 0: a third-place fight, not offset by the half
    bool blanc;
    int tour;
};
constexpr Row kRows[15] = {
    {129, 130, 1, 132, false, 1},  {130, 132, 3, 136, false, 2},  {131, 130, 1, 132, false, 1},
    {132, 136, 5, 144, false, 3},  {134, 132, 3, 136, false, 2},  {136, 144, 7, 160, false, 4},
    {140, 136, 5, 144, false, 3},  {144, 160, 15, 0, false, 5},   {145, 146, 9, 148, false, 1},
    {146, 148, 11, 152, true, 2},  {147, 146, 9, 148, false, 1},  {148, 152, 13, 144, false, 3},
    {150, 148, 11, 144, false, 2}, {152, 144, 7, 0, false, 4},    {156, 152, 13, 160, false, 3},
};

constexpr int kThirdPlaceBox = 15;
constexpr int kThirdPlaceFight = 160;

QString field(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

}  // namespace

std::optional<PositionRep> positionRep(int label, int h)
{
    if (label == zone::kBronzeEntryBox)
        return PositionRep{zone::kBronzeEntry[h == 0 ? 0 : 1], h + kThirdPlaceFight, kThirdPlaceBox, 0, true, 5};
    if (label < 0 || label >= kThirdPlaceBox)
        return std::nullopt;
    const Row& row = kRows[label];
    return PositionRep{h + row.source, h + row.target, row.label, row.tourMemo == 0 ? 0 : h + row.tourMemo,
                       row.blanc, row.tour};
}

bool boxInTables(int box, zone::Tables tables)
{
    const bool doubleOnly = (box >= 8 && box <= 12) || (box >= 14 && box <= 16);
    return tables != zone::Tables::Simple || !doubleOnly;
}

bool Position_Rep(int label, TableauState& state)
{
    const std::optional<PositionRep> row = positionRep(label, state.repechage.gBaseRep);
    if (!row)
        return false;
    state.repechage.gRecSource = row->recSource;
    state.repechage.gRecCible = row->recCible;
    state.repechage.gLabelCible = row->labelCible;
    state.scoreboard.gTourMemo = row->tourMemo;
    state.scoreboard.gBlancMemo = row->blancMemo;
    state.fight.gTourRepechage = row->tourRepechage;
    return true;
}

int Info_Label_Rep_Record(int label, TableauState& state)
{
    // Pointing names a record and nothing else: the fight values belong to a
    // click, and a round or next node left by the mouse would be taken by the
    // next fight on the board.
    if (label == kThirdPlaceBox) {
        state.repechage.gRecSource = state.repechage.gBaseRep + kThirdPlaceFight;
    } else if (const std::optional<PositionRep> row = positionRep(label, state.repechage.gBaseRep)) {
        state.repechage.gRecSource = row->recSource;
    }
    return state.repechage.gRecSource;
}

QString infoLabelRepText(const common::Enreg_Tirage& record)
{
    using namespace common::tirage_format;
    const QString separator = record.Score1.trimmed().isEmpty() ? QStringLiteral(" ") : QStringLiteral("/");
    return field(record.Nom, kNom.width) + QLatin1Char(' ') + field(record.Code, kCode.width) + QLatin1Char(' ')
           + field(record.Club, kClub.width) + QLatin1Char(' ') + field(record.Score1, kScore1.width) + separator
           + field(record.Score2, kScore2.width);
}

FightPair fightPair(int recSource, int recCible)
{
    for (const zone::Fight& bronze : zone::kBronzeFights) {
        if (recCible == bronze.winner)
            return {bronze.first, bronze.second};
    }
    const int d = std::abs(recSource - recCible);
    return {recCible - d, recCible + d};
}

}  // namespace tableau
