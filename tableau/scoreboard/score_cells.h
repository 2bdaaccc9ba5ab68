#pragma once
// The scoreboard's score and penalty cells: for each competitor the counts of
// ippon, waza-ari, yuko and koka and one penalty or decision code, with the
// eight penalty bars over the cells and the colours that show which cells
// count.
//
// Cell numbering as on the board: cells 0..3 are the white competitor's
// ippon, waza-ari, yuko and koka, cells 4..7 the coloured competitor's;
// penalty 0 is the coloured competitor's, penalty 1 the white one's. Bars 0..3
// lie over cells 4..7, bars 4..7 over cells 0..3.
//
// Counts stay within 0 to 9 on every path, so a competitor's score text is
// always five characters. Colours are Windows values (red in the low byte).
// A plain value; one UI thread.

#include <QChar>
#include <QString>

#include <array>

namespace tableau {

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

class ScoreCells {
public:
    static constexpr int kCellCount = 8;
    static constexpr int kMaxCount = 9;

    // Colours of the board.
    static constexpr unsigned kBlack = 0x000000;
    static constexpr unsigned kWhite = 0xFFFFFF;
    static constexpr unsigned kRed = 0x0000FF;
    static constexpr unsigned kGreen = 0x00FF00;
    static constexpr unsigned kCyan = 0xFFFF00;
    static constexpr std::array<unsigned, 4> kBarColours{0xFF80FF, 0xFF00FF, 0xC000C0, 0x800080};

    struct Bar {
        bool shown = false;
        unsigned colour = kBlack;
        bool operator==(const Bar&) const = default;
    };

    // What a penalty step did, for its statistics rows.
    struct PenaltyStep {
        bool stepped = false;    // the cell held one of the nine codes and the button acts
        int stepCode = 0;        // the opponent row's action code: 112..115, 101 or 0
        QChar newCode = QLatin1Char(' ');
    };

    // Opening: all counts 0, penalties blank, bars hidden; the bars black
    // with penalties shown, else in the reference colours.
    void reset(bool penaliteShown);

    // The stored scores split into the cells: s1 the coloured competitor's,
    // s2 the white one's. A character below "0" or past the end shows 0, a
    // letter above "9" counts 0 too (the cell holds a count); a blank or
    // missing fifth character shows " ".
    void setFromScores(const QString& s1, const QString& s2);

    int count(int cell) const { return counts_.at(std::size_t(cell)); }
    void setCount(int cell, int value);
    QChar penalty(int index) const { return penalties_.at(std::size_t(index)); }
    const Bar& bar(int index) const { return bars_.at(std::size_t(index)); }

    // Label4_MouseDown: left adds one, right takes one away; counts stay in 0..9.
    // Returns whether the button acts (the middle button does nothing).
    bool clickScore(int cell, MouseButton button);
    // Label8_MouseDown: one step of the penalty cycle with its points and bars.
    PenaltyStep clickPenalty(int index, MouseButton button);

    // Score_Combat texts as the board builds them.
    QString colouredScore() const;
    QString whiteScore() const;

    // testPoint: a cell's text and back colours. A cell before its row's first
    // scored cell is black on black.
    struct CellLook {
        unsigned text = kBlack;
        unsigned back = kBlack;
        bool operator==(const CellLook&) const = default;
    };
    CellLook cellLook(int cell, unsigned couleurFond) const;
    // Text colour of a penalty cell: the competitor's colour with penalties
    // shown, black (unseen) otherwise.
    static unsigned penaltyTextColour(int index, bool penaliteShown, unsigned couleurFond);

private:
    void adjust(int cell, int delta);

    std::array<int, kCellCount> counts_{};
    std::array<QChar, 2> penalties_{QLatin1Char(' '), QLatin1Char(' ')};
    std::array<Bar, kCellCount> bars_{};
    unsigned bar1Colour_ = kBlack;  // Shape2(1)'s colour at opening
};

}  // namespace tableau
