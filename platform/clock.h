#pragma once
// The time as the programs see it. Everything that reads the time (the fight
// clock, the hold-down timer, the re-seeding of the draw with the clock's
// seconds, dates printed on sheets) takes a Clock, so tests set the time
// instead of waiting for it.
//
// Threading: used on the one user-interface thread.

#include <QDateTime>
#include <QtGlobal>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since an arbitrary start; never goes back, whatever happens
    // to the wall clock. Measures durations only.
    virtual qint64 monotonicMs() const = 0;

    // The local date and time of day, as the operator's PC shows it.
    virtual QDateTime now() const = 0;
};

}  // namespace platform
