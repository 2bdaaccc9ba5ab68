#include "platform/print/pdf_backend.h"

#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace platform {

PdfBackend::PdfBackend(const QString& path, const QString& title)
    : detail::PdfWriterHolder(path),
      PainterBackend(writer, QStringLiteral("PDF file %1").arg(QFileInfo(path).absoluteFilePath())),
      path_(path)
{
    writer.setResolution(kResolution);
    writer.setTitle(title);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                                               kMarginMillimetres),
                                     QPageLayout::Millimeter));
}

Status PdfBackend::endDocument()
{
    if (Status ended = PainterBackend::endDocument(); !ended)
        return ended;
    if (pagesBegun() > 0) {
        const QFileInfo written(path_);
        if (!written.exists() || written.size() == 0)
            return makeError(ErrorKind::Io, QStringLiteral("%1 was not written").arg(deviceName()));
    }
    return {};
}

}  // namespace platform
