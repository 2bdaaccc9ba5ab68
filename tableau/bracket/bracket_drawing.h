#pragma once
// The picture of a bracket (the window Form8) on a page canvas: the class
// and the mat at the top in millimetres, then, on a scale of 80 units across
// and 130 down, the lines from the first drawn level to the winner's box and
// the name of each node on its line, alternately cyan and black.
//
// At most 32 competitors' worth of sheet 1 is drawn: from the level-1 nodes
// above 16 competitors, from the level-2 nodes otherwise. Reads the draw
// file, writes nothing; the count is a local value.
//
// Plain function; one UI thread.

#include "common/draw_file.h"
#include "platform/print/page_canvas.h"
#include "platform/result.h"

#include <QString>

namespace tableau {

// Draws the picture of the open bracket of `nbCombattants` competitors of
// the class captioned `poidsCategorie`. Error: the header record cannot be
// read (nothing is drawn then).
platform::Status drawBracket(platform::PageCanvas& canvas, const common::DrawFile& file, int nbCombattants,
                             const QString& poidsCategorie);

}  // namespace tableau
