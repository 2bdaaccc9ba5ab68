#pragma once
// The weigh-in list, run as "listepesee.rpt": each competitor with a weight
// class, grouped by the sort chosen, with name, club, league, code, grade,
// birth date, licence number, weight class, placing and seed. Its captions
// can be replaced one by one by formulas (the English list). See
// CompetitorListReport for the page. One UI thread.

#include "enrolda/windows/competitor_list_report.h"

namespace enrolda {

class ListePeseeReport : public CompetitorListReport {
public:
    static inline const QString kNom = QStringLiteral("listepesee.rpt");

    QString name() const override { return kNom; }

protected:
    QList<Column> columns() const override;
};

}  // namespace enrolda
