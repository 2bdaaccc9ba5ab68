#include "tableau/teams/team_reports.h"

#include "common/base_categorie.h"
#include "common/final_block_places.h"
#include "common/place_finder.h"
#include "common/print/title_line.h"
#include "common/results_pass.h"
#include "platform/database.h"
#include "platform/reading_order.h"
#include "platform/vb_conversions.h"
#include "tableau/frame/tableau_messages.h"
#include "tableau/pools/pool_ranking.h"
#include "common/print/sheet_fit.h"
#include "tableau/teams/encounter_save.h"
#include "tableau/teams/encounter_sheet.h"
#include "tableau/teams/team_database.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>

namespace tableau {

namespace {

using Base_Equipe::SlotField;
using Base_Equipe::slotColumn;

constexpr char kFontName[] = "Arial";
constexpr double kTitleSize = 14;
constexpr double kHeadingSize = 11;
constexpr double kBodySize = 10;
constexpr double kMargin = 10;
constexpr double kRightTeamReports = 180;  // the width of the rules under the headings
constexpr double kGap = 1;      // left free before the next column
constexpr double kPoolCountsX = 80;  // where a pool's counts stand on the places report
constexpr double kBaseline = 0.8;  // of a line's height, from its top: where Arial's baseline stands

platform::Result<QList<platform::ReportRecord>> records(platform::Database& db, const QString& select,
                                                        const QVariantList& params = {})
{
    QList<platform::ReportRecord> records;
    auto q = db.query(select, params);
    if (!q)
        return q.error();
    while (q.value().next()) {
        platform::ReportRecord record;
        const QSqlRecord fields = q.value().record();
        for (int i = 0; i < fields.count(); ++i)
            record.insert(fields.fieldName(i).toUpper(), q.value().value(i).toString());
        records.append(record);
    }
    return records;
}

platform::Result<platform::Database> openData(const platform::ReportSettings& settings, const QString& report)
{
    if (settings.dataFiles.isEmpty())
        return platform::makeError(platform::ErrorKind::Invalid, platform::wording(messages::kNoTeamDatabase).arg(report));
    return platform::Database::open(settings.dataFiles.first(), platform::Database::Mode::OpenExisting);
}

platform::Result<QList<platform::ReportRecord>> readTable(const platform::ReportSettings& settings,
                                                          const QString& report, const QString& select)
{
    auto db = openData(settings, report);
    if (!db)
        return db.error();
    return records(db.value(), select);
}

// Lines down the pages under the title, a new page when the next line
// would pass the foot.
class Page {
public:
    Page(platform::PageCanvas& canvas, QString title) : canvas_(canvas), title_(std::move(title))
    {
        canvas_.setOrientation(platform::PageOrientation::Portrait);
        canvas_.setScaleMode(platform::ScaleMode::Millimetres);
        canvas_.setFontName(QString::fromLatin1(kFontName));
        bottom_ = canvas_.scaleHeight() - kMargin;
        top();
    }

    void room(int lines)
    {
        if (y_ + lines * canvas_.textHeight() > bottom_) {
            canvas_.newPage();
            top();
        }
    }
    // A text from x up to `end`, smaller when it would run past it, on the
    // line's baseline all the same.
    void text(double x, double end, const QString& s)
    {
        const double own = canvas_.font().size;
        const double ownHeight = canvas_.textHeight();
        canvas_.setFontSize(common::sheet_fit::sizeFor(canvas_, s, end - x - kGap));
        canvas_.setCurrentX(kMargin + x);
        canvas_.setCurrentY(y_ + (ownHeight - canvas_.textHeight()) * kBaseline);
        canvas_.print(s, platform::PrintEnd::Adjacent);
        canvas_.setFontSize(own);
    }
    void font(double size, bool bold)
    {
        canvas_.setFontSize(size);
        canvas_.setBold(bold);
    }
    void endLine() { y_ += canvas_.textHeight(); }
    void skip(double mm) { y_ += mm; }
    void rule(double width)
    {
        canvas_.line(QPointF(kMargin, y_), QPointF(kMargin + width, y_));
        y_ += 0.5;
    }
    double y() const { return y_; }
    platform::PageCanvas& canvas() { return canvas_; }

private:
    void top()
    {
        y_ = kMargin;
        font(kTitleSize, true);
        // The title carries the competition's: a long one prints whole,
        // smaller or on two lines in its line's height.
        const double width = canvas_.scaleWidth() - 2 * kMargin;
        canvas_.setCurrentY(y_);
        common::TitleLine::printCentred(canvas_, title_, kMargin + width / 2, width);
        y_ = canvas_.currentY();
        skip(4);
        font(kBodySize, false);
    }

