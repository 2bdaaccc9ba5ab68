/*
 * Chooses the page back-end for a print: a PrinterBackend on the given printer when printers
 * exist, otherwise a PdfBackend writing into the competition folder under a file name built from
 * the document name. The caller owns the back-end it gets and, for a PDF, gets its path too.
 */
#include "platform/print/print_destination.h"

#include "platform/platform_texts.h"

#include "platform/print/pdf_backend.h"
#include "platform/print/printer_backend.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>

namespace platform {

namespace {

const QString kDefaultDocumentName = QStringLiteral("impression");
constexpr int kMaxNameLength = 100;

// Cuts the name to 100 characters, turns each character outside letters, digits, blank and "-_()"
// into "_", then trims; e.g. "Pool A/B: 1.2" becomes "Pool A_B_ 1_2", and a name of blanks only
// falls back to the default.
QString cleanName(const QString& documentName)
{
    QString name;
    for (const QChar c : documentName.left(kMaxNameLength)) {
        const bool kept = c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ||
                          c == QLatin1Char('_') || c == QLatin1Char('(') || c == QLatin1Char(')');
        name += kept ? c : QLatin1Char('_');
    }
    name = name.trimmed();
    return name.isEmpty() ? kDefaultDocumentName : name;
}

}  // namespace

bool PrintDestination::printerAvailable()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

QString PrintDestination::pdfPath(const QString& competitionFolder, const QString& documentName)
{
    const QDir folder(competitionFolder);
    const QString name = cleanName(documentName);
    return folder.filePath(name + QStringLiteral(".pdf"));
}

Result<PrintTarget> PrintDestination::open(QPrinter* printer, bool printersAvailable,
                                           const QString& competitionFolder, const QString& documentName)
{
    PrintTarget target;
    // The flag chooses the route, not the pointer: printers present with a null printer is an
    // error, never a PDF.
    if (printersAvailable) {
        if (!printer)
            return makeError(ErrorKind::Invalid, wording(texts::kPrintNoPrinter).arg(documentName));
        target.backend = std::make_unique<PrinterBackend>(*printer);
        return target;
    }
    // The folder is checked first, so no PdfBackend is built for a folder that is not there.
    if (!QFileInfo(competitionFolder).isDir())
        return makeError(ErrorKind::NotFound,
                         wording(texts::kPrintNoFolder).arg(competitionFolder, documentName));
    target.pdfPath = pdfPath(competitionFolder, documentName);
    // The document name goes in uncleaned as the PDF's title; only the file name is cleaned.
    target.backend = std::make_unique<PdfBackend>(target.pdfPath, documentName);
    return target;
}

}  // namespace platform
