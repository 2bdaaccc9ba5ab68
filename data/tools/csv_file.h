#pragma once
// The readable sources of the system folder are CSV files: UTF-8, records
// ending in CRLF (a bare LF is taken too), fields separated by commas and
// quoted as RFC 4180 says (a quoted field may hold commas, line ends and
// doubled quotes; its blanks are part of the text).
//
// Plain functions without state.

#include "platform/result.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace system_folder {

struct CsvRecord {
    int line = 0;  // line of the file where the record starts, from 1
    QStringList fields;

    bool operator==(const CsvRecord&) const = default;
};

// Every record of `bytes`, the header line included, in file order. A final
// line end is optional; an empty line in the middle is a record of one empty
// field. A leading byte-order mark is skipped. Malformed errors name `name`
// and the line: bytes that are not UTF-8, a quote inside an unquoted field,
// text after a closing quote, a carriage return not followed by a line feed,
// a quoted field left open at the end of the file.
platform::Result<QList<CsvRecord>> parseCsv(QByteArrayView bytes, const QString& name);

// parseCsv over the whole file at `path`; errors name the path.
platform::Result<QList<CsvRecord>> readCsvFile(const QString& path);

}  // namespace system_folder
