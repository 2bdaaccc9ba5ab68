#include "tableau/teams/windows/team_report_printer.h"

#include "tableau/teams/team_reports.h"

#include <QDir>

namespace tableau {

TeamReportPrinter::TeamReportPrinter(std::function<bool()> printersAvailable)
    : printersAvailable_(std::move(printersAvailable))
{
    TeamReports::addReports(registry_);
}

platform::PrintedDocuments TeamReportPrinter::print(QWidget* parent, const QString& folder, const QList<Job>& jobs)
{
    QStringList names;
    for (const Job& job : jobs)
        names << job.documentName;
    return platform::printDocuments(parent, printersAvailable_ && printersAvailable_(),
                                    folder.isEmpty() ? QDir::currentPath() : folder, names,
                                    [this, &jobs](int index, platform::PageCanvas& canvas) {
                                        const Job& job = jobs[index];
                                        return registry_.run(job.reportFile, job.settings, canvas);
                                    });
}

}  // namespace tableau
