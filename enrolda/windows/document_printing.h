#pragma once
// Printing one document from a window: to the printer the operator picks in
// the print dialog, or, on a machine without a printer, to a PDF file in a
// folder, whose path the caller then tells the operator.
//
// A plain function; one UI thread.

#include "platform/print/page_canvas.h"
#include "platform/result.h"

#include <QString>

#include <functional>

class QWidget;

namespace enrolda {

struct PrintedDocument {
    bool cancelled = false;  // the operator closed the print dialog
    QString pdfPath;         // set when the pages went to a PDF file
};

// `draw` draws the document and ends it. Errors: the PDF's folder is
// missing, the printer or `draw` fails.
platform::Result<PrintedDocument> printDocument(QWidget* parent, bool printersAvailable, const QString& pdfFolder,
                                                const QString& documentName,
                                                const std::function<platform::Status(platform::PageCanvas&)>& draw);

}  // namespace enrolda
