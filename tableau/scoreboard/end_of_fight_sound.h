#pragma once
// The end of a fight or of a hold-down as the mat table hears it: the gong of
// the system folder (gong.wav) on the computer's sound output, or the
// system's beep where the computer has no sound output or the folder no gong.
// Nothing waits for the sound: the clock and the board go on at once.
//
// Holds references to the module state and the output, which must outlive
// it. One UI thread.

#include "tableau/scoreboard/scoreboard_services.h"

#include <QString>

#include <optional>

namespace tableau {

struct TableauState;

// Where the sound goes: the computer's audio, or its beep.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Whether the computer has a sound output to play on.
    virtual bool available() const = 0;
    // Makes the WAVE file at `path` ready, so that its first play is heard at once.
    virtual void load(const QString& path) = 0;
    // Starts the WAVE file at `path` (loaded first when need be) and returns.
    virtual void play(const QString& path) = 0;
    virtual void beep() = 0;
};

class EndOfFightSound : public EndSound {
public:
    EndOfFightSound(const TableauState& state, SoundOutput& output);

    // Loads the gong of the system folder now in the settings, when there is
    // one and a sound output to play it on.
    void prepare();

    // Both ends ring the same gong, as the board's one recorded sound did.
    void play(Kind kind) override;

    // The gong of the system folder of the settings, in any letter case.
    std::optional<QString> gongPath() const;

private:
    const TableauState& state_;
    SoundOutput& output_;
};

}  // namespace tableau
