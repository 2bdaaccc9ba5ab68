// The Windows-1252 codec: any bytes decode and encode back to themselves;
// any text (the input read as UTF-16) encodes to one byte per character,
// and exactly the characters it cannot hold come back otherwise.

#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace cp1252 = platform::cp1252;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString decoded = cp1252::decode(bytes);
    FUZZ_CHECK(decoded.size() == bytes.size());
    FUZZ_CHECK(cp1252::encode(decoded) == bytes);
    FUZZ_CHECK(!cp1252::firstUnencodable(decoded).has_value());
    FUZZ_CHECK(cp1252::checkEncodable(decoded, QStringLiteral("the text")).ok());

    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    const QByteArray encoded = cp1252::encode(text);
    const QString back = cp1252::decode(encoded);
    // A surrogate pair is one character and becomes one byte.
    qsizetype at = 0;
    std::optional<qsizetype> firstLost;
    for (qsizetype i = 0; i < text.size(); ++i, ++at) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        FUZZ_CHECK(at < back.size());
        const bool kept = !pair && back.at(at) == text.at(i);
        if (!kept) {
            FUZZ_CHECK(encoded.at(at) == cp1252::kReplacementByte);
            if (!firstLost)
                firstLost = i;
        }
        if (pair)
            ++i;
    }
    FUZZ_CHECK(at == encoded.size());
    FUZZ_CHECK(cp1252::firstUnencodable(text) == firstLost);
    const platform::Status check = cp1252::checkEncodable(text, QStringLiteral("the text"));
    FUZZ_CHECK(check.ok() == !firstLost.has_value());
    return 0;
}
