#pragma once
// A page back-end that draws nothing and keeps the extent of what would be
// drawn: the smallest rectangle, from the page's top-left corner, that holds
// every text, line, box and image. Metrics come from another back-end, so a
// window can size itself to a drawing in its own fonts before it paints it.
//
// Does not own the measuring back-end, which must outlive it. One UI thread.

#include "platform/print/page_backend.h"

namespace platform {

class ExtentBackend : public PageBackend {
public:
    explicit ExtentBackend(const PageBackend& metrics) : metrics_(metrics) {}

    // Width and height in twips of what was drawn (0 x 0 for nothing).
    QSizeF extent() const { return extent_; }

    QSizeF printableSize(PageOrientation orientation) const override { return metrics_.printableSize(orientation); }
    double pixelsPerInch() const override { return metrics_.pixelsPerInch(); }
    double textWidth(const PageFont& font, const QString& text) const override
    {
        return metrics_.textWidth(font, text);
    }
    double textHeight(const PageFont& font) const override { return metrics_.textHeight(font); }
    double averageCharWidth(const PageFont& font) const override { return metrics_.averageCharWidth(font); }

    Status beginPage(const PageSetup&) override { return {}; }
    Status drawText(QPointF topLeft, const QString& text, const PageFont& font, const QColor&,
                    const std::optional<QColor>&) override;
    Status drawLine(QPointF from, QPointF to, const QColor&, int) override;
    Status drawBox(const QRectF& box, const QColor&, const std::optional<QColor>&, int) override;
    Status drawImage(const QRectF& target, const QImage&) override;
    Status endDocument() override { return {}; }

private:
    void include(QPointF point);

    const PageBackend& metrics_;
    QSizeF extent_{0, 0};
};

}  // namespace platform
