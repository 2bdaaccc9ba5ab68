/*
 * Keeps VB printer state (scale, current position, font, colours) and turns each VB drawing
 * statement into one back-end call in twips. Positions are held in scale units: toTwips subtracts
 * the axis origin and multiplies by its unit, while toScaleX and textHeight divide twips back into
 * scale units. Printing and drawing first go through ensurePage, which opens a page lazily on the
 * first drawing and refuses once endDoc has run. Each back-end Status passes through check, and
 * fail keeps only the first error. After that error, print, the line calls, printImage and newPage
 * do nothing.
 */
#include "platform/print/page_canvas.h"

#include "platform/platform_texts.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A character cell of the character scale: 1/12 inch across, 1/6 inch down.
constexpr double kCharacterWidthTwips = 120.0;
// 120 twips is 1440/12 and 240 twips is 1440/6, one character cell.
constexpr double kCharacterHeightTwips = 240.0;
// Print zones start every 14 columns of the average character width.
constexpr int kColumnsPerZone = 14;
// Images that state no resolution are screen images.
constexpr double kScreenDotsPerInch = 96.0;
// 1000/25.4 is about 39.37 inches per metre, so an image of 3780 dots per metre reads as about 96
// dots per inch.
constexpr double kInchesPerMetre = 1000.0 / kMillimetresPerInch;
// A position this close to a zone start counts as on it, so that sums of
// text widths in millimetres do not skip a zone by rounding.
constexpr double kZoneTolerance = 1e-6;

}  // namespace

PageCanvas::PageCanvas(PageBackend& backend) : backend_(backend)
{
    // Asks the back-end for pixelsPerInch, so the back-end must already answer metrics while the
    // canvas is being built.
    setScaleMode(ScaleMode::Twips);
}

double PageCanvas::standardUnit(ScaleMode mode, bool vertical, double pixelsPerInch)
{
    switch (mode) {
    case ScaleMode::Twips: return 1.0;
    case ScaleMode::Points: return kTwipsPerPoint;
    // At 96 pixels per inch one pixel is 15 twips.
    case ScaleMode::Pixels: return kTwipsPerInch / pixelsPerInch;
    case ScaleMode::Characters: return vertical ? kCharacterHeightTwips : kCharacterWidthTwips;
    case ScaleMode::Inches: return kTwipsPerInch;
    case ScaleMode::Millimetres: return kTwipsPerInch / kMillimetresPerInch;
    // 1440/2.54 is about 567 twips per centimetre, against about 56.7 per millimetre.
    case ScaleMode::Centimetres: return kTwipsPerInch / (kMillimetresPerInch / 10.0);
    case ScaleMode::User: break;
    }
    // Reached only for User, which setScaleMode handles before asking for a unit.
    return 1.0;
}

double PageCanvas::printableWidth() const
{
    return backend_.printableSize(setup_.orientation).width();
}

double PageCanvas::printableHeight() const
{
    return backend_.printableSize(setup_.orientation).height();
}

void PageCanvas::setOrientation(PageOrientation orientation)
{
    setup_.orientation = orientation;
    // A user extent is a count of units across the page, so swapping width and height recomputes
    // its twips per unit; an axis in a standard mode keeps its unit.
    refreshUserUnits();
}

void PageCanvas::setScaleMode(ScaleMode mode)
{
    if (mode == ScaleMode::User) {
        // VB keeps the present units when the mode alone is set to user.
        mode_ = mode;
        return;
    }
    mode_ = mode;
    const double ppi = backend_.pixelsPerInch();
    // A standard mode resets both origins to 0 and drops any user extent on both axes.
    x_ = Axis{0, standardUnit(mode, false, ppi), 0, false};
    y_ = Axis{0, standardUnit(mode, true, ppi), 0, false};
}

void PageCanvas::refreshUserUnits()
{
    if (x_.userExtent)
        x_.unit = printableWidth() / x_.extent;
    if (y_.userExtent)
        y_.unit = printableHeight() / y_.extent;
}

void PageCanvas::setScale(QPointF topLeft, QPointF bottomRight)
{
    const double width = bottomRight.x() - topLeft.x();
    const double height = bottomRight.y() - topLeft.y();
    // A zero extent would divide by zero in refreshUserUnits; a negative extent is accepted and
    // makes that axis run the other way.
    if (width == 0 || height == 0) {
        fail(ErrorKind::Invalid, wording(texts::kPrintEmptyScale));
        return;
    }
    mode_ = ScaleMode::User;
    // The unit is worked out just below by refreshUserUnits, since both axes now hold a user
    // extent.
    x_ = Axis{topLeft.x(), 0, width, true};
    y_ = Axis{topLeft.y(), 0, height, true};
    refreshUserUnits();
}

