/*
 * Prints one team report per call. The registry is filled once at construction. Each print opens a
 * destination, either the printer or a PDF in the folder (the working directory when the folder is
 * empty), runs the report on a page canvas over that back-end, and closes the back-end before
 * reporting.
 */
#include "tableau/windows/team_report_printer.h"

#include "platform/print/page_canvas.h"
#include "platform/print/print_destination.h"
#include "tableau/logic/team_reports.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

namespace tableau {

TeamReportPrinter::TeamReportPrinter(std::function<bool()> printersAvailable)
    : printersAvailable_(std::move(printersAvailable))
{
    TeamReports::addReports(registry_);
}

TeamReportPrinter::~TeamReportPrinter() = default;

platform::Result<QString> TeamReportPrinter::print(const QString& reportFile, const platform::ReportSettings& settings,
                                                   const QString& folder, const QString& documentName)
{
    // The QPrinter is kept between calls, so it is made only on the first print that has a
    // printer.
    const bool printers = printersAvailable_ && printersAvailable_();
    if (printers && !printer_)
        printer_ = std::make_unique<QPrinter>();
    const QString where = folder.isEmpty() ? QDir::currentPath() : folder;
    platform::Result<platform::PrintTarget> target =
        platform::PrintDestination::open(printers ? printer_.get() : nullptr, printers, where, documentName);
    if (!target)
        return target.error();
    platform::Status printed;
    {
        platform::PageCanvas canvas(*target.value().backend);
        printed = registry_.run(reportFile, settings, canvas);
    }
    // The back-end goes first: a PDF writer finishes its file when destroyed.
    target.value().backend.reset();
    // When the report fails, the partly written PDF is deleted before the error is returned.
    if (!printed) {
        if (!target.value().pdfPath.isEmpty())
            QFile::remove(target.value().pdfPath);
        return printed.error();
    }
    return target.value().pdfPath;
}

}  // namespace tableau
