#pragma once
// The draw sheets of a draw's data, without the once-only save of
// DrawOutput: storing the pools (again, replacing the earlier ones) and
// printing the sheets to a printer or a PDF named "Tirage <class>". The
// choice of sheets is DrawOutput's, so both print the same pages.
//
// Stateless. One UI thread.

#include "enrolda/draw_sheets/draw_sheet_data.h"
#include "platform/clock.h"
#include "platform/random_source.h"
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
    // Cuts the draw into pools and stores them in a pool database created
    // afresh; every member once. Returns the database's path. Precondition:
    // DrawOutput::printsPools(data). Errors: the cut refused (Invalid,
    // nothing created), and those of PoolCut::save().
    static platform::Result<QString> savePools(const DrawSheetData& data);

    // Prints the draw's sheets (DrawOutput::printSheets) on the printer, or,
    // when no printer is set up (printersAvailable false), into a new PDF in
    // the competition folder whose path is returned. Precondition: printer is
    // set when printersAvailable. Errors: those of DrawOutput::printSheets,
    // and the destination's (competition folder missing).
    static platform::Result<PrintedSheets> print(const DrawSheetData& data, QPrinter* printer,
                                                 bool printersAvailable, platform::RandomSource& random,
                                                 const platform::Clock& clock);

    // The document's name: the stem of the class's draw file (MS3), so that
    // its PDF stands beside the draw file under the same name.
    static QString documentName(const DrawSheetData& data);
};

}  // namespace enrolda
