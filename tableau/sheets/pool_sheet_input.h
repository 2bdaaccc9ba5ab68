#pragma once
// What the printed pool sheets take: each pool's members with their totals
// and recorded bouts, the final and bronze of a two-pool class, the title
// lines and the texts. The pool database's reader fills it; the sheets only
// draw it.
//
// Texts hold the stored values (a missing value is the empty text). Value
// types; one UI thread.

#include "common/fichier_titre.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tableau {

struct PoolMember {
    QString ir;          // inter-region code
    QString ligue;
    QString nom;
    QString club;
    QString grade;
    QString vict;        // victories total, as text
    QString pts;         // points total, as text
    QString classement;  // rank in the pool
    QString rencontres = {};  // encounters won, printed in a team class
};

// Places of a pool that are level, their results unable to order them,
// until a deciding contest decides them (pool_ranking.h).
struct PoolLevelPlaces {
    int first = 0;
    int last = 0;
    QStringList names;  // the fighters standing there, in place order
};

// A recorded bout as one member's row holds it.
struct PoolSheetBout {
    QString adversaire;  // the opponent's place
    QString score;       // that member's Score_Combat
};

struct PoolSheetPool {
    QString numero;               // the pool number as stored ("1".."16")
    QList<PoolMember> members;    // in Place order
    // bouts[i]: the bouts of the member of place i + 1, opponents in
    // decreasing text order.
    QList<QList<PoolSheetBout>> bouts;
    QString lastPlace;            // Place of the pool's last row
    QString fightOrder;           // ": 1x2 - 2x3 - 1x3 " for 3 to 6 members, else empty
    QList<PoolLevelPlaces> level;  // said under the pool: no rank stands there yet
};

// A finalist or a placed competitor of the two-pool final block.
struct PoolFinalist {
    QString ir;
    QString nom;
};

struct PoolSheetFinalBlock {
    std::optional<PoolFinalist> final1;   // first of pool 1
    std::optional<PoolFinalist> final2;   // first of pool 2
    std::optional<PoolFinalist> bronze1;  // second of pool 1
    std::optional<PoolFinalist> bronze2;  // second of pool 2
    std::optional<QString> finalWinner;   // Nom of the final's winner
    std::optional<QString> bronzeWinner;
    bool hasResults = false;                // the results selection has rows
    std::optional<PoolFinalist> places[3];  // 1st, 2nd and 3rd
    // The final block was opened: it holds its qualifiers (rows of the
    // pseudo-pools "F" and "B") or a bout of its final or bronze fight.
    bool held = false;
    // Places are given while the final or the bronze fight is still to be
    // fought: said under them.
    bool unfinished = false;
    // The block holds its fighters and gives no place yet (never fought, or
    // its fights emptied by a correction of the pools): said in its
    // ranking's frame, as the results name such a class.
    bool pending = false;
    // The decided fight's scores, the winner's then the loser's
    // ("1000 / 0000"), printed under its winner.
    std::optional<QString> finalScore = std::nullopt;
    std::optional<QString> bronzeScore = std::nullopt;
};

// The French design texts until the chosen language's are looked up.
struct PoolSheetTexts {
    // Header lines 3 and 4: "Cat. -73", "Nb. Judokas :  12".
    QString categorie = QStringLiteral("Cat. ");
    QString numero = QStringLiteral("N° ");
    QString judokas = QStringLiteral("Nb. Judokas : ");
    QString equipes = QStringLiteral("Nombre d'Equipes:");
    QString poule = QStringLiteral("Poule n°");
    QString ordre = QStringLiteral("Ordre des combats");
    QString finale = QStringLiteral("Finale");
    QString bronze = QStringLiteral("Bronze");
    QString tropGrande = QStringLiteral("La poule %1 a plus de six combattants : elle n'est pas imprimée.");
    // Under a pool: %1 and %2 the places, %3 who stands there.
    QString egalite = QStringLiteral("Places %1 à %2 à égalité, pas encore départagées ; un combat de barrage en "
                                     "décide : %3");
    // Over a team class's totals: encounters won, then bouts won / points.
    QString rencontres = QStringLiteral("Renc.");
    QString combatsPoints = QStringLiteral("Comb./Pts");
    // Under the final block's places of a class not fought to its end.
    QString unfinished = QStringLiteral("Pas encore combattue jusqu'au bout : d'autres places sont à venir");
    // In the ranking's frame of a block that gives no place yet.
    QString pending = QStringLiteral("Bloc final pas encore combattu");
};

struct PoolSheetInput {
    std::optional<common::Fichier_Titre> titre;  // none: the title file could not be read
    QString poidsCategorie;                     // OpenClass::shownWeight: line 3 names the class by it
    bool teamClass = false;                     // OpenClass::isTeamClass: encounters won printed too
    QList<PoolSheetPool> pools;                 // in increasing pool number
    PoolSheetFinalBlock finale;
    PoolSheetTexts texts;
};

}  // namespace tableau
