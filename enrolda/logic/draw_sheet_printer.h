#pragma once
// The draw sheets of an accepted draw, as the bracket screens use them:
// saving the pools once, and printing the sheets (again) from what is saved.
//
// Saving and printing are separate steps. savePools() is called once per
// accepted draw (after the draw file is written, for a bracket); the print
// functions only read the draw file and the draw's data, so "Imprime" prints
// again without storing a pool row twice, and a failing printer never touches
// a saved draw file or pool database.
//
// Stateless. One UI thread.

#include "enrolda/logic/draw_sheet_context.h"
#include "enrolda/logic/draw_sheet_data.h"
#include "platform/print/page_canvas.h"
#include "platform/result.h"

#include <QString>
#include <QStringList>

class QPrinter;

namespace enrolda {

// Where a printing went and what the operator should be told.
struct PrintedSheets {
    QString pdfPath;      // the PDF written in the competition folder; empty when printed on paper
    QStringList notices;  // what could not be printed as asked
};

class DrawSheetPrinter {
public:
    // Whether the draw keeps its pools in a pool database: the pool system,
    // or a small class (which keeps its draw file as well).
    static bool storesPools(const DrawSheetData& data);

    // Cuts the draw into pools and stores them in a pool database created
    // afresh; every member once. Returns the database's path. Precondition:
    // storesPools(data). Errors: the cut refused (Invalid, nothing created),
    // and those of PoolCut::save().
    static platform::Result<QString> savePools(const DrawSheetData& data);

    // The bracket sheet, or the small pools for a small class, from the saved
    // draw file, ended as one document. Errors: the draw file not readable
    // (before any page is begun), and the canvas's back-end failures.
    static platform::Status Imprime_Tableau_Tirage(platform::PageCanvas& canvas, const DrawSheetData& data,
                                                   DrawSheetContext& context);

    // The pool sheets of the pool system, ended as one document. Errors: the
    // cut refused, and the back-end's failures.
    static platform::Status Decoupe_Poules(platform::PageCanvas& canvas, const DrawSheetData& data,
                                           DrawSheetContext& context);

    // Prints the draw's sheets (Decoupe_Poules in the pool system, else
    // Imprime_Tableau_Tirage) on the printer, or, when no printer is set up
    // (printersAvailable false), into a new PDF in the competition folder
    // whose path is returned. Precondition: printer is set when
    // printersAvailable. Errors: as the two above, and the destination's
    // (competition folder missing).
    static platform::Result<PrintedSheets> print(const DrawSheetData& data, QPrinter* printer,
                                                 bool printersAvailable, platform::RandomSource& random,
                                                 const platform::Clock& clock);

    // The document's name: "Tirage " and the class's file stem (Tirage MS3).
    static QString documentName(const DrawSheetData& data);
};

}  // namespace enrolda
