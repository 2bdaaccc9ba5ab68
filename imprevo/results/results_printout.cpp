#include "imprevo/results/results_printout.h"

#include "common/print/title_line.h"
#include "common/resultat_database.h"
#include "common/results_pass.h"
#include "imprevo/results/competition_results.h"
#include "platform/vb_conversions.h"

#include <algorithm>
#include <optional>

namespace imprevo {

namespace {

using common::ResultatDatabase;
using common::ResultsPass;

const QString kFont = QStringLiteral("Arial");

// Results page, points and centimetres.
constexpr double kTitle1Size = 20;
constexpr double kTitle2Size = 16;
constexpr double kLineSize = 8;
constexpr double kDaySize = 10;  // the day that heads a column, bold
constexpr double kTitleX = 0;
constexpr double kSaturdayBelowTitle = 0.5;

// Medal page.
constexpr double kMedalTitleSize = 20;
constexpr double kMedalSize = 10;
constexpr double kMedalTop = 1;
constexpr double kMedalTitleX = 1;

// One medal table on the medal page: where its values and its frame go.
struct MedalTable {
    const char* table;
    int blankLines;
    bool headed;  // its heading and the column heads when it has rows
    double codeX;
    double countX[3];
    double totalX;
    double frameLeft;
    double frameRight;
};

constexpr MedalTable kMedalTables[] = {
    {ResultatDatabase::kSortieT, 1, true, 1, {3, 4, 5}, 6, 0.7, 6.5},
    {ResultatDatabase::kSortieF, 1, true, 8, {10, 11, 12}, 13, 7.7, 13.5},
    {ResultatDatabase::kSortieM, 1, true, 14, {16, 17, 18}, 19, 13.7, 19.5},
};
constexpr double kHeadsAfterHeading = 2;  // the column heads stand 2 cm right of the heading

// What goes on the pages, collected first so that a column may run onto
// later pages while the next column still starts on the first.
struct Item {
    enum class Kind { Text, Title, Frame };
    Kind kind = Kind::Text;
    int page = 1;
    QPointF from;
    QPointF to;  // Frame
    QString text;
    double size = kLineSize;
    bool bold = false;
};

class Pages {
public:
    explicit Pages(platform::PageCanvas& canvas) : canvas_(canvas) {}

    double lineHeight(double size)
    {
        canvas_.setFontName(kFont);
        canvas_.setFontSize(size);
        return canvas_.textHeight();
    }
    double bottom() const { return canvas_.scaleHeight(); }

    void text(int page, double x, double y, const QString& text, double size, bool bold = false)
    {
        items_.append({Item::Kind::Text, page, QPointF(x, y), {}, text, size, bold});
        lastPage_ = std::max(lastPage_, page);
    }
    // A title line: whole on the page from x to the right edge, smaller or
    // broken at its blanks when the operator typed it longer than that.
    void title(int page, double x, double y, const QString& text, double size)
    {
        items_.append({Item::Kind::Title, page, QPointF(x, y), {}, text, size, false});
        lastPage_ = std::max(lastPage_, page);
    }
    void frame(int page, QPointF from, QPointF to)
    {
        items_.append({Item::Kind::Frame, page, from, to, {}, 0, false});
        lastPage_ = std::max(lastPage_, page);
    }
    int lastPage() const { return lastPage_; }

    // Draws everything, page after page, and ends the document.
    platform::Status draw()
    {
        for (int page = 1; page <= lastPage_; ++page) {
            if (page > 1)
                canvas_.newPage();
            for (const Item& item : items_) {
                if (item.page != page)
                    continue;
                if (item.kind == Item::Kind::Frame) {
                    canvas_.line(item.from, item.to, platform::LineShape::Box);
                    continue;
                }
                canvas_.setFontName(kFont);
                canvas_.setFontSize(item.size);
                canvas_.setBold(item.bold);
                canvas_.setCurrentX(item.from.x());
                canvas_.setCurrentY(item.from.y());
                if (item.kind == Item::Kind::Title)
                    common::TitleLine::printFrom(canvas_, item.text, item.from.x(),
                                                 canvas_.scaleLeft() + canvas_.scaleWidth() - item.from.x());
                else
                    canvas_.print(item.text);
            }
        }
        return canvas_.endDoc();
    }

private:
    platform::PageCanvas& canvas_;
    QList<Item> items_;
    int lastPage_ = 1;
};

// A column of lines that goes on at `top` of the next page when a line or a
// block kept together would pass the foot of the printable area. A framed
// column draws its frame around what it holds on each page.
class Column {
public:
    Column(Pages& pages, int page, double y, double top) : pages_(pages), page_(page), y_(y), top_(top) {}

