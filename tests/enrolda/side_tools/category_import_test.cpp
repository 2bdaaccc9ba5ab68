/*
 * Tests CategoryImport::Transfert, which appends to a category table the source rows whose NOM the
 * target lacks and counts those it skips. Each test writes both tables into a temporary folder
 * with the test_dbf helpers, runs the transfer, and compares the target's bytes record by record.
 * One case table covers name matching: case, accented letters, repeats within the source, leading
 * and trailing blanks, and a source equal to the target. A refusal table covers sources with too
 * few fields or a value that cannot be copied. For those it checks the message and that the
 * target's bytes are unchanged.
 */
#include "enrolda/side_tools/category_import.h"

#include "enrolda/frame/enrolda_messages.h"

#include "tests/enrolda/category_fixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using enrolda::CategoryImport;
using enrolda_test::CategoryRow;
using enrolda_test::kCategoryFields;

// A competitor with every copied field set, so that a field copied to the
// wrong place shows.
CategoryRow competitor(const QByteArray& nom, const QByteArray& licence = "0123456789ABCDEF")
{
    // Every field gets a distinct, non-empty value, so a field copied into the wrong place changes
    // the record.
    return {{"PDS", "3"},         {"GROUPE", "S"},     {"NBGROUPE", "2"},      {"DEP", "75"},
            {"QUOTA", "1"},       {"BONUS", "50"},     {"IR", "IDF"},          {"LIGUE", "PARIS"},
            {"CLUB", "JC Paris 5e"}, {"NOM", nom},     {"GRADE", "2"},         {"PI", "1"},
            {"PN", "4"},          {"XTYPE", "Q"},      {"AGE", "S"},           {"SEXE", "M"},
            {"DATENAIS", "19990215"}, {"NLICENCE", licence}, {"NPOIDS", "-73"}, {"controle", "X"},
            {"PLACE", "2"}};
}

// The record of `row` as the target must hold it: fields 0 to 18 copied,
// controle and PLACE blank.
QByteArray expectedRecord(CategoryRow row)
{
    // controle and PLACE, the last two fields, are expected blank in the target whatever the
    // source holds.
    row["controle"] = "";
    row["PLACE"] = "";
    QList<QByteArray> values;
    for (const test_dbf::Field& field : kCategoryFields)
        values << row.value(field.name);
    return test_dbf::record(kCategoryFields, values);
}

// 705 bytes: the 32-byte header, 21 field descriptors of 32 bytes, and the 1-byte terminator.
constexpr int kHeaderLength = 32 + 21 * 32 + 1;
constexpr int kRecordLength = 100;

QByteArray recordAt(const QByteArray& file, int row)
{
    // Row 2 starts at 705 + 2 × 100 = 905.
    return file.mid(kHeaderLength + row * kRecordLength, kRecordLength);
}

class CategoryImportTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return QDir(dir_.path()).filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
};

// alreadyThere counts source rows skipped because their name is already in the target or earlier
// in the source.
struct ImportCase {
    const char* name;
    QList<QByteArray> target;   // names already in the target
    QList<QByteArray> source;   // names of the source rows
    QList<QByteArray> added;    // names expected appended, in order
    int alreadyThere;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const ImportCase& c, std::ostream* os)
{
    *os << c.name;
}

class CategoryImportCases : public CategoryImportTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(CategoryImportCases, AddsTheMissingNamesWithTheirFirstNineteenFields)
{
    const ImportCase& c = GetParam();
    QList<CategoryRow> target;
    for (const QByteArray& nom : c.target) {
        CategoryRow row = competitor(nom);
        // Target rows get another club, so their records differ from the source rows and any
        // rewrite of them would show.
        row["CLUB"] = "Autre club";
        target << row;
    }
    QList<CategoryRow> source;
    for (const QByteArray& nom : c.source)
        source << competitor(nom);
    enrolda_test::writeCategory(path("MSEN.DBF"), target);
    enrolda_test::writeCategory(path("MS0175.DBF"), source);
    const QByteArray before = test_files::read(path("MSEN.DBF"));

