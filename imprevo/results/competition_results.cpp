/*
 * Builds the results window's data. Each day's boxes become draw categories, with files resolved
 * in the working folder and labels from the weight table. Each day is read as a results pass, then
 * the text files and the medaille table are written from the passes. Problems are collected as
 * they come and never stop the build.
 */
#include "imprevo/results/competition_results.h"

#include "common/base_categorie.h"
#include "common/fichier_resultats.h"
#include "imprevo/frame/weight_menu.h"
#include "imprevo/frame/working_folder.h"

#include <QFileInfo>

#include <algorithm>

namespace imprevo {

namespace {

namespace tf = common::tirage_format;
using common::PlaceFinder;
using common::ResultsCategory;
using common::ResultsPass;

// The draw file of a box: its text as typed, then this.
constexpr char kDrawExtension[] = ".tiv";

// Indexed by day: the first pass takes the Feminins heading and the second the Masculins heading.
constexpr ResultsPass::Heading kHeadings[] = {ResultsPass::Heading::Feminins, ResultsPass::Heading::Masculins};

QString fixed(const QString& text, int width)
{
    // Longer text is cut, so "AB" at width 4 gives "AB  " and every field keeps its stored width.
    return text.leftJustified(width, QLatin1Char(' '), true);
}

}  // namespace

CompetitionResults::DayBoxes CompetitionResults::dayBoxes(const std::array<QString, kJours * kCasesJour>& jours,
                                                          int jour)
{
    DayBoxes boxes;
    // Day `jour` takes the slice that starts at jour * kCasesJour; `jour` is not range-checked.
    std::copy_n(jours.begin() + jour * kCasesJour, kCasesJour, boxes.begin());
    return boxes;
}

QList<common::DrawCategory> CompetitionResults::categories(const DayBoxes& boxes, const QString& workingFolder,
                                                           const QString& systemFolder,
                                                           QList<platform::Error>& problems)
{
    // `end` is one past the last non-blank box, so trailing blanks are never visited; an all-blank
    // day gives begin and no categories.
    const auto last = std::find_if(boxes.rbegin(), boxes.rend(),
                                   [](const QString& box) { return !box.trimmed().isEmpty(); });
    const auto end = last.base();
    const WorkingFolder folder(workingFolder);
    // After the first label error, no more lookups are made, so one unreadable table gives one
    // problem and empty labels from there on.
    bool weightTableRead = true;
    WeightLabels labels(systemFolder);
    QList<common::DrawCategory> found;
    for (auto box = boxes.begin(); box != end; ++box) {
        if (box->trimmed().isEmpty())
            continue;
        auto path = folder.file(*box + QLatin1String(kDrawExtension));
        if (!path) {
            problems.append(path.error());
            continue;
        }
        // A missing pool database leaves its path empty and records no problem.
        auto pool = folder.file(*box + QLatin1String(common::Base_Categorie::kExtension));
        QString label;
        QString shown;
        if (weightTableRead) {
            auto named = labels.label(*box);
            if (!named) {
                problems.append(named.error());
                weightTableRead = false;
            } else if (named.value()) {
                label = *named.value();
                // An error or an absent shown label falls back to the weight label.
                shown = labels.shownLabel(*box).valueOr(std::nullopt).value_or(label);
            }
        }
        found.append({*box, label, path.value(), pool ? pool.value() : QString(), shown});
    }
    return found;
}

const QList<common::ResultatDatabase::Column>& CompetitionResults::medailleColumns()
{
    // The list is built once, on the first call, so the reference returned stays valid.
    static const QList<common::ResultatDatabase::Column> columns = {
        {"pds", 1}, {"place", 1}, {"nom", 20}, {"pays", 20}, {"code", 3}, {"poids", common::ResultatDatabase::kPoidsWidth}, {"sexe", 1}, {"AGE", 1},
    };
    return columns;
}

QVariantList CompetitionResults::medailleRow(const ResultsCategory& category, const PlaceFinder::Placed& placed)
{
    const common::Enreg_Tirage& r = placed.competitor;
    // The place is a single character, and an empty label stores NULL in poids rather than an
    // empty string.
    return {category.weightDigit(),
            QString(QLatin1Char(placed.place)),
            fixed(r.Nom, tf::kNom.width),
            fixed(r.Club, tf::kClub.width),
            fixed(r.Code, tf::kCode.width),
            category.label.isEmpty() ? QVariant() : QVariant(category.shownLabel()),
            category.sexLetter(),
            category.ageLetter()};
}

CompetitionResults::Outcome CompetitionResults::load(const Input& input, QDate today)
{
    QList<platform::Error> problems;
    QList<QList<common::DrawCategory>> days;
    for (int jour = 0; jour < kJours; ++jour)
        days.append(categories(dayBoxes(input.jours, jour), input.workingFolder, input.systemFolder, problems));
    Outcome outcome = build(days, input.masters, input.workingFolder, today);
    // Problems met while reading the boxes come before those met while building.
    outcome.problems = problems + outcome.problems;
    return outcome;
}

CompetitionResults::Outcome CompetitionResults::build(const QList<QList<common::DrawCategory>>& days, bool masters,
                                                      const QString& workingFolder, QDate today)
{
    Outcome outcome;
    // At most kJours passes are read; extra days are ignored, which keeps kHeadings in range.
    for (qsizetype jour = 0; jour < days.size() && jour < kJours; ++jour) {
        common::PassReading reading = common::readResultsPass(kHeadings[jour], days[jour], masters);
        outcome.problems += reading.problems;
        outcome.passes.append(std::move(reading.pass));
    }

    // The text files are written even when some classes could not be read.
    outcome.problems += common::Fichier_Resultats::write(workingFolder, outcome.passes, today);

    QList<QVariantList> rows;
    for (const ResultsPass& pass : outcome.passes) {
        for (const ResultsCategory& category : pass.categories) {
            for (const PlaceFinder::Placed& placed : category.places.placed)
                rows.append(medailleRow(category, placed));
        }
    }
    // The rows follow the passes, then the classes, then the places, so the table lists the days
    // in order.
    if (platform::Status built = common::ResultatDatabase::build(workingFolder, medailleColumns(), rows); !built)
        outcome.problems.append(built.error());
    return outcome;
}

QString CompetitionResults::labelWithUnit(const QString& label)
{
    return common::ClassHeadings::labelWithUnit(label);
}

QString CompetitionResults::heading(const QString& code, const QString& label, const Texts& texts)
{
    return QStringLiteral("       ") + texts.headings.heading(code, label);
}

QStringList CompetitionResults::categoryLines(const ResultsCategory& category, const Texts& texts)
{
    QStringList lines{heading(category.code, category.shownLabel(), texts)};
    for (const PlaceFinder::Placed& placed : category.places.placed)
        lines.append(common::placeLine(placed));
    for (const QString& note : texts.skip.notes(category))
        lines << QStringLiteral("  ") + note;
    if (category.closesWithRule())
        lines.append(QLatin1String(kDashes));
    return lines;
}

QStringList CompetitionResults::skippedLines(const common::SkippedClass& skipped, const Texts& texts)
{
    QStringList lines{heading(skipped.code, skipped.shownLabel(), texts)};
    for (const QString& line : texts.skip.lines(skipped))
        lines << QStringLiteral("  ") + line;
    return lines;
}

QStringList CompetitionResults::windowLines(const ResultsPass& pass, const Texts& texts)
{
    QStringList lines;
    qsizetype skipped = 0;
    // `c` runs one past the last class, so skipped classes standing after all the others are still
    // shown. Skipped entries are taken in list order, each before the class it names.
    for (qsizetype c = 0; c <= pass.categories.size(); ++c) {
        for (; skipped < pass.skipped.size() && pass.skipped[skipped].before == c; ++skipped)
            lines.append(skippedLines(pass.skipped[skipped], texts));
        if (c < pass.categories.size())
            lines.append(categoryLines(pass.categories[c], texts));
    }
    return lines;
}

QList<QStringList> CompetitionResults::columns(const QList<ResultsPass>& passes, const Texts& texts)
{
    QList<QStringList> lines;
    for (qsizetype jour = 0; jour < passes.size(); ++jour) {
        const QStringList classes = windowLines(passes[jour], texts);
        QStringList column;
        // An empty column is still appended, so column i stays pass i; the day name appears only
        // when there are lines and a name for it.
        if (!classes.isEmpty() && jour < qsizetype(texts.days.size()))
            column << texts.days[std::size_t(jour)];
        lines.append(column + classes);
    }
    return lines;
}

}  // namespace imprevo
