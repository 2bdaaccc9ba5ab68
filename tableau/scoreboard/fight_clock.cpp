/*
 * Counts a fight's time down from a monotonic clock. The remaining time is stored only at the
 * start of each running segment; while running, it is derived from the time elapsed since then, so
 * nothing has to tick. The file also formats seconds for the board and parses a time the operator
 * types.
 */
#include "tableau/scoreboard/fight_clock.h"

#include <QStringList>

#include <algorithm>

namespace tableau {

namespace {
constexpr qint64 kSecond = 1000;
}

void FightClock::setDuration(int seconds)
{
    initialSeconds_ = std::max(0, seconds);
    running_ = false;
    remainingAtStart_ = qint64(initialSeconds_) * kSecond;
}

void FightClock::setRemaining(int seconds)
{
    remainingAtStart_ = qint64(std::max(0, seconds)) * kSecond;
    segmentStart_ = clock_.monotonicMs();
    if (remainingAtStart_ == 0)
        running_ = false;
}

bool FightClock::start()
{
    if (running_)
        return true;
    if (remainingAtStart_ <= 0)
        return false;
    segmentStart_ = clock_.monotonicMs();
    running_ = true;
    return true;
}

void FightClock::stop()
{
    stopAt(clock_.monotonicMs());
}

void FightClock::stopAt(qint64 monotonicMs)
{
    if (!running_)
        return;
    // The stop time is held between the segment's start and now, so a stale or future timestamp
    // can never add time or take more than has passed.
    const qint64 at = std::clamp(monotonicMs, segmentStart_, clock_.monotonicMs());
    remainingAtStart_ = std::max<qint64>(0, remainingAtStart_ - (at - segmentStart_));
    running_ = false;
}

qint64 FightClock::remainingMs() const
{
    if (!running_)
        return remainingAtStart_;
    return std::max<qint64>(0, remainingAtStart_ - (clock_.monotonicMs() - segmentStart_));
}

int FightClock::shownSeconds() const
{
    // Rounds up: 2001 ms left shows 3, 1 ms shows 1, and only 0 shows 0.
    return int((remainingMs() + kSecond - 1) / kSecond);
}

std::optional<qint64> FightClock::msToNextSecond() const
{
    if (!running_)
        return std::nullopt;
    const qint64 left = remainingMs();
    if (left == 0)
        return qint64(0);
    const qint64 intoSecond = left % kSecond;
    // Time until the shown number changes: 2300 ms left gives 300, and 2000 gives a full 1000.
    return intoSecond == 0 ? kSecond : intoSecond;
}

QString FightClock::digits(int seconds)
{
    const int minutes = seconds / 60;
    const QString m = QString::number(minutes);
    // Only the last digit of the minutes is kept: 125 s gives "205" and 605 s gives "005".
    return m.right(1) + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::optional<int> FightClock::parseTypedTime(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() > 2)
        return std::nullopt;
    int values[2] = {0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        if (part.isEmpty() || part.size() > 2)
            return std::nullopt;
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 0 || value > 59 || !part.at(0).isDigit())
            return std::nullopt;
        values[i] = value;
    }
    // A lone part counts as minutes: "3" gives 180 and "1:30" gives 90, while ":" fails on its
    // empty parts.
    return values[0] * 60 + values[1];
}

}  // namespace tableau
