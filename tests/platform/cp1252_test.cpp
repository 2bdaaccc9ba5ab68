/*
 * Checks the Windows-1252 conversion both ways: decode turns each byte into one UTF-16 character
 * and encode turns it back, with the 32 bytes from 0x80 to 0x9F following their own chart and all
 * other bytes following Latin-1. firstUnencodable, encode and checkEncodable are tested on the
 * same cases, so that all three agree on what the code page cannot hold. nearest is tested as a
 * conversion whose result is always encodable.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <optional>

namespace cp1252 = platform::cp1252;

namespace {

// The block 0x80-0x9F of the Windows-1252 code chart; the undefined bytes map
// to the C1 control of the same number, as Windows' conversion does.
struct ByteChar {
    // The byte as written in the files.
    unsigned char byte;
    // The UTF-16 character the byte stands for.
    char16_t character;
};

// One row per byte of the block, from 0x80 to 0x9F in order, so the block is covered with no gap.
constexpr ByteChar kHighBlock[] = {
    {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192},
    {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020}, {0x87, 0x2021},
    {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039},
    {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F},
    {0x90, 0x0090}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
    {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014},
    {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
    {0x9C, 0x0153}, {0x9D, 0x009D}, {0x9E, 0x017E}, {0x9F, 0x0178},
};

QByteArray byteString(unsigned char b)
{
    // A one-byte array; the cast keeps bytes of 0x80 and above whether char is signed or not.
    return QByteArray(1, static_cast<char>(b));
}

}  // namespace

TEST(Cp1252, HighBlockDecodesAndEncodesByTheChart)
{
    for (const ByteChar& row : kHighBlock) {
        // The byte is shown in hexadecimal in the trace, padded to two digits, so a failing row
        // can be found in the chart.
        SCOPED_TRACE(QStringLiteral("byte 0x%1").arg(row.byte, 2, 16).toStdString());
        const QString decoded = cp1252::decode(byteString(row.byte));
        ASSERT_EQ(decoded.size(), 1);
        EXPECT_EQ(decoded.at(0).unicode(), row.character);
        // Encoding the decoded character gives back the byte, so the block maps one to one,
        // undefined bytes included.
        EXPECT_EQ(cp1252::encode(QString(QChar(row.character))), byteString(row.byte));
    }
}

TEST(Cp1252, OtherBytesAreLatin1)
{
    for (unsigned b = 0; b < 256; ++b) {
        // The high block has its own test; every other byte decodes to the code point of the same
        // value, for example 0xE9 to U+00E9.
        if (b >= 0x80 && b < 0xA0)
            continue;
        const QString decoded = cp1252::decode(byteString(static_cast<unsigned char>(b)));
        ASSERT_EQ(decoded.size(), 1);
        EXPECT_EQ(decoded.at(0).unicode(), b) << "byte " << b;
    }
}

TEST(Cp1252, EveryByteSurvivesDecodeThenEncode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // All 256 bytes decode to 256 characters, none of them unencodable, and encode restores the
    // exact array: no byte is lost or merged with another.
    const QString text = cp1252::decode(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_FALSE(cp1252::firstUnencodable(text).has_value());
    EXPECT_EQ(cp1252::encode(text), all);
}

TEST(Cp1252, FrenchTextGivesItsBytes)
{
    // "Équipe Œuvre été €" written byte by byte from the chart.
    const QByteArray expected("\xC9quipe \x8Cuvre \xE9t\xE9 \x80", 18);
    EXPECT_EQ(cp1252::encode(QStringLiteral("Équipe Œuvre été €")), expected);
    EXPECT_EQ(cp1252::decode(expected), QStringLiteral("Équipe Œuvre été €"));
}

TEST(Cp1252, UnencodableCharactersAreFoundAndReplacedByQuestionMark)
{
    struct Case {
        const char* name;
        QString text;
        std::optional<qsizetype> first;
        QByteArray encoded;
    };
    // first is the index of the first character the code page cannot hold, or nullopt if there is
    // none, and every such character encodes as one '?'. A surrogate pair counts once: the emoji's
    // index is 1 and it leaves a single '?'.
    const Case cases[] = {
        {"plain", QStringLiteral("DUPONT"), std::nullopt, "DUPONT"},
        {"empty", QString(), std::nullopt, ""},
        {"macron", QStringLiteral("Kā"), 1, "K?"},
        {"C1 control without a byte", QString(QChar(0x0080)), 0, "?"},
        {"Cyrillic", QStringLiteral("AБB"), 1, "A?B"},
        {"surrogate pair counts once", QStringLiteral("a\U0001F600b"), 1, "a?b"},
        {"no-break space is encodable", QString(QChar(0x00A0)), std::nullopt, "\xA0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cp1252::firstUnencodable(c.text), c.first);
        EXPECT_EQ(cp1252::encode(c.text), c.encoded);
        // checkEncodable succeeds exactly when firstUnencodable finds nothing.
        EXPECT_EQ(cp1252::checkEncodable(c.text, QStringLiteral("the name")).ok(), !c.first.has_value());
    }
}

TEST(Cp1252, RefusalNamesTheFieldAndTheCharacter)
{
    // The refusal is of kind Invalid and its message holds the field name, the character in quotes
    // and its code in U+ form with four hex digits.
    const platform::Status status = cp1252::checkEncodable(QStringLiteral("Łukasz"), QStringLiteral("the name"));
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().kind, platform::ErrorKind::Invalid);
    EXPECT_TRUE(status.error().message.contains(QStringLiteral("the name")));
    EXPECT_TRUE(status.error().message.contains(QStringLiteral("\"Ł\"")));
    EXPECT_TRUE(status.error().message.contains(QStringLiteral("U+0141")));

    // A character beyond the Basic Multilingual Plane is named by its whole code point, not by its
    // two surrogate halves.
    const platform::Status emoji = cp1252::checkEncodable(QStringLiteral("x\U0001F600"), QStringLiteral("the club"));
    ASSERT_FALSE(emoji.ok());
    EXPECT_TRUE(emoji.error().message.contains(QStringLiteral("U+1F600")));
}

// Names from licence exports beyond the code page keep their look: letters the
// code page has stay, the others lose only the marks it lacks.
TEST(Cp1252, NearestFormKeepsWhatTheCodePageHoldsAndBaseLettersOfTheRest)
{
    struct Case {
        const char* name;
        QString text;
        QString nearest;
    };
    // Letters the code page holds are kept as they are; other letters lose only their mark or are
    // split into letters the code page has. A character with no Latin base, a surrogate pair
    // counted once, becomes '?'.
    const Case cases[] = {
        {"French stays", QStringLiteral("Zoé-Paul Ç'œ"), QStringLiteral("Zoé-Paul Ç'œ")},
        {"Czech caron, acute kept", QStringLiteral("DVOŘÁK"), QStringLiteral("DVORÁK")},
        {"Turkish breve and cedilla", QStringLiteral("Çağan Gülşen"), QStringLiteral("Çagan Gülsen")},
        {"Hungarian double acute", QStringLiteral("Ődön Erdős"), QStringLiteral("Odön Erdos")},
        {"Polish stroke spelled", QStringLiteral("Łukasz Wałęsa"), QStringLiteral("Lukasz Walesa")},
        {"dotless i and Croatian d", QStringLiteral("Işık Đurić"), QStringLiteral("Isik Duric")},
        {"ligature split", QStringLiteral("ﬁn"), QStringLiteral("fin")},
        {"no Latin letter at all", QStringLiteral("AБB"), QStringLiteral("A?B")},
        {"surrogate pair is one character", QStringLiteral("a\U0001F600b"), QStringLiteral("a?b")},
        {"empty", QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString nearest = cp1252::nearest(c.text);
        EXPECT_EQ(nearest, c.nearest);
        // Whatever the input, the result of nearest is always encodable.
        EXPECT_FALSE(cp1252::firstUnencodable(nearest).has_value());
    }
}
