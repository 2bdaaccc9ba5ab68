#pragma once
// The programs' random source: seeded once, when built, from the operating
// system's entropy, so two draws started in the same second differ.

#include "platform/seeded_random_source.h"

namespace platform {

class SystemRandomSource final : public SeededRandomSource {
public:
    SystemRandomSource();
};

}  // namespace platform
