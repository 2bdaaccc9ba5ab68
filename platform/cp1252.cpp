/*
 * Converts between QString and Windows-1252 bytes through two helpers: charOfByte for decoding and
 * byteOfChar for encoding. Both map a value to itself except in 0x80–0x9F, where the 32-entry
 * table decides. encode, firstUnencodable and checkEncodable refuse exactly what byteOfChar
 * refuses, so text that passes checkEncodable is encoded without any replacement. nearest uses the
 * same test, then rewrites each refused character by decomposition, then the spelling table, then
 * kReplacementByte.
 */
#include "platform/cp1252.h"

#include "platform/platform_texts.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace platform::cp1252 {
namespace {

// Characters of the bytes 0x80 to 0x9F; the other bytes stand for the
// character of the same number (ISO 8859-1). The undefined bytes keep their
// own number, as Windows' conversion does.
constexpr std::array<char16_t, 32> kHighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};
constexpr unsigned kBlockStart = 0x80;
constexpr unsigned kBlockEnd = 0xA0;

// Example: 0x80 gives U+20AC from the table's first slot, while 0xE9 lies outside the block and
// gives U+00E9.
char16_t charOfByte(unsigned char byte)
{
    if (byte >= kBlockStart && byte < kBlockEnd)
        return kHighControlBlock[byte - kBlockStart];
    return byte;
}

// Inverse of charOfByte: ASCII and 0xA0–0xFF map to themselves, and anything else is found by a
// linear search of the 32 entries. So U+20AC gives 0x80 and U+0081 gives 0x81, while surrogates
// and characters absent from the table give nothing.
std::optional<unsigned char> byteOfChar(char16_t c)
{
    if (c < kBlockStart || (c >= kBlockEnd && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (unsigned i = 0; i < kHighControlBlock.size(); ++i) {
        if (kHighControlBlock[i] == c)
            return static_cast<unsigned char>(kBlockStart + i);
    }
    return std::nullopt;
}

// Letters that no decomposition brings into the code page, spelled as Latin
// writers spell them.
struct Spelling {
    char16_t letter;
    const char* latin;
};
// Consulted only after decomposition fails, and only for a single UTF-16 unit.
constexpr Spelling kSpellings[] = {
    {0x0110, "D"},  {0x0111, "d"},  {0x0126, "H"},  {0x0127, "h"},  {0x0131, "i"},  {0x0138, "k"},
    {0x0141, "L"},  {0x0142, "l"},  {0x014A, "N"},  {0x014B, "n"},  {0x0166, "T"},  {0x0167, "t"},
    {0x018F, "E"},  {0x0259, "e"},  {0x01B7, "Z"},  {0x0292, "z"},  {0x1E9E, "SS"}, {0x02BB, "'"},
    {0x02BC, "'"},  {0x2010, "-"},  {0x2011, "-"},  {0x2012, "-"},  {0x2015, "-"},
};

}  // namespace

QString nearest(const QString& text)
{
    // Text that is already encodable comes back unchanged, without building a copy.
    if (!firstUnencodable(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is handled as one character and yields one output piece; a lone
        // surrogate stays a single unit and fails byteOfChar.
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString character = pair ? text.mid(i, 2) : QString(c);
        if (pair)
            ++i;
        if (!pair && byteOfChar(c.unicode())) {
            out += c;
            continue;
        }
        // The compatibility decomposition without its marks: the base letter,
        // or the letters of a ligature, when the code page has them all.
        QString base;
        bool kept = true;
        for (const QChar part : character.normalized(QString::NormalizationForm_KD)) {
            if (part.isMark())
                continue;
            // A part below 0x20 is refused even though it encodes, so a decomposition never brings
            // in a control character.
            if (!byteOfChar(part.unicode()) || part.unicode() < 0x20) {
                kept = false;
                break;
            }
            base += part;
        }
        // Example: Ř decomposes to R plus a caron mark, leaving base "R". ł has no decomposition,
        // so its own part fails byteOfChar and the spelling table gives "l".
        if (kept && !base.isEmpty() && base != character) {
            out += base;
            continue;
        }
        const auto spelled = std::find_if(std::begin(kSpellings), std::end(kSpellings),
                                          [&](const Spelling& s) { return !pair && s.letter == c.unicode(); });
        // A surrogate pair never matches the table, so it ends as one kReplacementByte.
        out += spelled != std::end(kSpellings) ? QString::fromLatin1(spelled->latin)
                                               : QString(QLatin1Char(kReplacementByte));
    }
    return out;
}

QByteArray encode(const QString& text)
{
    // At most one byte a character: written in place, then cut to length.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A pair becomes a single byte, so the output may be shorter than text.size(). A lone
        // surrogate fails byteOfChar below and also becomes kReplacementByte.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            out[length++] = kReplacementByte;
            continue;
        }
        const std::optional<unsigned char> byte = byteOfChar(c.unicode());
        out[length++] = byte ? static_cast<char>(*byte) : kReplacementByte;
    }
    bytes.truncate(length);
    return bytes;
}

QString decode(QByteArrayView bytes)
{
    // The sizes match exactly: each byte becomes one UTF-16 unit, since every table entry is a
    // single char16_t.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(charOfByte(static_cast<unsigned char>(bytes[i])));
    return text;
}

// The index counts UTF-16 units; for a surrogate pair it is the index of the high half.
std::optional<qsizetype> firstUnencodable(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!byteOfChar(text.at(i).unicode()))
            return i;
    }
    return std::nullopt;
}

Status checkEncodable(const QString& text, const QString& what)
{
    const std::optional<qsizetype> at = firstUnencodable(text);
    if (!at)
        return {};
    const QChar c = text.at(*at);
    char32_t code = c.unicode();
    QString shown(c);
    // A pair is reported by its full code point, so U+1F600 shows as "1F600", while Đ shows as
    // "0110" after padding to four digits.
    if (c.isHighSurrogate() && *at + 1 < text.size() && text.at(*at + 1).isLowSurrogate()) {
        code = QChar::surrogateToUcs4(c, text.at(*at + 1));
        shown = text.mid(*at, 2);
    }
    // The position told to the operator is 1-based and counts UTF-16 units: a character at index 2
    // is reported as 3.
    return makeError(ErrorKind::Invalid,
                     wording(texts::kCannotStoreCharacter)
                         .arg(what, shown,
                              QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')),
                              QString::number(*at + 1)));
}

}  // namespace platform::cp1252
