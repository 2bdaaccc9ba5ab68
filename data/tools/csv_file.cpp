/*
 * Turns the bytes of a CSV source into records. parseCsv decodes the whole text as UTF-8 first,
 * and only if that fails runs lineOfBadUtf8 over the raw bytes to find the line to report. It then
 * walks the text once, character by character, with three flags for quoting, and builds fields and
 * records through the two lambdas. readCsvFile reads the whole file into memory and hands it to
 * parseCsv, with the path as the name used in errors.
 */
#include "data/tools/csv_file.h"

#include <QFile>
#include <QStringDecoder>

namespace system_folder {

namespace {

using platform::ErrorKind;
using platform::makeError;

constexpr QChar kQuote = u'"';
constexpr QChar kSeparator = u',';
constexpr QChar kCarriageReturn = u'\r';
constexpr QChar kLineFeed = u'\n';

platform::Error malformed(const QString& name, int line, const QString& what)
{
    return makeError(ErrorKind::Malformed, QStringLiteral("%1 line %2: %3").arg(name).arg(line).arg(what));
}

// The line of the first byte sequence that is not UTF-8, looked for only once
// the whole file is known to hold one.
int lineOfBadUtf8(QByteArrayView bytes)
{
    // Each line is decoded on its own with a fresh decoder, so the first line that fails is the
    // one reported. Splitting at byte 0x0A cannot cut a UTF-8 sequence, because its continuation
    // bytes are never below 0x80. When start reaches the end, the loop runs once more on an empty
    // slice.
    int line = 1;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QStringDecoder decoder(QStringDecoder::Utf8);
        (void)QString(decoder(bytes.sliced(start, end - start)));
        if (decoder.hasError())
            return line;
        ++line;
        start = end + 1;
    }
    return line;
}

}  // namespace

platform::Result<QList<CsvRecord>> parseCsv(QByteArrayView bytes, const QString& name)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return malformed(name, lineOfBadUtf8(bytes), QStringLiteral("the text is not UTF-8"));

    QList<CsvRecord> records;
    // Each record starts with its first line. endRecord opens the next record at line + 1 because
    // it runs before line moves past the line feed.
    CsvRecord record{1, {}};
    QString field;
    bool pending = false;     // something of the current record has been read
    bool inQuotes = false;    // between a field's opening and closing quotes
    bool afterQuote = false;  // the current field's closing quote has been read
    int line = 1;
    int quoteLine = 1;

    const auto endField = [&] {
        record.fields.append(field);
        field.clear();
        afterQuote = false;
    };
    const auto endRecord = [&] {
        endField();
        records.append(record);
        record = CsvRecord{line + 1, {}};
        pending = false;
    };

    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Inside quotes every character except a quote is kept as it is, carriage returns and line
        // feeds included. Line feeds still advance line, so that later records and errors carry
        // the lines of the file.
        if (inQuotes) {
            if (c == kQuote) {
                // A doubled quote inside quotes stands for one quote, and both characters are
                // consumed: "a""b" gives a"b.
                if (i + 1 < text.size() && text.at(i + 1) == kQuote) {
                    field.append(kQuote);
                    ++i;
                } else {
                    inQuotes = false;
                    afterQuote = true;
                }
            } else {
                if (c == kLineFeed)
                    ++line;
                field.append(c);
            }
            continue;
        }
        // Outside quotes, a carriage return is dropped only when a line feed follows, and that
        // line feed then ends the record. So CRLF and a bare LF end a record alike.
        if (c == kCarriageReturn) {
            if (i + 1 < text.size() && text.at(i + 1) == kLineFeed)
                continue;
            return malformed(name, line, QStringLiteral("a carriage return without a line feed"));
        }
        if (c == kLineFeed) {
            // An empty line arrives here with pending false, yet endRecord still stores one empty
            // field.
            endRecord();
            ++line;
            continue;
        }
        // Once a record has content, a last record without a final line end is still stored. A
        // text that ends in a line feed leaves pending false and adds no extra record.
        pending = true;
        if (c == kSeparator) {
            endField();
        } else if (afterQuote) {
            return malformed(name, line,
                             QStringLiteral("text after the closing quote of a field (field %1)")
                                 .arg(record.fields.size() + 1));
        } else if (c == kQuote) {
            // A quote opens a field only as its first character, so a"b is refused, and so is a
            // blank followed by "b.
            if (!field.isEmpty())
                return malformed(name, line,
                                 QStringLiteral("a quote inside a field that does not begin with one "
                                                "(field %1)")
                                     .arg(record.fields.size() + 1));
            inQuotes = true;
            quoteLine = line;
        } else {
            field.append(c);
        }
    }
    // The error names the line where the open quote began.
    if (inQuotes)
        return malformed(name, quoteLine, QStringLiteral("a quoted field is not closed"));
    if (pending)
        endRecord();
    return records;
}

platform::Result<QList<CsvRecord>> readCsvFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return makeError(file.exists() ? ErrorKind::Io : ErrorKind::NotFound,
                         QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return makeError(ErrorKind::Io, QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));
    return parseCsv(bytes, path);
}

}  // namespace system_folder
