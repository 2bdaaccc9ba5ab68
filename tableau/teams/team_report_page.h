#pragma once
// What every team report prints on: pages of lines in millimetres under the
// title, and the base that carries the reports' words in the language in use.
//
// A page borrows the canvas it is given for the length of one report's
// draw. One UI thread.

#include "platform/print/page_canvas.h"
#include "platform/print/report_registry.h"
#include "tableau/teams/team_reports.h"

#include <QString>

namespace tableau {

// The reports' layout, in millimetres and points.
namespace team_report_layout {
inline constexpr double kTitleSize = 14;
inline constexpr double kHeadingSize = 11;
inline constexpr double kBodySize = 10;
inline constexpr double kMargin = 10;
inline constexpr double kRight = 180;  // the width of the rules under the headings
}  // namespace team_report_layout

// Lines down the pages under the title and the class's line, a new page
// when the next line would pass the foot.
class TeamReportPage {
public:
    // `classLine` names the class under the title on every page; nothing
    // when empty.
    TeamReportPage(platform::PageCanvas& canvas, QString title, QString classLine);

    // Starts a new page, title first, when `lines` lines of the current
    // font would pass the foot.
    void room(int lines);
    // A text from x up to `end`, smaller when it would run past it, on the
    // line's baseline all the same.
    void text(double x, double end, const QString& s);
    void font(double size, bool bold);
    void endLine();
    void skip(double mm);
    // A rule of `width` from the left margin, under the line just ended.
    void rule(double width);
    double y() const { return y_; }
    platform::PageCanvas& canvas() { return canvas_; }

private:
    void top();

    platform::PageCanvas& canvas_;
    QString title_;
    QString classLine_;
    double y_ = 0;
    double bottom_ = 0;
};

// A team report, printing its own words in the language in use.
class WordedTeamReport : public platform::Report {
public:
    explicit WordedTeamReport(TeamReportTexts texts) : texts_(std::move(texts)) {}

protected:
    // A page of this report: the title and the class of `settings`.
    TeamReportPage startPage(const platform::ReportSettings& settings, platform::PageCanvas& canvas) const;

    TeamReportTexts texts_;
};

}  // namespace tableau
