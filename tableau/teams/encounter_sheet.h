#pragma once
// The score sheet of one team encounter as values: the two team names, up to
// seven bout rows (weight label, fighter and score on each side) and the
// totals the sheet recounts at every change.
//
// Side 0 is team 1 (left, the coloured competitor), side 1 team 2 (right,
// white). Rows are numbered 1 to 7 as on the sheet; rows from the team size
// on are hidden and stay empty.
//
// A bout's winner is the side whose score has the larger value (first four
// characters: digits read, blanks skipped); equal values give no victory, so
// 0010H against 0010 is no victory. The winner gains bout points by the
// sheet's own table (boutPoints). Plain values; any thread.

#include <QString>

#include <array>
#include <optional>

namespace tableau {

inline constexpr int kEncounterRows = 7;

struct EncounterTotals {
    std::array<int, 2> victories{};
    std::array<int, 2> points{};

    friend bool operator==(const EncounterTotals&, const EncounterTotals&) = default;
};

// The points a bout's winner with score `winner` gets against `loser`:
// 10 for an ippon or two waza-ari, 7 for a waza-ari count the loser lacks,
// 5 for yuko, 3 for koka, else 0.
int boutPoints(const QString& winner, const QString& loser);

// The value of a score box: the number formed by its first four characters.
int scoreValue(const QString& box);

struct EncounterSheet {
    struct Row {
        std::array<QString, 2> weight;
        std::array<QString, 2> fighter;
        std::array<QString, 2> score;
        // The fighter's row in Combattants1; 0 when the sheet was not read
        // from it (the fighter is then found by name).
        std::array<qint64, 2> id{};
    };

    std::array<QString, 2> teams;
    int tailleEquipe = 0;  // bouts plus one (gTailleEquipe)
    std::array<Row, kEncounterRows + 1> rows{};  // rows[1] to rows[7]; rows[0] unused

    // Rows shown: 1 to tailleEquipe - 1, at most 7.
    int boutCount() const;
    bool rowShown(int r) const { return r >= 1 && r <= boutCount(); }
    // Bout r has a fighter on each side: only such a bout is fought and
    // scored.
    bool boutPaired(int r) const;

    // Victories and points of both teams over all seven rows.
    EncounterTotals recount() const;

    // Both teams named: each lined up a fighter. Only such a sheet is saved.
    bool bothTeamsNamed() const;

    // Bout r holds a result: one side's score is worth more than the other's.
    bool boutDecided(int r) const;
};

// The encounter's winner: more victories, or equal victories and more
// points; nothing when both are equal. 0 for team 1, 1 for team 2.
std::optional<int> encounterWinner(const EncounterTotals& totals);

}  // namespace tableau
