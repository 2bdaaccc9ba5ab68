#include "tableau/sheets/lower_blocks.h"

#include "common/arbre_tableau.h"
#include "tableau/sheets/ranking_block.h"
#include "common/print/sheet_fit.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace tableau {

namespace {

using common::Enreg_Tirage;
using platform::PageCanvas;
using platform::PrintEnd;
using platform::Result;

constexpr double kEcartRep = 2;
constexpr double kLargeurRep = 10;
constexpr double kHautCourte = kEcartRep + 4;   // short box
constexpr double kHautHaute = 10 + kEcartRep;   // tall box
constexpr double kEcartPasses = 25;             // rows between the two halves' ladders
constexpr double kPiedDePageX = 5;
constexpr double kPiedDePageMarge = 5;
constexpr double kLargeurMaster = 29.5;        // an arm of the play-off block
constexpr double kLargeurLadder = kLargeurRep - 0.5;
constexpr double kLargeurFinale = 20.5;        // the final between the sheets, left of its line
constexpr double kColonneCodes = 8;             // where the ladders' codes stand, right of the first column
constexpr double kEcartTextes = 0.2;            // least space between two texts of a ladder
constexpr double kEcartPied = 0.5;              // least space between the lower blocks and the footer line

// The whole name: a long one prints smaller in its box, never cut.
QString ladderName(const Enreg_Tirage& r)
{
    return rightTrimmed(stored(r.Nom, 20));
}

// The score pair of a repechage fight, " 1000 /0001H", when the fight has a
// result (its Score1 sorts above five blanks), else nothing.
QString scorePair(const Enreg_Tirage& r)
{
    const QString s1 = stored(r.Score1, 5);
    if (s1 > QStringLiteral("     "))
        return QLatin1Char(' ') + s1 + QLatin1Char('/') + stored(r.Score2, 5);
    return {};
}

QString technique10(const Enreg_Tirage& r)
{
    return QLatin1Char(' ') + stored(r.Texte, 15).left(10);
}

// One text step of the ladders: a record, its name, maybe its code and its
// score line.
enum class CodeWhen { Never, Always, UpTo16, Over8 };

struct LadderStep {
    int group;    // 0, or G1 to G3: printed by the simple block only with the double repechage
    int after;    // printed when the count is above this (-1: always)
    int record64;     // up to 64 competitors, first half
    int recordOver64; // over 64, first sheet
    double nameX, nameRow, nameXOver64, nameRowOver64;
    CodeWhen code;
    double codeX, codeRow;
    bool score;
    double scoreX, scoreRow, scoreRowOver64;
    int limit;           // up to this count the fixed prefix stands for the scores (-1: never)
    const char* prefix;  // the fixed prefix
};

constexpr CodeWhen N = CodeWhen::Never;
constexpr std::array<LadderStep, 21> kSteps{{
    {0, 32, 129, 129, 0, 0, 0, 0, N, 0, 0, false, 0, 0, 0, -1, ""},
    {0, 16, 130, 130, 10.5, 3, 10.5, 3, CodeWhen::Always, 8, 3, true, 10.5, 5, 5, 32, "-"},
    {0, 32, 131, 131, 0, 6, 0, 6, N, 0, 0, false, 0, 0, 0, -1, ""},
    {0, -1, 132, 132, 20.5, 6, 20.5, 6, CodeWhen::UpTo16, 18, 6, true, 20.5, 8, 8, 8, "-"},
    {0, 16, 134, 133, 10.5, 9, 10.5, 9, CodeWhen::Always, 8, 9, false, 0, 0, 0, -1, ""},
    {0, -1, 136, 134, 30.5, 9, 30.5, 9, N, 0, 0, true, 30.5, 11, 11, 8, "-"},
    {0, -1, 140, 135, 20.5, 12, 20.5, 12, CodeWhen::Over8, 18, 12, false, 0, 0, 0, -1, ""},
    {0, 64, 0, 137, 30.5, 14, 30.5, 14, N, 0, 0, false, 0, 0, 0, -1, ""},
    {0, 32, 145, 139, 0, 12, 0, 12, N, 0, 0, false, 0, 0, 0, -1, ""},
    {0, 16, 146, 140, 10.5, 15, 10.5, 15, CodeWhen::Always, 8, 15, true, 10.5, 17, 17, 32, ""},
    {0, -1, 144, 136, 40.5, 15, 40.5, 13, N, 0, 0, true, 40.5, 17, 19, 4, ""},
    {0, 64, 0, 146, 40.5, 24, 40.5, 24, N, 0, 0, true, 40.5, 26, 26, -1, ""},
    {0, 64, 0, 148, 60.5, 24, 60.5, 24, N, 0, 0, true, 60.5, 26, 26, -1, ""},
    {1, 32, 147, 141, 0, 18, 0, 22, N, 0, 0, false, 0, 0, 0, -1, ""},
    {1, 16, 150, 143, 10.5, 21, 10.5, 21, CodeWhen::Always, 8, 21, false, 0, 0, 0, -1, ""},
    {1, -1, 148, 142, 20.5, 18, 20.5, 18, CodeWhen::UpTo16, 18, 18, true, 20.5, 20, 20, 8, ""},
    {0, -1, 152, 144, 30.5, 21, 30.5, 21, N, 0, 0, true, 30.5, 23, 23, 8, ""},
    {0, 64, 0, 147, 30.5, 27, 30.5, 27, N, 0, 0, false, 0, 0, 0, -1, ""},
    {2, -1, 160, 138, 50.5, 21, 50.5, 19, N, 0, 0, true, 50.5, 23, 21, 8, ""},
    {2, -1, 156, 145, 20.5, 24, 20.5, 24, CodeWhen::Over8, 17, 24, false, 0, 0, 0, -1, ""},
    {3, -1, 159, 149, 40.5, 28.5, 50.5, 29.5, N, 0, 0, false, 0, 0, 0, -1, ""},
}};
constexpr int kBronzeStep = 20;            // index of the step of the bronze entrant
constexpr int kSecondHalfBronzeEntrant = 190;
constexpr int kSecondHalfOffset = 32;

// A step of the ladder texts as a pass prints it: its record and its rows.
struct PlacedStep {
    int index;
    int record;
    double ligne;  // the pass's base row
    double nameRow;
    double scoreRow;  // before it is kept under its name
};

// The steps a block prints for `count`, pass by pass, from the ladder texts'
// base row `ligne`; returns the row the passes leave (the base of the final
// block or of the right-hand ladder).
template <class Print>
double forEachStep(int count, bool groups, int decalage, double ligne, Print print)
{
    const bool over64 = count > 64;
    const int passes = count <= 32 ? 2 : 1;
    int o = 0;
    for (int pass = 1; pass <= passes; ++pass) {
        for (int i = 0; i < int(kSteps.size()); ++i) {
            const LadderStep& step = kSteps[i];
            if (count <= step.after || (step.group != 0 && !groups))
                continue;
            int record = over64 ? decalage + step.recordOver64 : step.record64 + o;
            if (!over64 && i == kBronzeStep && pass == 2)
                record = kSecondHalfBronzeEntrant;
            print(PlacedStep{i, record, ligne, ligne + (over64 ? step.nameRowOver64 : step.nameRow),
                             ligne + (over64 ? step.scoreRowOver64 : step.scoreRow)});
        }
        if (passes == 2)
            ligne += kEcartPasses;
        o = kSecondHalfOffset;
    }
    return ligne;
}

// The row of a score line: under its name, however tall the name's font is.
double scoreRowUnder(const PlacedStep& placed, double textHeight)
{
    return std::max(placed.scoreRow, placed.nameRow + textHeight);
}

// The ladder texts' base row, from the block's top.
double ladderBase(double top, int count)
{
    return top + 1 + (count <= 32 ? 0.5 : 0);
}

bool codePrinted(CodeWhen when, int count)
{
    switch (when) {
    case CodeWhen::Never: return false;
    case CodeWhen::Always: return true;
    case CodeWhen::UpTo16: return count <= 16;
    case CodeWhen::Over8: return count > 8;
    }
    return false;
}

// The right-hand ladder of a bracket of 33 to 64: record, offsets left of
// the edge and down, and whether a score line follows.
struct RightHandText {
    int record;
    double dx, dy;
    bool score;
};

constexpr std::array<RightHandText, 17> kRightHand{{
    {161, 0, 0, false},  {162, 11, 3, true},  {163, 0, 6, false},  {164, 21, 6, true},  {166, 11, 9, false},
    {168, 31, 9, true},  {172, 21, 12, false}, {177, 0, 12, false}, {178, 11, 15, true}, {176, 41, 15, true},
    {179, 0, 18, false}, {180, 21, 18, true},  {182, 11, 21, false}, {184, 31, 21, true}, {192, 51, 21, true},
    {188, 21, 24, false}, {190, 41, 29, false},
}};
constexpr double kRightHandEdge = 8.5;

// The row of a right-hand score line from base row `y`: under its name,
// however tall the name's font is.
double rightHandScoreRow(double y, const RightHandText& t, double textHeight)
{
    return std::max(y + t.dy + 2, y + t.dy + textHeight);
}

// The final between the sheets: its frame ends this far below the base row,
// its lowest text starts this far below it.
constexpr double kFinaleBas = 34;
constexpr double kFinaleDernierTexte = 29;

}  // namespace

