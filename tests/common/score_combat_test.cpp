/*
 * Checks Score_Combat, the five-character score field of a bout. fromField reads the ippon,
 * waza-ari, yuko and koka counts from the first four positions and a decision code from the fifth.
 * field() writes the score back at kFieldWidth, and reading that back must give the same score.
 * Further tables check fromCounts, boutWinner and the handling of what an operator types into
 * counter boxes. Each case names itself with SCOPED_TRACE, so a failure shows which row broke.
 */
#include "common/score_combat.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace {

using common::BoutWinner;
using common::Code_Decision;
using common::Score_Combat;

// A field's five characters as stored, NULs included.
QString stored(const char16_t* chars, int size)
{
    // Built from a pointer and a size, the string keeps its embedded NUL characters, where a C
    // string would end at the first one.
    return QString(reinterpret_cast<const QChar*>(chars), size);
}

// One stored field and everything that reading it must give. A count is the digit at its position,
// and 0 for anything else: "4v27" gives ippon 4, waza-ari 0, yuko 2 and koka 7.
struct FieldCase {
    const char* name;
    QString field;
    // NULs read as blanks, so "1\0" "01B" keeps "1 01B".
    QString text;  // the text kept: at most five characters, no trailing blank
    int ippon, wazaAri, yuko, koka;
    // This is the fifth character. It stays blank when the field is shorter or holds a NUL there,
    // so "H" on its own sits in the first position and leaves the code blank.
    QChar codeCharacter;
    Code_Decision code;
    // Only upper-case W and X withhold a link. A lower-case w and the digits 0 and 5 read as
    // Other.
    bool withholdsLink;
    // The number read from the first four characters, skipping blanks and stopping at any other
    // non-digit. "1 01B" gives 101, "4v27" gives 4 and "-1000" gives 0.
    int value;
    // Padded with blanks to five characters, or cut: "01000 X" keeps "01000".
    QString storedForm;
};

const std::vector<FieldCase>& fieldCases()
{
    static const std::vector<FieldCase> cases = {
        {"empty_score", "0000 ", "0000", 0, 0, 0, 0, u' ', Code_Decision::None, false, 0, "0000 "},
        {"four_characters_no_code", "0100", "0100", 0, 1, 0, 0, u' ', Code_Decision::None, false, 100, "0100 "},
        {"all_counts_and_code", "1234H", "1234H", 1, 2, 3, 4, u'H', Code_Decision::DirectHansokuMake, false, 1234, "1234H"},
        {"highest_counts", "99993", "99993", 9, 9, 9, 9, u'3', Code_Decision::Keikoku, false, 9999, "99993"},
        {"penalty_digit_is_not_valued", "01001", "01001", 0, 1, 0, 0, u'1', Code_Decision::Shido, false, 100, "01001"},
        {"loser_mark_w", "0010W", "0010W", 0, 0, 1, 0, u'W', Code_Decision::NoLinkW, true, 10, "0010W"},
        {"loser_mark_x", "0000X", "0000X", 0, 0, 0, 0, u'X', Code_Decision::NoLinkX, true, 0, "0000X"},
        {"lower_case_w_is_no_mark", "0000w", "0000w", 0, 0, 0, 0, u'w', Code_Decision::Other, false, 0, "0000w"},
        {"blank_field", "     ", "", 0, 0, 0, 0, u' ', Code_Decision::None, false, 0, "     "},
        {"nul_field", stored(u"\0\0\0\0\0", 5), "", 0, 0, 0, 0, u' ', Code_Decision::None, false, 0, "     "},
        {"nul_code", stored(u"0100\0", 5), "0100", 0, 1, 0, 0, u' ', Code_Decision::None, false, 100, "0100 "},
        {"nul_inside", stored(u"1\0" u"01B", 5), "1 01B", 1, 0, 0, 1, u'B', Code_Decision::DecisionB, false, 101, "1 01B"},
        {"empty_text", "", "", 0, 0, 0, 0, u' ', Code_Decision::None, false, 0, "     "},
        {"longer_text_is_cut", "01000 X", "01000", 0, 1, 0, 0, u'0', Code_Decision::Other, false, 100, "01000"},
        {"team_result", "4v27", "4v27", 4, 0, 2, 7, u' ', Code_Decision::None, false, 4, "4v27 "},
        {"team_result_five", "10v35", "10v35", 1, 0, 0, 3, u'5', Code_Decision::Other, false, 10, "10v35"},
        {"blanks_around_and_between", " 1 0 ", " 1 0", 0, 1, 0, 0, u' ', Code_Decision::None, false, 10, " 1 0 "},
        {"single_digit", "1", "1", 1, 0, 0, 0, u' ', Code_Decision::None, false, 1, "1    "},
        {"letter_only", "H", "H", 0, 0, 0, 0, u' ', Code_Decision::None, false, 0, "H    "},
        {"reading_stops_at_a_letter", "0H10 ", "0H10", 0, 0, 1, 0, u' ', Code_Decision::None, false, 0, "0H10 "},
        {"minus_is_not_a_digit", "-1000", "-1000", 0, 1, 0, 0, u'0', Code_Decision::Other, false, 0, "-1000"},
    };
    return cases;
}

