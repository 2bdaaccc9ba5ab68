#pragma once
// Pages written to a PDF file: A4 with 5 mm margins, the unprintable border
// of a common laser printer, so that a sheet laid out from the left edge of
// the printable area looks as it does on paper. 600 dots per inch, the
// resolution whose pixel DrawWidth 1 stands for.
//
// The file is created when the first page begins and complete after
// endDocument; a document without pages writes no file. Owns its PDF writer.
// One UI thread.

#include "platform/print/painter_backend.h"

#include <QPdfWriter>

namespace platform {

namespace detail {
// Holds the writer so that it exists before the painter back-end that draws on it.
struct PdfWriterHolder {
    explicit PdfWriterHolder(const QString& path) : writer(path) {}
    QPdfWriter writer;
};
}  // namespace detail

class PdfBackend : private detail::PdfWriterHolder, public PainterBackend {
public:
    static constexpr int kResolution = 600;
    static constexpr double kMarginMillimetres = 5.0;

    // path: the PDF file to write, replaced when it exists. title: the
    // document title stored in the file.
    PdfBackend(const QString& path, const QString& title);

    Status endDocument() override;

private:
    QString path_;
};

}  // namespace platform
