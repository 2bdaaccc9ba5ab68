/*
 * Lists the record numbers the reports visit for each main tour, repechage tour and repechage
 * level, always in increasing order, by stepping from a first record with a fixed stride.
 */
#include "tableau/reports/bracket_tours.h"

#include "common/arbre_tableau.h"

#include <QtGlobal>

namespace tableau::bracket_tours {

namespace {

namespace tree = common::Arbre_Tableau;

constexpr int kRepechageTourFirstNode[kRepechageTours] = {130, 132, 136, 144, 160};
constexpr int kRepechageTourStep[kRepechageTours] = {16, 16, 16, 32, 32};
constexpr int kLastRepechageLevelRecord = tree::kLastRepechageOffset + 1;
constexpr int kLastLevelStep = 32;

}  // namespace

QList<int> mainTourNodes(int base, int tour)
{
    QList<int> nodes;
    // The bound is tested with base 0, so every sheet gets the same number of nodes; only the
    // appended records carry the sheet's base.
    for (int j = 1; tree::nodeRecord(0, tour, j) <= 2 * tree::kSlotsPerSheet; ++j)
        nodes.append(tree::nodeRecord(base, tour, j));
    return nodes;
}

QList<int> repechageTourNodes(int tour)
{
    QList<int> nodes;
    // tour indexes both tables at tour - 1, so it must lie in 1..5.
    for (int n = kRepechageTourFirstNode[tour - 1]; n <= tree::kLastRepechageOffset; n += kRepechageTourStep[tour - 1])
        nodes.append(n);
    return nodes;
}

QList<int> repechageLevelNodes(int level)
{
    QList<int> nodes;
    // The last level holds both third-place nodes, 160 and 192, so its step
    // stays at 32 where doubling would give 64.
    const int step = qMin(1 << (level + 1), kLastLevelStep);
    for (int n = 2 * tree::kSlotsPerSheet + (1 << level); n <= kLastRepechageLevelRecord; n += step)
        nodes.append(n);
    return nodes;
}

}  // namespace tableau::bracket_tours
