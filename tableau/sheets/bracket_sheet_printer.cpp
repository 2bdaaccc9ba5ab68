/*
 * Prints a bracket draw on one sheet or two. print reads the competitor count from the title
 * record and sets orientation and font. Then, for each sheet, it sets base_ and runs header,
 * boxes, finalBoxes, rounds and the lower blocks, in that order. The order matters: boxes switches
 * to the 2 mm by 1/220 scale and builds geometry_ and largeurPage_; finalBoxes picks the text
 * sizes that rounds uses; rounds widens largeurPage_ and leaves the pen at penAfterRounds_ for the
 * lower blocks. Every relative record read goes through read, so a missing record is skipped and
 * its error is listed once.
 */
#include "tableau/sheets/bracket_sheet_printer.h"

#include "common/arbre_tableau.h"
#include "common/print/title_line.h"
#include "platform/vb_conversions.h"
#include "tableau/sheets/lower_blocks.h"
#include "common/print/sheet_fit.h"

#include <algorithm>
#include <cmath>

namespace tableau {

namespace {

using common::Enreg_Tirage;
using platform::PrintEnd;
using platform::Result;

// Over this count both halves of the draw share one sheet, left and right, and the page turns
// landscape.
constexpr int kDeuxCotesBracketSheetPrinter = 32;
constexpr int kDeuxFeuilles = 64;
// The offset handed to the lower blocks on every sheet after the first.
constexpr int kDecalageFeuille2 = 22;
// The x of the mat line in the header's character scale.
constexpr double kColonneTapis = 60;
constexpr double kHauteurRangees = 220;
constexpr double kEcartTrait = 0.3;       // rows between a line and the texts above and below it
constexpr double kEcartColonne = 0.5;     // units left free before the next column
constexpr double kLargeurColonne = 10;    // a later round's column

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

}  // namespace

// A code that cannot be read, or one outside 0..kMaxCompetitors, gives 0, which the geometry draws
// as a bracket of 4 or fewer. A fractional code is rounded.
int BracketSheetPrinter::countOf(const Enreg_Tirage& record193)
{
    // SheetRecords refuses a header whose count no draw holds.
    return platform::vb::ValInRange(record193.Code, 0, common::Arbre_Tableau::kMaxCompetitors,
                                    platform::vb::Fraction::Rounded)
        .value_or(0);
}

// Reads relative to the current sheet's base_. A failure is listed in outcome_ and also returned,
// so the caller can leave the entry blank.
Result<Enreg_Tirage> BracketSheetPrinter::read(int relative)
{
    Result<Enreg_Tirage> r = input_.records.at(base_ + relative);
    if (!r)
        outcome_.fail(r.error());
    return r;
}

PrintOutcome BracketSheetPrinter::print()
{
    // Each job starts with a fresh outcome, so failures from an earlier print do not carry over.
    outcome_ = PrintOutcome{};
    if (const Result<Enreg_Tirage> r = input_.records.at(common::tirage_format::kTitle1Record))
        count_ = countOf(r.value());
    else
        outcome_.fail(r.error());
    outcome_.count = count_;

    canvas_.setOrientation(count_ <= kDeuxCotesBracketSheetPrinter ? platform::PageOrientation::Portrait
                                                : platform::PageOrientation::Landscape);
    canvas_.setScaleMode(platform::ScaleMode::Characters);
    canvas_.setFontName(QStringLiteral("Arial"));
    canvas_.setFontSize(14);

    // Every sheet runs the same steps from its own base_. A page break goes only between sheets,
    // and endDoc is called even after failures, so the document is always ended.
    const int sheets = common::Arbre_Tableau::sheetCount(count_);
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        base_ = common::Arbre_Tableau::base(sheet);
        header(sheet);
        boxes();
        finalBoxes();
        rounds();
        LowerBlocks::print(canvas_, input_, count_, sheet == 1 ? 0 : kDecalageFeuille2, outcome_);
        if (sheet < sheets)
            canvas_.newPage();
    }
    outcome_.document = canvas_.endDoc();
    return outcome_;
}

