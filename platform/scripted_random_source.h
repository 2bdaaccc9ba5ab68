#pragma once
// A random source that gives back a fixed list of uniform values, in order, so a
// test reproduces a worked example of the draw exactly. nextInt(bound) takes one
// value r and gives Int(r * bound), as the draw computes it from a uniform value.
// Re-seeds change nothing and are recorded, so a test can check when they happen.
//
// A test whose code asks for more values than were scripted stops the test
// program with a message saying so: going on with invented values could loop
// for ever in a draw that repeats until it succeeds.

#include "platform/random_source.h"

#include <QList>

namespace platform {

class ScriptedRandomSource final : public RandomSource {
public:
    // Precondition: every value v has 0 <= v < 1 (checked: a bad script stops
    // the test program naming the value).
    explicit ScriptedRandomSource(QList<double> values);

    double nextUniform() override;
    int nextInt(int bound) override;
    void reseed(quint64 value) override;

    // How many scripted values have been taken so far, and how many are left.
    qsizetype used() const { return next_; }
    qsizetype remaining() const { return values_.size() - next_; }

    // The numbers given to reseed(), in order.
    const QList<quint64>& reseeds() const { return reseeds_; }

private:
    QList<double> values_;
    qsizetype next_ = 0;
    QList<quint64> reseeds_;
};

}  // namespace platform
