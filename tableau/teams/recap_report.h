#pragma once
// "sortierencontreRECAP.rpt": each club's fighters, clubs as people read
// them, with the opponents, bouts, scores and victories of their saved
// encounters and the deciding bouts they fought. The fighters and the
// deciding bouts are read in one transaction of the team database, so a
// save running meanwhile on another PC shows wholly or not at all. A bout
// whose opponent team lined nobody up prints as won by default or not
// fought.
//
// One UI thread.

#include "tableau/teams/team_report_page.h"

namespace tableau {

class RecapReport : public WordedTeamReport {
public:
    using WordedTeamReport::WordedTeamReport;

    QString name() const override { return TeamReports::kRecap; }
    platform::Status draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas) override;
};

}  // namespace tableau
