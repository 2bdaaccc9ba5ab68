#pragma once
// The draw files of a small two-day competition for the results tests, made
// with the shared draw writer: Saturday's boxes hold FS1, a blank box and
// FS2; Sunday's first box holds MS3.
//
// - FS1 (-48): a finished bracket on the double ladder (result_draws).
// - FS2 (-49): nothing fought yet after the table finals: blank first and thirds.
// - MS3 (-62): P beat Q in the final; S, the second half's beaten table
//   finalist, won the first bronze fight from 159; R won the second from
//   190. Places: 1 P, 2 Q, 3 S, 3 R, 5 T, 5 W, 7 U, 7 V.

#include "tests/common/result_draws.h"

#include <QDir>
#include <QString>

#include <array>

namespace competition_draws {

using result_draws::Draw;
using result_draws::person;

inline const std::array<QString, 16> kTwoDays = {
    QStringLiteral("FS1"), QString(), QStringLiteral("FS2"), QString(), QString(), QString(), QString(), QString(),
    QStringLiteral("MS3"), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
};

inline Draw unfoughtFinal()
{
    Draw d(8);
    d.set(16, person(QStringLiteral("KILO Karine"))).set(48, person(QStringLiteral("LIMA Laure")));
    d.set(80, person(QStringLiteral("MIKE Marie"))).set(112, person(QStringLiteral("NOVEMBER Nina")));
    return d;
}

inline Draw men()
{
    const auto P = person(QStringLiteral("PETIT Paul"), QStringLiteral("NOR"), QStringLiteral("JC LILLE"),
                          QStringLiteral("NORD"));
    const auto Q = person(QStringLiteral("QUERE Quentin"), QStringLiteral("IDF"), QStringLiteral("JC VINCENNES"));
    const auto R = person(QStringLiteral("ROUX Romain"), QStringLiteral("IDF"), QStringLiteral("JC MELUN"));
    const auto S = person(QStringLiteral("SIMON Samuel"), QStringLiteral("SUD"), QStringLiteral("DOJO NICE"),
                          QStringLiteral("COTE"));
    const auto T = person(QStringLiteral("THOMAS Theo"), QStringLiteral("NOR"), QStringLiteral("JC DOUAI"),
                          QStringLiteral("NORD"));
    const auto U = person(QStringLiteral("UNGER Ugo"), QStringLiteral("EST"), QStringLiteral("JC METZ"),
                          QStringLiteral("LORR"));
    const auto V = person(QStringLiteral("VIDAL Victor"), QStringLiteral("SUD"), QStringLiteral("DOJO CANNES"),
                          QStringLiteral("COTE"));
    const auto W = person(QStringLiteral("WEBER Willy"), QStringLiteral("EST"), QStringLiteral("JC NANCY"),
                          QStringLiteral("LORR"));
    // R, not W, won the second bronze fight.
    return result_draws::doubleLadder({P, R, Q, S, T, U, V, W}, 8, QStringLiteral("09-27-2025")).set(192, R);
}

inline void writeCompetition(const QString& folder)
{
    const QDir dir(folder);
    result_draws::doubleRepechage().writeTo(dir.filePath(QStringLiteral("FS1.TIV")));
    unfoughtFinal().writeTo(dir.filePath(QStringLiteral("FS2.TIV")));
    men().writeTo(dir.filePath(QStringLiteral("MS3.TIV")));
}

}  // namespace competition_draws
