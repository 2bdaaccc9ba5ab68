#pragma once
// What the bracket window's labels show: a name fitted to its box, the
// tooltip of a competitor, the frame's caption. The main window sizes the
// labels' font (fittingPoints, frame/label_geometry.h).
//
// Plain functions; one UI thread.

#include "common/enreg_tirage.h"

#include <QString>

#include <functional>

namespace tableau {

// The smallest font a bracket label's name is cut for: a name that fits its
// label at this size shows whole, the font lowered as far as it must.
inline constexpr double kPointsLisibles = 8.0;

// The caption of a bracket label: the whole 20-character Nom, trailing
// blanks included, while widthOf(caption) is at most `room`; otherwise the
// first n characters, n counting down from the length of Nom without its
// leading blanks, until it fits (or nothing is left).
QString fittedName(const QString& nom, const std::function<double(const QString&)>& widthOf, double room);

// Info_Etiquette's tooltip: Nom, Code, Club, Score1, "/" (a blank when
// Score1 is blank) and Score2, every field at its full width.
QString tooltipOf(const common::Enreg_Tirage& record);

// The first caption of a label at the opening: Nom and Club at full width.
QString openingCaption(const common::Enreg_Tirage& record);

// The mat the frame's caption names: the Code of header record 197 as
// stored when it holds a mat number other than 0, else the mat of the
// settings (gTapis). The draw never writes record 197, so the mat a PC runs
// is the one its settings give.
QString matShown(const QString& code197, const QString& tapisSettings);

// The frame's caption: the code, the count and the mat.
QString frameCaption(const QString& codeCategorie, const QString& nombreCombattants, int count,
                     const QString& tapisLibelle, const QString& tapis);

}  // namespace tableau
