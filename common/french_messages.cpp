/*
 * Builds the French message table from the text sources compiled into the program. Each line is
 * split into comma-separated fields and kept only when its FORME is the messages form and its
 * PROGRAMME is the system key or `programKey`. Its ID then maps to its FRA text.
 */
#include "common/french_messages.h"

#include "common/langue_sources.h"
#include "common/program_language.h"

#include <QStringList>

namespace common {

namespace {

// The columns of the sources: PROGRAMME, FORME, ID, FRA, GBR.
constexpr int kProgramme = 0;
constexpr int kForme = 1;
constexpr int kId = 2;
constexpr int kFra = 3;

// The fields of one line of the sources: separated by commas, a field in
// double quotes holding commas and doubled quotes.
QStringList fieldsOf(QStringView line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
                field += line[++i];
            else
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            // A quote opens quoting even mid-field and is not kept: x"y,z" gives the single field
            // xy,z.
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is always added, so "a," gives two fields, the second empty.
    fields << field;
    return fields;
}

}  // namespace

QHash<int, QString> frenchMessages(const char* programKey)
{
    const QString sources = QString::fromUtf8(langue_format::textSources());
    const QString forme = QString::fromLatin1(langue_format::kFormeMessages);
    const QStringList programs{QString::fromLatin1(langue_format::kProgrammeSysteme), QString::fromLatin1(programKey)};
    QHash<int, QString> texts;
    for (QStringView line : QStringView(sources).split(QLatin1Char('\n'))) {
        // The CR of a CR LF line is dropped so the last field compares clean.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = fieldsOf(line);
        // Lines with no FRA column are skipped; FORME and PROGRAMME compare without regard to
        // case.
        if (fields.size() <= kFra || fields[kForme].compare(forme, Qt::CaseInsensitive) != 0
            || !programs.contains(fields[kProgramme], Qt::CaseInsensitive))
            continue;
        bool isNumber = false;
        const int number = fields[kId].toInt(&isNumber);
        // Non-numeric IDs are skipped, and the first row of a number wins over later duplicates.
        if (isNumber && !texts.contains(number))
            texts.insert(number, fields[kFra]);
    }
    return texts;
}

}  // namespace common