double LowerBlocks::hautRepechage(double penRow, int count)
{
    return penRow + (count <= 32 ? 7 + 32 + 25 : 14 + 32 + 30 + 5);
}

int LowerBlocks::colonneDepart(int count, Variant variant)
{
    if (count <= 4)
        return 6;
    if (count <= 8)
        return 5;
    if (count <= 16)
        return variant == Variant::Simple ? 3 : 4;
    if (count <= 32)
        return variant == Variant::Simple ? 2 : 3;
    return 1;
}

void LowerBlocks::print(PageCanvas& canvas, const BracketSheetInput& input, int count, int decalage,
                        PrintOutcome& outcome)
{
    const BracketPrintSettings& s = input.settings;
    const double width = canvas.scaleWidth();
    if (s.master) {
        masterBlock(canvas, input.records, count, decalage, outcome);
    } else if (s.afficheRepechage) {
        if (s.tables == RepechageTables::Simple)
            ladderBlock(canvas, input, Variant::Simple, count, decalage, width, outcome);
        else if (s.tables == RepechageTables::Double)
            ladderBlock(canvas, input, Variant::Double, count, decalage, width, outcome);
    }
    if (platform::Status ranking = RankingBlock::print(canvas, input.records, count, s, input.texts); !ranking)
        outcome.fail(ranking.error());
}

