/*
 * Lists the fights of one mat as numbered lines in `out`, continuing the running number `n` that
 * each public function takes and returns, so calls chain into one order. Each box of
 * `mat.gCatTapis` names a draw, which `context` opens; fights are read from its records. Each
 * listed fight gives one number line and two fighter lines, the first in the mat's colour and the
 * second in white. When `mat.renumber` is set, a numbered winner record is written back into the
 * draw. Unreadable records are noted on `context` and stop that box's scan, not the whole listing.
 */
#include "imprevo/logic/mat_fight_orders.h"

#include "common/arbre_tableau.h"
#include "common/fight_number.h"
#include "common/zone_repechage.h"
#include "imprevo/logic/fight_order_format.h"

#include <QList>

namespace imprevo {

namespace {

namespace of = ordre_format;
namespace arbre = common::Arbre_Tableau;
namespace zr = common::Zone_Repechage;
using common::Enreg_Tirage;

// The elimination levels this writer lists: up to the quarter-finals.
constexpr int kLastEliminationLevel = 4;
// A draw of this many competitors or more has a second sheet.
constexpr int kTwoSheets = arbre::kSlotsPerSheet + 1;

enum class Half { Both, First, Second };

// The half a box selects: its fourth character, "A" or "B" exactly.
Half halfOf(const QString& box)
{
    // A box shorter than four characters gives an empty letter, and the match is case-sensitive,
    // so "12a" and "12" both give Both.
    const QString letter = box.mid(3, 1);
    if (letter == QLatin1String("A"))
        return Half::First;
    if (letter == QLatin1String("B"))
        return Half::Second;
    return Half::Both;
}

// The draw code of a box: its first three characters; empty when blank.
QString codeOf(const QString& box)
{
    // The blank test is on the trimmed text but the untrimmed code is returned, so " 1M" stays "
    // 1M"; a box shorter than three characters gives a shorter code.
    const QString code = box.left(3);
    return code.trimmed().isEmpty() ? QString() : code;
}

QString drawFile(const QString& code, const char* extension)
{
    return code + QString::fromLatin1(extension);
}

// Only the first fighter's line takes this colour; the second fighter's line always takes white.
QString colourOf(const MatBoxes& mat)
{
    return QString::fromLatin1(mat.blue ? of::kBlue : of::kRed);
}

// Record n of `draw`, or nothing after noting why it could not be read.
std::optional<Enreg_Tirage> readRecord(FightOrderContext& context, const FightOrderDraw& draw, int n)
{
    // The problem is noted here, so callers only need to stop their scan when this is empty.
    auto record = draw.read(n);
    if (!record) {
        context.noteProblem(record.error());
        return std::nullopt;
    }
    return record.value();
}

// A failed write is noted and otherwise ignored, so the listing goes on with the numbers already
// given.
void writeNumber(FightOrderContext& context, FightOrderDraw& draw, int winner, const Enreg_Tirage& numbered)
{
    auto written = draw.writeFightNumber(winner, numbered);
    if (!written)
        context.noteProblem(written.error());
}

// One fight of a fixed table: the records of its fighters and winner, and
// the half of the bracket it belongs to.
struct TableFight {
    zr::Fight fight;
    Half half;
};

TableFight tableFinal(int half)
{
    // Half 1 pairs the level-4 nodes 1 and 2 into level-5 node 1; half 2 pairs nodes 3 and 4
    // (2*2-1, 2*2) into level-5 node 2.
    return {{arbre::nodeRecord(0, 4, 2 * half - 1), arbre::nodeRecord(0, 4, 2 * half), arbre::nodeRecord(0, 5, half)},
            half == 1 ? Half::First : Half::Second};
}

TableFight repechageFinal(int half)
{
    // `half` must be 1 or 2, since it indexes kRepechageFinals from zero.
    return {zr::kRepechageFinals[half - 1], half == 1 ? Half::First : Half::Second};
}

// The family of fixed-table writers: for each box, the fights of `table`
// that its half selects (every fight when `halfRestricts` is false) whose
// two records both hold a competitor.
double fixedTable(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n,
                  const QList<TableFight>& table, bool halfRestricts)
{
    const QString colour = colourOf(mat);
    for (const QString& box : mat.gCatTapis) {
        const QString code = codeOf(box);
        if (code.isEmpty())
            continue;
        // A draw that cannot be opened skips the box and lists nothing for it.
        FightOrderDraw* draw = context.openDraw(code, drawFile(code, of::kDrawExtension));
        if (!draw)
            continue;
        const Half half = halfOf(box);
        for (const TableFight& entry : table) {
            // A box without an A or B letter takes every entry of the table.
            if (halfRestricts && half != Half::Both && entry.half != half)
                continue;
            const std::optional<Enreg_Tirage> first = readRecord(context, *draw, entry.fight.first);
            // A read failure abandons this box's remaining fights, but the later boxes are still
            // listed.
            if (!first)
                break;
            // A fight is listed only when both records hold a competitor; otherwise it is skipped
            // and gets no number.
            if (!first->isNamed())
                continue;
            const std::optional<Enreg_Tirage> second = readRecord(context, *draw, entry.fight.second);
            if (!second)
                break;
            if (!second->isNamed())
                continue;
            // The number is raised before it is printed, so a listing that starts at n = 0 numbers
            // its first fight 1.
            n += 1;
            const QString name = drawFile(code, of::kDrawExtension);
            out.numberLine(n, context.label(code));
            out.fighterLine(FightOrderText::fighterText(first->Code, first->Nom, QString()), colour,
                            entry.fight.first, name);
            out.fighterLine(FightOrderText::fighterText(second->Code, second->Nom, QString()),
                            QString::fromLatin1(of::kWhite), entry.fight.second, name);
            if (mat.renumber)
                writeNumber(context, *draw, entry.fight.winner, numberedWinner(*first, n, true));
        }
    }
    return n;
}

}  // namespace

double Ordre_Eliminatoires(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n)
{
    // A final-block preparation has taken over the numbering of this session.
    if (mat.gPhase != 0)
        return n;
    const QString colour = colourOf(mat);
    const QString blankCode = QString::fromLatin1(of::kBlankCodeEliminations);
    // A box is marked as started once it has listed a fight at some level; from then on its fights
    // at later levels are listed even when a fighter's record is still empty.
    std::array<bool, MatBoxes::kBoxes> started{};
    // Levels run outermost, so every box's level-1 fights come before any level-2 fight, which
    // interleaves the boxes on the mat.
    for (int level = 1; level <= kLastEliminationLevel; ++level) {
        // The tree is stored in order. At level 1 (s = 2), p = 1, 5, 9, …, so fighters base+1 and
        // base+3 meet with their winner at base+2. At level 2 (s = 4), p = 2, 10, …, so base+2
        // meets base+6 with the winner at base+4.
        const int s = 1 << level;
        for (int k = 0; k < MatBoxes::kBoxes; ++k) {
            const QString& box = mat.gCatTapis[k];
            const QString code = codeOf(box);
            if (code.isEmpty())
                continue;
            FightOrderDraw* draw = context.openDraw(code, drawFile(code, of::kDrawExtension));
            if (!draw)
                continue;
            auto count = draw->competitorCount();
            if (!count) {
                context.noteProblem(count.error());
                continue;
            }
            const Half half = halfOf(box);
            QList<int> bases;
            bool firstHalfOnly = false;
            bool secondHalfOnly = false;
            // A draw that fits one sheet uses the first base only, and a half is chosen by tree
            // offset. A larger draw gives each half its own sheet, and an unlettered box lists
            // both.
            if (count.value() < kTwoSheets) {
                bases = {arbre::base(1)};
                firstHalfOnly = half == Half::First;
                secondHalfOnly = half == Half::Second;
            } else if (half == Half::First) {
                bases = {arbre::base(1)};
            } else if (half == Half::Second) {
                bases = {arbre::base(2)};
            } else {
                bases = {arbre::base(1), arbre::base(2)};
            }
            const QString name = drawFile(code, of::kDrawExtension);
            bool wrote = false;
            bool failed = false;
            for (int base : bases) {
                // The `!failed` test also ends the loop over the second base at once, so one read
                // failure stops the box for this level.
                for (int p = s / 2; p <= arbre::kLastTreeOffset && !failed; p += 2 * s) {
                    if ((firstHalfOnly && p > arbre::kWinnerOffset) || (secondHalfOnly && p <= arbre::kWinnerOffset))
                        continue;
                    const int first = base + p;
                    const int winner = first + s / 2;
                    const std::optional<Enreg_Tirage> decided = readRecord(context, *draw, winner);
                    if (!decided) {
                        failed = true;
                        break;
                    }
                    // The winner record is read first so that a fight already decided is skipped
                    // without reading its fighters.
                    if (common::holdsRecordedWinner(*decided))
                        continue;
                    const std::optional<Enreg_Tirage> a = readRecord(context, *draw, first);
                    if (!a) {
                        failed = true;
                        break;
                    }
                    // Before the box has started, a fight with an empty fighter record is not yet
                    // listed.
                    if (!started[k] && !a->isNamed())
                        continue;
                    const std::optional<Enreg_Tirage> b = readRecord(context, *draw, first + s);
                    if (!b) {
                        failed = true;
                        break;
                    }
                    if (!started[k] && !b->isNamed())
                        continue;
                    n += 1;
                    out.numberLine(n, context.label(code));
                    out.fighterLine(FightOrderText::fighterText(a->Code, a->Nom, blankCode), colour, first, name);
                    out.fighterLine(FightOrderText::fighterText(b->Code, b->Nom, blankCode),
                                    QString::fromLatin1(of::kWhite), first + s, name);
                    if (mat.renumber)
                        writeNumber(context, *draw, winner, numberedWinner(*b, n, false));
                    wrote = true;
                }
            }
            // The box is marked only after the whole level, so fights with empty records stay
            // skipped within the level that first lists the box.
            if (wrote)
                started[k] = true;
        }
    }
    return n;
}

double Ordre_Repechages(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n)
{
    const QString colour = colourOf(mat);
    const QString blankCode = QString::fromLatin1(of::kBlankCodeRepechages);
    // Started boxes work as in the elimination writer: once a box has listed a fight, later levels
    // list fights with empty records too.
    std::array<bool, MatBoxes::kBoxes> started{};
    for (int level = 1; level <= zr::kLadderLevels; ++level) {
        for (int k = 0; k < MatBoxes::kBoxes; ++k) {
            const QString& box = mat.gCatTapis[k];
            const QString code = codeOf(box);
            if (code.isEmpty())
                continue;
            FightOrderDraw* draw = context.openDraw(code, drawFile(code, of::kDrawExtension));
            if (!draw)
                continue;
            const Half half = halfOf(box);
            // The lines name the repechage file, although the records come from the draw opened
            // under the draw extension; this writer never renumbers.
            const QString name = drawFile(code, of::kDrawExtensionRepechages);
            bool wrote = false;
            for (int h = 1; h <= zr::kLadders; ++h) {
                // An A box lists only the ladders of the first half and a B box only the others;
                // an unlettered box lists all ladders.
                if ((half == Half::First && !zr::inFirstHalf(h)) || (half == Half::Second && zr::inFirstHalf(h)))
                    continue;
                const zr::Fight fight = zr::ladderFight(h, level);
                const std::optional<Enreg_Tirage> a = readRecord(context, *draw, fight.first);
                if (!a)
                    break;
                if (!started[k] && !a->isNamed())
                    continue;
                const std::optional<Enreg_Tirage> b = readRecord(context, *draw, fight.second);
                if (!b)
                    break;
                if (!started[k] && !b->isNamed())
                    continue;
                n += 1;
                out.numberLine(n, context.label(code));
                out.fighterLine(FightOrderText::fighterText(a->Code, a->Nom, blankCode), colour, fight.first, name);
                out.fighterLine(FightOrderText::fighterText(b->Code, b->Nom, blankCode),
                                QString::fromLatin1(of::kWhite), fight.second, name);
                wrote = true;
            }
            if (wrote)
                started[k] = true;
        }
    }
    return n;
}

double Ordre_Finales_Tableaux(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n,
                              TableOrder order)
{
    // The two orders hold the same four fights; `order` only chooses whether the table finals or
    // the repechage finals are listed first.
    const QList<TableFight> table = order == TableOrder::TableFinalsFirst
                                        ? QList<TableFight>{tableFinal(1), tableFinal(2), repechageFinal(1),
                                                            repechageFinal(2)}
                                        : QList<TableFight>{repechageFinal(1), repechageFinal(2), tableFinal(1),
                                                            tableFinal(2)};
    return fixedTable(context, mat, out, n, table, true);
}

double Ordre_Bronze(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n)
{
    return fixedTable(context, mat, out, n,
                      {{zr::kBronzeFights[0], Half::First}, {zr::kBronzeFights[1], Half::Second}}, true);
}

double Ordre_Finales(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n)
{
    // The final belongs to no half, and `halfRestricts` is false, so every box lists it whatever
    // its letter.
    const TableFight final{{arbre::nodeRecord(0, 5, 1), arbre::nodeRecord(0, 5, 2), arbre::winnerRecord(0)},
                           Half::Both};
    return fixedTable(context, mat, out, n, {final}, false);
}

}  // namespace imprevo