    platform::PageCanvas& canvas_;
    QString title_;
    double y_ = 0;
    double bottom_ = 0;
};

QString field(const platform::ReportRecord& r, const char* name)
{
    return r.value(QLatin1String(name)).trimmed();
}

// A bout row of an encounter's deciding bout: its winner's Vict is "D".
bool decidingBout(const platform::ReportRecord& r)
{
    return field(r, "VICT1") == kDecidingBoutWon || field(r, "VICT2") == kDecidingBoutWon;
}

// The printed score of one side of a bout row: as stored, or, when the
// other side has no fighter, the present fighter's win by default or the
// bout he did not fight, in words.
QString printedScore(const platform::ReportRecord& r, int side, const TeamReportTexts& texts)
{
    const char* nom[] = {"NOM1", "NOM2"};
    const char* score[] = {"SCORE1", "SCORE2"};
    const QString own = field(r, score[side]);
    if (field(r, nom[side]).isEmpty() || !field(r, nom[1 - side]).isEmpty())
        return own;
    return scoreValue(own) > 0 ? texts.byDefault : texts.notFought;
}

// A weight for which neither team put a fighter on the sheet: no bout was
// fought there, so no row of the printouts stands for it.
bool noBout(const platform::ReportRecord& r)
{
    return field(r, "NOM1").isEmpty() && field(r, "NOM2").isEmpty();
}

// A side of a bout row won: its Vict "1", or "D" for the deciding bout.
bool wonBout(const platform::ReportRecord& r, int side)
{
    const QString vict = field(r, side == 0 ? "VICT1" : "VICT2");
    return vict == QLatin1String("1") || vict == kDecidingBoutWon;
}

// Bout rows selected and grouped by encounter, in the order written.
QList<platform::ReportRecord> selectedBouts(const QList<platform::ReportRecord>& rows,
                                            const platform::ReportSettings& settings)
{
    platform::ReportSettings grouped = settings;
    grouped.groupField = QStringLiteral("REFERENCE");
    return platform::Report::select(rows, grouped);
}

const QString kBoutSelect = QStringLiteral("SELECT * FROM equipecbt ORDER BY rowid");

// The bouts each team won in each encounter, by Reference: the rows whose
// Vict1 (team 1) or Vict2 (team 2) marks the bout won. An encounter is won
// on bouts first, so its heading gives them beside the points.
QHash<QString, std::array<int, 2>> boutsWon(const QList<platform::ReportRecord>& rows)
{
    QHash<QString, std::array<int, 2>> won;
    for (const platform::ReportRecord& r : rows) {
        std::array<int, 2>& teams = won[r.value(QStringLiteral("REFERENCE"))];
        teams[0] += field(r, "VICT1") == QLatin1String("1") ? 1 : 0;
        teams[1] += field(r, "VICT2") == QLatin1String("1") ? 1 : 0;
    }
    return won;
}

// A team report, printing its own words in the language in use.
class WordedReport : public platform::Report {
public:
    explicit WordedReport(TeamReportTexts texts) : texts_(std::move(texts)) {}

protected:
    TeamReportTexts texts_;
};

class EncounterReport : public WordedReport {
public:
    using WordedReport::WordedReport;

    QString name() const override { return TeamReports::kRencontre; }

    platform::Status draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas) override
    {
        auto rows = readTable(settings, name(), kBoutSelect);
        if (!rows)
            return rows.error();
        Page page(canvas, settings.title);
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
                page.text(95, kRightTeamReports,
                          field(r, "EQ2") + QStringLiteral("  ") + texts_.totals.arg(teams[1]).arg(field(r, "PTS2")));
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
                page.text(0, kRightTeamReports, texts_.decider);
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
            page.text(175, kRightTeamReports, wonBout(r, 1) ? texts_.won : QString());
            page.endLine();
        }
        return canvas.status();
    }
};

class EncounterTableReport : public WordedReport {
public:
    using WordedReport::WordedReport;

    QString name() const override { return TeamReports::kTable; }