TEST(ScoreCombat, ReadsEveryStoredFormAsThePositionsSay)
{
    for (const FieldCase& c : fieldCases()) {
        SCOPED_TRACE(c.name);
        const Score_Combat score = Score_Combat::fromField(c.field);
        EXPECT_EQ(score.text(), c.text);
        EXPECT_EQ(score.isBlank(), c.text.isEmpty());
        EXPECT_EQ(score.ippon(), c.ippon);
        EXPECT_EQ(score.wazaAri(), c.wazaAri);
        EXPECT_EQ(score.yuko(), c.yuko);
        EXPECT_EQ(score.koka(), c.koka);
        EXPECT_EQ(score.codeCharacter(), c.codeCharacter);
        EXPECT_EQ(score.code(), c.code);
        EXPECT_EQ(score.withholdsLink(), c.withholdsLink);
        EXPECT_EQ(score.value(), c.value);
        EXPECT_EQ(score.field(), c.storedForm);
        EXPECT_EQ(score.field().size(), Score_Combat::kFieldWidth);
        EXPECT_EQ(Score_Combat::fromField(score.field()), score) << "stored form reads back";
    }
}

TEST(ScoreCombat, EmptyScoreIsFourZerosAndABlankWhileTheDefaultIsABlankField)
{
    EXPECT_EQ(Score_Combat::emptyScore().field(), QStringLiteral("0000 "));
    EXPECT_FALSE(Score_Combat::emptyScore().isBlank());
    EXPECT_EQ(Score_Combat::emptyScore(), Score_Combat::fromField(QStringLiteral("0000")));

    EXPECT_TRUE(Score_Combat().isBlank());
    EXPECT_EQ(Score_Combat().field(), QStringLiteral("     "));
    // Both scores have zero counts, yet they compare unequal.
    EXPECT_NE(Score_Combat(), Score_Combat::emptyScore());
}

struct CountsCase {
    const char* name;
    int ippon, wazaAri, yuko, koka;
    Code_Decision code;
    const char* field;  // nullptr: refused
};

TEST(ScoreCombat, BuildsFromCountsAndRefusesWhatTheFieldCannotHold)
{
    // Each count must be one digit from 0 to 9, and the code is written as its character in the
    // fifth place: Chui as 2, Medical as M, None as a blank. Other has no character and is
    // refused, like a count of 10 or -1, with an Invalid error and a message.
    const CountsCase cases[] = {
        {"nothing", 0, 0, 0, 0, Code_Decision::None, "0000 "},
        {"ippon", 1, 0, 0, 0, Code_Decision::None, "1000 "},
        {"mixed_with_chui", 0, 2, 1, 3, Code_Decision::Chui, "02132"},
        {"nine_each_medical", 9, 9, 9, 9, Code_Decision::Medical, "9999M"},
        {"loser_mark_x", 0, 0, 0, 0, Code_Decision::NoLinkX, "0000X"},
        {"forfeit", 0, 0, 0, 0, Code_Decision::Forfeit, "0000F"},
        {"ten_ippon", 10, 0, 0, 0, Code_Decision::None, nullptr},
        {"ten_koka", 0, 0, 0, 10, Code_Decision::Shido, nullptr},
        {"negative_yuko", 0, 0, -1, 0, Code_Decision::None, nullptr},
        {"unknown_code", 0, 0, 0, 0, Code_Decision::Other, nullptr},
    };
    for (const CountsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto score = Score_Combat::fromCounts(c.ippon, c.wazaAri, c.yuko, c.koka, c.code);
        if (c.field == nullptr) {
            ASSERT_FALSE(score.ok());
            EXPECT_EQ(score.error().kind, platform::ErrorKind::Invalid);
            EXPECT_FALSE(score.error().message.isEmpty());
            continue;
        }
        ASSERT_TRUE(score.ok()) << score.error().message.toStdString();
        EXPECT_EQ(score.value().field(), QString::fromLatin1(c.field));
        EXPECT_EQ(score.value().ippon(), c.ippon);
        EXPECT_EQ(score.value().wazaAri(), c.wazaAri);
        EXPECT_EQ(score.value().yuko(), c.yuko);
        EXPECT_EQ(score.value().koka(), c.koka);
        EXPECT_EQ(score.value().code(), c.code);
    }
}

