#pragma once
// The machine's clock: monotonic time from a QElapsedTimer started when the
// clock is built, wall time from the system's local time.

#include "platform/clock.h"

#include <QElapsedTimer>

namespace platform {

class SystemClock final : public Clock {
public:
    SystemClock();

    qint64 monotonicMs() const override;
    QDateTime now() const override;

private:
    QElapsedTimer timer_;
};

}  // namespace platform
