#include "tableau/teams/encounter_reports.h"

#include "tableau/teams/team_bout_rows.h"

namespace tableau {

platform::Status EncounterReport::draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas)
{
    using namespace team_bout_rows;
    using namespace team_report_layout;
    auto rows = readTable(settings, name(), kBoutSelect);
    if (!rows)
        return rows.error();
    TeamReportPage page = startPage(settings, canvas);
    const QList<platform::ReportRecord> bouts = selectedBouts(rows.value(), settings);
    const QHash<QString, std::array<int, 2>> won = boutsWon(bouts);
    QString reference;
    bool first = true;
    for (const platform::ReportRecord& r : bouts) {
        if (first || r.value(QStringLiteral("REFERENCE")) != reference) {
            reference = r.value(QStringLiteral("REFERENCE"));
            page.room(3);
            if (!first)
                page.skip(4);
            first = false;
            page.font(kHeadingSize, true);
            const std::array<int, 2> teams = won.value(reference);
            page.text(0, 95, field(r, "EQ1") + QStringLiteral("  ") + texts_.totals.arg(teams[0]).arg(field(r, "PTS1")));
            page.text(95, kRight, field(r, "EQ2") + QStringLiteral("  ") + texts_.totals.arg(teams[1]).arg(field(r, "PTS2")));
            page.endLine();
            page.rule(180);
            page.font(kBodySize, false);
        }
        if (noBout(r))
            continue;
        if (decidingBout(r)) {
            // After the bouts, under its own heading: the encounter's
            // decision, no bout won.
            page.room(2);
            page.font(kBodySize, true);
            page.text(0, kRight, texts_.decider);
            page.endLine();
            page.font(kBodySize, false);
        }
        page.room(1);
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
    return canvas.status();
}

platform::Status EncounterTableReport::draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas)
{
    using namespace team_bout_rows;
    using namespace team_report_layout;
    auto rows = readTable(settings, name(), kBoutSelect);
    if (!rows)
        return rows.error();
    TeamReportPage page = startPage(settings, canvas);
    static constexpr double kColumns[] = {0, 14, 54, 70, 80, 94, 134, 150, 160, 180};
    const QList<platform::ReportRecord> bouts = selectedBouts(rows.value(), settings);
    const QHash<QString, std::array<int, 2>> won = boutsWon(bouts);
    QString reference;
    bool first = true;
    for (const platform::ReportRecord& r : bouts) {
        if (first || r.value(QStringLiteral("REFERENCE")) != reference) {
            reference = r.value(QStringLiteral("REFERENCE"));
            page.room(4);
            if (!first)
                page.skip(6);
            first = false;
            page.font(kHeadingSize, true);
            page.text(kColumns[0], kColumns[5], field(r, "EQ1"));
            page.text(kColumns[5], kRight, field(r, "EQ2"));
            page.endLine();
            const std::array<int, 2> teams = won.value(reference);
            page.text(kColumns[0], kColumns[5], texts_.totals.arg(teams[0]).arg(field(r, "PTS1")));
            page.text(kColumns[5], kRight, texts_.totals.arg(teams[1]).arg(field(r, "PTS2")));
            page.endLine();
            page.font(kBodySize, false);
            page.rule(kColumns[9]);
        }
        if (noBout(r))
            continue;
        if (decidingBout(r)) {
            page.room(2);
            page.font(kBodySize, true);
            page.text(kColumns[0] + 1, kColumns[9], texts_.decider);
            page.endLine();
            page.font(kBodySize, false);
            page.rule(kColumns[9]);
        }
        page.room(1);
        const double top = page.y();
        const auto won = [&r](int side) {
            return decidingBout(r) ? (wonBout(r, side) ? QStringLiteral("1") : QStringLiteral("0"))
                                   : field(r, side == 0 ? "VICT1" : "VICT2");
        };
        const QString values[] = {field(r, "PDS1"), field(r, "NOM1"), printedScore(r, 0, texts_), won(0),
                                  field(r, "PDS2"), field(r, "NOM2"), printedScore(r, 1, texts_), won(1)};
        const int at[] = {0, 1, 2, 3, 4, 5, 6, 7};
        for (int i = 0; i < 8; ++i)
            page.text(kColumns[at[i]] + 1, kColumns[at[i] + 1], values[i]);
        page.endLine();
        for (double x : kColumns)
            page.canvas().line(QPointF(kMargin + x, top), QPointF(kMargin + x, page.y()));
        page.rule(kColumns[9]);
    }
    return canvas.status();
}

}  // namespace tableau
