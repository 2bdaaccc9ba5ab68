#pragma once
// Enrolda put together: the backdrop the program starts on, whose first
// activation opens the main window (windows/entry_window.h) with its tabs,
// which reach every subsystem: registration, the draw and its sheets, the
// side tools and the results. main.cpp builds one and starts it; a test that
// starts the program as main() does builds the same.
//
// The subsystem folders stand below the files of this folder and frame/
// below them all: a subsystem never includes what is here, and frame/
// includes no subsystem.
//
// Owns the backdrop, and through it the main window; the state is the
// caller's and outlives it. One UI thread.

#include "enrolda/frame/enrolda_state.h"
#include "enrolda/windows/backdrop_window.h"

namespace enrolda {

class EntryWindow;

class EnroldaProgram {
public:
    explicit EnroldaProgram(EnroldaState& state);
    ~EnroldaProgram();

    EnroldaProgram(const EnroldaProgram&) = delete;
    EnroldaProgram& operator=(const EnroldaProgram&) = delete;

    // Starts the program: the main window opens at once, on its own, and the
    // application quits when it closes. The backdrop is never shown.
    void start();

    BackdropWindow& backdrop() { return backdrop_; }
    // Nullptr until the program has started.
    EntryWindow* mainWindow() const { return backdrop_.mainWindow(); }

private:
    BackdropWindow backdrop_;
};

}  // namespace enrolda
