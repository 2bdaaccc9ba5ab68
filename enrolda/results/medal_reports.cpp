#include "enrolda/results/medal_reports.h"

#include "common/print/title_line.h"
#include "common/resultat_database.h"
#include "enrolda/results/age_group_results.h"

#include <QHash>
#include <QList>

#include <functional>
#include <memory>

namespace enrolda {

namespace {

using common::ResultatDatabase;
using MedalRow = ResultatDatabase::MedalRow;

// Page layout, in millimetres and points.
constexpr char kFontName[] = "Arial";
constexpr double kTitleSizeMedalReports = 14;
constexpr double kHeadingSize = 11;
constexpr double kBodySize = 10;
constexpr double kGapAfterTitle = 4;
constexpr double kGapBeforeSection = 6;
constexpr double kCodeX = 0;
// Right edges of the count columns: gold, silver, bronze, total.
constexpr double kCountRight[] = {110, 135, 160, 185};
// The medallists under a code in the crossed list.
constexpr double kPlaceX = 6;
constexpr double kNameX = 18;
constexpr double kClubX = 70;
constexpr double kWeightX = 120;

QString countText(const std::optional<int>& count)
{
    return count ? QString::number(*count) : QString();
}

// Writes lines down the pages: texts at given x on the current line, a new
// page (with the section's headings again) when the next line would pass the
// foot.
class PageWriter {
public:
    PageWriter(platform::PageCanvas& canvas, QString title) : canvas_(canvas), title_(std::move(title))
    {
        canvas_.setOrientation(platform::PageOrientation::Portrait);
        canvas_.setScaleMode(platform::ScaleMode::Millimetres);
        canvas_.setFontName(QString::fromLatin1(kFontName));
        canvas_.setFontSize(kBodySize);
        bottom_ = canvas_.scaleHeight() - 2 * canvas_.textHeight();
        startPage();
    }

    platform::PageCanvas& canvas() { return canvas_; }

    // What a page repeats at its top after the title while a section runs.
    void setRepeat(std::function<void()> repeat) { repeat_ = std::move(repeat); }

    void text(double x, const QString& s)
    {
        canvas_.setCurrentX(x);
        canvas_.setCurrentY(y_);
        canvas_.print(s, platform::PrintEnd::Adjacent);
    }
    void rightAligned(double right, const QString& s) { text(right - canvas_.textWidth(s), s); }

    // Makes room for `lines` lines of the current font, starting a page when
    // they would not fit.
    void room(int lines)
    {
        if (y_ + lines * canvas_.textHeight() > bottom_) {
            canvas_.newPage();
            startPage();
            if (repeat_)
                repeat_();
        }
    }
    void endLine() { y_ += canvas_.textHeight(); }
    void skip(double millimetres) { y_ += millimetres; }
    void rule(double right)
    {
        canvas_.line(QPointF(kCodeX, y_), QPointF(right, y_));
        y_ += 1;
    }
    void font(double size, bool bold)
    {
        canvas_.setFontSize(size);
        canvas_.setBold(bold);
    }

private:
    void startPage()
    {
        y_ = 0;
        font(kTitleSizeMedalReports, true);
        // The title and the place share the line: a long one prints whole,
        // smaller or on two lines in the line's height.
        canvas_.setCurrentY(y_);
        common::TitleLine::printCentred(canvas_, title_, canvas_.scaleWidth() / 2, canvas_.scaleWidth());
        y_ = canvas_.currentY() + kGapAfterTitle;
        font(kBodySize, false);
    }

