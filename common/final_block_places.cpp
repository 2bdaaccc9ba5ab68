/*
 * Derives the first three places of a class of two pools from its final-block rows.
 * `finalBlockBout` finds the final or bronze Combat row bearing a given Vict mark.
 * `finalBlockFighter` maps that row's name back to a Poule row. `finalBlockPlaces` chains the two
 * for places 1, 2 and 3. `finalBlockUnfinished` judges the resulting list, and `poolsFought`
 * judges the raw rows.
 */
#include "common/final_block_places.h"

#include "common/fought_bouts.h"
#include "platform/fixed_field.h"

#include <algorithm>

namespace common::Base_Categorie {

namespace {

using platform::withoutTrailingBlanks;

// Texts of the pool database compare without their trailing blanks.
bool same(const QString& stored, const QString& wanted)
{
    return withoutTrailingBlanks(stored) == withoutTrailingBlanks(wanted);
}

// The number of pools whose final block these places close.
constexpr int kPoolsOfAFinalBlock = 2;

}  // namespace

const CombatRow* finalBlockBout(const PoolClassRows& rows, const char* letter, const char* vict)
{
    for (const CombatRow& c : rows.finalBouts) {
        // A row whose Vict is NULL never matches, not even the loser's "": only a saved blank mark
        // stands for the loser.
        if (same(c.poule, QString::fromLatin1(letter)) && c.vict && same(*c.vict, QString::fromLatin1(vict)))
            return &c;
    }
    return nullptr;
}

std::optional<PouleRow> finalBlockFighter(const PoolClassRows& rows, const CombatRow& bout)
{
    const auto find = [&bout](const QList<PouleRow>& poule) -> std::optional<PouleRow> {
        for (const PouleRow& row : poule) {
            // The first row whose name matches wins, so a namesake found earlier hides a later
            // one.
            if (same(row.nom, bout.nom))
                return row;
        }
        return std::nullopt;
    };
    for (const PoolClassRows::Pool& pool : rows.pools) {
        if (auto row = find(pool.fighters))
            return row;
    }
    for (const QList<PouleRow>* poule : {&rows.finalRows, &rows.bronzeRows}) {
        if (auto row = find(*poule))
            return row;
    }
    return std::nullopt;
}

QList<FinalBlockPlace> finalBlockPlaces(const PoolClassRows& rows)
{
    QList<FinalBlockPlace> places;
    // Any other number of pools gives an empty list, which `finalBlockUnfinished` treats as
    // finished.
    if (rows.pools.size() != kPoolsOfAFinalBlock)
        return places;
    const struct {
        char place;
        const char* letter;
        const char* vict;
    } wanted[] = {{'1', kPouleFinale, "1"}, {'2', kPouleFinale, ""}, {'3', kPouleBronze, "1"}};
    for (const auto& w : wanted) {
        const CombatRow* bout = finalBlockBout(rows, w.letter, w.vict);
        if (!bout)
            continue;
        if (std::optional<PouleRow> fighter = finalBlockFighter(rows, *bout))
            places.append({w.place, *fighter});
    }
    return places;
}

bool finalBlockUnfinished(const QList<FinalBlockPlace>& places)
{
    const auto given = [&places](char place) {
        return std::any_of(places.begin(), places.end(), [place](const FinalBlockPlace& p) { return p.place == place; });
    };
    // Example: places {1, 2} without 3 is unfinished; {1, 3} is not, since place 2 is not
    // required.
    return !places.isEmpty() && (!given('1') || !given('3'));
}

bool poolsFought(const PoolClassRows& rows)
{
    // Final-block bouts are checked before any pool bout; one row holding a result anywhere is
    // enough.
    return std::any_of(rows.finalBouts.begin(), rows.finalBouts.end(), holdsResult)
           || std::any_of(rows.pools.begin(), rows.pools.end(), [](const PoolClassRows::Pool& pool) {
                  return std::any_of(pool.bouts.begin(), pool.bouts.end(), holdsResult);
              });
}

}  // namespace common::Base_Categorie
