/*
 * Plays sound files through one QSoundEffect, kept for the object's lifetime. load sets the
 * effect's source only when the path differs from the current one. play starts the sound at once
 * if the effect is ready, beeps if it failed to load, and otherwise marks the play as pending.
 * statusChanged then plays the sound or beeps once loading settles, and clears the pending mark.
 */
#include "tableau/scoreboard/windows/qt_sound_output.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

namespace tableau {

QtSoundOutput::QtSoundOutput(QObject* parent) : QObject(parent)
{
    connect(&effect_, &QSoundEffect::statusChanged, this, &QtSoundOutput::statusChanged);
}

bool QtSoundOutput::available() const
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

void QtSoundOutput::load(const QString& path)
{
    const QUrl source = QUrl::fromLocalFile(path);
    if (effect_.source() != source)
        effect_.setSource(source);
}

void QtSoundOutput::play(const QString& path)
{
    load(path);
    switch (effect_.status()) {
    case QSoundEffect::Ready:
        effect_.play();
        break;
    case QSoundEffect::Error:
        beep();
        break;
    default:
        // Still loading: statusChanged plays or beeps once the status becomes Ready or Error.
        playWhenLoaded_ = true;
        break;
    }
}

void QtSoundOutput::beep()
{
    QApplication::beep();
}

void QtSoundOutput::statusChanged()
{
    // A status change from a load that no play is waiting on does nothing.
    if (!playWhenLoaded_)
        return;
    if (effect_.status() == QSoundEffect::Ready) {
        playWhenLoaded_ = false;
        effect_.play();
    } else if (effect_.status() == QSoundEffect::Error) {
        playWhenLoaded_ = false;
        beep();
    }
}

}  // namespace tableau
