#pragma once
// The winner's copy in the node of the fight he won: his identity and the
// links of the opponents he beat on the way (links 1 to 4, and link 5 unless
// his name is blank). The node's other links, scores and technique are the
// caller's. Plain function; any thread.

#include "common/enreg_tirage.h"
#include "tableau/bracket/result_entry.h"

#include <algorithm>

namespace tableau {

inline void copyWinner(common::Enreg_Tirage& node, const common::Enreg_Tirage& winner)
{
    const auto carried = carriedLinksOf(winner);
    std::copy(carried.begin(), carried.end(), node.Liens.begin());
    node.Nom = winner.Nom;
    node.Code = winner.Code;
    node.Club = winner.Club;
    node.Ligue = winner.Ligue;
    node.Grade = winner.Grade;
}

}  // namespace tableau
