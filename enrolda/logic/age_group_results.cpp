/*
 * Builds the results of one age group. For each sex, women first and then men, it reads the weight
 * classes, finds each class's draw file and reads its placed competitors, collecting problems
 * rather than stopping. run() then writes the results file, fills a medal database with one row
 * for each placed competitor, and returns the passes together with the problems. draw() and size()
 * lay the same passes out on a page in centimetres: a title, a gap line, then one column for each
 * pass at the x positions of kColumnX, each column made of category labels with their place lines;
 * size() measures what draw() prints.
 */
#include "enrolda/logic/age_group_results.h"

#include "common/catpoids.h"
#include "common/draw_file.h"
#include "common/fichier_resultats.h"

#include <algorithm>

namespace enrolda {

namespace {

namespace tf = common::tirage_format;
using common::PlaceFinder;
using common::ResultsCategory;
using common::ResultsPass;

const QString kTitleFont = QStringLiteral("Arial");
constexpr double kTitleSize = 24;
constexpr double kGapSize = 18;
constexpr double kLineSize = 7;
// Only two columns exist, so a pass beyond the second is neither drawn nor measured.
constexpr double kColumnX[] = {0, 9};  // centimetres: women, men

QString fixed(const QString& text, int width)
{
    // Pads with spaces or cuts (the true argument) to exactly width characters, so each stored
    // field has its format's fixed width.
    return text.leftJustified(width, QLatin1Char(' '), true);
}

QVariant groupingCode(const common::Enreg_Tirage& r, int grouping)
{
    // The grouping decides which field fills the grouping column; IR and Departement both take the
    // code. Any other grouping gives a null value.
    switch (grouping) {
    case AgeGroupResults::IR:
    case AgeGroupResults::Departement:
        return fixed(r.Code, tf::kCode.width);
    case AgeGroupResults::Ligue:
        return fixed(r.Ligue, tf::kLigue.width);
    case AgeGroupResults::Club:
        return fixed(r.Club, tf::kClub.width);
    default:
        return QVariant();
    }
}

// The classes of one sex of the age group, each with its draw file.
QList<common::DrawCategory> classesOf(const AgeGroupResults::Input& input, const QString& sex,
                                      QList<platform::Error>& problems)
{
    QList<common::DrawCategory> classes;
    auto weights = common::Catpoids::weightClasses(input.systemFolder, sex, input.ageLetter);
    // Without the weight classes none of the sex's draw files can be found, so that sex gives no
    // classes and only its error is reported.
    if (!weights.ok()) {
        problems.append(weights.error());
        return classes;
    }
    for (const common::Catpoids::WeightClass& weight : weights.value()) {
        const QString number = QString::number(weight.code);
        auto path = common::DrawFile::pathIn(input.competitionFolder, sex, input.ageLetter, number);
        // A class whose draw file path cannot be built is left out; the sex's other classes are
        // still read.
        if (!path.ok()) {
            problems.append(path.error());
            continue;
        }
        // The class code joins sex, age letter and weight code: "F", "J" and 5 give "FJ5".
        classes.append({sex + input.ageLetter + number, weight.label, path.value()});
    }
    return classes;
}

void setFont(platform::PageCanvas& canvas, double size)
{
    canvas.setFontName(kTitleFont);
    canvas.setFontSize(size);
}

}  // namespace

const QList<common::ResultatDatabase::Column>& AgeGroupResults::medailleColumns()
{
    // The names and widths of the medal database's fields, in the order that medailleRow() fills
    // them; both lists must keep the same length and order.
    static const QList<common::ResultatDatabase::Column> columns = {
        {"pds", 1},  {"place", 1}, {"nom", 20},  {"pays", 20},  {"IR", 4},  {"LIGUE", 10},
        {"DEP", 2},  {"code", 15}, {"poids", 4}, {"sexe", 1},   {"AGE", 1},
    };
    return columns;
}

QVariantList AgeGroupResults::medailleRow(const ResultsCategory& category, const PlaceFinder::Placed& placed,
                                          int grouping)
{
    const common::Enreg_Tirage& r = placed.competitor;
    // The values follow medailleColumns() position by position, so "pays" holds the club, "IR" the
    // code, "DEP" a single space and "code" the grouping's field.
    return {category.weightDigit(),
            QString(QLatin1Char(placed.place)),
            fixed(r.Nom, tf::kNom.width),
            fixed(r.Club, tf::kClub.width),
            fixed(r.Code, tf::kCode.width),
            fixed(r.Ligue, tf::kLigue.width),
            QStringLiteral(" "),
            groupingCode(r, grouping),
            category.label,
            category.sexLetter(),
            category.ageLetter()};
}

QList<AgeGroupResults::ColumnLine> AgeGroupResults::column(const ResultsPass& pass)
{
    QList<ColumnLine> lines;
    for (const ResultsCategory& category : pass.categories) {
        // A true flag marks a category heading; the lines with false under it are its places.
        lines.append({true, category.label});
        for (const PlaceFinder::Placed& placed : category.places.placed)
            lines.append({false, common::placeLine(placed)});
    }
    return lines;
}

AgeGroupResults::Outcome AgeGroupResults::run(const Input& input, const platform::Clock& clock)
{
    Outcome outcome;
    const struct {
        const char* sex;
        ResultsPass::Heading heading;
    } passes[] = {{"F", ResultsPass::Heading::Feminins}, {"M", ResultsPass::Heading::Masculins}};
    for (const auto& pass : passes) {
        const QList<common::DrawCategory> classes = classesOf(input, QLatin1String(pass.sex), outcome.problems);
        common::PassReading reading = common::readResultsPass(pass.heading, classes, false);
        outcome.problems += reading.problems;
        outcome.passes.append(std::move(reading.pass));
    }

    // The results file is written from whatever passes were read, even when problems were found.
    outcome.problems += common::Fichier_Resultats::write(input.competitionFolder, outcome.passes, clock.now().date());

    QList<QVariantList> rows;
    for (const ResultsPass& pass : outcome.passes) {
        for (const ResultsCategory& category : pass.categories) {
            for (const PlaceFinder::Placed& placed : category.places.placed)
                rows.append(medailleRow(category, placed, input.grouping));
        }
    }
    if (platform::Status built = common::ResultatDatabase::build(input.competitionFolder, medailleColumns(), rows);
        !built)
        outcome.problems.append(built.error());
    return outcome;
}

void AgeGroupResults::draw(platform::PageCanvas& canvas, const QString& title, const QList<ResultsPass>& passes)
{
    canvas.setScaleMode(platform::ScaleMode::Centimetres);
    canvas.setCurrentX(0);
    canvas.setCurrentY(0);
    setFont(canvas, kTitleSize);
    canvas.print(title);
    setFont(canvas, kGapSize);
    canvas.print();
    setFont(canvas, kLineSize);
    // Both columns start at the same height, just under the title and the gap.
    const double top = canvas.currentY();
    for (qsizetype p = 0; p < passes.size() && p < qsizetype(std::size(kColumnX)); ++p) {
        canvas.setCurrentY(top);
        for (const ColumnLine& line : column(passes[p])) {
            canvas.setCurrentX(kColumnX[p]);
            canvas.print(line.text);
        }
    }
}

QSizeF AgeGroupResults::size(platform::PageCanvas& canvas, const QString& title, const QList<ResultsPass>& passes)
{
    canvas.setScaleMode(platform::ScaleMode::Centimetres);
    setFont(canvas, kTitleSize);
    // The width starts as the title's width, and the height adds up the title and gap lines.
    double width = canvas.textWidth(title);
    double height = canvas.textHeight();
    setFont(canvas, kGapSize);
    height += canvas.textHeight();
    setFont(canvas, kLineSize);
    qsizetype longest = 0;
    for (qsizetype p = 0; p < passes.size() && p < qsizetype(std::size(kColumnX)); ++p) {
        const QList<ColumnLine> lines = column(passes[p]);
        longest = std::max(longest, lines.size());
        for (const ColumnLine& line : lines)
            width = std::max(width, kColumnX[p] + canvas.textWidth(line.text));
    }
    // Only the longer column counts, since the columns sit side by side: 12 lines for women and 15
    // for men give the title, the gap and 15 line heights.
    return QSizeF(width, height + double(longest) * canvas.textHeight());
}

}  // namespace enrolda
