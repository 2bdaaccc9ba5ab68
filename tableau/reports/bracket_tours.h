#pragma once
// The nodes the reports visit, tour by tour, in the order they read them.
//
// A node is the record that holds the winner of a fight; the link of the
// fight's tour in that node names the record of the competitor beaten there.
// Main tours follow the tree of one sheet (arbre_tableau.h). The repechage
// fights of a bracket of up to 64 lie in the sheet's repechage records, five
// tours whose nodes step by 16 (tours 1 to 3) or 32 (tours 4 and 5); the
// beaten competitor of repechage tour R is named by link R.
//
// Plain functions; usable from any thread.

#include <QList>

namespace tableau::bracket_tours {

inline constexpr int kMainTours = 6;
inline constexpr int kRepechageTours = 5;
// The repechage levels the victories list scans: level 0 holds the
// competitors entering the repechage, levels 1 to 5 its winners.
inline constexpr int kRepechageLevels = 6;

// Nodes of main tour t (1..6) of the sheet with base b, increasing: tour 1
// is b + 2, 6, .., 126; tour 6 the sheet's winner b + 64.
QList<int> mainTourNodes(int base, int tour);

// Nodes of repechage tour R (1..5) of a bracket of up to 64: 130, 146, 162,
// 178 for tour 1; 160 and 192 for tour 5.
QList<int> repechageTourNodes(int tour);

// Records of repechage level k (0..5): 128 + 2^k, then every 2^(k+1) up to
// the record after the repechage region (level 0: 129, 131, .., 193); level
// 5 is 160 and 192, the two third-place nodes.
QList<int> repechageLevelNodes(int level);

}  // namespace tableau::bracket_tours
