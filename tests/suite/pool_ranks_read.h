#pragma once
// The ranks of a pool as the suite's tests read them on the pool sheet and
// on its print (pdftotext -layout), each "RANK NAME" in rank order, and a
// list of places as one line for comparing and for a failure's message.
// Header-only test support; one UI thread.

#include "tableau/pools/windows/pool_sheet_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>
#include <utility>

namespace pool_ranks_read {

// Places as one line, for comparing and for the failure message.
inline std::string placesLine(const QStringList& places)
{
    return places.join(QStringLiteral(" | ")).toStdString();
}

inline QStringList inRankOrder(QList<std::pair<int, QString>> ranked)
{
    std::stable_sort(ranked.begin(), ranked.end());
    QStringList ranks;
    for (const auto& [rank, nom] : ranked)
        ranks << QStringLiteral("%1 %2").arg(rank).arg(nom);
    return ranks;
}

// The rank boxes of the `size` rows `sheet` shows, by their names.
inline QStringList shownRanks(tableau::PoolSheetView& sheet, int size)
{
    QList<std::pair<int, QString>> ranked;
    for (int k = 0; k < size; ++k)
        ranked.append({sheet.Text4(k)->text().trimmed().toInt(), sheet.Label1(k)->text().trimmed()});
    return inRankOrder(ranked);
}

// The ranks of the members `names` of a pool sheet's print: each member's
// line ends with his victories, points and rank; 0 when none is printed.
inline QStringList printedRanks(const QString& printed, const QStringList& names)
{
    QList<std::pair<int, QString>> ranked;
    for (const QString& nom : names) {
        const QRegularExpression row(QStringLiteral("%1.*\\s(\\d+)\\s*$").arg(QRegularExpression::escape(nom)),
                                     QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = row.match(printed);
        ranked.append({m.hasMatch() ? m.captured(1).toInt() : 0, nom});
    }
    return inRankOrder(ranked);
}

}  // namespace pool_ranks_read
