#pragma once
// What the print menu does before a bracket sheet is drawn: finds the draw
// file of the open weight class, copies its records, and gathers the
// settings, titles and texts of the sheet.
//
// Stateless; one UI thread.

#include "platform/result.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/sheets/bracket_print_input.h"

namespace tableau {

class TableauTexts;

class BracketPrintJob {
public:
    // UI texts of the printed sheets (form key "TAB1281").
    static constexpr char kForme[] = "TAB1281";
    static constexpr int kTextePoule = 1;
    static constexpr int kTexteOrdre = 2;
    static constexpr int kTexteTapis = 3;
    static constexpr int kTextePiedDePage = 4;
    static constexpr int kTexteCategorie = 7400;
    static constexpr int kTexteJudokas = 7401;
    static constexpr int kTexteEquipes = 7402;
    static constexpr int kTexteNumero = 7403;
    static constexpr int kTexteSelection3 = 7404;
    static constexpr int kTexteSelection5 = 7405;
    static constexpr int kTexteUnfinished = 9122;  // under the ranking block's places

    // The draw file of gCodeCategorie in gDossierCategorie, named by
    // drawFileName and found in any letter case. Errors: no
    // class open (Invalid), no such file (NotFound), the name would lead out
    // of the folder (Invalid).
    static platform::Result<QString> drawFilePath(const OpenClass& classe, bool systematique);

    // The input of the sheet: records copied from the draw file (read only,
    // closed again before drawing), settings, titles and texts. Errors: those
    // of drawFilePath and of opening the file.
    static platform::Result<BracketSheetInput> prepare(const TableauState& state, TableauTexts& texts);

    // The sheet's texts in the chosen language.
    static BracketSheetTexts sheetTexts(TableauTexts& texts);
};

}  // namespace tableau
