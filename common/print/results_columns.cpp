/*
 * Draws a title line, an empty gap line and up to two columns of text lines on a page canvas in
 * centimetres, and measures the area that same layout takes. draw and size set the same three
 * fonts in the same order, so the measured size matches what is drawn. Both leave the canvas at
 * the line font. drawnColumns caps every loop at kColumns, so any further columns are ignored by
 * both.
 */
#include "common/print/results_columns.h"

#include <algorithm>

namespace common {

namespace {

const QString kFont = QStringLiteral("Arial");
constexpr double kTitleSize = 24;
constexpr double kGapSize = 18;
constexpr double kLineSize = 7;
// One left edge per column, indexed by column number; drawnColumns keeps the index below kColumns.
constexpr double kColumnX[ResultsColumns::kColumns] = {0, 9};  // centimetres

void setFont(platform::PageCanvas& canvas, double size)
{
    canvas.setFontName(kFont);
    canvas.setFontSize(size);
}

qsizetype drawnColumns(const QList<QStringList>& columns)
{
    // With three columns given this returns 2, so kColumnX is never read past its end.
    return std::min(columns.size(), qsizetype(ResultsColumns::kColumns));
}

}  // namespace

void ResultsColumns::draw(platform::PageCanvas& canvas, const QString& title, const QList<QStringList>& columns)
{
    canvas.setScaleMode(platform::ScaleMode::Centimetres);
    canvas.setCurrentX(0);
    canvas.setCurrentY(0);
    setFont(canvas, kTitleSize);
    canvas.print(title);
    setFont(canvas, kGapSize);
    canvas.print();
    setFont(canvas, kLineSize);
    // Taken after the gap line, so every column starts at the same height.
    const double top = canvas.currentY();
    for (qsizetype c = 0; c < drawnColumns(columns); ++c) {
        // Each column goes back to the shared top, so the second column lies beside the first and
        // not under it.
        canvas.setCurrentY(top);
        for (const QString& line : columns[c]) {
            // x is set again before every line, so each line starts at its column's edge whatever
            // print leaves x at.
            canvas.setCurrentX(kColumnX[c]);
            canvas.print(line);
        }
    }
}

QSizeF ResultsColumns::size(platform::PageCanvas& canvas, const QString& title, const QList<QStringList>& columns)
{
    canvas.setScaleMode(platform::ScaleMode::Centimetres);
    setFont(canvas, kTitleSize);
    double width = canvas.textWidth(title);
    double height = canvas.textHeight();
    setFont(canvas, kGapSize);
    height += canvas.textHeight();
    setFont(canvas, kLineSize);
    // The height is the title, plus the gap, plus line heights for the longest column only;
    // columns of 5 and 8 lines add 8 line heights.
    qsizetype longest = 0;
    for (qsizetype c = 0; c < drawnColumns(columns); ++c) {
        longest = std::max(longest, columns[c].size());
        for (const QString& line : columns[c])
            width = std::max(width, kColumnX[c] + canvas.textWidth(line));
    }
    return QSizeF(width, height + double(longest) * canvas.textHeight());
}

}  // namespace common
