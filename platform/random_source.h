#pragma once
// The source of every random choice (the draw's placements, the random order of
// the bracket screen's names). Callers take a RandomSource so tests can run a
// draw from a fixed seed or from the exact values of a worked example.
//
// Threading: used on the one user-interface thread; not shared between threads.

#include <QtGlobal>

#include <iterator>
#include <utility>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A uniform value r with 0 <= r < 1.
    virtual double nextUniform() = 0;

    // A uniform whole number in [0, bound), without bias.
    // Precondition: bound > 0.
    virtual int nextInt(int bound) = 0;

    // Re-seeds with a number (the draw uses the clock's seconds, 0 to 59). The
    // number is combined with the running state, so two re-seeds with the same
    // number still lead to different values.
    virtual void reseed(quint64 value) = 0;
};

// Puts [first, last) in a uniformly random order (Fisher-Yates): every
// arrangement is equally likely when nextInt is unbiased.
template <std::random_access_iterator It>
void shuffle(It first, It last, RandomSource& random)
{
    const auto count = last - first;
    for (auto i = count - 1; i > 0; --i) {
        const auto j = random.nextInt(static_cast<int>(i + 1));
        using std::swap;
        swap(first[i], first[j]);
    }
}

}  // namespace platform
