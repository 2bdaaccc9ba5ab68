#pragma once
// Where a printed bracket sheet puts its columns and rows. x is in units of
// 2 mm from the left edge of the printable area, y in rows of 1/220 of the
// printable height from its top; row r of the tree stands at y = HautGrille + r.
//
// The six tables are indexed by print level 1 to 6 (index 0 unused): over 32
// competitors print level L shows round L of the draw, at 32 or fewer round
// L + 1 (every competitor of such a bracket went past a first-round bye).
//
// A value type; one UI thread.

#include <array>

namespace tableau {

struct BracketGeometry {
    static constexpr double kLargeurCase = 25;      // width of the first-round box column
    static constexpr double kRemonteeTexte = 1.5;   // text starts this far above its row
    static constexpr double kMargeDroite = 1.25;    // added to the page width before the entries
    static constexpr int kNiveaux = 6;
    static constexpr int kDerniereLigne = 128;

    using Table = std::array<double, kNiveaux + 1>;

    double HautGrille = 0;
    int NiveauDepart = 1;
    std::array<int, kNiveaux + 1> NoeudDebut{};
    std::array<int, kNiveaux + 1> PasNoeud{};
    std::array<int, kNiveaux + 1> LigneDebut{};
    std::array<int, kNiveaux + 1> PasLigne{};
    Table ColonneGauche{};
    Table ColonneDroite{};

    // The geometry of a bracket of `count` competitors (0 is drawn as 4 or
    // fewer) under the repechage display and double-repechage settings.
    static BracketGeometry make(int count, bool afficheRepechage, bool doubleRep);
};

}  // namespace tableau
