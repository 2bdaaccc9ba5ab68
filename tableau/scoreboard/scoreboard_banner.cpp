/*
 * Works out what the board's top banner shows at each wall-clock second and which round text a
 * fight node takes. Plain functions; the only state is the caller's BannerToggles, which alternate
 * between title texts and between team and fighter names.
 */
#include "tableau/scoreboard/scoreboard_banner.h"

#include "common/arbre_tableau.h"

namespace tableau {

// Folds a second-sheet node onto its first-sheet counterpart, then picks the text by node. For
// example, 64 gives 1, and 130 gives 5.
int roundTextNumber(int recCombat)
{
    int node = recCombat;
    const int base = common::Arbre_Tableau::kSecondSheetBase;
    if (node > base && node <= base + common::Arbre_Tableau::kLastTreeOffset)
        node -= base;
    if (node == 64)
        return 1;
    if (node == 32)
        return 2;
    if (node == 128)
        return 3;
    if (node == 144)
        return 4;
    // Any node above 128 other than 144 is a repechage. Every node not named above, including 0
    // and nodes below 128, falls to 6.
    if (node > 128)
        return 5;
    return 6;
}

// Seconds ending in 2, 4, 7 or 9 show a title; the other digits show names, odd for coloured and
// even for white. Outside a team encounter, titreAffiche alternates the title seconds: starting
// from 0, second 2 shows the weight, 4 the round, 7 the weight and 9 the round.
BannerLine bannerTick(int d, const BannerInput& in, BannerToggles& toggles)
{
    const bool odd = d % 2 == 1;
    const bool titleTime = d == 2 || d == 4 || d == 7 || d == 9;
    if (titleTime) {
        if (in.teamEncounter) {
            if (odd)
                return {in.team.victoiresGauche + QLatin1Char('/') + in.team.pointsGauche + QLatin1Char('-')
                            + in.team.victoiresDroite + QLatin1Char('/') + in.team.pointsDroite,
                        BannerColour::Yellow};
            return {in.team.poidsCombat + QStringLiteral(" Kg"), BannerColour::Yellow};
        }
        if (toggles.titreAffiche == 0) {
            toggles.titreAffiche = 1;
            return {in.poidsCategorie + (in.teamClass ? QString() : QStringLiteral(" Kg")), BannerColour::Yellow};
        }
        toggles.titreAffiche = 0;
        return {in.libelleTour, in.avantageDecisif ? BannerColour::Red : BannerColour::Yellow};
    }
    if (in.teamEncounter) {
        BannerLine line;
        if (odd)
            line = {toggles.basculeEquipe ? in.team.equipeGauche : in.nom1.trimmed(), BannerColour::Coloured};
        else
            line = {toggles.basculeEquipe ? in.team.equipeDroite : in.nom2.trimmed(), BannerColour::White};
        // Flips on every name second, so the next one shows the other kind of name. Starting
        // false, second 0 shows nom2 and second 1 shows the left team's name.
        toggles.basculeEquipe = !toggles.basculeEquipe;
        return line;
    }
    // Each name whole: the banner's font gives way, not the name.
    if (odd)
        return {in.nom1.trimmed(), BannerColour::Coloured};
    return {in.nom2.trimmed(), BannerColour::White};
}

}  // namespace tableau
