#include "imprevo/fight_orders/mat_fight_orders.h"

#include "common/arbre_tableau.h"
#include "common/draw_code.h"
#include "common/fight_number.h"
#include "common/zone_repechage.h"
#include "imprevo/fight_orders/fight_order_format.h"
#include "imprevo/fight_orders/repechage_ladders.h"
#include "imprevo/fight_orders/waiting_fights.h"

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

// The half a box selects: the character after its draw code, "A" or "B"
// exactly.
Half halfOf(const QString& box)
{
    const QString letter = box.mid(common::DrawCode::atStart(box).text.size(), 1);
    if (letter == QLatin1String("A"))
        return Half::First;
    if (letter == QLatin1String("B"))
        return Half::Second;
    return Half::Both;
}

// The draw code of a box, its weight number read whole (MS10 of "MS10A");
// empty when blank.
QString codeOf(const QString& box)
{
    const QString code = common::DrawCode::atStart(box).text;
    return code.trimmed().isEmpty() ? QString() : code;
}

QString drawFile(const QString& code, const char* extension)
{
    return code + QString::fromLatin1(extension);
}

QString colourOf(const MatBoxes& mat)
{
    return QString::fromLatin1(mat.blue ? of::kBlue : of::kRed);
}

// Record n of `draw`, or nothing after noting why it could not be read.
std::optional<Enreg_Tirage> readRecord(FightOrderContext& context, const FightOrderDraw& draw, int n)
{
    auto record = draw.read(n);
    if (!record) {
        context.noteProblem(record.error());
        return std::nullopt;
    }
    return record.value();
}

// Whether a fight is decided: its winner record holds a recorded winner (a
// fight number written there is no winner). Nothing after noting why the
// record could not be read.
std::optional<bool> decided(FightOrderContext& context, const FightOrderDraw& draw, int winner)
{
    const std::optional<Enreg_Tirage> record = readRecord(context, draw, winner);
    if (!record)
        return std::nullopt;
    return common::holdsRecordedWinner(*record);
}

void writeNumber(FightOrderContext& context, FightOrderDraw& draw, int winner, const Enreg_Tirage& numbered)
{
    auto written = draw.writeFightNumber(winner, numbered);
    if (!written)
        context.noteProblem(written.error());
}

// One fight of a fixed table: the records of its fighters and winner, and
// the half of the bracket it belongs to (on two sheets, "A" takes sheet 1
// and "B" sheet 2, as in the eliminations); a fight of Half::Both is listed
// for every box.
struct TableFight {
    zr::Fight fight;
    Half half;
};

// The half of a draw numbered 1 or 2 (on two sheets, its sheet).
Half halfNumbered(int sheet)
{
    return sheet == 1 ? Half::First : Half::Second;
}

zr::Fight shifted(const zr::Fight& f, int offset)
{
    return {f.first + offset, f.second + offset, f.winner + offset};
}

// The table final of half h (1, 2) of the sheet with base b: 16 v 48 and 80 v 112 on sheet 1.
zr::Fight tableFinal(int b, int h)
{
    return {arbre::nodeRecord(b, 4, 2 * h - 1), arbre::nodeRecord(b, 4, 2 * h), arbre::nodeRecord(b, 5, h)};
}

// Which of a draw's fights a fixed-table phase lists, by its size.
enum class Table { TableFinalsFirst, RepechageFinalsFirst, Bronze, Finals };

