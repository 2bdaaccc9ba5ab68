/*
 * Draws the two bout-by-bout encounter reports. draw reads the selected bout rows once, counts the
 * bouts each team won per encounter, then walks the rows in order. It calls the subclass's heading
 * whenever REFERENCE changes and its bout for each row that stands for a bout. EncounterReport
 * sets each row out in fixed text spans, while EncounterTableReport puts it in the cells bounded
 * by kTableColumns, with vertical lines and a rule beneath. In both, a deciding bout is preceded
 * by its own bold line holding the decider text.
 */
#include "tableau/teams/encounter_reports.h"

#include "tableau/teams/team_bout_rows.h"


namespace tableau {

namespace {

// The columns of the ruled table, from the left margin.
constexpr double kTableColumns[] = {0, 14, 54, 70, 80, 94, 134, 150, 160, 180};

}  // namespace

platform::Status EncounterBoutsReport::draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas)
{
    auto rows = team_bout_rows::readTable(settings, name(), team_bout_rows::kBoutSelect);
    if (!rows)
        return rows.error();
    const QList<platform::ReportRecord> bouts = team_bout_rows::selectedBouts(rows.value(), settings);
    // Bouts won are keyed by REFERENCE; an encounter missing from the hash gets {0, 0} from
    // value().
    const QHash<QString, std::array<int, 2>> won = team_bout_rows::boutsWon(bouts);
    TeamReportPage page = startPage(settings, canvas);
    QString reference;
    bool first = true;
    for (const platform::ReportRecord& r : bouts) {
        // first forces the opening heading even when the first row's REFERENCE equals the empty
        // initial string; after that a heading starts only where REFERENCE differs from the row
        // before, so each encounter's rows must be adjacent to share one heading.
        if (first || r.value(QStringLiteral("REFERENCE")) != reference) {
            reference = r.value(QStringLiteral("REFERENCE"));
            heading(page, r, first, won.value(reference));
            first = false;
        }
        // The heading is drawn before this test, so an encounter whose rows hold no bout still
        // prints its heading.
        if (!team_bout_rows::noBout(r))
            bout(page, r);
    }
    // The drawing calls are not checked one by one; the canvas's status after the whole run is the
    // result.
    return canvas.status();
}

void EncounterReport::heading(TeamReportPage& page, const platform::ReportRecord& r, bool first,
                              const std::array<int, 2>& teams) const
{
    using namespace team_bout_rows;
    using namespace team_report_layout;
    page.room(3);
    if (!first)
        page.skip(4);
    page.font(kHeadingSize, true);
    // Left team over 0 to 95, right team from 95 to kRight; totals gets the bouts won first, then
    // the stored points.
    page.text(0, 95, field(r, "EQ1") + QStringLiteral("  ") + texts_.totals.arg(teams[0]).arg(field(r, "PTS1")));
    page.text(95, kRight, field(r, "EQ2") + QStringLiteral("  ") + texts_.totals.arg(teams[1]).arg(field(r, "PTS2")));
    page.endLine();
    page.rule(180);
    page.font(kBodySize, false);
}

void EncounterReport::bout(TeamReportPage& page, const platform::ReportRecord& r) const
{
    using namespace team_bout_rows;
    using namespace team_report_layout;
    if (decidingBout(r)) {
        // After the bouts, under its own heading: the encounter's decision,
        // no bout won.
        page.room(2);
        page.font(kBodySize, true);
        page.text(0, kRight, texts_.decider);
        page.endLine();
        page.font(kBodySize, false);
    }
    page.room(1);
    // Each side is split alike: weight 14, name 44, score 24 on the left (22 on the right, up to
    // 175), then the won mark.
    page.text(0, 14, field(r, "PDS1"));
    page.text(14, 58, field(r, "NOM1"));
    // A score column wide enough for a win by default in words.
    page.text(58, 82, printedScore(r, 0, texts_));
    page.text(82, 95, wonBout(r, 0) ? texts_.won : QString());
    page.text(95, 109, field(r, "PDS2"));
    page.text(109, 153, field(r, "NOM2"));
    page.text(153, 175, printedScore(r, 1, texts_));
    page.text(175, kRight, wonBout(r, 1) ? texts_.won : QString());
    page.endLine();
}

void EncounterTableReport::heading(TeamReportPage& page, const platform::ReportRecord& r, bool first,
                                   const std::array<int, 2>& teams) const
{
    using namespace team_bout_rows;
    using namespace team_report_layout;
    page.room(4);
    if (!first)
        page.skip(6);
    page.font(kHeadingSize, true);
    page.text(kTableColumns[0], kTableColumns[5], field(r, "EQ1"));
    page.text(kTableColumns[5], kRight, field(r, "EQ2"));
    page.endLine();
    page.text(kTableColumns[0], kTableColumns[5], texts_.totals.arg(teams[0]).arg(field(r, "PTS1")));
    page.text(kTableColumns[5], kRight, texts_.totals.arg(teams[1]).arg(field(r, "PTS2")));
    page.endLine();
    page.font(kBodySize, false);
    page.rule(kTableColumns[9]);
}

void EncounterTableReport::bout(TeamReportPage& page, const platform::ReportRecord& r) const
{
    using namespace team_bout_rows;
    using namespace team_report_layout;
    if (decidingBout(r)) {
        page.room(2);
        page.font(kBodySize, true);
        // The +1 keeps the text clear of the vertical line at the cell's left bound.
        page.text(kTableColumns[0] + 1, kTableColumns[9], texts_.decider);
        page.endLine();
        page.font(kBodySize, false);
        page.rule(kTableColumns[9]);
    }
    page.room(1);
    // top is taken before endLine moves y down, so the vertical lines span exactly this row; x
    // gets kMargin added because the columns are measured from the margin.
    const double top = page.y();
    // A deciding bout's stored Vict holds the decider mark rather than 1 or 0, so its 1 or 0 comes
    // from wonBout; other rows print VICT1 and VICT2 as stored.
    const auto won = [&r](int side) {
        return decidingBout(r) ? (wonBout(r, side) ? QStringLiteral("1") : QStringLiteral("0"))
                               : field(r, side == 0 ? "VICT1" : "VICT2");
    };
    const QString values[] = {field(r, "PDS1"), field(r, "NOM1"), printedScore(r, 0, texts_), won(0),
                              field(r, "PDS2"), field(r, "NOM2"), printedScore(r, 1, texts_), won(1)};
    for (int i = 0; i < 8; ++i)
        page.text(kTableColumns[i] + 1, kTableColumns[i + 1], values[i]);
    page.endLine();
    for (double x : kTableColumns)
        page.canvas().line(QPointF(kMargin + x, top), QPointF(kMargin + x, page.y()));
    page.rule(kTableColumns[9]);
}

}  // namespace tableau
