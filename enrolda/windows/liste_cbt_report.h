#pragma once
// The competitor list, run as "ListeCbt.rpt" for both the seeds list and the
// participants list: seed, name, club, département, league, code, grade,
// birth date and weight class of each competitor the run selects. See
// CompetitorListReport for the page. One UI thread.

#include "enrolda/windows/competitor_list_report.h"

namespace enrolda {

class ListeCbtReport : public CompetitorListReport {
public:
    static inline const QString kNom = QStringLiteral("ListeCbt.rpt");

    QString name() const override { return kNom; }

protected:
    QList<Column> columns() const override;
};

}  // namespace enrolda
