#pragma once
// The line shapes of Imprevo's fight-order files, for the targets that check
// what the fight orders write: each line ended once by CR LF (a line break
// inside a name would add a line), a fight a number line and two fighter
// lines, the first in blue or red and the second in white.

#include "fuzz/fuzz_support.h"
#include "imprevo/fight_orders/fight_order_format.h"

#include <QByteArray>
#include <QList>

namespace fuzz_support {

// The lines of `file` without their line ends; each line end checked to be
// CR LF, and no other CR or LF left inside a line.
inline QList<QByteArray> fightOrderLines(const QByteArray& file)
{
    namespace of = imprevo::ordre_format;
    if (file.isEmpty())
        return {};
    FUZZ_CHECK(file.endsWith(of::kLineEnd));
    QList<QByteArray> lines = file.chopped(1).split('\n');
    for (QByteArray& line : lines) {
        FUZZ_CHECK(line.endsWith('\r') && line.count('\r') == 1);
        line.chop(1);
    }
    return lines;
}

// The number of a number line (" 12 " and the label after a zone move); 0
// for any other line.
inline int fightNumberOf(const QByteArray& line)
{
    qsizetype i = line.startsWith(' ') ? 1 : 0;
    const qsizetype digits = i;
    while (i < line.size() && line.at(i) >= '0' && line.at(i) <= '9')
        ++i;
    if (i == digits || i >= line.size() || line.at(i) != ' ')
        return 0;
    return line.mid(digits, i - digits).toInt();
}

inline bool isFighterLine(const QByteArray& line, bool second)
{
    namespace of = imprevo::ordre_format;
    const QByteArray colour = line.mid(of::kColourColumn, of::kColourWidth);
    if (second)
        return colour.startsWith(of::kWhite);
    return colour.startsWith(of::kBlue) || colour.startsWith(of::kRed);
}

// Checks that lines[at] starts a fight: a number line, then the two fighter
// lines. Returns the fight's number.
inline int checkFight(const QList<QByteArray>& lines, qsizetype at)
{
    const int number = fightNumberOf(lines.value(at));
    FUZZ_CHECK_MSG(number > 0 && at + 2 < lines.size(), QString::fromLatin1(lines.value(at)));
    FUZZ_CHECK_MSG(isFighterLine(lines[at + 1], false), QString::fromLatin1(lines[at + 1]));
    FUZZ_CHECK_MSG(isFighterLine(lines[at + 2], true), QString::fromLatin1(lines[at + 2]));
    return number;
}

}  // namespace fuzz_support
