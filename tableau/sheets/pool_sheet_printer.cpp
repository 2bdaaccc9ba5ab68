#include "tableau/sheets/pool_sheet_printer.h"

#include "common/print/title_line.h"
#include "platform/vb_conversions.h"
#include "tableau/bracket/bracket_labels.h"
#include "common/print/sheet_fit.h"
#include "tableau/sheets/sheet_records.h"

#include <QList>

#include <algorithm>
#include <limits>
#include <utility>

namespace tableau {

namespace {

using platform::LineShape;
using platform::PrintEnd;

constexpr double kTopPool = 25;
constexpr double kRight = 250;  // right edge of the grid frame
constexpr double kColumn = 10;
// Where the name and the grade columns start and the grade ends, in mm.
constexpr double kNameX = 45;
constexpr double kClubX = 120;
constexpr double kGradeX = 190;
constexpr double kGradeEnd = 200;
// A score starts this far inside its cell, clear of the cell's line.
constexpr double kScoreIndent = 1;
// From the block's top to the foot of its lowest frame (final and bronze)
// or of its lowest line (the empty bracket), in mm; the block's top stands
// this far below the last pool.
constexpr double kFightsHeight = 60;
constexpr double kBracketHeight = 46;
constexpr double kFinalBlockGap = 10;
constexpr double kSmallestGap = 2;
// Where the final block's ranking lines start and its frame's right edge.
constexpr double kRankingX = 192;
constexpr double kRankingRight = 260;
// The length of a fight's winner line, in mm.
constexpr double kWinnerLine = 80;

// The grid frame's right edge: the design's, moved right as far as a pool of
// five or six members needs to keep its cells clear of the grade.
double gridRight(int members)
{
    return std::max(kRight, kGradeEnd + kColumn * (members + 1));
}

}  // namespace

void PoolSheetPrinter::Entete_Resultats()
{
    if (!input_.titre)
        return;
    canvas_.setFontName(QStringLiteral("Arial"));
    canvas_.setFontSize(14);
    canvas_.print();
    const bool equipe = input_.teamClass;
    const PoolSheetTexts& texts = input_.texts;
    // A team class is named too: an age group's team classes share their
    // label, and the caption tells them apart ("EQU 9").
    QString ligne3 = texts.categorie + input_.poidsCategorie;
    QString ligne4 = texts.equipes + platform::vb::Str(count_);
    if (!equipe) {
        if (count_ > 64)
            ligne3 += QString(17, QLatin1Char(' ')) + texts.numero;
        ligne4 = texts.judokas + platform::vb::Str(count_);
    }
    struct Line {
        QString text;
        double size;
        bool italic;
    };
    const Line lines[5] = {{input_.titre->titre, 24, false},
                           {input_.titre->dateLieu, 14, false},
                           {ligne3, 16, true},
                           {ligne4, 14, false},
                           {QStringLiteral("  "), 12, true}};
    for (const Line& line : lines) {
        canvas_.setFontSize(line.size);
        // Italic, once on, stays on for the rest of the job.
        if (line.italic)
            canvas_.setItalic(true);
        // A title wider than the page prints whole, smaller or on two lines
        // in its line's height.
        common::TitleLine::printCentred(canvas_, line.text, canvas_.scaleWidth() / 2, canvas_.scaleWidth());
    }
}

PrintOutcome PoolSheetPrinter::print()
{
    PrintOutcome outcome;
    for (const PoolSheetPool& p : input_.pools)
        count_ += int(p.members.size());
    outcome.count = count_;

    canvas_.setScaleMode(platform::ScaleMode::Millimetres);
    canvas_.setOrientation(platform::PageOrientation::Landscape);
    canvas_.setFontSize(12);
    Entete_Resultats();
    canvas_.setFillStyle(platform::FillStyle::Transparent);
    canvas_.setCurrentY(kTopPool);

    int onPage = 0;
    int pools = 0;
    for (const PoolSheetPool& p : input_.pools) {
        if (p.members.size() > kMaxMembres) {
            outcome.fail({platform::ErrorKind::Invalid, input_.texts.tropGrande.arg(p.numero.trimmed())});
            continue;
        }
        if (onPage == 2) {
            canvas_.newPage();
            canvas_.setFontSize(12);
            Entete_Resultats();
            canvas_.setCurrentY(kTopPool);
            onPage = 0;
        }
        pool(platform::vb::ValInRange(p.numero, 0, std::numeric_limits<int>::max()).value_or(0), p);
        ++onPage;
        ++pools;
    }
    if (input_.pools.size() == 2 && pools == 2)
        finalBlock();
    outcome.document = canvas_.endDoc();
    return outcome;
}

void PoolSheetPrinter::pool(int number, const PoolSheetPool& p)
{
    canvas_.setFontSize(12);
    canvas_.setCurrentX(0);
    canvas_.print(input_.texts.poule + platform::vb::Str(number));
    canvas_.print();

    const auto at = [this](double x, double y, const QString& text) {
        canvas_.setCurrentX(x);
        canvas_.setCurrentY(y);
        canvas_.print(text);
    };
    const int n = int(p.members.size());
    // A team class prints each member's encounters won in a column of its
    // own before the bouts won and points, under headings.
    const int totals = input_.teamClass ? 2 : 1;
    const double right = gridRight(n + totals - 1);
    const double scoresRight = right - kColumn * (totals - 1);
    const double top = canvas_.currentY();
    if (input_.teamClass) {
        canvas_.setFontSize(6);
        const auto heading = [this, top](double cellRight, const QString& text) {
            canvas_.setCurrentX(cellRight - kColumn / 2 - canvas_.textWidth(text) / 2);
            canvas_.setCurrentY(top - 4);
            canvas_.print(text);
        };
        heading(scoresRight, input_.texts.rencontres);
        heading(right, input_.texts.combatsPoints);
    }
    const double m = platform::vb::Val(p.lastPlace);
    double r = top;
    // Each row's top and bottom line: a row with scores is taller.
    QList<std::pair<double, double>> rows;
    for (int i = 0; i < n; ++i) {
        const PoolMember& c = p.members[i];
        ++printed_;
        canvas_.setFontSize(12);
        at(20, r + 1, c.ir.left(3));
        at(30, r + 1, c.ligue.left(4));
        // The whole name while it fits before the club.
        at(kNameX, r + 1,
           rightTrimmed(fittedName(c.nom, [this](const QString& t) { return canvas_.textWidth(t); }, kClubX - kNameX - 1)));
        at(kClubX, r + 1, c.club.left(20));
        at(kGradeX, r + 1, c.grade.left(2));
        canvas_.setFontSize(8);
        at(right - 9, r + 1, c.vict.trimmed().left(2) + QLatin1Char('/') + c.pts.trimmed().left(3));
        if (input_.teamClass)
            at(scoresRight - kColumn / 2 - canvas_.textWidth(c.rencontres.left(2)) / 2, r + 1, c.rencontres.left(2));
        canvas_.setFontSize(12);
        at(right + 1, r + 1, c.classement.left(2));
        if (i < p.bouts.size()) {
            canvas_.setFontSize(8);
            for (const PoolSheetBout& bout : p.bouts[i])
                at(scoresRight - 2 * kColumn - kColumn * m + kColumn * platform::vb::Val(bout.adversaire) + kScoreIndent, r + 1,
                   bout.score);
        }
        canvas_.setFontSize(12);
        canvas_.print();
        const double b = canvas_.currentY();
        canvas_.line(QPointF(19, top - 1), QPointF(right, b - 1), LineShape::Box);
        rows.append({r - 1, b - 1});
        r = b;
    }
    for (int c = 1; c <= n + totals; ++c)
        canvas_.line(QPointF(right - kColumn * c, top - 1), QPointF(right, r - 1), LineShape::Box);
    for (int i = 0; i < n; ++i) {
        const int j = n - i;
        canvas_.line(QPointF(scoresRight - kColumn * j, rows[i].first),
                     QPointF(scoresRight - kColumn - kColumn * j, rows[i].second), LineShape::FilledBox);
    }
    canvas_.setFontSize(12);
    canvas_.print();
    if (!p.fightOrder.isEmpty())
        canvas_.print(QLatin1Char(' ') + input_.texts.ordre + p.fightOrder);
    // Places no rank stands on yet: the sheet says so, and who stands there,
    // smaller rather than past the page's edge.
    for (const PoolLevelPlaces& level : p.level) {
        common::sheet_fit::print(canvas_, 0, canvas_.currentY(),
                         QLatin1Char(' ')
                             + input_.texts.egalite.arg(level.first).arg(level.last).arg(level.names.join(QStringLiteral(", "))),
                         canvas_.scaleWidth());
    }
    canvas_.print();
}

void PoolSheetPrinter::bracket(double x, double y, double height)
{
    canvas_.lineRelative(QPointF(x, y), QPointF(80, 0));
    canvas_.lineToRelative(QPointF(0, height));
    canvas_.lineToRelative(QPointF(-80, 0));
}

void PoolSheetPrinter::finalist(const std::optional<PoolFinalist>& f, double y)
{
    if (!f)
        return;
    canvas_.setCurrentX(19);
    canvas_.setCurrentY(y);
    canvas_.print(f->ir, PrintEnd::Adjacent);
    canvas_.setCurrentX(31);
    canvas_.print(f->nom);
}

void PoolSheetPrinter::fight(const std::optional<PoolFinalist>& first, const std::optional<PoolFinalist>& second,
                             const std::optional<QString>& winner, const std::optional<QString>& score, double y)
{
    finalist(first, y + 10);
    finalist(second, y + 20);
    bracket(19, y + 16, 10);
    canvas_.lineRelative(QPointF(99, y + 21), QPointF(kWinnerLine, 0));
    if (winner) {
        canvas_.setCurrentX(102);
        canvas_.setCurrentY(y + 15);
        canvas_.print(*winner);
    }
    // Under the winner's line, inside the fight's frame.
    if (score)
        common::sheet_fit::print(canvas_, 102, y + 22, *score, kWinnerLine - 3);
}

void PoolSheetPrinter::finalBlock()
{
    const PoolSheetFinalBlock& f = input_.finale;
    const bool fights = f.held || printed_ == 4 || printed_ == 5;
    if (!fights && printed_ != 6)
        return;
    // Below the last pool; closer to it when the page would cut the block,
    // on the next page when even that leaves no room.
    const double height = fights ? kFightsHeight : kBracketHeight;
    double y = canvas_.currentY() + kFinalBlockGap;
    if (y + height > canvas_.scaleHeight()) {
        y = canvas_.scaleHeight() - height;
        if (y < canvas_.currentY() + kSmallestGap) {
            canvas_.newPage();
            canvas_.setFontSize(12);
            Entete_Resultats();
            y = kTopPool + kFinalBlockGap;
        }
    }
    const auto at = [this](double x, double ty, const QString& text) {
        canvas_.setCurrentX(x);
        canvas_.setCurrentY(ty);
        canvas_.print(text);
    };
    if (!fights) {
        bracket(19, y + 16, 10);
        bracket(19, y + 36, 10);
        bracket(99, y + 21, 20);
        canvas_.lineRelative(QPointF(179, y + 31), QPointF(80, 0));
        return;
    }
    fight(f.final1, f.final2, f.finalWinner, f.finalScore, y);
    fight(f.bronze1, f.bronze2, f.bronzeWinner, f.bronzeScore, y + 30);
    if (f.hasResults) {
        // A long name and its code print smaller rather than across the
        // ranking's frame.
        for (int i = 0; i < 3; ++i) {
            if (f.places[i])
                common::sheet_fit::print(canvas_, kRankingX, y + 15 + 10 * (i + 1),
                                 platform::vb::Str(i + 1) + QStringLiteral(" - ") + f.places[i]->nom + QLatin1Char(' ')
                                     + f.places[i]->ir,
                                 kRankingRight - kRankingX - kScoreIndent);
        }
        if (f.unfinished)
            common::sheet_fit::print(canvas_, kRankingX, y + 15 + 10 * 4, input_.texts.unfinished,
                             kRankingRight - kRankingX - kScoreIndent);
    }
    if (f.pending)
        common::sheet_fit::print(canvas_, kRankingX, y + 15 + 10, input_.texts.pending,
                                 kRankingRight - kRankingX - kScoreIndent);
    at(19, y + 1, input_.texts.finale);
    at(19, y + 31.1, input_.texts.bronze);
    canvas_.line(QPointF(180, y + 5), QPointF(15, y + 30), LineShape::Box);
    canvas_.line(QPointF(180, y + 35), QPointF(15, y + 60), LineShape::Box);
    canvas_.line(QPointF(kRankingRight, y + 20), QPointF(190, y + 60), LineShape::Box);
}

}  // namespace tableau
