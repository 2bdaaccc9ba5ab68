#pragma once
// Little-endian integers inside file records, encoded and decoded byte by byte
// so the result does not depend on the machine or on struct layout.
// Preconditions: the pointer has 2 (16-bit) or 4 (32-bit) bytes available.

#include <QtGlobal>

namespace platform {

inline qint16 readLe16(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<qint16>(static_cast<quint16>(b[0] | (b[1] << 8)));
}

inline void writeLe16(char* bytes, qint16 value)
{
    const auto v = static_cast<quint16>(value);
    bytes[0] = static_cast<char>(v & 0xFF);
    bytes[1] = static_cast<char>((v >> 8) & 0xFF);
}

inline qint32 readLe32(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    const quint32 v = quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
    return static_cast<qint32>(v);
}

inline void writeLe32(char* bytes, qint32 value)
{
    const auto v = static_cast<quint32>(value);
    bytes[0] = static_cast<char>(v & 0xFF);
    bytes[1] = static_cast<char>((v >> 8) & 0xFF);
    bytes[2] = static_cast<char>((v >> 16) & 0xFF);
    bytes[3] = static_cast<char>((v >> 24) & 0xFF);
}

}  // namespace platform