void PageCanvas::setScaleWidth(double extent)
{
    if (extent == 0) {
        fail(ErrorKind::Invalid, wording(texts::kPrintZeroWidth));
        return;
    }
    mode_ = ScaleMode::User;
    // The origin and the y axis are kept; only x becomes a user extent.
    x_.extent = extent;
    x_.userExtent = true;
    refreshUserUnits();
}

void PageCanvas::setScaleHeight(double extent)
{
    if (extent == 0) {
        fail(ErrorKind::Invalid, wording(texts::kPrintZeroHeight));
        return;
    }
    mode_ = ScaleMode::User;
    y_.extent = extent;
    y_.userExtent = true;
    refreshUserUnits();
}

double PageCanvas::scaleWidth() const
{
    // In a standard mode this is the printable width in the present unit: 11520 twips in inches
    // reads 8.
    return x_.userExtent ? x_.extent : printableWidth() / x_.unit;
}

double PageCanvas::scaleHeight() const
{
    return y_.userExtent ? y_.extent : printableHeight() / y_.unit;
}

void PageCanvas::setDrawWidth(int width)
{
    if (width < 1) {
        fail(ErrorKind::Invalid, wording(texts::kPrintDrawWidth).arg(width));
        return;
    }
    drawWidth_ = width;
}

QPointF PageCanvas::toTwips(QPointF point) const
{
    return {(point.x() - x_.origin) * x_.unit, (point.y() - y_.origin) * y_.unit};
}

void PageCanvas::fail(ErrorKind kind, const QString& message)
{
    // Later failures leave the first error in place.
    if (status_.ok())
        status_ = makeError(kind, message);
}

bool PageCanvas::check(const Status& status)
{
    if (!status.ok())
        fail(status.error().kind, status.error().message);
    // Returns false even for an ok status when an earlier error is already held.
    return status_.ok();
}

bool PageCanvas::ensurePage()
{
    if (!status_.ok())
        return false;
    // Once endDoc has run no page can begin, and the attempt becomes the canvas's error.
    if (ended_) {
        fail(ErrorKind::Invalid, wording(texts::kPrintAfterEnd));
        return false;
    }
    // A page stays open until newPage or endDoc closes it, so beginPage runs once per page.
    if (pageOpen_)
        return true;
    if (!check(backend_.beginPage(setup_)))
        return false;
    pageOpen_ = true;
    // pageCount counts only pages whose beginPage succeeded.
    ++pageCount_;
    return true;
}

double PageCanvas::textWidth(const QString& text) const
{
    return toScaleX(backend_.textWidth(font_, text));
}

QString PageCanvas::fitting(const QString& text, double width) const
{
    // A beginning is never narrower than a shorter one: halving the range
    // measures a line of thousands of characters a few times, not once per
    // character dropped.
    if (textWidth(text) <= width)
        return text;
    // Invariant: text.left(fits) fits and text.left(tooWide) does not. Example: for a 10-character
    // text whose first 6 characters fit, the loop tries 5, 7 and 6 and returns 6.
    qsizetype fits = 0;             // the longest beginning known to fit
    qsizetype tooWide = text.size();  // the shortest known not to
    while (tooWide - fits > 1) {
        const qsizetype middle = fits + (tooWide - fits) / 2;
        if (textWidth(text.left(middle)) <= width)
            fits = middle;
        else
            tooWide = middle;
    }
    // Returns an empty string when not even the first character fits.
    return text.left(fits);
}

double PageCanvas::textHeight() const
{
    // Divides by the y unit, so in a user scale of 210 rows the height comes out in rows.
    return backend_.textHeight(font_) / y_.unit;
}

void PageCanvas::newLine()
{
    // x returns to ScaleLeft, not to 0.
    currentX_ = x_.origin;
    currentY_ += textHeight();
}

