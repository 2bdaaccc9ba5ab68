#pragma once
// "sortierencontreCLASSEMENT.rpt": the class's places, as a two-pool sheet
// prints its final block's ranking ("1 - NAME CODE"), then each pool's
// ranking with the counts it ranks on. The places read the class's own
// file, as the results of Imprevo and Enrolda do: its pool database, whose
// final block gives them for two pools and whose ranking gives them for one
// (a pool not fought or not ranked yet is named so, with its bouts left), or
// its draw file, through the results' place reader.
//
// One UI thread.

#include "tableau/teams/team_report_page.h"

namespace tableau {

class TeamPlacesReport : public WordedTeamReport {
public:
    // Formula numbers of the report's settings: the system of the file
    // ("1" for a pool database), and the play-off system of its bracket.
    static constexpr int kFormulaPools = 0;
    static constexpr int kFormulaPlayOff = 1;
    static inline const QString kYes = QStringLiteral("1");

    using WordedTeamReport::WordedTeamReport;

    QString name() const override { return TeamReports::kPlaces; }
    platform::Status draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas) override;
};

}  // namespace tableau
