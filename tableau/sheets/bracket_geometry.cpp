#include "tableau/sheets/bracket_geometry.h"

namespace tableau {

namespace {

constexpr int kDeuxCotes = 32;  // over this count the sheet is two-sided

}  // namespace

BracketGeometry BracketGeometry::make(int count, bool afficheRepechage, bool doubleRep)
{
    BracketGeometry g;
    const bool deuxCotes = count > kDeuxCotes;
    if (deuxCotes)
        g.HautGrille = 30;
    else if (!afficheRepechage)
        g.HautGrille = 45;
    else
        g.HautGrille = doubleRep ? 23 : 20;

    if (count > 16)
        g.NiveauDepart = 1;
    else if (count > 8)
        g.NiveauDepart = 2;
    else if (count > 4)
        g.NiveauDepart = 3;
    else
        g.NiveauDepart = 4;

    constexpr std::array<int, kNiveaux + 1> ligneDebut{0, 1, 3, 7, 15, 31, 66};
    for (int L = 1; L <= kNiveaux; ++L) {
        const int pas = 1 << L;
        g.NoeudDebut[L] = deuxCotes ? pas / 2 : pas;
        g.PasNoeud[L] = deuxCotes ? pas : 2 * pas;
        g.LigneDebut[L] = ligneDebut[L];
        g.PasLigne[L] = 2 * pas;
        g.ColonneGauche[L] = L == 1 ? -1 : kLargeurCase + 10 * (L - 2);
        g.ColonneDroite[L] = 10 * (L - 1);
    }
    // The sheet's own winner stands one column further right when the sheet
    // is one-sided; two-sided, both finalists stand in the fifth column.
    g.ColonneGauche[kNiveaux] = deuxCotes ? kLargeurCase + 30 : kLargeurCase + 40;
    g.ColonneDroite[kNiveaux] = 40;
    return g;
}

}  // namespace tableau
