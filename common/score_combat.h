#pragma once
// Score_Combat: one competitor's score in one fight, as it is stored in the
// five-character score fields of draw records, pool tables and team tables:
// the counts of ippon, waza-ari, yuko and koka, one digit each, then the
// competitor's own Code_Decision.
//
// A plain value holding the score's text (at most the five stored characters,
// trailing blanks dropped, NULs read as blanks). Readers meet fields the draw
// left blank, texts typed by the operator and team results in the same fields,
// so every accessor reads the text as it stands and never fails.
// Copyable, no shared state, usable from any thread.

#include "common/code_decision.h"
#include "platform/result.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace common {

// Which competitor a comparison of two scores names as the bout's winner.
enum class BoutWinner { None, First, Second };

class Score_Combat {
public:
    // Width of every stored score field.
    static constexpr int kFieldWidth = 5;
    // Position (0-based) of the Code_Decision in the text.
    static constexpr int kCodePosition = 4;
    // Largest count a position of the text has room for.
    static constexpr int kMaxCount = 9;

    // A blank field: nothing recorded (a node reached by a bye, an unplayed fight).
    Score_Combat() = default;

    // "0000 ": nothing scored, no penalty; where result entry starts.
    static Score_Combat emptyScore();

    // The score stored in a field (or a cell): characters after the fifth are
    // dropped as a five-character field drops them, NULs read as blanks.
    static Score_Combat fromField(const QString& field);

    // The score built from a competitor's four counts and own code, as the
    // scoreboard and the result dialogs join their cells. Refuses a count
    // outside 0..9 and the code Other: such a text would not fit the field, and
    // cutting it would lose or shift the code.
    static platform::Result<Score_Combat> fromCounts(int ippon, int wazaAri, int yuko, int koka,
                                                     Code_Decision code);

    // The text without its trailing blanks ("0000" for "0000 ").
    const QString& text() const { return text_; }

    // The exact stored form: five characters, padded with blanks.
    QString field() const;

    // True when the field holds nothing but blanks (or NULs).
    bool isBlank() const { return text_.isEmpty(); }

    // The count at one position: the digit's value; a blank, a letter or a
    // missing character counts 0.
    int ippon() const { return digitAt(0); }
    int wazaAri() const { return digitAt(1); }
    int yuko() const { return digitAt(2); }
    int koka() const { return digitAt(3); }

    // The fifth character as stored; a blank when the text is shorter.
    QChar codeCharacter() const;
    // The fifth character as a code; None when the text is shorter.
    Code_Decision code() const { return codeFromCharacter(codeCharacter()); }

    // In a loser's score, W and X mean the winner's node gets no link to it.
    bool withholdsLink() const;

    // The number formed by the first four characters: digits read from the
    // start, blanks skipped wherever they stand, reading stopping at any other
    // character (no digit gives 0). With one digit a count this is
    // ippon x 1000 + waza-ari x 100 + yuko x 10 + koka.
    int value() const;

    // The count an operator typed into a counter box of a result dialog: one
    // digit from 0 to kMaxCount, blanks around it allowed; nothing for any
    // other text (empty, a letter, a sign, two digits), which has no place in
    // a score.
    static std::optional<int> typedCount(const QString& box);

    // The score text of a dialog's five boxes as typed (I, W, Y, K, then the
    // code): each count the digit typedCount reads in its box, a box that
    // holds none as it stands (Validation refuses it), the code as typed.
    static QString joinTyped(const std::array<QString, kFieldWidth>& boxes);

    // The boxes with each count box that typedCount reads holding its digit
    // alone (" 1 " gives "1"), so that the count keeps its own place when
    // the boxes are joined; the other boxes as they stand.
    static std::array<QString, kFieldWidth> settledCounts(std::array<QString, kFieldWidth> boxes);

    // The first count box (0 to 3) among those `typed` into whose text
    // typedCount refuses; -1 when every typed count is one.
    static int refusedTypedCount(const std::array<QString, kFieldWidth>& boxes,
                                 const std::array<bool, kFieldWidth>& typed);

    // The bout's winner between two scores: the larger value wins, equal values
    // give no winner whatever the fifth characters.
    static BoutWinner boutWinner(const Score_Combat& first, const Score_Combat& second);

    friend bool operator==(const Score_Combat&, const Score_Combat&) = default;

private:
    explicit Score_Combat(QString text) : text_(std::move(text)) {}
    int digitAt(int position) const;

    QString text_;
};

}  // namespace common
