/*
 * Carries out each drawing call by widening one running size to reach the far corner of that
 * operation, without drawing anything.
 */
#include "platform/print/extent_backend.h"

#include <algorithm>

namespace platform {

void ExtentBackend::include(QPointF point)
{
    // Only growth to the right and downwards is recorded: a point at negative x or y leaves the
    // extent as it was, since it starts at 0 x 0.
    extent_ = QSizeF(std::max(extent_.width(), point.x()), std::max(extent_.height(), point.y()));
}

Status ExtentBackend::drawText(QPointF topLeft, const QString& text, const PageFont& font, const QColor&,
                               const std::optional<QColor>&)
{
    // Text reaches right by its measured width and down by one line height from its top-left
    // corner.
    include(topLeft + QPointF(metrics_.textWidth(font, text), metrics_.textHeight(font)));
    return {};
}

Status ExtentBackend::drawLine(QPointF from, QPointF to, const QColor&, int)
{
    include(from);
    include(to);
    return {};
}

Status ExtentBackend::drawBox(const QRectF& box, const QColor&, const std::optional<QColor>&, int)
{
    // Normalizing first means a box given with its corners swapped still reports its lower-right
    // corner.
    include(box.normalized().bottomRight());
    return {};
}

Status ExtentBackend::drawImage(const QRectF& target, const QImage&)
{
    include(target.normalized().bottomRight());
    return {};
}

}  // namespace platform
