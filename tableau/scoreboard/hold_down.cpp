/*
 * Counts hold-down seconds from running time summed over runs. pause adds the run's span to
 * accumulatedMs_, resume restarts runStart_, and runningMs adds the open run. measured turns that
 * into whole seconds capped at kLimit, secondsDue gives the gap to counted_, and each countSecond
 * writes the new count into the gauge gaugeFor picks.
 */
#include "tableau/scoreboard/hold_down.h"

#include <algorithm>

namespace tableau {

namespace {
constexpr qint64 kSecondHoldDown = 1000;
// Each gauge is {minimum, maximum, value} and starts at its minimum; the four ranges meet at 10,
// 15 and 20.
constexpr std::array<HoldDown::Gauge, 4> kGauges{{{0, 10, 0}, {10, 15, 10}, {15, 20, 15}, {20, 25, 20}}};
}  // namespace

HoldDown::HoldDown(const platform::Clock& clock) : clock_(clock), gauges_(kGauges) {}

void HoldDown::start(bool holderHasWazaAri)
{
    gauges_ = kGauges;
    setLastGaugeFull(holderHasWazaAri);
    counted_ = 0;
    accumulatedMs_ = 0;
    runStart_ = clock_.monotonicMs();
    running_ = true;
}

void HoldDown::pause()
{
    if (!running_)
        return;
    accumulatedMs_ += clock_.monotonicMs() - runStart_;
    running_ = false;
}

void HoldDown::resume()
{
    if (running_)
        return;
    runStart_ = clock_.monotonicMs();
    running_ = true;
}

qint64 HoldDown::runningMs() const
{
    return accumulatedMs_ + (running_ ? clock_.monotonicMs() - runStart_ : 0);
}

int HoldDown::measured() const
{
    return int(std::min<qint64>(runningMs() / kSecondHoldDown, kLimit));
}

int HoldDown::secondsDue() const
{
    return std::max(0, measured() - counted_);
}

void HoldDown::countSecond()
{
    if (counted_ >= kLimit)
        return;
    ++counted_;
    gauges_[std::size_t(gaugeFor(counted_))].value = counted_;
}

qint64 HoldDown::momentOfSecond(int s) const
{
    // Seconds already run before the current run were counted while it ran;
    // a paused count has no later moment.
    const qint64 due = qint64(s) * kSecondHoldDown - accumulatedMs_;
    // Example: with 3500 ms run before this run, s = 5 gives runStart_ + 1500, while s = 3 is
    // already past and gives runStart_.
    return running_ ? runStart_ + std::max<qint64>(0, due) : clock_.monotonicMs();
}

void HoldDown::setLastGaugeFull(bool full)
{
    gauges_[3].value = full ? gauges_[3].maximum : gauges_[3].minimum;
}

int HoldDown::gaugeFor(int s)
{
    if (s < 10)
        return 0;
    if (s > 20)
        return 3;
    if (s > 15)
        return 2;
    if (s >= 11)
        return 1;
    return 0;
}

std::optional<qint64> HoldDown::msToNextSecond() const
{
    if (!running_)
        return std::nullopt;
    // At 2300 ms this is 700; exactly on 2000 it is 1000, so the result stays within 1..1000.
    return kSecondHoldDown - runningMs() % kSecondHoldDown;
}

}  // namespace tableau