void BracketSheetPrinter::header(int sheet)
{
    canvas_.setFontName(QStringLiteral("Arial"));
    canvas_.setFontSize(14);

    const bool equipe = input_.teamClass;
    const BracketSheetTexts& texts = input_.texts;
    // A team class is named too: an age group's team classes share their
    // label, and the caption tells them apart ("EQU 9").
    QString ligne3 = texts.categorie + input_.poidsCategorie;
    if (!equipe) {
        if (count_ > kDeuxFeuilles)
            ligne3 += QStringLiteral("      ") + texts.feuille
                      + (sheet == 1 ? QStringLiteral("1/2 ") : QStringLiteral("2/2"));
    }
    const QString ligne4 = (equipe ? texts.equipes : texts.judokas) + platform::vb::Str(count_);
    struct Line {
        QString text;
        double size;
    };
    const Line lines[4] = {
        {input_.titre1.trimmed(), 24}, {input_.titre2.trimmed(), 14}, {ligne3, 16}, {ligne4, 14}};

    // On a two-sided sheet the titles start one blank line lower.
    if (count_ > kDeuxCotesBracketSheetPrinter)
        canvas_.print();
    for (int i = 0; i < 4; ++i) {
        canvas_.setFontSize(lines[i].size);
        if (i == 2)
            canvas_.setItalic(true);
        // A title wider than the page prints whole, smaller or on two lines
        // in its line's height, still centred.
        common::TitleLine::printCentred(canvas_, lines[i].text, canvas_.scaleWidth() / 2, canvas_.scaleWidth());
    }

    // The mat line: on the first sheet 5 inches from the left edge; the
    // second sheet's header is laid out in the bracket's scale.
    if (const Result<Enreg_Tirage> mat = input_.records.at(common::tirage_format::kMatRecord); !mat) {
        outcome_.fail(mat.error());
    } else if (platform::vb::Val(mat.value().Code) != 0) {
        canvas_.setCurrentX(kColonneTapis);
        canvas_.print(input_.texts.tapis + stored(mat.value().Code, 3));
    }
}

void BracketSheetPrinter::boxes()
{
    canvas_.setFontSize(9);
    // Switching to millimetres reads the printable width in mm. Halving it below makes the x unit
    // 2 mm, and the 220-row height gives BracketGeometry its y rows.
    canvas_.setScaleMode(platform::ScaleMode::Millimetres);
    const double millimetres = canvas_.scaleWidth();
    canvas_.setScaleHeight(kHauteurRangees);
    canvas_.setScaleWidth(millimetres / 2);
    canvas_.setFontTransparent(false);
    canvas_.setItalic(false);

    const BracketPrintSettings& s = input_.settings;
    // Built per sheet only after the scale change, because largeurPage_ and every later step
    // depend on it.
    geometry_ = BracketGeometry::make(count_, s.afficheRepechage, s.doubleRep);
    largeurPage_ = canvas_.scaleWidth();
    const double hg = geometry_.HautGrille;
    const double lp = largeurPage_;

    struct Level {
        bool drawn;
        int firstTop, step, tops;
        double height, x0, x1, rightX0;
    };
    const int n = count_;
    // One row per column from the first round to the final: whether it is drawn, first box top,
    // step between tops, box count, box height, left x, right x and the mirrored left x. A level
    // whose earlier level is not drawn starts at x 13 instead of at that column. For example,
    // level 2 draws 8 boxes, each 8 rows high, with tops at rows 3, 19, ..., 115.
    const Level levels[5] = {
        {n > 16, 1, 8, 16, 4, 0, 25, 0},
        {n > 8, 3, 16, 8, 8, n > 16 ? 25.0 : 13.0, 35, 25},
        {n > 4, 7, 32, 4, 16, n > 8 ? 35.0 : 13.0, 45, 35},
        {true, 15, 64, 2, 32, n > 4 ? 45.0 : 13.0, 55, 45},
        {true, 31, 0, 1, 64, 55, 65, 55},
    };
    // Draws three sides only (top, right and bottom), leaving the box open on its x0 side. t and h
    // are counted in rows below HautGrille.
    const auto box = [this, hg](double x0, double x1, double t, double h) {
        canvas_.line(QPointF(x0, hg + t), QPointF(x1, hg + t));
        canvas_.line(QPointF(x1, hg + t), QPointF(x1, hg + t + h));
        canvas_.line(QPointF(x1, hg + t + h), QPointF(x0, hg + t + h));
    };
    for (const Level& level : levels) {
        if (!level.drawn)
            continue;
        for (int k = 0; k < level.tops; ++k) {
            const double t = level.firstTop + k * level.step;
            box(level.x0, level.x1, t, level.height);
            // On a two-sided sheet the same box is mirrored in from the right edge of the page.
            if (n > kDeuxCotesBracketSheetPrinter)
                box(lp - level.rightX0, lp - level.x1, t, level.height);
        }
    }
}

