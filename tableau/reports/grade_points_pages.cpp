/*
 * Lays the grade-points recap out on a PageCanvas in two forms that share printHeading:
 * drawScreenRecap prints one line per total where the canvas stands, while printRecap prints each
 * tour with its counted fights, then totals, and ends the document. Printed lines pass through
 * startPageIfFull, so a page break comes before the line that would overflow.
 */
#include "tableau/reports/grade_points_pages.h"

#include "common/print/title_line.h"
#include "platform/vb_conversions.h"
#include "tableau/reports/bracket_tours.h"

namespace tableau::grade_points {

namespace {

using platform::PageCanvas;

// The fight lines start a little in from the left edge (in twips, the
// printer's scale when nobody set one).
constexpr double kFightIndent = 20;
constexpr int kTotalsColumn = 30;
constexpr double kHeadingSize = 14;
constexpr double kLineSize = 8;

// Each heading line spans from the current X to the right edge of the scale; it ends in the line
// font and size with an empty line, so body lines start below the heading.
void printHeading(PageCanvas& canvas, const RecapHeading& heading, const QString& weightWords, const QString& lineFont)
{
    canvas.setFontName(QStringLiteral("Arial"));
    // The caption carries the competition's titles: a long one prints
    // whole, smaller or on two lines in its line's height.
    for (const QString& line : {heading.caption, weightWords + heading.weight + QStringLiteral(" Kg")}) {
        // Set again for each line so the weight line starts at the heading size whatever the
        // caption's printing left.
        canvas.setFontSize(kHeadingSize);
        const double left = canvas.currentX();
        common::TitleLine::printFrom(canvas, line, left, canvas.scaleLeft() + canvas.scaleWidth() - left);
    }
    canvas.setFontName(lineFont);
    canvas.setFontSize(kLineSize);
    canvas.print();
}

// A line that would pass the foot of the page starts the next page.
void startPageIfFull(PageCanvas& canvas)
{
    // textHeight is measured in the current font, so the test must come after any font change for
    // the line.
    if (canvas.currentY() + canvas.textHeight() > canvas.scaleTop() + canvas.scaleHeight())
        canvas.newPage();
}

void printLine(PageCanvas& canvas, const QString& text = {})
{
    startPageIfFull(canvas);
    canvas.print(text);
}

void printBoldLine(PageCanvas& canvas, const QString& text)
{
    canvas.setBold(true);
    printLine(canvas, text);
    canvas.setBold(false);
}

// "TOUR N°  1": the number with its sign position, at most two characters.
QString tourNumber(int tour)
{
    // Str keeps a sign position, so tour 3 gives " 3" and prints as "TOUR N°  3".
    return platform::vb::Str(tour).right(2);
}

void printFights(PageCanvas& canvas, const QList<CountedFight>& fights, bool repechage, int tour,
                 const RecapWords& words)
{
    // The whole list is scanned once per tour, so within a tour the fights keep read order.
    for (const CountedFight& fight : fights) {
        if (fight.repechage != repechage || fight.tour != tour)
            continue;
        startPageIfFull(canvas);
        canvas.setCurrentX(kFightIndent);
        // Points under 10 get one blank so single and double digits line up: " marque  5" against
        // " marque 15".
        canvas.print(winnerDescription(fight.winner) + words.marque
                     + (fight.points < 10 ? QStringLiteral(" ") : QString()) + QString::number(fight.points)
                     + words.ptsSur + loserDescription(fight.loser));
    }
}

}  // namespace

void drawScreenRecap(PageCanvas& canvas, const RecapHeading& heading, const QList<PointsTotal>& totals)
{
    // Bold is never turned off here, so the heading and every total stay bold.
    canvas.setBold(true);
    printHeading(canvas, heading, heading.weightWords, QStringLiteral("courier"));
    for (const PointsTotal& entry : totals)
        canvas.print(entry.key + platform::vb::Str(entry.total));
}

platform::Status printRecap(PageCanvas& canvas, const RecapHeading& heading, const QList<CountedFight>& fights,
                            const RecapWords& words)
{
    printHeading(canvas, heading, words.weightWords, QStringLiteral("courier new"));
    for (int tour = 1; tour <= bracket_tours::kMainTours; ++tour) {
        printLine(canvas);
        printLine(canvas, words.tour + tourNumber(tour));
        printFights(canvas, fights, false, tour, words);
    }
    printLine(canvas);
    printBoldLine(canvas, words.repechage);
    printLine(canvas);
    // The repechage tours print even without repechage fights, as for brackets over 64: titles
    // with no lines below.
    for (int tour = 1; tour <= bracket_tours::kRepechageTours; ++tour) {
        printLine(canvas);
        printLine(canvas, words.repechageTour + tourNumber(tour));
        printFights(canvas, fights, true, tour, words);
    }
    printLine(canvas);
    printBoldLine(canvas, words.recapitulatif);
    printLine(canvas);
    // Grouped by winnerDescription, without Code, unlike the screen's key.
    for (const PointsTotal& entry : totals(fights, winnerDescription)) {
        startPageIfFull(canvas);
        canvas.tab(kTotalsColumn);
        canvas.print(entry.key + platform::vb::Str(entry.total));
    }
    return canvas.endDoc();
}

}  // namespace tableau::grade_points
