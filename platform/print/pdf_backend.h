#pragma once
// Pages written to a PDF file: A4 with 5 mm margins, the unprintable border
// of a common laser printer, so that a sheet laid out from the left edge of
// the printable area looks as it does on paper. 600 dots per inch, the
// resolution whose pixel DrawWidth 1 stands for.
//
// The pages go to a working file beside the PDF; endDocument gives the PDF its
// name only once it is complete, so a failed print leaves the folder as it
// was. An earlier PDF of that name is never overwritten: it is kept beside the
// new one under its own name followed by the time it was written
// ("MS2 2024-05-11 14.32.07.pdf"), so the plain name always holds the latest
// print. A document without pages writes no file. Owns its PDF writer. One UI
// thread.

#include "platform/print/painter_backend.h"

#include <QDateTime>
#include <QPdfWriter>

namespace platform {

namespace detail {
// Holds the writer so that it exists before the painter back-end that draws on it.
struct PdfWriterHolder {
    explicit PdfWriterHolder(const QString& path) : workingPath(path + QStringLiteral(".part")), writer(workingPath) {}
    QString workingPath;
    QPdfWriter writer;
};
}  // namespace detail

class PdfBackend : private detail::PdfWriterHolder, public PainterBackend {
public:
    static constexpr int kResolution = 600;
    static constexpr double kMarginMillimetres = 5.0;

    // path: the PDF file to write. title: the document title stored in the
    // file.
    PdfBackend(const QString& path, const QString& title);
    ~PdfBackend() override;

    // Errors name the file: the working file not written, the earlier PDF
    // that cannot be moved aside, the working file that cannot be renamed.
    Status endDocument() override;

    // The name under which the PDF at `path`, written at `written`, is kept
    // when a newer print takes its name: the first of "<name> <time>.pdf",
    // "<name> <time> (2).pdf", ... that does not exist.
    static QString keptName(const QString& path, const QDateTime& written);

private:
    QString path_;
};

}  // namespace platform
