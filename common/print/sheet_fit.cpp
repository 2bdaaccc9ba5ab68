/*
 * Fits one text into a given width by lowering the canvas's font size in half-point steps, then
 * prints it at that size. sizeFor measures at each size and puts the canvas's own size back before
 * returning. Each printer saves the size, prints at the fitted size and then restores it.
 */
#include "common/print/sheet_fit.h"

#include <algorithm>

namespace common::sheet_fit {

double sizeFor(platform::PageCanvas& canvas, const QString& text, double width)
{
    // Trailing blanks, the padding of a stored field, print nothing.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    const QString shown = text.left(end);
    const double own = canvas.font().size;
    double size = own;
    // This loop stops at the first size that fits. For a canvas at 10 whose text fits at 8.5, it
    // tries 10, 9.5, 9 and then 8.5.
    while (size > kSmallestSize) {
        canvas.setFontSize(size);
        if (canvas.textWidth(shown) <= width)
            break;
        size -= 0.5;
    }
    canvas.setFontSize(own);
    // The last step can drop under the floor. For a canvas at 4.2, the sizes 4.2 and 3.7 do not
    // fit and the loop stops at 3.2, so 3.5 is returned.
    return std::max(size, kSmallestSize);
}

void print(platform::PageCanvas& canvas, double x, double y, const QString& text, double width)
{
    const double own = canvas.font().size;
    canvas.setFontSize(sizeFor(canvas, text, width));
    canvas.setCurrentX(x);
    canvas.setCurrentY(y);
    canvas.print(text);
    canvas.setFontSize(own);
}

void printOnLine(platform::PageCanvas& canvas, double x, const QString& text, double width, platform::PrintEnd end)
{
    const double own = canvas.font().size;
    canvas.setFontSize(sizeFor(canvas, text, width));
    canvas.setCurrentX(x);
    canvas.print(text, end);
    canvas.setFontSize(own);
}

void printCentred(platform::PageCanvas& canvas, double centre, double y, const QString& text, double width)
{
    const double own = canvas.font().size;
    canvas.setFontSize(sizeFor(canvas, text, width));
    // The width is measured after the fitted size is set, so the text is centred at the size it
    // prints at.
    canvas.setCurrentX(centre - canvas.textWidth(text) / 2);
    canvas.setCurrentY(y);
    canvas.print(text);
    canvas.setFontSize(own);
}

}  // namespace common::sheet_fit
