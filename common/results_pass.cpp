/*
 * Reads one pass of weight classes into placed categories and skipped classes, choosing per class
 * between its pool database and its draw file, and words the reasons a class gives no or partial
 * places. A class whose files fail to read adds a problem and neither a category nor a skipped
 * entry; classDate() gives each placed class its day.
 */
#include "common/results_pass.h"

#include "common/base_categorie.h"
#include "common/catpoids.h"
#include "common/final_block_places.h"
#include "common/format_texts.h"
#include "platform/fixed_field.h"

#include <QFileInfo>

#include <optional>

namespace common {

QString placeLine(const PlaceFinder::Placed& placed)
{
    const Enreg_Tirage& r = placed.competitor;
    // leftJustified with truncation makes both columns exactly their widths, cutting longer codes
    // and names.
    return QLatin1Char(placed.place) + QStringLiteral(" - ")
           + r.Code.leftJustified(tirage_format::kCode.width, QLatin1Char(' '), true) + QLatin1Char(' ')
           + r.Nom.leftJustified(tirage_format::kNom.width, QLatin1Char(' '), true);
}

const QString& SkipReasons::of(SkippedClass::Why why) const
{
    switch (why) {
    case SkippedClass::Why::Pools:
        return pools;
    case SkippedClass::Why::FinalBlockPending:
        return finalBlockPending;
    case SkippedClass::Why::PoolUnfought:
        return poolUnfought;
    case SkippedClass::Why::EmptyDraw:
        return emptyDraw;
    case SkippedClass::Why::CutShort:
        return cutShort;
    case SkippedClass::Why::BracketUnfought:
        return bracketUnfought;
    case SkippedClass::Why::NoDraw:
        break;
    }
    // NoDraw, and any value outside the enum, reads as the no-draw reason.
    return noDraw;
}

QString SkipReasons::of(const SkippedClass& skipped) const
{
    const QString& reason = of(skipped.why);
    return skipped.missing.isEmpty() ? reason : reason + QLatin1Char(' ') + skipped.missing.join(QStringLiteral(", "));
}

QStringList SkipReasons::lines(const SkippedClass& skipped, int perLine) const
{
    // The reason stands alone on its first line; the missing items follow in chunks of `perLine`,
    // e.g. seven bouts at five a line give lines of five and two.
    QStringList lines{of(skipped.why)};
    for (qsizetype k = 0; k < skipped.missing.size(); k += perLine)
        lines << skipped.missing.mid(k, perLine).join(QStringLiteral(", "));
    return lines + atTheMat(skipped.waiting, perLine);
}

QStringList SkipReasons::notes(const ResultsCategory& category, int perLine) const
{
    return notes(category.places.unfinished, category.undecided, perLine) + atTheMat(category.places.waiting, perLine);
}

QStringList SkipReasons::atTheMat(const QStringList& names, int perLine) const
{
    // With no names nothing is returned, not even the `waiting` line.
    if (names.isEmpty())
        return {};
    QStringList shown;
    for (const QString& name : names)
        shown << platform::withoutOuterBlanks(name);
    QStringList lines{waiting};
    for (qsizetype k = 0; k < shown.size(); k += perLine)
        lines << shown.mid(k, perLine).join(QStringLiteral(", "));
    return lines;
}

QStringList SkipReasons::notes(bool notToItsEnd, const QStringList& withoutPlace, int perLine) const
{
    QStringList lines;
    if (notToItsEnd)
        lines << unfinished;
    if (!withoutPlace.isEmpty()) {
        lines << undecided;
        for (qsizetype k = 0; k < withoutPlace.size(); k += perLine)
            lines << withoutPlace.mid(k, perLine).join(QStringLiteral(", "));
    }
    return lines;
}

namespace {

namespace Base = Base_Categorie;

// The rows of the class's pool database; none when it does not stand.
platform::Result<std::optional<Base::PoolClassRows>> poolRows(const QString& path)
{
    // A missing database is no error: the empty optional sends the class to the draw file.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return std::optional<Base::PoolClassRows>();
    auto db = Base::open(path);
    if (!db.ok())
        return db.error();
    auto rows = Base::readPoolClass(db.value());
    if (!rows.ok())
        return rows.error();
    return std::optional<Base::PoolClassRows>(std::move(rows).value());
}

// Why the draw file at `path` gives no places when it is cut short: the
// error naming it, what it holds and what its draw holds. Nothing for a
// whole file, an empty one or a missing one.
platform::Result<std::optional<platform::Error>> cutShort(const QString& path)
{
    auto opened = DrawFile::open(path, DrawFile::Mode::ReadOnly);
    if (!opened.ok()) {
        // A missing draw file is not cut short; other open failures become the class's problem.
        if (opened.error().kind == platform::ErrorKind::NotFound)
            return std::optional<platform::Error>();
        return opened.error();
    }
    auto extent = opened.value()->extent();
    if (!extent.ok())
        return extent.error();
    const DrawFile::Extent& held = extent.value();
    // An empty file (no record, no torn bytes) and a whole one both give nothing.
    if ((held.records == 0 && held.tornBytes == 0) || !held.cutShort())
        return std::optional<platform::Error>();
    return std::optional<platform::Error>(platform::Error{
        platform::ErrorKind::Malformed,
        platform::wording(texts::kDrawFileCutShortNotRead).arg(path).arg(held.records).arg(held.tornBytes).arg(held.drawn)});
}

// The draw date record 195 of the draw file at `path` holds ("MM-DD-YYYY",
// blanks after); blank when the file cannot tell.
QString drawDateIn(const QString& path)
{
    auto opened = DrawFile::open(path, DrawFile::Mode::ReadOnly);
    if (!opened.ok())
        return {};
    auto read = opened.value()->read(tirage_format::kDrawTimeRecord);
    // The draw date is kept in the Club field of that record.
    return read.ok() ? read.value().record.Club : QString();
}

// The day of a class: the draw date it holds, else the day its draw file or
// pool database was last written (the day it was fought).
QDate classDate(const QString& drawDate, const DrawCategory& drawn)
{
    // Only the first kDateLength characters are parsed, so the padding blanks are ignored;
    // "03-15-2025    " gives 15 March 2025.
    const QDate drawDay = QDate::fromString(drawDate.left(tirage_format::kDateLength), QStringLiteral("MM-dd-yyyy"));
    if (drawDay.isValid())
        return drawDay;
    // The draw file is tried before the pool database; an invalid date results when neither
    // exists.
    for (const QString& path : {drawn.drawPath, drawn.poolPath}) {
        const QFileInfo file(path);
        if (!path.isEmpty() && file.exists())
            return file.lastModified().date();
    }
    return {};
}

}  // namespace

PassReading readResultsPass(ResultsPass::Heading heading, const QList<DrawCategory>& classes, bool masters)
{
    PassReading reading;
    reading.pass.heading = heading;
    using Why = SkippedClass::Why;
    for (const DrawCategory& drawn : classes) {
        // A class with no draw path is passed over: no category and no skipped entry.
        if (drawn.drawPath.isEmpty())
            continue;
        // `before` is the number of categories placed so far, so the skipped class stands where it
        // was met.
        const auto skip = [&](Why why, const QStringList& missing = {}, const QStringList& waiting = {}) {
            reading.pass.skipped.append(
                {drawn.code, drawn.label, why, reading.pass.categories.size(), missing, drawn.shown, waiting});
        };
        const auto place = [&](PlaceFinder::Places places, const QString& drawDate, const QStringList& undecided = {},
                               bool fromPools = false) {
            const QDate date = classDate(drawDate, drawn);
            reading.pass.categories.append(
                {drawn.code, drawn.label, std::move(places), undecided, date, drawn.shown, fromPools});
        };
        auto pools = poolRows(drawn.poolPath);
        if (!pools.ok()) {
            reading.problems.append(pools.error());
            continue;
        }
        const bool drawFile = QFileInfo::exists(drawn.drawPath);
        std::optional<PlaceFinder::Places> bracket;
        if (drawFile) {
            auto cut = cutShort(drawn.drawPath);
            if (!cut.ok()) {
                reading.problems.append(cut.error());
                continue;
            }
            // The pools are chosen only when the database stands and a bout of it holds a result;
            // then the draw file is not read for places.
            const bool poolsChosen = pools.value() && Base::poolsFought(*pools.value());
            // A cut-short file whose pools were not chosen is both a problem and a skipped class.
            if (cut.value() && !poolsChosen) {
                reading.problems.append(*cut.value());
                skip(Why::CutShort);
                continue;
            }
            if (!poolsChosen) {
                auto places = PlaceFinder::readFile(drawn.drawPath, masters);
                if (!places.ok()) {
                    reading.problems.append(places.error());
                    continue;
                }
                bracket = std::move(places).value();
            }
        }
        // A bracket that gives places is the one the mat runs, whatever
        // pool database an earlier draw left beside it.
        if (bracket && !bracket->placed.isEmpty()) {
            const QString drawDate = bracket->drawDate;
            place(std::move(*bracket), drawDate);
            continue;
        }
        // Reached when no bracket was read or the bracket gives no place yet.
        if (pools.value()) {
            const Base::PoolClassRows& rows = *pools.value();
            // A pool class still takes its date from the draw file's record when one exists.
            const QString drawDate = drawFile ? drawDateIn(drawn.drawPath) : QString();
            if (rows.pools.size() == 1) {
                // A team class, told by its label, is ranked by its encounters' deciding bouts.
                PlaceFinder::PoolPlaces one = PlaceFinder::readPool(rows.pools.first(), Catpoids::isTeamLabel(drawn.label));
                if (one.places)
                    place(std::move(*one.places), drawDate, one.undecided, true);
                else
                    skip(Why::PoolUnfought, one.unfought);
                continue;
            }
            const QList<Base::FinalBlockPlace> block = Base::finalBlockPlaces(rows);
            if (block.isEmpty()) {
                // An empty final block with two pools is pending; any other pool count is left to
                // the pool sheet.
                skip(rows.pools.size() == 2 ? Why::FinalBlockPending : Why::Pools);
                continue;
            }
            PlaceFinder::Places places;
            for (const Base::FinalBlockPlace& p : block)
                places.placed.append({p.place, 0, PlaceFinder::competitorOf(p.competitor)});
            places.unfinished = finalBlockUnfinished(block);
            place(std::move(places), drawDate, {}, true);
            continue;
        }
        // A bracket without places names the repechage competitors the mat must still move on.
        if (bracket)
            skip(Why::BracketUnfought, {}, bracket->waiting);
        else
            skip(drawFile ? Why::EmptyDraw : Why::NoDraw);
    }
    return reading;
}

}  // namespace common
