/*
 * Picks the reason a class goes to pools, checking modePoule, then final-bracket mode, then the
 * level's small-class threshold.
 */
#include "enrolda/draw_sheets/pool_decision.h"

#include "enrolda/frame/enrolda_ini_format.h"

namespace enrolda {

PoolReason PoolDecision::reason(int competitors) const
{
    if (modePoule)
        return PoolReason::PoolSystem;
    if (modeTableauFinal)
        return PoolReason::Bracket;
    if (niveau == QLatin1String(ini_format::kInternational))
        return competitors < miniCbt + 1 ? PoolReason::AtMostMiniCbt : PoolReason::Bracket;
    return competitors < kSmallClassLimit ? PoolReason::FewerThanEight : PoolReason::Bracket;
}

}  // namespace enrolda
