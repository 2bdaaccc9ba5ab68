#pragma once
// Texts of the printed sheets kept inside their room: a long name or club is
// printed whole and smaller rather than cut or over its neighbour. The font
// size is lowered by half points, never below kSmallestSize, and put back
// after the text. Tableau's bracket, repechage and pool sheets and Enrolda's
// draw sheets fit their names through these, so a name prints alike on all.
//
// Free functions on one canvas; one UI thread.

#include "platform/print/page_canvas.h"

#include <QString>

namespace common::sheet_fit {

inline constexpr double kSmallestSize = 3.5;

// The size, from the canvas's own down, at which `text` is no wider than
// `width` (kSmallestSize when none is). Trailing blanks take no room.
double sizeFor(platform::PageCanvas& canvas, const QString& text, double width);

// Prints `text` with its top-left corner at (x, y) at the size that fits
// `width`, ending the line; the canvas's size is unchanged afterwards.
void print(platform::PageCanvas& canvas, double x, double y, const QString& text, double width);

// The same at x on the canvas's current line, ending as `end` says.
void printOnLine(platform::PageCanvas& canvas, double x, const QString& text, double width, platform::PrintEnd end);

// The same, centred on `centre`.
void printCentred(platform::PageCanvas& canvas, double centre, double y, const QString& text, double width);

}  // namespace common::sheet_fit
