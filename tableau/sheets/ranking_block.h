#pragma once
// Imprime_Classement: the framed list of final places at the foot of every
// printed bracket sheet. The places are the ones Enrolda's and Imprevo's
// results give for the same draw (common::PlaceFinder), with the play-off
// system when MASTER is set; the block lists those decided, the podium alone
// without the repechage display, says under them when a fight that gives a
// place is still to be fought (a class not fought to its end, as after a
// correction), then the selection lines of the play-offs.
//
// Stateless; one UI thread.

#include "platform/print/page_canvas.h"
#include "tableau/sheets/bracket_print_input.h"

#include <QList>

namespace tableau {

struct RankingRow {
    // Note: the class is not fought to its end (label: what is said).
    enum class Kind { Place, Empty, Selection, Note };
    Kind kind = Kind::Empty;
    int place = 0;   // 1, 2, 3, 5 or 7 (Place)
    int record = 0;  // the record printed (Place, Selection)
    QString label;   // Selection: its label in `texts` ("Sel.3ème: ", "Sel. 5ème: ")

    bool operator==(const RankingRow&) const = default;
};

class RankingBlock {
public:
    static constexpr double kFrameX = 54;
    static constexpr double kFrameWidth = 45;
    static constexpr double kPlaceX = 55;
    static constexpr double kClubX = 69;
    static constexpr double kLigueX = 79;
    static constexpr double kCodeX = 89;

    // The lines of the block in order, empty lines included, the selection
    // lines labelled from `texts`; an empty list while no place is decided.
    // Error: a record the block needs could not be read.
    static platform::Result<QList<RankingRow>> rows(const SheetRecords& records, int count,
                                                    const BracketPrintSettings& settings,
                                                    const BracketSheetTexts& texts = {});

    // Draws the frame and the rows in the sheet's scale and current font.
    static platform::Status print(platform::PageCanvas& canvas, const SheetRecords& records, int count,
                                  const BracketPrintSettings& settings, const BracketSheetTexts& texts);
};

}  // namespace tableau
