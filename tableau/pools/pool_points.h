#pragma once
// Calcul_Points_Poule: the points rule of a pool bout. The better score,
// compared ippon first down to koka, wins; the winner earns 10 for an ippon
// or two waza-ari, else 7, 5 or 3 by the most significant category in which
// it leads; the loser 0. Equal scores are a draw: no victory, no points.
//
// A decision in one competitor's own score (common::losesByDecision: H, A,
// F, M) loses him the bout whatever the counts, and the other wins it as by
// ippon, 10 points, as the board gives the opponent an ippon before those
// codes: a fighter who withdrew ("0000F" against "0000") loses instead of
// leaving a draw that asks for a deciding contest. With a decision on both
// sides neither wins. A penalty (1 to 4) decides nothing itself: the score
// it gave the opponent is in his counts. Plain functions; any thread.

#include <QString>

namespace tableau {

struct PoolBoutMarks {
    QString gVict1 = QStringLiteral(" ");  // "1" won, " " lost or drawn
    QString gVict2 = QStringLiteral(" ");
    QString gPts1 = QStringLiteral("0");   // "0", "3", "5", "7" or "10"
    QString gPts2 = QStringLiteral("0");
};

// A score cell as the rule rewrites it: trimmed, then its first five characters.
QString normalisePoolCell(const QString& cell);

// Rewrites both cells (normalisePoolCell) and gives the marks of the first
// (cellA) and second (cellB) competitor.
PoolBoutMarks Calcul_Points_Poule(QString& cellA, QString& cellB);

}  // namespace tableau
