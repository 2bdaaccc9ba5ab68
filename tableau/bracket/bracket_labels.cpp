#include "tableau/bracket/bracket_labels.h"

#include "tableau/bracket/bracket_opening.h"

#include <algorithm>
#include <cmath>

namespace tableau {

namespace {

namespace tf = common::tirage_format;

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
    while (!caption.isEmpty() && widthOf(caption) > room) {
        --n;
        caption = whole.left(std::max<qsizetype>(n, 0));
    }
    return caption;
}

double fittingPoints(double layoutPoints, double room, const QStringList& captions,
                     const std::function<double(const QString&, double)>& widthAt)
{
    constexpr double kPas = 0.5;
    constexpr double kPlusPetit = 1.0;
    auto widest = [&](double points) {
        double w = 0;
        for (const QString& caption : captions) {
            qsizetype end = caption.size();
            while (end > 0 && caption.at(end - 1) == QLatin1Char(' '))
                --end;
            if (end > 0)
                w = std::max(w, widthAt(caption.left(end), points));
        }
        return w;
    };
    double points = std::max(layoutPoints, kPlusPetit);
    double w = widest(points);
    if (w <= 0 || w <= room)
        return points;
    // Text widths grow about in step with the size: start near the answer,
    // then step down past whatever hinting adds.
    if (w > 0 && room > 0)
        points = std::max(kPlusPetit, std::floor(points * room / w / kPas) * kPas);
    while (points > kPlusPetit && widest(points) > room)
        points = std::max(kPlusPetit, points - kPas);
    return points;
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
    return countFromCode(code197) != 0 ? code197 : tapisSettings;
}

QString frameCaption(const QString& codeCategorie, const QString& nombreCombattants, int count,
                     const QString& tapisLibelle, const QString& tapis)
{
    return codeCategorie + nombreCombattants + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ')
           + tapisLibelle + tapis;
}

}  // namespace tableau
