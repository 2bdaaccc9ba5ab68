/*
 * Prints the bracket sheets of a draw file. print() reads the count from the title record, sets
 * the orientation, then runs header, boxes, finalBoxes, rounds and the lower blocks for each
 * sheet. The order matters: boxes sets geometry_ and largeurPage_, finalBoxes sets the text and
 * score sizes, and rounds uses both. boxes resets the page width on every sheet, so the margin
 * rounds adds does not build up. read() works relative to base_ and records failures in outcome_
 * without stopping the print.
 */
#include "tableau/logic/bracket_sheet_printer.h"

#include "common/arbre_tableau.h"
#include "platform/vb_conversions.h"
#include "tableau/logic/lower_blocks.h"

#include <cmath>

namespace tableau {

namespace {

using common::Enreg_Tirage;
using platform::PrintEnd;
using platform::Result;

// Above 32 the bracket has two sides and prints in landscape. Above 64 the header numbers the
// sheets.
constexpr int kDeuxCotes = 32;
constexpr int kDeuxFeuilles = 64;
constexpr int kDecalageFeuille2 = 22;
constexpr double kColonneTapis = 60;
constexpr double kHauteurRangees = 220;

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

}  // namespace

// Reads the competitor count from the title record's Code as a number, rounded to the nearest
// integer by std::lround.
int BracketSheetPrinter::countOf(const Enreg_Tirage& record193)
{
    return int(std::lround(platform::vb::Val(record193.Code)));
}

// A failed read is recorded in outcome_ and still returned, so callers skip that entry and the
// print goes on.
Result<Enreg_Tirage> BracketSheetPrinter::read(int relative)
{
    Result<Enreg_Tirage> r = input_.records.at(base_ + relative);
    if (!r)
        outcome_.fail(r.error());
    return r;
}

PrintOutcome BracketSheetPrinter::print()
{
    outcome_ = PrintOutcome{};
    if (const Result<Enreg_Tirage> r = input_.records.at(common::tirage_format::kTitle1Record))
        count_ = countOf(r.value());
    else
        outcome_.fail(r.error());
    outcome_.count = count_;

    // A count of 32 prints in portrait; 33 prints in landscape.
    canvas_.setOrientation(count_ <= kDeuxCotes ? platform::PageOrientation::Portrait
                                                : platform::PageOrientation::Landscape);
    canvas_.setScaleMode(platform::ScaleMode::Characters);
    canvas_.setFontName(QStringLiteral("Arial"));
    canvas_.setFontSize(14);

    const int sheets = common::Arbre_Tableau::sheetCount(count_);
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        base_ = common::Arbre_Tableau::base(sheet);
        header(sheet);
        boxes();
        finalBoxes();
        rounds();
        // The first sheet's lower blocks have no offset; the other sheets use kDecalageFeuille2.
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
    QString ligne3;
    if (!equipe) {
        ligne3 = QStringLiteral("Cat. ") + input_.poidsCategorie;
        // Individual classes only; team classes leave the third line empty.
        if (count_ > kDeuxFeuilles)
            ligne3 += sheet == 1 ? QStringLiteral("      N° 1/2 ") : QStringLiteral("      N° 2/2");
    }
    const QString ligne4 = (equipe ? QStringLiteral("Nombre d'Equipes:") : QStringLiteral("Nb. de Judokas:"))
                           + platform::vb::Str(count_);
    struct Line {
        QString text;
        double size;
    };
    const Line lines[4] = {
        {input_.titre1.trimmed(), 24}, {input_.titre2.trimmed(), 14}, {ligne3, 16}, {ligne4, 14}};

    // Landscape headers get one empty print before the titles.
    if (count_ > kDeuxCotes)
        canvas_.print();
    for (int i = 0; i < 4; ++i) {
        canvas_.setFontSize(lines[i].size);
        // Italic stays on for the fourth line too; boxes turns it off.
        if (i == 2)
            canvas_.setItalic(true);
        // Centred: (page width − text width) / 2.
        canvas_.setCurrentX((canvas_.scaleWidth() - canvas_.textWidth(lines[i].text)) / 2);
        canvas_.print(lines[i].text);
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
    // From here on, positions use a scale of 220 rows down. Across, the width is set to half of
    // the page's millimetre width, which largeurPage_ then reads back.
    canvas_.setScaleMode(platform::ScaleMode::Millimetres);
    const double millimetres = canvas_.scaleWidth();
    canvas_.setScaleHeight(kHauteurRangees);
    canvas_.setScaleWidth(millimetres / 2);
    canvas_.setFontTransparent(false);
    canvas_.setItalic(false);

    const BracketPrintSettings& s = input_.settings;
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
    // Each level draws `tops` boxes, starting at row firstTop and `step` rows apart, each `height`
    // high from x0 to x1. When n is above 32, each box is mirrored on the right. A level whose
    // predecessor is not drawn starts at x 13 instead. For n = 8, the first two levels are skipped
    // and the third draws 4 boxes at rows 7, 39, 71 and 103, 16 high, from 13 to 45.
    const Level levels[5] = {
        {n > 16, 1, 8, 16, 4, 0, 25, 0},
        {n > 8, 3, 16, 8, 8, n > 16 ? 25.0 : 13.0, 35, 25},
        {n > 4, 7, 32, 4, 16, n > 8 ? 35.0 : 13.0, 45, 35},
        {true, 15, 64, 2, 32, n > 4 ? 45.0 : 13.0, 55, 45},
        {true, 31, 0, 1, 64, 55, 65, 55},
    };
    // Draws the top, right and bottom sides only. On the mirrored side x1 lies left of x0, so the
    // open side faces the page edge.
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
            if (n > kDeuxCotes)
                box(lp - level.rightX0, lp - level.x1, t, level.height);
        }
    }
}

