/*
 * Keeps a drawing function and measures it once on an extent backend whenever it is set, then
 * replays it on a painter backend at each paint event. The measured extent, in twips, becomes the
 * widget's size hints in pixels, so a layout or scroll area sizes to the whole drawing.
 */
#include "tableau/reports/windows/drawing_sheet.h"

#include "platform/print/extent_backend.h"
#include "platform/print/painter_backend.h"

#include <QPaintEvent>

#include <cmath>

namespace tableau {

namespace {

constexpr int kMargin = 4;  // pixels around the drawing

}  // namespace

DrawingSheet::DrawingSheet(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DrawingSheet"));
    setDrawing({});
}

void DrawingSheet::setDrawing(Drawing drawing)
{
    drawing_ = std::move(drawing);
    const platform::PainterBackend metrics(*this, QStringLiteral("window"));
    platform::ExtentBackend measure(metrics);
    platform::PageCanvas canvas(measure);
    drawOn(canvas);
    (void)canvas.endDoc();
    const QSizeF twips = measure.extent();
    // Twips become pixels at the widget's logical DPI, rounded up, with the margin added on each
    // side: a drawing one inch wide at 96 dpi gives 96 + 8 = 104 pixels.
    extent_ = QSize(int(std::ceil(twips.width() * logicalDpiX() / platform::kTwipsPerInch)) + 2 * kMargin,
                    int(std::ceil(twips.height() * logicalDpiY() / platform::kTwipsPerInch)) + 2 * kMargin);
    // updateGeometry makes layouts read the new size hints; update then schedules a repaint with
    // the new drawing.
    updateGeometry();
    update();
}

void DrawingSheet::drawOn(platform::PageCanvas& canvas) const
{
    if (drawing_)
        drawing_(canvas);
}

void DrawingSheet::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    platform::PainterBackend backend(*this, QStringLiteral("window"));
    platform::PageCanvas canvas(backend);
    drawOn(canvas);
    // The drawing only shows what the draw file holds: a failure leaves the area plain.
    (void)canvas.endDoc();
}

}  // namespace tableau
