#include "platform/cp1252.h"

#include "platform/platform_texts.h"

#include <array>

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

char16_t charOfByte(unsigned char byte)
{
    if (byte >= kBlockStart && byte < kBlockEnd)
        return kHighControlBlock[byte - kBlockStart];
    return byte;
}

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

}  // namespace

QByteArray encode(const QString& text)
{
    // At most one byte a character: written in place, then cut to length.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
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
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(charOfByte(static_cast<unsigned char>(bytes[i])));
    return text;
}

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
    if (c.isHighSurrogate() && *at + 1 < text.size() && text.at(*at + 1).isLowSurrogate()) {
        code = QChar::surrogateToUcs4(c, text.at(*at + 1));
        shown = text.mid(*at, 2);
    }
    return makeError(ErrorKind::Invalid,
                     wording(texts::kCannotStoreCharacter)
                         .arg(what, shown,
                              QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')),
                              QString::number(*at + 1)));
}

}  // namespace platform::cp1252
