// The placement of a draw attempt: after the seeds, each group's members
// take their half, quarter and eighth rank by rank, then their slots eighth
// by eighth; the attempt is accepted when the bracket is balanced and every
// competitor holds one slot.
#include "enrolda/draw/weight_class_draw.h"

#include "enrolda/draw/weight_class_draw_steps.h"

#include <array>
#include <cstdlib>

namespace enrolda {

namespace {

using draw_steps::halfOfQuarter;

}  // namespace

// Order of one attempt: the seed list, the seeds, ranks 1 and 2 of every group, then ranks 3 and
// above in four passes, then the slots of each eighth. Any fault, imbalance or unsound slot
// refuses the attempt.
bool WeightClassDraw::Placement_Tableau(platform::RandomSource& random)
{
    // Cleared for each attempt, since book and the eighth phase only set it.
    attemptFault_ = false;
    if (!buildSeedList(random))
        return false;
    if (gNbTetes != 0)
        placeSeeds(random);

    // A non-zero quarter marks a member already placed, by the seeds or by an earlier pass, so no
    // member is placed twice.
    const auto placed = [this](int r, int k) { return gQuartRang[r][k] != 0; };
    const auto placeIfThere = [&](int r, int k) {
        if (!placed(r, k) && gMembreRang[r][k] != 0)
            placeMember(r, k, random);
    };
    // The seeds' groups go first, so a seed's group mate of rank 1 or 2 takes the other half
    // before other groups fill the counts.
    for (int r = 1; r <= 2; ++r) {
        for (int s = 1; s <= gNbTetes; ++s)
            placeIfThere(r, gGroupeCombattant[gListeTetes[s]]);
        for (int k = 1; k <= gNbGroupesTirage; ++k)
            placeIfThere(r, k);
    }
    const auto placeRest = [&](int k) {
        for (int r = 3; r <= gRangMaxGroupe[k]; ++r)
            placeIfThere(r, k);
    };
    // The passes run in this order: groups with more than four places booked, groups with four or
    // more active members but fewer than four places until they reach four, small groups, then
    // large ones.
    for (int k = 1; k <= gNbGroupesTirage; ++k) {
        if (gNbPlacesGroupe[k] > 4)
            placeRest(k);
    }
    for (int k = 1; k <= gNbGroupesTirage; ++k) {
        if (gNbActifsGroupe[k] >= 4 && gNbPlacesGroupe[k] < 4) {
            for (int r = 3; r <= gRangMaxGroupe[k] && gNbPlacesGroupe[k] < 4; ++r)
                placeIfThere(r, k);
        }
    }
    for (int k = 1; k <= gNbGroupesTirage; ++k) {
        if (gNbActifsGroupe[k] < 4 && gRangMaxGroupe[k] >= 3)
            placeRest(k);
    }
    for (int k = 1; k <= gNbGroupesTirage; ++k) {
        if (gNbActifsGroupe[k] > 4)
            placeRest(k);
    }

    // Every eighth is placed even after one fails, and a failure only sets the fault.
    for (int e = 1; e <= 8; ++e) {
        if (!Place_Huitieme(e, random))
            attemptFault_ = true;
    }
    return !attemptFault_ && isBalanced() && slotsAreSound();
}

// Half, quarter and eighth are each chosen between two: first the side holding fewer of group k,
// then fewer overall, then at random. A random value is taken only when both counts tie.
void WeightClassDraw::placeMember(int r, int k, platform::RandomSource& random)
{
    const int n = gMembreRang[r][k];
    const auto chooseOfTwo = [&random](int first, int groupOne, int groupTwo, int allOne, int allTwo) {
        int side = fewer(groupOne, groupTwo);
        if (side == 0)
            side = fewer(allOne, allTwo);
        if (side == 0)
            side = random.nextInt(2) + 1;
        // Maps side 1 or 2 onto the pair starting at first. For example, with h = 2 the quarters
        // are 3 and 4, and side 2 gives 4.
        return first + side - 1;
    };

    int h = 0;
    // Ranks 1 and 2 of a group go to opposite halves when the partner already has a quarter; 3 - x
    // swaps 1 and 2.
    if ((r == 1 || r == 2) && gQuartRang[3 - r][k] != 0)
        h = 3 - halfOfQuarter(gQuartRang[3 - r][k]);
    else
        h = chooseOfTwo(1, gNbMoitieGroupe[1][k], gNbMoitieGroupe[2][k], gNbMoitie[1], gNbMoitie[2]);
    const int q = chooseOfTwo(2 * h - 1, gNbQuartGroupe[2 * h - 1][k], gNbQuartGroupe[2 * h][k],
                              gNbQuart[2 * h - 1], gNbQuart[2 * h]);
    const int e = chooseOfTwo(2 * q - 1, gNbHuitiemeGroupe[2 * q - 1][k], gNbHuitiemeGroupe[2 * q][k],
                              gNbHuitieme[2 * q - 1], gNbHuitieme[2 * q]);
    book(n, r, k, h, q, e);
}

void WeightClassDraw::book(int n, int r, int k, int h, int q, int e)
{
    // An eighth's list holds 32 members. The quarter is still recorded so later passes skip this
    // member, but no count changes.
    if (gNbHuitieme[e] >= kMaxParHuitieme) {
        // Far out of balance: the attempt is refused whatever follows.
        attemptFault_ = true;
        gQuartRang[r][k] = q;
        return;
    }
    ++gNbMoitie[h];
    ++gNbQuart[q];
    ++gNbHuitieme[e];
    ++gNbMoitieGroupe[h][k];
    ++gNbQuartGroupe[q][k];
    ++gNbHuitiemeGroupe[e][k];
    // The lists are 1-based, so the count is raised first and then used as the index.
    gListeHuitieme[e][gNbHuitieme[e]] = n;
    gQuartRang[r][k] = q;
    ++gNbPlacesGroupe[k];
}

// Paired halves, paired quarters within each half, and paired eighths within each quarter may
// differ by at most one. For example, eighths holding 5 and 3 are refused.
bool WeightClassDraw::isBalanced() const
{
    const auto close = [](int a, int b) { return std::abs(a - b) <= 1; };
    if (!close(gNbMoitie[1], gNbMoitie[2]) || !close(gNbQuart[1], gNbQuart[2]) ||
        !close(gNbQuart[3], gNbQuart[4]))
        return false;
    for (int e = 1; e <= 7; e += 2) {
        if (!close(gNbHuitieme[e], gNbHuitieme[e + 1]))
            return false;
    }
    return true;
}

// Every slot up to 128 is scanned. Slots past nombrePlaces must be empty, each number must be in
// 1..gNbCombattants, and every competitor must appear exactly once.
bool WeightClassDraw::slotsAreSound() const
{
    std::array<int, kMaxCombattants + 1> seen{};
    const int slots = nombrePlaces();
    for (int s = 1; s <= kMaxCombattants; ++s) {
        const int n = gTableauPlaces[s];
        if (n == 0)
            continue;
        if (s > slots || n < 1 || n > gNbCombattants || ++seen[n] > 1)
            return false;
    }
    for (int n = 1; n <= gNbCombattants; ++n) {
        if (seen[n] != 1)
            return false;
    }
    return true;
}

}  // namespace enrolda
