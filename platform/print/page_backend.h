#pragma once
// What a page canvas draws on: a printer, a PDF file, a window's surface or a
// recording that tests read. The canvas keeps every piece of VB printer state
// (scale, current position, font, colours) and hands its back-end finished
// operations in twips, measured from the top-left corner of the printable
// area, x to the right and y downwards.
//
// Call order from the canvas: beginPage, drawing calls, beginPage for each
// further page, then endDocument once. Metrics may be asked at any time.
// One UI thread; a back-end serves one canvas and one document.

#include "platform/result.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace platform {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerPoint = 20.0;
inline constexpr double kMillimetresPerInch = 25.4;

enum class PageOrientation { Portrait, Landscape };
enum class ColorMode { Colour, Monochrome };

// A font as the programs name it: a Windows face name ("Arial", "courier new")
// that the font table maps to an installed family, and a size in points that
// may be fractional (6.5).
struct PageFont {
    QString name = QStringLiteral("Arial");
    double size = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const PageFont&) const = default;
};

struct PageSetup {
    PageOrientation orientation = PageOrientation::Portrait;
    ColorMode colorMode = ColorMode::Colour;
};

class PageBackend {
public:
    virtual ~PageBackend() = default;

    // Size of the printable area of one page in that orientation, in twips.
    virtual QSizeF printableSize(PageOrientation orientation) const = 0;
    // Device pixels per inch: the unit of the pixel scale and of line widths.
    virtual double pixelsPerInch() const = 0;

    // Metrics in twips. textHeight is the height of one text line (what the
    // current position moves down when a printed text ends its line).
    virtual double textWidth(const PageFont& font, const QString& text) const = 0;
    virtual double textHeight(const PageFont& font) const = 0;
    virtual double averageCharWidth(const PageFont& font) const = 0;

    virtual Status beginPage(const PageSetup& setup) = 0;
    // Text with its top-left corner at topLeft; with a background the text
    // cell is filled first, hiding what lies under it (opaque text).
    virtual Status drawText(QPointF topLeft, const QString& text, const PageFont& font,
                            const QColor& colour, const std::optional<QColor>& background) = 0;
    // width is in device pixels, at least 1.
    virtual Status drawLine(QPointF from, QPointF to, const QColor& colour, int width) = 0;
    virtual Status drawBox(const QRectF& box, const QColor& outline,
                           const std::optional<QColor>& fill, int width) = 0;
    virtual Status drawImage(const QRectF& target, const QImage& image) = 0;
    virtual Status endDocument() = 0;
};

}  // namespace platform
