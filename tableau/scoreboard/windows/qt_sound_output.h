#pragma once
// The computer's sound output through Qt Multimedia: a WAVE file played with
// QSoundEffect, which loads it once and plays it without blocking; the
// system's beep stands in when the file cannot be played.
//
// Owns its sound effect. One UI thread.

#include "tableau/scoreboard/end_of_fight_sound.h"

#include <QObject>
#include <QSoundEffect>

namespace tableau {

class QtSoundOutput : public QObject, public SoundOutput {
    Q_OBJECT
public:
    explicit QtSoundOutput(QObject* parent = nullptr);

    bool available() const override;
    void load(const QString& path) override;
    void play(const QString& path) override;
    void beep() override;

    // The effect, for the tests that watch it load.
    const QSoundEffect& effect() const { return effect_; }

private:
    void statusChanged();

    QSoundEffect effect_;
    // A play asked for while the file was still loading.
    bool playWhenLoaded_ = false;
};

}  // namespace tableau