    auto outcome = CategoryImport::Transfert(path("MS0175.DBF"), path("MSEN.DBF"));
    ASSERT_TRUE(outcome.ok()) << outcome.error().message.toStdString();
    EXPECT_EQ(outcome.value().added, c.added.size());
    EXPECT_EQ(outcome.value().alreadyThere, c.alreadyThere);

    const QByteArray after = test_files::read(path("MSEN.DBF"));
    // The target grows by exactly 100 bytes per added row, and the end mark stays counted once.
    ASSERT_EQ(after.size(), before.size() + c.added.size() * kRecordLength);
    // The rows there before are untouched.
    EXPECT_EQ(after.mid(kHeaderLength, c.target.size() * kRecordLength),
              before.mid(kHeaderLength, c.target.size() * kRecordLength));
    // Added rows follow the old ones, in the order their names first appear in the source.
    for (int i = 0; i < c.added.size(); ++i)
        EXPECT_TRUE(test_files::sameBytes(expectedRecord(competitor(c.added[i])), recordAt(after, int(c.target.size()) + i)))
            << "added row " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CategoryImportCases,
    ::testing::Values(
        ImportCase{"IntoAnEmptyFile", {}, {"MARTIN Paul", "DURAND Luc"}, {"MARTIN Paul", "DURAND Luc"}, 0},
        ImportCase{"NameInAnotherCaseIsThere", {"MARTIN Paul"}, {"martin PAUL", "DURAND Luc"}, {"DURAND Luc"}, 1},
        ImportCase{"AccentedNameInAnotherCase", {"\xc9MILE L\xc9O"}, {"\xe9mile l\xe9o"}, {}, 1},
        ImportCase{"NameTwiceInTheSourceIsAddedOnce", {}, {"DURAND Luc", "Durand Luc"}, {"DURAND Luc"}, 1},
        ImportCase{"DoubleQuoteInAName", {"O\"NEIL Sean"}, {"O\"NEIL Sean", "D\"ARC Jeanne"}, {"D\"ARC Jeanne"}, 1},
        ImportCase{"LeadingBlankMakesAnotherName", {"MARTIN Paul"}, {" MARTIN Paul"}, {" MARTIN Paul"}, 0},
        ImportCase{"FromTheFileItself", {"MARTIN Paul", "DURAND Luc"}, {"MARTIN Paul", "DURAND Luc"}, {}, 2}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

TEST_F(CategoryImportTest, TrailingBlanksDoNotMakeAnotherName)
{
    // A source whose NOM field is wider keeps blanks the target's would not.
    QList<test_dbf::Field> wide = kCategoryFields;
    // Index 9 is NOM. Widening it to 30 pads the source's value with more blanks than the target's
    // 20-character field would hold, yet the name still matches.
    wide[9].length = 30;
    QByteArray source = test_dbf::header(wide, 1, 124, 3, 9);
    QList<QByteArray> values;
    for (const test_dbf::Field& field : wide)
        values << competitor("MARTIN Paul").value(field.name);
    source += test_dbf::record(wide, values) + test_dbf::kEndMark;
    test_files::write(path("MSWIDE.DBF"), source);
    enrolda_test::writeCategory(path("MSEN.DBF"), {competitor("MARTIN Paul")});

    auto outcome = CategoryImport::Transfert(path("MSWIDE.DBF"), path("MSEN.DBF"));
    ASSERT_TRUE(outcome.ok()) << outcome.error().message.toStdString();
    EXPECT_EQ(outcome.value().added, 0);
    EXPECT_EQ(outcome.value().alreadyThere, 1);
}

// Describes a source the transfer must refuse, and the exact wording the refusal must contain.
struct RefusedSource {
    const char* name;
    int fieldCount;          // the source's first fields of the category layout
    int wideField;           // a field made wider, -1 for none
    QByteArray wideValue;    // its value in the second row
    // What the refusal says of the source at `path`, in the language loaded.
    QString (*says)(const QString& path);
};

// Named by its case in the test's name and in a failure.
void PrintTo(const RefusedSource& c, std::ostream* os)
{
    *os << c.name;
}

class CategoryImportRefusal : public CategoryImportTest, public ::testing::WithParamInterface<RefusedSource> {};

TEST_P(CategoryImportRefusal, WritesNothingAndNamesFileRowAndField)
{
    const RefusedSource& r = GetParam();
    // The source keeps only the first fieldCount fields of the category layout. The widened field
    // is a 30-character type 'C' field.
    QList<test_dbf::Field> fields = kCategoryFields.mid(0, r.fieldCount);
    if (r.wideField >= 0)
        fields[r.wideField] = {fields[r.wideField].name, 'C', 30};
    QByteArray source = test_dbf::header(fields, 2, 124, 3, 9);
    for (int i = 0; i < 2; ++i) {
        CategoryRow row = competitor(i == 0 ? "MARTIN Paul" : "DURAND Luc");
        // Only the second row carries the bad value, so the message must name row 2 and not row 1.
        if (i == 1 && r.wideField >= 0)
            row[fields[r.wideField].name] = r.wideValue;
        QList<QByteArray> values;
        for (const test_dbf::Field& field : fields)
            values << row.value(field.name);
        source += test_dbf::record(fields, values);
    }
    source += test_dbf::kEndMark;
    test_files::write(path("MSOTHER.DBF"), source);
    enrolda_test::writeCategory(path("MSEN.DBF"), {competitor("LEROY Marc")});
    const QByteArray before = test_files::read(path("MSEN.DBF"));

    auto outcome = CategoryImport::Transfert(path("MSOTHER.DBF"), path("MSEN.DBF"));
    ASSERT_FALSE(outcome.ok());
    const QString message = outcome.error().message;
    EXPECT_TRUE(message.contains(path("MSOTHER.DBF"))) << message.toStdString();
    EXPECT_TRUE(message.contains(r.says(path("MSOTHER.DBF")))) << message.toStdString();
    // The target, one LEROY Marc row, must be byte for byte what it was before the refusal.
    EXPECT_TRUE(test_files::sameBytes(before, test_files::read(path("MSEN.DBF"))));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CategoryImportRefusal,
    ::testing::Values(RefusedSource{"EighteenFields", 18, -1, {},
                                    [](const QString& path) {
                                        // The wording gets the path, the 18 fields found and the
                                        // 19 the copy needs.
                                        return platform::wording(enrolda::messages::kImportFieldCount).arg(path).arg(18).arg(19);
                                    }},
                      RefusedSource{"NameLongerThanTheTargetField", 21, 9, "DURAND-LEFEBVRE Jean-Baptiste",
                                    [](const QString& path) {
                                        // The row-and-field wording names row 2 and NOM. Its
                                        // reason is that the name is longer than the target's 20
                                        // characters.
                                        return platform::wording(enrolda::messages::kImportRowField)
                                            .arg(path)
                                            .arg(2)
                                            .arg(QStringLiteral("NOM"),
                                                 platform::wording(enrolda::messages::kImportValueTooLong)
                                                     .arg(QStringLiteral("DURAND-LEFEBVRE Jean-Baptiste"))
                                                     .arg(20));
                                    }},
                      RefusedSource{"BirthDateThatIsNoDate", 21, 16, "15/02/1999",
                                    [](const QString& path) {
                                        // A DATENAIS that is not in date form names row 2 and the
                                        // field, with an empty reason.
                                        return platform::wording(enrolda::messages::kImportRowField)
                                            .arg(path)
                                            .arg(2)
                                            .arg(QStringLiteral("DATENAIS"), QString());
                                    }}),
    [](const ::testing::TestParamInfo<RefusedSource>& info) { return std::string(info.param.name); });

}  // namespace
