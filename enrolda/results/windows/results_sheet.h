#pragma once
// The drawing area of the results window: the competition title and the two
// columns of places (women at 0 cm, men at 9 cm), each under the heading of
// its sex and each weight class under its sex, age group and weight (a class
// without places with what it still lacks), drawn as the window's text on a
// light grey ground (common::ResultsColumnsSheet), sized to its text.
//
// Owns copies of what it shows. One UI thread.

#include "common/results_pass.h"
#include "enrolda/results/age_group_results.h"
#include "common/windows/results_columns_sheet.h"

#include <QList>
#include <QString>

namespace enrolda {

class ResultsSheet : public common::ResultsColumnsSheet {
    Q_OBJECT

public:
    explicit ResultsSheet(QWidget* parent = nullptr);

    // `texts`: the headings and why a class gives no places, in the
    // window's language.
    void setContent(const QString& title, const QList<common::ResultsPass>& passes,
                    const AgeGroupResults::Texts& texts);

    const QList<common::ResultsPass>& passes() const { return passes_; }

private:
    QList<common::ResultsPass> passes_;
};

}  // namespace enrolda
