#pragma once
// Which weight classes of the open category are drawn already: those whose
// draw file (MS3.TIV) or pool database (MS3.mdb) stands in the competition
// folder, names compared without regard to case. The weight-class chooser
// marks them, so that the operator sees what is left to draw and what a new
// draw would replace; the entry grid keeps the competitors their draw holds.
//
// Plain functions; the folder is read once per call. One UI thread.

#include <QList>
#include <QString>

#include <optional>

namespace enrolda {

// For positions 0 to count - 1 of the weight list (weight codes " 1" to
// "count"): whether that class has a draw file or a pool database in
// `folder` for sex `sex` and AGE letter `ageLetter`.
QList<bool> drawnWeightClasses(const QString& folder, const QString& sex, const QString& ageLetter, int count);

// Whether the class of weight code `code` (1 to 99) is drawn, as above;
// false for a code out of that range.
bool isWeightClassDrawn(const QString& folder, const QString& sex, const QString& ageLetter, int code);

// How many competitors of the draw of that class are written as the one
// named `nom` of club `club` (trailing blanks and letter case aside): the
// first-round slots of its draw file, the Poule rows of its pool database,
// that bear both. 0 for a class not drawn, and for a competitor registered
// into the class, or moved there, after its draw, or absent when it was
// drawn, or a namesake of another club. Nothing when the draw cannot be read
// (held by another program, damaged): it may hold anybody, and nobody leaves
// what may hold him.
std::optional<int> drawnAs(const QString& folder, const QString& sex, const QString& ageLetter, int code,
                           const QString& nom, const QString& club);

}  // namespace enrolda
