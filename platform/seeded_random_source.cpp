#include "platform/seeded_random_source.h"

#include <limits>

namespace platform {

namespace {

// SplitMix64's finaliser: spreads a small number such as a count of seconds
// over all 64 bits before it meets the engine's state.
quint64 mix(quint64 value)
{
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

constexpr int kUniformBits = std::numeric_limits<double>::digits;  // 53

}  // namespace

SeededRandomSource::SeededRandomSource(quint64 seed) : engine_(seed) {}

double SeededRandomSource::nextUniform()
{
    // The top 53 bits give every double of the form k / 2^53: uniform, and never 1.
    const quint64 bits = engine_() >> (64 - kUniformBits);
    return static_cast<double>(bits) / static_cast<double>(quint64{1} << kUniformBits);
}

int SeededRandomSource::nextInt(int bound)
{
    Q_ASSERT(bound > 0);
    const quint64 range = static_cast<quint64>(bound);
    // 2^64 mod range values at the bottom would make the low results more
    // likely; they are drawn again.
    const quint64 threshold = (0 - range) % range;
    quint64 value = engine_();
    while (value < threshold)
        value = engine_();
    return static_cast<int>(value % range);
}

void SeededRandomSource::reseed(quint64 value)
{
    engine_.seed(engine_() ^ mix(value));
}

}  // namespace platform
