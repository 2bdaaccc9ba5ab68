/*
 * Keeps the eight score counts, the two penalty codes and the eight bars of one fight, and turns
 * clicks into changes of them. reset or setFromScores fills the state, clickScore and clickPenalty
 * change it, and colouredScore and whiteScore turn it back into the five-character texts that
 * setFromScores reads. Every count change goes through setCount, so counts stay within 0..9. A
 * penalty step moves points on the opponent's row and shows bars found through opponentOffset,
 * while the codes past '4' only recolour one decision bar.
 */
#include "tableau/scoreboard/score_cells.h"

#include "common/code_decision.h"

#include <algorithm>

namespace tableau {

namespace {

// Offset of the opponent's cells (and of the penalised competitor's bars)
// for penalty cell 0 and 1.
int opponentOffset(int index)
{
    // Penalty 0 (coloured) works on cells 0..3 and bars 0..3, and penalty 1 (white) on cells 4..7
    // and bars 4..7.
    return index == 0 ? 0 : 4;
}

}  // namespace

void ScoreCells::reset(bool penaliteShown)
{
    counts_.fill(0);
    penalties_.fill(QLatin1Char(' '));
    for (int i = 0; i < kCellCount; ++i) {
        bars_[std::size_t(i)].shown = false;
        // Bars i and i + 4 share a reference colour; for example, bar 5 takes kBarColours[1].
        bars_[std::size_t(i)].colour = penaliteShown ? kBlack : kBarColours[std::size_t(i % 4)];
    }
    // Kept so that stepping a penalty back from '4' can give its decision bar this opening colour
    // again.
    bar1Colour_ = bars_[1].colour;
}

void ScoreCells::setFromScores(const QString& s1, const QString& s2)
{
    auto digit = [](const QString& s, int position) {
        if (position >= s.size())
            return 0;
        const QChar c = s.at(position);
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.digitValue() : 0;
    };
    auto code = [](const QString& s) {
        if (s.size() < 5 || s.at(4).isSpace() || s.at(4) == QChar(0))
            return QChar(QLatin1Char(' '));
        return s.at(4);
    };
    // The coloured text fills cells 4..7 and the white text cells 0..3. For example, s1 "1020H"
    // gives cells 4..7 = 1, 0, 2, 0 and penalty 0 'H'.
    for (int i = 0; i < 4; ++i) {
        counts_[std::size_t(i + 4)] = digit(s1, i);
        counts_[std::size_t(i)] = digit(s2, i);
    }
    penalties_[0] = code(s1);
    penalties_[1] = code(s2);
}

void ScoreCells::setCount(int cell, int value)
{
    // at() throws for a cell outside 0..7, and the clamp keeps 9 + 1 at 9 and 0 - 1 at 0, so
    // adjust never leaves the range.
    counts_.at(std::size_t(cell)) = std::clamp(value, 0, kMaxCount);
}

void ScoreCells::adjust(int cell, int delta)
{
    setCount(cell, count(cell) + delta);
}

bool ScoreCells::clickScore(int cell, MouseButton button)
{
    if (button == MouseButton::Left)
        adjust(cell, 1);
    else if (button == MouseButton::Right)
        adjust(cell, -1);
    else
        return false;
    return true;
}

ScoreCells::PenaltyStep ScoreCells::clickPenalty(int index, MouseButton button)
{
    PenaltyStep step;
    const QChar current = penalties_.at(std::size_t(index));
    step.newCode = current;
    // Any other button leaves the code as it is and returns with stepped false.
    if (button != MouseButton::Left && button != MouseButton::Right)
        return step;
    const bool forward = button == MouseButton::Left;
    const int o = opponentOffset(index);
    auto points = [&](int column, int delta) { adjust(o + column, delta); };
    auto showBar = [&](int column, bool shown) { bars_[std::size_t(o + column)].shown = shown; };
    // The decision bar is bar 0 for penalty 0 and bar 5 for penalty 1.
    Bar& decision = bars_[std::size_t(index + o)];

    const char c = current.toLatin1();
    QChar next = current;
    // Forward steps run ' ', '1', '2', '3', '4', then 'H', 'A', 'F', 'M'. Up to '4', each step
    // moves one point on the opponent's row to a lower column. For example, a left click on
    // penalty 1 at '2' adds 1 to cell 5, takes 1 from cell 6, shows bars 5 and 6, and gives '3'.
    switch (c) {
    case ' ':
        if (forward) {
            next = QLatin1Char('1'); points(3, 1); showBar(3, true); step.stepCode = 112;
        } else {
            showBar(3, false); step.stepCode = 101;
        }
        break;
    case '1':
        if (forward) {
            next = QLatin1Char('2'); points(2, 1); points(3, -1); showBar(3, true); showBar(2, true);
            step.stepCode = 113;
        } else {
            next = QLatin1Char(' '); points(3, -1); showBar(3, false); showBar(2, false); step.stepCode = 101;
        }
        break;
    case '2':
        if (forward) {
            next = QLatin1Char('3'); points(1, 1); points(2, -1); showBar(2, true); showBar(1, true);
            step.stepCode = 114;
        } else {
            next = QLatin1Char('1'); points(2, -1); points(3, 1); showBar(2, false); showBar(3, true);
            step.stepCode = 101;
        }
        break;
    case '3':
        if (forward) {
            next = QLatin1Char('4'); points(0, 1); points(1, -1); showBar(1, true); showBar(0, true);
            step.stepCode = 115;
        } else {
            next = QLatin1Char('2'); points(1, -1); points(2, 1); showBar(1, false); showBar(2, true);
            step.stepCode = 101;
        }
        break;
    case '4':
        if (forward) {
            next = QLatin1Char('H'); decision.colour = kRed;
        } else {
            next = QLatin1Char('3'); points(0, -1); points(1, 1); showBar(0, false); showBar(1, true);
            decision.colour = bar1Colour_; step.stepCode = 101;
        }
        break;
    // From '4' on, the codes only recolour the decision bar and leave the counts alone.
    case 'H':
        next = forward ? QLatin1Char('A') : QLatin1Char('4');
        decision.colour = forward ? kCyan : kRed;
        break;
    case 'A':
        next = forward ? QLatin1Char('F') : QLatin1Char('H');
        decision.colour = forward ? kGreen : kCyan;
        break;
    case 'F':
        next = forward ? QLatin1Char('M') : QLatin1Char('A');
        decision.colour = forward ? kWhite : kGreen;
        break;
    case 'M':
        next = forward ? QLatin1Char('M') : QLatin1Char('F');
        decision.colour = forward ? kWhite : kGreen;
        break;
    // A code outside the cycle, such as one read by setFromScores, stays unchanged and stepped
    // stays false.
    default:
        return step;
    }
    // A blank code stepped back also gets here: it stays blank, but stepped is true.
    penalties_[std::size_t(index)] = next;
    step.stepped = true;
    step.newCode = next;
    return step;
}

QString ScoreCells::colouredScore() const
{
    // Each count is one digit because counts stay within 0..9, so counts 1, 0, 2, 0 with 'H' give
    // "1020H".
    QString s;
    for (int i = 4; i < 8; ++i)
        s += QString::number(count(i));
    return s + penalty(0);
}

QString ScoreCells::whiteScore() const
{
    QString s;
    for (int i = 0; i < 4; ++i)
        s += QString::number(count(i));
    return s + penalty(1);
}

ScoreCells::CellLook ScoreCells::cellLook(int cell, unsigned couleurFond) const
{
    // If a row has no scored cell, firstScored stays first + 4 and every cell of that row is black
    // on black. For example, with white counts 0, 1, 0, 0, cell 0 is black on black and cells 1..3
    // are black on white.
    const int first = cell < 4 ? 0 : 4;
    int firstScored = first + 4;
    for (int i = first; i < first + 4; ++i) {
        if (count(i) > 0) {
            firstScored = i;
            break;
        }
    }
    if (cell < firstScored)
        return {kBlack, kBlack};
    return {kBlack, cell < 4 ? kWhite : couleurFond};
}

unsigned ScoreCells::penaltyTextColour(int index, bool penaliteShown, unsigned couleurFond)
{
    if (!penaliteShown)
        return kBlack;
    return index == 0 ? couleurFond : kWhite;
}

}  // namespace tableau
