#pragma once
// What a pool's score cell takes when the operator types a bout's result:
// the competitor's score, four digits for his ippons, waza-aris, yukos and
// kokas (1000 an ippon, 0100 a waza-ari), then his penalty or decision code
// when he has one, the codes the board writes (1 to 4, H, A, F, M), or
// nothing at all. A decision (H, A, F, M) loses him the bout (pool_points.h);
// the bracket's marks B and W mean nothing in a pool and are refused rather
// than saved as a draw. The bout
// points (10, 7, 5, 3) are worked out from the two scores by the pool's rule;
// a number such as 10 or 7 typed as points would read as a score the rule
// gives no points, so the cell refuses it instead of saving a silent 0.
//
// Team classes type encounter results (Score_Rencontre), which this rule
// does not check. Plain functions; any thread.

#include <QString>

#include <optional>

namespace tableau {

// The score as the cell keeps it (blanks around it dropped, its code letter
// upper-cased; empty for an empty cell), or nothing when the text is no score.
std::optional<QString> typedPoolScore(const QString& typed);

}  // namespace tableau