void LowerBlocks::masterBlock(PageCanvas& canvas, const SheetRecords& records, int count, int decalage,
                              PrintOutcome& outcome)
{
    // Below the last first-round line of the tree and below the ranking
    // block beside it.
    constexpr double top = 183;
    canvas.line(QPointF(20, top), QPointF(50, top));
    canvas.line(QPointF(50, top), QPointF(50, top + 20));
    canvas.line(QPointF(50, top + 20), QPointF(20, top + 20));
    canvas.line(QPointF(50, top + 10), QPointF(80, top + 10));

    // Over 64 each sheet's bronze fight stands in its own repechage zone:
    // the records up to 64 have other roles there.
    const bool over64 = count > 64;
    const int upper = over64 ? decalage + 138 : 160;
    const int winner = over64 ? decalage + 148 : common::tirage_format::kSelection1Record;
    const int lower = over64 ? decalage + 149 : 192;
    struct Text {
        int record;
        double x, y;
        bool code;
    };
    const Text texts[3] = {{upper, 20, top - 3, true}, {winner, 55, top + 7, false}, {lower, 20, top + 17, true}};
    for (const Text& t : texts) {
        const Result<Enreg_Tirage> r = records.at(t.record);
        if (!r) {
            outcome.fail(r.error());
            continue;
        }
        const QString nom = stored(r.value().Nom, 20);
        common::sheet_fit::print(canvas, t.x, t.y, t.code ? stored(r.value().Code, 3) + QStringLiteral("   ") + nom : nom,
                         kLargeurMaster);
    }
}

