#pragma once
// What the result dialogs of a bracket fight and of a pool final share about
// their counters I, W, Y, K and P: letters that look like the buttons they
// are, and the refusal of a count typed into a box that is no digit.
// Texts of form "tabl_result". One UI thread.

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace tableau {

struct TableauState;

// Gives the letter the look of a button, the pointing hand and a tooltip
// saying what a click does: a plain letter would not tell the operator that
// it counts.
void showAsCounterButton(QLabel& letter, const TableauState& state);

// Tells over `dialog` that `box`, the count `letter` of the winner's side
// (or the loser's), holds no count from 0 to 9, and puts the operator back
// in the box with its text selected.
void refuseTypedCount(QWidget* dialog, const TableauState& state, bool winner, const QString& letter, QLineEdit& box);

}  // namespace tableau
