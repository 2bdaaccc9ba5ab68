// The licence export's line format: quoted fields before each semicolon,
// the heading's columns in order, a line written reading back.
#include "enrolda/side_tools/export_licences.h"
#include "tests/enrolda/side_tools/export_headings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>

namespace {

namespace el = enrolda::Export_Licences;
using export_headings::headings;

// A line and its expected fields, nullopt meaning the line is refused.
struct SplitCase {
    const char* name;
    const char* line;
    std::optional<QStringList> fields;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExportLicencesSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ExportLicencesSplit, TakesTheQuotedFieldsBeforeEachSemicolon)
{
    EXPECT_EQ(el::champs(QString::fromUtf8(GetParam().line)), GetParam().fields);
}

// Traced: a field ends only at a closing quote followed by a semicolon, so "\"O\"NEIL\";" keeps
// its inner quote, and text after the last semicolon is dropped; an unquoted field, an empty place
// between semicolons or a lone quote refuses the whole line.
INSTANTIATE_TEST_SUITE_P(
    Table, ExportLicencesSplit,
    ::testing::Values(SplitCase{"TwoFields", "\"a\";\"b c\";", QStringList{"a", "b c"}},
                      SplitCase{"EmptyField", "\"\";\"x\";", QStringList{"", "x"}},
                      SplitCase{"TextAfterTheLastSemicolonIgnored", "\"a\";\"b\"", QStringList{"a"}},
                      SplitCase{"NoSemicolon", "\"a\"", QStringList{}},
                      SplitCase{"QuoteInsideAField", "\"O\"NEIL\";", QStringList{"O\"NEIL"}},
                      SplitCase{"UnquotedField", "\"a\";b;", std::nullopt},
                      SplitCase{"SemicolonRightAfterAnother", "\"a\";;", std::nullopt},
                      SplitCase{"LoneQuote", "\";", std::nullopt}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(ExportLicences, ALineWrittenReadsBackAndAFieldWithASemicolonCannotBeWritten)
{
    const QStringList fields{"M1234567", "", "DUPONT", "O\"NEIL"};
    const std::optional<QString> written = el::ligne(fields);
    ASSERT_TRUE(written.has_value());
    // Each field is written quoted and followed by a semicolon, inner quotes left as they are; a
    // semicolon or line feed inside a field cannot be written, while a carriage return reads back
    // unchanged.
    EXPECT_EQ(*written, QStringLiteral("\"M1234567\";\"\";\"DUPONT\";\"O\"NEIL\";"));
    EXPECT_EQ(el::champs(*written), fields);
    EXPECT_FALSE(el::ligne({QStringLiteral("a;b")}).has_value());
    EXPECT_FALSE(el::ligne({QStringLiteral("a\nb")}).has_value());
    // A carriage return inside a line is text like any other.
    EXPECT_EQ(el::champs(el::ligne({QStringLiteral("a\rb")}).value()), QStringList{QStringLiteral("a\rb")});
}

struct HeadingCase {
    const char* name;
    QStringList heading;
    QList<int> columns;  // empty: refused
    // Text the refusal must name.
    const char* missing;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const HeadingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExportLicencesHeading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(ExportLicencesHeading, KeepsColumnZeroAndTheFourteenInOrder)
{
    const HeadingCase& c = GetParam();
    // The file name is passed so that a refusal can quote it.
    auto columns = el::colonnesLues(c.heading, QStringLiteral("L.DAT"));
    if (!c.columns.isEmpty()) {
        ASSERT_TRUE(columns.ok()) << columns.error().message.toStdString();
        EXPECT_EQ(columns.value(), c.columns);
    } else {
        ASSERT_FALSE(columns.ok());
        EXPECT_EQ(columns.error().kind, platform::ErrorKind::Malformed);
        EXPECT_TRUE(columns.error().message.contains(QStringLiteral("L.DAT")));
        EXPECT_TRUE(columns.error().message.contains(QString::fromUtf8(c.missing))) << columns.error().message.toStdString();
    }
}

// Column positions count "Saison" as 0. Traced for ColumnBetween: "Discipline" lands at position
// 6, so the headings after the fifth shift by one, giving 5, then 7 to 15. A missing, repeated or
// differently cased heading is refused and named, and a heading found only at position 0 does not
// count.
INSTANTIATE_TEST_SUITE_P(
    Table, ExportLicencesHeading,
    ::testing::Values(
        HeadingCase{"Plain", headings(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, ""},
        HeadingCase{"ColumnBetween", headings(-1, "Discipline", 5), {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15}, ""},
        HeadingCase{"MissingPrenom", headings(2), {}, "Prénom"},
        HeadingCase{"NameTwice", headings(-1, "Nom", 4), {}, "Nom"},
        HeadingCase{"WrongCase", QStringList(headings()).replaceInStrings("Code Club", "code club"), {}, "Code Club"},
        HeadingCase{"OnlyInColumnZero", QStringList{"Code Identifiant"} + headings().mid(2), {}, "Code Identifiant"}),
    [](const ::testing::TestParamInfo<HeadingCase>& info) { return std::string(info.param.name); });

}  // namespace
