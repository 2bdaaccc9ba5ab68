#pragma once
// A title line of a printed page (the competition's title, its date and
// place, or a heading that carries them) kept whole inside the page's width,
// however long the operator typed it: it prints at its own size when it
// fits, else smaller; once it is down to half its size it may also break at
// its blanks onto a second line, and so on, as long as its lines take no
// more height than its one line at its own size, so that nothing under it
// moves. Only a line too long even at kSmallestSize breaks onto as many
// lines of that size as it needs. A word wider than the width breaks
// anywhere.
//
// Plain functions on one canvas; the font size is put back afterwards.
// One UI thread.

#include "platform/print/page_canvas.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace common {

class TitleLine {
public:
    // Points; the smallest size a title is printed at.
    static constexpr double kSmallestSize = 4;

    struct Fitted {
        double size = 0;    // points
        QStringList lines;  // one or more, none wider than the width
    };

    // How `text` prints within `width` scale units from the canvas's font
    // size. Trailing blanks (a title file may store them) are neither
    // measured nor printed. An empty text is one empty line.
    static Fitted fit(platform::PageCanvas& canvas, const QString& text, double width);

    // Prints `text` centred on `centre` from the current y, fitted to
    // `width`, then moves the position to the left edge under it: one line
    // of the canvas's own size lower, or under its last line when it took
    // more.
    static void printCentred(platform::PageCanvas& canvas, const QString& text, double centre, double width);

    // The same, each line starting at `left`.
    static void printFrom(platform::PageCanvas& canvas, const QString& text, double left, double width);

private:
    static void printLines(platform::PageCanvas& canvas, const QString& text, double width,
                           const std::function<double(double lineWidth)>& xOf);
};

}  // namespace common