void BracketSheetPrinter::finalBoxes()
{
    const double hg = geometry_.HautGrille;
    const double lp = largeurPage_;
    using platform::LineShape;
    // The lower blocks keep their size; a later round of a two-sided sheet
    // prints its score and technique smaller, so that its three lines fit
    // between its entries.
    if (count_ > kDeuxCotesBracketSheetPrinter) {
        tailleTexte_ = 6.5;
        tailleScore_ = 5;
        tailleBlocs_ = 5.5;
    } else if (count_ > 8) {
        tailleTexte_ = 7;
        tailleScore_ = 6;
        tailleBlocs_ = 5;
    } else {
        tailleTexte_ = 9;
        tailleScore_ = 9;
        tailleBlocs_ = 8;
    }
    // The two finalists' boxes stand at rows 62 to 66, one on each side; the winner's box below
    // them is sized to the name.
    if (count_ > kDeuxCotesBracketSheetPrinter) {
        canvas_.line(QPointF(55, hg + 62), QPointF(65, hg + 66), LineShape::Box);
        canvas_.line(QPointF(lp - 65, hg + 62), QPointF(lp - 55, hg + 66), LineShape::Box);
        if (const Result<Enreg_Tirage> winner = read(common::Arbre_Tableau::kWinnerOffset)) {
            // Around the whole name, at the size sheetWinner prints it.
            const QString nom = rightTrimmed(stored(winner.value().Nom, 20));
            const double own = canvas_.font().size;
            canvas_.setBold(false);
            canvas_.setFontSize(tailleTexte_);
            // Uses the same start size and room as sheetWinner. Its centre, (largeurPage_ -
            // kMargeDroite) / 2, equals lp / 2 here because rounds adds the margin only later. The
            // box then spans the name plus 2 units on each side.
            canvas_.setFontSize(common::sheet_fit::sizeFor(canvas_, nom, winnerRoom(lp / 2)));
            const double w = canvas_.textWidth(nom);
            canvas_.setFontSize(own);
            canvas_.lineRelative(QPointF(lp / 2 - w / 2 - 2, hg + 69), QPointF(w + 4, 4), LineShape::Box);
        }
    }
    canvas_.setFontTransparent(false);
}

// Example: a centre of 74 with the last column's entries at 56 gives 2 * (74 - 56 - 10) - 0.5 =
// 15.5 units.
double BracketSheetPrinter::winnerRoom(double centre) const
{
    // Between the two finalists' columns; the result line, lower than
    // their techniques, may run under both.
    return 2 * (centre - entryX(BracketGeometry::kNiveaux) - kLargeurColonne) - kEcartColonne;
}

// Small brackets start their later rounds further left than ColonneGauche. With 16 or fewer, round
// 2 starts at 2; with 8 or fewer, rounds 3 and 4 start at 22 and 42. Otherwise an entry starts one
// unit right of its column, e.g. level 3 at 35 + 1 = 36.
double BracketSheetPrinter::entryX(int level) const
{
    if (count_ <= 16 && level == 2)
        return 2;
    if (count_ <= 8 && level == 3)
        return 22;
    if (count_ <= 8 && level == 4)
        return 42;
    return geometry_.ColonneGauche[level] + 1;
}

