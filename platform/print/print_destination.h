#pragma once
// Where a print goes. With a printer set up on this machine, pages go to the
// printer the operator chose; with none (a fresh PC, a server session), they
// are written as a PDF file into the competition folder, and the caller gets
// the file's path to tell the operator where the document is.
//
// Stateless; one UI thread.

#include "platform/print/page_backend.h"

#include <QString>

#include <memory>

class QPrinter;

namespace platform {

struct PrintTarget {
    std::unique_ptr<PageBackend> backend;
    QString pdfPath;  // empty when the pages go to the printer
};

class PrintDestination {
public:
    // True when the system lists at least one printer.
    static bool printerAvailable();

    // The path in the folder of the PDF named after the document,
    // "<name>.pdf" (an earlier one is kept under another name when the new
    // one is complete, see PdfBackend). The name keeps letters, digits,
    // blanks and "-_()"; any other character (path separators, dots, colons)
    // becomes "_", so a document name can never lead out of the folder.
    static QString pdfPath(const QString& competitionFolder, const QString& documentName);

    // printersAvailable is printerAvailable() in the programs; tests pass
    // their own answer. Preconditions: printer is set when printersAvailable.
    // Errors: no printer given while printers exist (Invalid); the
    // competition folder missing (NotFound).
    static Result<PrintTarget> open(QPrinter* printer, bool printersAvailable,
                                    const QString& competitionFolder, const QString& documentName);
};

}  // namespace platform
