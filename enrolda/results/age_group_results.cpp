#include "enrolda/results/age_group_results.h"

#include "common/base_categorie.h"
#include "common/catpoids.h"
#include "common/draw_file.h"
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
    return text.leftJustified(width, QLatin1Char(' '), true);
}

QVariant groupingCode(const common::Enreg_Tirage& r, int grouping)
{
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
    if (!weights.ok()) {
        problems.append(weights.error());
        return classes;
    }
    for (const common::Catpoids::WeightClass& weight : weights.value()) {
        const QString number = QString::number(weight.code);
        auto path = common::DrawFile::pathIn(input.competitionFolder, sex, input.ageLetter, number);
        if (!path.ok()) {
            problems.append(path.error());
            continue;
        }
        auto pool = common::Base_Categorie::pathIn(input.competitionFolder, sex, input.ageLetter, number);
        classes.append({sex + input.ageLetter + number, weight.label, path.value(), pool ? pool.value() : QString()});
    }
    return classes;
}

}  // namespace

const QList<common::ResultatDatabase::Column>& AgeGroupResults::medailleColumns()
{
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

QList<QVariantList> AgeGroupResults::medailleRows(const QList<ResultsPass>& passes, int grouping)
{
    QList<QVariantList> rows;
    for (const ResultsPass& pass : passes) {
        for (const ResultsCategory& category : pass.categories) {
            for (const PlaceFinder::Placed& placed : category.places.placed)
                rows.append(medailleRow(category, placed, grouping));
        }
    }
    return rows;
}

QList<AgeGroupResults::ColumnLine> AgeGroupResults::column(const ResultsPass& pass,
                                                           const common::SkipReasons& reasons)
{
    using Why = common::SkippedClass::Why;
    QList<ColumnLine> lines;
    qsizetype skipped = 0;
    for (qsizetype c = 0; c <= pass.categories.size(); ++c) {
        for (; skipped < pass.skipped.size() && pass.skipped[skipped].before == c; ++skipped) {
            // The weight table's classes never drawn are not named.
            const common::SkippedClass& pools = pass.skipped[skipped];
            if (pools.why == Why::NoDraw || pools.why == Why::EmptyDraw)
                continue;
            lines.append({true, pools.label});
            for (const QString& line : reasons.lines(pools))
                lines.append({false, line});
        }
        if (c == pass.categories.size())
            break;
        const ResultsCategory& category = pass.categories[c];
        lines.append({true, category.label});
        for (const PlaceFinder::Placed& placed : category.places.placed)
            lines.append({false, common::placeLine(placed)});
        for (const QString& note : reasons.notes(category))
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
    for (const auto& pass : passes) {
        const QList<common::DrawCategory> classes = classesOf(input, QLatin1String(pass.sex), outcome.problems);
        common::PassReading reading = common::readResultsPass(pass.heading, classes, input.master);
        outcome.problems += reading.problems;
        outcome.passes.append(std::move(reading.pass));
    }

    outcome.problems += common::Fichier_Resultats::write(input.competitionFolder, outcome.passes, clock.now().date());

    if (platform::Status built = common::ResultatDatabase::build(input.competitionFolder, medailleColumns(),
                                                                 medailleRows(outcome.passes, input.grouping));
        !built)
        outcome.problems.append(built.error());
    return outcome;
}

QList<QStringList> AgeGroupResults::columns(const QList<ResultsPass>& passes, const common::SkipReasons& reasons)
{
    QList<QStringList> texts;
    for (const ResultsPass& pass : passes) {
        QStringList lines;
        for (const ColumnLine& line : column(pass, reasons))
            lines << line.text;
        texts.append(lines);
    }
    return texts;
}

void AgeGroupResults::draw(platform::PageCanvas& canvas, const QString& title, const QList<ResultsPass>& passes,
                           const common::SkipReasons& reasons)
{
    common::ResultsColumns::draw(canvas, title, columns(passes, reasons));
}

}  // namespace enrolda