struct WinnerCase {
    const char* name;
    const char* first;
    const char* second;
    BoutWinner winner;
};

TEST(ScoreCombat, BoutWinnerComparesTheFirstFourCharactersOnly)
{
    // The first of the four count positions that differs decides, and the higher one wins. The
    // fifth character takes no part, so "0010H" against "0010 " has no winner, and in "00101"
    // against "0011 " the second wins on koka. A blank field reads as zero everywhere.
    const WinnerCase cases[] = {
        {"waza_ari_beats_yuko_and_koka", "0100 ", "0011 ", BoutWinner::First},
        {"koka_decides_last", "0011 ", "0010 ", BoutWinner::First},
        {"yuko_before_koka", "0101 ", "0110 ", BoutWinner::Second},
        {"ippon_before_everything", "1000 ", "0999 ", BoutWinner::First},
        {"two_waza_ari", "0200 ", "0100 ", BoutWinner::First},
        {"equal_counts_different_codes", "0010H", "0010 ", BoutWinner::None},
        {"nothing_with_h_against_nothing", "0000H", "0000 ", BoutWinner::None},
        {"equal_counts_w_mark", "0100W", "0100 ", BoutWinner::None},
        {"penalty_digit_takes_no_part", "00101", "0011 ", BoutWinner::Second},
        {"both_blank", "     ", "", BoutWinner::None},
        {"blank_against_waza_ari", "", "0100 ", BoutWinner::Second},
        {"single_digit_against_blank", "1", "", BoutWinner::First},
        {"four_characters_against_five", "0100", "0100 ", BoutWinner::None},
    };
    for (const WinnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = Score_Combat::fromField(QString::fromLatin1(c.first));
        const auto b = Score_Combat::fromField(QString::fromLatin1(c.second));
        EXPECT_EQ(Score_Combat::boutWinner(a, b), c.winner);
        // Swapping the two scores must swap the winner, with None staying None, so each case is
        // checked both ways.
        const BoutWinner swapped = c.winner == BoutWinner::First    ? BoutWinner::Second
                                   : c.winner == BoutWinner::Second ? BoutWinner::First
                                                                    : BoutWinner::None;
        EXPECT_EQ(Score_Combat::boutWinner(b, a), swapped);
    }
}

}  // namespace

// What an operator types into a counter box: a count is one digit from 0 to
// 9, blanks around it aside; the score text of five boxes takes each count's
// digit and leaves a box that holds none as it stands, for Validation to
// refuse it.
TEST(ScoreCombat, ACountTypedIntoABoxIsOneDigit)
{
    // Only one ASCII digit, with blanks around it allowed, gives a count. An empty or blank box,
    // "10", "-1" and any other character give none.
    const struct {
        const char* typed;
        std::optional<int> count;
    } counts[] = {{"0", 0}, {"7", 7}, {" 3 ", 3}, {"9", 9}, {"", std::nullopt}, {" ", std::nullopt},
                  {"10", std::nullopt}, {"-1", std::nullopt}, {"a", std::nullopt}, {"٣", std::nullopt}};
    for (const auto& c : counts)
        EXPECT_EQ(common::Score_Combat::typedCount(QString::fromUtf8(c.typed)), c.count) << c.typed;

    // joinTyped trims " 1" to its digit and keeps "x" and "H" as typed. The empty box adds
    // nothing, which gives "10xH".
    const std::array<QString, 5> boxes{" 1", "0", "x", "", "H"};
    EXPECT_EQ(common::Score_Combat::joinTyped(boxes), QStringLiteral("10xH"));
    // refusedTypedCount gives the index of the first flagged box whose text is not a count, or -1
    // if there is none. With box 2 unflagged, the empty box 3 is the first; with every box
    // flagged, "x" at 2 is.
    EXPECT_EQ(common::Score_Combat::refusedTypedCount(boxes, {true, true, false, true, true}), 3)
        << "a box not typed into is not the operator's";
    EXPECT_EQ(common::Score_Combat::refusedTypedCount(boxes, {true, true, true, true, true}), 2);
    // Boxes 0 and 1 hold counts, and "H" in the fifth box is not checked as a count, so no box is
    // refused.
    EXPECT_EQ(common::Score_Combat::refusedTypedCount(boxes, {true, true, false, false, true}), -1)
        << "the code is Validation's own test";
}