    platform::PageCanvas& canvas_;
    QString title_;
    std::function<void()> repeat_;
    double y_ = 0;
    double bottom_ = 0;
};

void countHeadings(PageWriter& page, const MedalReports::Texts& texts, const QString& first)
{
    page.font(kBodySize, true);
    page.text(kCodeX, first);
    const QString heads[] = {texts.gold, texts.silver, texts.bronze, texts.total};
    for (int k = 0; k < 4; ++k)
        page.rightAligned(kCountRight[k], heads[k]);
    page.endLine();
    page.rule(kCountRight[3]);
    page.font(kBodySize, false);
}

void countCells(PageWriter& page, const MedalRow& row)
{
    page.text(kCodeX, row.code);
    const QString cells[] = {countText(row.gold), countText(row.silver), countText(row.bronze),
                             QString::number(row.total)};
    for (int k = 0; k < 4; ++k)
        page.rightAligned(kCountRight[k], cells[k]);
}

// One medal table under its heading.
void medalSection(PageWriter& page, const MedalReports::Texts& texts, const QString& heading,
                  const QList<MedalRow>& rows)
{
    page.setRepeat(nullptr);
    page.room(4);
    page.font(kHeadingSize, true);
    page.text(kCodeX, heading);
    page.endLine();
    countHeadings(page, texts, texts.code);
    page.setRepeat([&page, &texts, heading] {
        page.font(kHeadingSize, true);
        page.text(kCodeX, heading);
        page.endLine();
        countHeadings(page, texts, texts.code);
    });
    for (const MedalRow& row : rows) {
        page.room(1);
        countCells(page, row);
        page.endLine();
    }
    page.setRepeat(nullptr);
}

// The medal tables of the rows, as resultat.mdb holds them once built.
platform::Result<ResultatDatabase::MedalTables> countedTables(const QList<QVariantList>& medaille)
{
    return ResultatDatabase::medalTables(AgeGroupResults::medailleColumns(), medaille);
}

struct Medallist {
    QString place;
    QString nom;
    QString pays;
    QString poids;
    QString sexe;
};

// The value of column `name` of Enrolda's medaille in a row.
QVariant valueOf(const QVariantList& row, const char* name)
{
    const QList<ResultatDatabase::Column>& columns = AgeGroupResults::medailleColumns();
    for (qsizetype k = 0; k < columns.size() && k < row.size(); ++k) {
        if (qstricmp(columns[k].name, name) == 0)
            return row[k];
    }
    return {};
}

// The weight of medaille row `k` as the lists name it: its class's name, by
// the class's draw code; its poids when it has none.
QString weightOf(const QList<QVariantList>& medaille, qsizetype k, const MedalReports::Classes& classes)
{
    const QString poids = valueOf(medaille[k], "poids").toString();
    if (k >= classes.ofRows.size())
        return poids;
    return classes.names.value(classes.ofRows[k], poids);
}

// Whether a medaille row holds a medal: place 1, 2 or 3.
bool medalPlace(const QString& place)
{
    return place.size() == 1 && place >= QLatin1String("1") && place <= QLatin1String("3");
}

Medallist medallistOf(const QList<QVariantList>& medaille, qsizetype k, const MedalReports::Classes& classes)
{
    const QVariantList& row = medaille[k];
    return {valueOf(row, "place").toString(), valueOf(row, "nom").toString(), valueOf(row, "pays").toString(),
            weightOf(medaille, k, classes), valueOf(row, "sexe").toString()};
}

// The medallists behind each counted code, in the order of the rows: places
// 1 to 3 whose code is not blank, as the tables count them.
QHash<QString, QList<Medallist>> medallists(const QList<QVariantList>& medaille, const MedalReports::Classes& classes)
{
    QHash<QString, QList<Medallist>> byCode;
    for (qsizetype k = 0; k < medaille.size(); ++k) {
        const QVariant code = valueOf(medaille[k], "code");
        if (code.isNull() || code.toString().trimmed().isEmpty() || !medalPlace(valueOf(medaille[k], "place").toString()))
            continue;
        byCode[code.toString()].append(medallistOf(medaille, k, classes));
    }
    return byCode;
}

// The medallists whose code could not be found (a NULL code), of sex `sexe`
// or of both when it is empty, in the order of the rows: they count under no
// code, and the reports name them under the tables.
QList<Medallist> notCounted(const QList<QVariantList>& medaille, const MedalReports::Classes& classes,
                           const QString& sexe = {})
{
    QList<Medallist> named;
    for (qsizetype k = 0; k < medaille.size(); ++k) {
        if (!valueOf(medaille[k], "code").isNull() || !medalPlace(valueOf(medaille[k], "place").toString()))
            continue;
        Medallist m = medallistOf(medaille, k, classes);
        if (sexe.isEmpty() || m.sexe == sexe)
            named.append(m);
    }
    return named;
}

// One medallist on a line: place, name, club, weight and sex.
void medallistLine(PageWriter& page, const Medallist& m)
{
    page.room(1);
    page.text(kPlaceX, m.place);
    page.text(kNameX, m.nom.trimmed());
    page.text(kClubX, m.pays.trimmed());
    page.text(kWeightX, m.poids + QLatin1Char(' ') + m.sexe);
    page.endLine();
}

// Under a table, the medallists it could not count, when there are any.
void notCountedSection(PageWriter& page, const MedalReports::Texts& texts, const QList<Medallist>& named)
{
    if (named.isEmpty())
        return;
    page.setRepeat(nullptr);
    page.skip(kGapBeforeSection / 2);
    page.room(2);
    page.font(kBodySize, true);
    page.text(kCodeX, texts.notCounted);
    page.endLine();
    page.font(kBodySize, false);
    for (const Medallist& m : named)
        medallistLine(page, m);
}

class MedalTablesReport : public platform::Report {
public:
    MedalTablesReport(QString name, MedalReports::Texts texts, bool bySex, QList<QVariantList> medaille,
                      MedalReports::Classes classes)
        : name_(std::move(name)),
          texts_(std::move(texts)),
          bySex_(bySex),
          medaille_(std::move(medaille)),
          classes_(std::move(classes))
    {
    }

