/*
 * Builds a fresh report registry for each call and collects the jobs' document names in order. It
 * then hands them to printDocuments with a callback that runs the job at the given index into the
 * canvas it supplies. An empty printersAvailable function counts as no printer, and an empty
 * folder falls back to the working directory.
 */
#include "tableau/teams/windows/team_report_printer.h"

#include "tableau/teams/team_reports.h"

#include <QDir>

namespace tableau {

TeamReportPrinter::TeamReportPrinter(std::function<bool()> printersAvailable)
    : printersAvailable_(std::move(printersAvailable))
{
}

platform::PrintedDocuments TeamReportPrinter::print(QWidget* parent, const QString& folder, const QList<Job>& jobs,
                                                    const TeamReportTexts& texts)
{
    platform::ReportRegistry registry;
    TeamReports::addReports(registry, texts);
    QStringList names;
    for (const Job& job : jobs)
        names << job.documentName;
    return platform::printDocuments(parent, printersAvailable_ && printersAvailable_(),
                                    folder.isEmpty() ? QDir::currentPath() : folder, names,
                                    [&registry, &jobs](int index, platform::PageCanvas& canvas) {
                                        const Job& job = jobs[index];
                                        return registry.run(job.reportFile, job.settings, canvas);
                                    });
}

}  // namespace tableau
