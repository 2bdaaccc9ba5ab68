/*
 * Draws a competitor list. readCategory turns the first data file into records keyed by
 * upper-cased field names. draw takes captions and a group count from the formulas, orders the
 * records through select, sorts weight classes by number and drops whole groups that fail the
 * group selection. startPage prints the title, the subtitle, the column headings, a rule and the
 * page number. The main loop adds a group header or a new page where needed and prints one row of
 * cells per record. The lambdas share the canvas's font size, bold state and a running y, so each
 * step sets the font before it prints.
 */
#include "enrolda/side_tools/windows/competitor_list_report.h"

#include "common/catpoids.h"
#include "common/fichier_titre.h"
#include "common/print/title_line.h"
#include "enrolda/frame/enrolda_messages.h"
#include "platform/dbf_table.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace enrolda {

namespace {

// Page layout, in millimetres and points.
constexpr double kTitleSize = 14;
constexpr double kSubtitleSize = 10;
constexpr double kGroupSize = 10;
constexpr double kBodySize = 9;
constexpr double kCellPadding = 1;
// A font size in points: the smallest size printCell shrinks a cell's text to.
constexpr double kSmallestCellSize = 6;
constexpr double kGapAfterHeader = 2;
constexpr double kGapBeforeGroup = 2;
constexpr char kFontName[] = "Arial";

// Captions of the fields a list may be grouped by.
struct GroupCaption {
    const char* field;
    const char* captionKey;
    const char* caption;
};
// Headings of the groups, looked up by the upper-cased group field. A group field not listed here
// is headed by its own name.
constexpr GroupCaption kGroupCaptions[] = {
    {"PDS", "POIDS", "Poids"}, {"NOM", "NOM", "Nom"},     {"CLUB", "CLUB", "Club"},
    {"DEP", "DEP", "Dép."},    {"LIGUE", "LIGUE", "Ligue"}, {"IR", "IR", "IR"},
};

const QRegularExpression& captionFormula()
{
    // The caption runs from the first quote to the last, because (.*) is greedy, so it may hold
    // quotes of its own.
    static const QRegularExpression re(QStringLiteral(R"(^\s*(\w+)\s*=\s*'(.*)'\s*$)"));
    return re;
}

const QRegularExpression& countFormula()
{
    // Group 1 is "distinct" when present, group 2 the counted field and group 3 the group field,
    // which draw does not use. The match ignores case, so "DistinctCount" is read too.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*totalPDS\s*=\s*(distinct)?count\(\{fsen\.(\w+)\}\s*,\s*\{fsen\.(\w+)\}\)\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString displayed(const platform::ReportRecord& record, const QString& field)
{
    const QString value = record.value(field);
    // A DATENAIS of exactly eight characters is read as yyyymmdd, so "20080315" shows as
    // "15/03/2008". Any other value prints as stored.
    if (field == QLatin1String("DATENAIS") && value.size() == 8)
        return QStringLiteral("%1/%2/%3").arg(value.mid(6, 2), value.mid(4, 2), value.left(4));
    return value;
}

// The text cut on the right until it fits the width.
QString fitted(const platform::PageCanvas& canvas, QString text, double width)
{
    // Drops one character at a time and measures again after each. The result can be empty when
    // even a single character is too wide.
    while (!text.isEmpty() && canvas.textWidth(text) > width)
        text.chop(1);
    return text;
}

// Prints a cell's text at (x, y) no wider than `width`: smaller down to
// kSmallestCellSize so that a club or name of its field's full width prints
// whole, cut only past that. The font size is put back after.
void printCell(platform::PageCanvas& canvas, double x, double y, const QString& text, double width)
{
    const double own = canvas.font().size;
    // Shrinks by half a point while the text is too wide. From 9 points it stops at 6 at the
    // latest, and past that fitted cuts the text.
    while (canvas.font().size > kSmallestCellSize && canvas.textWidth(text) > width)
        canvas.setFontSize(canvas.font().size - 0.5);
    canvas.setCurrentX(x);
    canvas.setCurrentY(y);
    canvas.print(fitted(canvas, text, width), platform::PrintEnd::Adjacent);
    canvas.setFontSize(own);
}

QList<platform::ReportRecord> keepGroups(const QList<platform::ReportRecord>& ordered,
                                         const platform::ReportSettings& settings)
{
    // With no group field or no group selection, every ordered record is kept.
    if (settings.groupField.isEmpty() || !settings.groupSelection)
        return ordered;
    QList<platform::ReportRecord> kept;
    qsizetype start = 0;
    // Walks runs of consecutive records with an equal group value and keeps a run whole when any
    // of its records passes. A group split into several runs by the ordering is judged run by run.
    while (start < ordered.size()) {
        qsizetype end = start;
        bool keep = false;
        const QString value = ordered[start].value(settings.groupField);
        while (end < ordered.size() && ordered[end].value(settings.groupField) == value) {
            keep = keep || settings.groupSelection(ordered[end]);
            ++end;
        }
        if (keep)
            kept.append(ordered.mid(start, end - start));
        start = end;
    }
    return kept;
}

}  // namespace

QString CompetitorListReport::dateEtLieu(const QString& categoryPath)
{
    const QFileInfo info(categoryPath);
    // The title file is looked up next to the category file, under its base name. Any failure to
    // read it gives an empty string, which draw treats as no subtitle.
    auto titre = common::lireFichierTitre(common::cheminFichierTitre(info.path(), info.completeBaseName()));
    return titre.ok() ? titre.value().dateLieu : QString();
}

platform::Result<QList<platform::ReportRecord>> CompetitorListReport::readCategory(const QString& path)
{
    auto table = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadOnly);
    if (!table.ok())
        return table.error();
    QStringList names;
    // Upper-cased names let the lookups of "PDS" or "NOM" find a field in whatever case the file
    // spells it.
    for (const platform::DbfField& field : table.value().fields())
        names << field.name.toUpper();
    QList<platform::ReportRecord> records;
    platform::Status read = table.value().forEachRow([&](int, const QStringList& values) {
        platform::ReportRecord record;
        // values.value(i) gives an empty string for a row shorter than the field list.
        for (int i = 0; i < names.size(); ++i)
            record.insert(names[i], values.value(i));
        records.append(record);
        return true;
    });
    if (!read)
        return read.error();
    return records;
}

