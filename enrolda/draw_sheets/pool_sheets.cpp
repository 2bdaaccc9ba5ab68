#include "enrolda/draw_sheets/pool_sheets.h"

#include "common/ligne_combattant.h"
#include "common/pool_fight_order.h"
#include "enrolda/draw_sheets/draw_sheet_header.h"
#include "enrolda/draw_sheets/team_weight_classes.h"
#include "platform/vb_conversions.h"

#include <algorithm>

namespace enrolda {

namespace {

namespace ligne = common::ligne_combattant;
using platform::PrintEnd;

// Pool tables, in millimetres of a landscape page.
constexpr double kPoolTop = 25;
constexpr double kTableLeft = 19;
constexpr double kTableRight = 270;
constexpr double kGridColumn = 10;
constexpr double kLineX = 20;

struct PoolColumnPiece {
    ligne::Part part;
    double x;
};
constexpr PoolColumnPiece kColumnsPoolSheets[] = {
    {ligne::kCode, 20}, {ligne::kLigue, 30}, {ligne::kClub, 45}, {ligne::kNom, 120}, {ligne::kGrade, 190},
};

// Small categories.
constexpr double kSmallTopFew = 40;   // fewer than 6 competitors
constexpr double kSmallTopMany = 30;
constexpr int kFewLimit = 6;
constexpr double kPairingLength = 80;

// The first pool of a page starts at `top`, or below the header when the
// header (taller without repechages) reaches further down, so that no pool
// row runs through the header's lines.
void startBelowHeader(platform::PageCanvas& canvas, double top)
{
    canvas.setCurrentY(std::max(top, canvas.currentY()));
}

// Height of a pool table of n members: title, empty line, two lines and 1 mm
// a row, empty line, fight-order line, empty line.
double poolHeight(const platform::PageCanvas& canvas, qsizetype n)
{
    return (5 + 2 * n) * canvas.textHeight() + n;
}

void pairing(platform::PageCanvas& canvas, double x, double y, double height)
{
    canvas.line({x, y}, {x + kPairingLength, y});
    canvas.lineTo({x + kPairingLength, y + height});
    canvas.lineTo({x, y + height});
}

void winnerLine(platform::PageCanvas& canvas, double x, double y)
{
    canvas.line({x, y}, {x + kPairingLength, y});
}

void printAt(platform::PageCanvas& canvas, double x, double y, const QString& text, PrintEnd end = PrintEnd::NewLine)
{
    canvas.setCurrentX(x);
    canvas.setCurrentY(y);
    canvas.print(text, end);
}

// A pool of two or fewer members on a small category's sheet: its members
// written on the lines of a small bracket.
void printPair(platform::PageCanvas& canvas, const DrawSheetData& data, int number, const QStringList& members)
{
    canvas.print();
    const double y = canvas.currentY();
    if (data.nbCombattants == 4) {
        // Pool 2 stands on the lines of pool 1's second pairing.
        static constexpr double kOffsets[2][2] = {{5, 25}, {-7, 13}};
        for (int i = 0; i < members.size() && i < 2; ++i)
            printAt(canvas, kLineX, y + 1 + kOffsets[number - 1][i], members.at(i));
        if (number == 1) {
            pairing(canvas, 19, y + 11, 20);
            pairing(canvas, 19, y + 51, 20);
            pairing(canvas, 99, y + 21, 40);
            winnerLine(canvas, 179, y + 41);
        } else {
            pairing(canvas, 80, y + 41, 20);
            winnerLine(canvas, 160, y + 51);
        }
        return;
    }
    if (!members.isEmpty()) {
        printAt(canvas, kLineX, y + 32, members.at(0));
    }
    for (int i = 0; i < 3; ++i)
        canvas.print();
    const double t = canvas.textHeight();
    pairing(canvas, 99, y + t + 17, 32);
    winnerLine(canvas, 179, y + t + 33);
    pairing(canvas, 19, y + t + 33, 32);
    winnerLine(canvas, 99, y + t + 49);
    if (members.size() > 1) {
        printAt(canvas, kLineX, y + 63, members.at(1));
        for (int i = 0; i < 3; ++i)
            canvas.print();
    }
}

}  // namespace

double PoolSheets::printPoolTable(platform::PageCanvas& canvas, const DrawSheetData& data, int number,
                                  const QStringList& members, RowForm form, const QString& label)
{
    canvas.print(data.textePoule + QLatin1Char(' ') + data.texteNumero + platform::vb::Str(static_cast<long long>(number)));
    canvas.print();
    const double top = canvas.currentY();
    const int n = static_cast<int>(members.size());
    double b = top;
    double rowHeight = 0;
    for (int i = 0; i < n; ++i) {
        const double y = b;
        const QString& line = members.at(i);
        if (form == RowForm::WholeLine) {
            printAt(canvas, kLineX, y + 1, line);
        } else {
            const int last = static_cast<int>(std::size(kColumnsPoolSheets)) - 1;
            for (int k = 0; k <= last; ++k)
                printAt(canvas, kColumnsPoolSheets[k].x, y + 1, ligne::cut(line, kColumnsPoolSheets[k].part),
                        k == last ? PrintEnd::NewLine : PrintEnd::Adjacent);
        }
        canvas.print();
        b = canvas.currentY();
        canvas.line({kTableLeft, top - 1}, {kTableRight, b - 1}, platform::LineShape::Box);
        if (i == 0)
            rowHeight = b - top;
        canvas.setCurrentY(b);
    }
    if (n > 0) {
        for (int c = 1; c <= n + 1; ++c)
            canvas.line({kTableRight - kGridColumn * c, top - 1}, {kTableRight, b - 1}, platform::LineShape::Box);
        // The row of place r has its own cell, grid column r, filled.
        double yd = top - 1;
        for (int i = n; i >= 1; --i) {
            canvas.line({kTableRight - kGridColumn * i, yd}, {kTableRight - kGridColumn * (i + 1), yd + rowHeight},
                        platform::LineShape::FilledBox);
            yd += rowHeight;
        }
    }
    canvas.print();
    const QString order = common::poolFightOrderText(n);
    if (!order.isEmpty())
        canvas.print(QLatin1Char(' ') + label + order);
    canvas.print();
    return b;
}

void PoolSheets::Decoupe_Poules(platform::PageCanvas& canvas, const DrawSheetData& data, const PoolCut& pools,
                                DrawSheetContext& context)
{
    canvas.setOrientation(platform::PageOrientation::Landscape);
    canvas.setScaleMode(platform::ScaleMode::Millimetres);
    DrawSheetHeader::Entete_Feuille(canvas, data, QString());
    startBelowHeader(canvas, kPoolTop);
    canvas.setFillStyle(platform::FillStyle::Transparent);
    for (int q = 1; q <= pools.pools().size(); ++q) {
        const QStringList& members = pools.pools().at(q - 1);
        // Two pools a page: pools 3, 5, 7 ... begin a new one, and so does a
        // second pool that would run past the bottom of the page.
        const bool secondDoesNotFit = q % 2 == 0
                                      && canvas.currentY() + poolHeight(canvas, members.size()) > canvas.scaleHeight();
        if ((q > 1 && q % 2 == 1) || secondDoesNotFit) {
            canvas.newPage();
            DrawSheetHeader::Entete_Feuille(canvas, data, QString());
            startBelowHeader(canvas, kPoolTop);
        }
        printPoolTable(canvas, data, q, members, RowForm::Columns, data.texteOrdreCombats);
    }
    TeamWeightClasses::Ordre_Combats_Equipe(canvas, data, context);
}

void PoolSheets::Imprime_Petites_Poules(platform::PageCanvas& canvas, const DrawSheetData& data,
                                        const PoolCut& pools)
{
    canvas.setOrientation(platform::PageOrientation::Landscape);
    canvas.setColorMode(platform::ColorMode::Monochrome);
    canvas.setScaleMode(platform::ScaleMode::Millimetres);
    DrawSheetHeader::Entete_Feuille(canvas, data, QString());
    startBelowHeader(canvas, data.nbCombattants < kFewLimit ? kSmallTopFew : kSmallTopMany);
    for (int q = 1; q <= pools.pools().size(); ++q) {
        const QStringList& members = pools.pools().at(q - 1);
        if (members.size() > 2) {
            // The fight-order line of a small pool is headed by the pool title's text.
            const double b = printPoolTable(canvas, data, q, members, RowForm::WholeLine, data.textePoule);
            if (q == 2 && data.nbCombattants != 5) {
                pairing(canvas, 19, b + 16, 10);
                pairing(canvas, 19, b + 36, 10);
                pairing(canvas, 99, b + 21, 20);
                winnerLine(canvas, 179, b + 31);
            }
        } else {
            printPair(canvas, data, q, members);
        }
        canvas.print();
    }
}

}  // namespace enrolda