// Up to 64: the fixed records of the one sheet. Above 64: sheet 1's list,
// then sheet 2's at its offset (300 in the tree, 22 in the repechage, where
// each sheet has one repechage final and one bronze fight); the finals end
// with the final between the sheet winners.
QList<TableFight> tableOf(Table table, bool twoSheets)
{
    namespace df = zr::DeuxFeuilles;
    QList<TableFight> fights;
    const int sheets = twoSheets ? arbre::kMaxSheets : 1;
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        const int b = arbre::base(sheet);
        QList<TableFight> tableFinals, repechageFinals, bronzes;
        if (twoSheets) {
            const int r = df::kSheetOffset[sheet - 1];
            tableFinals = {{tableFinal(b, 1), halfNumbered(sheet)}, {tableFinal(b, 2), halfNumbered(sheet)}};
            repechageFinals = {{shifted(df::kFights[df::kRepechageFinalFight], r), halfNumbered(sheet)}};
            bronzes = {{shifted(df::kFights[df::kBronzeFight], r), halfNumbered(sheet)}};
        } else {
            tableFinals = {{tableFinal(b, 1), Half::First}, {tableFinal(b, 2), Half::Second}};
            repechageFinals = {{zr::kRepechageFinals[0], Half::First}, {zr::kRepechageFinals[1], Half::Second}};
            bronzes = {{zr::kBronzeFights[0], Half::First}, {zr::kBronzeFights[1], Half::Second}};
        }
        const zr::Fight sheetFinal{arbre::nodeRecord(b, 5, 1), arbre::nodeRecord(b, 5, 2), arbre::winnerRecord(b)};
        switch (table) {
        case Table::TableFinalsFirst:
            fights += tableFinals + repechageFinals;
            break;
        case Table::RepechageFinalsFirst:
            fights += repechageFinals + tableFinals;
            break;
        case Table::Bronze:
            fights += bronzes;
            break;
        case Table::Finals:
            // The one final of a sheet of up to 64 is every box's.
            fights.append({sheetFinal, twoSheets ? halfNumbered(sheet) : Half::Both});
            break;
        }
    }
    if (twoSheets && table == Table::Finals)
        fights.append({{arbre::winnerRecord(arbre::base(1)), arbre::winnerRecord(arbre::base(2)),
                        common::tirage_format::kFinalRecord},
                       Half::Both});
    return fights;
}

// Whether a draw has a second sheet, from its count; nothing after noting
// why the count could not be read.
std::optional<bool> twoSheetsOf(FightOrderContext& context, const FightOrderDraw& draw)
{
    auto count = draw.competitorCount();
    if (!count) {
        context.noteProblem(count.error());
        return std::nullopt;
    }
    return count.value() >= kTwoSheets;
}

// A box of the mat with the draw it names open.
struct BoxDraw {
    QString box;  // as typed
    QString code;
    FightOrderDraw* draw = nullptr;
    Half half = Half::Both;
    bool twoSheets = false;
};

// The draw a box names, open; nothing for a blank box, a draw that cannot be
// opened or one whose count cannot be read (noted).
std::optional<BoxDraw> openBox(FightOrderContext& context, const QString& box)
{
    const QString code = codeOf(box);
    if (code.isEmpty())
        return std::nullopt;
    FightOrderDraw* draw = context.openDraw(box, drawFile(code, of::kDrawExtension));
    if (!draw)
        return std::nullopt;
    const std::optional<bool> twoSheets = twoSheetsOf(context, *draw);
    if (!twoSheets)
        return std::nullopt;
    return BoxDraw{box, code, draw, halfOf(box), *twoSheets};
}

// Notes what a fight of the box left out waits for, a place of it blank.
void noteWaiting(FightOrderContext& context, const BoxDraw& box, const zr::Fight& fight)
{
    WaitingFights waiting([&context, &box](int n) { return readRecord(context, *box.draw, n); }, box.twoSheets);
    context.waiting(box.box, waiting.whyWaiting(fight.first, fight.second));
}

struct Fighters {
    Enreg_Tirage first;
    Enreg_Tirage second;
};

// Whether the order can name both sides of a fight: each holds a fighter
// (or a fight number renumbering wrote there) or is the place of the
// winner of a fight listed before it in this run. A fight with a side it
// cannot name is left out: it waits for something, or will never be fought.
bool bothNamed(const FightOrderContext& context, const BoxDraw& box, const zr::Fight& fight, const Fighters& fighters)
{
    const auto named = [&](int record, const Enreg_Tirage& fighter) {
        return fighter.isNamed() || context.fightInto(box.code, record).has_value();
    };
    return named(fight.first, fighters.first) && named(fight.second, fighters.second);
}