    void setFrame(double left, double right)
    {
        frame_ = {left, right};
        frameTop_ = y_;
    }

    // Keeps the next `height` on one page when a page can hold it.
    void keep(double height)
    {
        if (y_ + height > pages_.bottom() && y_ > top_ && top_ + height <= pages_.bottom())
            nextPage();
    }

    void blank(double height)
    {
        keep(height);
        y_ += height;
    }

    // A text at x that stays on the line (the line's height is taken by line()).
    void put(double x, const QString& text, double size, bool bold = false)
    {
        pages_.text(page_, x, y_, text, size, bold);
    }

    void line(double x, const QString& text, double size, double height, bool bold = false)
    {
        keep(height);
        put(x, text, size, bold);
        y_ += height;
    }

    // Ends a framed column: its frame on the last page it reached.
    void close()
    {
        if (frame_)
            pages_.frame(page_, QPointF(frame_->first, frameTop_), QPointF(frame_->second, y_));
    }

    double y() const { return y_; }
    int page() const { return page_; }

private:
    void nextPage()
    {
        close();
        ++page_;
        y_ = top_;
        frameTop_ = top_;
    }

    Pages& pages_;
    int page_;
    double y_;
    double top_;
    std::optional<std::pair<double, double>> frame_;
    double frameTop_ = 0;
};

// A count as the printer prints a number: a blank before and after; none,
// one blank.
QString count(const std::optional<int>& value)
{
    return value ? platform::vb::Str(*value) + QLatin1Char(' ') : QStringLiteral(" ");
}

// A block of lines kept on one page when a page can hold it.
void printBlock(Column& column, double x, const QStringList& lines, double height)
{
    column.keep(double(lines.size()) * height);
    for (const QString& line : lines)
        column.line(x, line, kLineSize, height);
}

// The day's name, then its classes in their order, the skipped ones where
// they stand; nothing for a day that lists no class.
void printDay(Pages& pages, Column& column, double x, const QString& day, const ResultsPass& pass,
              const CompetitionResults::Texts& texts, double height)
{
    if (pass.categories.isEmpty() && pass.skipped.isEmpty())
        return;
    column.line(x, day, kDaySize, pages.lineHeight(kDaySize), true);
    qsizetype skipped = 0;
    for (qsizetype c = 0; c <= pass.categories.size(); ++c) {
        for (; skipped < pass.skipped.size() && pass.skipped[skipped].before == c; ++skipped)
            printBlock(column, x, CompetitionResults::skippedLines(pass.skipped[skipped], texts), height);
        if (c < pass.categories.size())
            printBlock(column, x, CompetitionResults::categoryLines(pass.categories[c], texts), height);
    }
}

// The categories of day `jour`, read again from their draw files.
ResultsPass readDay(const ResultsPrintRequest& request, int jour, QList<platform::Error>& problems)
{
    const QList<common::DrawCategory> drawn = CompetitionResults::categories(
        CompetitionResults::dayBoxes(request.jours, jour), request.workingFolder, request.systemFolder, problems);
    common::PassReading reading = common::readResultsPass(ResultsPass::Heading::Feminins, drawn, request.masters);
    problems += reading.problems;
    return std::move(reading.pass);
}

// Returns the last page the results reached; `read` receives the days as
// read, Saturday's first.
int printResultsPage(Pages& pages, const ResultsPrintRequest& request, QList<ResultsPass>& read,
                     QList<platform::Error>& problems)
{
    double y = ResultsPrintout::kFirstLineY;
    const double title1 = pages.lineHeight(kTitle1Size);
    pages.title(1, kTitleX, y, ResultsPrintout::pageTitle(request.resultsTitle, request.titre), kTitle1Size);
    y += title1;
    const double title2 = pages.lineHeight(kTitle2Size);
    pages.title(1, kTitleX, y, request.lieu.trimmed(), kTitle2Size);
    y += title2;
    const double height = pages.lineHeight(kLineSize);

    struct Side {
        int jour;
        double x;
        double y;
    };
    read = {readDay(request, 0, problems), readDay(request, 1, problems)};
    const Side sides[] = {{1, ResultsPrintout::kSundayX, y}, {0, ResultsPrintout::kSaturdayX, y + kSaturdayBelowTitle}};
    int last = 1;
    for (const Side& side : sides) {
        Column column(pages, 1, side.y, ResultsPrintout::kFirstLineY);
        printDay(pages, column, side.x, request.texts.days[std::size_t(side.jour)], read[side.jour], request.texts,
                 height);
        last = std::max(last, column.page());
    }
    return last;
}

void printMedalTable(Pages& pages, const MedalTable& table, const QList<ResultatDatabase::MedalRow>& rows,
                     const QString& heading, const QString& heads, int page, double top)
{
    const double height = pages.lineHeight(kMedalSize);
    Column column(pages, page, top, kMedalTop);
    column.setFrame(table.frameLeft, table.frameRight);
    for (int k = 0; k < table.blankLines; ++k)
        column.blank(height);
    if (table.headed && !rows.isEmpty()) {
        column.line(table.codeX, heading, kMedalSize, height);
        column.line(table.codeX + kHeadsAfterHeading, heads, kMedalSize, height);
    }
    for (const ResultatDatabase::MedalRow& row : rows) {
        column.keep(height);
        column.put(table.codeX, row.code, kMedalSize);
        const std::optional<int> counts[] = {row.gold, row.silver, row.bronze};
        for (int k = 0; k < 3; ++k)
            column.put(table.countX[k], count(counts[k]), kMedalSize);
        column.line(table.totalX, count(row.total), kMedalSize, height);
    }
    column.close();
}

void printMedalPage(Pages& pages, int page, const ResultsPrintRequest& request, const QList<ResultsPass>& days,
                    QList<platform::Error>& problems)
{
    const double titleHeight = pages.lineHeight(kMedalTitleSize);
    double y = kMedalTop;
    pages.title(page, kMedalTitleX, y, ResultsPrintout::pageTitle(request.medalsTitle, request.titre),
                kMedalTitleSize);
    y += titleHeight;
    pages.title(page, 0, y, request.lieu.trimmed(), kMedalTitleSize);
    y += 2 * titleHeight;  // the place line, then a blank line

    // The tables of the places just printed, worked out now: resultat.mdb
    // may hold another program's tables, or older ones.
    QList<QVariantList> rows;
    for (const ResultsPass& pass : days) {
        for (const common::ResultsCategory& category : pass.categories) {
            for (const common::PlaceFinder::Placed& placed : category.places.placed)
                rows.append(CompetitionResults::medailleRow(category, placed));
        }
    }
    ResultatDatabase::MedalTables tables;
    if (auto counted = ResultatDatabase::medalTables(CompetitionResults::medailleColumns(), rows); counted)
        tables = counted.value();
    else
        problems.append(counted.error());
    const QString headings[] = {request.ensemble, request.feminines, request.masculins};
    const QList<ResultatDatabase::MedalRow>* rowsOf[] = {&tables.sortieT, &tables.sortieF, &tables.sortieM};
    for (int t = 0; t < int(std::size(kMedalTables)); ++t)
        printMedalTable(pages, kMedalTables[t], *rowsOf[t], headings[t], request.medalHeads, page, y);
}

}  // namespace

QString ResultsPrintout::pageTitle(const QString& heading, const QString& titre)
{
    const QString competition = titre.trimmed();
    return competition.isEmpty() ? heading : heading + QStringLiteral(" - ") + competition;
}

QList<platform::Error> ResultsPrintout::print(platform::PageCanvas& canvas, const ResultsPrintRequest& request)
{
    QList<platform::Error> problems;
    canvas.setScaleMode(platform::ScaleMode::Centimetres);
    Pages pages(canvas);
    QList<ResultsPass> days;
    const int last = printResultsPage(pages, request, days, problems);
    printMedalPage(pages, last + 1, request, days, problems);
    if (platform::Status printed = pages.draw(); !printed)
        problems.append(printed.error());
    return problems;
}

}  // namespace imprevo
