#pragma once
// Prints the team encounter reports: to the printer when the system has one,
// else as a PDF in the class's folder (the operator is told where). A failed
// report names what failed; a PDF cut short is removed.
//
// Owns the report registry. One UI thread.

#include "platform/print/report_registry.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace tableau {

class TeamReportPrinter {
public:
    // printersAvailable: PrintDestination::printerAvailable in the program.
    explicit TeamReportPrinter(std::function<bool()> printersAvailable);
    ~TeamReportPrinter();

    // Runs `reportFile` with `settings` as the document `documentName`.
    // Returns the PDF's path (empty when printed) or the error.
    platform::Result<QString> print(const QString& reportFile, const platform::ReportSettings& settings,
                                    const QString& folder, const QString& documentName);

private:
    platform::ReportRegistry registry_;
    std::function<bool()> printersAvailable_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace tableau
