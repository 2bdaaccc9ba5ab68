/*
 * Draws a progress bar into an image: the box is cleared to white, the percentage is written in
 * dark blue at its centre, then the filled left part is inverted so that text there turns white on
 * blue. The percentage rounds to the nearest whole number.
 */
#include "enrolda/draw/weight_class_draw.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace enrolda {

namespace {

const QColor kBleuFonce(0, 0, 128);
const QColor kBlanc(255, 255, 255);

}  // namespace

QString WeightClassDraw::texteProgression(float fraction, bool exact)
{
    // Rounds half up: a fraction of 0.125 gives 12.5 + 0.5, floored to 13.
    int n = int(std::floor(fraction * 100.0f + 0.5f));
    // An inexact value never reads 0% or 100%: 0.004 shows 1%, and 0.997 (100 after rounding)
    // shows 99%.
    if (!exact) {
        if (n == 0)
            n = 1;
        else if (n == 100)
            n = 99;
    }
    return QString::number(n) + QLatin1Char('%');
}

void WeightClassDraw::Barre_Progression(QImage& box, const QFont& font, float fraction, bool exact)
{
    QPainter painter(&box);
    painter.fillRect(box.rect(), kBlanc);

    const QString text = texteProgression(fraction, exact);
    painter.setFont(font);
    const QFontMetrics metrics(font, &box);
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    const int x = int(std::nearbyint(box.width() / 2.0 - w / 2.0));
    const int y = int(std::nearbyint(box.height() / 2.0 - h / 2.0));
    painter.fillRect(QRect(x, y, w, h), kBlanc);
    painter.setPen(kBleuFonce);
    painter.drawText(QRect(x, y, w, h), Qt::AlignLeft | Qt::AlignTop, text);

    // A zero fraction draws no fill; 0.25 on a 200-pixel box inverts its first 50 pixels.
    if (fraction > 0) {
        // Not-XOR with dark blue: white turns dark blue, dark blue white.
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.fillRect(QRectF(0, 0, box.width() * double(fraction), box.height()), kBleuFonce);
    }
}

}  // namespace enrolda
