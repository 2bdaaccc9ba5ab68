#pragma once
// What the print menu does before the pool sheets are drawn: finds the pool
// database of the open weight class, reads every pool, the bouts and the
// final block of two pools into the sheets' own copies, and gathers the
// title lines and texts. Nothing is written to the database.
//
// Stateless; one UI thread.

#include "common/pool_rows.h"
#include "platform/result.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/sheets/pool_sheet_input.h"

namespace tableau {

class TableauTexts;

class PoolPrintJob {
public:
    // UI text of the outcome (form "TAB1281"): a pool too large to print.
    static constexpr int kTexteTropGrande = 104;
    // Texts of the sheets: places level under a pool, a team class's
    // totals headings.
    static constexpr int kTexteEgalite = 9110;
    static constexpr int kTexteRencontres = 9111;
    static constexpr int kTexteCombatsPoints = 9112;
    // In the final block's ranking frame while it gives no place.
    static constexpr int kTexteBlocEnAttente = 9123;
    // Text of the sheets' header.
    static constexpr int kTexteJudokas = 7406;

    // The pool database of gCodeCategorie in gDossierCategorie (the current
    // folder when empty), found in any letter case. Errors: no class open
    // (Invalid), no such file (NotFound), the name would lead out of the
    // folder (Invalid).
    static platform::Result<QString> databasePath(const OpenClass& classe);

    // The sheets' pools and final block from the rows read: pools in
    // increasing number, members in place order, each row's bouts by
    // opponent in decreasing text order; texts compared as the pool database
    // compares them, without trailing blanks. A pool's level places and, in
    // a team class (input.teamClass), each member's encounters won follow
    // from its bouts as the ranking weighs them.
    static void fill(PoolSheetInput& input, const common::Base_Categorie::PoolClassRows& rows);

    // The whole input: rows read in one pass from the database (opened
    // shared and closed again before drawing), title file, texts. Errors:
    // those of databasePath, of opening the database and of reading it.
    static platform::Result<PoolSheetInput> prepare(const TableauState& state, TableauTexts& texts);
};

}  // namespace tableau
