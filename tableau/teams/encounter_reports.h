#pragma once
// The reports that print encounters bout by bout: "sortierencontre.rpt"
// (the bout rows of one or every encounter, each headed by its teams'
// totals) and "sortierencontreTABLE.rpt" (the same as a ruled table). Both
// read the team database with one statement, so a save running meanwhile on
// another PC shows wholly or not at all. A bout with an empty side prints
// its present fighter's score in words (won by default, or not fought); an
// encounter's deciding bout prints under its heading after the bouts, its
// winner marked won, and never counts among the bouts won.
//
// One UI thread.

#include "tableau/teams/team_report_page.h"

namespace tableau {

class EncounterReport : public WordedTeamReport {
public:
    using WordedTeamReport::WordedTeamReport;

    QString name() const override { return TeamReports::kRencontre; }
    platform::Status draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas) override;
};

class EncounterTableReport : public WordedTeamReport {
public:
    using WordedTeamReport::WordedTeamReport;

    QString name() const override { return TeamReports::kTable; }
    platform::Status draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas) override;
};

}  // namespace tableau
