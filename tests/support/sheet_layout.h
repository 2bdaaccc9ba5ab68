#pragma once
// A printed sheet as a reader sees it: no text runs into another and none
// leaves the page, checked on the recording back-end (text boxes from its
// font measures) and in the PDF's real fonts (word boxes from pdftotext).
// Header-only test support.

#include "platform/print/recording_backend.h"
#include "tests/support/poppler.h"

#include <QList>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>

namespace sheet_layout {

using platform::PageOperation;
using platform::RecordingBackend;

// The operations of `kind` recorded, on `page` when it is given.
inline QList<PageOperation> operations(const RecordingBackend& backend, PageOperation::Kind kind, int page = 0)
{
    QList<PageOperation> out;
    for (const PageOperation& op : backend.operations()) {
        if (op.kind == kind && (page == 0 || op.page == page))
            out.append(op);
    }
    return out;
}

// A text's box in twips: its trailing blanks print nothing.
inline QRectF boxOf(const RecordingBackend& backend, const PageOperation& op)
{
    qsizetype end = op.text.size();
    while (end > 0 && op.text.at(end - 1).isSpace())
        --end;
    const QString shown = op.text.left(end);
    return {op.from, QSizeF(backend.textWidth(op.font, shown), backend.textHeight(op.font))};
}

inline QString describe(const PageOperation& op, const QRectF& box)
{
    constexpr double mm = 1440.0 / 25.4;
    return QStringLiteral("\"%1\" (%2 pt, x %3..%4 mm, y %5..%6 mm)")
        .arg(op.text)
        .arg(op.font.size)
        .arg(box.left() / mm, 0, 'f', 1)
        .arg(box.right() / mm, 0, 'f', 1)
        .arg(box.top() / mm, 0, 'f', 1)
        .arg(box.bottom() / mm, 0, 'f', 1);
}

inline ::testing::AssertionResult verdict(const QStringList& faults, const QString& where)
{
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << where.toStdString() << ":\n  "
                                         << faults.mid(0, 12).join(QStringLiteral("\n  ")).toStdString()
                                         << (faults.size() > 12 ? "\n  ..." : "");
}

// On every recorded page no two texts overlap and none leaves the paper.
inline ::testing::AssertionResult recordedTextsApart(const RecordingBackend& backend, const QString& name)
{
    // A hair of overlap, as rounding leaves, is no collision.
    constexpr double kTolerance = 1;
    const QList<PageOperation> pages = operations(backend, PageOperation::Kind::Page);
    if (pages.isEmpty())
        return ::testing::AssertionFailure() << name.toStdString() << ": no page";
    QStringList faults;
    for (const PageOperation& page : pages) {
        const QRectF paper(QPointF(0, 0), backend.printableSize(page.setup.orientation));
        QList<std::pair<PageOperation, QRectF>> texts;
        for (const PageOperation& op : operations(backend, PageOperation::Kind::Text, page.page)) {
            if (!op.text.trimmed().isEmpty())
                texts.append({op, boxOf(backend, op)});
        }
        for (int i = 0; i < texts.size(); ++i) {
            const QRectF& box = texts.at(i).second;
            const QString at = QStringLiteral("page %1, ").arg(page.page);
            if (!paper.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(box))
                faults << at + QStringLiteral("off the page: ") + describe(texts.at(i).first, box);
            for (int j = i + 1; j < texts.size(); ++j) {
                const QRectF common = box.intersected(texts.at(j).second);
                if (common.width() > kTolerance && common.height() > kTolerance)
                    faults << at + QStringLiteral("overlap: ") + describe(texts.at(i).first, box) + QStringLiteral(" and ")
                                  + describe(texts.at(j).first, texts.at(j).second);
            }
        }
    }
    return verdict(faults, name);
}

// A word of a PDF page as pdftotext reads it back, its box in points.
struct PdfWord {
    QString text;
    QRectF box;
};

struct PdfPage {
    QRectF paper;
    QList<PdfWord> words;
};

// A word's text as pdftotext escapes it in its XML: "l&apos;impression".
inline QString fromXml(QString text)
{
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// The pages of the PDF at `pdf` with their words, read back with pdftotext;
// none when it cannot be read.
inline QList<PdfPage> pdfPages(const QString& pdf)
{
    const QString words = QString::fromUtf8(
        test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")})
            .value_or(QByteArray()));
    static const QRegularExpression pageSize(QLatin1String("<page width=\"([^\"]+)\" height=\"([^\"]+)\">"));
    static const QRegularExpression word(QLatin1String(
        "<word xMin=\"([^\"]+)\" yMin=\"([^\"]+)\" xMax=\"([^\"]+)\" yMax=\"([^\"]+)\">([^<]*)</word>"));
    QList<PdfPage> pages;
    for (const QString& page : words.split(QStringLiteral("</page>"))) {
        const QRegularExpressionMatch size = pageSize.match(page);
        if (!size.hasMatch())
            continue;
        PdfPage read{QRectF(0, 0, size.captured(1).toDouble(), size.captured(2).toDouble()), {}};
        for (const QRegularExpressionMatch& m : word.globalMatch(page))
            read.words.append({fromXml(m.captured(5)), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                                     QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        pages.append(read);
    }
    return pages;
}

// In the PDF at `pdf`, read back with pdftotext, no word's box runs into
// another's and none leaves its page. The PDF's real fonts are wider than
// the recording's.
inline ::testing::AssertionResult pdfWordsApart(const QString& pdf, const QString& name)
{
    // Points; a glyph's box reaches a little beyond its letter.
    constexpr double kTolerance = 0.6;
    const QList<PdfPage> pages = pdfPages(pdf);
    if (pages.isEmpty())
        return ::testing::AssertionFailure() << name.toStdString() << ": no page in " << pdf.toStdString();
    QStringList faults;
    const auto describeWord = [](const PdfWord& w) {
        return QStringLiteral("\"%1\" (x %2..%3, y %4..%5 pt)")
            .arg(w.text)
            .arg(w.box.left(), 0, 'f', 1)
            .arg(w.box.right(), 0, 'f', 1)
            .arg(w.box.top(), 0, 'f', 1)
            .arg(w.box.bottom(), 0, 'f', 1);
    };
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QList<PdfWord>& boxes = pages.at(p).words;
        const QString at = QStringLiteral("page %1, ").arg(p + 1);
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            if (!pages.at(p).paper.contains(boxes.at(i).box))
                faults << at + QStringLiteral("off the page: ") + describeWord(boxes.at(i));
            for (qsizetype j = i + 1; j < boxes.size(); ++j) {
                const QRectF common = boxes.at(i).box.intersected(boxes.at(j).box);
                if (common.width() > kTolerance && common.height() > kTolerance)
                    faults << at + QStringLiteral("overlap: ") + describeWord(boxes.at(i)) + QStringLiteral(" and ")
                                  + describeWord(boxes.at(j));
            }
        }
    }
    return verdict(faults, name);
}

}  // namespace sheet_layout
