/*
 * Writes pages as a PDF through a QPdfWriter that draws into a ".part" working file beside the
 * target, then, on endDocument, moves any earlier PDF aside under a timestamped name and renames
 * the working file to the target. The writer gets A4 portrait, equal margins and a fixed
 * resolution at construction, before any page begins. The destructor removes whatever working file
 * is left, so after a successful rename it finds none.
 */
#include "platform/print/pdf_backend.h"

#include "platform/platform_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace platform {

// PdfWriterHolder is listed first among the bases, so the writer exists before PainterBackend
// binds to it; messages name the absolute path in native separators.
PdfBackend::PdfBackend(const QString& path, const QString& title)
    : detail::PdfWriterHolder(path),
      PainterBackend(writer,
                     wording(texts::kPrintPdfFile).arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()))),
      path_(path)
{
    writer.setResolution(kResolution);
    writer.setTitle(title);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                                               kMarginMillimetres),
                                     QPageLayout::Millimeter));
}

PdfBackend::~PdfBackend()
{
    // A print that did not end leaves no half-written file behind.
    QFile::remove(workingPath);
}

// Example: with "MS2 <time>.pdf" taken, this tries "MS2 <time> (2).pdf", then "(3)", and returns
// the first name that is free.
QString PdfBackend::keptName(const QString& path, const QDateTime& written)
{
    const QFileInfo info(path);
    const QString stem = info.completeBaseName() + QLatin1Char(' ') +
                         written.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    const QDir folder = info.absoluteDir();
    QString candidate = folder.filePath(stem + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = folder.filePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
    return candidate;
}

Status PdfBackend::endDocument()
{
    // The painter ends first; if that fails, no file is moved or renamed.
    if (Status ended = PainterBackend::endDocument(); !ended)
        return ended;
    // With no page begun, the plain name is left untouched.
    if (pagesBegun() == 0)
        return {};
    const QFileInfo working(workingPath);
    if (!working.exists() || working.size() == 0)
        return makeError(ErrorKind::Io, wording(texts::kPrintNotWritten).arg(deviceName()));
    // QFile::rename does not overwrite an existing file, so the earlier PDF must move aside first,
    // named after its own last-modified time.
    if (QFileInfo earlier(path_); earlier.exists()) {
        const QString kept = keptName(path_, earlier.lastModified());
        if (!QFile::rename(path_, kept))
            return makeError(ErrorKind::Io, wording(texts::kPrintEarlierKept)
                                                .arg(QDir::toNativeSeparators(path_), QDir::toNativeSeparators(kept)));
    }
    // Only now does the working file take the plain name, so that name only ever holds a finished
    // print.
    if (!QFile::rename(workingPath, path_))
        return makeError(ErrorKind::Io, wording(texts::kPrintCannotWrite).arg(QDir::toNativeSeparators(path_)));
    return {};
}

}  // namespace platform