    QString name() const override { return name_; }

    platform::Status draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas) override
    {
        auto counted = countedTables(medaille_);
        if (!counted.ok())
            return counted.error();
        struct Section {
            const QList<MedalRow>* rows;
            QString heading;
            QString sexe;  // whose uncounted medallists it names; empty: all
        };
        const ResultatDatabase::MedalTables& t = counted.value();
        const QList<Section> sections =
            bySex_ ? QList<Section>{{&t.sortieF, texts_.women, QStringLiteral("F")},
                                    {&t.sortieM, texts_.men, QStringLiteral("M")}}
                   : QList<Section>{{&t.sortieT, texts_.all, QString()}};
        QList<QList<MedalRow>> tables;
        for (const Section& section : sections)
            tables.append(*section.rows);
        PageWriter page(canvas, settings.title);
        for (qsizetype i = 0; i < sections.size(); ++i) {
            if (i > 0)
                page.skip(kGapBeforeSection);
            medalSection(page, texts_, sections[i].heading, tables[i]);
            notCountedSection(page, texts_, notCounted(medaille_, classes_, sections[i].sexe));
        }
        return canvas.status();
    }

private:
    QString name_;
    MedalReports::Texts texts_;
    bool bySex_;
    QList<QVariantList> medaille_;
    MedalReports::Classes classes_;
};

class CrossedReport : public platform::Report {
public:
    CrossedReport(MedalReports::Texts texts, QList<QVariantList> medaille, MedalReports::Classes classes)
        : texts_(std::move(texts)), medaille_(std::move(medaille)), classes_(std::move(classes))
    {
    }

    QString name() const override { return MedalReports::kListeCroisee; }

    platform::Status draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas) override
    {
        auto counted = countedTables(medaille_);
        if (!counted.ok())
            return counted.error();
        const QList<MedalRow>& ranks = counted.value().sortieT;
        const QHash<QString, QList<Medallist>> people = medallists(medaille_, classes_);

        PageWriter page(canvas, settings.title);
        page.font(kHeadingSize, true);
        page.text(kCodeX, texts_.crossed);
        page.endLine();
        const auto headings = [&] {
            countHeadings(page, texts_, texts_.code);
            page.font(kBodySize, false);
            page.text(kPlaceX, texts_.place);
            page.text(kNameX, texts_.name);
            page.text(kClubX, texts_.club);
            page.text(kWeightX, texts_.weight);
            page.endLine();
        };
        headings();
        page.setRepeat(headings);
        for (const MedalRow& row : ranks) {
            const QList<Medallist> behind = people.value(row.code);
            page.room(2);
            page.font(kBodySize, true);
            countCells(page, row);
            page.endLine();
            page.font(kBodySize, false);
            for (const Medallist& m : behind)
                medallistLine(page, m);
            page.skip(1);
        }
        notCountedSection(page, texts_, notCounted(medaille_, classes_));
        return canvas.status();
    }

private:
    MedalReports::Texts texts_;
    QList<QVariantList> medaille_;
    MedalReports::Classes classes_;
};

}  // namespace

QString MedalReports::title(const QString& text1, const QString& text2)
{
    return text1 + QStringLiteral("   ") + text2;
}

platform::ReportSettings MedalReports::settings(const QString& reportFile, const QString& database,
                                                const QString& title)
{
    platform::ReportSettings settings;
    settings.dataFiles << database;
    if (reportFile.compare(kListeCroisee, Qt::CaseInsensitive) == 0)
        settings.dataFiles << database;
    settings.title = title;
    return settings;
}

QStringList MedalReports::reportFiles()
{
    return {kListeMedailles, kTotalMedailles, kListeCroisee};
}

void MedalReports::addReports(platform::ReportRegistry& registry, const Texts& texts, QList<QVariantList> medaille,
                              Classes classes)
{
    registry.add(std::make_unique<MedalTablesReport>(kListeMedailles, texts, true, medaille, classes));
    registry.add(std::make_unique<MedalTablesReport>(kTotalMedailles, texts, false, medaille, classes));
    registry.add(std::make_unique<CrossedReport>(texts, std::move(medaille), std::move(classes)));
}

}  // namespace enrolda
