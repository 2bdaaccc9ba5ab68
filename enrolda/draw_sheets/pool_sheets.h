#pragma once
// The printed pool sheets of a draw: the pools cut from a drawn bracket in
// the pool system (two pools a landscape page, each a table of its members
// with a score grid and the order of its fights, then the team fight orders
// of a team event), and the one-page sheet of a small category (one or two
// pools, a pool of two written into a small bracket).
//
// These functions print only: the members are stored by PoolCut::save(),
// once, when the draw is accepted. They leave the document open; the caller
// ends it.
//
// Stateless. One UI thread.

#include "enrolda/draw_sheets/draw_sheet_context.h"
#include "enrolda/draw_sheets/draw_sheet_data.h"
#include "enrolda/draw_sheets/pool_cut.h"
#include "platform/print/page_canvas.h"

#include <QStringList>

namespace enrolda {

class PoolSheets {
public:
    // How a member's row is printed: its fields in columns, or its whole line.
    enum class RowForm { Columns, WholeLine };

    // Prints the pools of the pool system in landscape, millimetres, the
    // page header at the top of every page and two pools a page; then the
    // team fight orders.
    static void Decoupe_Poules(platform::PageCanvas& canvas, const DrawSheetData& data, const PoolCut& pools,
                               DrawSheetContext& context);

    // Prints the one landscape page of a small category from its cut.
    static void Imprime_Petites_Poules(platform::PageCanvas& canvas, const DrawSheetData& data,
                                       const PoolCut& pools);

    // Prints pool `number` from the current position (the left edge): its
    // title, a row per member framed from x 19 to 270, the score grid with
    // each member's own cell filled, and the fight-order line headed by
    // `label`. Returns the bottom of the last row.
    static double printPoolTable(platform::PageCanvas& canvas, const DrawSheetData& data, int number,
                                 const QStringList& members, RowForm form, const QString& label);
};

}  // namespace enrolda
