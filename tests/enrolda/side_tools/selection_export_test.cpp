/*
 * Tests SelectionExport: how an export file is named from the sex, the age code and a typed code,
 * which file patterns find the exports, and how the export file is created and filled from a
 * category file. Expected bytes are built with the test_dbf helpers and compared with the header's
 * update date masked, so only the fixed date in one check ties a result to a day. The last test
 * starts a second process that keeps an export open. That process runs the disabled test below, so
 * ordinary runs skip it.
 */
#include "enrolda/side_tools/selection_export.h"

#include "enrolda/side_tools/file_deletion.h"
#include "platform/folder_lookup.h"
#include "platform/platform_texts.h"

#include "tests/common/holding_process.h"
#include "tests/enrolda/category_fixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using enrolda::SelectionExport;
using enrolda_test::CategoryRow;

// Full name of the disabled test, handed to HoldingProcess so the child process runs that test
// while holding the file.
constexpr char kHelperTestSelectionExportTest[] = "SelectionExport.DISABLED_HoldTheFileForAnotherTest";

// The export file's fields as the format defines them: the category file's
// first twenty, the last spelled Controle.
const QList<test_dbf::Field> kExportFields = {
    {"PDS", 'C', 2},       {"GROUPE", 'C', 1},    {"NBGROUPE", 'C', 2}, {"DEP", 'C', 2},
    {"QUOTA", 'C', 3},     {"BONUS", 'C', 2},     {"IR", 'C', 3},       {"LIGUE", 'C', 10},
    {"CLUB", 'C', 15},     {"NOM", 'C', 20},      {"GRADE", 'C', 2},    {"PI", 'C', 2},
    {"PN", 'C', 2},        {"XTYPE", 'C', 1},     {"AGE", 'C', 1},      {"SEXE", 'C', 1},
    {"DATENAIS", 'D', 8},  {"NLICENCE", 'C', 16}, {"NPOIDS", 'C', 4},   {"Controle", 'C', 1},
};
// Matches a 32-byte file header, plus 32 bytes for each of the twenty field descriptors, plus a
// terminator: 32 + 640 + 1 = 673.
constexpr int kHeaderLengthSelectionExportTest = 673;
// One deletion-flag byte plus the field widths, which sum to 98: 1 + 98 = 99.
constexpr int kRecordLengthSelectionExportTest = 99;
// Bytes 1 to 3 of the header hold the date of the last update.
constexpr int kDateOffset = 1;
constexpr int kDateLength = 3;

// Zeroes the three date bytes so two headers written on different days still compare equal. The
// header is taken by value, so the caller's array is left untouched.
QByteArray masked(QByteArray header)
{
    return header.replace(kDateOffset, kDateLength, QByteArray(kDateLength, '\0'));
}

// A category row that the export should select when groupe is "S" or "s". It holds a lower-case
// "controle" key and a PLACE column that no export field names, so PLACE never reaches an exported
// record.
CategoryRow exportCompetitor(const QByteArray& nom, const QByteArray& groupe, const QByteArray& ligue = "PARIS")
{
    return {{"PDS", "3"},       {"GROUPE", groupe},  {"NBGROUPE", "2"},  {"DEP", "75"},      {"QUOTA", "1"},
            {"BONUS", "50"},    {"IR", "IDF"},       {"LIGUE", ligue},   {"CLUB", "JC Paris"}, {"NOM", nom},
            {"GRADE", "2"},     {"PI", "1"},         {"PN", "4"},        {"XTYPE", "Q"},     {"AGE", "J"},
            {"SEXE", "F"},      {"DATENAIS", "20060215"}, {"NLICENCE", "F0175"}, {"NPOIDS", "-57"},
            {"controle", "X"},  {"PLACE", "2"}};
}

// The exported record of `row`: PN "0", GROUPE blank, Controle blank.
QByteArray exportedRecord(CategoryRow row)
{
    // Mirrors what the export is expected to write: PN reset, GROUPE and the mark blanked.
    row["PN"] = "0";
    row["GROUPE"] = "";
    row["controle"] = "";
    QList<QByteArray> values;
    // Values follow kExportFields order. The export's Controle field reads the row's lower-case
    // "controle" key, and any row key outside the twenty fields is dropped.
    for (const test_dbf::Field& field : kExportFields)
        values << row.value(field.name == QByteArray("Controle") ? QByteArray("controle") : QByteArray(field.name));
    return test_dbf::record(kExportFields, values);
}

// Each test gets a fresh temporary directory, which is removed with the fixture. today_ is fixed
// so the date bytes written can be checked exactly.
class SelectionExportTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return QDir(dir_.path()).filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
    const QDate today_{2024, 3, 9};
};

// Keeps its file open until the parent closes stdin, which lets the in-use test hold a file from a
// separate process.
TEST(SelectionExport, DISABLED_HoldTheFileForAnotherTest)
{
    test_holding::holdUntilStdinCloses();
}

struct CodeCase {
    const char* name;
    const char* sexe;
    const char* codeAge;
    const char* code;
    // expected is null when nomExport must refuse the code; otherwise it is the name without
    // extension.
    const char* expected;  // null: refused
};

