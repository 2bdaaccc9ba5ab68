/*
 * Builds the bracket window's label texts from draw records, padding or cutting each field to its
 * format width so the fields line up.
 */
#include "tableau/bracket/bracket_labels.h"

#include "tableau/bracket/bracket_opening.h"

#include <algorithm>

namespace tableau {

namespace {

namespace tf = common::tirage_format;

// Pads with blanks, or cuts, to exactly the field's width.
QString full(const QString& text, common::tirage_format::Field field)
{
    return text.leftJustified(field.width, QLatin1Char(' '), true);
}

}  // namespace

QString fittedName(const QString& nom, const std::function<double(const QString&)>& widthOf, double room)
{
    const QString whole = full(nom, tf::kNom);
    qsizetype leading = 0;
    while (leading < whole.size() && whole.at(leading) == QLatin1Char(' '))
        ++leading;
    qsizetype n = whole.size() - leading;
    QString caption = whole;
    // The whole padded name is tried first; after that each cut keeps one character fewer, counted
    // from the length without leading blanks. A Nom with 2 leading blanks goes from 20 characters
    // to 17, then 16, and so on.
    while (!caption.isEmpty() && widthOf(caption) > room) {
        --n;
        caption = whole.left(std::max<qsizetype>(n, 0));
    }
    return caption;
}

QString tooltipOf(const common::Enreg_Tirage& r)
{
    const QChar between = r.Score1.trimmed().isEmpty() ? QLatin1Char(' ') : QLatin1Char('/');
    return full(r.Nom, tf::kNom) + QLatin1Char(' ') + full(r.Code, tf::kCode) + QLatin1Char(' ')
           + full(r.Club, tf::kClub) + QLatin1Char(' ') + full(r.Score1, tf::kScore1) + between
           + full(r.Score2, tf::kScore2);
}

QString openingCaption(const common::Enreg_Tirage& r)
{
    return full(r.Nom, tf::kNom) + full(r.Club, tf::kClub);
}

QString matShown(const QString& code197, const QString& tapisSettings)
{
    // A Code that reads as 0, or starts with no digits, falls back to the settings' mat.
    return countFromCode(code197) != 0 ? code197 : tapisSettings;
}

QString frameCaption(const QString& codeCategorie, const QString& nombreCombattants, int count,
                     const QString& tapisLibelle, const QString& tapis)
{
    return codeCategorie + nombreCombattants + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ')
           + tapisLibelle + tapis;
}

}  // namespace tableau
