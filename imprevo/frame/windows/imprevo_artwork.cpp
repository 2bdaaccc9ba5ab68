/*
 * Paints the three pictures of the main window with QPainter on transparent pixmaps of the size
 * the caller asks for. Every shape is placed in fractions or insets of that size, so each picture
 * scales with it.
 */
#include "imprevo/frame/windows/imprevo_artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace imprevo {

namespace {

// Filled transparent because a new QPixmap's contents are undefined; the corners the shapes leave
// uncovered show the window behind.
QPixmap blank(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QPixmap drawEmblem(QSize size)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 2 pixels so that the thick border pen is not clipped at the pixmap's edge.
    const QRectF area = QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2);
    // The mat: a green square with its red danger zone.
    p.setPen(QPen(QColor(0x8b, 0x1e, 0x1e), area.width() / 14));
    p.setBrush(QColor(0x2e, 0x7d, 0x32));
    p.drawRoundedRect(area, 6, 6);
    // Two belts crossed, white and blue, knotted in the middle.
    const QPointF centre = area.center();
    const double reach = area.width() * 0.36;
    const double width = area.width() / 9;
    const QColor belts[] = {QColor(Qt::white), QColor(0x15, 0x65, 0xc0)};
    for (int i = 0; i < 2; ++i) {
        // save and restore keep each rotation about the centre on its own; without them the second
        // belt would turn 45 then -45 degrees and lie flat.
        p.save();
        p.translate(centre);
        p.rotate(i == 0 ? 45 : -45);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(belts[i]);
        p.drawRect(QRectF(-reach, -width / 2, 2 * reach, width));
        p.restore();
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0x15, 0x65, 0xc0));
    // The knot is drawn last so that it covers the point where the belts cross.
    p.drawEllipse(centre, width * 0.8, width * 0.8);
    return pixmap;
}

QPixmap drawListMark(QSize size)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet = QRectF(QPointF(0, 0), size).adjusted(3, 2, -3, -2);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(QColor(0x15, 0x65, 0xc0), 1));
    // Seven steps give six lines, at steps 1 to 6, leaving a margin at the top and bottom of the
    // sheet.
    const double step = sheet.height() / 7;
    for (int line = 1; line < 7; ++line) {
        const double y = sheet.top() + line * step;
        p.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.right() - 3, y));
    }
    return pixmap;
}

QPixmap drawPrinter(QSize size)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    p.setPen(QPen(Qt::black, 1));
    // The sheet coming out of the top, the body, the tray.
    p.setBrush(Qt::white);
    // The drawing order makes the overlaps: the body (from 0.38 of the height) covers the lower
    // part of the sheet (down to 0.42), and the tray (0.62 to 0.92) covers the lower part of the
    // body (down to 0.72).
    p.drawRect(QRectF(w * 0.28, h * 0.08, w * 0.44, h * 0.34));
    p.setBrush(QColor(0x55, 0x5f, 0x6d));
    p.drawRoundedRect(QRectF(w * 0.08, h * 0.38, w * 0.84, h * 0.34), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(w * 0.24, h * 0.62, w * 0.52, h * 0.3));
    p.setBrush(QColor(0x4c, 0xaf, 0x50));
    // A small green light on the right of the body.
    p.drawEllipse(QPointF(w * 0.8, h * 0.48), w * 0.04, w * 0.04);
    return pixmap;
}

}  // namespace imprevo
