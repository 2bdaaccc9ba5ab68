#pragma once
// The end of a fight or of a hold-down told by the system's beep: the least
// sound a mat table hears where no sound player is installed.

#include "tableau/logic/scoreboard_services.h"

#include <QApplication>

namespace tableau {

class BeepEndSound : public EndSound {
public:
    void play(Kind) override { QApplication::beep(); }
};

}  // namespace tableau
