#pragma once
// The VB Printer / PictureBox drawing model on one page canvas, so that every
// printed sheet and every sheet drawn on a window is written once against it.
//
// Coordinates are in the current scale. A standard scale mode fixes the unit
// of both axes (twips, points, pixels, characters of 1/12 inch across and
// 1/6 inch down, inches, millimetres, centimetres) with the origin at the
// top-left corner of the printable area. Setting ScaleWidth or ScaleHeight
// alone divides the printable width or height into that many units and leaves
// the other axis as it was (the bracket sheets set the height to 210 or 220
// rows while x stays in millimetres); the mode then reads User. A user extent
// stays a count of units across the page when the orientation changes.
//
// Text is placed by its top-left corner at the current position. print()
// ends the line (x back to ScaleLeft, y down one text line of the font in
// force), stays adjacent (x just after the text), or jumps to the next print
// zone (every 14 average character widths). After a line or box the current
// position is its end point. NewPage puts the position back at 0, 0.
//
// Failures of the back-end are kept: the first one ends the drawing (later
// calls do nothing) and is returned by endDoc() and status().
//
// Owns its state only; the back-end must outlive the canvas. One UI thread.

#include "platform/print/page_backend.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>

namespace platform {

// Values as VB numbers them.
enum class ScaleMode {
    User = 0,
    Twips = 1,
    Points = 2,
    Pixels = 3,
    Characters = 4,
    Inches = 5,
    Millimetres = 6,
    Centimetres = 7,
};

enum class PrintEnd {
    NewLine,   // Print "text"
    Adjacent,  // Print "text";
    NextZone,  // Print "text",
};

enum class LineShape {
    Line,       // Line (x1, y1)-(x2, y2)
    Box,        // ..., B: outline, filled by FillStyle with FillColor
    FilledBox,  // ..., BF: filled with the drawing colour
};

enum class FillStyle { Solid = 0, Transparent = 1 };

class PageCanvas {
public:
    // Starts as a VB printer does: portrait, twips, Arial 10, black on white,
    // transparent text and fill, DrawWidth 1, position 0, 0.
    explicit PageCanvas(PageBackend& backend);

    void setOrientation(PageOrientation orientation);
    PageOrientation orientation() const { return setup_.orientation; }
    void setColorMode(ColorMode mode) { setup_.colorMode = mode; }

    void setScaleMode(ScaleMode mode);
    ScaleMode scaleMode() const { return mode_; }
    // Scale (x1, y1)-(x2, y2): both corners of the printable area.
    void setScale(QPointF topLeft, QPointF bottomRight);
    // Precondition: extent is not 0 (refused as Invalid otherwise).
    void setScaleWidth(double extent);
    void setScaleHeight(double extent);
    double scaleLeft() const { return x_.origin; }
    double scaleTop() const { return y_.origin; }
    double scaleWidth() const;
    double scaleHeight() const;

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    const PageFont& font() const { return font_; }
    void setFont(const PageFont& font) { font_ = font; }
    void setFontName(const QString& name) { font_.name = name; }
    void setFontSize(double points) { font_.size = points; }
    void setBold(bool on) { font_.bold = on; }
    void setItalic(bool on) { font_.italic = on; }
    void setUnderline(bool on) { font_.underline = on; }
    // Off: a text paints its own cell with BackColor, hiding lines under it.
    void setFontTransparent(bool on) { fontTransparent_ = on; }

    void setForeColor(const QColor& colour) { foreColor_ = colour; }
    void setBackColor(const QColor& colour) { backColor_ = colour; }
    void setFillColor(const QColor& colour) { fillColor_ = colour; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    // Line width in device pixels. Precondition: width >= 1.
    void setDrawWidth(int width);

    void print(const QString& text = {}, PrintEnd end = PrintEnd::NewLine);
    // Tab(column): x to that column (1 is the left edge), columns counted in
    // the average character width; a position already past it goes to that
    // column of the next line.
    void tab(int column);
    double textWidth(const QString& text) const;
    double textHeight() const;
    // The longest beginning of `text` no wider than `width` (scale units) in
    // the current font: the text itself when it fits.
    QString fitting(const QString& text, double width) const;

    void line(QPointF from, QPointF to, LineShape shape = LineShape::Line);
    // Line (x, y)-Step(dx, dy)
    void lineRelative(QPointF from, QPointF delta, LineShape shape = LineShape::Line);
    // Line -(x, y): from the current position (the end of the previous line).
    void lineTo(QPointF to, LineShape shape = LineShape::Line);
    // Line -Step(dx, dy)
    void lineToRelative(QPointF delta, LineShape shape = LineShape::Line);

    // The image of a window on the page, top-left corner at 0, 0, at the size
    // its resolution gives (96 dots per inch when it states none).
    void printImage(const QImage& image);

    void newPage();
    // Ends the document; a canvas prints one document.
    Status endDoc();
    Status status() const { return status_; }
    // Pages begun so far (a page begins with its first drawing).
    int pageCount() const { return pageCount_; }

private:
    struct Axis {
        double origin = 0;      // ScaleLeft or ScaleTop
        double unit = 1;        // twips per scale unit
        double extent = 0;      // ScaleWidth or ScaleHeight, when set by the user
        bool userExtent = false;
    };

    static double standardUnit(ScaleMode mode, bool vertical, double pixelsPerInch);
    double printableWidth() const;
    double printableHeight() const;
    void refreshUserUnits();
    QPointF toTwips(QPointF point) const;
    double toScaleX(double twips) const { return twips / x_.unit; }
    bool ensurePage();
    bool check(const Status& status);
    void fail(ErrorKind kind, const QString& message);
    void drawShape(QPointF from, QPointF to, LineShape shape);
    void newLine();

    PageBackend& backend_;
    PageSetup setup_;
    ScaleMode mode_ = ScaleMode::Twips;
    Axis x_;
    Axis y_;
    double currentX_ = 0;
    double currentY_ = 0;
    PageFont font_;
    bool fontTransparent_ = true;
    QColor foreColor_ = Qt::black;
    QColor backColor_ = Qt::white;
    QColor fillColor_ = Qt::black;
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    bool pageOpen_ = false;
    bool ended_ = false;
    int pageCount_ = 0;
    Status status_;
};

}  // namespace platform
