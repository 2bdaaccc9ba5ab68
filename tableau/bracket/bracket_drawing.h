#pragma once
// The picture of a bracket (the window Form8) on a page canvas: the class
// and the mat at the top in millimetres, then, on a scale of 80 units across
// and 130 down, the lines from the first drawn level to the winner's box and
// the name of each node on its line, alternately dark blue and black (the
// cyan the picture was designed with does not read on its pale yellow).
//
// At most 32 competitors' worth of sheet 1 is drawn: from the level-1 nodes
// above 16 competitors, from the level-2 nodes otherwise. Reads the draw
// file, writes nothing; the count is a local value.
//
// Plain function; one UI thread.

#include "common/draw_file.h"
#include "platform/print/page_canvas.h"
#include "platform/result.h"

#include <QColor>
#include <QString>

namespace tableau {

// The words of the picture's header, in the language of the program.
struct BracketDrawingTexts {
    QString categorie = QStringLiteral("Cat. ");  // before the weight
    QString kg = QStringLiteral(" kg");           // after it
    QString tapis = QStringLiteral("Tapis ");     // before the mat number
};

// The colours of the names, alternately from the first node of each level.
inline const QColor kBracketNameColours[2] = {QColor(0, 0, 160), QColor(0, 0, 0)};

// Draws the picture of the open bracket of `nbCombattants` competitors of
// the class captioned `poidsCategorie`. Error: the header record cannot be
// read (nothing is drawn then).
platform::Status drawBracket(platform::PageCanvas& canvas, const common::DrawFile& file, int nbCombattants,
                             const QString& poidsCategorie, const BracketDrawingTexts& texts = {});

}  // namespace tableau
