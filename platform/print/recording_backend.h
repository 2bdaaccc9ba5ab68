#pragma once
// A page back-end that keeps every operation instead of drawing it, for tests
// to read field by field or compare as a dump against a golden text.
//
// Metrics are fixed so that recorded positions do not depend on the fonts a
// machine has: every character is half an em wide (size x 10 twips), the
// average character likewise, and a text line is 1.2 em high (size x 24
// twips). The printable area is given in twips (A4 portrait by default);
// landscape swaps it.
//
// Owns its list of operations; one UI thread.

#include "platform/print/page_backend.h"

#include <QList>

namespace platform {

struct PageOperation {
    enum class Kind { Page, Text, Line, Box, Image, End };

    Kind kind = Kind::Page;
    int page = 0;             // page number, from 1
    PageSetup setup;          // Page
    QPointF from;             // Text: top-left corner; Line, Box, Image: first corner (twips)
    QPointF to;               // Line, Box, Image: second corner (twips)
    QString text;             // Text
    PageFont font;            // Text
    QColor colour;            // Text, Line, Box outline
    std::optional<QColor> background;  // Text: opaque cell; Box: fill
    int width = 0;            // Line, Box: pixels
};

enum class DumpUnit { Twips, Millimetres };

class RecordingBackend : public PageBackend {
public:
    static constexpr double kA4WidthTwips = 210.0 * kTwipsPerInch / kMillimetresPerInch;
    static constexpr double kA4HeightTwips = 297.0 * kTwipsPerInch / kMillimetresPerInch;

    explicit RecordingBackend(QSizeF portraitPrintable = QSizeF(kA4WidthTwips, kA4HeightTwips),
                              double pixelsPerInch = 600.0);

    const QList<PageOperation>& operations() const { return operations_; }
    // One line per operation, coordinates with two decimals, for example
    //   page 1 portrait colour
    //   text 15.00 23.50 "MS1" Arial 6.5 bold opaque #ffffff
    //   line 0.00 25.00 60.00 25.00 #000000 w1
    //   box 130.00 130.00 165.00 165.00 #000000 fill none w1
    //   end
    QString dump(DumpUnit unit = DumpUnit::Millimetres) const;
    // Makes the next drawing call fail, as a printer that goes off line.
    void failNextDraw(const QString& message) { failure_ = message; }

    QSizeF printableSize(PageOrientation orientation) const override;
    double pixelsPerInch() const override { return pixelsPerInch_; }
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

private:
    Status record(PageOperation operation);

    QSizeF portrait_;
    double pixelsPerInch_;
    int page_ = 0;
    QString failure_;
    QList<PageOperation> operations_;
};

}  // namespace platform
