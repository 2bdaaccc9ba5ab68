// The seeds' phase of a placement attempt: the seeds list the seeding
// method makes of the seeds' numbers, then the seeds spread over the
// quarters, consecutive seeds in opposite halves.
#include "enrolda/draw/weight_class_draw.h"

#include "enrolda/draw/weight_class_draw_steps.h"

namespace enrolda {

namespace {

using draw_steps::halfOfQuarter;

// Quarter cycle of the seeds: consecutive entries are always in opposite halves.
constexpr int kOrdreQuarts[] = {1, 3, 2, 4, 1, 3, 2, 4};

}  // namespace

bool WeightClassDraw::buildSeedList(platform::RandomSource& random)
{
    if (gNbTetes > kMaxTetesPlacees)
        return false;
    switch (gMethodeTetes) {
    case MethodeParNumero:
        for (int i = 1; i <= gNbTetes; ++i) {
            const int number = gTetesNumero[i];
            if (number < 1 || number > kMaxTetesPlacees)
                return false;
            gListeTetes[number] = gTetesCombattant[i];
        }
        break;
    case MethodeAleatoire:
        gTaillePermutation = gNbTetes;
        Permutation_Aleatoire(random);
        for (int i = 1; i <= gNbTetes; ++i)
            gListeTetes[i] = gTetesCombattant[gPermutation[i]];
        break;
    case MethodePaires:
    case MethodePairesEtendues: {
        int x = random.nextInt(2) + 1;
        for (int i = 1; i <= gNbTetes; ++i) {
            const int number = gTetesNumero[i];
            if (number == 3 || number == 5 || number == 7) {
                int position = number;
                while (position <= kMaxTetesPlacees && gListeTetes[position] != 0)
                    ++position;
                if (position > kMaxTetesPlacees)
                    return false;
                gListeTetes[position] = gTetesCombattant[i];
            } else {
                gListeTetes[x] = gTetesCombattant[i];
                x = 3 - x;
            }
        }
        break;
    }
    default:
        break;
    }
    // Every seed must stand at one of the positions the seeds' phase reads.
    for (int i = 1; i <= gNbTetes; ++i) {
        if (gListeTetes[i] == 0)
            return false;
    }
    return true;
}

void WeightClassDraw::placeSeeds(platform::RandomSource& random)
{
    for (int i = 1; i <= 8; ++i)
        gOrdreQuarts[i] = kOrdreQuarts[i - 1];
    int cursor = random.nextInt(4) + 1;
    for (int s = 1; s <= gNbTetes; ++s) {
        const int offset = random.nextInt(2) - 1;
        const int n = gListeTetes[s];
        const int q = gOrdreQuarts[cursor];
        const int h = halfOfQuarter(q);
        int e;
        switch (fewer(gNbHuitieme[2 * q - 1], gNbHuitieme[2 * q])) {
        case 1: e = 2 * q - 1; break;
        case 2: e = 2 * q; break;
        default: e = 2 * q + offset; break;
        }
        book(n, gRangCombattant[n], gGroupeCombattant[n], h, q, e);
        cursor = cursor % 4 + 1;
    }
}

}  // namespace enrolda
