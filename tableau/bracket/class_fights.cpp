/*
 * Lists a bracket class's fights as draw-file records. classFights builds the trees of one or two
 * sheets, then adds either the final between the sheets and each sheet's offset repechage, or the
 * one-sheet repechage of the tables in force. Fights go into ClassFights::fights and feeds in the
 * order they are fought. classSystemOf gathers the count and settings that choose among these.
 * fightInto finds a fight by the record its winner goes to.
 */
#include "tableau/bracket/class_fights.h"

#include "common/arbre_tableau.h"
#include "common/enreg_tirage.h"

namespace tableau {

namespace {

namespace arbre = common::Arbre_Tableau;
namespace zone = common::Zone_Repechage;
namespace deux = common::Zone_Repechage::DeuxFeuilles;

void addTrees(ClassFights& c, int sheets)
{
    // Over two sheets the sheet's winner still has the final to fight.
    const int lastLevel = arbre::kTopLevel + (sheets - 1);
    // Levels run outermost, so every first-level fight of both sheets is listed before any
    // second-level one.
    for (int level = 1; level <= arbre::kTopLevel; ++level) {
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            // A node of level L takes its sides half records below and above it: level 1 uses node
            // ± 1, level 3 uses node ± 4.
            const int half = 1 << (level - 1);
            for (int j = 1; j <= arbre::kSlotsPerSheet >> level; ++j) {
                const int node = arbre::nodeRecord(arbre::base(sheet), level, j);
                c.fights.push_back({node - half, node + half, node, FightKind::Main, level, lastLevel - level});
            }
        }
    }
}

// offset moves a fight of the DeuxFeuilles pattern onto the records of its sheet; one-sheet fights
// pass 0 and keep their records.
void addFight(ClassFights& c, const zone::Fight& f, FightKind kind, int offset = 0)
{
    c.fights.push_back({f.first + offset, f.second + offset, f.winner + offset, kind, 0, 0});
}

void addOneSheetRepechage(ClassFights& c, zone::Tables tables, bool playOff)
{
    const bool isDouble = tables == zone::Tables::Double;
    for (int h = 1; h <= zone::kLadders; ++h) {
        // The simple tables run the first ladder of each half only.
        if (!isDouble && h % 2 == 0)
            continue;
        for (int r = 1; r <= zone::kLadderLevels; ++r)
            addFight(c, zone::ladderFight(h, r), FightKind::Ladder);
    }
    for (int half = 0; half < zone::kHalves; ++half)
        addFight(c, zone::kRepechageFinals[half], isDouble ? FightKind::RepechageFinal : FightKind::Bronze);
    if (isDouble) {
        for (int half = 0; half < zone::kHalves; ++half)
            addFight(c, zone::kBronzeFights[half], FightKind::Bronze);
    }
    if (playOff) {
        // The play-off opposes the two winners of the third-place fights.
        const zone::Fight* thirds = isDouble ? zone::kBronzeFights : zone::kRepechageFinals;
        c.fights.push_back({thirds[0].winner, thirds[1].winner, common::tirage_format::kSelection1Record,
                            FightKind::PlayOff, 0, 0});
    }

    for (int half = 0; half < zone::kHalves; ++half) {
        if (isDouble) {
            for (const zone::Searched& s : zone::kDoubleSearched[half]) {
                for (const zone::Entry& e : zone::kDoubleEntries)
                    c.feeds.push_back({e.record + s.entryOffset, s.record});
            }
            // Double tables also feed each half's bronze entry from kOtherFinalist of that half.
            c.feeds.push_back({zone::kBronzeEntry[half], zone::kOtherFinalist[half]});
        } else {
            for (const zone::Searched& s : zone::kSimpleSearched[half]) {
                for (const zone::Entry& e : zone::kSimpleEntries)
                    c.feeds.push_back({e.record + s.entryOffset, s.record});
            }
        }
    }
}

void addTwoSheetRepechage(ClassFights& c)
{
    for (int sheet = 0; sheet < deux::kSheets; ++sheet) {
        const int offset = deux::kSheetOffset[sheet];
        for (int f = 0; f < deux::kRepechageFinalFight; ++f)
            addFight(c, deux::kFights[f], FightKind::Ladder, offset);
        addFight(c, deux::kFights[deux::kRepechageFinalFight], FightKind::RepechageFinal, offset);
        addFight(c, deux::kFights[deux::kBronzeFight], FightKind::Bronze, offset);
        for (const zone::Searched& s : deux::kSemiFinalists[sheet]) {
            for (const int row : deux::kEntryRows)
                c.feeds.push_back({row + s.entryOffset, s.record});
        }
        // Each sheet's beaten-finalist entry is fed from the other sheet's winner record; 1 -
        // sheet picks it.
        c.feeds.push_back({deux::kOtherFinalLoser + offset, deux::kSheetWinner[1 - sheet]});
    }
}

}  // namespace

const ClassFight* ClassFights::fightInto(int record) const
{
    // Linear search; the first fight found is returned, and a record that no fight writes gives
    // nullptr.
    for (const ClassFight& f : fights) {
        if (f.winner == record)
            return &f;
    }
    return nullptr;
}

ClassSystem classSystemOf(const TableauState& state)
{
    return {state.classe.gNbCombattants, zone::tablesInForce(state.settings.gDoubleRep, state.settings.gSimpleRep),
            state.settings.gMaster, state.settings.gSystematique};
}

ClassFights classFights(const ClassSystem& system)
{
    ClassFights c;
    c.nbCombattants = system.nbCombattants;
    const int sheets = arbre::sheetCount(system.nbCombattants);
    addTrees(c, sheets);
    // Over two sheets the two-sheet repechage is always added: the tables and systematic settings
    // are not consulted.
    if (sheets == 2) {
        c.fights.push_back({arbre::winnerRecord(arbre::base(1)), arbre::winnerRecord(arbre::base(2)),
                            common::tirage_format::kFinalRecord, FightKind::SheetsFinal, 0, 0});
        addTwoSheetRepechage(c);
        return c;
    }
    if (!system.systematique && system.tables != zone::Tables::None)
        addOneSheetRepechage(c, system.tables, system.playOff);
    return c;
}

}  // namespace tableau
