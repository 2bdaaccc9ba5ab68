/*
 * Scores one pool bout. Both cells are rewritten in place before they are read as scores. The
 * winner's points come from one string that later tests overwrite, so the last test that holds
 * sets the mark.
 */
#include "tableau/pools/pool_points.h"

#include "common/code_decision.h"
#include "common/score_combat.h"

namespace tableau {

QString normalisePoolCell(const QString& cell)
{
    return cell.trimmed().left(5);
}

PoolBoutMarks Calcul_Points_Poule(QString& cellA, QString& cellB)
{
    cellA = normalisePoolCell(cellA);
    cellB = normalisePoolCell(cellB);
    // A cell's value is the number its leading digits form: no sign, decimal
    // point or exponent, so that "1e3" never beats "0100".
    const common::Score_Combat a = common::Score_Combat::fromField(cellA);
    const common::Score_Combat b = common::Score_Combat::fromField(cellB);
    const int sa = a.value();
    const int sb = b.value();

    const bool aOut = common::losesByDecision(a.code());
    const bool bOut = common::losesByDecision(b.code());

    PoolBoutMarks marks;
    if (aOut && bOut)
        return marks;
    if (aOut == bOut && sa == sb)
        return marks;

    // With one decision only, the side without it wins. Otherwise the higher value wins: 110
    // against 100 gives the first side. Values already equal returned a draw above.
    const bool firstWins = aOut != bOut ? bOut : sa > sb;
    const common::Score_Combat& winner = firstWins ? a : b;
    const common::Score_Combat& loser = firstWins ? b : a;
    // The order of these tests matters. A winner ahead in both koka and waza-ari ends at 7, not 3,
    // because the waza-ari test runs later.
    QString points = QStringLiteral("0");
    if (winner.koka() > loser.koka())
        points = QStringLiteral("3");
    if (winner.yuko() > loser.yuko())
        points = QStringLiteral("5");
    if (winner.wazaAri() > loser.wazaAri())
        points = QStringLiteral("7");
    // A lone decision always gives 10, whatever the counts would have given.
    if (winner.value() >= 200 || aOut != bOut)
        points = QStringLiteral("10");

    if (firstWins) {
        marks.gVict1 = QStringLiteral("1");
        marks.gPts1 = points;
    } else {
        marks.gVict2 = QStringLiteral("1");
        marks.gPts2 = points;
    }
    return marks;
}

}  // namespace tableau
