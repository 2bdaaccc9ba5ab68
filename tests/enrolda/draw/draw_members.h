#pragma once
// Puts members straight into the draw's member tables, as a loading by club
// would leave them, and the section tables of both bracket sizes written out
// by hand, so the draw's steps can be tested without a category file.

#include "enrolda/draw/weight_class_draw.h"

#include <QString>

#include <array>
#include <memory>

namespace enrolda_test {

using enrolda::WeightClassDraw;

inline std::unique_ptr<WeightClassDraw> newDraw()
{
    return std::make_unique<WeightClassDraw>();
}

// Adds a member to the group of `club` (formed when new); returns its group.
inline int addMember(WeightClassDraw& t, const QString& club, const QString& nom, int pi = 3, int pn = 0,
                     const QString& xtype = QStringLiteral("Q"))
{
    int g = 1;
    while (g <= t.gNbGroupes && t.gCleGroupe[g].trimmed() != club.trimmed())
        ++g;
    if (g > t.gNbGroupes)
        t.gNbGroupes = g;
    const int m = ++t.gEffectifGroupe[g];
    t.gIndexMembre = m;
    t.gCleGroupe[g] = club.leftJustified(15, QLatin1Char(' '), true);
    t.gCodeGroupe[g] = t.gCleGroupe[g];
    t.gNomMembre[g][m] = nom.leftJustified(20, QLatin1Char(' '), true);
    t.gLigueMembre[g][m] = QStringLiteral("LIGUE").leftJustified(10, QLatin1Char(' '));
    t.gClubMembre[g][m] = t.gCleGroupe[g];
    t.gGradeMembre[g][m] = QStringLiteral("1D");
    t.gPIMembre[g][m] = pi;
    t.gPNMembre[g][m] = pn;
    t.gXTypeMembre[g][m] = xtype;
    return g;
}

inline constexpr std::array<int, 16> kSections64 = {1, 9, 5, 13, 3, 11, 7, 15, 2, 10, 6, 14, 4, 12, 8, 16};
inline constexpr std::array<int, 32> kSections128 = {1,  17, 9,  25, 5,  21, 13, 29, 3,  19, 11,
                                                     27, 7,  23, 15, 31, 2,  18, 10, 26, 6,  22,
                                                     14, 30, 4,  20, 12, 28, 8,  24, 16, 32};

inline void setSections(WeightClassDraw& t, bool large)
{
    if (large) {
        for (int p = 1; p <= 32; ++p)
            t.gTableSections[p] = kSections128[p - 1];
        const int debut[] = {1, 3, 5, 9, 16};
        const int longueur[] = {2, 2, 4, 8, 32};
        for (int l = 1; l <= 5; ++l) {
            t.gDebutNiveau[l] = debut[l - 1];
            t.gLongueurNiveau[l] = longueur[l - 1];
        }
    } else {
        for (int p = 1; p <= 16; ++p)
            t.gTableSections[p] = kSections64[p - 1];
        const int debut[] = {1, 3, 5, 9};
        const int longueur[] = {2, 2, 4, 8};
        for (int l = 1; l <= 4; ++l) {
            t.gDebutNiveau[l] = debut[l - 1];
            t.gLongueurNiveau[l] = longueur[l - 1];
        }
    }
}

// The slot of competitor n, 0 when it has none.
inline int slotOf(const WeightClassDraw& t, int n)
{
    for (int s = 1; s <= WeightClassDraw::kMaxCombattants; ++s) {
        if (t.gTableauPlaces[s] == n)
            return s;
    }
    return 0;
}

}  // namespace enrolda_test