enum class Read { Fighters, Unnamed, Failed };

// Reads the records of a fight's two fighters, the first before the second.
// With `namedOnly`, a record that holds no competitor leaves the fight out
// (the second is not read after an unnamed first). A record that cannot be
// read is noted.
Read readFighters(FightOrderContext& context, const FightOrderDraw& draw, int first, int second, bool namedOnly,
                  Fighters& fighters)
{
    const std::optional<Enreg_Tirage> a = readRecord(context, draw, first);
    if (!a)
        return Read::Failed;
    if (namedOnly && !a->isNamed())
        return Read::Unnamed;
    const std::optional<Enreg_Tirage> b = readRecord(context, draw, second);
    if (!b)
        return Read::Failed;
    if (namedOnly && !b->isNamed())
        return Read::Unnamed;
    fighters = {*a, *b};
    return Read::Fighters;
}

// How a phase lists its fights: the mat's colour, the extension of the file
// named beside each fighter, what stands for a fighter without a code, and
// the name column of a fighter not known yet.
struct Listing {
    QString colour;
    const char* extension;
    QString blankCode;
    QString winnerOf;
};

Listing listingOf(const MatBoxes& mat, const char* extension, const char* blankCode)
{
    return {colourOf(mat), extension, QString::fromLatin1(blankCode), mat.winnerOf};
}

// The fighter line's start for the fighter in `record`: as stored, or, for a
// fighter not known yet, whose winner he will be when a fight listed before
// feeds his record (its number alone when the words do not fit the name).
QString fighterText(const FightOrderContext& context, const BoxDraw& box, const Listing& listing, int record,
                    const Enreg_Tirage& fighter)
{
    QString nom = fighter.Nom;
    if (!fighter.isNamed()) {
        if (const std::optional<double> feeding = context.fightInto(box.code, record)) {
            const QString number = FightOrderText::numberText(*feeding);
            nom = listing.winnerOf.arg(number);
            if (nom.size() > of::kNomWidth)
                nom = number;
        }
    }
    return FightOrderText::fighterText(fighter.Code, nom, listing.blankCode);
}

// Fight n of a box (its fighters' records and its winner's): its number
// line, then its first fighter in the mat's colour and its second in white.
void listFight(FightOrderContext& context, FightOrderText& out, double n, const BoxDraw& box, const Listing& listing,
               const zr::Fight& fight, const Fighters& fighters)
{
    const QString name = drawFile(box.code, listing.extension);
    out.numberLine(n, context.label(box.code));
    out.fighterLine(fighterText(context, box, listing, fight.first, fighters.first), listing.colour, fight.first, name);
    out.fighterLine(fighterText(context, box, listing, fight.second, fighters.second), QString::fromLatin1(of::kWhite),
                    fight.second, name);
    context.numbered(box.code, fight.winner, n);
}