void PageCanvas::print(const QString& text, PrintEnd end)
{
    if (!status_.ok())
        return;
    // An empty text opens no page but still applies its line end, so print() with no text just
    // moves down one line.
    if (!text.isEmpty()) {
        if (!ensurePage())
            return;
        std::optional<QColor> background;
        if (!fontTransparent_)
            background = backColor_;
        if (!check(backend_.drawText(toTwips({currentX_, currentY_}), text, font_, foreColor_,
                                     background)))
            return;
        // x moves by the measured width, converted back into scale units.
        currentX_ += textWidth(text);
    }
    switch (end) {
    case PrintEnd::NewLine:
        newLine();
        break;
    case PrintEnd::Adjacent:
        break;
    case PrintEnd::NextZone: {
        const double zone = kColumnsPerZone * backend_.averageCharWidth(font_);
        const double fromLeft = (currentX_ - x_.origin) * x_.unit;
        // Zones are counted in twips from ScaleLeft. With an average width of 100 twips a zone is
        // 1400; a position 1400 twips from the left gives floor(1 + tolerance) + 1 = 2 and moves
        // to 2800, so a position on a zone start goes on to the next zone.
        const double zones = std::floor(fromLeft / zone + kZoneTolerance) + 1;
        currentX_ = x_.origin + toScaleX(zones * zone);
        break;
    }
    }
}

void PageCanvas::tab(int column)
{
    // A column below 1 counts as column 1. Column 15 with an average width of 100 twips lies 1400
    // twips right of ScaleLeft.
    const double target = x_.origin + toScaleX((std::max(column, 1) - 1) * backend_.averageCharWidth(font_));
    // Only a position past the target by more than the tolerance starts a new line, which moves y
    // down; a position before or on the target stays on its line.
    if ((currentX_ - target) * x_.unit > kZoneTolerance)
        newLine();
    currentX_ = target;
}

void PageCanvas::drawShape(QPointF from, QPointF to, LineShape shape)
{
    if (!ensurePage())
        return;
    const QPointF a = toTwips(from);
    const QPointF b = toTwips(to);
    Status drawn;
    switch (shape) {
    case LineShape::Line:
        drawn = backend_.drawLine(a, b, foreColor_, drawWidth_);
        break;
    case LineShape::Box: {
        std::optional<QColor> fill;
        // A Box is filled with FillColor only when FillStyle is Solid; otherwise only its outline
        // is drawn.
        if (fillStyle_ == FillStyle::Solid)
            fill = fillColor_;
        drawn = backend_.drawBox(QRectF(a, b).normalized(), foreColor_, fill, drawWidth_);
        break;
    }
    case LineShape::FilledBox:
        drawn = backend_.drawBox(QRectF(a, b).normalized(), foreColor_, foreColor_, drawWidth_);
        break;
    }
    if (!check(drawn))
        return;
    // The position becomes the end point in scale units, and only when the back-end succeeded.
    currentX_ = to.x();
    currentY_ = to.y();
}

void PageCanvas::line(QPointF from, QPointF to, LineShape shape)
{
    drawShape(from, to, shape);
}

void PageCanvas::lineRelative(QPointF from, QPointF delta, LineShape shape)
{
    drawShape(from, from + delta, shape);
}

void PageCanvas::lineTo(QPointF to, LineShape shape)
{
    drawShape({currentX_, currentY_}, to, shape);
}

void PageCanvas::lineToRelative(QPointF delta, LineShape shape)
{
    const QPointF from(currentX_, currentY_);
    drawShape(from, from + delta, shape);
}

void PageCanvas::printImage(const QImage& image)
{
    if (image.isNull() || !ensurePage())
        return;
    // A resolution stated in dots per metre is turned into dots per inch; 300 pixels at 96 dots
    // per inch become 4500 twips.
    const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() / kInchesPerMetre : kScreenDotsPerInch;
    const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() / kInchesPerMetre : kScreenDotsPerInch;
    const QSizeF size(image.width() * kTwipsPerInch / dpiX, image.height() * kTwipsPerInch / dpiY);
    // Drawn at the page's top-left corner whatever the current position is, and the position is
    // left unchanged.
    check(backend_.drawImage(QRectF(QPointF(0, 0), size), image));
}

void PageCanvas::newPage()
{
    // A page asked for by NewPage is printed even when nothing was drawn on it.
    if (!ensurePage())
        return;
    // Closing the page makes the next drawing begin the following page through ensurePage; the
    // position returns to 0, 0, not to ScaleLeft and ScaleTop.
    pageOpen_ = false;
    currentX_ = 0;
    currentY_ = 0;
}

Status PageCanvas::endDoc()
{
    // An earlier error is returned without calling endDocument.
    if (!status_.ok())
        return status_;
    if (ended_) {
        fail(ErrorKind::Invalid, wording(texts::kPrintEnded));
        return status_;
    }
    ended_ = true;
    // A failing endDocument becomes the status, and the page flag and position are reset either
    // way.
    check(backend_.endDocument());
    pageOpen_ = false;
    currentX_ = 0;
    currentY_ = 0;
    return status_;
}

}  // namespace platform
