/*
 * Cuts a drawn bracket into pools and stores them. checkCuttable refuses a draw first, so no cut
 * ever drops a competitor. poolSystem then takes its pool count and size from a rule table, and
 * smallCategory takes one pool or two halves. Both go through cut, which walks consecutive slots
 * and keeps non-empty lines in slot order. save creates the pool database first and then appends
 * one row per member, with 1-based pool and place numbers.
 */
#include "enrolda/draw_sheets/pool_cut.h"

#include "common/arbre_tableau.h"
#include "common/ligne_combattant.h"
#include "enrolda/frame/enrolda_messages.h"

namespace enrolda {

namespace {

constexpr int kBracketSlots = common::Arbre_Tableau::kSlotsPerSheet;
const QString kInternationalPoolCut = QStringLiteral("INT");

struct CutRule {
    int above;  // more competitors than this
    int pools;
    int slotsPerPool;
};

// Rules are tried in order and the first one exceeded wins: 30 competitors is not above 47 but is
// above 23, giving 8 pools of 8 slots. The last rule takes any count of 0 or more.
constexpr CutRule kPoolSystemRules[] = {
    {47, 16, 4},
    {23, 8, 8},
    {11, 4, 16},
    {5, 2, 32},
    {-1, 1, 64},
};

// Refuses a draw the cut would lose competitors of.
platform::Status checkCuttable(const DrawSheetData& data)
{
    // Slots are 1-based over tableauPlaces; the first bad slot stops the check, and the error
    // shows its slot number and place entry.
    for (int s = 1; s <= data.tableauPlaces.size(); ++s) {
        if (data.slotLacksLine(s))
            return platform::makeError(platform::ErrorKind::Invalid,
                                       platform::wording(messages::kPoolCutNoLine)
                                           .arg(s)
                                           .arg(data.tableauPlaces.at(s - 1)));
        // No pool reaches past kBracketSlots, so a competitor there would be lost from every pool.
        if (s > kBracketSlots && !common::ligne_combattant::isEmptySlot(data.ligneOfSlot(s)))
            return platform::makeError(
                platform::ErrorKind::Invalid,
                platform::wording(messages::kPoolCutBeyondBracket)
                    .arg(data.nbCombattants)
                    .arg(kBracketSlots)
                    .arg(s));
    }
    return {};
}

}  // namespace

PoolCut PoolCut::cut(const DrawSheetData& data, int pools, int slotsPerPool)
{
    PoolCut result;
    // Runs follow on from slot 1: with 4 pools of 16, pool 0 takes slots 1–16 and pool 1 takes
    // 17–32.
    int start = 1;
    for (int p = 0; p < pools; ++p) {
        QStringList members;
        for (int s = start; s < start + slotsPerPool; ++s) {
            const QString line = data.ligneOfSlot(s);
            // Skipping empty slots packs places without gaps; a run with no competitors still adds
            // an empty pool, so pool indices stay aligned with runs.
            if (!common::ligne_combattant::isEmptySlot(line))
                members.append(line);
        }
        result.pools_.append(members);
        start += slotsPerPool;
    }
    return result;
}

platform::Result<PoolCut> PoolCut::poolSystem(const DrawSheetData& data)
{
    if (const platform::Status checked = checkCuttable(data); !checked)
        return checked.error();
    for (const CutRule& rule : kPoolSystemRules) {
        if (data.nbCombattants > rule.above)
            return cut(data, rule.pools, rule.slotsPerPool);
    }
    return cut(data, 1, kBracketSlots);
}

platform::Result<PoolCut> PoolCut::smallCategory(const DrawSheetData& data)
{
    if (const platform::Status checked = checkCuttable(data); !checked)
        return checked.error();
    const int n = data.nbCombattants;
    // An empty cut, not an error: the caller gets no pools.
    if (n < 1 || n > kSmallSheetMost)
        return PoolCut();
    // One pool up to 5 (up to 3 at "INT"), two halves beyond: a class of one
    // or two is one pool like any other, so that its competitors reach the
    // pool database and the sheet.
    const int onePoolMost = data.niveau == kInternationalPoolCut ? 3 : 5;
    const int pools = n <= onePoolMost ? 1 : 2;
    // With 6 competitors at a level other than "INT", 6 > 5 gives 2 pools, each one half of the
    // bracket's slots.
    return cut(data, pools, kBracketSlots / pools);
}

int PoolCut::memberCount() const
{
    int count = 0;
    for (const QStringList& pool : pools_)
        count += static_cast<int>(pool.size());
    return count;
}

platform::Result<QString> PoolCut::save(const common::WeightClassDraw::PoolClass& classe) const
{
    // A failed creation returns its error before any row is written.
    platform::Result<QString> path = common::WeightClassDraw::Cree_Base_Poule(classe);
    if (!path)
        return path.error();
    for (int p = 0; p < pools_.size(); ++p) {
        const QStringList& members = pools_.at(p);
        for (int i = 0; i < members.size(); ++i) {
            const platform::Status stored = common::WeightClassDraw::Ajoute_Combattant_Poule(
                classe, members.at(i), static_cast<qint16>(p + 1), static_cast<qint16>(i + 1));
            // The first failed row stops the save and keeps the underlying error's kind; rows
            // already added stay in the database.
            if (!stored)
                return platform::makeError(stored.error().kind,
                                           platform::wording(messages::kPoolCutPlace)
                                               .arg(p + 1)
                                               .arg(i + 1)
                                               .arg(stored.error().message));
        }
    }
    return path;
}

}  // namespace enrolda
