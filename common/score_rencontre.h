#pragma once
// Score_Rencontre: a team's result in one encounter, stored where a fight's
// Score_Combat would stand (the winning team's in Score1, the losing team's in
// Score2, or each team's own pool cell): its bout victories, the letter "v",
// its bout points, as 4v27. An encounter level on both, decided by one more
// bout, marks the team that won that bout with a "+" after its points
// (3v30+): the deciding bout is its decision, never a bout won, so a reader
// that knows no mark reads the same victories and points.
//
// A plain value holding the text. A text longer than the five-character field
// (ten victories and 100 points) is kept whole in memory and cut only in the
// stored form. Copyable, no shared state, usable from any thread.

#include "common/score_combat.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace common {

class Score_Rencontre {
public:
    // A blank field: no encounter recorded.
    Score_Rencontre() = default;

    // Written after the points of the team that won the deciding bout.
    static constexpr char16_t kDecidedMark = u'+';

    // The text of a team's totals, with the mark when `decided`.
    // Preconditions: victories >= 0, points >= 0.
    static Score_Rencontre fromTotals(int victories, int points, bool decided = false)
    {
        return Score_Rencontre(QString::number(victories) + QLatin1Char('v') + QString::number(points)
                               + (decided ? QString(QChar(kDecidedMark)) : QString()));
    }

    // The result stored in a score field; same reading as a Score_Combat field
    // (five characters at most, NULs as blanks, padding dropped).
    static Score_Rencontre fromField(const QString& field)
    {
        return Score_Rencontre(Score_Combat::fromField(field).text());
    }

    const QString& text() const { return text_; }

    // The exact stored form: the first five characters, padded with blanks.
    // Its fifth character, when there is one, is a digit of the points or the
    // mark, so an encounter result never reads as a W or X decision mark
    // (seven bouts make at most 7v70, one character short of the field).
    QString field() const { return text_.leftJustified(Score_Combat::kFieldWidth, QLatin1Char(' '), true); }

    bool isBlank() const { return text_.isEmpty(); }

    // The team won the deciding bout of a level encounter.
    bool decided() const { return text_.endsWith(QChar(kDecidedMark)); }

    // The winner of an encounter of two teams with these bouts won and
    // points, `decided` the team that won its deciding bout: more bouts won,
    // or as many and more points, or, level on both, the deciding bout's
    // winner; nothing when none decides. 0 the first team, 1 the second. The
    // one rule wherever an encounter's winner is counted (the score sheet,
    // the pool's ranking, every reader of a team pool).
    static std::optional<int> winner(const std::array<int, 2>& victories, const std::array<int, 2>& points,
                                     std::optional<int> decided)
    {
        if (victories[0] != victories[1])
            return victories[0] > victories[1] ? 0 : 1;
        if (points[0] != points[1])
            return points[0] > points[1] ? 0 : 1;
        return decided;
    }

    // The deciding bout's winner as two teams' results mark it: 0 or 1,
    // nothing when neither is marked, or both.
    static std::optional<int> decidedSide(const Score_Rencontre& first, const Score_Rencontre& second)
    {
        if (first.decided() == second.decided())
            return std::nullopt;
        return first.decided() ? 0 : 1;
    }

    friend bool operator==(const Score_Rencontre&, const Score_Rencontre&) = default;

private:
    explicit Score_Rencontre(QString text) : text_(std::move(text)) {}

    QString text_;
};

}  // namespace common
