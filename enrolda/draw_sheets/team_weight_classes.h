#pragma once
// The weight classes of a team event and the random draw of the class that
// opens each stage: printed as the team fight orders after the pool sheets,
// and as labels above and below the bracket of a team event.
//
// A team event with no class table for its sex, age and division settings
// has nothing to draw: the sheets print no class and add a notice saying so,
// instead of waiting for a draw that can never succeed.
//
// Stateless. One UI thread.

#include "enrolda/draw_sheets/draw_sheet_context.h"
#include "enrolda/draw_sheets/draw_sheet_data.h"
#include "platform/print/page_canvas.h"

#include <QList>
#include <QStringList>

namespace enrolda {

class TeamWeightClasses {
public:
    // The classes of the event, in order (class 1 first); empty when the sex
    // and age code (first two letters, upper-cased) and the division setting
    // select no table.
    static QStringList classes(const DrawSheetData& data);

    // The opening class (1..classCount) of each of `stages` stages. Before the
    // first stage one class is drawn and excluded; each stage re-seeds the
    // generator with the clock's seconds and draws until the class is neither
    // the excluded one nor the previous opening, then excludes the class just
    // before it (cyclically). Precondition: classCount >= 3, so that a stage
    // always has a class left to draw.
    static QList<int> drawOpenings(int classCount, int stages, platform::RandomSource& random,
                                   const platform::Clock& clock);

    // Stages of the bracket labels for a number of teams: 2 up to 8, 3 from 9
    // to 17, 4 from 18 to 32, 6 from 33.
    static int bracketStages(int teams);

    // The team fight orders below the last pool: the heading "Ordre des
    // Combattants", five stage lines and the empty diagram. Prints nothing
    // unless the draw is a team event at national level. Starts a new page
    // with the page header first when the block would run past the page.
    static void Ordre_Combats_Equipe(platform::PageCanvas& canvas, const DrawSheetData& data,
                                     DrawSheetContext& context);

    // Whether printBracketLabels prints labels: a team event at national
    // level whose sex, age and division settings select a class table.
    static bool printsBracketLabels(const DrawSheetData& data);
    // The top of the labels above a bracket of `teams`, in sheet units from
    // its row 0: 7 above it from 33 teams on, on it up to 32.
    static double bracketLabelTop(int teams);

    // The labels of the opening classes above and below a bracket sheet whose
    // row 0 is at y0 (sheet units). Nothing unless a team event at national
    // level.
    static void printBracketLabels(platform::PageCanvas& canvas, const DrawSheetData& data, double y0,
                                   DrawSheetContext& context);
};

}  // namespace enrolda
