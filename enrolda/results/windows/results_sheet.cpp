/*
 * Keeps a copy of the passes for passes() and gives its base the title and the columns
 * AgeGroupResults builds from them.
 */
#include "enrolda/results/windows/results_sheet.h"

namespace enrolda {

ResultsSheet::ResultsSheet(QWidget* parent) : common::ResultsColumnsSheet(parent) {}

void ResultsSheet::setContent(const QString& title, const QList<common::ResultsPass>& passes,
                              const AgeGroupResults::Texts& texts)
{
    passes_ = passes;
    setColumns(title, AgeGroupResults::columns(passes, texts));
}

}  // namespace enrolda
