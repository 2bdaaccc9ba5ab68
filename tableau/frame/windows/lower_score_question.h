#pragma once
// The question both result dialogs (a bracket fight's and a bout of the
// final block of two pools) ask before they record a winner whose score is
// the lower as bouts are compared (common::Score_Combat::boutWinner): only a
// decision gives a fight to the lower score, so a slip of the counters is
// caught before it reaches the sheets and the results. Texts of form
// "tabl_result". One UI thread.

#include <QString>

class QWidget;

namespace tableau {

struct TableauState;

// True when `winnerScore` is not the lower of the two, or when the operator,
// asked over `dialog`, confirms the winner; false on his no. `opponent`
// blank: the question names "the opponent".
bool lowerScoreConfirmed(QWidget* dialog, const TableauState& state, const QString& winner, const QString& opponent,
                         const QString& winnerScore, const QString& loserScore);

}  // namespace tableau
