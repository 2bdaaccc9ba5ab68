#pragma once
// Imprime_Poules: the printed pool sheets of a pool weight class, one
// landscape document in millimetres, two pools a page in increasing pool
// number, each page under its header (Entete_Resultats); below the last of
// exactly two pools, the final block: the final and the bronze fight with
// their winners and the first three places, as the screen's final block
// shows them, once that block was opened (whatever the pools' sizes) or
// for 4 or 5 members; before it was opened, two pools of 6 members get the
// empty crossing bracket to fill by hand. A final block that would run past
// the foot of the page moves up closer to the last pool, or, without the
// room, starts the next page under its header.
//
// Each member's victories and points stand beside the grid, in a team class
// after its encounters won, the count the pool ranks on first, under their
// headings; places of a pool that are level and wait for a deciding
// contest are said under it, with who stands there.
//
// A pool of more than six members does not fit the grid: it is left out and
// named in the outcome. The document is ended whatever happened.
//
// Holds references for one job. One UI thread.

#include "platform/print/page_canvas.h"
#include "tableau/sheets/bracket_print_input.h"
#include "tableau/sheets/pool_sheet_input.h"

namespace tableau {

class PoolSheetPrinter {
public:
    static constexpr int kMaxMembres = 6;

    PoolSheetPrinter(platform::PageCanvas& canvas, const PoolSheetInput& input) : canvas_(canvas), input_(input) {}

    // Prints every pool and ends the document; the outcome's count is the
    // number of pool members (gNbCombattants).
    PrintOutcome print();

    // Entete_Resultats: the five centred header lines at the current
    // position; nothing when the title file could not be read.
    void Entete_Resultats();

private:
    void pool(int number, const PoolSheetPool& pool);
    void finalBlock();
    void bracket(double x, double y, double height);
    void finalist(const std::optional<PoolFinalist>& f, double y);
    // One fight of the final block with its top at y: both competitors, the
    // bracket, the winner's line, the winner's name above it and the
    // fight's scores below it.
    void fight(const std::optional<PoolFinalist>& first, const std::optional<PoolFinalist>& second,
               const std::optional<QString>& winner, const std::optional<QString>& score, double y);

    platform::PageCanvas& canvas_;
    const PoolSheetInput& input_;
    int count_ = 0;
    int printed_ = 0;  // members printed over all pools (k)
};

}  // namespace tableau
