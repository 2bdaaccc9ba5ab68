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
// sheet's own table (boutPoints).
//
// A bout with a fighter on one side only is won by default by the present
// fighter (fusen-gachi): his score is an ippon, 1000, so it counts one bout
// won and 10 points as any ippon does, and is stored so. The operator can
// take it back (the fighter cannot fight): his score is then 0000, no bout
// won. The empty side has no score. A bout with both sides empty is no bout.
//
// An encounter whose bouts are all fought and which stays level on
// victories and points is decided by one more bout, at a weight drawn by
// lot, between the two fighters of that weight's bout (the deciding bout).
// It never overwrites the bout of that weight, and it counts as the
// encounter's decision, not as a bout won.
//
// A bout between two present fighters is fought once a score box of it
// holds a score (the other, left empty, scores nothing); an empty box is no
// result (never "0000"). An encounter is
// decided only when no such bout is left unfought, or when the bouts left
// cannot change who wins (the other team winning every one of them by
// ippon would still lose); until then it has no winner. Plain values; any
// thread.

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace tableau {

inline constexpr int kEncounterRows = 7;

struct EncounterTotals {
    std::array<int, 2> victories{};
    std::array<int, 2> points{};
    // The side that won the deciding bout of a level encounter; nothing when
    // the bouts decide, or when no deciding bout was won.
    std::optional<int> decided;

    friend bool operator==(const EncounterTotals&, const EncounterTotals&) = default;
};

// The points a bout's winner with score `winner` gets against `loser`:
// 10 for an ippon or two waza-ari, 7 for a waza-ari count the loser lacks,
// 5 for yuko, 3 for koka, else 0.
int boutPoints(const QString& winner, const QString& loser);

// The value of a score box: the number formed by its first four characters.
int scoreValue(const QString& box);

// The present fighter's score in a bout with an empty side: won by default
// (an ippon), or taken back.
inline const QString kDefaultWinScore = QStringLiteral("1000");
inline const QString kDefaultTakenBackScore = QStringLiteral("0000");

struct EncounterSheet {
    struct Row {
        std::array<QString, 2> weight;
        std::array<QString, 2> fighter;
        std::array<QString, 2> score;
        // The fighter's row in Combattants1; 0 when the sheet was not read
        // from it (the fighter is then found by name).
        std::array<qint64, 2> id{};
    };

    // The deciding bout: the bout whose weight was drawn (0: none yet) and
    // the two scores it was fought to; its fighters are that bout's.
    struct Decider {
        int row = 0;
        std::array<QString, 2> score;
    };

    std::array<QString, 2> teams;
    int tailleEquipe = 0;  // bouts plus one (gTailleEquipe)
    std::array<Row, kEncounterRows + 1> rows{};  // rows[1] to rows[7]; rows[0] unused
    Decider decider;

    // Rows shown: 1 to tailleEquipe - 1, at most 7.
    int boutCount() const;
    bool rowShown(int r) const { return r >= 1 && r <= boutCount(); }
    // Bout r has a fighter on each side: only such a bout is fought on the
    // scoreboard and typed into.
    bool boutPaired(int r) const;
    // The side of the only fighter of shown bout r; nothing when both sides
    // or neither have one.
    std::optional<int> presentSide(int r) const;
    // Shown bout r with one side empty whose present fighter keeps his win.
    bool wonByDefault(int r) const;

    // Every bout with an empty side scored as the rule above: the present
    // fighter's score the default win unless it holds a score worth
    // nothing (taken back), the empty side's none.
    void settleDefaultWins();

    // Victories and points of both teams over all seven rows, and the
    // deciding bout's winner while the encounter needs one.
    EncounterTotals recount() const;

    // Every shown bout with two fighters is fought, and the victories and
    // points are level: only the deciding bout decides.
    bool needsDecider() const;
    // The deciding bout's weight is one of a bout with two fighters.
    bool deciderDrawn() const;

    // Both teams named: each lined up a fighter. Only such a sheet is saved.
    bool bothTeamsNamed() const;

    // Bout r was fought to a result: two fighters, one side's score worth
    // more than the other's.
    bool boutDecided(int r) const;

    // Shown bout r has its two fighters and is not fought yet: both its
    // score boxes are empty.
    bool boutUnfought(int r) const;
    // The shown bouts not fought yet, in bout order.
    QList<int> unfoughtBouts() const;

    // The encounter's winner once it is decided (0 team 1, 1 team 2):
    // every bout fought and encounterWinner(recount()) gives one, or the
    // bouts left could not change who wins. Nothing otherwise: the bouts
    // left may still change it, or it is level and waits for its deciding
    // bout. What a save hands on, and nothing else.
    std::optional<int> winner() const;
};

// The encounter's winner: more victories, or equal victories and more
// points, or, both equal, the winner of the deciding bout; nothing when
// none decides. 0 for team 1, 1 for team 2. The one rule wherever an
// encounter's winner is counted (the sheet, the pool's ranking).
std::optional<int> encounterWinner(const EncounterTotals& totals);

// The deciding bout's winner as the two teams' stored results (4v27,
// 3v30+) mark it: 0 or 1, nothing when neither is marked.
std::optional<int> decidedSide(const QString& result1, const QString& result2);

}  // namespace tableau
