// The slot phase of the draw: inside each eighth of the bracket, its members
// take their slots kind by kind (same-group pairs and ranked members first),
// then unranked members who meet their own group in the first round are
// moved apart.
#include "enrolda/draw/weight_class_draw.h"

#include <algorithm>
#include <utility>

namespace enrolda {

namespace {

constexpr int kSlotsPerEighth64 = 8;
constexpr int kSlotsPerEighth128 = 16;

constexpr int kKinds = 8;
constexpr int kPairedKind = 8;

}  // namespace

bool WeightClassDraw::Place_Huitieme(int e, platform::RandomSource& random)
{
    const bool large = gNbCombattants > kPlacesParFeuille;
    const int slotsPerEighth = large ? kSlotsPerEighth128 : kSlotsPerEighth64;
    const int lastValueOfSide1 = slotsPerEighth;
    const int levels = large ? 5 : 4;
    const int m = gNbHuitieme[e];
    bool sound = true;

    // 1. Reset.
    for (int i = 1; i <= m; ++i) {
        gGenreMembre[i] = 0;
        gPartenaire[i] = 0;
        gOrdreMembre[i] = 0;
    }
    for (int kind = 1; kind <= kKinds; ++kind)
        gNbGenre[kind] = 0;

    // 2. Kinds: same-group pairs and ranked members take their turns first.
    const auto pi = [this](int n) { return gPICombattant[n]; };
    const auto pn = [this](int n) { return gPNCombattant[n]; };
    for (int i = 1; i <= m; ++i) {
        if (gGenreMembre[i] != 0)
            continue;
        const int n = gListeHuitieme[e][i];
        const int g = gGroupeCombattant[n];
        int j = 0;
        if (gNbHuitiemeGroupe[e][g] > 1) {
            for (int candidate = i + 1; candidate <= m && j == 0; ++candidate) {
                if (gGroupeCombattant[gListeHuitieme[e][candidate]] == g)
                    j = candidate;
            }
        }
        if (j != 0) {
            const int mate = gListeHuitieme[e][j];
            if (pi(mate) == 1 || pi(mate) == 2) {
                gGenreMembre[i] = 1;
                gGenreMembre[j] = 2;
            } else if (pi(n) == 1 || pn(n) == 2) {
                gGenreMembre[i] = 3;
                gGenreMembre[j] = 7;
            } else if (pi(n) == 2) {
                gGenreMembre[i] = 5;
                gGenreMembre[j] = 7;
            } else {
                gGenreMembre[i] = kPairedKind;
                gGenreMembre[j] = kPairedKind;
                gPartenaire[i] = j;
                gPartenaire[j] = i;
            }
        } else if (pi(n) == 1 || pn(n) != 0) {
            // Also the odd one out of a group with three or five members here.
            gGenreMembre[i] = 4;
        } else if (pi(n) == 2) {
            gGenreMembre[i] = 6;
        } else {
            gGenreMembre[i] = kPairedKind;
        }
    }
    for (int i = 1; i <= m; ++i) {
        const int kind = gGenreMembre[i];
        gListeGenre[kind][++gNbGenre[kind]] = i;
    }

    // 3. Turns, kind by kind, in a random order within each kind.
    int turn = 0;
    for (int kind = 1; kind <= kKinds; ++kind) {
        const int count = gNbGenre[kind];
        int given = 0;
        while (given < count) {
            int j = random.nextInt(count) + 1;
            while (gOrdreMembre[gListeGenre[kind][j]] != 0)
                j = j % count + 1;
            const int i = gListeGenre[kind][j];
            gOrdreMembre[i] = ++turn;
            gSequence[turn] = i;
            ++given;
            const int partner = gPartenaire[i];
            if (kind == kPairedKind && partner != 0 && gOrdreMembre[partner] == 0) {
                gOrdreMembre[partner] = ++turn;
                gSequence[turn] = partner;
                ++given;
            }
        }
    }

    // 4. Value sequence: each level's section values rotated from a random start.
    int p = 1;
    for (int level = 1; level <= levels; ++level) {
        const int first = gDebutNiveau[level];
        const int last = first + gLongueurNiveau[level] - 1;
        int x = random.nextInt(gLongueurNiveau[level]) + first;
        while (true) {
            gValeursHuitieme[p] = gTableSections[x];
            ++p;
            if (p > last)
                break;
            x = x == last ? first : x + 1;
        }
    }
    const int sequenceEnd = p - 1;

    // 5. Sides.
    for (int side = 1; side <= 2; ++side) {
        gNbTetesCote[side] = 0;
        gNbClassesCote[side] = 0;
        gNbCote[side] = 0;
        for (int k = 1; k <= gNbGroupesTirage; ++k)
            gNbCoteGroupe[side][k] = 0;
    }
    gPositionCote[1] = 1;
    gPositionCote[2] = 2;
    if (gValeursHuitieme[1] != 1)
        std::swap(gPositionCote[1], gPositionCote[2]);
    int current = 1;
    const auto sideOfValue = [&](int value) { return value <= lastValueOfSide1 ? 1 : 2; };

    // 6. Each member in turn takes a side, then that side's next value.
    for (int t = 1; t <= m; ++t) {
        const int n = gListeHuitieme[e][gSequence[t]];
        const int g = gGroupeCombattant[n];
        const bool seeded = pn(n) != 0;
        const bool ranked = pi(n) == 1 || pi(n) == 2 || seeded;
        int side = fewer(gNbCoteGroupe[1][g], gNbCoteGroupe[2][g]);
        if (side == 0 && (pi(n) == 1 || seeded)) {
            side = fewer(gNbTetesCote[1], gNbTetesCote[2]);
            if (side == 0)
                side = fewer(gNbClassesCote[1], gNbClassesCote[2]);
        } else if (side == 0 && pi(n) == 2) {
            side = fewer(gNbClassesCote[1], gNbClassesCote[2]);
            if (side == 0)
                side = fewer(gNbTetesCote[1], gNbTetesCote[2]);
        }
        if (side == 0)
            side = fewer(gNbCote[1], gNbCote[2]);
        if (side == 0)
            side = current <= sequenceEnd ? sideOfValue(gValeursHuitieme[current]) : 1;

        const int position = gPositionCote[side];
        const int value = position <= sequenceEnd ? gValeursHuitieme[position] : 0;
        const int slot = (value + 1) / 2 + (e - 1) * slotsPerEighth;
        // A side with more members than slots: its next value is missing or
        // repeats a slot already given. The member gets no slot here and the
        // attempt is drawn again.
        if (value < 1 || value > 2 * slotsPerEighth || gTableauPlaces[slot] != 0)
            sound = false;
        else
            gTableauPlaces[slot] = n;

        ++gNbCoteGroupe[side][g];
        ++gNbCote[side];
        if (ranked) {
            ++gNbClassesCote[side];
            if (!(pi(n) == 2 && !seeded))
                ++gNbTetesCote[side];
        }

        int next = position + 1;
        if (side == 1) {
            while (next <= sequenceEnd && gValeursHuitieme[next] > lastValueOfSide1)
                ++next;
        } else {
            while (next <= sequenceEnd && gValeursHuitieme[next] <= lastValueOfSide1)
                ++next;
        }
        gPositionCote[side] = std::min(next, sequenceEnd + 1);
        current = std::min(gPositionCote[1], gPositionCote[2]);
    }
    // The sides' values take no account of who already holds the other slot
    // of a first-round pair: an odd member of a group (three or five of it in
    // the eighth) can land beside a member of its group though the side has
    // room elsewhere.
    if (sound)
        Separe_Premier_Tour(e);
    return sound;
}

void WeightClassDraw::Separe_Premier_Tour(int e)
{
    const int slotsPerEighth = gNbCombattants > kPlacesParFeuille ? kSlotsPerEighth128 : kSlotsPerEighth64;
    const int half = slotsPerEighth / 2;
    const auto group = [this](int s) { return gTableauPlaces[s] == 0 ? 0 : gGroupeCombattant[gTableauPlaces[s]]; };
    const auto ranked = [this](int s) {
        const int n = gTableauPlaces[s];
        return n != 0 && (gPICombattant[n] == 1 || gPICombattant[n] == 2 || gPNCombattant[n] != 0);
    };
    // First-round pairs are slots 2k - 1 and 2k; every side starts on an odd slot.
    const auto opponent = [](int s) { return s % 2 == 1 ? s + 1 : s - 1; };
    for (int side = 0; side < 2; ++side) {
        const int first = (e - 1) * slotsPerEighth + side * half + 1;
        const int last = first + half - 1;
        for (int s = first; s < last; s += 2) {
            if (group(s) == 0 || group(s) != group(s + 1))
                continue;
            const int mover = !ranked(s + 1) ? s + 1 : !ranked(s) ? s : 0;
            if (mover == 0)
                continue;
            const int g = group(mover);
            for (int other = first; other <= last; ++other) {
                if (other == s || other == s + 1 || ranked(other) || group(opponent(other)) == g
                    || group(other) == g)
                    continue;
                std::swap(gTableauPlaces[mover], gTableauPlaces[other]);
                break;
            }
        }
    }
}

}  // namespace enrolda
