/*
 * Checks the decision-code table. Each stored character must map to its code, to the score that
 * code gives the opponent, and to the statistics words of both rows. The penalty sequences must
 * step forward and back one code at a time. kCodes drives the first test, and each sequence case
 * lists its codes in forward order. A third test takes codes that lie outside a sequence, which
 * must stay unchanged.
 */
#include "common/code_decision.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using common::Code_Decision;
using common::CodeSequence;
using common::ScoreKind;

// One row of the table: the stored character, the code it reads as, the opponent's score (nullopt
// when it gives none) and the two statistics words, which are empty when the code has none.
struct CodeCase {
    const char* name;
    char16_t stored;
    Code_Decision code;
    std::optional<ScoreKind> opponentScore;
    const char* word;
    const char* opponentWord;
};

// Every code of the table with what it gives the opponent and the words of
// the two statistics rows.
const std::vector<CodeCase> kCodes = {
    {"blank", u' ', Code_Decision::None, std::nullopt, "", ""},
    {"nul", u'\0', Code_Decision::None, std::nullopt, "", ""},
    {"shido", u'1', Code_Decision::Shido, ScoreKind::Koka, "Shido", "Koka"},
    {"chui", u'2', Code_Decision::Chui, ScoreKind::Yuko, "Chui", "Yuko"},
    {"keikoku", u'3', Code_Decision::Keikoku, ScoreKind::WazaAri, "Keik", "Waza"},
    {"hansoku_make", u'4', Code_Decision::HansokuMake, ScoreKind::Ippon, "Hans", "Ippon"},
    {"direct_hansoku_make", u'H', Code_Decision::DirectHansokuMake, std::nullopt, "Dir.", "Ippon"},
    {"abandon", u'A', Code_Decision::Abandon, std::nullopt, "Aban", "Ippon"},
    {"forfeit", u'F', Code_Decision::Forfeit, std::nullopt, "Forf", "Ippon"},
    {"medical", u'M', Code_Decision::Medical, std::nullopt, "Medi", "Ippon"},
    {"decision_b", u'B', Code_Decision::DecisionB, std::nullopt, "", ""},
    {"no_link_w", u'W', Code_Decision::NoLinkW, std::nullopt, "", ""},
    {"no_link_x", u'X', Code_Decision::NoLinkX, std::nullopt, "", ""},
    {"letter_k", u'K', Code_Decision::LetterK, std::nullopt, "", ""},
    {"letter_s", u'S', Code_Decision::LetterS, std::nullopt, "", ""},
    {"letter_c", u'C', Code_Decision::LetterC, std::nullopt, "", ""},
    {"lower_case_h", u'h', Code_Decision::Other, std::nullopt, "", ""},
    {"lower_case_w", u'w', Code_Decision::Other, std::nullopt, "", ""},
    {"digit_5", u'5', Code_Decision::Other, std::nullopt, "", ""},
    {"digit_0", u'0', Code_Decision::Other, std::nullopt, "", ""},
    {"question_mark", u'?', Code_Decision::Other, std::nullopt, "", ""},
};

TEST(CodeDecision, EveryStoredCharacterReadsAsItsCode)
{
    for (const CodeCase& c : kCodes) {
        // The trace names the case in any failure, since every case runs inside the one test.
        SCOPED_TRACE(c.name);
        const Code_Decision code = common::codeFromCharacter(QChar(c.stored));
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(common::scoreGivenToOpponent(code), c.opponentScore);
        EXPECT_EQ(common::statisticsWord(code), QString::fromLatin1(c.word));
        EXPECT_EQ(common::opponentStatisticsWord(code), QString::fromLatin1(c.opponentWord));
        // The round trip is checked only where a code has one character. Other gathers several
        // characters, and nul shares None with the blank, so characterOf(None) is expected to give
        // the blank.
        if (code != Code_Decision::Other && c.stored != u'\0') {
            EXPECT_EQ(common::characterOf(code), QChar(c.stored));
        }
    }
}

struct SequenceCase {
    const char* name;
    CodeSequence sequence;
    std::vector<Code_Decision> forwardFromNone;  // every step forwards until it holds
};

TEST(CodeDecision, PenaltyCellsStepThroughTheirSequenceAndHoldAtTheEnds)
{
    const std::vector<SequenceCase> cases = {
        {"scoreboard", CodeSequence::Scoreboard,
         {Code_Decision::None, Code_Decision::Shido, Code_Decision::Chui, Code_Decision::Keikoku,
          Code_Decision::HansokuMake, Code_Decision::DirectHansokuMake, Code_Decision::Abandon,
          Code_Decision::Forfeit, Code_Decision::Medical}},
        {"result_dialog", CodeSequence::ResultDialog,
         {Code_Decision::None, Code_Decision::Shido, Code_Decision::Chui, Code_Decision::Keikoku,
          Code_Decision::HansokuMake, Code_Decision::DirectHansokuMake, Code_Decision::Abandon}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& seq = c.forwardFromNone;
        // Each adjacent pair is checked both ways: nextCode of element i gives element i+1, and
        // previousCode of element i+1 gives element i. For example, in the result dialog
        // nextCode(Keikoku) gives HansokuMake.
        for (std::size_t i = 0; i + 1 < seq.size(); ++i) {
            EXPECT_EQ(common::nextCode(seq[i], c.sequence), seq[i + 1]) << "forward from " << i;
            EXPECT_EQ(common::previousCode(seq[i + 1], c.sequence), seq[i]) << "backward to " << i;
        }
        // At the ends the code holds: nextCode of the last code (Medical on the scoreboard,
        // Abandon in the dialog) and previousCode of None both return their input.
        EXPECT_EQ(common::nextCode(seq.back(), c.sequence), seq.back());
        EXPECT_EQ(common::previousCode(Code_Decision::None, c.sequence), Code_Decision::None);
    }
}

TEST(CodeDecision, CodesOutsideASequenceAreLeftAsTheyAre)
{
    // Forfeit and Medical step on the scoreboard but not in the dialog, so they are left alone
    // only there. B, W, X and Other are checked on the scoreboard, and K in the dialog.
    const struct {
        const char* name;
        Code_Decision code;
        CodeSequence sequence;
    } cases[] = {
        {"B_scoreboard", Code_Decision::DecisionB, CodeSequence::Scoreboard},
        {"W_scoreboard", Code_Decision::NoLinkW, CodeSequence::Scoreboard},
        {"X_scoreboard", Code_Decision::NoLinkX, CodeSequence::Scoreboard},
        {"other_scoreboard", Code_Decision::Other, CodeSequence::Scoreboard},
        {"F_dialog", Code_Decision::Forfeit, CodeSequence::ResultDialog},
        {"M_dialog", Code_Decision::Medical, CodeSequence::ResultDialog},
        {"K_dialog", Code_Decision::LetterK, CodeSequence::ResultDialog},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::nextCode(c.code, c.sequence), c.code);
        EXPECT_EQ(common::previousCode(c.code, c.sequence), c.code);
    }
}

}  // namespace
