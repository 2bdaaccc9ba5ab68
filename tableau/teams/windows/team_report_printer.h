#pragma once
// Prints the team encounter reports through the shared document printing:
// to the printer the operator picks, or, on a machine without one, as PDF
// files in the class's folder. Each report is one document.
//
// Builds the reports afresh for each print, in the words of that moment's
// language. One UI thread.

#include "platform/print/report_registry.h"
#include "platform/ui/document_printing.h"
#include "tableau/teams/team_reports.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace tableau {

class TeamReportPrinter {
public:
    struct Job {
        QString reportFile;
        platform::ReportSettings settings;
        QString documentName;
    };

    // printersAvailable: PrintDestination::printerAvailable in the program.
    explicit TeamReportPrinter(std::function<bool()> printersAvailable);

    // The jobs after one print dialog, in order, printing `texts`; see printDocuments.
    platform::PrintedDocuments print(QWidget* parent, const QString& folder, const QList<Job>& jobs,
                                     const TeamReportTexts& texts);

private:
    std::function<bool()> printersAvailable_;
};

}  // namespace tableau
