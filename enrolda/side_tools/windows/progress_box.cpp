/*
 * Keeps a white picture the size of the widget and, once a fraction has been set, draws the
 * progress bar into it with WeightClassDraw::Barre_Progression. setFraction repaints only when the
 * percentage text changes. clear goes back to a white box. paintEvent only copies the picture, and
 * a resize draws it again.
 */
#include "enrolda/side_tools/windows/progress_box.h"

#include "enrolda/draw/weight_class_draw.h"

#include <QPainter>

namespace enrolda {

namespace {

// Width of the box in average characters, height in text lines.
constexpr int kLargeurCaracteres = 40;
constexpr double kHauteurLignes = 1.6;

}  // namespace

ProgressBox::ProgressBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PicStatus"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    redraw();
}

QSize ProgressBox::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * kLargeurCaracteres, int(fontMetrics().height() * kHauteurLignes)};
}

bool ProgressBox::setFraction(float fraction)
{
    // The text is worked out before the comparison: a new fraction that gives the same text as the
    // one on screen changes nothing. It is still stored in fraction_, so a later redraw after a
    // resize uses it.
    const QString text = WeightClassDraw::texteProgression(fraction, true);
    fraction_ = fraction;
    if (shown_ && text == shownText_)
        return false;
    shown_ = true;
    shownText_ = text;
    redraw();
    // repaint paints at once instead of queuing a paint event. A task that keeps the UI thread
    // busy would otherwise show nothing until it ends.
    repaint();
    return true;
}

void ProgressBox::clear()
{
    shown_ = false;
    shownText_.clear();
    fraction_ = 0;
    redraw();
    update();
}

void ProgressBox::redraw()
{
    // A box not yet laid out has an empty size. The image is made at least 1×1, so the bar or the
    // fill always has pixels to draw on.
    picture_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    if (shown_) {
        WeightClassDraw::Barre_Progression(picture_, font(), fraction_, true);
    } else {
        picture_.fill(Qt::white);
    }
}

void ProgressBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void ProgressBox::resizeEvent(QResizeEvent*)
{
    redraw();
}

}  // namespace enrolda
