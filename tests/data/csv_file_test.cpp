/*
 * Tests the system folder's CSV reader: parseCsv on bytes held in memory, checked against a table
 * of well-formed inputs and a table of malformed ones, and readCsvFile on a path that does not
 * exist. Each well-formed case must parse to records that carry the line their record starts on,
 * as well as their fields. Each malformed case must fail as Malformed, with a message that begins
 * with the name passed in and the line number.
 */
#include "data/tools/csv_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using system_folder::CsvRecord;
using system_folder::parseCsv;
using system_folder::readCsvFile;

// One well-formed input and the records it must give, each pairing the line its record starts on
// with its fields.
struct ParseCase {
    const char* name;
    QByteArray bytes;
    QList<CsvRecord> expected;
};

// Decodes each literal as UTF-8, so expected accented fields compare equal to the text the parser
// decodes.
QStringList fields(std::initializer_list<const char*> values)
{
    QStringList list;
    for (const char* v : values)
        list.append(QString::fromUtf8(v));
    return list;
}

const QList<ParseCase>& parseCases()
{
    static const QList<ParseCase> cases = {
        {"CRLF records", "a,b\r\nc,d\r\n", {{1, fields({"a", "b"})}, {2, fields({"c", "d"})}}},
        {"no final line end", "a,b\r\nc,d", {{1, fields({"a", "b"})}, {2, fields({"c", "d"})}}},
        {"bare LF records", "a,b\nc,d\n", {{1, fields({"a", "b"})}, {2, fields({"c", "d"})}}},
        {"embedded comma", "\"x, y\",z\r\n", {{1, fields({"x, y", "z"})}}},
        {"doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\"\r\n", {{1, fields({"say \"hi\"", "\""})}}},
        {"line end inside quotes keeps the next record's line",
         "\"two\r\nlines\",z\r\nnext,1\r\n",
         {{1, fields({"two\r\nlines", "z"})}, {3, fields({"next", "1"})}}},
        {"blanks are part of the text", "\" a \", b ,c \r\n", {{1, fields({" a ", " b ", "c "})}}},
        {"empty fields", ",,\r\n\"\",x\r\n", {{1, fields({"", "", ""})}, {2, fields({"", "x"})}}},
        {"empty line in the middle is a record", "a\r\n\r\nb\r\n",
         {{1, fields({"a"})}, {2, fields({""})}, {3, fields({"b"})}}},
        {"UTF-8 text and a byte-order mark", "\xEF\xBB\xBF" "Fran\xC3\xA7" "ais,\xE2\x82\xAC\r\n",
         {{1, fields({"Fran\xC3\xA7" "ais", "\xE2\x82\xAC"})}}},
        {"empty file", "", {}},
    };
    return cases;
}

TEST(CsvFile, ParsesQuotingLineEndsAndBlanks)
{
    // An ASSERT inside this loop ends the whole test, not just one case; SCOPED_TRACE names the
    // case that failed.
    for (const ParseCase& c : parseCases()) {
        SCOPED_TRACE(c.name);
        auto records = parseCsv(c.bytes, QStringLiteral("t.csv"));
        ASSERT_TRUE(records.ok()) << records.error().message.toStdString();
        EXPECT_EQ(records.value(), c.expected);
    }
}

struct ErrorCase {
    const char* name;
    QByteArray bytes;
    const char* where;
    const char* what;
};

const ErrorCase kErrorCases[] = {
    {"quoted field left open", "a\r\n\"open,b\r\nc\r\n", "t.csv line 2:", "not closed"},
    {"quote inside an unquoted field", "a\r\nb,c\"d\r\n", "t.csv line 2:", "quote inside"},
    {"text after the closing quote", "\"a\"b,c\r\n", "t.csv line 1:", "after the closing quote"},
    {"carriage return alone", "a\r\nb\rc\r\n", "t.csv line 2:", "carriage return"},
    {"bytes that are not UTF-8", "a\r\nb\r\nFran\xE7" "ais\r\n", "t.csv line 3:", "not UTF-8"},
};

TEST(CsvFile, MalformedTextIsRefusedNamingTheLine)
{
    for (const ErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.name);
        auto records = parseCsv(c.bytes, QStringLiteral("t.csv"));
        ASSERT_FALSE(records.ok());
        EXPECT_EQ(records.error().kind, platform::ErrorKind::Malformed);
        const QString message = records.error().message;
        EXPECT_TRUE(message.startsWith(QString::fromLatin1(c.where))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.what))) << message.toStdString();
    }
}

// A file that is absent gives NotFound rather than Malformed, and its name appears in the message.
TEST(CsvFile, MissingFileIsNotFound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto records = readCsvFile(dir.filePath(QStringLiteral("none.csv")));
    ASSERT_FALSE(records.ok());
    EXPECT_EQ(records.error().kind, platform::ErrorKind::NotFound);
    EXPECT_TRUE(records.error().message.contains(QStringLiteral("none.csv")));
}

}  // namespace
