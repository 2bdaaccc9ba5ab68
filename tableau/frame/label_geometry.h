#pragma once
// Where the 15 bracket labels Etiquette1(0..14) of the main window stand, in
// twips, as pure functions of the window's size, and the size of their
// font. Label i shows one node of a four-level subtree laid out in order: the
// even labels form the first column, labels 1, 5, 9 and 13 the second, 3 and
// 11 the third, 7 the fourth. Each label overlaps the next by half its
// height. Label 7 reaches past the window's right edge (to about 1.07 of its
// width); the layout has always been so.
//
// Stateless; safe from any thread.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace tableau {

struct LabelBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double fontPoints = 0;  // Arial bold
};

inline constexpr int kNombreEtiquettes = 15;
using LabelLayout = std::array<LabelBox, kNombreEtiquettes>;

// The labels that show the upper (coloured) competitor of a pairing and take
// the bracket box colour gCouleurFond1.
inline constexpr int kEtiquettesCouleur[] = {0, 1, 3, 4, 8, 12, 9};
bool isColouredLabel(int index);

// Form_Resize: the layout in a window whose inner area is `width` by
// `height` twips.
LabelLayout resizeLayout(double width, double height);

// The first load step's layout from the layout unit `u` (twips), which the
// first resize replaces.
LabelLayout loadLayout(double u);

// The first load's outer window size from the layout unit: 28.8u wide, 25.5u high (twips).
struct WindowSize {
    double width = 0;
    double height = 0;
};
WindowSize loadWindowSize(double u);

// The point size of the bracket labels' font: layoutPoints while every
// caption, measured by widthAt(caption, points) without its trailing blanks
// (they draw nothing), fits in `room`; otherwise lowered by half points
// until all of them fit, never below one point. The label font sized from
// the label's height alone is far too wide for a name of 20 characters.
double fittingPoints(double layoutPoints, double room, const QStringList& captions,
                     const std::function<double(const QString&, double)>& widthAt);

}  // namespace tableau
