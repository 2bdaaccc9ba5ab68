#pragma once
// The legend of the first bracket sheet with repechages (a framed list of
// the final places 1, 2, 3, 3, 5, 5, 7, 7, names to be written by hand) and
// the free information lines of InfoTirage.par printed near the top.
//
// Stateless. One UI thread.

#include "enrolda/draw_sheets/draw_sheet_data.h"
#include "platform/print/page_canvas.h"

#include <QStringList>

namespace enrolda {

class DrawSheetLegend {
public:
    static constexpr int kMaxInfoLines = 10;

    // The first ten lines of "InfoTirage.par" in folder (found in any letter
    // case), Windows-1252, each as read, blanks included; a line ends at a
    // carriage return with or without a line feed, or at a lone line feed.
    // Only the file's first 64 KiB are read. A missing or unreadable file
    // gives no lines: the sheet prints none and nobody is told, the file
    // being optional.
    static QStringList readInfoLines(const QString& folder);

    // Prints the information lines (when data.infos) and, on sheet 1, the
    // legend. Sets the font size to 6.5 and leaves it so, the position after
    // the last label. Expects the bracket sheet's scale: millimetres across,
    // sheet units down.
    static void Imprime_Legende(platform::PageCanvas& canvas, const DrawSheetData& data, int sheet);
};

}  // namespace enrolda
