#pragma once
// The five phase writers of a mat's fight order: each walks the mat's eight
// category boxes and writes the fights of its phase, numbered from n + 1,
// into the mat's file text, and returns the last number used.
//
// - Ordre_Eliminatoires: the fights of the tree's levels 1 to 4, level by
//   level across the boxes (both sheets of a draw of 65 or more).
// - Ordre_Repechages: the repechage ladder fights, level by level (see
//   repechage_ladders.h: records 129 to 192 up to 64 competitors, each
//   sheet's two ladders above).
// - Ordre_Finales_Tableaux: the table finals (16-48, 80-112) and the
//   repechage finals (136-152, 168-184), in the order asked.
// - Ordre_Bronze: 144-159 and 176-190.
// - Ordre_Finales: 32-96.
// Every phase lists only the fights still to fight: a fight whose winner
// record holds a recorded winner (see common::holdsRecordedWinner) is left
// out. The fixed-table phases list a fight only once both its places hold a
// fighter or a fight number; the eliminations and the repechages also take
// a place that a fight listed before in the run feeds: its fighter, not
// known yet (a blank record), shows in the name column whose winner he will
// be (MatBoxes::winnerOf). No phase lists a fight with a place it cannot
// name; what a fight left out so waits for is noted for its box (see
// WaitingFights and FightOrderContext::waiting).
// A draw of 65 or more has these fixed fights on each sheet, where the mat
// program keeps them: sheet 1's list, then sheet 2's, whose tree lies 300
// records further; each sheet has one repechage final (136-146, 158-168) and
// one bronze fight (138-149, 160-171), and the finals end with the final
// between the sheet winners (64-364, its winner to 200).
//
// A box holds a draw code (MS1, MS10: see common::DrawCode), optionally
// followed by "A" (first half of the bracket, sheet 1 of two) or "B" (second
// half, sheet 2), compared exactly; the final between two sheets is every
// box's. A box whose code is blank is skipped; a draw not found is skipped
// and remembered (see FightOrderContext). With renumbering, each fight's number is written into
// the record that will receive its winner, unless that record holds a
// recorded winner; the repechage writer never writes into a draw.
//
// Plain functions; one UI thread.

#include "imprevo/fight_orders/fight_order_context.h"
#include "imprevo/fight_orders/fight_order_text.h"

#include <QString>

#include <array>

namespace imprevo {

// The French design of MatBoxes::winnerOf.
inline constexpr char kWinnerOfDesign[] = "Vainqueur combat %1";

struct MatBoxes {
    static constexpr int kBoxes = 8;

    // gCatTapis: the mat's boxes in calling order.
    std::array<QString, kBoxes> gCatTapis;
    bool blue = false;      // Check1: the first-named fighter wears blue
    bool renumber = false;  // Check2: write the fight numbers into the draws
    // Set by a final-block preparation since start: the eliminations list nothing.
    int gPhase = 0;
    // The name column of a fighter not known yet, %1 the number of the fight
    // whose winner he will be; its number alone when longer than a name.
    QString winnerOf = QString::fromUtf8(kWinnerOfDesign);
};

enum class TableOrder { TableFinalsFirst, RepechageFinalsFirst };

double Ordre_Eliminatoires(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n);
double Ordre_Repechages(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n);
double Ordre_Finales_Tableaux(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n,
                              TableOrder order);
double Ordre_Bronze(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n);
double Ordre_Finales(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n);

}  // namespace imprevo
