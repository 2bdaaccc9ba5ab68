#include "tableau/frame/label_geometry.h"

#include <algorithm>
#include <cmath>

namespace tableau {

namespace {

// Left edge of label i's column for columns `column` wide.
double columnLeft(int i, double column)
{
    if (i % 2 == 0)
        return 0;
    if (i == 1 || i == 5 || i == 9 || i == 13)
        return column;
    if (i == 3 || i == 11)
        return column + column / 1.5;
    return column + 1.2 * column;  // label 7
}

// Font size (points) of a label `height` twips high.
constexpr double kHauteurParPoint = 25;

}  // namespace

bool isColouredLabel(int index)
{
    return std::find(std::begin(kEtiquettesCouleur), std::end(kEtiquettesCouleur), index)
           != std::end(kEtiquettesCouleur);
}

LabelLayout resizeLayout(double width, double height)
{
    const double column = width / 3;
    const double labelHeight = height / 8.5;
    LabelLayout layout;
    for (int i = 0; i < kNombreEtiquettes; ++i) {
        LabelBox& box = layout[std::size_t(i)];
        box.left = columnLeft(i, column) + width / 500;
        // The second pass places each label from the height the first gave it.
        box.top = i * labelHeight / 2 + height / 40;
        box.width = column;
        box.height = labelHeight;
        box.fontPoints = labelHeight / kHauteurParPoint;
    }
    return layout;
}

LabelLayout loadLayout(double u)
{
    const double column = 9 * u;
    LabelLayout layout;
    for (int i = 0; i < kNombreEtiquettes; ++i) {
        LabelBox& box = layout[std::size_t(i)];
        box.left = columnLeft(i, column);
        box.top = u / 4 + i * u;
        box.width = column;
        box.height = 2 * u;
        box.fontPoints = 2 * u / kHauteurParPoint;
    }
    return layout;
}

WindowSize loadWindowSize(double u)
{
    return {3.2 * 9 * u, 25.5 * u};
}

double fittingPoints(double layoutPoints, double room, const QStringList& captions,
                     const std::function<double(const QString&, double)>& widthAt)
{
    constexpr double kPas = 0.5;
    constexpr double kPlusPetit = 1.0;
    auto widest = [&](double points) {
        double w = 0;
        for (const QString& caption : captions) {
            qsizetype end = caption.size();
            while (end > 0 && caption.at(end - 1) == QLatin1Char(' '))
                --end;
            if (end > 0)
                w = std::max(w, widthAt(caption.left(end), points));
        }
        return w;
    };
    double points = std::max(layoutPoints, kPlusPetit);
    double w = widest(points);
    if (w <= 0 || w <= room)
        return points;
    // Text widths grow about in step with the size: start near the answer,
    // then step down past whatever hinting adds.
    if (w > 0 && room > 0)
        points = std::max(kPlusPetit, std::floor(points * room / w / kPas) * kPas);
    while (points > kPlusPetit && widest(points) > room)
        points = std::max(kPlusPetit, points - kPas);
    return points;
}

}  // namespace tableau
