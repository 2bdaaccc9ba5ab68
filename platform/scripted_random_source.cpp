/*
 * Hands back a fixed script of uniform values in order. The constructor checks each value once,
 * nextUniform() advances the cursor next_, and nextInt() spends exactly one value through
 * nextUniform(). Re-seeds only append to a list.
 */
#include "platform/scripted_random_source.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

ScriptedRandomSource::ScriptedRandomSource(QList<double> values) : values_(std::move(values))
{
    for (qsizetype i = 0; i < values_.size(); ++i) {
        const double value = values_[i];
        // Written negated so that NaN, which fails both comparisons, is refused too.
        if (!(value >= 0.0 && value < 1.0))
            qFatal("ScriptedRandomSource: scripted value %lld is %g, outside [0, 1)",
                   static_cast<long long>(i + 1), value);
    }
}

double ScriptedRandomSource::nextUniform()
{
    if (next_ >= values_.size())
        qFatal("ScriptedRandomSource: the code asked for random value %lld but only %lld "
               "were scripted",
               static_cast<long long>(next_ + 1), static_cast<long long>(values_.size()));
    return values_[next_++];
}

int ScriptedRandomSource::nextInt(int bound)
{
    Q_ASSERT(bound > 0);
    // Example: bound 6 and r = 0.5 give floor(3.0) = 3.
    const int value = static_cast<int>(std::floor(nextUniform() * bound));
    // r * bound can round up to bound itself when r is within one ulp of 1.
    return std::min(value, bound - 1);
}

void ScriptedRandomSource::reseed(quint64 value)
{
    reseeds_.append(value);
}

}  // namespace platform
