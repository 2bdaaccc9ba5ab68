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

#include <array>

namespace tableau {

// What both print alike: the bout rows the settings select, encounter by
// encounter, each headed by its teams' totals; each says how.
class EncounterBoutsReport : public WordedTeamReport {
public:
    using WordedTeamReport::WordedTeamReport;

    platform::Status draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas) final;

protected:
    // An encounter's heading from its first row: whether it opens the
    // report, and the bouts each team won in it.
    virtual void heading(TeamReportPage& page, const platform::ReportRecord& r, bool first,
                         const std::array<int, 2>& teams) const = 0;
    // A row that stands for a bout.
    virtual void bout(TeamReportPage& page, const platform::ReportRecord& r) const = 0;
};

class EncounterReport : public EncounterBoutsReport {
public:
    using EncounterBoutsReport::EncounterBoutsReport;

    QString name() const override { return TeamReports::kRencontre; }

protected:
    void heading(TeamReportPage& page, const platform::ReportRecord& r, bool first,
                 const std::array<int, 2>& teams) const override;
    void bout(TeamReportPage& page, const platform::ReportRecord& r) const override;
};

class EncounterTableReport : public EncounterBoutsReport {
public:
    using EncounterBoutsReport::EncounterBoutsReport;

    QString name() const override { return TeamReports::kTable; }

protected:
    void heading(TeamReportPage& page, const platform::ReportRecord& r, bool first,
                 const std::array<int, 2>& teams) const override;
    void bout(TeamReportPage& page, const platform::ReportRecord& r) const override;
};

}  // namespace tableau
