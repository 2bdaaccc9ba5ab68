#include "tableau/teams/team_report_page.h"

#include "common/print/sheet_fit.h"
#include "common/print/title_line.h"

namespace tableau {

namespace {

constexpr char kFontName[] = "Arial";
constexpr double kGap = 1;         // left free before the next column
constexpr double kBaseline = 0.8;  // of a line's height, from its top: where Arial's baseline stands

}  // namespace

TeamReportPage::TeamReportPage(platform::PageCanvas& canvas, QString title, QString classLine)
    : canvas_(canvas), title_(std::move(title)), classLine_(std::move(classLine))
{
    canvas_.setOrientation(platform::PageOrientation::Portrait);
    canvas_.setScaleMode(platform::ScaleMode::Millimetres);
    canvas_.setFontName(QString::fromLatin1(kFontName));
    bottom_ = canvas_.scaleHeight() - team_report_layout::kMargin;
    top();
}

void TeamReportPage::room(int lines)
{
    if (y_ + lines * canvas_.textHeight() > bottom_) {
        canvas_.newPage();
        top();
    }
}

void TeamReportPage::text(double x, double end, const QString& s)
{
    const double own = canvas_.font().size;
    const double ownHeight = canvas_.textHeight();
    canvas_.setFontSize(common::sheet_fit::sizeFor(canvas_, s, end - x - kGap));
    canvas_.setCurrentX(team_report_layout::kMargin + x);
    canvas_.setCurrentY(y_ + (ownHeight - canvas_.textHeight()) * kBaseline);
    canvas_.print(s, platform::PrintEnd::Adjacent);
    canvas_.setFontSize(own);
}

void TeamReportPage::font(double size, bool bold)
{
    canvas_.setFontSize(size);
    canvas_.setBold(bold);
}

void TeamReportPage::endLine()
{
    y_ += canvas_.textHeight();
}

void TeamReportPage::skip(double mm)
{
    y_ += mm;
}

void TeamReportPage::rule(double width)
{
    canvas_.line(QPointF(team_report_layout::kMargin, y_), QPointF(team_report_layout::kMargin + width, y_));
    y_ += 0.5;
}

void TeamReportPage::top()
{
    y_ = team_report_layout::kMargin;
    font(team_report_layout::kTitleSize, true);
    // The title carries the competition's: a long one prints whole,
    // smaller or on two lines in its line's height.
    const double width = canvas_.scaleWidth() - 2 * team_report_layout::kMargin;
    canvas_.setCurrentY(y_);
    common::TitleLine::printCentred(canvas_, title_, team_report_layout::kMargin + width / 2, width);
    // The class, as a sheet names it: the papers of an age group's team
    // classes are told apart at a glance.
    if (!classLine_.isEmpty()) {
        font(team_report_layout::kHeadingSize, true);
        common::TitleLine::printCentred(canvas_, classLine_, team_report_layout::kMargin + width / 2, width);
    }
    y_ = canvas_.currentY();
    skip(4);
    font(team_report_layout::kBodySize, false);
}

TeamReportPage WordedTeamReport::startPage(const platform::ReportSettings& settings, platform::PageCanvas& canvas) const
{
    const QString name = TeamReports::className(settings);
    return TeamReportPage(canvas, settings.title, name.isEmpty() ? QString() : texts_.category + name);
}

}  // namespace tableau
