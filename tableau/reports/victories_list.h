#pragma once
// The fights one competitor of a bracket won: every node of the position's
// sheet and of the repechage that bears the competitor's exact 20-character
// Nom, main tours 1 to 6 then repechage levels 0 to 5. One counter numbers
// the nodes found across both parts; it gives each line its label. A node
// whose beaten competitor is unknown (a bye, no link) is counted but listed
// by no line.
//
// Brackets over 64 have no linked repechage fights, so only their main tours
// are read; the final between the sheets is not listed.
//
// Plain functions over copies of the records read; nothing is written. One
// UI thread.

#include "common/draw_file.h"
#include "platform/print/page_canvas.h"
#include "platform/result.h"
#include "tableau/frame/tableau_state.h"

#include <QList>
#include <QString>

namespace tableau::victories_list {

// One win, every text as stored (padded to its field).
struct VictoryLine {
    QString label;     // " Tour N°  1", " Finale ", " Rep N°  8", "Place de 3 "
    QString opponent;  // Nom, 20 characters
    QString score1;    // the winner's score, 5 characters
    QString score2;    // the beaten competitor's
    QString texte;     // the technique, 15 characters
};

// The words of the lines, in the window's language (the defaults are the
// French ones).
struct VictoryWords {
    QString tour = QStringLiteral(" Tour N° ");
    QString finale = QStringLiteral(" Finale ");
    QString repechage = QStringLiteral(" Rep N° ");
    QString thirdPlace = QStringLiteral("Place de 3 ");
    QString beat = QStringLiteral(" Bat ");
    QString by = QStringLiteral(" par ");
    QString against = QStringLiteral(" à ");
    QString technique = QStringLiteral(" Tech. ");
};

// The counter values that take a label of their own.
inline constexpr int kFinalCount = 6;
inline constexpr int kThirdPlaceCount = 7;

// The record the competitor details show: the clicked label's record of the
// bracket window's view, with the details' own offset in the last-rounds view.
int detailsRecord(const BracketView& view);

// The wins of the competitor of record `position` (the record the competitor
// details show). A blank position has no wins. Errors: a record that cannot
// be read (file, record).
platform::Result<QList<VictoryLine>> read(const common::DrawFile& draw, int position,
                                          const VictoryWords& words = {});

// The lines as the window shows them, from the canvas's top-left corner: each
// item of a line after the first at the next print zone.
void draw(platform::PageCanvas& canvas, const QList<VictoryLine>& lines, const VictoryWords& words = {});

}  // namespace tableau::victories_list
