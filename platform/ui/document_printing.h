#pragma once
// Printing documents from a window: to a printer, or, on a machine without a
// printer, to PDF files in a folder, whose paths the caller then tells the
// operator. The printer is the one the operator picks in the print dialog,
// or one that a program's printer set-up chose earlier, used as it stands (a
// print menu that prints at once).
//
// Plain functions; one UI thread.

#include "platform/print/page_canvas.h"
#include "platform/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace platform {

struct PrintedDocument {
    bool cancelled = false;  // the operator closed the print dialog
    QString pdfPath;         // set when the pages went to a PDF file
};

// `draw` draws the document and ends it. `chosen`: the printer to use
// without asking; nullptr: the print dialog asks. Errors: the PDF's folder
// is missing, the printer or `draw` fails.
Result<PrintedDocument> printDocument(QWidget* parent, bool printersAvailable, const QString& pdfFolder,
                                      const QString& documentName,
                                      const std::function<Status(PageCanvas&)>& draw, QPrinter* chosen = nullptr);

struct PrintedDocuments {
    bool cancelled = false;  // the operator closed the print dialog: nothing printed
    // One per document, in order: its PDF path (empty when it went to the
    // printer), or why it failed.
    QList<Result<QString>> documents;
};

// Several documents after one print dialog (none with `chosen`), each a
// print job (or a PDF file) of its own; `draw` draws document `index` and
// ends it. A document that fails does not stop the ones after it.
PrintedDocuments printDocuments(QWidget* parent, bool printersAvailable, const QString& pdfFolder,
                                const QStringList& documentNames,
                                const std::function<Status(int index, PageCanvas&)>& draw,
                                QPrinter* chosen = nullptr);

}  // namespace platform