// Named by its case in the test's name and in a failure.
void PrintTo(const CodeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SelectionExportCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(SelectionExportCode, NamesTheFileOrIsRefused)
{
    const CodeCase& c = GetParam();
    // The open category name is the sex plus the full age code, e.g. "M" + "SEN" = "MSEN". An
    // export name that would equal it is refused.
    const QString open = QString::fromLatin1(c.sexe) + QString::fromLatin1(c.codeAge);
    auto nom = SelectionExport::nomExport(QString::fromLatin1(c.sexe), QString::fromLatin1(c.codeAge),
                                          QString::fromUtf8(c.code), open);
    if (c.expected) {
        ASSERT_TRUE(nom.ok()) << nom.error().message.toStdString();
        EXPECT_EQ(nom.value(), QString::fromLatin1(c.expected));
    } else {
        ASSERT_FALSE(nom.ok()) << nom.value().toStdString();
        EXPECT_EQ(nom.error().kind, platform::ErrorKind::Invalid);
        EXPECT_FALSE(nom.error().message.isEmpty());
    }
}

// The name is the sex, the first letter of the age code, and the first six characters of the
// trimmed code: "F", "JUN", "0175A03" gives "FJ0175A0". "M", "SEN", "EN" would give "MSEN", the
// open category itself, and is refused in either letter case.
INSTANTIATE_TEST_SUITE_P(
    Table, SelectionExportCode,
    ::testing::Values(CodeCase{"WomenJuniors", "F", "JUN", "0175A0", "FJ0175A0"},
                      CodeCase{"SixCharacters", "M", "SEN", "LYON12", "MSLYON12"},
                      CodeCase{"StructureMonthYearGivesItsFirstSix", "F", "JUN", "0175A03", "FJ0175A0"},
                      CodeCase{"EightCharactersGiveTheirFirstSix", "M", "SEN", "LYON1226", "MSLYON12"},
                      CodeCase{"ADashPastTheSixthNamesNothing", "F", "JUN", "0175A0-3", "FJ0175A0"},
                      CodeCase{"ADashWithinTheSix", "F", "JUN", "0175-A03", nullptr},
                      CodeCase{"BlanksAroundDropped", "M", "CAD", "  12  ", "MC12"},
                      CodeCase{"TheOpenCategoryItself", "M", "SEN", "EN", nullptr},
                      CodeCase{"TheOpenCategoryInSmallLetters", "M", "SEN", "en", nullptr},
                      CodeCase{"Slash", "M", "SEN", "a/b", nullptr},
                      CodeCase{"DotDot", "M", "SEN", "..", nullptr},
                      CodeCase{"Accent", "M", "SEN", "é", nullptr},
                      CodeCase{"BlankInside", "M", "SEN", "AB CD", nullptr},
                      CodeCase{"Empty", "M", "SEN", "   ", nullptr}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

TEST_F(SelectionExportTest, TheImportAndTheDeletionListEveryNameTheExportGives)
{
    const std::pair<const char*, const char*> groups[] = {{"M", "SEN"}, {"F", "JUN"}, {"M", "CAD"}};
    // A name one character longer than any export, e.g. "MSLYON12" + "3", which neither pattern
    // may match.
    test_files::write(path("MSLYON123.DBF"), "longer than any export");
    QStringList everyName;
    for (const auto& [sexe, age] : groups) {
        QStringList written{QString::fromLatin1(sexe) + QString::fromLatin1(age) + QStringLiteral(".DBF")};
        // "XXXX" as the open name keeps "EN2" from being refused, so each group yields four
        // exports plus its category file.
        for (const char* code : {"1", "EN2", "LYON12", "0175A0"}) {
            auto nom = SelectionExport::nomExport(QString::fromLatin1(sexe), QString::fromLatin1(age),
                                                  QString::fromLatin1(code), QStringLiteral("XXXX"));
            ASSERT_TRUE(nom.ok()) << code;
            written << nom.value() + QStringLiteral(".DBF");
        }
        for (const QString& name : written)
            test_files::write(QDir(dir_.path()).filePath(name), "dBASE");
        // listMatching's result is compared as a sorted list, so the expected names are sorted to
        // match.
        written.sort();
        const QString motif = SelectionExport::motifFichiers(QString::fromLatin1(sexe), QString::fromLatin1(age));
        EXPECT_EQ(platform::listMatching(dir_.path(), motif), written) << motif.toStdString();
        everyName << written;
    }
    everyName.sort();
    // The deletion pattern must find all fifteen names from the three groups and still leave out
    // MSLYON123.DBF.
    EXPECT_EQ(platform::listMatching(dir_.path(), QString::fromLatin1(enrolda::FileDeletion::kMotif)), everyName);
}

TEST_F(SelectionExportTest, TheNewFileHasTheTwentyFieldHeaderOfTheFormat)
{
    ASSERT_TRUE(SelectionExport::Creer_fichier_DBF(path("FJ0175A0.DBF"), today_).ok());
    const QByteArray file = test_files::read(path("FJ0175A0.DBF"));
    // An empty export is the header with zero records, then the end mark: 674 bytes.
    const QByteArray expected = test_dbf::header(kExportFields, 0, 0, 0, 0) + test_dbf::kEndMark;
    ASSERT_EQ(expected.size(), kHeaderLengthSelectionExportTest + 1);
    EXPECT_TRUE(test_files::sameBytes(masked(expected), masked(file)));
    EXPECT_EQ(file.mid(kDateOffset, kDateLength), QByteArray("\x7c\x03\x09", 3));  // 2024-03-09
    // An existing file is never replaced by the creation.
    EXPECT_FALSE(SelectionExport::Creer_fichier_DBF(path("FJ0175A0.DBF"), today_).ok());
}

TEST_F(SelectionExportTest, CopiesTheSelectedRowsWithSeedAndMarkCleared)
{
    // Only GROUPE "S" and "s" count as selected, so two of the four rows are exported, in file
    // order. League "NORD" does not exclude a row.
    const QList<CategoryRow> rows = {exportCompetitor("MARTIN Lea", "S"), exportCompetitor("DURAND Zoe", ""),
                                     exportCompetitor("PETIT Ana", "s", "NORD"), exportCompetitor("LEROY Eve", "C")};
    enrolda_test::writeCategory(path("FJUN.DBF"), rows);

    auto exported = SelectionExport::exporte(path("FJUN.DBF"), path("FJ0175A0.DBF"), today_);
    ASSERT_TRUE(exported.ok()) << exported.error().message.toStdString();
    EXPECT_EQ(exported.value(), 2);

    // The expected header declares two records, and each record is 99 bytes.
    QByteArray expected = test_dbf::header(kExportFields, 2, 0, 0, 0);
    ASSERT_EQ(expected.size(), kHeaderLengthSelectionExportTest);
    expected += exportedRecord(rows[0]) + exportedRecord(rows[2]) + test_dbf::kEndMark;
    ASSERT_EQ(exportedRecord(rows[0]).size(), kRecordLengthSelectionExportTest);
    EXPECT_TRUE(test_files::sameBytes(masked(expected), masked(test_files::read(path("FJ0175A0.DBF")))));
}

TEST_F(SelectionExportTest, ASecondExportReplacesTheFirstInsteadOfAddingToIt)
{
    enrolda_test::writeCategory(path("FJUN.DBF"), {exportCompetitor("MARTIN Lea", "S")});
    ASSERT_TRUE(SelectionExport::exporte(path("FJUN.DBF"), path("FJ0175A0.DBF"), today_).ok());
    enrolda_test::writeCategory(path("FJUN.DBF"), {exportCompetitor("MARTIN Lea", "S"), exportCompetitor("PETIT Ana", "S")});
    // The second call finds the existing file through cheminExport. The size proves the file was
    // rewritten: 673 + 2 × 99 + 1 = 872, not three records.
    auto again = SelectionExport::exporte(path("FJUN.DBF"), SelectionExport::cheminExport(dir_.path(), "FJ0175A0"), today_);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value(), 2);
    EXPECT_EQ(test_files::read(path("FJ0175A0.DBF")).size(), kHeaderLengthSelectionExportTest + 2 * kRecordLengthSelectionExportTest + 1);
}

TEST_F(SelectionExportTest, AnExistingExportIsFoundInAnyLetterCase)
{
    test_files::write(path("fj0175a0.dbf"), "old");
    // An existing file is returned under its own letter case. With no file, the name is built in
    // upper case with ".DBF".
    EXPECT_EQ(SelectionExport::cheminExport(dir_.path(), QStringLiteral("FJ0175A0")), path("fj0175a0.dbf"));
    EXPECT_EQ(SelectionExport::cheminExport(dir_.path(), QStringLiteral("FJ0175A1")), path("FJ0175A1.DBF"));
}

TEST_F(SelectionExportTest, AnExportHeldByAnotherProgramIsInUseAndKeepsItsBytes)
{
    enrolda_test::writeCategory(path("FJUN.DBF"), {exportCompetitor("MARTIN Lea", "S")});
    const QByteArray earlier("an export a club PC still has open");
    test_files::write(path("FJ0175A0.DBF"), earlier);
    test_holding::HoldingProcess other(path("FJ0175A0.DBF"), QStringLiteral("file"), QString::fromLatin1(kHelperTestSelectionExportTest));
    ASSERT_TRUE(other.ready()) << other.output();

    auto exported = SelectionExport::exporte(path("FJUN.DBF"), path("FJ0175A0.DBF"), today_);
    ASSERT_FALSE(exported.ok());
    EXPECT_EQ(exported.error().kind, platform::ErrorKind::InUse);
    // The error message must contain the file-in-use wording, with its argument filled by an empty
    // string.
    EXPECT_TRUE(exported.error().message.contains(platform::wording(platform::texts::kFileInUse).arg(QString())));
    // A failed export leaves the held file's earlier bytes unchanged.
    EXPECT_EQ(test_files::read(path("FJ0175A0.DBF")), earlier);
}

}  // namespace