void BracketSheetPrinter::finalBoxes()
{
    const double hg = geometry_.HautGrille;
    const double lp = largeurPage_;
    using platform::LineShape;
    // Two sides get a final box each and a winner box centred on the page. The winner box is as
    // wide as the first 15 characters of the winner's name, plus 2 on each side.
    if (count_ > kDeuxCotes) {
        canvas_.line(QPointF(55, hg + 62), QPointF(65, hg + 66), LineShape::Box);
        canvas_.line(QPointF(lp - 65, hg + 62), QPointF(lp - 55, hg + 66), LineShape::Box);
        if (const Result<Enreg_Tirage> winner = read(common::Arbre_Tableau::kWinnerOffset)) {
            canvas_.setBold(false);
            const double w = canvas_.textWidth(stored(winner.value().Nom, 20).left(15));
            canvas_.lineRelative(QPointF(lp / 2 - w / 2 - 2, hg + 69), QPointF(w + 4, 4), LineShape::Box);
        }
    } else {
        canvas_.line(QPointF(65, hg + 62), QPointF(75, hg + 66), LineShape::Box);
    }
    canvas_.setFontTransparent(false);
    // Text and score sizes: above 32 both are 6.5, from 9 to 32 they are 7 and 6, and up to 8 both
    // are 9.
    if (count_ > kDeuxCotes) {
        tailleTexte_ = 6.5;
        tailleScore_ = 6.5;
    } else if (count_ > 8) {
        tailleTexte_ = 7;
        tailleScore_ = 6;
    } else {
        tailleTexte_ = 9;
        tailleScore_ = 9;
    }
}

// Smaller brackets draw fewer box levels, so entries move left. Up to 16, level 2 starts at 2. Up
// to 8, levels 3 and 4 start at 22 and 42. Every other entry starts one unit right of its level's
// left column.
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
    // Widened so that right-side entries can be placed from the page's right edge.
    largeurPage_ += BracketGeometry::kMargeDroite;
    const BracketGeometry& g = geometry_;
    for (int level = g.NiveauDepart; level <= BracketGeometry::kNiveaux; ++level) {
        const bool first = level == g.NiveauDepart;
        int cursor = g.NoeudDebut[level];
        // Walks the level's rows from LigneDebut, PasLigne apart, while the record cursor moves
        // PasNoeud from NoeudDebut. The right side's record for the same row is kSlotsPerSheet
        // further on.
        for (int row = g.LigneDebut[level]; row <= BracketGeometry::kDerniereLigne; row += g.PasLigne[level]) {
            const double x = entryX(level);
            const double lineY = g.HautGrille + row - BracketGeometry::kRemonteeTexte
                                 - (level == BracketGeometry::kNiveaux ? 1 : 0);
            canvas_.setCurrentX(x);
            canvas_.setCurrentY(lineY);
            canvas_.setFontSize(tailleTexte_);
            // Only named records print. A failed read was already recorded by read.
            if (const Result<Enreg_Tirage> left = read(cursor); left && left.value().isNamed()) {
                if (first)
                    firstLevelEntry(left.value(), x, lineY);
                else
                    laterLevelEntry(left.value(), level, row, x, lineY);
            }
            if (count_ > kDeuxCotes)
                rightEntry(level, row, cursor + common::Arbre_Tableau::kSlotsPerSheet, lineY);
            cursor += g.PasNoeud[level];
        }
    }
    canvas_.setFontSize(tailleScore_ - 1);
}

void BracketSheetPrinter::firstLevelEntry(const Enreg_Tirage& r, double entryX, double lineY)
{
    const bool petit = count_ <= 16;
    const QString grade = stored(r.Grade, 2);
    // Master brackets print first-round entries two sizes larger; the others print them one size
    // smaller.
    canvas_.setFontSize(input_.settings.master ? tailleTexte_ + 2 : tailleTexte_ - 1);
    canvas_.setCurrentX(entryX);
    canvas_.setCurrentY(lineY);
    // Up to 16 competitors, four blanks stand in for the grade here; the grade is printed again at
    // x 0 after five blanks.
    canvas_.print(petit ? QStringLiteral("    ") : grade, PrintEnd::Adjacent);
    canvas_.setCurrentX(canvas_.currentX() + (count_ >= 9 ? 2 : 7));
    canvas_.print(r.Code);
    const auto atLine = [this, lineY](double x, const QString& text) {
        canvas_.setCurrentX(x);
        canvas_.setCurrentY(lineY);
        canvas_.print(text);
    };
    atLine(5, stored(r.Club, 15).left(14));
    atLine(15, rightTrimmed(stored(r.Nom, 20)));
    if (petit)
        atLine(0, QStringLiteral("     ") + grade);
}

