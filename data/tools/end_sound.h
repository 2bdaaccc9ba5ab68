#pragma once
// The end-of-fight sound of the shipped system folder, made by the build from
// its readable recipe: data/sources/gong.csv lists the partials of a struck
// gong (frequency, loudness relative to the others, time to fade to a third),
// and the generator adds them up into the WAVE file that Tableau plays
// (common/end_sound_format.h). No recording goes into it.
//
// Plain functions without state.

#include "platform/result.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace system_folder {

inline constexpr char kEndSoundSource[] = "gong.csv";

struct Partial {
    int hertz = 0;
    int amplitude = 0;  // 1 to 1000, relative to the other partials
    int decayMs = 0;    // time in which the partial falls to 1/e
};

// The partials of `path`, in order. Refused with the file and line: a header
// other than HERTZ,AMPLITUDE,DECAY_MS, a row that is not three whole numbers,
// a frequency outside 20 Hz to below half the sample rate, an amplitude
// outside 1 to 1000, a decay outside 1 ms to 60 s, or no row at all.
platform::Result<QList<Partial>> readPartials(const QString& path);

// The WAVE file: every partial a sine that fades exponentially, all starting
// together after a rise of a few milliseconds, the sum scaled so that its
// loudest sample is four fifths of full scale and faded out at the end so that
// it stops without a click.
QByteArray endSoundWave(const QList<Partial>& partials);

}  // namespace system_folder
