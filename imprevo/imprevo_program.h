#pragma once
// Imprevo put together: the weigh-in lists, the fight orders and the results
// hung on the main window (frame/windows/main_window.h), each through the
// window's hooks. main.cpp builds the window and calls this once; a test that
// drives the window as the program runs calls the same.
//
// The subsystem folders stand below this file and frame/ below them all:
// frame/ includes no subsystem.
//
// What it hangs is owned by the window; the window and the clock must outlive
// it. One UI thread.

#include "platform/clock.h"

namespace imprevo {

class MainWindow;

void hangSubsystems(MainWindow& window, const platform::Clock& clock);

}  // namespace imprevo
