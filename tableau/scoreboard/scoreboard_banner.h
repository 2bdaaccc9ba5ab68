#pragma once
// The scoreboard's banner and its round text: what the top line shows at each
// second of the wall clock, and which round a fight node belongs to.
//
// Plain functions over the values they read; the two toggles that the banner
// keeps from one board to the next are passed in and updated.

#include <QString>

namespace tableau {

// Texts of form "FrmChrono": 1 Finale, 2 F.Tableau, 3 Bronze, 4 F.Repechages,
// 5 Repechages, 6 Eliminatoires (7 Av.Décisif replaces any of them).
// Nodes 301 to 427 of the second sheet take the text of their node less 300.
int roundTextNumber(int recCombat);

// The team sheet's texts that the banner shows in a team encounter.
struct TeamBannerTexts {
    QString equipeGauche, equipeDroite;     // team names, left (coloured) and right
    QString victoiresGauche, victoiresDroite;
    QString pointsGauche, pointsDroite;
    QString poidsCombat;                    // weight class of the bout being fought
};

struct BannerInput {
    bool teamEncounter = false;  // team class with the team mode on
    QString poidsCategorie;
    bool teamClass = false;      // OpenClass::isTeamClass: the caption is the team marker
    QString libelleTour;
    bool avantageDecisif = false;
    QString nom1, nom2;          // the name labels as shown
    TeamBannerTexts team;
};

struct BannerToggles {
    int titreAffiche = 0;        // 0: the next title second shows the title
    bool basculeEquipe = false;  // team names instead of fighters' names
};

enum class BannerColour { Yellow, Red, Coloured, White };

struct BannerLine {
    QString text;
    BannerColour colour = BannerColour::Yellow;
    bool operator==(const BannerLine&) const = default;
};

// Timer2_Timer for the last digit d (0..9) of the wall-clock seconds.
BannerLine bannerTick(int d, const BannerInput& input, BannerToggles& toggles);

}  // namespace tableau
