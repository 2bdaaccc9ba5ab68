/*
 * Accepts a typed pool score, which is four digits plus an optional code from 1 to 4, A, H, F or
 * M, trims it and upper-cases it, so " 0100h" is kept as "0100H" and an empty cell stays empty.
 */
#include "tableau/pools/pool_score_entry.h"

#include <QRegularExpression>

namespace tableau {

std::optional<QString> typedPoolScore(const QString& typed)
{
    static const QRegularExpression score(QStringLiteral("^[0-9]{4}[1-4AHFM]?$"));
    const QString kept = typed.trimmed().toUpper();
    if (kept.isEmpty() || score.match(kept).hasMatch())
        return kept;
    return std::nullopt;
}

}  // namespace tableau
