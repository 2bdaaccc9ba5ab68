#pragma once
// Windows-1252, the code page of every file this system reads or writes
// (dBASE tables, draw files, settings, text files). In memory all text is
// QString; these functions are the only place where it becomes bytes.
//
// Every one of the 256 byte values decodes to one character, and decoding
// then encoding gives the same bytes back. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the control characters
// U+0081, U+008D, U+008F, U+0090 and U+009D, as Windows itself does, so a
// file holding them survives a read and a write unchanged.
//
// Plain functions without state: safe from any thread.

#include "platform/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform::cp1252 {

// The byte that stands for a character Windows-1252 cannot hold in encode().
inline constexpr char kReplacementByte = '?';

// One byte per character. A character outside Windows-1252 (a surrogate pair
// counts as one character) becomes kReplacementByte, as Windows did: text the
// operator typed must be checked with checkEncodable() before it is stored,
// so that nothing is replaced silently.
QByteArray encode(const QString& text);

// One character per byte; never fails.
QString decode(QByteArrayView bytes);

// The index in text of the first character Windows-1252 cannot hold, or
// nothing when every character can be stored.
std::optional<qsizetype> firstUnencodable(const QString& text);

// Ok when every character of text can be stored; otherwise an Invalid error
// whose message names `what` (such as "the name") and the character refused.
Status checkEncodable(const QString& text, const QString& what);

// The nearest text Windows-1252 holds: every character it has stays as it
// is; any other letter becomes its base letter without the marks it lacks
// (Ř → R, ğ → g, ş → s, Ő → O), a letter without a base (ł, đ, ı, ß's
// capital) its usual Latin spelling, and anything else kReplacementByte's
// character. So a name from outside the code page is stored recognisably
// rather than refused; the caller says what changed.
QString nearest(const QString& text);

}  // namespace platform::cp1252
