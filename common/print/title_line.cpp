#include "common/print/title_line.h"

#include <algorithm>

namespace common {

namespace {

// Sizes are tried from the line's own down by this step (points).
constexpr double kSizeStep = 0.5;
// Rounding of the measures leaves this much (scale units) of no account.
constexpr double kHair = 1e-6;

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// `text` broken into lines no wider than `width` in the canvas's font: at
// its blanks, or anywhere in a word wider than the width.
QStringList wrapped(const platform::PageCanvas& canvas, const QString& text, double width)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const QString rest = text.mid(start);
        if (canvas.textWidth(rest) <= width + kHair) {
            lines << rest;
            break;
        }
        // The last blank before which the line still fits.
        qsizetype end = -1;
        for (qsizetype blank = rest.indexOf(QLatin1Char(' ')); blank >= 0; blank = rest.indexOf(QLatin1Char(' '), blank + 1)) {
            const QString head = withoutTrailingBlanks(rest.left(blank));
            if (head.isEmpty())
                continue;
            if (canvas.textWidth(head) > width + kHair)
                break;
            end = blank;
        }
        QString line = end > 0 ? withoutTrailingBlanks(rest.left(end)) : QString();
        if (line.isEmpty()) {
            line = canvas.fitting(rest, width);
            if (line.isEmpty())
                line = rest.left(1);
            end = line.size();
        }
        lines << line;
        start += end;
        while (start < text.size() && text.at(start).isSpace())
            ++start;
    }
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

}  // namespace

TitleLine::Fitted TitleLine::fit(platform::PageCanvas& canvas, const QString& text, double width)
{
    const QString shown = withoutTrailingBlanks(text);
    const double own = canvas.font().size;
    const double ownHeight = canvas.textHeight();
    Fitted fitted;
    for (double size = own; size >= kSmallestSize - kHair; size -= kSizeStep) {
        canvas.setFontSize(size);
        // Above half its size a title has room for one line only.
        if (2 * canvas.textHeight() > ownHeight + kHair) {
            // The line printed is the one measured: trailing blanks kept
            // would be placed as room and push the centred start off the
            // page's left edge.
            if (canvas.textWidth(shown) <= width + kHair) {
                fitted = {size, {shown}};
                break;
            }
            continue;
        }
        QStringList lines = wrapped(canvas, shown, width);
        if (double(lines.size()) * canvas.textHeight() <= ownHeight + kHair) {
            fitted = {size, std::move(lines)};
            break;
        }
    }
    if (fitted.lines.isEmpty()) {
        const double smallest = std::min(own, kSmallestSize);
        canvas.setFontSize(smallest);
        fitted = {smallest, wrapped(canvas, shown, width)};
    }
    canvas.setFontSize(own);
    return fitted;
}

void TitleLine::printCentred(platform::PageCanvas& canvas, const QString& text, double centre, double width)
{
    printLines(canvas, text, width, [centre](double lineWidth) { return centre - lineWidth / 2; });
}

void TitleLine::printFrom(platform::PageCanvas& canvas, const QString& text, double left, double width)
{
    printLines(canvas, text, width, [left](double) { return left; });
}

void TitleLine::printLines(platform::PageCanvas& canvas, const QString& text, double width,
                           const std::function<double(double lineWidth)>& xOf)
{
    const double own = canvas.font().size;
    const double ownHeight = canvas.textHeight();
    const Fitted fitted = fit(canvas, text, width);
    const double top = canvas.currentY();
    canvas.setFontSize(fitted.size);
    for (const QString& line : fitted.lines) {
        canvas.setCurrentX(xOf(canvas.textWidth(line)));
        canvas.print(line);
    }
    const double taken = canvas.currentY() - top;
    canvas.setFontSize(own);
    canvas.setCurrentX(canvas.scaleLeft());
    canvas.setCurrentY(top + std::max(taken, ownHeight));
}

}  // namespace common
