/*
 * Scores one pool bout and tells team classes apart. Both score cells are trimmed and cut to five
 * characters in place, and their first four characters are compared as numbers. The higher side
 * gets a victory mark and a points value chosen by the highest differing position. isTeamClass
 * compares a class's weight category with its team label.
 */
#include "tableau/logic/pool_points.h"

#include "platform/vb_conversions.h"

namespace tableau {

namespace {

// The value of one character of a score: its digit, 0 for anything else.
int digitAt(const QString& score, int position)
{
    // A position past the end, or a character that is not a digit, counts as 0.
    return position < score.size() ? int(platform::vb::Val(score.mid(position, 1))) : 0;
}

}  // namespace

QString normalisePoolCell(const QString& cell)
{
    return cell.trimmed().left(5);
}

PoolBoutMarks Calcul_Points_Poule(QString& cellA, QString& cellB)
{
    cellA = normalisePoolCell(cellA);
    cellB = normalisePoolCell(cellB);
    const double sa = platform::vb::Val(cellA.left(4));
    const double sb = platform::vb::Val(cellB.left(4));

    PoolBoutMarks marks;
    // Equal scores, two blank cells included, give default marks with no winner.
    if (sa == sb)
        return marks;

    const bool firstWins = sa > sb;
    const QString& winner = firstWins ? cellA : cellB;
    const QString& loser = firstWins ? cellB : cellA;
    QString points = QStringLiteral("0");
    // The tests run from position 3 up to position 1, and each later test overrides the one
    // before. For example, winner "0110" against "0100" differs only at position 2, which gives
    // "5". A winning score of 200 or more gives "10" whatever the digits.
    if (digitAt(winner, 3) > digitAt(loser, 3))
        points = QStringLiteral("3");
    if (digitAt(winner, 2) > digitAt(loser, 2))
        points = QStringLiteral("5");
    if (digitAt(winner, 1) > digitAt(loser, 1))
        points = QStringLiteral("7");
    if ((firstWins ? sa : sb) >= 200)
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

bool isTeamClass(const OpenClass& classe)
{
    // A blank team label never counts. Otherwise the trimmed weight category must equal the label
    // exactly.
    return !classe.gLibelleEquipe.isEmpty() && classe.gPoidsCategorie.trimmed() == classe.gLibelleEquipe;
}

}  // namespace tableau
