/*
 * Draws page operations with one QPainter on a Qt paint device, converting twips to device pixels
 * by the device's logical resolution. A paged device is given an orientation for each page and
 * gets further pages through newPage, while any other device takes a single page. The painter
 * begins on the first beginPage and ends in endDocument or the destructor. Each drawing call first
 * asks painting(), so drawing before a page has begun, or after the end, returns an Io error
 * naming the device.
 */
#include "platform/print/painter_backend.h"

#include "platform/platform_texts.h"

#include "platform/print/font_table.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPen>

namespace platform {

namespace {

QPageLayout::Orientation qtOrientation(PageOrientation orientation)
{
    return orientation == PageOrientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

}  // namespace

// paged_ is null for a device that is not a QPagedPaintDevice, and that decides both the printable
// size and whether a second page is allowed.
PainterBackend::PainterBackend(QPaintDevice& device, QString deviceName)
    : device_(device), paged_(dynamic_cast<QPagedPaintDevice*>(&device)), deviceName_(std::move(deviceName))
{
}

PainterBackend::~PainterBackend()
{
    // Ends a painter still active when endDocument was not called.
    if (painter_.isActive())
        painter_.end();
}

QSizeF PainterBackend::printableSize(PageOrientation orientation) const
{
    if (paged_) {
        // The layout is a copy given the asked orientation, so measuring does not change the
        // device's own layout.
        QPageLayout layout = paged_->pageLayout();
        layout.setOrientation(qtOrientation(orientation));
        // Points times 20 twips per point: a paint rectangle 576 points wide is 11520 twips.
        return layout.paintRect(QPageLayout::Point).size() * kTwipsPerPoint;
    }
    // A device that is not paged counts its whole pixel size as printable: 960 pixels at 96 dots
    // per inch is 14400 twips.
    return {device_.width() * kTwipsPerInch / device_.logicalDpiX(),
            device_.height() * kTwipsPerInch / device_.logicalDpiY()};
}

double PainterBackend::pixelsPerInch() const
{
    return device_.logicalDpiX();
}

double PainterBackend::textWidth(const PageFont& font, const QString& text) const
{
    const QFontMetricsF metrics(FontTable::qtFont(font), &device_);
    // Measures with metrics for this device, then converts its pixels to twips by the horizontal
    // resolution.
    return metrics.horizontalAdvance(text) * kTwipsPerInch / device_.logicalDpiX();
}

double PainterBackend::textHeight(const PageFont& font) const
{
    const QFontMetricsF metrics(FontTable::qtFont(font), &device_);
    return metrics.lineSpacing() * kTwipsPerInch / device_.logicalDpiY();
}

double PainterBackend::averageCharWidth(const PageFont& font) const
{
    const QFontMetricsF metrics(FontTable::qtFont(font), &device_);
    return metrics.averageCharWidth() * kTwipsPerInch / device_.logicalDpiX();
}

QPointF PainterBackend::toDevice(QPointF twips) const
{
    return {twips.x() * device_.logicalDpiX() / kTwipsPerInch, twips.y() * device_.logicalDpiY() / kTwipsPerInch};
}

QRectF PainterBackend::toDevice(const QRectF& twips) const
{
    // Both corners are converted, so the rectangle's size scales with them.
    return {toDevice(twips.topLeft()), toDevice(twips.bottomRight())};
}

Status PainterBackend::painting() const
{
    if (!painter_.isActive())
        return makeError(ErrorKind::Io, wording(texts::kPrintOutsidePage).arg(deviceName_));
    return {};
}

Status PainterBackend::beginPage(const PageSetup& setup)
{
    // A device that is not paged refuses a second page.
    if (pages_ > 0 && !paged_)
        return makeError(ErrorKind::Unsupported, wording(texts::kPrintOnePage).arg(deviceName_));
    if (paged_)
        paged_->setPageOrientation(qtOrientation(setup.orientation));
    applySetup(setup);
    // The painter begins on the first page; later pages ask the device for a new page instead.
    if (pages_ == 0) {
        if (!painter_.begin(&device_))
            return makeError(ErrorKind::Io, wording(texts::kPrintCannotOpen).arg(deviceName_));
    } else if (!paged_->newPage()) {
        return makeError(ErrorKind::Io, wording(texts::kPrintNewPageRefused).arg(deviceName_));
    }
    // Only a page that began counts, so a failed first begin leaves the next call trying to begin
    // the painter again.
    ++pages_;
    return {};
}

Status PainterBackend::drawText(QPointF topLeft, const QString& text, const PageFont& font,
                                const QColor& colour, const std::optional<QColor>& background)
{
    if (Status active = painting(); !active)
        return active;
    const QFont qtFont = FontTable::qtFont(font);
    const QFontMetricsF metrics(qtFont, &device_);
    const QPointF at = toDevice(topLeft);
    if (background)
        painter_.fillRect(QRectF(at, QSizeF(metrics.horizontalAdvance(text), metrics.lineSpacing())), *background);
    painter_.setFont(qtFont);
    painter_.setPen(colour);
    // QPainter places text by its baseline, so adding the ascent puts the text's top at the given
    // point.
    painter_.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
    return {};
}

Status PainterBackend::drawLine(QPointF from, QPointF to, const QColor& colour, int width)
{
    if (Status active = painting(); !active)
        return active;
    // Square caps carry each line end out by half the pen width.
    painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
    painter_.drawLine(toDevice(from), toDevice(to));
    return {};
}

Status PainterBackend::drawBox(const QRectF& box, const QColor& outline, const std::optional<QColor>& fill,
                               int width)
{
    if (Status active = painting(); !active)
        return active;
    painter_.setPen(QPen(outline, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // With no fill the brush is cleared, so the brush of an earlier filled box does not fill this
    // one.
    painter_.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
    painter_.drawRect(toDevice(box));
    return {};
}

Status PainterBackend::drawImage(const QRectF& target, const QImage& image)
{
    if (Status active = painting(); !active)
        return active;
    painter_.drawImage(toDevice(target), image);
    return {};
}

Status PainterBackend::endDocument()
{
    // Ending a painter that never began is not an error, so a document with no page ends with
    // success.
    if (painter_.isActive() && !painter_.end())
        return makeError(ErrorKind::Io, wording(texts::kPrintNotFinished).arg(deviceName_));
    return {};
}

}  // namespace platform