void BracketSheetPrinter::rounds()
{
    // Widened here for the right side's entries. columnEnd, rightEntry and sheetWinner subtract
    // the margin again wherever they need the printable edge.
    largeurPage_ += BracketGeometry::kMargeDroite;
    const BracketGeometry& g = geometry_;
    // By default the winner's box runs from 65 to 75; laterLevelEntry widens it for a long name.
    // laterLevelEntry and sheetWinner move the pen height whenever they print a winner.
    winnerBoxRight_ = 75;
    penAfterRounds_ = g.HautGrille + 63.5;
    for (int level = g.NiveauDepart; level <= BracketGeometry::kNiveaux; ++level) {
        const bool first = level == g.NiveauDepart;
        // The cursor walks record slots while the rows walk the tree in step. On a one-sided
        // sheet, level 1 reads slots 2, 6, ..., 126 at rows 1, 5, ..., 125. Level 6 reads slot 64
        // (32 when two-sided) at its single row, 66.
        int cursor = g.NoeudDebut[level];
        for (int row = g.LigneDebut[level]; row <= BracketGeometry::kDerniereLigne; row += g.PasLigne[level]) {
            canvas_.setFontSize(tailleTexte_);
            // Unnamed or unreadable slots stay blank. The first printed level shows the whole
            // entry; later levels show the result lines.
            if (const Result<Enreg_Tirage> left = read(cursor); left && left.value().isNamed()) {
                if (first)
                    firstLevelEntry(left.value(), level, row);
                else
                    laterLevelEntry(left.value(), level, row);
            }
            // The right half sits kSlotsPerSheet slots further on and is printed whatever the left
            // slot held.
            if (count_ > kDeuxCotesBracketSheetPrinter)
                rightEntry(level, row, cursor + common::Arbre_Tableau::kSlotsPerSheet);
            cursor += g.PasNoeud[level];
        }
    }
    // Drawn only after the loop, once winnerBoxRight_ holds its final value.
    if (count_ <= kDeuxCotesBracketSheetPrinter) {
        // At least its usual width, and around the whole name of a winner
        // printed in it: a long name ran out of the box.
        canvas_.line(QPointF(65, g.HautGrille + 62), QPointF(winnerBoxRight_, g.HautGrille + 66),
                     platform::LineShape::Box);
    }
    // Leaves the block size and the pen height in place for LowerBlocks::print, which prints next.
    canvas_.setFontSize(tailleBlocs_);
    canvas_.setCurrentY(penAfterRounds_);
}

QString BracketSheetPrinter::scoreText(const Enreg_Tirage& r)
{
    const QString s1 = rightTrimmed(stored(r.Score1, 5));
    const QString s2 = rightTrimmed(stored(r.Score2, 5));
    // With no second score, the first score is trimmed. With one, the first score keeps its stored
    // five characters before the slash.
    return s2.isEmpty() ? s1 : stored(r.Score1, 5) + QLatin1Char('/') + s2;
}

// The result depends on the current font, so callers set the size first; the name's bottom stays
// kEcartTrait above the row's line.
double BracketSheetPrinter::nameTop(int row) const
{
    return geometry_.HautGrille + row - kEcartTrait - canvas_.textHeight();
}

double BracketSheetPrinter::columnEnd(int level) const
{
    // The final column runs 10 units on a two-sided sheet and reaches the printable right edge on
    // a one-sided one. Any other column ends where the next round's entries begin.
    if (level == BracketGeometry::kNiveaux)
        return count_ > kDeuxCotesBracketSheetPrinter ? entryX(level) + kLargeurColonne : largeurPage_ - BracketGeometry::kMargeDroite;
    return entryX(level + 1);
}

void BracketSheetPrinter::firstLevelEntry(const Enreg_Tirage& r, int level, int row)
{
    // Grade, code, club and name one after the other from the left edge to
    // the next round's column, smaller when they would run into each other.
    canvas_.setFontSize(input_.settings.master ? tailleTexte_ + 2 : tailleTexte_ - 1);
    const QStringList parts{stored(r.Grade, 2).trimmed(), stored(r.Code, 3).trimmed(),
                            rightTrimmed(stored(r.Club, 15)), rightTrimmed(stored(r.Nom, 20))};
    lineOfParts(parts, 0, columnEnd(level) - kEcartColonne, row);
}

// Fits the whole line, gaps included, at one size, then places each non-empty part by its measured
// width. The caller's font size is restored afterwards.
void BracketSheetPrinter::lineOfParts(const QStringList& parts, double from, double to, int row)
{
    const double own = canvas_.font().size;
    const QString whole = parts.join(QStringLiteral("   "));
    canvas_.setFontSize(common::sheet_fit::sizeFor(canvas_, whole, to - from));
    const double y = nameTop(row);
    const double gap = canvas_.textWidth(QStringLiteral("   "));
    double x = from;
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        canvas_.setCurrentX(x);
        canvas_.setCurrentY(y);
        canvas_.print(part, PrintEnd::Adjacent);
        x += canvas_.textWidth(part) + gap;
    }
    canvas_.setFontSize(own);
}

void BracketSheetPrinter::resultLines(const Enreg_Tirage& r, double x, double width, int row, bool shown)
{
    // The name stands above the fight's line, the score and the technique
    // below it, each kept to the column.
    canvas_.setFontSize(tailleTexte_);
    common::sheet_fit::print(canvas_, x, nameTop(row), rightTrimmed(stored(r.Nom, 20)), width);
    if (!shown)
        return;
    canvas_.setFontSize(tailleScore_);
    // When there is no score, the technique, cut to its first 13 characters, moves up into the
    // score's line.
    double y = geometry_.HautGrille + row + kEcartTrait;
    const QString score = scoreText(r);
    if (!score.isEmpty()) {
        common::sheet_fit::print(canvas_, x, y, score, width);
        y += canvas_.textHeight();
    }
    common::sheet_fit::print(canvas_, x, y, stored(r.Texte, 15).left(13).trimmed(), width);
    canvas_.setFontSize(tailleTexte_);
}