double LowerBlocks::depth(Variant variant, int count, bool groups, double textHeight)
{
    const bool over64 = count > 64;
    const int passes = count <= 32 ? 2 : 1;
    // The skeleton's last box.
    double deepest = (passes - 1) * kEcartPasses + (over64 ? 33 : variant == Variant::Double ? 30 : 24);
    const double base = forEachStep(count, groups, 0, ladderBase(0, count), [&](const PlacedStep& placed) {
        const LadderStep& step = kSteps[std::size_t(placed.index)];
        deepest = std::max(deepest, placed.nameRow + textHeight);
        if (step.score)
            deepest = std::max(deepest, scoreRowUnder(placed, textHeight) + textHeight);
    });
    if (over64) {
        deepest = std::max({deepest, base + kFinaleBas, base + kFinaleDernierTexte + textHeight});
    } else if (count > 32) {
        for (const RightHandText& t : kRightHand) {
            deepest = std::max(deepest, base + t.dy + textHeight);
            if (t.score)
                deepest = std::max(deepest, rightHandScoreRow(base, t, textHeight) + textHeight);
        }
    }
    return deepest;
}

void LowerBlocks::ladderBlock(PageCanvas& canvas, const BracketSheetInput& input, Variant variant, int count,
                              int decalage, double width, PrintOutcome& outcome)
{
    // Below the bracket, and above the footer line whatever the size of the
    // texts: a block that would reach it starts higher.
    const double footer = canvas.scaleHeight() - kPiedDePageMarge;
    const bool groups = variant == Variant::Double || input.settings.doubleRep;
    double top = hautRepechage(canvas.currentY(), count);
    top = std::min(top, footer - kEcartPied - depth(variant, count, groups, canvas.textHeight()));
    skeleton(canvas, variant, count, top, width);
    const double y = ladderTexts(canvas, input, variant, count, decalage, top, outcome);
    if (count > 64)
        finalBetweenSheets(canvas, input.records, y, outcome);
    else if (count > 32)
        rightHandLadder(canvas, input.records, y, width, outcome);
    common::sheet_fit::print(canvas, kPiedDePageX, footer, input.texts.piedDePage, width - 2 * kPiedDePageX);
}

void LowerBlocks::skeleton(PageCanvas& canvas, Variant variant, int count, double top, double width)
{
    const bool mirrored = count > 32 && count <= 64;
    const bool over64 = count > 64;
    const auto drawBox = [&](double x, double y, double h) {
        const auto one = [&](double x0, double x1) {
            canvas.line(QPointF(x0, y), QPointF(x1, y));
            canvas.line(QPointF(x1, y), QPointF(x1, y + h));
            canvas.line(QPointF(x1, y + h), QPointF(x0, y + h));
        };
        one(x, x + kLargeurRep);
        if (mirrored)
            one(width - x, width - x - kLargeurRep);
    };

    const int passes = count <= 32 ? 2 : 1;
    const int lastShort = over64 ? 4 : 3;
    const int boxes = variant == Variant::Simple ? 1 : 2;
    std::vector<int> tall;
    if (over64)
        tall = {5, 6};
    else if (variant == Variant::Simple)
        tall = {4};
    else
        tall = {4, 5};

    double ligne = top;
    for (int pass = 1; pass <= passes; ++pass) {
        std::array<double, 7> colonne{};
        std::array<double, 7> haut{};
        const std::array<double, 7> descente{0, 1, 4, 7, 10, over64 ? 13.0 : 16.0, over64 ? 19.0 : 16.0};
        for (int i = 1; i <= 6; ++i) {
            colonne[i] = 10 * (i - 1);
            haut[i] = ligne + kEcartRep + descente[i];
        }
        for (int i = colonneDepart(count, variant); i <= lastShort; ++i) {
            for (int b = 0; b < boxes; ++b) {
                drawBox(colonne[i], haut[i], kHautCourte);
                haut[i] += 10 + kEcartRep;
            }
        }
        for (int c : tall)
            drawBox(colonne[c], haut[c], kHautHaute);
        const int last = tall.back();
        const double exitRow = haut[last] + 6;
        const double x = colonne[last];
        canvas.line(QPointF(x + 20, exitRow), QPointF(x + 10, exitRow));
        if (mirrored)
            canvas.line(QPointF(width - x - 20, exitRow), QPointF(width - x - 10, exitRow));
        ligne = exitRow + (variant == Variant::Simple ? 7 : 1);
    }
}

