/*
 * Records each drawing call as a PageOperation instead of drawing it, and measures text with fixed
 * per-point metrics. Every call goes through record(), which appends the operation stamped with
 * the current page unless failNextDraw has set a message; in that case that one call returns an Io
 * error carrying the message and nothing is recorded. beginPage advances the page counter before
 * recording, so operations before any page carry page 0. dump turns the list into one text line
 * per operation, in twips or millimetres.
 */
#include "platform/print/recording_backend.h"

#include <QStringList>

namespace platform {

namespace {

// Fixed metrics, in twips per point of font size.
constexpr double kCharWidthPerPoint = 10.0;
// Example for a 10-point font: a character is 100 twips wide and a line is 240 twips high.
constexpr double kLineHeightPerPoint = 24.0;

QString number(double value)
{
    // Fixed two decimals, so dumps compare as text: 15 gives "15.00".
    return QString::number(value, 'f', 2);
}

QString fontText(const PageFont& font)
{
    // Flags follow in the fixed order bold, italic, underline, e.g. "Arial 6.5 bold italic"; the
    // size is written with as many decimals as it needs.
    QString text = font.name + QLatin1Char(' ') + QString::number(font.size);
    if (font.bold)
        text += QStringLiteral(" bold");
    if (font.italic)
        text += QStringLiteral(" italic");
    if (font.underline)
        text += QStringLiteral(" underline");
    return text;
}

QString colourText(const std::optional<QColor>& colour)
{
    // A present colour prints as "#rrggbb", an absent one as "none".
    return colour ? colour->name() : QStringLiteral("none");
}

}  // namespace

RecordingBackend::RecordingBackend(QSizeF portraitPrintable, double pixelsPerInch)
    : portrait_(portraitPrintable), pixelsPerInch_(pixelsPerInch)
{
}

QSizeF RecordingBackend::printableSize(PageOrientation orientation) const
{
    // Landscape swaps width and height of the portrait area.
    return orientation == PageOrientation::Portrait ? portrait_ : portrait_.transposed();
}

double RecordingBackend::textWidth(const PageFont& font, const QString& text) const
{
    // Counts UTF-16 code units, so a character outside the basic plane counts twice; "MS1" at 6.5
    // points gives 3 × 6.5 × 10 = 195 twips.
    return text.size() * font.size * kCharWidthPerPoint;
}

double RecordingBackend::textHeight(const PageFont& font) const
{
    // 6.5 points gives 6.5 × 24 = 156 twips.
    return font.size * kLineHeightPerPoint;
}

double RecordingBackend::averageCharWidth(const PageFont& font) const
{
    return font.size * kCharWidthPerPoint;
}

Status RecordingBackend::record(PageOperation operation)
{
    // The failure is used up by the call it refuses, so the next call records again; this applies
    // to beginPage and endDocument as well as to drawing.
    if (!failure_.isEmpty()) {
        const QString message = failure_;
        failure_.clear();
        return makeError(ErrorKind::Io, message);
    }
    // The page is stamped here, so the draw methods leave it unset.
    operation.page = page_;
    operations_.append(std::move(operation));
    return {};
}

Status RecordingBackend::beginPage(const PageSetup& setup)
{
    // The counter advances even when record refuses the page, so later operations carry the number
    // this call would have had.
    ++page_;
    PageOperation operation;
    operation.kind = PageOperation::Kind::Page;
    operation.setup = setup;
    return record(operation);
}

Status RecordingBackend::drawText(QPointF topLeft, const QString& text, const PageFont& font,
                                  const QColor& colour, const std::optional<QColor>& background)
{
    PageOperation operation;
    operation.kind = PageOperation::Kind::Text;
    operation.from = topLeft;
    operation.text = text;
    operation.font = font;
    operation.colour = colour;
    operation.background = background;
    return record(operation);
}

Status RecordingBackend::drawLine(QPointF from, QPointF to, const QColor& colour, int width)
{
    PageOperation operation;
    operation.kind = PageOperation::Kind::Line;
    operation.from = from;
    operation.to = to;
    operation.colour = colour;
    operation.width = width;
    return record(operation);
}

Status RecordingBackend::drawBox(const QRectF& box, const QColor& outline,
                                 const std::optional<QColor>& fill, int width)
{
    PageOperation operation;
    operation.kind = PageOperation::Kind::Box;
    operation.from = box.topLeft();
    operation.to = box.bottomRight();
    operation.colour = outline;
    operation.background = fill;
    operation.width = width;
    return record(operation);
}

Status RecordingBackend::drawImage(const QRectF& target, const QImage& image)
{
    PageOperation operation;
    operation.kind = PageOperation::Kind::Image;
    operation.from = target.topLeft();
    operation.to = target.bottomRight();
    // Only the image's size is kept, as "WxH", e.g. "120x80".
    operation.text = QStringLiteral("%1x%2").arg(image.width()).arg(image.height());
    return record(operation);
}

Status RecordingBackend::endDocument()
{
    PageOperation operation;
    operation.kind = PageOperation::Kind::End;
    return record(operation);
}

QString RecordingBackend::dump(DumpUnit unit) const
{
    // Millimetres convert twips through the inch; Twips leaves coordinates as stored.
    const double scale = unit == DumpUnit::Millimetres ? kMillimetresPerInch / kTwipsPerInch : 1.0;
    const auto point = [scale](QPointF p) { return number(p.x() * scale) + QLatin1Char(' ') + number(p.y() * scale); };
    QStringList lines;
    for (const PageOperation& op : operations_) {
        switch (op.kind) {
        case PageOperation::Kind::Page:
            // Any colour mode other than Colour prints as "monochrome".
            lines << QStringLiteral("page %1 %2 %3")
                         .arg(op.page)
                         .arg(op.setup.orientation == PageOrientation::Portrait ? QStringLiteral("portrait")
                                                                               : QStringLiteral("landscape"))
                         .arg(op.setup.colorMode == ColorMode::Colour ? QStringLiteral("colour")
                                                                      : QStringLiteral("monochrome"));
            break;
        case PageOperation::Kind::Text:
            // A background prints as "opaque" plus its colour, an absent one as "transparent".
            lines << QStringLiteral("text %1 \"%2\" %3 %4 %5")
                         .arg(point(op.from), op.text, fontText(op.font), op.colour.name(),
                              op.background ? QStringLiteral("opaque ") + op.background->name()
                                            : QStringLiteral("transparent"));
            break;
        case PageOperation::Kind::Line:
            // The three-argument arg fills %1 to %3 in one pass, leaving %4 for the width in the
            // next call.
            lines << QStringLiteral("line %1 %2 %3 w%4").arg(point(op.from), point(op.to), op.colour.name()).arg(op.width);
            break;
        case PageOperation::Kind::Box:
            lines << QStringLiteral("box %1 %2 %3 fill %4 w%5")
                         .arg(point(op.from), point(op.to), op.colour.name(), colourText(op.background))
                         .arg(op.width);
            break;
        case PageOperation::Kind::Image:
            lines << QStringLiteral("image %1 %2 %3").arg(point(op.from), point(op.to), op.text);
            break;
        case PageOperation::Kind::End:
            lines << QStringLiteral("end");
            break;
        }
    }
    // Every line, the last included, ends with a newline, so an empty record dumps as a single
    // "\n".
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace platform
