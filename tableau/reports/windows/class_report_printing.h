#pragma once
// Printing a report of the open weight class from its window: to the
// printer the operator picks or, on a machine without one, to a PDF named
// after the class code in the class's folder (the current folder when none
// is known). The operator is then told where the PDF went, or why nothing
// was printed, in the window's language. One UI thread.

#include "platform/print/page_canvas.h"
#include "platform/result.h"

#include <QString>

#include <functional>

class QWidget;

namespace tableau {

struct TableauState;

// The report's texts in form `forme`, each with "%1" and a French design
// caption (UTF-8): why printing failed; where the PDF went.
struct ClassReportTexts {
    const char* forme;
    int failed;
    const char* failedCaption;
    int savedAsPdf;
    const char* savedAsPdfCaption;
};

// `documentWord` follows the class code in the document's name ("points":
// "MS66 points.pdf"); `draw` draws the pages and ends the document.
void printClassReport(QWidget* window, const TableauState& state, bool printersAvailable,
                      const QString& documentWord, const ClassReportTexts& texts,
                      const std::function<platform::Status(platform::PageCanvas&)>& draw);

}  // namespace tableau
