#pragma once
// How often a PC that shows what another PC writes (the "Rafraichir"
// setting) reads the file again: the periodic re-reading that follows a
// shared disk, which gives no notice of a change. The bracket follows its
// draw file at this pace, the pool sheet its pool database.

#include "platform/file_watch.h"

namespace tableau {

inline constexpr int kRefreshPeriodMs = platform::kRereadPeriodMs;

}  // namespace tableau
