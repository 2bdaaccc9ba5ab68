/*
 * Keeps reports in insertion order and finds them by the file-name part of a report path, ignoring
 * case; run draws the report it finds and then ends the canvas's document.
 */
#include "platform/print/report_registry.h"

#include "platform/platform_texts.h"

#include <algorithm>

namespace platform {

QString ReportRegistry::fileName(const QString& reportFile)
{
    // lastIndexOf gives -1 when there is no separator, so mid(0) keeps the whole string; e.g.
    // "C:\r\ListeCbt.rpt " gives "ListeCbt.rpt".
    const qsizetype separator = std::max(reportFile.lastIndexOf(QLatin1Char('\\')), reportFile.lastIndexOf(QLatin1Char('/')));
    return reportFile.mid(separator + 1).trimmed();
}

void ReportRegistry::add(std::unique_ptr<Report> report)
{
    for (auto& existing : reports_) {
        // A replaced report keeps its slot's place in the order.
        if (existing->name().compare(report->name(), Qt::CaseInsensitive) == 0) {
            existing = std::move(report);
            return;
        }
    }
    reports_.push_back(std::move(report));
}

Report* ReportRegistry::find(const QString& reportFile) const
{
    const QString name = fileName(reportFile);
    for (const auto& report : reports_) {
        // The first report whose name matches is returned.
        if (report->name().compare(name, Qt::CaseInsensitive) == 0)
            return report.get();
    }
    return nullptr;
}

Status ReportRegistry::run(const QString& reportFile, const ReportSettings& settings, PageCanvas& canvas) const
{
    Report* report = find(reportFile);
    if (!report)
        return makeError(ErrorKind::NotFound, wording(texts::kPrintNoReport).arg(reportFile));
    // A failed draw returns before endDoc, so the document is not ended.
    if (Status drawn = report->draw(settings, canvas); !drawn)
        return drawn;
    return canvas.endDoc();
}

}  // namespace platform
