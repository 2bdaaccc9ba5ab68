#pragma once
// The repechage file of one draw chosen by the operator: the fights of its
// repechage ladders (the four of records 129 to 192, or above 64 competitors
// each sheet's two: see repechage_ladders.h), level by level and ladder by
// ladder, numbered from 1, into "<stem>Rep.txt" beside the draw
// (MS1Rep.txt beside MS1.tiv). Its first line is the weight label of the
// draw code (the number at the stem's end with the two characters before it).
//
// Until a first fight is written, a fight is listed only when both its
// records hold a competitor; from then on every fight is listed, empty places
// shown as "..." and a blank name. Never writes into the draw.
//
// A plain function; one UI thread.

#include "imprevo/fight_orders/fight_order_draw.h"
#include "platform/result.h"

#include <QList>
#include <QString>

namespace imprevo {

struct RepechageFileReport {
    QString path;  // the file written; empty when it could not be
    QList<platform::Error> problems;
};

RepechageFileReport Ordre_Repechage_Tirage(const QString& drawPath, const FightOrderDraw& draw, bool blue,
                                           const QString& systemFolder);

}  // namespace imprevo
