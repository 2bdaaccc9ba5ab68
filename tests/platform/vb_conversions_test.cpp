/*
 * Tests text and number conversions named after Val, Str and CBool, plus ValInRange, which limits
 * what Val reads to an int range. Each table pairs an input with its expected output, and a
 * failure prints the input so blanks can be seen.
 */
#include "platform/vb_conversions.h"

#include <gtest/gtest.h>

#include <QString>

#include <climits>
#include <optional>

namespace vb = platform::vb;

TEST(VbVal, ReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    // Val skips blanks anywhere and takes one sign, one decimal point and an E or D exponent. It
    // stops at the first character that cannot continue the number, and gives 0 when no digit was
    // read.
    const Case cases[] = {
        {" 1", 1},           // weight code with its sign position
        {"2x", 2},           // digits then letters
        {"FR", 0},           // the default language setting
        {"", 0},
        {"   ", 0},
        {"-3", -3},
        {" -3", -3},
        {"+4", 4},
        {"1.5", 1.5},
        {".5", 0.5},
        {"-.5", -0.5},
        {"1,5", 1},          // the comma is no decimal separator
        {" 25", 25},         // competitor count of a draw header
        {"05", 5},
        {"1 2", 12},         // blanks inside the number are skipped
        {"\t7\n", 7},
        {"- 3", -3},
        {"1.2.3", 1.2},
        {"--3", 0},
        {"-", 0},
        {".", 0},
        {"1E3", 1000},
        {"1d2", 100},
        {"2E", 2},           // exponent mark without digits
        {"2E+", 2},
        {"3kg", 3},          // 'k' is no exponent mark
        {"E5", 0},
        {"&H10", 0},
        {"60 kg", 60},
        {"7 ", 7},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(vb::Val(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

TEST(VbValInRange, GivesAWholeNumberOnlyInsideTheRange)
{
    const struct {
        const char* name;
        const char* text;
        // Dropped cuts toward zero before the range test, so "128.9" gives 128 and "-0.9" gives 0.
        // Rounded gives 3 for "2.5" and 129, out of range, for "128.5".
        vb::Fraction fraction;
        // nullopt marks a refused text; a text with no number reads 0 and so passes the range.
        std::optional<int> expected;
    } cases[] = {
        {"a count", " 25", vb::Fraction::Dropped, 25},
        {"the lowest", "0", vb::Fraction::Dropped, 0},
        {"the highest", "128", vb::Fraction::Dropped, 128},
        {"one past the highest", "129", vb::Fraction::Dropped, std::nullopt},
        {"below the lowest", "-1", vb::Fraction::Dropped, std::nullopt},
        {"a fraction dropped", "128.9", vb::Fraction::Dropped, 128},
        {"a fraction toward zero", "-0.9", vb::Fraction::Dropped, 0},
        {"a fraction rounded", "2.5", vb::Fraction::Rounded, 3},
        {"rounded past the highest", "128.5", vb::Fraction::Rounded, std::nullopt},
        {"no number", "FR", vb::Fraction::Dropped, 0},
        {"an exponent no int holds", "9E9", vb::Fraction::Dropped, std::nullopt},
        {"a negative one", "-9E9", vb::Fraction::Rounded, std::nullopt},
        {"past any double", "1E400", vb::Fraction::Dropped, std::nullopt},
        {"below any double", "-1D400", vb::Fraction::Dropped, std::nullopt},
        {"a small exponent", "1E2", vb::Fraction::Dropped, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::ValInRange(QString::fromLatin1(c.text), 0, 128, c.fraction), c.expected) << c.name;
    // Both bounds are inclusive even at the ends of int, and one past INT_MAX is refused rather
    // than wrapped.
    EXPECT_EQ(vb::ValInRange(QStringLiteral("-2147483648"), INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(vb::ValInRange(QStringLiteral("2147483648"), INT_MIN, INT_MAX), std::nullopt);
}

TEST(VbStr, PutsABlankBeforeANonNegativeNumber)
{
    struct Case {
        long long value;
        const char* text;
    };
    // The blank takes the place of a minus sign, so a number and its negative have the same
    // length, up to the largest long long.
    const Case cases[] = {
        {9, " 9"}, {-9, "-9"}, {0, " 0"}, {25, " 25"}, {1, " 1"}, {-120, "-120"},
        {9223372036854775807LL, " 9223372036854775807"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vb::Str(c.value), QString::fromLatin1(c.text)) << c.value;

    // Other integer types give the same text.
    EXPECT_EQ(vb::Str(7), QStringLiteral(" 7"));
    EXPECT_EQ(vb::Str(short(-2)), QStringLiteral("-2"));
    EXPECT_EQ(vb::Str(qsizetype(12)), QStringLiteral(" 12"));
}

TEST(VbStr, WritesDoublesAsVisualBasicDoes)
{
    struct Case {
        double value;
        const char* text;
    };
    // The zero before the point is dropped, and -0.0 prints as 0. 0.00001 and 1e15 switch to the E
    // form with a signed two-digit exponent, while .0001 and a 15-digit whole number stay plain.
    // 0.30000000000000004 is shortened to .3.
    const Case cases[] = {
        {3.0, " 3"},
        {1.5, " 1.5"},
        {-1.5, "-1.5"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {0.0, " 0"},
        {-0.0, " 0"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {-64.0, "-64"},
        {123456789012345.0, " 123456789012345"},
        {-123456789012345.0, "-123456789012345"},
        {1e15, " 1E+15"},
        {0.1 + 0.2, " .3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vb::Str(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(VbStr, ValReadsBackWhatStrWrites)
{
    // Val skips the leading blank Str writes, so zero and whole numbers of either sign survive the
    // round trip.
    for (long long n : {-1000LL, -1LL, 0LL, 1LL, 64LL, 300LL})
        EXPECT_DOUBLE_EQ(vb::Val(vb::Str(n)), static_cast<double>(n)) << n;
}

TEST(VbCBool, ReadsWordsAndNumbersAndRefusesOtherTexts)
{
    const struct {
        const char* text;
        std::optional<bool> expected;
    } cases[] = {
        {"True", true},     {"false", false}, {" TRUE ", true}, {"0", false},   {"1", true},
        {"-1", true},       {" 2 ", true},    {"0.0", false},   {"", std::nullopt},
        {"Syst\xc3\xa8me", std::nullopt},     {"1a", std::nullopt}, {"oui", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::CBool(QString::fromUtf8(c.text)), c.expected) << c.text;
}
