#pragma once
// The scoreboard's layout: every control's place, size and font size in a
// board of 12105 x 8955 twips, scaled to the main window's size (places and
// widths by the width, tops and heights by the height, font sizes by the
// smaller of the two, so that a wide display does not push a text out of
// its box), every control kept inside the board, the room each text may
// take, and the penalty bars laid over the score cells. In the scoring view
// the names stand over the codes, left of the cells, instead of across them.
//
// Plain values; no state.

#include <QString>

#include <array>
#include <vector>

namespace tableau {

struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const TwipRect&) const = default;
};

struct ScoreboardControl {
    QString name;         // as "Label4(5)"
    TwipRect rect;        // in twips
    QString font;         // empty for shapes and pictures
    double pointSize = 0;
    bool bold = false;
    bool sizedToText = false;
    // Where its text may stand: its own box, or for a label sized to its
    // text the room up to the next control (which it must not run into).
    TwipRect room;
    bool rightAligned = false;  // its text ends at the room's right edge
};

class ScoreboardLayout {
public:
    static constexpr double kReferenceWidth = 12105;
    static constexpr double kReferenceHeight = 8955;

    // Presentation: the large names across the board; Scoring: the cells
    // shown, each name over its code left of its row.
    enum class View { Presentation, Scoring };

    // The reference controls, scaled to a board of width x height twips.
    static std::vector<ScoreboardControl> scaled(double width, double height, View view = View::Presentation);
    // One control by name; precondition: the name is in the table.
    static ScoreboardControl control(const std::vector<ScoreboardControl>& controls, const QString& name);
    // The eight penalty bars over the scaled cells: bar i lies along the top
    // of cell i + 4 (i < 4) or i - 4, as wide as it and a twelfth as high.
    static std::array<TwipRect, 8> bars(const std::vector<ScoreboardControl>& controls);
};

}  // namespace tableau
