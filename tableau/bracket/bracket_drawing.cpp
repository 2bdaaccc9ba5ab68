/*
 * Draws the bracket picture on one canvas in three passes. The header comes first, in millimetres.
 * After the scale switches to 80 by 130 units, the tree's lines follow, then the names read from
 * the draw file. Node k of a level has its name on row k+1 and its line at k+3.
 */
#include "tableau/bracket/bracket_drawing.h"

#include "tableau/bracket/bracket_opening.h"

#include <algorithm>

namespace tableau {

namespace {

namespace tf = common::tirage_format;
using platform::PageCanvas;

constexpr int kMaxDessin = 32;
constexpr int kPremierNiveauSeul = 16;  // up to this count the drawing starts at level 2
constexpr double kLargeur = 80;
constexpr double kHauteur = 130;
constexpr int kDernierNiveauTrace = 5;
constexpr int kNiveauVainqueur = 6;
// Characters of Nom kept above the first drawn level; the first level prints the whole name after
// its code.
constexpr int kLongueurNom = 10;
// The font the picture was designed with is not shipped; its fallback.
const QString kPolice = QStringLiteral("Arial");

// Where each level's lines start (a) and turn (b), by level 1..5.
constexpr double kDebut[] = {0, 0, 25, 35, 45, 55};
constexpr double kFin[] = {0, 25, 35, 45, 55, 65};
constexpr double kDebutNiveau2Seul = 13;
// Text x of each level's names above the first drawn level.
constexpr double kTexteX[] = {0, 0, 26, 36, 46, 56, 66};
constexpr double kVainqueurY = 67;
const QPointF kBoiteHaut(65, 66);
const QPointF kBoiteBas(75, 70);

QString trimmedRight(const QString& s)
{
    qsizetype end = s.size();
    while (end > 0 && s.at(end - 1) == QLatin1Char(' '))
        --end;
    return s.left(end);
}

void header(PageCanvas& canvas, const common::DrawFile& file, int n, const QString& poids,
            const BracketDrawingTexts& texts)
{
    canvas.setScaleMode(platform::ScaleMode::Millimetres);
    canvas.setFont(platform::PageFont{kPolice, 16, true, true, false});
    const QString categorie = texts.categorie + poids;
    // Centred on the caption without its kg suffix, which is printed after it.
    canvas.setCurrentX((canvas.scaleWidth() - canvas.textWidth(categorie)) / 2);
    canvas.setCurrentY(0);
    canvas.print(categorie + texts.kg);
    auto mat = file.read(tf::kMatRecord);
    // The mat line is left out when the mat record cannot be read, lies past the end, or its Code
    // reads as 0 or no number.
    if (!mat || mat.value().pastEnd || countFromCode(mat.value().record.Code) == 0)
        return;
    canvas.setFontSize(14);
    const double w = canvas.textWidth(QStringLiteral("Nb. de Judokas:") + codeFromCount(n));
    canvas.setCurrentX(60 + (canvas.scaleWidth() - w) / 2);
    canvas.print(texts.tapis + mat.value().record.Code.leftJustified(tf::kCode.width, QLatin1Char(' ')));
}

void lines(PageCanvas& canvas, int first, int n)
{
    for (int level = first; level <= kDernierNiveauTrace; ++level) {
        // Level 2's lines start at 13 instead of 25 when it is the first drawn level.
        const double a = level == 2 && n <= kPremierNiveauSeul ? kDebutNiveau2Seul : kDebut[level];
        const double b = kFin[level];
        const int drop = 1 << (level + 1);
        // Each pass joins two nodes of the level. At level 1, k = 2, 10, 18 and so on with drop 4,
        // so the line at y 5 turns down to y 9 and joins nodes 2 and 6.
        for (int k = 1 << level; k < 128; k += 1 << (level + 2)) {
            const double y = k + 3;
            canvas.line(QPointF(a, y), QPointF(b, y));
            canvas.line(QPointF(b, y), QPointF(b, y + drop));
            canvas.line(QPointF(b, y + drop), QPointF(a, y + drop));
        }
    }
    canvas.line(kBoiteHaut, kBoiteBas, platform::LineShape::Box);
}

void names(PageCanvas& canvas, const common::DrawFile& file, int first)
{
    for (int level = first; level <= kNiveauVainqueur; ++level) {
        int colour = 0;
        for (int k = 1 << level; k < 128; k += 1 << (level + 1)) {
            // The colour flips for every slot, named or not, so it follows the node's position
            // rather than the names printed.
            canvas.setForeColor(kBracketNameColours[colour]);
            colour = 1 - colour;
            auto got = file.read(k);
            // A failed read or an unnamed record leaves its line without text.
            if (!got || !got.value().record.isNamed())
                continue;
            const common::Enreg_Tirage& r = got.value().record;
            if (level == first) {
                canvas.setCurrentX(first == 1 ? 0 : 2);
                canvas.setCurrentY(k + 1);
                canvas.print(trimmedRight(r.Code), platform::PrintEnd::Adjacent);
                canvas.tab(first == 1 ? 8 : 18);
                canvas.print(QLatin1Char(' ') + trimmedRight(r.Nom));
                continue;
            }
            canvas.setCurrentX(kTexteX[level]);
            // Level 6 holds only node 64, the winner, printed on the box's row.
            canvas.setCurrentY(level == kNiveauVainqueur ? kVainqueurY : k + 1);
            canvas.print(trimmedRight(r.Nom.left(kLongueurNom)));
        }
    }
}

}  // namespace

platform::Status drawBracket(PageCanvas& canvas, const common::DrawFile& file, int nbCombattants,
                             const QString& poidsCategorie, const BracketDrawingTexts& texts)
{
    // Sheet 1 beyond 32 competitors is not drawn; n also sizes the header's count text.
    const int n = std::min(nbCombattants, kMaxDessin);
    // Only the read's success counts; a failure returns before anything is drawn.
    auto count = file.read(tf::kTitle1Record);
    if (!count)
        return count.error();
    const int first = n > kPremierNiveauSeul ? 1 : 2;
    // The header is drawn before the scale change, so it keeps millimetres while lines and names
    // use the 80 by 130 scale.
    header(canvas, file, n, poidsCategorie, texts);
    canvas.setScaleWidth(kLargeur);
    canvas.setScaleHeight(kHauteur);
    canvas.setFont(platform::PageFont{kPolice, 14, true, false, false});
    canvas.setFontTransparent(false);
    lines(canvas, first, n);
    names(canvas, file, first);
    return canvas.status();
}

}  // namespace tableau
