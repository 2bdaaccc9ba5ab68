#pragma once
// Where the hold-down window opens over the scoreboard: inside the board,
// over none of the texts the mat must keep reading while a hold lasts (the
// banner, whose names alternate there, the names, the score and penalty
// cells), then over as little as it can of those it had better leave in
// view (the clock, then the codes), as near as it can be to the place asked
// for. On a large board it covers nothing; on a small one the clock's
// seconds may have to give way, never a name or a score.
//
// Plain function; any thread.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tableau {

// The rectangles to leave in view, in the board's coordinates, from the
// first to keep to the last.
struct HoldDownKeep {
    QList<QRect> texts;  // banner, names, score and penalty cells
    QList<QRect> clock;
    QList<QRect> codes;
};

// The top left corner, in the board's coordinates, of a window of outer size
// `window` (its frame included) inside `board`: the place that covers the
// least of keep.texts, then of keep.clock, then of keep.codes, and among
// equals the nearest to `preferred`. A window larger than the board stands
// at the board's top left corner.
QPoint holdDownPlace(const QRect& board, const QSize& window, const HoldDownKeep& keep, const QPoint& preferred);

}  // namespace tableau
