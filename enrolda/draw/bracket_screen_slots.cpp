#include "enrolda/draw/bracket_screen_slots.h"

#include "common/ligne_combattant.h"
#include "enrolda/draw/weight_class_draw.h"
#include "platform/fixed_field.h"

namespace enrolda {

namespace {

namespace lc = common::ligne_combattant;

// Characters 26 to 47 of the line: the two blanks before the name and the
// whole name.
constexpr lc::Part kShownName{25, 22};

}  // namespace

QString BracketScreenSlots::slotText(const QString& ligne)
{
    if (lc::isEmptySlot(ligne))
        return QString(kTextLength, QLatin1Char(' '));
    // The name's padding is no part of what the screen shows: the board
    // sizes its font to the longest text.
    return platform::withoutTrailingBlanks(lc::cut(ligne, lc::kCode) + lc::cut(ligne, kShownName));
}

BracketScreenSlots BracketScreenSlots::forScreen(const WeightClassDraw& tirage, int screen)
{
    BracketScreenSlots slots;
    if (screen == 2 && tirage.gNbCombattants <= WeightClassDraw::kPlacesParFeuille)
        return slots;
    const int first = screen == 2 ? WeightClassDraw::kPlacesParFeuille + 1 : 1;
    for (int k = 0; k < kLabels; ++k) {
        const int n = tirage.gTableauPlaces[first + k];
        if (n < 1 || n > WeightClassDraw::kMaxCombattants)
            continue;
        Slot& slot = slots.labels_[k];
        slot.text = slotText(tirage.gLignesCombattants[n]);
        slot.seeded = slot.filled() && tirage.gPNCombattant[n] > 0;
    }
    return slots;
}

bool BracketScreenSlots::offersSecondScreen(int competitors)
{
    return competitors >= WeightClassDraw::kPlacesParFeuille;
}

int BracketScreenSlots::filledCount() const
{
    int count = 0;
    for (const Slot& slot : labels_)
        count += slot.filled() ? 1 : 0;
    return count;
}

}  // namespace enrolda
