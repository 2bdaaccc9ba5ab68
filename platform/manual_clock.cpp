/*
 * Holds a millisecond count and a wall time that the Clock getters read back unchanged until a
 * test moves them.
 */
#include "platform/manual_clock.h"

#include <utility>

namespace platform {

ManualClock::ManualClock(QDateTime start) : now_(std::move(start)) {}

qint64 ManualClock::monotonicMs() const
{
    return monotonicMs_;
}

QDateTime ManualClock::now() const
{
    return now_;
}

void ManualClock::advance(qint64 ms)
{
    Q_ASSERT(ms >= 0);
    // Both move by the same amount, so intervals measured either way agree.
    monotonicMs_ += ms;
    now_ = now_.addMSecs(ms);
}

void ManualClock::setNow(const QDateTime& wallTime)
{
    now_ = wallTime;
}

}  // namespace platform
