#pragma once
// The hold-down count of one hold-down (osaekomi): whole seconds of real
// running time on the monotonic clock, with its four gauges and its limit.
// "Sono" pauses the count, "Yoshi" resumes it; a timer only says when the
// next whole second is due, so a late tick counts the same seconds.
//
// The board drives it: poll() returns the seconds counted since the last
// call, and the board runs each second's steps (durations, message, gauges,
// limit) in order. One UI thread.

#include "platform/clock.h"

#include <array>
#include <optional>

namespace tableau {

class HoldDown {
public:
    static constexpr int kLimitWithWazaAri = 20;
    static constexpr int kLimit = 25;

    struct Gauge {
        int minimum;
        int maximum;
        int value;
    };

    explicit HoldDown(const platform::Clock& clock);

    // Form_Load: the count at 0, running from now. The last gauge starts
    // full when the holder already has a waza-ari.
    void start(bool holderHasWazaAri);

    bool running() const { return running_; }
    void pause();
    void resume();

    // Whole seconds counted so far (never more than kLimit).
    int counted() const { return counted_; }
    // Seconds of running time measured now (not yet counted by poll()).
    int measured() const;

    // Counts the seconds due: returns how many new seconds were counted; the
    // caller runs countSecond() for each, in order.
    int secondsDue() const;
    // One counted second: the count and its gauge move on.
    void countSecond();
    // The monotonic moment at which second s of the count was reached
    // (for stopping the fight clock exactly there).
    qint64 momentOfSecond(int s) const;

    // F11 / F12: the last gauge is reset for the new holder.
    void setLastGaugeFull(bool full);

    // The limit for a holder with or without a waza-ari.
    static int limit(bool holderHasWazaAri)
    {
        return holderHasWazaAri ? kLimitWithWazaAri : kLimit;
    }
    // Index of the gauge that shows second s.
    static int gaugeFor(int s);

    const std::array<Gauge, 4>& gauges() const { return gauges_; }

    // Milliseconds until the next whole second; none when paused.
    std::optional<qint64> msToNextSecond() const;

    void stop() { pause(); }

private:
    qint64 runningMs() const;

    const platform::Clock& clock_;
    std::array<Gauge, 4> gauges_;
    int counted_ = 0;
    qint64 accumulatedMs_ = 0;  // running time before the current run
    qint64 runStart_ = 0;
    bool running_ = false;
};

}  // namespace tableau
