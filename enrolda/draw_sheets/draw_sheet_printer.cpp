/*
 * Stores a draw's pools and prints its sheets. savePools has DrawOutput cut the draw and then has
 * that cut write itself to the class's pool database. print opens a destination, either the
 * printer or a PDF file in the class folder, and draws on a PageCanvas over that destination's
 * backend. It hands DrawOutput::printSheets a context that gathers notices, then returns the PDF
 * path together with those notices.
 */
#include "enrolda/draw_sheets/draw_sheet_printer.h"

#include "common/draw_file.h"
#include "enrolda/draw_sheets/draw_output.h"
#include "enrolda/draw_sheets/draw_sheet_context.h"
#include "enrolda/draw_sheets/pool_cut.h"
#include "platform/print/page_canvas.h"
#include "platform/print/print_destination.h"

#include <QDir>
#include <QFileInfo>

namespace enrolda {

platform::Result<QString> DrawSheetPrinter::savePools(const DrawSheetData& data)
{
    platform::Result<PoolCut> pools = DrawOutput::cutPools(data);
    // A refused cut ends here, before save() creates anything.
    if (!pools)
        return pools.error();
    return pools.value().save(data.classe);
}

QString DrawSheetPrinter::documentName(const DrawSheetData& data)
{
    const QString file = common::DrawFile::fileName(data.classe.sex, data.classe.ageLetter, data.classe.weightCode);
    // completeBaseName drops only the last suffix, so "a.b.ms3" gives "a.b".
    return QFileInfo(file).completeBaseName();
}

platform::Result<PrintedSheets> DrawSheetPrinter::print(const DrawSheetData& data, QPrinter* printer,
                                                        bool printersAvailable, platform::RandomSource& random,
                                                        const platform::Clock& clock)
{
    // A class with no folder set prints its PDF into the process's current directory.
    const QString folder = data.classe.folder.isEmpty() ? QDir::currentPath() : data.classe.folder;
    platform::Result<platform::PrintTarget> target =
        platform::PrintDestination::open(printer, printersAvailable, folder, documentName(data));
    if (!target)
        return target.error();
    platform::PageCanvas canvas(*target.value().backend);
    // The notices start empty; printSheets appends to them, and they are returned only when every
    // sheet printed.
    DrawSheetContext context{random, clock, {}};
    const platform::Status printed = DrawOutput::printSheets(canvas, data, context);
    if (!printed)
        return printed.error();
    return PrintedSheets{target.value().pdfPath, context.notices};
}

}  // namespace enrolda
