#include "enrolda/results/windows/results_sheet.h"

#include "enrolda/results/age_group_results.h"

namespace enrolda {

ResultsSheet::ResultsSheet(QWidget* parent) : common::ResultsColumnsSheet(parent) {}

void ResultsSheet::setContent(const QString& title, const QList<common::ResultsPass>& passes,
                              const common::SkipReasons& reasons)
{
    passes_ = passes;
    setColumns(title, AgeGroupResults::columns(passes, reasons));
}

}  // namespace enrolda
