/*
 * Monotonic readings count milliseconds since this clock was built, so two clocks' readings
 * differ.
 */
#include "platform/system_clock.h"

namespace platform {

SystemClock::SystemClock()
{
    timer_.start();
}

qint64 SystemClock::monotonicMs() const
{
    return timer_.elapsed();
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

}  // namespace platform
