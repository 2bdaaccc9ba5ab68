/*
 * Maps a score's fifth character to Code_Decision and back, and gives each code its effect on the
 * board, its statistics words and its steps. codeFromCharacter matches against kKnownCodes.
 * nextCode and previousCode find a code's index in the chosen sequence and move one place within
 * it. The remaining functions are plain switches over the enum.
 */
#include "common/code_decision.h"

#include <array>
#include <span>

namespace common {

namespace {

// Every enumerator except Other; a character that matches none of them reads as Other.
constexpr std::array kKnownCodes{
    Code_Decision::None,        Code_Decision::Shido,          Code_Decision::Chui,
    Code_Decision::Keikoku,     Code_Decision::HansokuMake,    Code_Decision::DirectHansokuMake,
    Code_Decision::Abandon,     Code_Decision::Forfeit,        Code_Decision::Medical,
    Code_Decision::DecisionB,   Code_Decision::NoLinkW,        Code_Decision::NoLinkX,
    Code_Decision::LetterK,     Code_Decision::LetterS,        Code_Decision::LetterC,
};

constexpr std::array kScoreboardSequence{
    Code_Decision::None,        Code_Decision::Shido,   Code_Decision::Chui,
    Code_Decision::Keikoku,     Code_Decision::HansokuMake,
    Code_Decision::DirectHansokuMake, Code_Decision::Abandon,
    Code_Decision::Forfeit,     Code_Decision::Medical,
};

// F and M are absent here, so in the result dialog nextCode and previousCode leave them as they
// are.
constexpr std::array kResultDialogSequence{
    Code_Decision::None,        Code_Decision::Shido,   Code_Decision::Chui,
    Code_Decision::Keikoku,     Code_Decision::HansokuMake,
    Code_Decision::DirectHansokuMake, Code_Decision::Abandon,
};

std::span<const Code_Decision> sequenceOf(CodeSequence sequence)
{
    // Any value other than Scoreboard gets the result-dialog sequence.
    if (sequence == CodeSequence::Scoreboard)
        return kScoreboardSequence;
    return kResultDialogSequence;
}

// Position of code in the sequence, or -1 when it is not there.
int indexIn(std::span<const Code_Decision> sequence, Code_Decision code)
{
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        if (sequence[i] == code)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

Code_Decision codeFromCharacter(QChar c)
{
    // No enumerator has the value NUL, so it is mapped by hand; a blank reaches None through the
    // list.
    if (c == QChar(u'\0'))
        return Code_Decision::None;
    for (Code_Decision code : kKnownCodes) {
        // The comparison is exact, so a lower-case 'h' is Other.
        if (c == QChar(static_cast<char>(code)))
            return code;
    }
    return Code_Decision::Other;
}

QChar characterOf(Code_Decision code)
{
    // For Other this gives '?', not the character the score held.
    return QChar(static_cast<char>(code));
}

std::optional<ScoreKind> scoreGivenToOpponent(Code_Decision code)
{
    switch (code) {
    case Code_Decision::Shido: return ScoreKind::Koka;
    case Code_Decision::Chui: return ScoreKind::Yuko;
    case Code_Decision::Keikoku: return ScoreKind::WazaAri;
    case Code_Decision::HansokuMake: return ScoreKind::Ippon;
    default: return std::nullopt;
    }
}

bool losesByDecision(Code_Decision code)
{
    switch (code) {
    case Code_Decision::DirectHansokuMake:
    case Code_Decision::Abandon:
    case Code_Decision::Forfeit:
    case Code_Decision::Medical: return true;
    default: return false;
    }
}

QString statisticsWord(Code_Decision code)
{
    switch (code) {
    case Code_Decision::Shido: return QStringLiteral("Shido");
    case Code_Decision::Chui: return QStringLiteral("Chui");
    case Code_Decision::Keikoku: return QStringLiteral("Keik");
    case Code_Decision::HansokuMake: return QStringLiteral("Hans");
    // The words are the scoreboard codes' only; B, W, X, K, S, C and Other give an empty string.
    case Code_Decision::DirectHansokuMake: return QStringLiteral("Dir.");
    case Code_Decision::Abandon: return QStringLiteral("Aban");
    case Code_Decision::Forfeit: return QStringLiteral("Forf");
    case Code_Decision::Medical: return QStringLiteral("Medi");
    default: return QString();
    }
}

QString opponentStatisticsWord(Code_Decision code)
{
    switch (code) {
    case Code_Decision::Shido: return QStringLiteral("Koka");
    case Code_Decision::Chui: return QStringLiteral("Yuko");
    case Code_Decision::Keikoku: return QStringLiteral("Waza");
    case Code_Decision::HansokuMake:
    case Code_Decision::DirectHansokuMake:
    case Code_Decision::Abandon:
    case Code_Decision::Forfeit:
    case Code_Decision::Medical: return QStringLiteral("Ippon");
    default: return QString();
    }
}

Code_Decision nextCode(Code_Decision code, CodeSequence sequence)
{
    const auto codes = sequenceOf(sequence);
    const int i = indexIn(codes, code);
    // Example in the scoreboard sequence: Medical is at index 8, the last, so it stays Medical.
    // DecisionB is not found (-1), so it stays DecisionB.
    if (i < 0 || i + 1 >= static_cast<int>(codes.size()))
        return code;
    return codes[static_cast<std::size_t>(i + 1)];
}

Code_Decision previousCode(Code_Decision code, CodeSequence sequence)
{
    const auto codes = sequenceOf(sequence);
    const int i = indexIn(codes, code);
    // Index 0 (None) and -1 (not found) both keep the code; previousCode(Shido) gives None.
    if (i <= 0)
        return code;
    return codes[static_cast<std::size_t>(i - 1)];
}

}  // namespace common
