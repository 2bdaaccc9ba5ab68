/*
 * Reads the gong recipe and renders it as sound. readPartials takes gong.csv through readCsvFile
 * and checks its header and each row. endSoundWave sums the partials into one buffer of samples,
 * shapes its start and end, and scales it. It then writes the samples after a RIFF/WAVE header
 * whose offsets and constants come from common::end_sound_format. generateSystemFolder calls
 * readPartials and passes its result to endSoundWave.
 */
#include "data/tools/end_sound.h"

#include "common/end_sound_format.h"
#include "data/tools/csv_file.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace system_folder {

namespace {

namespace f = common::end_sound_format;
using platform::ErrorKind;
using platform::makeError;

const QStringList kHeader = {QStringLiteral("HERTZ"), QStringLiteral("AMPLITUDE"), QStringLiteral("DECAY_MS")};
constexpr int kLowestHertz = 20;
constexpr int kMaxAmplitude = 1000;
constexpr int kMaxDecayMs = 60000;
constexpr double kRiseMs = 4;
constexpr double kFadeMs = 250;
constexpr double kPeak = 0.8;

platform::Error sourceError(const QString& path, int line, const QString& what)
{
    return makeError(ErrorKind::Invalid, QStringLiteral("%1 line %2: %3").arg(path).arg(line).arg(what));
}

// Little-endian order: the low byte goes first, as the WAVE format requires.
void putLe16(QByteArray& bytes, int offset, quint16 value)
{
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char(value >> 8);
}

void putLe32(QByteArray& bytes, int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

// Copies the four letters of a chunk id; the terminating NUL of the string literal is not written.
void putId(QByteArray& bytes, int offset, const char (&id)[5])
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = id[i];
}

}  // namespace

platform::Result<QList<Partial>> readPartials(const QString& path)
{
    auto records = readCsvFile(path);
    if (!records)
        return records.error();
    const QList<CsvRecord>& all = records.value();
    if (all.isEmpty() || all.first().fields != kHeader)
        return sourceError(path, 1, QStringLiteral("the header must be \"%1\"").arg(kHeader.join(u',')));
    QList<Partial> partials;
    // An empty line in the middle arrives as one empty field and is refused by the field count
    // check.
    for (const CsvRecord& record : all.mid(1)) {
        bool ok[3] = {false, false, false};
        if (record.fields.size() != kHeader.size())
            return sourceError(path, record.line, QStringLiteral("%1 fields where 3 are expected").arg(record.fields.size()));
        const Partial p{record.fields[0].toInt(&ok[0]), record.fields[1].toInt(&ok[1]), record.fields[2].toInt(&ok[2])};
        if (!ok[0] || !ok[1] || !ok[2])
            return sourceError(path, record.line, QStringLiteral("the three fields must be whole numbers"));
        // The frequency must stay below half the sample rate, the highest frequency a sampled sine
        // can represent; writing 2 * hertz keeps the test in integers.
        if (p.hertz < kLowestHertz || 2 * p.hertz >= f::kSampleRate)
            return sourceError(path, record.line,
                               QStringLiteral("%1 Hz is not from %2 Hz to below %3 Hz")
                                   .arg(p.hertz)
                                   .arg(kLowestHertz)
                                   .arg(f::kSampleRate / 2));
        if (p.amplitude < 1 || p.amplitude > kMaxAmplitude)
            return sourceError(path, record.line,
                               QStringLiteral("amplitude %1 is not from 1 to %2").arg(p.amplitude).arg(kMaxAmplitude));
        if (p.decayMs < 1 || p.decayMs > kMaxDecayMs)
            return sourceError(path, record.line,
                               QStringLiteral("decay %1 ms is not from 1 to %2 ms").arg(p.decayMs).arg(kMaxDecayMs));
        partials.append(p);
    }
    if (partials.isEmpty())
        return sourceError(path, int(all.size()), QStringLiteral("no partial is given"));
    return partials;
}

QByteArray endSoundWave(const QList<Partial>& partials)
{
    std::vector<double> sum(f::kSampleCount, 0.0);
    for (const Partial& p : partials) {
        // The phase advances by this many radians per sample. Each partial's envelope is exp(-t /
        // decayMs), so at t = decayMs it has fallen to 1/e, about 0.37.
        const double step = 2 * M_PI * p.hertz / f::kSampleRate;
        for (int i = 0; i < f::kSampleCount; ++i) {
            const double ms = 1000.0 * i / f::kSampleRate;
            sum[std::size_t(i)] += p.amplitude * std::exp(-ms / p.decayMs) * std::sin(step * i);
        }
    }
    for (int i = 0; i < f::kSampleCount; ++i) {
        const double ms = 1000.0 * i / f::kSampleRate;
        // The rise is linear over the first 4 ms, so at 2 ms the factor is 0.5. The fade is linear
        // over the last 250 ms, so 125 ms before the end it is 0.5. Both are capped at 1 in
        // between.
        const double rise = std::min(1.0, ms / kRiseMs);
        const double fade = std::min(1.0, (f::kDurationMs - ms) / kFadeMs);
        sum[std::size_t(i)] *= rise * fade;
    }
    double loudest = 0;
    for (double s : sum)
        loudest = std::max(loudest, std::abs(s));
    // The loudest absolute sample maps to 0.8 × 32767, about 26214, so every rounded sample fits a
    // qint16. An empty list or an all-zero sum gives a scale of 0 and a silent file, with no
    // division by zero.
    const double scale = loudest > 0 ? kPeak * 32767 / loudest : 0;

    QByteArray bytes(f::kHeaderBytes + f::kDataBytes, '\0');
    putId(bytes, f::kRiffIdOffset, "RIFF");
    // The RIFF size counts everything after the chunk's own id and size field, which is why 8
    // bytes are left out.
    putLe32(bytes, f::kRiffSizeOffset, quint32(bytes.size() - 8));
    putId(bytes, f::kWaveIdOffset, "WAVE");
    putId(bytes, f::kFmtIdOffset, "fmt ");
    putLe32(bytes, f::kFmtSizeOffset, f::kFmtChunkBytes);
    putLe16(bytes, f::kFormatTagOffset, f::kPcm);
    putLe16(bytes, f::kChannelsOffset, f::kChannels);
    putLe32(bytes, f::kSampleRateOffset, f::kSampleRate);
    putLe32(bytes, f::kByteRateOffset, f::kSampleRate * f::kBlockAlign);
    putLe16(bytes, f::kBlockAlignOffset, f::kBlockAlign);
    putLe16(bytes, f::kBitsOffset, f::kBitsPerSample);
    putId(bytes, f::kDataIdOffset, "data");
    putLe32(bytes, f::kDataSizeOffset, f::kDataBytes);
    // Each sample is stored as the two's-complement bit pattern of a qint16, at its block offset
    // after the header.
    for (int i = 0; i < f::kSampleCount; ++i) {
        const auto sample = qint16(std::lround(sum[std::size_t(i)] * scale));
        putLe16(bytes, f::kHeaderBytes + i * f::kBlockAlign, quint16(sample));
    }
    return bytes;
}

}  // namespace system_folder
