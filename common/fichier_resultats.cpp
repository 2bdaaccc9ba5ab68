#include "common/fichier_resultats.h"

#include "common/format_texts.h"
#include "common/text_line.h"
#include "platform/cp1252.h"
#include "platform/folder_lookup.h"

#include <QSaveFile>
#include <QStringList>

namespace common {

namespace {

using platform::ErrorKind;
using platform::makeError;
namespace tf = tirage_format;
namespace rf = resultats_format;

QString fixed(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

QString nom(const Enreg_Tirage& r)
{
    return fixed(r.Nom, tf::kNom.width);
}
QString club(const Enreg_Tirage& r)
{
    return fixed(r.Club, tf::kClub.width);
}
QString ligue(const Enreg_Tirage& r)
{
    return fixed(r.Ligue, tf::kLigue.width);
}
QString code(const Enreg_Tirage& r)
{
    return fixed(r.Code, tf::kCode.width);
}

// The draw code cut into its pieces, as wide as a code of three characters.
QString sexAge(const ResultsCategory& c)
{
    return fixed(c.code.left(2), 2);
}
QString stemHead(const ResultsCategory& c)
{
    return fixed(c.code.left(3), 3);
}
QString digit(const ResultsCategory& c)
{
    return fixed(c.weightDigit(), 1);
}

// The day of the class, year, month and day, as wide as a date when it has
// none.
QString date8(QDate day)
{
    return day.isValid() ? day.toString(QLatin1String(rf::kDate8)) : blanks(8);
}
QString date10(QDate day)
{
    return day.isValid() ? day.toString(QLatin1String(rf::kDate10)) : blanks(10);
}

QString headingText(ResultsPass::Heading heading)
{
    return heading == ResultsPass::Heading::Feminins ? QStringLiteral("Résultats Féminins")
                                                     : QStringLiteral("Résultats Masculins");
}

// The heading a class is filed under in the I file: that of its sex; a code
// of another sex letter stays under the heading of the pass it was read in.
ResultsPass::Heading headingOf(const ResultsCategory& category, ResultsPass::Heading pass)
{
    const QString sex = category.sexLetter().toUpper();
    if (sex == QLatin1String("F"))
        return ResultsPass::Heading::Feminins;
    if (sex == QLatin1String("M"))
        return ResultsPass::Heading::Masculins;
    return pass;
}

void appendLine(QByteArray& file, const QString& line)
{
    file += platform::cp1252::encode(lineText(line));
    file += rf::kLineEnd;
}

}  // namespace

QString Fichier_Resultats::fileName(char letter, QDate today)
{
    return QStringLiteral("%1%2%3%4")
        .arg(QLatin1Char(letter))
        .arg(today.month())
        .arg(today.year(), 4, 10, QLatin1Char('0'))
        .arg(QLatin1String(rf::kExtension));
}

// The label field, the one field of R and F without a width, is the class's
// key within its sex and age group beside the weight digit that classes 1
// and 10 to 19 share: team classes that share their label carry their code
// there too ("EQU 10"), so that no two classes read as one.
QString Fichier_Resultats::lineR(const ResultsCategory& category, const PlaceFinder::Placed& placed)
{
    const Enreg_Tirage& r = placed.competitor;
    return digit(category) + QLatin1Char(placed.place) + nom(r) + club(r) + ligue(r) + code(r)
           + QLatin1String(rf::kFixedZero) + category.shownLabel() + sexAge(category);
}

QString Fichier_Resultats::lineF(const ResultsCategory& category, const PlaceFinder::Placed& placed)
{
    const Enreg_Tirage& r = placed.competitor;
    const QChar place = QLatin1Char(placed.place);
    return QLatin1Char('T') + date8(category.date) + sexAge(category) + digit(category) + place + date10(category.date)
           + category.shownLabel() + blanks(rf::kBlanksBeforePlace) + place + nom(r) + club(r) + QLatin1Char('T')
           + stemHead(category) + club(r) + blanks(2) + ligue(r) + blanks(3) + digit(category);
}

QString Fichier_Resultats::lineI(const PlaceFinder::Placed& placed)
{
    const Enreg_Tirage& r = placed.competitor;
    return QStringLiteral("- ") + QLatin1Char(placed.place) + QLatin1Char('-') + nom(r) + QStringLiteral(" - ")
           + club(r);
}

Fichier_Resultats::Contents Fichier_Resultats::build(const QList<ResultsPass>& passes)
{
    Contents contents;
    for (const ResultsPass& pass : passes) {
        for (const ResultsCategory& category : pass.categories) {
            for (const PlaceFinder::Placed& placed : category.places.placed) {
                appendLine(contents.r, lineR(category, placed));
                appendLine(contents.f, lineF(category, placed));
            }
        }
    }
    // The I file lists the classes by sex, whatever order the passes read
    // them in: the women's under the first heading, the men's under the
    // second, each in the order read. A heading stands when a pass carries
    // it or a class is filed under it.
    for (const ResultsPass::Heading heading : {ResultsPass::Heading::Feminins, ResultsPass::Heading::Masculins}) {
        QStringList lines;
        bool stands = false;
        for (const ResultsPass& pass : passes) {
            stands = stands || pass.heading == heading;
            for (const ResultsCategory& category : pass.categories) {
                if (headingOf(category, pass.heading) != heading)
                    continue;
                stands = true;
                // An age group's team classes share their label: each goes by
                // its code too ("/EQU 9 Kg").
                lines << QLatin1Char('/') + category.shownLabel() + QStringLiteral(" Kg");
                for (const PlaceFinder::Placed& placed : category.places.placed)
                    lines << lineI(placed);
                if (category.closesWithRule())
                    lines << QStringLiteral(" ");
            }
        }
        if (!stands)
            continue;
        appendLine(contents.i, QStringLiteral("//") + headingText(heading));
        appendLine(contents.i, QStringLiteral(" "));
        for (const QString& line : lines)
            appendLine(contents.i, line);
    }
    return contents;
}

QList<platform::Error> Fichier_Resultats::write(const QString& folder, const QList<ResultsPass>& passes,
                                                QDate today)
{
    const Contents contents = build(passes);
    const QByteArray* bytes[] = {&contents.r, &contents.f, &contents.i};
    QList<platform::Error> problems;
    for (int k = 0; k < 3; ++k) {
        const QString name = fileName(rf::kLetters[k], today);
        auto path = platform::pathInFolder(folder, name);
        if (!path.ok()) {
            problems.append(path.error());
            continue;
        }
        QSaveFile file(path.value());
        if (!file.open(QIODevice::WriteOnly) || file.write(*bytes[k]) != bytes[k]->size() || !file.commit())
            problems.append(makeError(ErrorKind::Io, platform::wording(texts::kResultsCannotWrite)
                                                         .arg(path.value(), file.errorString())));
    }
    return problems;
}

}  // namespace common
