#pragma once
// Whether a weight class about to be drawn goes to pools rather than to a
// bracket, and why: the operator is told before the draw, and the draw's
// sheets and files follow the same answer.
//
// - the pool system (draw method "Poule") cuts every class into pools;
// - outside final-bracket mode (draw method "Tableau Final"), a small class
//   is fought in pools: fewer than 8 competitors at a level other than
//   "INT", at most the setting MiniCBT at level "INT" (compared exactly);
// - every other class is drawn into a bracket.
//
// Plain function without state. One UI thread.

#include <QString>

namespace enrolda {

enum class PoolReason {
    Bracket,         // no pools
    PoolSystem,      // the draw method "Poule"
    FewerThanEight,  // a small class, level other than "INT"
    AtMostMiniCbt,   // a small class at level "INT"
};

struct PoolDecision {
    // Below this many competitors a class is small at a level other than "INT".
    static constexpr int kSmallClassLimit = 8;

    bool modePoule = false;
    bool modeTableauFinal = false;
    QString niveau;  // "NAT" or "INT"
    int miniCbt = 0;

    PoolReason reason(int competitors) const;
};

}  // namespace enrolda