void BracketSheetPrinter::laterLevelEntry(const Enreg_Tirage& r, int level, int row)
{
    const double x = entryX(level);
    resultLines(r, x, columnEnd(level) - x - kEcartColonne, row, true);
    // On a one-sided sheet the winner stands in the last column, so the box is widened to the
    // fitted name plus 1. For example, an entry at 66 with a 12-unit name gives 79 instead of the
    // usual 75. The lower blocks then start below the score line.
    if (level == BracketGeometry::kNiveaux && count_ <= kDeuxCotesBracketSheetPrinter) {
        const QString nom = rightTrimmed(stored(r.Nom, 20));
        canvas_.setFontSize(common::sheet_fit::sizeFor(canvas_, nom, columnEnd(level) - x - kEcartColonne));
        winnerBoxRight_ = std::max(winnerBoxRight_, x + canvas_.textWidth(nom) + 1);
        canvas_.setFontSize(tailleScore_);
        penAfterRounds_ = geometry_.HautGrille + 68.8 + canvas_.textHeight();
        canvas_.setFontSize(tailleTexte_);
    }
}

void BracketSheetPrinter::rightEntry(int level, int row, int record)
{
    // Right columns count in from the widened right edge. ColonneDroite is 0 for level 1 and grows
    // by 10 each round, so level 3 starts 25 + 1 + 20 units in.
    const double x = largeurPage_ - BracketGeometry::kLargeurCase - 1 - geometry_.ColonneDroite[level];
    canvas_.setFontTransparent(false);
    const Result<Enreg_Tirage> read = this->read(record);
    if (!read || !read.value().isNamed())
        return;
    const Enreg_Tirage& r = read.value();
    if (level == 1) {
        canvas_.setBold(false);
        canvas_.setFontSize(input_.settings.master ? tailleTexte_ + 2 : tailleTexte_ - 1);
        // The right side's first round prints grade, name, code and club in that order, unlike the
        // left side, and runs up to the printable edge.
        lineOfParts({stored(r.Grade, 2).trimmed(), rightTrimmed(stored(r.Nom, 20)), stored(r.Code, 3).trimmed(),
                     rightTrimmed(stored(r.Club, 15))},
                    x, largeurPage_ - BracketGeometry::kMargeDroite, row);
        canvas_.setFontSize(tailleTexte_);
        return;
    }
    // Later right-side entries show the score and technique only when Score1 or Texte holds
    // something.
    resultLines(r, x, kLargeurColonne - kEcartColonne, row, !blank(stored(r.Score1, 5)) || !blank(r.Texte));
    // The winner is printed once per sheet, after the right finalist, and only when that finalist
    // is named.
    if (level == BracketGeometry::kNiveaux)
        sheetWinner();
}

void BracketSheetPrinter::sheetWinner()
{
    const Result<Enreg_Tirage> read = this->read(common::Arbre_Tableau::kWinnerOffset);
    if (!read)
        return;
    const Enreg_Tirage& r = read.value();
    const double hg = geometry_.HautGrille;
    // The centre of the printable width, the same centre finalBoxes drew the winner's box around.
    const double centre = (largeurPage_ - BracketGeometry::kMargeDroite) / 2;
    canvas_.setBold(false);
    canvas_.setFontSize(tailleTexte_);
    common::sheet_fit::printCentred(canvas_, centre, hg + 70.5, rightTrimmed(stored(r.Nom, 20)), winnerRoom(centre));
    QString line = scoreText(r);
    const QString texte = stored(r.Texte, 15).left(10).trimmed();
    if (!texte.isEmpty())
        line += QStringLiteral("  ") + texte;
    // The score and the technique's first 10 characters share one line, two spaces apart, in the
    // room between the finalists' entries.
    common::sheet_fit::printCentred(canvas_, centre, hg + 74.56, line, 2 * (centre - entryX(BracketGeometry::kNiveaux)));
    // The lower blocks of a two-sided sheet start at this height.
    penAfterRounds_ = hg + 63.56;
}

}  // namespace tableau
