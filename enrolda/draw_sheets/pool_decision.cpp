#include "enrolda/draw_sheets/pool_decision.h"

namespace enrolda {

namespace {
const QString kInternational = QStringLiteral("INT");
}  // namespace

PoolReason PoolDecision::reason(int competitors) const
{
    if (modePoule)
        return PoolReason::PoolSystem;
    if (modeTableauFinal)
        return PoolReason::Bracket;
    if (niveau == kInternational)
        return competitors < miniCbt + 1 ? PoolReason::AtMostMiniCbt : PoolReason::Bracket;
    return competitors < kSmallClassLimit ? PoolReason::FewerThanEight : PoolReason::Bracket;
}

}  // namespace enrolda