// The family of fixed-table writers: for each box, the fights of its draw's
// table that its half selects whose two records both hold a competitor.
double fixedTable(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n, Table table)
{
    const Listing listing = listingOf(mat, of::kDrawExtension, "");
    for (const QString& name : mat.gCatTapis) {
        const std::optional<BoxDraw> box = openBox(context, name);
        if (!box)
            continue;
        for (const TableFight& entry : tableOf(table, box->twoSheets)) {
            if (box->half != Half::Both && entry.half != Half::Both && entry.half != box->half)
                continue;
            const std::optional<bool> done = decided(context, *box->draw, entry.fight.winner);
            if (!done)
                break;
            if (*done)
                continue;
            Fighters fighters;
            const Read read = readFighters(context, *box->draw, entry.fight.first, entry.fight.second, true, fighters);
            if (read == Read::Failed)
                break;
            if (read == Read::Unnamed) {
                noteWaiting(context, *box, entry.fight);
                continue;
            }
            n += 1;
            listFight(context, out, n, *box, listing, entry.fight, fighters);
            if (mat.renumber)
                writeNumber(context, *box->draw, entry.fight.winner, numberedWinner(fighters.first, n, true));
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
    const Listing listing = listingOf(mat, of::kDrawExtension, of::kBlankCodeEliminations);
    for (int level = 1; level <= kLastEliminationLevel; ++level) {
        const int s = 1 << level;
        for (int k = 0; k < MatBoxes::kBoxes; ++k) {
            const std::optional<BoxDraw> box = openBox(context, mat.gCatTapis[k]);
            if (!box)
                continue;
            QList<int> bases;
            bool firstHalfOnly = false;
            bool secondHalfOnly = false;
            if (!box->twoSheets) {
                bases = {arbre::base(1)};
                firstHalfOnly = box->half == Half::First;
                secondHalfOnly = box->half == Half::Second;
            } else if (box->half == Half::First) {
                bases = {arbre::base(1)};
            } else if (box->half == Half::Second) {
                bases = {arbre::base(2)};
            } else {
                bases = {arbre::base(1), arbre::base(2)};
            }
            bool failed = false;
            for (int base : bases) {
                for (int p = s / 2; p <= arbre::kLastTreeOffset && !failed; p += 2 * s) {
                    if ((firstHalfOnly && p > arbre::kWinnerOffset) || (secondHalfOnly && p <= arbre::kWinnerOffset))
                        continue;
                    const int first = base + p;
                    const int winner = first + s / 2;
                    const std::optional<bool> done = decided(context, *box->draw, winner);
                    if (!done) {
                        failed = true;
                        break;
                    }
                    if (*done)
                        continue;
                    Fighters fighters;
                    const zr::Fight fight{first, first + s, winner};
                    const Read read = readFighters(context, *box->draw, first, first + s, false, fighters);
                    if (read == Read::Failed) {
                        failed = true;
                        break;
                    }
                    if (!bothNamed(context, *box, fight, fighters)) {
                        noteWaiting(context, *box, fight);
                        continue;
                    }
                    n += 1;
                    listFight(context, out, n, *box, listing, fight, fighters);
                    if (mat.renumber)
                        writeNumber(context, *box->draw, winner, numberedWinner(fighters.second, n, false));
                }
            }
        }
    }
    return n;
}

double Ordre_Repechages(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n)
{
    const Listing listing = listingOf(mat, of::kDrawExtensionRepechages, of::kBlankCodeRepechages);
    for (int level = 1; level <= kMostLadderLevels; ++level) {
        for (int k = 0; k < MatBoxes::kBoxes; ++k) {
            const std::optional<BoxDraw> box = openBox(context, mat.gCatTapis[k]);
            if (!box)
                continue;
            for (const LadderFight& ladder : ladderFights(level, box->twoSheets)) {
                if (box->half != Half::Both && halfNumbered(ladder.half) != box->half)
                    continue;
                const zr::Fight& fight = ladder.fight;
                const std::optional<bool> done = decided(context, *box->draw, fight.winner);
                if (!done)
                    break;
                if (*done)
                    continue;
                Fighters fighters;
                const Read read = readFighters(context, *box->draw, fight.first, fight.second, false, fighters);
                if (read == Read::Failed)
                    break;
                if (!bothNamed(context, *box, fight, fighters)) {
                    noteWaiting(context, *box, fight);
                    continue;
                }
                n += 1;
                listFight(context, out, n, *box, listing, fight, fighters);
            }
        }
    }
    return n;
}

double Ordre_Finales_Tableaux(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n,
                              TableOrder order)
{
    return fixedTable(context, mat, out, n,
                      order == TableOrder::TableFinalsFirst ? Table::TableFinalsFirst : Table::RepechageFinalsFirst);
}

double Ordre_Bronze(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n)
{
    return fixedTable(context, mat, out, n, Table::Bronze);
}

double Ordre_Finales(FightOrderContext& context, const MatBoxes& mat, FightOrderText& out, double n)
{
    return fixedTable(context, mat, out, n, Table::Finals);
}

}  // namespace imprevo
