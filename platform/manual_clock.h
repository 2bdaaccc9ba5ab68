#pragma once
// A clock that moves only when told, for tests. Monotonic time starts at 0;
// advance() moves monotonic and wall time together, setNow() moves the wall
// time alone (as a user changing the PC's clock would) and leaves the
// monotonic time where it is.

#include "platform/clock.h"

namespace platform {

class ManualClock final : public Clock {
public:
    // Starts at monotonic 0 and the given local wall time.
    explicit ManualClock(QDateTime start = QDateTime(QDate(2000, 1, 1), QTime(0, 0)));

    qint64 monotonicMs() const override;
    QDateTime now() const override;

    // Precondition: ms >= 0 (monotonic time never goes back).
    void advance(qint64 ms);
    void setNow(const QDateTime& wallTime);

private:
    qint64 monotonicMs_ = 0;
    QDateTime now_;
};

}  // namespace platform
