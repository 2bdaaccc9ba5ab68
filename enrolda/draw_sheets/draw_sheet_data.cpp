/*
 * Answers questions about a DrawSheetData value. These cover the competitor number and line in a
 * 1-based slot, whether the class is a team event, which weight to show, and whether the class is
 * small.
 */
#include "enrolda/draw_sheets/draw_sheet_data.h"

#include "enrolda/frame/enrolda_ini_format.h"

namespace enrolda {

namespace {

const QString kTeamLabel = QStringLiteral("EQU");

// Maps a 1-based slot to its competitor number. A slot outside the table, such as 0 or 129 with
// 128 entries, reads as 0, the empty mark.
int competitorOfSlot(const DrawSheetData& data, int s)
{
    if (s < 1 || s > data.tableauPlaces.size())
        return 0;
    return data.tableauPlaces.at(s - 1);
}

}  // namespace

QString DrawSheetData::ligneOfSlot(int s) const
{
    const int c = competitorOfSlot(*this, s);
    // An empty slot (0) and a number past the line list both give an empty line.
    if (c <= 0 || c >= lignesCombattants.size())
        return {};
    return lignesCombattants.at(c);
}

bool DrawSheetData::slotLacksLine(int s) const
{
    const int c = competitorOfSlot(*this, s);
    // An empty slot (0) does not lack a line. A negative number does, and so does c = 5 when the
    // list holds only indices 0 to 4.
    return c < 0 || (c > 0 && c >= lignesCombattants.size());
}

bool DrawSheetData::isTeamEvent() const
{
    return isTeamLabel(classe.weightLabel);
}

bool DrawSheetData::isTeamLabel(const QString& weightLabel)
{
    return weightLabel.trimmed().toUpper() == kTeamLabel;
}

QString DrawSheetData::shownWeight() const
{
    return weightShown.isEmpty() ? classe.weightLabel.trimmed() : weightShown;
}

bool DrawSheetData::drawsTeamClasses() const
{
    return isTeamEvent() && niveau.trimmed().toUpper() != QLatin1String(ini_format::kInternational);
}

PoolDecision DrawSheetData::poolDecision() const
{
    return {modePoule, modeTableauFinal, niveau, miniCbt};
}

bool DrawSheetData::isSmallClass() const
{
    // modePoule is forced false, so a class counts as small by its size, level and final-bracket
    // mode alone, whatever the pool-system setting.
    const PoolReason reason = PoolDecision{false, modeTableauFinal, niveau, miniCbt}.reason(nbCombattants);
    return reason == PoolReason::FewerThanEight || reason == PoolReason::AtMostMiniCbt;
}

}  // namespace enrolda
