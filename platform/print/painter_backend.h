#pragma once
// A page back-end that draws with a QPainter on a Qt paint device: a printer,
// a PDF writer, or the image that holds a window's drawing (a window that
// "keeps its drawing" shows that image when it repaints).
//
// A paged device (QPrinter, QPdfWriter) gets one page per beginPage in the
// orientation asked; any other device has one page, and a second is refused.
// Text is measured on the device itself, so positions follow the fonts that
// the device draws with. The painter is active from the first page to
// endDocument.
//
// Does not own the device, which must outlive the back-end. One UI thread.

#include "platform/print/page_backend.h"

#include <QPainter>

class QPaintDevice;
class QPagedPaintDevice;

namespace platform {

class PainterBackend : public PageBackend {
public:
    // deviceName names the destination in error messages ("PDF file
    // C:/x.pdf", "printer HP", "window").
    PainterBackend(QPaintDevice& device, QString deviceName);
    ~PainterBackend() override;
    PainterBackend(const PainterBackend&) = delete;
    PainterBackend& operator=(const PainterBackend&) = delete;

    int pagesBegun() const { return pages_; }

    QSizeF printableSize(PageOrientation orientation) const override;
    double pixelsPerInch() const override;
    double textWidth(const PageFont& font, const QString& text) const override;
    double textHeight(const PageFont& font) const override;
    double averageCharWidth(const PageFont& font) const override;

    Status beginPage(const PageSetup& setup) override;
    Status drawText(QPointF topLeft, const QString& text, const PageFont& font, const QColor& colour,
                    const std::optional<QColor>& background) override;
    Status drawLine(QPointF from, QPointF to, const QColor& colour, int width) override;
    Status drawBox(const QRectF& box, const QColor& outline, const std::optional<QColor>& fill,
                   int width) override;
    Status drawImage(const QRectF& target, const QImage& image) override;
    Status endDocument() override;

protected:
    // Settings a particular device takes before each page (beyond orientation).
    virtual void applySetup(const PageSetup&) {}
    const QString& deviceName() const { return deviceName_; }

private:
    QPointF toDevice(QPointF twips) const;
    QRectF toDevice(const QRectF& twips) const;
    Status painting() const;

    QPaintDevice& device_;
    QPagedPaintDevice* paged_;
    QString deviceName_;
    QPainter painter_;
    int pages_ = 0;
};

}  // namespace platform
