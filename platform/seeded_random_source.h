#pragma once
// A random source that gives the same values for the same seed on every
// machine: a 64-bit Mersenne twister, with the conversions to [0, 1) and to
// [0, bound) written here rather than left to the standard library's
// distributions, whose output differs between implementations.

#include "platform/random_source.h"

#include <random>

namespace platform {

class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(quint64 seed);

    double nextUniform() override;
    int nextInt(int bound) override;
    void reseed(quint64 value) override;

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
