/*
 * Seeds the engine from two 32-bit random_device draws, the first shifted into the high half.
 */
#include "platform/system_random_source.h"

#include <random>

namespace platform {

namespace {

quint64 entropySeed()
{
    std::random_device device;
    return (static_cast<quint64>(device()) << 32) ^ static_cast<quint64>(device());
}

}  // namespace

SystemRandomSource::SystemRandomSource() : SeededRandomSource(entropySeed()) {}

}  // namespace platform