    platform::Status draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas) override
    {
        auto rows = readTable(settings, name(), kBoutSelect);
        if (!rows)
            return rows.error();
        Page page(canvas, settings.title);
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
                page.text(kColumns[5], kRightTeamReports, field(r, "EQ2"));
                page.endLine();
                const std::array<int, 2> teams = won.value(reference);
                page.text(kColumns[0], kColumns[5], texts_.totals.arg(teams[0]).arg(field(r, "PTS1")));
                page.text(kColumns[5], kRightTeamReports, texts_.totals.arg(teams[1]).arg(field(r, "PTS2")));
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
};

// Each club's fighters with the bouts of their saved encounters, and the
// deciding bouts they fought.
struct RecapRows {
    QList<platform::ReportRecord> fighters;
    QList<platform::ReportRecord> deciders;
};

platform::Result<RecapRows> readRecap(const platform::ReportSettings& settings, const QString& report)
{
    auto db = openData(settings, report);
    if (!db)
        return db.error();
    RecapRows rows;
    // Both tables as one save left them.
    platform::Status read = db.value().transaction([&]() -> platform::Status {
        auto fighters = records(db.value(), QStringLiteral("SELECT * FROM Combattants1 WHERE %1 ORDER BY Club, PDS, rowid")
                                                         .arg(Base_Equipe::fighterRows()));
        if (!fighters)
            return fighters.error();
        rows.fighters = fighters.value();
        if (!db.value().hasTable(QLatin1String(Base_Equipe::kBoutTable)))
            return {};
        auto deciders = records(db.value(),
                                QStringLiteral("SELECT * FROM equipecbt WHERE trim(Vict1) = ? OR trim(Vict2) = ? ORDER BY rowid"),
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
    return QStringList{sexe.trimmed(), club.trimmed().toUpper(), opponent.trimmed().toUpper(), cat.trimmed()}.join(
        QChar(u'\x1f'));
}

class RecapReport : public WordedReport {
public:
    using WordedReport::WordedReport;

    QString name() const override { return TeamReports::kRecap; }

    platform::Status draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas) override
    {
        auto read = readRecap(settings, name());
        if (!read)
            return read.error();
        // The clubs as people read them, an accented capital with its letter;
        // within a club the query's order stays.
        QList<platform::ReportRecord> sorted = read.value().fighters;
        std::stable_sort(sorted.begin(), sorted.end(), [](const platform::ReportRecord& a, const platform::ReportRecord& b) {
            return platform::compareAsRead(field(a, "CLUB"), field(b, "CLUB")) < 0;
        });
        const QList<platform::ReportRecord> fighters = platform::Report::select(sorted, settings);
        // Every bout a fighter holds in an encounter: a bout whose opponent
        // team lined nobody up in it was won by default or not fought.
        QSet<QString> lined;
        for (const platform::ReportRecord& r : read.value().fighters) {
            for (int k = 1; k <= Base_Equipe::kSlotCount; ++k) {
                const QString cat = r.value(slotColumn(SlotField::Cat, k).toUpper()).trimmed();
                if (!cat.isEmpty())
                    lined.insert(boutKey(field(r, "SEXE"), field(r, "CLUB"),
                                         r.value(slotColumn(SlotField::EquipeAdverse, k).toUpper()), cat));
            }
        }
        Page page(canvas, settings.title);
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
                page.text(0, kRightTeamReports, club);
                page.endLine();
                page.rule(180);
                page.font(kBodySize, false);
            }
            page.room(1);
            page.text(0, 14, field(r, "NPOIDS"));
            page.text(14, kRightTeamReports, field(r, "NOM"));
            page.endLine();
            for (int k = 1; k <= Base_Equipe::kSlotCount; ++k) {
                const QString opponent = r.value(slotColumn(SlotField::EquipeAdverse, k).toUpper()).trimmed();
                const QString cat = r.value(slotColumn(SlotField::Cat, k).toUpper()).trimmed();
                // A bout of an encounter saved: a line-up of one never saved
                // was not fought.
                const QString score = r.value(slotColumn(SlotField::Score, k).toUpper());
                if (opponent.isEmpty() || cat.isEmpty() || score.isNull())
                    continue;
                const bool alone = !lined.contains(boutKey(field(r, "SEXE"), opponent, field(r, "CLUB"), cat));
                page.room(1);
                page.text(20, 70, opponent);
                page.text(70, 80, cat);
                page.text(80, 100, !alone ? score.trimmed() : scoreValue(score) > 0 ? texts_.byDefault : texts_.notFought);
                const QString won = r.value(slotColumn(SlotField::Victoire, k).toUpper());
                page.text(100, kRightTeamReports, won.toInt() != 0 ? texts_.won : QString());
                page.endLine();
            }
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
                    page.text(80, 100, field(bout, score[side]));
                    page.text(100, 120, wonBout(bout, side) ? texts_.won : QString());
                    page.text(120, kRightTeamReports, texts_.decider);
                    page.endLine();
                }
            }
        }
        return canvas.status();
    }
};

