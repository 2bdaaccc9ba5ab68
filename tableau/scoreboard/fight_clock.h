#pragma once
// The fight clock of the scoreboard: the time left in the fight, measured on
// the monotonic clock. The time left is the time set less the running time
// measured since; a timer only tells the board when the next whole second is
// due, so a late or missed tick changes no time.
//
// A second is shown from its start: 4:00 stays on until a whole second has
// run, then 3:59. The clock ends by itself at 0:00 and does not start again
// from there until a time is set.
//
// One UI thread; holds the clock by reference.

#include "platform/clock.h"

#include <QString>

#include <optional>

namespace tableau {

class FightClock {
public:
    explicit FightClock(const platform::Clock& clock) : clock_(clock) {}

    // TempsInitial and TempsRestant: the fight's duration, the clock stopped.
    void setDuration(int seconds);
    // A typed time: the time left becomes `seconds`, the duration at opening
    // stays; a running clock goes on from there.
    void setRemaining(int seconds);

    // Starts the clock; refused (false) when no time is left.
    bool start();
    // Stops the clock now, or at an earlier moment of the current run
    // (monotonic ms), as a hold-down that ended at its limit stops it.
    void stop();
    void stopAt(qint64 monotonicMs);

    bool running() const { return running_; }

    // Milliseconds left now, never below 0.
    qint64 remainingMs() const;
    // The whole seconds shown: a second started counts whole.
    int shownSeconds() const;
    int initialSeconds() const { return initialSeconds_; }
    // TempsInitial - TempsRestant, in whole seconds (may be negative after a
    // correction above the duration).
    int elapsedSeconds() const { return initialSeconds_ - shownSeconds(); }

    // Running and no time left: the fight ends at this moment. The monotonic
    // time at which the time ran out, for stopping exactly there.
    bool ranOut() const { return running_ && remainingMs() == 0; }
    qint64 runOutAt() const { return segmentStart_ + remainingAtStart_; }

    // Milliseconds until the shown second changes (1..1000); none when stopped.
    std::optional<qint64> msToNextSecond() const;

    // The three clock digits for a number of seconds: the last digit of the
    // minutes, then the seconds on two digits ("400", "230", "000").
    static QString digits(int seconds);
    QString digits() const { return digits(shownSeconds()); }

    // The time box's text read as a time: "m", "m:s", "mm:ss"; minutes and
    // seconds 0 to 59. None when the text is no such time.
    static std::optional<int> parseTypedTime(const QString& text);

private:
    const platform::Clock& clock_;
    int initialSeconds_ = 0;
    qint64 remainingAtStart_ = 0;  // ms left when the current run started (or when stopped)
    qint64 segmentStart_ = 0;      // monotonic ms of the current run's start
    bool running_ = false;
};

}  // namespace tableau