void BracketSheetPrinter::laterLevelEntry(const Enreg_Tirage& r, int level, int row, double entryX, double lineY)
{
    const double hg = geometry_.HautGrille;
    const double x = geometry_.ColonneGauche[level] + 1;
    canvas_.setFontSize(tailleTexte_);
    canvas_.setCurrentX(entryX);
    canvas_.setCurrentY(lineY);
    canvas_.print(rightTrimmed(stored(r.Nom, 20).left(15)), PrintEnd::Adjacent);

    const QString s1 = stored(r.Score1, 5);
    const QString s2 = stored(r.Score2, 5);
    canvas_.setCurrentX(x);
    canvas_.setCurrentY(hg + row + 1);
    canvas_.setFontSize(tailleScore_);
    // Each score prints its first four characters at the score size and its fifth one and a half
    // sizes smaller.
    canvas_.print(s1.left(4), PrintEnd::Adjacent);
    canvas_.setFontSize(tailleScore_ - 1.5);
    canvas_.print(s1.mid(4, 1), PrintEnd::Adjacent);
    // The second score, after a backslash, prints only when it holds something.
    if (!blank(s2)) {
        canvas_.setFontSize(tailleScore_);
        canvas_.print(QLatin1Char('\\') + s2.left(4), PrintEnd::Adjacent);
        canvas_.setFontSize(tailleScore_ - 1.5);
        canvas_.print(s2.mid(4, 1) + QLatin1Char(' '), PrintEnd::Adjacent);
        canvas_.setFontSize(tailleScore_);
    }
    canvas_.setCurrentX(x);
    canvas_.setCurrentY(hg + row + 2.8);
    canvas_.print(stored(r.Texte, 15).left(13).trimmed());
    canvas_.setFontSize(tailleTexte_);
}

void BracketSheetPrinter::rightEntry(int level, int row, int record, double lineY)
{
    const double hg = geometry_.HautGrille;
    const double lp = largeurPage_;
    const double x = lp - BracketGeometry::kLargeurCase - 1 - geometry_.ColonneDroite[level];
    canvas_.setCurrentX(x);
    canvas_.setCurrentY(lineY);
    canvas_.setFontTransparent(false);
    const Result<Enreg_Tirage> read = this->read(record);
    if (!read || !read.value().isNamed())
        return;
    const Enreg_Tirage& r = read.value();
    if (level == 1) {
        // Printed in the size the left entry of the row left.
        canvas_.setBold(false);
        canvas_.print(stored(r.Grade, 2) + QStringLiteral("  ") + stored(r.Nom, 20), PrintEnd::Adjacent);
        canvas_.setCurrentX(lp - 11);
        canvas_.print(stored(r.Code, 3), PrintEnd::Adjacent);
        canvas_.setCurrentX(lp - 9);
        canvas_.print(stored(r.Club, 15) + QLatin1Char(' '));
        return;
    }
    canvas_.setFontSize(tailleTexte_);
    canvas_.print(rightTrimmed(stored(r.Nom, 20).left(15)));
    const QString s1 = stored(r.Score1, 5);
    const QString s2 = stored(r.Score2, 5);
    // The score prints only when its first five characters, which are Score1, hold something. A
    // blank Score1 with a Score2 "  1" gives "     /  1", which is skipped.
    const QString score = blank(s2) ? s1 : s1 + QLatin1Char('/') + s2;
    const double sx = lp - 25.8 - geometry_.ColonneDroite[level];
    if (!blank(score.left(5))) {
        canvas_.setFontSize(tailleScore_);
        canvas_.setCurrentX(sx);
        canvas_.setCurrentY(hg + row + 1);
        canvas_.print(score);
    }
    canvas_.setFontSize(tailleScore_ - 1);
    canvas_.setCurrentX(sx);
    canvas_.setCurrentY(hg + row + 2.8);
    canvas_.print(stored(r.Texte, 15).left(13).trimmed());
    canvas_.setFontSize(tailleTexte_);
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
    canvas_.setBold(false);
    const QString nom = stored(r.Nom, 20).left(15);
    // Centred on largeurPage_, which includes the margin rounds added.
    const double x = largeurPage_ / 2 - canvas_.textWidth(nom) / 2;
    canvas_.setCurrentX(x);
    canvas_.setCurrentY(hg + 70.5);
    canvas_.print(nom);
    const QString s1 = stored(r.Score1, 5);
    const QString s2 = stored(r.Score2, 5);
    // With a second score, two trailing blanks separate the score from the winner's text.
    const QString score = blank(s2) ? s1 : s1 + QLatin1Char('/') + s2 + QStringLiteral("  ");
    canvas_.setCurrentX(x);
    canvas_.setCurrentY(hg + 74.56);
    canvas_.print(score + QLatin1Char(' ') + stored(r.Texte, 15).left(10));
    canvas_.setCurrentY(hg + 63.56);
}

}  // namespace tableau