// Formula numbers of the places report: the system of the file, and the
// play-off system of its bracket.
constexpr int kFormulaPools = 0;
constexpr int kFormulaPlayOff = 1;
const QString kYes = QStringLiteral("1");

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
    if (settings.formulas.value(kFormulaPools) == kYes) {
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
    auto read = common::PlaceFinder::readFile(file, settings.formulas.value(kFormulaPlayOff) == kYes);
    if (!read)
        return read.error();
    if (read.value()) {
        for (const common::PlaceFinder::Placed& p : read.value()->placed)
            result.places.append({p.place, p.competitor.Nom.trimmed(), p.competitor.Code.trimmed()});
        result.unfinished = read.value()->unfinished;
    }
    return result;
}

class PlacesReport : public WordedReport {
public:
    using WordedReport::WordedReport;

    QString name() const override { return TeamReports::kPlaces; }

    platform::Status draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas) override
    {
        auto places = classPlaces(settings);
        if (!places)
            return places.error();
        Page page(canvas, settings.title);
        page.font(kHeadingSize, true);
        page.text(0, kRightTeamReports, texts_.places);
        page.endLine();
        page.rule(kRightTeamReports);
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
            page.text(0, kRightTeamReports, text);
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
            page.text(0, kRightTeamReports, texts_.poolHeading.arg(table.number));
            page.endLine();
            page.rule(kRightTeamReports);
            page.skip(1);
            page.font(kBodySize, false);
            for (const PoolLine& p : table.lines) {
                page.room(1);
                page.text(0, kPoolCountsX, QStringLiteral("%1 - %2 %3").arg(p.rank, 2).arg(p.nom, p.code));
                page.text(kPoolCountsX, kRightTeamReports,
                          texts_.poolCounts.arg(p.counts.encounters).arg(p.counts.victoires).arg(p.counts.points));
                page.endLine();
            }
        }
        return canvas.status();
    }
};

}  // namespace

void TeamReports::addReports(platform::ReportRegistry& registry, const TeamReportTexts& texts)
{
    registry.add(std::make_unique<EncounterReport>(texts));
    registry.add(std::make_unique<EncounterTableReport>(texts));
    registry.add(std::make_unique<RecapReport>(texts));
    registry.add(std::make_unique<PlacesReport>(texts));
}

platform::ReportSettings TeamReports::placesSettings(const QString& file, bool pools, bool playOff,
                                                     const QString& title)
{
    platform::ReportSettings settings;
    settings.dataFiles = {file};
    settings.formulas[kFormulaPools] = pools ? kYes : QStringLiteral("0");
    settings.formulas[kFormulaPlayOff] = playOff ? kYes : QStringLiteral("0");
    settings.title = title;
    return settings;
}

QString TeamReports::title(const QString& mainCaption, const QString& poidsCategorie)
{
    // The whole title, however long: the page fits it to its width.
    const QString weight = poidsCategorie + QLatin1Char(' ');
    if (!poidsCategorie.isEmpty() && mainCaption.startsWith(weight))
        return mainCaption.mid(weight.size()).trimmed();
    return mainCaption.trimmed();
}

platform::ReportSettings TeamReports::encounterSettings(const QString& database, const QString& key,
                                                        const QString& title)
{
    platform::ReportSettings settings;
    settings.dataFiles = {database};
    settings.recordSelection = [key](const platform::ReportRecord& r) {
        return r.value(QStringLiteral("REFERENCE")) == key;
    };
    settings.title = title;
    return settings;
}

platform::ReportSettings TeamReports::wholeSettings(const QString& database, const QString& title)
{
    platform::ReportSettings settings;
    settings.dataFiles = {database};
    settings.title = title;
    return settings;
}

}  // namespace tableau
