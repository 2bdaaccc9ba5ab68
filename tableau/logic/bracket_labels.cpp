/*
 * Builds the texts of bracket labels from draw records. Fields are padded or cut to their file
 * widths, names are shortened to a printed width, and the screen refresh is timed.
 */
#include "tableau/logic/bracket_labels.h"

namespace tableau {

namespace {

namespace f = common::tirage_format;

// Pads with blanks to the field's width and cuts anything longer. With width 3, "ab" becomes "ab "
// and "abcd" becomes "abc".
QString full(const QString& text, common::tirage_format::Field field)
{
    return text.leftJustified(field.width, QLatin1Char(' '), true);
}

constexpr int kRefreshFirst = 2;
constexpr int kRefreshSecond = 7;

}  // namespace

QString fittedName(const QString& nom, const std::function<double(const QString&)>& widthMm, double maxMm)
{
    const QString whole = full(nom, f::kNom);
    qsizetype leading = 0;
    while (leading < whole.size() && whole.at(leading) == QLatin1Char(' '))
        ++leading;
    // The first cut keeps size minus leading blanks minus one characters, so a name with L leading
    // blanks loses L+1 at once; each later cut drops one. If nothing fits, the result is empty.
    qsizetype n = whole.size() - leading;
    QString caption = whole;
    while (!caption.isEmpty() && widthMm(caption) > maxMm) {
        --n;
        caption = whole.left(std::max<qsizetype>(n, 0));
    }
    return caption;
}

QString tooltipOf(const common::Enreg_Tirage& r)
{
    // The '/' between the scores appears only when Score1 holds something.
    const QChar between = r.Score1.trimmed().isEmpty() ? QLatin1Char(' ') : QLatin1Char('/');
    return full(r.Nom, f::kNom) + QLatin1Char(' ') + full(r.Code, f::kCode) + QLatin1Char(' ')
           + full(r.Club, f::kClub) + QLatin1Char(' ') + full(r.Score1, f::kScore1) + between
           + full(r.Score2, f::kScore2);
}

QString openingCaption(const common::Enreg_Tirage& r)
{
    return full(r.Nom, f::kNom) + full(r.Club, f::kClub);
}

QString frameCaption(const QString& codeCategorie, const QString& nombreCombattants, int count,
                     const QString& tapisLibelle, const QString& tapis)
{
    return codeCategorie + nombreCombattants + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ')
           + tapisLibelle + tapis;
}

bool refreshDue(const QTime& first, const QTime& second)
{
    // True when first's seconds end in 2 or second's end in 7. For example, 12 or 37 seconds.
    return first.second() % 10 == kRefreshFirst || second.second() % 10 == kRefreshSecond;
}

}  // namespace tableau
