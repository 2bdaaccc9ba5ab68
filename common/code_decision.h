#pragma once
// Code_Decision: the fifth character of a fight score, the competitor's own
// penalty or decision. Each enumerator's value is the character stored for it,
// so the enum and the stored form never drift apart.
//
// Plain values and free functions; no state, usable from any thread.

#include <QChar>
#include <QString>

#include <optional>

namespace common {

enum class Code_Decision : char {
    None = ' ',               // no penalty, no decision (also: no fifth character)
    Shido = '1',              // gives the opponent a koka
    Chui = '2',               // gives the opponent a yuko
    Keikoku = '3',            // gives the opponent a waza-ari
    HansokuMake = '4',        // gives the opponent an ippon
    DirectHansokuMake = 'H',  // decisions H, A, F, M move nothing on the board
    Abandon = 'A',
    Forfeit = 'F',
    Medical = 'M',
    DecisionB = 'B',          // typed in the result dialogs
    NoLinkW = 'W',            // in a loser's score: the winner's node gets no link to it
    NoLinkX = 'X',            // same mark as W
    LetterK = 'K',            // written by no writer, but tested by the grade-points rule
    LetterS = 'S',            // written by no writer, listed by a refusal message
    LetterC = 'C',            // written by no writer, listed by a refusal message
    Other = '?',              // any other character; the score keeps the character itself
};

// The code a stored fifth character stands for. A blank and a NUL (a field the
// draw left unwritten) are None. Letters are matched exactly, upper case only,
// as the dialogs compare them; anything unlisted is Other.
Code_Decision codeFromCharacter(QChar c);

// The character stored for a code; a blank for None. Precondition: code is not Other.
QChar characterOf(Code_Decision code);

// The four scores of a fight, in the order of the score text.
enum class ScoreKind { Ippon, WazaAri, Yuko, Koka };

// The score a penalty moves to the opponent on the board and in the result
// dialogs: 1 koka, 2 yuko, 3 waza-ari, 4 ippon; nothing for any other code.
std::optional<ScoreKind> scoreGivenToOpponent(Code_Decision code);

// The decisions a competitor loses his fight by, whatever the scores: H
// (direct hansoku-make), A (abandon), F (forfeit) and M (medical), the codes
// the board steps to after 4. Where the program itself gives a bout its
// winner (a pool bout), such a code on one side gives it to the other.
bool losesByDecision(Code_Decision code);

// Word of the penalized competitor's statistics row ("Shido" ... "Medi") for
// the codes the scoreboard writes; empty for the others.
QString statisticsWord(Code_Decision code);

// Word of the opponent's statistics row for a penalty: the score it gives
// ("Koka", "Yuko", "Waza", "Ippon"), and "Ippon" for H, A, F and M, although
// these move nothing on the board; empty for the other codes.
QString opponentStatisticsWord(Code_Decision code);

// The two sequences in which the penalty cells step their code.
enum class CodeSequence {
    Scoreboard,    // " ", 1, 2, 3, 4, H, A, F, M
    ResultDialog,  // " ", 1, 2, 3, 4, H, A
};

// One step forwards or backwards in a sequence. The ends hold (forwards from
// the last code keeps it, backwards from None keeps None); a code that is not
// in the sequence is left as it is.
Code_Decision nextCode(Code_Decision code, CodeSequence sequence);
Code_Decision previousCode(Code_Decision code, CodeSequence sequence);

}  // namespace common