double LowerBlocks::ladderTexts(PageCanvas& canvas, const BracketSheetInput& input, Variant variant, int count,
                                int decalage, double top, PrintOutcome& outcome)
{
    const bool over64 = count > 64;
    const bool groups = variant == Variant::Double || input.settings.doubleRep;
    return forEachStep(count, groups, decalage, ladderBase(top, count), [&](const PlacedStep& placed) {
        const LadderStep& step = kSteps[std::size_t(placed.index)];
        const Result<Enreg_Tirage> read = input.records.at(placed.record);
        if (!read) {
            outcome.fail(read.error());
            return;
        }
        const Enreg_Tirage& r = read.value();
        const double nameX = over64 ? step.nameXOver64 : step.nameX;
        // A name of the first column keeps clear of the codes beside it.
        const double room = nameX < kColonneCodes ? kColonneCodes - nameX - kEcartTextes : kLargeurLadder;
        common::sheet_fit::print(canvas, nameX, placed.nameRow, ladderName(r), std::min(room, kLargeurLadder));
        if (codePrinted(step.code, count))
            common::sheet_fit::print(canvas, step.codeX, placed.ligne + step.codeRow,
                                     stored(r.Code, 3), nameX - step.codeX - 0.2);
        if (step.score) {
            // A fight fought prints its scores, whatever the size of the
            // class; one not fought its fixed prefix in a small class.
            QString prefix = scorePair(r);
            if (prefix.isEmpty() && count <= step.limit)
                prefix = QString::fromUtf8(step.prefix);
            common::sheet_fit::print(canvas, step.scoreX, scoreRowUnder(placed, canvas.textHeight()),
                                     prefix + technique10(r), kLargeurLadder);
        }
    });
}

void LowerBlocks::finalBetweenSheets(PageCanvas& canvas, const SheetRecords& records, double y,
                                     PrintOutcome& outcome)
{
    canvas.line(QPointF(100, y + 15), QPointF(120, y + 15));
    canvas.lineTo(QPointF(120, y + 30));
    canvas.lineTo(QPointF(100, y + 30));
    canvas.line(QPointF(120, y + 22.5), QPointF(135, y + 22.5));

    const std::pair<int, double> sheetWinners[2] = {{64, 14},
                                                    {common::Arbre_Tableau::kSecondSheetBase + 64, kFinaleDernierTexte}};
    for (const auto& [record, row] : sheetWinners) {
        const Result<Enreg_Tirage> r = records.at(record);
        if (!r) {
            outcome.fail(r.error());
            continue;
        }
        common::sheet_fit::print(canvas, 100, y + row,
                         stored(r.value().Code, 3) + QStringLiteral("    ") + stored(r.value().Nom, 20),
                         kLargeurFinale);
    }
    const Result<Enreg_Tirage> fin = records.at(common::tirage_format::kFinalRecord);
    if (!fin) {
        outcome.fail(fin.error());
    } else {
        const Enreg_Tirage& r = fin.value();
        common::sheet_fit::print(canvas, 121, y + 21, stored(r.Nom, 20), kLargeurFinale - 4);
        common::sheet_fit::print(canvas, 121, std::max(y + 23, y + 21 + canvas.textHeight()),
                         stored(r.Score1, 5) + QLatin1Char('/') + stored(r.Score2, 5) + QStringLiteral("  ")
                             + stored(r.Texte, 15),
                         kLargeurFinale - 4);
    }
    canvas.line(QPointF(98, y + 10), QPointF(138, y + kFinaleBas), platform::LineShape::Box);
}

void LowerBlocks::rightHandLadder(PageCanvas& canvas, const SheetRecords& records, double y, double width,
                                  PrintOutcome& outcome)
{
    const double edge = width - kRightHandEdge;
    for (const RightHandText& t : kRightHand) {
        const Result<Enreg_Tirage> r = records.at(t.record);
        if (!r) {
            outcome.fail(r.error());
            continue;
        }
        // The outermost column ends at the page's edge.
        const double room = std::min(kLargeurLadder, kRightHandEdge + t.dx - 1);
        common::sheet_fit::print(canvas, edge - t.dx, y + t.dy, ladderName(r.value()), room);
        if (t.score)
            common::sheet_fit::print(canvas, edge - t.dx, rightHandScoreRow(y, t, canvas.textHeight()),
                             scorePair(r.value()) + technique10(r.value()), kLargeurLadder);
    }
}

}  // namespace tableau
