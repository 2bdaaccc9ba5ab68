/*
 * Answers what a blank place of a draw waits for. The constructor maps the repechage region's
 * records once: the entries, the bronze entries, and the winner record of each ladder,
 * repechage-final and bronze fight. Bracket records are judged by their level in their sheet's
 * tree, and repechage records by their kind, walking back through the fights that feed them. Every
 * read goes through record(), which keeps the first read of each record. Changes made to the draw
 * after a record is read are therefore not seen by this object.
 */
#include "imprevo/fight_orders/waiting_fights.h"

#include "common/arbre_tableau.h"
#include "common/fight_number.h"
#include "common/repechage_fill.h"

namespace imprevo {

namespace {

namespace arbre = common::Arbre_Tableau;
namespace zr = common::Zone_Repechage;
namespace df = zr::DeuxFeuilles;

// A place taken by the bracket or the repechage for good.
constexpr Waits kKnown = 1u << 31;

}  // namespace

WaitingFights::WaitingFights(Reader read, bool twoSheets) : read_(std::move(read)), twoSheets_(twoSheets)
{
    using Kind = RepechageRecord::Kind;
    // A fight is keyed by its winner record, so a blank winner place resolves to the two records
    // that feed it.
    const auto fight = [this](int half, const zr::Fight& f) {
        repechage_.insert(f.winner, {Kind::Fight, half, 0, 0, f.first, f.second});
    };
    const auto entry = [this](int half, int record, int searched, int round) {
        repechage_.insert(record, {Kind::Entry, half, searched, round, 0, 0});
    };
    // One sheet: each half gets the entries of its searched semi-finalists for every round, its
    // two ladders, its repechage final and its bronze fight.
    if (!twoSheets_) {
        for (int half = 1; half <= zr::kHalves; ++half) {
            Half h;
            for (const zr::Searched& s : zr::kDoubleSearched[half - 1]) {
                // Entry k of the table is round k + 1; its record is the table's row plus the
                // searched fighter's entry offset.
                for (int k = 0; k < int(std::size(zr::kDoubleEntries)); ++k)
                    entry(half, zr::kDoubleEntries[k].record + s.entryOffset, s.record, k + 1);
            }
            for (int ladder = 2 * half - 1; ladder <= 2 * half; ++ladder) {
                for (int level = 1; level <= zr::kLadderLevels; ++level)
                    fight(half, zr::ladderFight(ladder, level));
            }
            fight(half, zr::kRepechageFinals[half - 1]);
            fight(half, zr::kBronzeFights[half - 1]);
            h.bronzeEntry = zr::kBronzeEntry[half - 1];
            h.otherFinal = zr::kOtherFinalist[half - 1];
            repechage_.insert(h.bronzeEntry, {Kind::BronzeEntry, half, 0, 0, 0, 0});
            halves_.append(h);
        }
        return;
    }
    // Two sheets: each sheet gets the same structure, with all its fight records shifted by the
    // sheet offset.
    for (int sheet = 1; sheet <= df::kSheets; ++sheet) {
        Half h;
        const int o = df::kSheetOffset[sheet - 1];
        for (const zr::Searched& s : df::kSemiFinalists[sheet - 1]) {
            for (int k = 0; k < df::kRounds; ++k)
                entry(sheet, df::kEntryRows[k] + s.entryOffset, s.record, k + 1);
        }
        for (const zr::Fight& f : df::kFights)
            fight(sheet, {f.first + o, f.second + o, f.winner + o});
        h.bronzeEntry = df::kOtherFinalLoser + o;
        // With two sheets, sheet 1 takes index 1 and sheet 2 takes index 0, so each bronze entry
        // waits on the other sheet's winner.
        h.otherFinal = df::kSheetWinner[df::kSheets - sheet];
        repechage_.insert(h.bronzeEntry, {Kind::BronzeEntry, sheet, 0, 0, 0, 0});
        halves_.append(h);
    }
}

const common::Enreg_Tirage& WaitingFights::record(int n)
{
    // A failed read caches a default record, so that place counts as blank from then on.
    auto found = records_.find(n);
    if (found == records_.end())
        found = records_.emplace(n, read_(n).value_or(common::Enreg_Tirage())).first;
    return found->second;
}

bool WaitingFights::known(int n)
{
    const common::Enreg_Tirage& r = record(n);
    // A fight number written by renumbering is not a fighter, so such a place does not count as
    // known here.
    return r.isNamed() && !common::isFightNumber(r);
}

int WaitingFights::treeBase(int n) const
{
    // Sheet 1's tree is records 1 to kLastTreeOffset; sheet 2's starts just past its base. Any
    // other record gives -1, which marks it as outside the tree.
    if (n >= 1 && n <= arbre::kLastTreeOffset)
        return arbre::base(1);
    const int second = arbre::base(2);
    if (twoSheets_ && n > second && n <= second + arbre::kLastTreeOffset)
        return second;
    return -1;
}

int WaitingFights::treeLevel(int n) const
{
    return arbre::level(n - treeBase(n));
}

// If either place is blank and waits for nothing, the fight is never fought and 0 is returned.
// Otherwise the reasons of both places are merged. Example: first known and second waiting on
// kSemiFinals gives kKnown | kSemiFinals, which is returned as kSemiFinals; two known places give
// 0.
Waits WaitingFights::whyWaiting(int first, int second)
{
    Waits both = 0;
    for (int place : {first, second}) {
        const Waits w = known(place) ? kKnown : waitOf(place);
        if (w == 0)
            return 0;
        both |= w;
    }
    return both & ~kKnown;
}

Waits WaitingFights::waitOf(int n)
{
    if (treeBase(n) >= 0)
        return treeWait(n);
    // A record neither in the tree nor mapped in the repechage waits for nothing.
    const auto found = repechage_.constFind(n);
    if (found == repechage_.constEnd())
        return 0;
    const RepechageRecord& r = *found;
    switch (r.kind) {
    case RepechageRecord::Kind::Entry:
        return entryWait(r);
    case RepechageRecord::Kind::BronzeEntry:
        return bronzeEntryWait(r);
    case RepechageRecord::Kind::Fight:
        break;
    }
    Waits children = 0;
    for (int place : {r.first, r.second}) {
        const Waits w = known(place) ? kKnown : waitOf(place);
        children |= w;
    }
    // Both sides empty for good: the place stays empty.
    if (children == 0)
        return 0;
    // A side still to come waits for what it waits for; sides that stand,
    // or a lone competitor to move on, wait for the mat's repechage.
    if (const Waits pending = children & ~kKnown; pending != 0)
        return pending;
    return kRepechageUnderWay;
}

Waits WaitingFights::treeWait(int n)
{
    // Level 0 is a slot: nothing feeds it, so a blank slot is empty for good.
    const int level = treeLevel(n);
    if (level == 0)
        return 0;
    // A node's feeders sit 2^(level-1) records on either side of it; at level 3, node n is fed by
    // n - 4 and n + 4.
    const int half = 1 << (level - 1);
    if (!known(n - half) && !known(n + half) && treeWait(n - half) == 0 && treeWait(n + half) == 0)
        return 0;
    // The reason names the round of the fight that writes into this node, whatever its feeders
    // still wait for.
    if (level >= arbre::kTopLevel)
        return kSheetFinals;
    return level == arbre::kTopLevel - 1 ? kSemiFinals : kQuarterFinals;
}

Waits WaitingFights::entryWait(const RepechageRecord& entry)
{
    // A half filled on the simple ladder takes its entries from its
    // finalist: what it left blank stays so.
    if (simple(entry.half))
        return 0;
    // Blank while the fill would put a competitor there: the half's "Rep."
    // has not been shown since (a correction may have emptied the entries of
    // one semi-finalist while the other's still stand).
    if (!common::holdsRecordedWinner(record(entry.searched)))
        return treeWait(entry.searched);
    // Once the searched fighter's fight is decided, the entry waits only if the fill would put a
    // beaten opponent there.
    return beatenAt(entry.searched, entry.round) != 0 ? kRepechageNotOpened : 0;
}

Waits WaitingFights::bronzeEntryWait(const RepechageRecord& entry)
{
    if (simple(entry.half))
        return 0;
    const int final = halves_[entry.half - 1].otherFinal;
    const common::Enreg_Tirage& winner = record(final);
    // The other final is still undecided, so the entry waits on that tree fight.
    if (!common::holdsRecordedWinner(winner))
        return treeWait(final);
    const int level = treeLevel(final);
    const int a = final - (1 << (level - 1));
    const int b = final + (1 << (level - 1));
    // The loser is the feeder whose name differs from the recorded winner's; if he is known, the
    // entry is one the mat has not filled yet.
    const int loser = record(a).Nom == winner.Nom ? b : a;
    return known(loser) ? kRepechageNotOpened : 0;
}

bool WaitingFights::simple(int half)
{
    // A two-sheet draw never runs the simple ladder.
    if (twoSheets_)
        return false;
    // As the fill and the results tell it, a fight number read as blank.
    const common::RepechageFill::Read read = [this](int n) -> platform::Result<common::Enreg_Tirage> {
        return known(n) ? record(n) : common::Enreg_Tirage();
    };
    // A failed check counts as not simple.
    return common::RepechageFill::ranSimple(read, half).valueOr(false);
}

int WaitingFights::beatenAt(int searched, int round)
{
    // The fill's own search, on the sheet of the node.
    const int base = treeBase(searched);
    // The fill works in record numbers relative to the sheet, so reads are shifted by the sheet's
    // base and the result is shifted back.
    const common::RepechageFill::Read read = [this, base](int n) -> platform::Result<common::Enreg_Tirage> {
        return record(base + n);
    };
    const auto opponents = common::RepechageFill::beatenOpponents(read, searched - base, round);
    // The fill's answer for round r is at index r - 1; a failed search counts as no opponent.
    const int beaten = opponents.ok() ? opponents.value()[std::size_t(round - 1)] : 0;
    return beaten != 0 && known(base + beaten) ? base + beaten : 0;
}

}  // namespace imprevo
