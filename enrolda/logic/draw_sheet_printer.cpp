/*
 * Cuts and saves a draw's pools, and prints its sheets. savePools() chooses the pool-system cut or
 * the small-class cut and saves it under the draw's class. print() opens a printer or a PDF
 * destination and puts a canvas over it. It then runs Decoupe_Poules() or
 * Imprime_Tableau_Tirage(), which ends the document only after the sheets are drawn, and returns
 * the PDF path with the notices gathered in the context.
 */
#include "enrolda/logic/draw_sheet_printer.h"

#include "common/draw_file.h"
#include "enrolda/logic/bracket_sheet.h"
#include "enrolda/logic/pool_cut.h"
#include "enrolda/logic/pool_sheets.h"
#include "platform/print/print_destination.h"

#include <QDir>
#include <QFileInfo>

namespace enrolda {

bool DrawSheetPrinter::storesPools(const DrawSheetData& data)
{
    return data.modePoule || data.isSmallClass();
}

platform::Result<QString> DrawSheetPrinter::savePools(const DrawSheetData& data)
{
    // The two modes cut their pools differently, but both are saved the same way under the draw's
    // class.
    platform::Result<PoolCut> pools = data.modePoule ? PoolCut::poolSystem(data) : PoolCut::smallCategory(data);
    if (!pools)
        return pools.error();
    return pools.value().save(data.classe);
}

platform::Status DrawSheetPrinter::Imprime_Tableau_Tirage(platform::PageCanvas& canvas, const DrawSheetData& data,
                                                          DrawSheetContext& context)
{
    // A small class is checked first, so it prints as small pools rather than as a bracket.
    if (data.isSmallClass()) {
        platform::Result<PoolCut> pools = PoolCut::smallCategory(data);
        if (!pools)
            return pools.error();
        PoolSheets::Imprime_Petites_Poules(canvas, data, pools.value());
        return canvas.endDoc();
    }
    // The draw file is read before any drawing, so a read failure leaves no page begun.
    platform::Result<BracketSheet::Records> records = BracketSheet::readDrawFile(data);
    if (!records)
        return records.error();
    BracketSheet::Imprime_Tableau_Tirage(canvas, data, records.value(), context);
    return canvas.endDoc();
}

platform::Status DrawSheetPrinter::Decoupe_Poules(platform::PageCanvas& canvas, const DrawSheetData& data,
                                                  DrawSheetContext& context)
{
    platform::Result<PoolCut> pools = PoolCut::poolSystem(data);
    if (!pools)
        return pools.error();
    PoolSheets::Decoupe_Poules(canvas, data, pools.value(), context);
    return canvas.endDoc();
}

QString DrawSheetPrinter::documentName(const DrawSheetData& data)
{
    const QString file = common::DrawFile::fileName(data.classe.sex, data.classe.ageLetter, data.classe.weightCode);
    // completeBaseName() drops the file's extension and keeps the class's stem.
    return QStringLiteral("Tirage ") + QFileInfo(file).completeBaseName();
}

platform::Result<PrintedSheets> DrawSheetPrinter::print(const DrawSheetData& data, QPrinter* printer,
                                                        bool printersAvailable, platform::RandomSource& random,
                                                        const platform::Clock& clock)
{
    // Without a class folder, the PDF goes into the current directory.
    const QString folder = data.classe.folder.isEmpty() ? QDir::currentPath() : data.classe.folder;
    platform::Result<platform::PrintTarget> target =
        platform::PrintDestination::open(printer, printersAvailable, folder, documentName(data));
    if (!target)
        return target.error();
    platform::PageCanvas canvas(*target.value().backend);
    // The context hands the random source and the clock to the sheets and gathers their notices,
    // which come back with the PDF path.
    DrawSheetContext context{random, clock, {}};
    const platform::Status printed = data.modePoule ? Decoupe_Poules(canvas, data, context)
                                                    : Imprime_Tableau_Tirage(canvas, data, context);
    if (!printed)
        return printed.error();
    return PrintedSheets{target.value().pdfPath, context.notices};
}

}  // namespace enrolda
