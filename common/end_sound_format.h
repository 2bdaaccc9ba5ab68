#pragma once
// The end-of-fight sound of the system folder: a RIFF WAVE file of plain PCM
// that the build makes from the partials of data/sources/gong.csv and that
// Tableau plays when the fight clock or a hold-down ends. One header of
// constants, shared by the generator and the readers.

#include <QtGlobal>

namespace common::end_sound_format {

inline constexpr char kFileName[] = "gong.wav";

inline constexpr int kSampleRate = 22050;  // samples a second
inline constexpr int kChannels = 1;
inline constexpr int kBitsPerSample = 16;  // signed, little-endian
inline constexpr int kDurationMs = 2500;
inline constexpr int kSampleCount = kSampleRate * kDurationMs / 1000;
inline constexpr int kBlockAlign = kChannels * kBitsPerSample / 8;
inline constexpr int kDataBytes = kSampleCount * kBlockAlign;

// RIFF header, "fmt " chunk of 16 bytes, "data" chunk header: 44 bytes.
inline constexpr int kRiffIdOffset = 0;         // "RIFF"
inline constexpr int kRiffSizeOffset = 4;       // file size less 8
inline constexpr int kWaveIdOffset = 8;         // "WAVE"
inline constexpr int kFmtIdOffset = 12;         // "fmt "
inline constexpr int kFmtSizeOffset = 16;       // 16
inline constexpr int kFormatTagOffset = 20;     // 1: PCM
inline constexpr int kChannelsOffset = 22;
inline constexpr int kSampleRateOffset = 24;
inline constexpr int kByteRateOffset = 28;
inline constexpr int kBlockAlignOffset = 32;
inline constexpr int kBitsOffset = 34;
inline constexpr int kDataIdOffset = 36;        // "data"
inline constexpr int kDataSizeOffset = 40;
inline constexpr int kHeaderBytes = 44;
inline constexpr int kFmtChunkBytes = 16;
inline constexpr quint16 kPcm = 1;

}  // namespace common::end_sound_format
