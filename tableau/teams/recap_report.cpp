/*
 * Prints the recap. Fighters and deciding bouts are read in one transaction, then sorted by club
 * name as people read it and filtered by the report settings. A set of lined-up bout keys is built
 * from all fighters, unfiltered. Each club gets a heading, and each fighter a line followed by one
 * line per saved bout slot. Every deciding bout the fighter fought, matched by name and club, is
 * printed after those.
 */
#include "tableau/teams/recap_report.h"

#include "platform/reading_order.h"
#include "tableau/teams/encounter_save.h"
#include "tableau/teams/encounter_sheet.h"
#include "tableau/teams/team_bout_rows.h"
#include "tableau/teams/team_database.h"

#include <QSet>

#include <algorithm>

namespace tableau {

namespace {

using Base_Equipe::SlotField;
using Base_Equipe::slotColumn;

// Each club's fighters with the bouts of their saved encounters, and the
// deciding bouts they fought.
struct RecapRows {
    QList<platform::ReportRecord> fighters;
    QList<platform::ReportRecord> deciders;
};

platform::Result<RecapRows> readRecap(const platform::ReportSettings& settings, const QString& report)
{
    auto db = team_bout_rows::openData(settings, report);
    if (!db)
        return db.error();
    RecapRows rows;
    // Both tables as one save left them.
    platform::Status read = db.value().transaction([&]() -> platform::Status {
        auto fighters = team_bout_rows::records(
            db.value(), QStringLiteral("SELECT * FROM Combattants1 WHERE %1 ORDER BY Club, PDS, rowid")
                            .arg(Base_Equipe::fighterRows()));
        if (!fighters)
            return fighters.error();
        rows.fighters = fighters.value();
        // Without the bout table the recap still prints the fighters, with no deciding bouts, and
        // this is not an error.
        if (!db.value().hasTable(QLatin1String(Base_Equipe::kBoutTable)))
            return {};
        auto deciders = team_bout_rows::records(
            db.value(), QStringLiteral("SELECT * FROM equipecbt WHERE trim(Vict1) = ? OR trim(Vict2) = ? ORDER BY rowid"),
            {kDecidingBoutWon, kDecidingBoutWon});
        if (!deciders)
            return deciders.error();
        rows.deciders = deciders.value();
        return {};
    });
    if (!read)
        return read.error();
    return rows;
}

// A fighter's bout in one encounter, as the recap finds its opponent: the
// sex, the club, the opponent team and the bout number.
QString boutKey(const QString& sexe, const QString& club, const QString& opponent, const QString& cat)
{
    // Club and opponent are upper-cased so case differences still match. The unit separator keeps
    // adjacent fields from running into one another.
    return QStringList{sexe.trimmed(), club.trimmed().toUpper(), opponent.trimmed().toUpper(), cat.trimmed()}.join(
        QChar(u'\x1f'));
}

}  // namespace

platform::Status RecapReport::draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas)
{
    using namespace team_bout_rows;
    using namespace team_report_layout;
    auto read = readRecap(settings, name());
    if (!read)
        return read.error();
    // The clubs as people read them, an accented capital with its letter;
    // within a club the query's order stays.
    QList<platform::ReportRecord> sorted = read.value().fighters;
    std::stable_sort(sorted.begin(), sorted.end(), [](const platform::ReportRecord& a, const platform::ReportRecord& b) {
        return platform::compareAsRead(field(a, "CLUB"), field(b, "CLUB")) < 0;
    });
    // Selection comes after the sort, so the chosen fighters keep the club order.
    const QList<platform::ReportRecord> fighters = platform::Report::select(sorted, settings);
    // Every bout a fighter holds in an encounter: a bout whose opponent
    // team lined nobody up in it was won by default or not fought.
    QSet<QString> lined;
    // The unfiltered list is used so that opponents outside the selection still show they lined
    // someone up.
    for (const platform::ReportRecord& r : read.value().fighters) {
        for (int k = 1; k <= Base_Equipe::kSlotCount; ++k) {
            // Column names are upper-cased because records stores every field under its name in
            // capitals.
            const QString cat = r.value(slotColumn(SlotField::Cat, k).toUpper()).trimmed();
            if (!cat.isEmpty())
                lined.insert(boutKey(field(r, "SEXE"), field(r, "CLUB"),
                                     r.value(slotColumn(SlotField::EquipeAdverse, k).toUpper()), cat));
        }
    }
    TeamReportPage page = startPage(settings, canvas);
    QString club;
    bool first = true;
    for (const platform::ReportRecord& r : fighters) {
        if (first || field(r, "CLUB") != club) {
            club = field(r, "CLUB");
            page.room(3);
            if (!first)
                page.skip(4);
            first = false;
            page.font(kHeadingSize, true);
            page.text(0, kRight, club);
            page.endLine();
            page.rule(180);
            page.font(kBodySize, false);
        }
        page.room(1);
        page.text(0, 14, field(r, "NPOIDS"));
        page.text(14, kRight, field(r, "NOM"));
        page.endLine();
        for (int k = 1; k <= Base_Equipe::kSlotCount; ++k) {
            const QString opponent = r.value(slotColumn(SlotField::EquipeAdverse, k).toUpper()).trimmed();
            const QString cat = r.value(slotColumn(SlotField::Cat, k).toUpper()).trimmed();
            // A bout of an encounter saved: a line-up of one never saved
            // was not fought.
            const QString score = r.value(slotColumn(SlotField::Score, k).toUpper());
            // The test is isNull, not isEmpty. A row is skipped only when the opponent, the bout
            // or the score field itself is missing, so a blank score still prints.
            if (opponent.isEmpty() || cat.isEmpty() || score.isNull())
                continue;
            // The key is looked up from the other side: a fighter of club A against B at bout 3
            // looks for (sex, B, A, 3), meaning B lined someone up against A there.
            const bool alone = !lined.contains(boutKey(field(r, "SEXE"), opponent, field(r, "CLUB"), cat));
            page.room(1);
            page.text(20, 70, opponent);
            page.text(70, 80, cat);
            // With no opponent lined up, a positive stored score prints as won by default and any
            // other score as not fought.
            page.text(80, 100, !alone ? score.trimmed() : scoreValue(score) > 0 ? texts_.byDefault : texts_.notFought);
            const QString won = r.value(slotColumn(SlotField::Victoire, k).toUpper());
            page.text(100, kRight, won.toInt() != 0 ? texts_.won : QString());
            page.endLine();
        }
        // Every fighter scans all deciding bouts. The name must match exactly after trimming,
        // while the club only has to match ignoring case.
        for (const platform::ReportRecord& bout : read.value().deciders) {
            for (int side = 0; side < 2; ++side) {
                const char* nom[] = {"NOM1", "NOM2"};
                const char* eq[] = {"EQ1", "EQ2"};
                const char* score[] = {"SCORE1", "SCORE2"};
                if (field(bout, nom[side]) != field(r, "NOM")
                    || field(bout, eq[side]).compare(field(r, "CLUB"), Qt::CaseInsensitive) != 0)
                    continue;
                page.room(1);
                page.text(20, 70, field(bout, eq[1 - side]));
                // The opponent's team comes from the other side's EQ field, and the score shown is
                // this side's own.
                page.text(80, 100, field(bout, score[side]));
                page.text(100, 120, wonBout(bout, side) ? texts_.won : QString());
                page.text(120, kRight, texts_.decider);
                page.endLine();
            }
        }
    }
    return canvas.status();
}

}  // namespace tableau
