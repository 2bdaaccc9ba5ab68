/*
 * Builds the results of one age group. run() reads the draw file of each weight class in two
 * passes, women then men, writes the results file dated from the clock, and builds the medal
 * database from one row per placed competitor. Problems are collected in Outcome.problems and
 * never stop the run, so a missing class leaves the others in. column() and columns() turn the
 * passes into printable lines, naming classes that were skipped, and draw() prints them.
 */
#include "enrolda/results/age_group_results.h"

#include "common/base_categorie.h"
#include "common/catpoids.h"
#include "common/draw_file.h"
#include "common/fichier_categorie.h"
#include "common/fichier_resultats.h"
#include "common/print/results_columns.h"

namespace enrolda {

namespace {

namespace tf = common::tirage_format;
using common::PlaceFinder;
using common::ResultsCategory;
using common::ResultsPass;

QString fixed(const QString& text, int width)
{
    // Pads with spaces to the width or cuts the text at it: "ABC" at width 5 becomes "ABC  ", and
    // a 12-character text at width 10 keeps its first 10 characters.
    return text.leftJustified(width, QLatin1Char(' '), true);
}

// A code as registered, as wide as its field of the category file; NULL when
// the competitor cannot be found.
QVariant registeredCode(const std::optional<QString>& code, common::Fichier_Categorie::Champ field)
{
    if (!code)
        return QVariant();
    return fixed(*code, common::Fichier_Categorie::kChamps[field].largeur);
}

QVariant groupingCode(const ResultsCategory& category, const common::Enreg_Tirage& r, int grouping,
                      const RegisteredCodes& registered)
{
    namespace fc = common::Fichier_Categorie;
    // IR and Departement come from the category files, through RegisteredCodes, and are NULL when
    // the competitor is not found there. Ligue and Club come from the draw record itself, and any
    // other grouping gives NULL.
    switch (grouping) {
    case AgeGroupResults::IR:
        return registeredCode(registered.codeOf(category, r, RegisteredCodes::Code::IR), fc::IR);
    case AgeGroupResults::Departement:
        return registeredCode(registered.codeOf(category, r, RegisteredCodes::Code::Departement), fc::DEP);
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
    // A weight table that cannot be read gives this sex no classes at all.
    if (!weights.ok()) {
        problems.append(weights.error());
        return classes;
    }
    for (const common::Catpoids::WeightClass& weight : weights.value()) {
        const QString number = QString::number(weight.code);
        auto path = common::DrawFile::pathIn(input.competitionFolder, sex, input.ageLetter, number);
        // A class whose draw file path cannot be formed is left out, while a missing pool path
        // only leaves that field empty.
        if (!path.ok()) {
            problems.append(path.error());
            continue;
        }
        auto pool = common::Base_Categorie::pathIn(input.competitionFolder, sex, input.ageLetter, number);
        // The class code joins the sex, the age letter and the weight code: "F", "C" and 4 give
        // "FC4".
        classes.append({sex + input.ageLetter + number, weight.label, path.value(), pool ? pool.value() : QString(),
                        common::Catpoids::shownLabel(weights.value(), weight.code)});
    }
    return classes;
}

}  // namespace

const QList<common::ResultatDatabase::Column>& AgeGroupResults::medailleColumns()
{
    static const QList<common::ResultatDatabase::Column> columns = {
        {"pds", 1},  {"place", 1}, {"nom", 20},  {"pays", 20},  {"IR", 4},  {"LIGUE", 10},
        {"DEP", 2},  {"code", 15}, {"poids", common::ResultatDatabase::kPoidsWidth}, {"sexe", 1},   {"AGE", 1},
    };
    return columns;
}

QVariantList AgeGroupResults::medailleRow(const ResultsCategory& category, const PlaceFinder::Placed& placed,
                                          int grouping, const RegisteredCodes& registered)
{
    // Eleven values, one for each column of medailleColumns and in that order.
    const common::Enreg_Tirage& r = placed.competitor;
    return {category.weightDigit(),
            QString(QLatin1Char(placed.place)),
            fixed(r.Nom, tf::kNom.width),
            fixed(r.Club, tf::kClub.width),
            fixed(r.Code, tf::kCode.width),
            fixed(r.Ligue, tf::kLigue.width),
            QStringLiteral(" "),
            groupingCode(category, r, grouping, registered),
            category.shownLabel(),
            category.sexLetter(),
            category.ageLetter()};
}

QStringList AgeGroupResults::medailleClasses(const QList<ResultsPass>& passes)
{
    QStringList classes;
    for (const ResultsPass& pass : passes) {
        for (const ResultsCategory& category : pass.categories) {
            // One entry per placed competitor, so the list runs parallel to medailleRows over the
            // same passes.
            for (qsizetype k = 0; k < category.places.placed.size(); ++k)
                classes << category.code;
        }
    }
    return classes;
}

QHash<QString, QString> AgeGroupResults::classNames(const QList<ResultsPass>& passes)
{
    QHash<QString, QString> names;
    for (const ResultsPass& pass : passes) {
        for (const ResultsCategory& category : pass.categories)
            names.insert(category.code, category.shownLabel());
    }
    return names;
}

QList<QVariantList> AgeGroupResults::medailleRows(const QList<ResultsPass>& passes, int grouping,
                                                  const RegisteredCodes& registered)
{
    QList<QVariantList> rows;
    for (const ResultsPass& pass : passes) {
        for (const ResultsCategory& category : pass.categories) {
            for (const PlaceFinder::Placed& placed : category.places.placed)
                rows.append(medailleRow(category, placed, grouping, registered));
        }
    }
    return rows;
}

QList<AgeGroupResults::ColumnLine> AgeGroupResults::column(const ResultsPass& pass, const Texts& texts)
{
    using Why = common::SkippedClass::Why;
    QList<ColumnLine> lines{{true, pass.heading == ResultsPass::Heading::Feminins ? texts.women : texts.men}};
    qsizetype skipped = 0;
    // c runs one past the last category so that skipped classes recorded after it are still named.
    // With categories A and B and skipped classes X before 0 and Y before 2, the lines are: the
    // pass heading, X, A, B, Y.
    for (qsizetype c = 0; c <= pass.categories.size(); ++c) {
        for (; skipped < pass.skipped.size() && pass.skipped[skipped].before == c; ++skipped) {
            // The weight table's classes never drawn are not named.
            const common::SkippedClass& unplaced = pass.skipped[skipped];
            // The continue still advances skipped through the for loop's increment, so the next
            // skipped class is reached.
            if (unplaced.why == Why::NoDraw || unplaced.why == Why::EmptyDraw)
                continue;
            lines.append({true, texts.headings.heading(unplaced.code, unplaced.shownLabel())});
            for (const QString& line : texts.skip.lines(unplaced))
                lines.append({false, line});
        }
        if (c == pass.categories.size())
            break;
        const ResultsCategory& category = pass.categories[c];
        lines.append({true, texts.headings.heading(category.code, category.shownLabel())});
        for (const PlaceFinder::Placed& placed : category.places.placed)
            lines.append({false, common::placeLine(placed)});
        for (const QString& note : texts.skip.notes(category))
            lines.append({false, note});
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
    QList<common::DrawCategory> everyClass;
    for (const auto& pass : passes) {
        const QList<common::DrawCategory> classes = classesOf(input, QLatin1String(pass.sex), outcome.problems);
        everyClass += classes;
        common::PassReading reading = common::readResultsPass(pass.heading, classes, input.master);
        outcome.problems += reading.problems;
        outcome.passes.append(std::move(reading.pass));
    }

    // The results file is written from the passes before the medal rows are built, and its
    // failures are added to problems.
    outcome.problems += common::Fichier_Resultats::write(input.competitionFolder, outcome.passes, clock.now().date());

    RegisteredCodes registered;
    // Category files are read only for the groupings that need codes from them; any other grouping
    // keeps an empty RegisteredCodes.
    if (input.grouping == IR || input.grouping == Departement)
        registered = RegisteredCodes::read(input.competitionFolder, input.systemFolder, input.ageCode, everyClass,
                                           outcome.problems);
    outcome.medaille = medailleRows(outcome.passes, input.grouping, registered);
    // A database that cannot be built is added to problems; the medal rows still go back to the
    // caller in outcome.medaille.
    if (platform::Status built =
            common::ResultatDatabase::build(input.competitionFolder, medailleColumns(), outcome.medaille);
        !built)
        outcome.problems.append(built.error());
    return outcome;
}

QList<QStringList> AgeGroupResults::columns(const QList<ResultsPass>& passes, const Texts& texts)
{
    QList<QStringList> shown;
    for (const ResultsPass& pass : passes) {
        QStringList lines;
        // Only the text is kept; the heading flag of each ColumnLine is dropped here.
        for (const ColumnLine& line : column(pass, texts))
            lines << line.text;
        shown.append(lines);
    }
    return shown;
}

void AgeGroupResults::draw(platform::PageCanvas& canvas, const QString& title, const QList<ResultsPass>& passes,
                           const Texts& texts)
{
    common::ResultsColumns::draw(canvas, title, columns(passes, texts));
}

}  // namespace enrolda
