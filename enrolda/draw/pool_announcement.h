#pragma once
// What the count window says of a weight class before it is drawn: a
// bracket, or pools and why (PoolDecision), with the way to a bracket when
// pools come from the class's size: the draw method "Tableau Final".
//
// Plain function; texts in the operator's language. One UI thread.

#include "enrolda/draw_sheets/pool_decision.h"

#include <QString>

namespace enrolda {

class EnroldaTexts;

// `weight`: the class as the weight list names it ("-60", "EQU 9");
// `presents`: the competitors to be drawn, or the teams when `teams`.
QString poolAnnouncement(EnroldaTexts& texts, const PoolDecision& decision, const QString& weight, bool teams,
                         int presents);

}  // namespace enrolda
