#include "enrolda/results/windows/results_sheet.h"

#include "enrolda/results/age_group_results.h"

namespace enrolda {

ResultsSheet::ResultsSheet(QWidget* parent) : common::ResultsColumnsSheet(parent) {}

void ResultsSheet::setContent(const QString& title, const QList<common::ResultsPass>& passes)
{
    passes_ = passes;
    setColumns(title, AgeGroupResults::columns(passes));
}

}  // namespace enrolda
