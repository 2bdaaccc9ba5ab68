#pragma once
// The fight-order sheet: a fight-order text file printed as a bilingual
// form, ten fights a page: a title block (competition title, place and date,
// "FIGHTS' ORDER", "ORDRE DES COMBATS", the phase in the chosen language and
// the mat), a row of header boxes, a grid of nine columns with one row per
// fight and a half-row per fighter (the columns of the referee and judges
// left blank), and two signature boxes.
//
// Drawn on a page canvas in millimetres from the top-left corner of the
// printable area. Its texts come from the text table under the form key
// "OrdCBT", looked up once a document.
//
// A sheet object prints one document. One UI thread.

#include "common/caption_texts.h"
#include "imprevo/fight_orders/fight_order_sheet_file.h"
#include "platform/print/page_canvas.h"
#include "platform/result.h"

#include <QString>

namespace imprevo {

struct FightOrderSheetRequest {
    QString filePath;      // the fight-order file: its phase letter names the phase
    QString titre;         // Text5(0)
    QString lieu;          // Text5(1)
    QString numeroTapis;   // Text2: "0" prints no mat line
    QString dateImprimee;  // Textdate
};

class FightOrderSheet {
public:
    static constexpr char kForme[] = "OrdCBT";
    static constexpr int kFightsPerPage = 10;

    // `texts` must outlive the sheet.
    FightOrderSheet(common::CaptionTexts& texts, FightOrderSheetRequest request);

    // The phase title of a fight-order file in the language of `texts`: from
    // its phase letter, the fifth character from the end of its path (E, R,
    // T, F, B, exactly); empty for any other.
    static QString phaseTitle(const QString& path, common::CaptionTexts& texts);

    // Prints the whole fights of `file` and ends the document. Returns the
    // number of pages; 0 when the file holds no whole fight, and then nothing
    // is drawn and the document is not ended. Error: the printer failed.
    platform::Result<int> print(platform::PageCanvas& canvas, const FightOrderSheetFile& file);

private:
    struct Texts;

    void printPage(platform::PageCanvas& canvas, const Texts& t, const FightOrderSheetFile& file, int page);
    void printFighter(platform::PageCanvas& canvas, const QString& line, double top, bool first);

    common::CaptionTexts& texts_;
    FightOrderSheetRequest request_;
};

}  // namespace imprevo
