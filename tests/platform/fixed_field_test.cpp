/*
 * Checks the conversion of text to and from fixed-width byte fields, and the helpers that strip
 * blanks. toFixedField writes one byte per character, pads with blanks or cuts on the right to the
 * width, gives an empty array for a zero or negative width, and writes '?' for a character it
 * cannot encode. fromFixedField decodes Windows-1252, reads each NUL as a blank, and drops
 * trailing blanks. Throughout, only the space character counts as a blank: tab, line feed and
 * no-break space are kept.
 */
#include "platform/fixed_field.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

using platform::fromFixedField;
using platform::toFixedField;

TEST(FixedField, WritesPaddedOrCutBytes)
{
    struct Case {
        const char* name;
        QString text;
        int width;
        QByteArray bytes;
    };
    // Width counts bytes, and an accented letter takes one byte, so "Hélène" (6 characters) at
    // width 8 gains two blanks; the 22-character club name keeps its first 15.
    const Case cases[] = {
        {"padded", QStringLiteral("MS"), 5, QByteArray("MS   ")},
        {"exact", QStringLiteral("DUPONT"), 6, QByteArray("DUPONT")},
        {"cut on the right", QStringLiteral("JUDO CLUB DE PARIS 15E"), 15, QByteArray("JUDO CLUB DE PA")},
        {"empty text", QString(), 3, QByteArray("   ")},
        {"zero width", QStringLiteral("X"), 0, QByteArray()},
        {"negative width", QStringLiteral("X"), -2, QByteArray()},
        {"leading blank kept", QStringLiteral(" 25"), 3, QByteArray(" 25")},
        {"accented letters one byte each", QStringLiteral("Hélène"), 8, QByteArray("H\xE9l\xE8ne  ")},
        {"cut after an accented letter", QStringLiteral("ÉÉÉÉ"), 2, QByteArray("\xC9\xC9")},
        {"unencodable becomes question mark", QStringLiteral("Kā"), 3, QByteArray("K? ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toFixedField(c.text, c.width), c.bytes);
    }
}

TEST(FixedField, ReadsTextWithoutTrailingBlanks)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    // NULs turn into blanks before trimming, so "AB\0\0\0" reads as "AB" while "A\0B" reads as "A
    // B".
    const Case cases[] = {
        {"trailing blanks trimmed", QByteArray("DUPONT    "), QStringLiteral("DUPONT")},
        {"leading blanks kept", QByteArray(" 25"), QStringLiteral(" 25")},
        {"all blanks", QByteArray("     "), QString()},
        {"empty", QByteArray(), QString()},
        {"NUL filled", QByteArray("AB\0\0\0", 5), QStringLiteral("AB")},
        {"NUL inside reads as blank", QByteArray("A\0B", 3), QStringLiteral("A B")},
        {"all NUL", QByteArray("\0\0\0", 3), QString()},
        {"Windows-1252 letters", QByteArray("\xC9quipe \x80 "), QStringLiteral("Équipe €")},
        {"tab is not a blank", QByteArray("A\t"), QStringLiteral("A\t")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fromFixedField(c.bytes), c.text);
    }
}

TEST(FixedField, WrittenFieldReadsBackTrimmed)
{
    // "Lefèvre" is padded to 20 bytes and reads back as the same 7 characters.
    EXPECT_EQ(fromFixedField(toFixedField(QStringLiteral("Lefèvre"), 20)), QStringLiteral("Lefèvre"));
    EXPECT_EQ(toFixedField(QStringLiteral("Lefèvre"), 20).size(), 20);
}

TEST(FixedField, WithoutTrailingBlanksKeepsLeadingOnes)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("D'ANNECY   "), QStringLiteral("D'ANNECY")},
        {QStringLiteral("  25 "), QStringLiteral("  25")},
        {QStringLiteral("    "), QString()},
        {QStringLiteral("A\t"), QStringLiteral("A\t")},
        {QString(), QString()},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(platform::withoutTrailingBlanks(text), expected) << text.toStdString();
}

TEST(FixedField, BlanksAreTheBlankCharacterOnly)
{
    struct Case {
        const char* name;
        QString text;
        QString withoutOuterBlanks;
        bool blank;
    };
    const QString nbsp(QChar(0xA0));
    // withoutOuterBlanks strips spaces at both ends only, so " \n " keeps its "\n", and isBlank is
    // true only for text that is empty or all spaces.
    const Case cases[] = {
        {"empty", QString(), QString(), true},
        {"blanks", QStringLiteral("   "), QString(), true},
        {"blanks around", QStringLiteral("  12 "), QStringLiteral("12"), false},
        {"no-break spaces", nbsp + nbsp + nbsp, nbsp + nbsp + nbsp, false},
        {"no-break space before a number", nbsp + QStringLiteral(" 12"), nbsp + QStringLiteral(" 12"), false},
        {"tab", QStringLiteral("\t12"), QStringLiteral("\t12"), false},
        {"line feed after blanks", QStringLiteral(" \n "), QStringLiteral("\n"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::withoutOuterBlanks(c.text), c.withoutOuterBlanks);
        EXPECT_EQ(platform::isBlank(c.text), c.blank);
    }
}
