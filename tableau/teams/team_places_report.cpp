#include "tableau/teams/team_places_report.h"

#include "common/base_categorie.h"
#include "common/final_block_places.h"
#include "common/place_finder.h"
#include "common/results_pass.h"
#include "platform/vb_conversions.h"
#include "tableau/frame/tableau_messages.h"
#include "tableau/pools/pool_ranking.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace tableau {

namespace {

constexpr double kPoolCountsX = 80;  // where a pool's counts stand

struct ClassPlace {
    char place = '1';
    QString nom;
    QString code;
};

// A team of a pool as its ranking weighs it.
struct PoolLine {
    QString rank;  // Classement as stored, trimmed
    QString nom;
    QString code;
    PoolStanding counts;
};

struct PoolTable {
    int number = 0;
    QList<PoolLine> lines;  // by rank, the unranked last in place order
};

// The places of the class, or, for a class of one pool, what it still lacks;
// a class in pools adds each pool's ranking with the counts it ranks on.
struct ClassPlaces {
    QList<ClassPlace> places;
    std::optional<common::SkippedClass> pending;
    bool unfinished = false;  // a fight that gives a place is still to be fought
    QStringList undecided;    // members of one pool without a place decided yet
    QList<PoolTable> pools;
};

QList<PoolTable> poolTables(const common::Base_Categorie::PoolClassRows& rows)
{
    QList<PoolTable> tables;
    for (const common::Base_Categorie::PoolClassRows::Pool& pool : rows.pools) {
        PoolTable table{pool.number, {}};
        const QMap<int, PoolStanding> counts = poolStandings(pool.bouts, true);
        QList<std::pair<int, PoolLine>> ranked;
        for (const common::Base_Categorie::PouleRow& row : pool.fighters) {
            const std::optional<int> rank = row.rank();
            ranked.append({rank.value_or(std::numeric_limits<int>::max()),
                           {rank ? QString::number(*rank) : QString(), row.nom.trimmed(), row.ir.trimmed(),
                            counts.value(row.placeNumber())}});
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [rank, line] : ranked)
            table.lines.append(line);
        tables.append(table);
    }
    return tables;
}

// A class of one pool: its ranking, once the pool is fought and ranked, as
// the results of the other programs read it.
ClassPlaces onePoolPlaces(const common::Base_Categorie::PoolClassRows::Pool& pool)
{
    using Why = common::SkippedClass::Why;
    ClassPlaces result;
    const common::PlaceFinder::PoolPlaces found = common::PlaceFinder::readPool(pool, true);
    if (found.places) {
        for (const common::PlaceFinder::Placed& p : found.places->placed)
            result.places.append({p.place, p.competitor.Nom.trimmed(), p.competitor.Code.trimmed()});
        result.undecided = found.undecided;
        return result;
    }
    common::SkippedClass pending;
    pending.why = Why::PoolUnfought;
    pending.missing = found.unfought;
    result.pending = pending;
    return result;
}

platform::Result<ClassPlaces> classPlaces(const platform::ReportSettings& settings)
{
    if (settings.dataFiles.isEmpty() || settings.dataFiles.first().isEmpty())
        return platform::makeError(platform::ErrorKind::Invalid, platform::wording(messages::kNoWeightClassOpen));
    const QString& file = settings.dataFiles.first();
    ClassPlaces result;
    if (settings.formulas.value(TeamPlacesReport::kFormulaPools) == TeamPlacesReport::kYes) {
        auto db = common::Base_Categorie::open(file);
        if (!db)
            return db.error();
        auto rows = common::Base_Categorie::readPoolClass(db.value());
        if (!rows)
            return rows.error();
        result.pools = poolTables(rows.value());
        if (rows.value().pools.size() == 1) {
            ClassPlaces one = onePoolPlaces(rows.value().pools.first());
            one.pools = result.pools;
            return one;
        }
        const QList<common::Base_Categorie::FinalBlockPlace> block = common::Base_Categorie::finalBlockPlaces(rows.value());
        for (const common::Base_Categorie::FinalBlockPlace& p : block)
            result.places.append({p.place, p.competitor.nom.trimmed(), p.competitor.ir.trimmed()});
        result.unfinished = common::Base_Categorie::finalBlockUnfinished(block);
        return result;
    }
    auto read = common::PlaceFinder::readFile(file, settings.formulas.value(TeamPlacesReport::kFormulaPlayOff) == TeamPlacesReport::kYes);
    if (!read)
        return read.error();
    if (read.value()) {
        for (const common::PlaceFinder::Placed& p : read.value()->placed)
            result.places.append({p.place, p.competitor.Nom.trimmed(), p.competitor.Code.trimmed()});
        result.unfinished = read.value()->unfinished;
    }
    return result;
}

}  // namespace

platform::Status TeamPlacesReport::draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas)
{
    using namespace team_report_layout;
    auto places = classPlaces(settings);
    if (!places)
        return places.error();
    TeamReportPage page = startPage(settings, canvas);
    page.font(kHeadingSize, true);
    page.text(0, kRight, texts_.places);
    page.endLine();
    page.rule(kRight);
    page.skip(2);
    page.font(kBodySize, false);
    // What the pool lacks, and what is said under partial places, as
    // the results say it.
    common::SkipReasons reasons;
    reasons.poolUnfought = texts_.poolUnfought;
    reasons.unfinished = texts_.unfinished;
    reasons.undecided = texts_.undecided;
    const QStringList notes = reasons.notes(places.value().unfinished, places.value().undecided);
    const auto line = [&page](const QString& text) {
        page.room(1);
        page.text(0, kRight, text);
        page.endLine();
    };
    if (places.value().places.isEmpty() && notes.isEmpty()) {
        const std::optional<common::SkippedClass>& pending = places.value().pending;
        for (const QString& text : pending ? reasons.lines(*pending) : QStringList{texts_.noPlaces})
            line(text);
    }
    for (const ClassPlace& p : places.value().places) {
        // As the final block's ranking of a pool sheet: " 1 - NAME CODE".
        line(platform::vb::Str(QString(QLatin1Char(p.place)).toInt()) + QStringLiteral(" - ") + p.nom
             + QLatin1Char(' ') + p.code);
    }
    for (const QString& note : notes)
        line(note);
    // Each pool's ranking with the counts it ranks on, in that order.
    for (const PoolTable& table : places.value().pools) {
        page.skip(4);
        page.room(3);
        page.font(kHeadingSize, true);
        page.text(0, kRight, texts_.poolHeading.arg(table.number));
        page.endLine();
        page.rule(kRight);
        page.skip(1);
        page.font(kBodySize, false);
        for (const PoolLine& p : table.lines) {
            page.room(1);
            page.text(0, kPoolCountsX, QStringLiteral("%1 - %2 %3").arg(p.rank, 2).arg(p.nom, p.code));
            page.text(kPoolCountsX, kRight,
                      texts_.poolCounts.arg(p.counts.encounters).arg(p.counts.victoires).arg(p.counts.points));
            page.endLine();
        }
    }
    return canvas.status();
}

}  // namespace tableau
