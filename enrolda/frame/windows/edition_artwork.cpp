/*
 * Paints the main window's pictures into transparent pixmaps of any size asked. Each picture is
 * built from a mat or bands, a knotted-belt emblem and a caption, placed in fractions of the
 * height so it scales with the size. drawEditionPicture picks the design from the picture it is
 * given. showAsChosen applies to one label the visibility that EditionPictures chose.
 */
#include "enrolda/frame/windows/edition_artwork.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace enrolda {

namespace {

// A judo mat seen from above: the competition area inside its safety border.
void drawMat(QPainter& p, const QRectF& r, QColor area, QColor border)
{
    p.setPen(Qt::NoPen);
    p.setBrush(border);
    // Border first, then the area over it, inset by 12% on each side: a 100 by 100 rectangle
    // leaves a 76 by 76 area.
    p.drawRoundedRect(r, 6, 6);
    p.setBrush(area);
    p.drawRect(r.adjusted(r.width() * 0.12, r.height() * 0.12, -r.width() * 0.12, -r.height() * 0.12));
}

// Two competitors' belts knotted, as a simple emblem.
void drawKnot(QPainter& p, const QPointF& centre, qreal size, QColor colour)
{
    // Pen, ring and strands all scale with size: size 100 gives a 14 px belt, a 90 px bar and
    // strands reaching 42 px down.
    QPen pen(colour, size * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawLine(centre + QPointF(-size * 0.45, 0), centre + QPointF(size * 0.45, 0));
    p.drawEllipse(centre, size * 0.14, size * 0.14);
    p.drawLine(centre, centre + QPointF(-size * 0.22, size * 0.42));
    p.drawLine(centre, centre + QPointF(size * 0.22, size * 0.42));
}

void drawCaption(QPainter& p, const QRectF& r, const QString& text, QColor colour, qreal height)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    // At least 8 px, so a small picture keeps a readable caption.
    font.setPixelSize(qMax(8, int(height)));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

}  // namespace

QPixmap drawEditionPicture(EditionPictures::Picture picture, QSize size)
{
    QPixmap pixmap(size);
    // Transparent, so the corners outside the rounded mat show the window behind.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    // Offsets below are fractions of h. At h 220, the emblem's centre sits 26.4 px above the
    // middle and the caption band runs from 121 to 189.2.
    const qreal h = r.height();

    switch (picture) {
    case EditionPictures::Image1:  // edition LZO
        drawMat(p, r, QColor(0xF2, 0xD4, 0x6B), QColor(0x2E, 0x7D, 0x32));
        drawKnot(p, r.center() - QPointF(0, h * 0.12), h * 0.45, QColor(0x1B, 0x1B, 0x1B));
        drawCaption(p, r.adjusted(0, h * 0.55, 0, -h * 0.14), QStringLiteral("LZO"), Qt::black, h * 0.14);
        break;
    case EditionPictures::Image2:  // edition KAV
        drawMat(p, r, QColor(0xE5, 0xE5, 0xE5), QColor(0xB7, 0x1C, 0x1C));
        drawKnot(p, r.center() - QPointF(0, h * 0.12), h * 0.45, QColor(0xB7, 0x1C, 0x1C));
        drawCaption(p, r.adjusted(0, h * 0.55, 0, -h * 0.14), QStringLiteral("KAV"), Qt::black, h * 0.14);
        break;
    case EditionPictures::Image3: {  // edition FRANCE: three bands under the emblem
        // Three equal vertical bands fill the width; the emblem and caption are drawn over them.
        const qreal w = r.width() / 3;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0x23, 0x95));
        p.drawRect(QRectF(0, 0, w, h));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(w, 0, w, h));
        p.setBrush(QColor(0xED, 0x29, 0x39));
        p.drawRect(QRectF(2 * w, 0, w, h));
        drawKnot(p, r.center() - QPointF(0, h * 0.12), h * 0.45, Qt::black);
        drawCaption(p, r.adjusted(0, h * 0.55, 0, -h * 0.14), QStringLiteral("JUDO"), Qt::black, h * 0.14);
        break;
    }
    case EditionPictures::Image4:
    case EditionPictures::Image7: {  // small round logos
        const QColor ring = picture == EditionPictures::Image4 ? QColor(0x2E, 0x7D, 0x32)
                                                               : QColor(0x00, 0x23, 0x95);
        p.setPen(QPen(ring, h * 0.08));
        p.setBrush(Qt::white);
        // Inset by 6% so that the ring's pen, 8% wide and centred on the edge, stays inside the
        // pixmap.
        p.drawEllipse(r.adjusted(h * 0.06, h * 0.06, -h * 0.06, -h * 0.06));
        drawKnot(p, r.center(), h * 0.6, ring);
        break;
    }
    // Not a picture: the pixmap is returned transparent.
    case EditionPictures::kPictureCount:
        break;
    }
    return pixmap;
}

void showAsChosen(QLabel* picture, EditionPictures::Visibility visibility)
{
    switch (visibility) {
    case EditionPictures::Visibility::Shown:
        picture->setVisible(true);
        break;
    case EditionPictures::Visibility::Hidden:
        picture->setVisible(false);
        break;
    // The label stays shown or hidden as it was.
    case EditionPictures::Visibility::Unchanged:
        break;
    }
}

}  // namespace enrolda