platform::Status CompetitorListReport::draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas)
{
    // Only the first data file is read.
    if (settings.dataFiles.isEmpty())
        return platform::makeError(platform::ErrorKind::Invalid, platform::wording(messages::kNoDataFile).arg(name()));
    auto records = readCategory(settings.dataFiles.first());
    if (!records.ok())
        return records.error();

    QHash<QString, QString> captions;
    QString countedField;
    bool countDistinct = false;
    // A later caption formula for the same name replaces an earlier one, and the last count
    // formula wins. A formula of neither form is ignored.
    for (const QString& formula : settings.formulas) {
        if (const auto caption = captionFormula().match(formula); caption.hasMatch()) {
            captions.insert(caption.captured(1).toUpper(), caption.captured(2));
        } else if (const auto count = countFormula().match(formula); count.hasMatch()) {
            countDistinct = !count.captured(1).isEmpty();
            countedField = count.captured(2).toUpper();
        }
    }
    auto captionOf = [&captions](const char* key, const char* fallback) {
        return captions.value(QString::fromLatin1(key), QString::fromUtf8(fallback));
    };

    platform::ReportSettings ordering = settings;
    // The group selection is taken out here because keepGroups applies it afterwards to whole
    // groups, not to single rows.
    ordering.groupSelection = nullptr;
    QList<platform::ReportRecord> ordered = select(records.value(), ordering);
    // Weight classes follow their codes, class 10 after class 9 (the codes
    // read as text would put it after class 1).
    if (settings.groupField.toUpper() == QLatin1String("PDS"))
        std::stable_sort(ordered.begin(), ordered.end(), [](const platform::ReportRecord& a, const platform::ReportRecord& b) {
            // A code that nombre cannot read counts as 0 and sorts first. stable_sort keeps
            // select's order within each class.
            return common::Catpoids::nombre(a.value(QStringLiteral("PDS"))).value_or(0)
                   < common::Catpoids::nombre(b.value(QStringLiteral("PDS"))).value_or(0);
        });
    // Grouping comes after the numeric sort, so each weight class forms one run.
    const QList<platform::ReportRecord> rows = keepGroups(ordered, settings);
    const QList<Column>& cols = columns_;
    // A subtitle given in the settings wins. Otherwise the title file's date and place is used,
    // and it may be empty.
    const QString subtitle = settings.subtitle.isEmpty() ? dateEtLieu(settings.dataFiles.first()) : settings.subtitle;

    canvas.setOrientation(platform::PageOrientation::Portrait);
    canvas.setScaleMode(platform::ScaleMode::Millimetres);
    canvas.setFontName(QString::fromLatin1(kFontName));
    canvas.setFontSize(kBodySize);
    // The height of a body line is taken at the body size. bottom keeps the last two lines of the
    // page free, and the page number prints in the last of them.
    const double lineHeight = canvas.textHeight();
    const double bottom = canvas.scaleHeight() - 2 * lineHeight;
    int page = 0;
    double y = 0;

    auto text = [&canvas](double x, double top, const QString& s) {
        canvas.setCurrentX(x);
        canvas.setCurrentY(top);
        canvas.print(s, platform::PrintEnd::Adjacent);
    };
    auto centred = [&](double size, bool bold, const QString& s) {
        canvas.setFontSize(size);
        canvas.setBold(bold);
        // A title longer than the page prints whole, smaller or on two
        // lines in its line's height.
        canvas.setCurrentY(y);
        common::TitleLine::printCentred(canvas, s, canvas.scaleWidth() / 2, canvas.scaleWidth());
        y = canvas.currentY();
    };
    // newPage is called only from the second page on. Each heading is cut to its column's width
    // less the padding on both sides.
    auto startPage = [&]() {
        if (page > 0)
            canvas.newPage();
        ++page;
        y = 0;
        centred(kTitleSize, true, settings.title);
        if (!subtitle.isEmpty())
            centred(kSubtitleSize, false, subtitle);
        y += kGapAfterHeader;
        canvas.setFontSize(kBodySize);
        canvas.setBold(true);
        double x = 0;
        for (const Column& c : cols) {
            text(x + kCellPadding, y, fitted(canvas, captionOf(c.captionKey, c.caption), c.width - 2 * kCellPadding));
            x += c.width;
        }
        y += lineHeight;
        // The rule ends at x, the sum of all column widths.
        canvas.line(QPointF(0, y), QPointF(x, y));
        canvas.setBold(false);
        // The page caption takes the number through %1, so "Page %1" becomes "Page 2".
        text(0, canvas.scaleHeight() - lineHeight, captionOf("PAGE", "Page %1").arg(page));
        y += kGapAfterHeader / 2;
    };

    const QString groupField = settings.groupField.toUpper();
    const GroupCaption* groupCaption = nullptr;
    for (const GroupCaption& g : kGroupCaptions) {
        if (groupField == QLatin1String(g.field))
            groupCaption = &g;
    }

    startPage();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // A group starts at the first row and wherever the group value differs from the row
        // before. With no group field, no headers print.
        const bool groupStarts =
            !groupField.isEmpty() && (i == 0 || rows[i].value(groupField) != rows[i - 1].value(groupField));
        if (groupStarts) {
            // The check reserves the gap and two body lines, one for the header and one for its
            // first row, so a header is not left alone at the foot of a page.
            if (y + kGapBeforeGroup + 2 * lineHeight > bottom)
                startPage();
            y += kGapBeforeGroup;
            const QString value = rows[i].value(groupField);
            QString heading = groupCaption ? captionOf(groupCaption->captionKey, groupCaption->caption) : groupField;
            // A weight class reads better by its label than by its code, and
            // by the name every list gives it where its label is shared
            // ("EQU 9" of several team classes).
            QString shown = groupField == QLatin1String("PDS") && !rows[i].value(QStringLiteral("NPOIDS")).isEmpty()
                                ? rows[i].value(QStringLiteral("NPOIDS"))
                                : value;
            // groupNames is keyed by the trimmed code. A name given there replaces both NPOIDS and
            // the raw value.
            shown = settings.groupNames.value(value.trimmed(), shown);
            heading += QStringLiteral(" : ") + shown;
            if (!countedField.isEmpty()) {
                QSet<QString> distinct;
                qsizetype rowsOfGroup = 0;
                // The rows of a group follow one another from i on. With rows named A, A and B,
                // count gives 3 and distinctcount gives 2.
                for (qsizetype j = i; j < rows.size() && rows[j].value(groupField) == value; ++j, ++rowsOfGroup)
                    distinct.insert(rows[j].value(countedField));
                heading += QStringLiteral(" (%1)").arg(countDistinct ? distinct.size() : rowsOfGroup);
            }
            canvas.setFontSize(kGroupSize);
            canvas.setBold(true);
            // The header is cut to the page width at the group size, and y moves by the height of
            // that size before the body font comes back.
            text(0, y, fitted(canvas, heading, canvas.scaleWidth()));
            y += canvas.textHeight();
            canvas.setFontSize(kBodySize);
            canvas.setBold(false);
        } else if (y + lineHeight > bottom) {
            startPage();
        }
        double x = 0;
        for (const Column& c : cols) {
            printCell(canvas, x + kCellPadding, y, displayed(rows[i], QString::fromLatin1(c.field)),
                      c.width - 2 * kCellPadding);
            x += c.width;
        }
        y += lineHeight;
    }
    // The drawing calls return nothing, so the status the canvas holds after all of them is the
    // result.
    return canvas.status();
}

}  // namespace enrolda
