/*
 * Tests Fichier_Categorie's category table, a dBASE file named from the sex and the age caption.
 * The tests compare files byte for byte against headers and records built by test_dbf, with the
 * fields of kCategoryFields. They cover creating an empty table, finding a table whose name
 * differs only in case, refusing damaged files and tables of another structure, and refusing a
 * header that counts more rows than a category holds. In every refusal, the test checks that the
 * file keeps its bytes.
 */
#include "common/fichier_categorie.h"

#include "platform/dbf_table.h"
#include "tests/common/category_bytes.h"
#include "tests/common/dbf_bytes.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace common;
using test_category::kCategoryFields;

// The date written into new headers: test_dbf::header takes it as 124 (years since 1900), 3 and 5.
const QDate kToday(2024, 3, 5);

TEST(FichierCategorie, EmptyCategoryFileIsByteExact)
{
    QTemporaryDir dir;
    auto chemin = Fichier_Categorie::OuvreFichierDBF(dir.path(), QStringLiteral("MSEN"), kToday);
    ASSERT_TRUE(chemin.ok()) << chemin.error().message.toStdString();
    EXPECT_EQ(chemin.value(), QDir(dir.path()).filePath(QStringLiteral("MSEN.DBF")));

    // An empty table is a header for 0 rows followed by the end mark.
    QByteArray expected = test_dbf::header(kCategoryFields, 0, 124, 3, 5);
    expected.append(test_dbf::kEndMark);
    // The header is 32 bytes, plus 32 for each of the 21 fields, plus a terminator: 705 bytes. The
    // end mark brings the file to 706.
    ASSERT_EQ(expected.size(), 706);
    EXPECT_EQ(uchar(expected[8]) | (uchar(expected[9]) << 8), 705);
    // Bytes 8-9 are the little-endian header length and bytes 10-11 the record length.
    EXPECT_EQ(uchar(expected[10]) | (uchar(expected[11]) << 8), 100);
    EXPECT_TRUE(test_files::sameBytes(expected, test_files::read(chemin.value())));
}

TEST(FichierCategorie, RecordLengthMatchesTheFields)
{
    // Starts at 1 for the deletion flag that opens each dBASE record.
    int length = 1;
    for (const auto& champ : Fichier_Categorie::kChamps)
        length += champ.largeur;
    EXPECT_EQ(length, Fichier_Categorie::kLongueurEnregistrement);
}

struct NameCase {
    const char* name;
    const char* sexe;
    const char* legende;
    // A case with a null expected name must be refused as Invalid.
    const char* expected;  // nullptr: refused
};

const NameCase kNameCases[] = {
    {"men seniors", "M", "Seniors", "MSEN"},
    {"women juniors", "F", "Juniors", "FJUN"},
    {"third option Cadets", "M", "Cadets", "MCAD"},
    {"third option Espoir", "M", "Espoir", "MESP"},
    {"small letters upper-cased", "F", "minimes", "FMIN"},
    {"translated caption", "M", "Juveniles", "MJUV"},
    {"caption climbing out of the folder", "M", "../x", nullptr},
    {"caption with a drive colon", "M", "A:b", nullptr},
    {"caption with a separator", "M", "S\\N", nullptr},
    {"empty caption", "M", "", nullptr},
    {"unknown sex", "X", "Seniors", nullptr},
};

TEST(FichierCategorie, TableNameFromSexAndAgeCaption)
{
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.name);
        // The caption is first reduced by codeAge, whose result nomTable joins to the sex.
        // Example: "minimes" gives "FMIN" for women.
        const QString code = Fichier_Categorie::codeAge(QString::fromUtf8(c.legende));
        auto nom = Fichier_Categorie::nomTable(QString::fromLatin1(c.sexe), code);
        if (c.expected) {
            ASSERT_TRUE(nom.ok()) << nom.error().message.toStdString();
            EXPECT_EQ(nom.value(), QString::fromLatin1(c.expected));
        } else {
            ASSERT_FALSE(nom.ok());
            EXPECT_EQ(nom.error().kind, platform::ErrorKind::Invalid);
        }
    }
}

TEST(FichierCategorie, ExistingFileInAnotherCaseIsOpenedNotReplaced)
{
    QTemporaryDir dir;
    // Only a lower-case file is written, so the open must find it rather than create MSEN.DBF.
    const QString existing = QDir(dir.path()).filePath(QStringLiteral("msen.dbf"));
    QByteArray bytes = test_dbf::header(kCategoryFields, 1, 124, 1, 2);
    // One record with a value for each of the 21 fields, in field order.
    bytes.append(test_dbf::record(kCategoryFields,
                                  {"1", "", "", "75", "0", "50", "IDF", "PARIS", "JC PARIS",
                                   "MARTIN PAUL", "1D", "3", "0", "Q", "S", "M", "19990102",
                                   "123", "-60", "", ""}));
    bytes.append(test_dbf::kEndMark);
    test_files::write(existing, bytes);

    auto chemin = Fichier_Categorie::OuvreFichierDBF(dir.path(), QStringLiteral("MSEN"), kToday);
    ASSERT_TRUE(chemin.ok()) << chemin.error().message.toStdString();
    EXPECT_EQ(QFileInfo(chemin.value()).fileName(), QStringLiteral("msen.dbf"));
    // No second file appears beside the lower-case one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("msen.dbf")});
    EXPECT_TRUE(test_files::sameBytes(bytes, test_files::read(existing)));

    // Creating the table where it already exists must fail without touching it.
    const platform::Status creation =
        Fichier_Categorie::Creer_fichier_DBF(dir.path(), QStringLiteral("MSEN"), kToday);
    EXPECT_FALSE(creation.ok());
    EXPECT_TRUE(test_files::sameBytes(bytes, test_files::read(existing)));
}

TEST(FichierCategorie, DamagedFileIsReportedAndKept)
{
    QTemporaryDir dir;
    const QString damaged = QDir(dir.path()).filePath(QStringLiteral("FJUN.DBF"));
    // The header is cut to its first 100 bytes, which is less than its 705.
    const QByteArray bytes = test_dbf::header(kCategoryFields, 0, 124, 1, 2).left(100);
    test_files::write(damaged, bytes);

    auto chemin = Fichier_Categorie::OuvreFichierDBF(dir.path(), QStringLiteral("FJUN"), kToday);
    ASSERT_FALSE(chemin.ok());
    // The error names the file that was asked for.
    EXPECT_TRUE(chemin.error().message.contains(QStringLiteral("FJUN.DBF")))
        << chemin.error().message.toStdString();
    EXPECT_TRUE(test_files::sameBytes(bytes, test_files::read(damaged)));
}

// Tables that read as dBASE but are no category file: every reader of the
// category file reads its fields by position, so none may be shown.
struct StructureCase {
    const char* name;
    QByteArray bytes;
    const char* says;
};

QList<test_dbf::Field> withField(int position, test_dbf::Field field)
{
    QList<test_dbf::Field> fields = kCategoryFields;
    // Replaces one field of the category structure, so that exactly one position differs.
    fields[position] = field;
    return fields;
}

QByteArray emptyTable(const QList<test_dbf::Field>& fields)
{
    // Header for 0 rows with any field list, then the end mark.
    return test_dbf::header(fields, 0, 124, 1, 1) + test_dbf::kEndMark;
}

const QList<StructureCase> kStructureCases = {
    // 68 bytes: one character field NOM of width 1 and one row.
    {"OneCharacterField",
     QByteArray::fromHex("037c0101010000004100020000000000000000000000000000000000000000004e4f"
                         "4d00000000000000004300000000010000000000000000000000000000000d20411a"),
     "it has 1 fields, not 21; field 1 is NOM (C 1) where PDS (C 2) belongs"},
    {"WeightCategoryTable",
     emptyTable({{"SEXE", 'C', 1}, {"AGE", 'C', 1}, {"PDS", 'C', 2}, {"POIDS", 'C', 4}, {"TEMPSMINUT", 'C', 2},
                 {"TEMPSSECON", 'C', 2}}),
     "it has 6 fields, not 21; field 1 is SEXE (C 1) where PDS (C 2) belongs; field 2 is AGE (C 1) where "
     "GROUPE (C 1) belongs; 4 more fields differ"},
    {"BirthDateAsText", emptyTable(withField(16, {"DATENAIS", 'C', 8})),
     "field 17 is DATENAIS (C 8) where DATENAIS (D 8) belongs"},
    {"NarrowerName", emptyTable(withField(9, {"NOM", 'C', 19})), "field 10 is NOM (C 19) where NOM (C 20) belongs"},
    {"OtherName", emptyTable(withField(12, {"SEED", 'C', 2})), "field 13 is SEED (C 2) where PN (C 2) belongs"},
    {"ExtraField", emptyTable(QList<test_dbf::Field>(kCategoryFields) << test_dbf::Field{"EXTRA", 'C', 1}),
     "it has 22 fields, not 21."},
};

TEST(FichierCategorie, AnotherStructureIsRefusedNamingTheFileAndTheDifference)
{
    for (const StructureCase& c : kStructureCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("MSEN.DBF"));
        test_files::write(path, c.bytes);

        auto chemin = Fichier_Categorie::OuvreFichierDBF(dir.path(), QStringLiteral("MSEN"), kToday);
        ASSERT_FALSE(chemin.ok());
        EXPECT_EQ(chemin.error().kind, platform::ErrorKind::Malformed);
        // The path is shown with native separators and the message begins with the difference. The
        // test checks only this beginning.
        const QString expected = QDir::toNativeSeparators(path) + QStringLiteral(" is not a category file: ")
            + QString::fromLatin1(c.says);
        EXPECT_TRUE(chemin.error().message.startsWith(expected)) << chemin.error().message.toStdString();
        // openTable refuses the same table too, not just OuvreFichierDBF.
        EXPECT_FALSE(Fichier_Categorie::openTable(path, platform::DbfTable::OpenMode::ReadOnly).ok());
        EXPECT_TRUE(test_files::sameBytes(c.bytes, test_files::read(path)));
    }
}

TEST(FichierCategorie, FieldNamesMatchInAnyLetterCase)
{
    QList<test_dbf::Field> fields = kCategoryFields;
    // The first field in lower case and field 20 in capitals: the table must still open for
    // writing.
    fields[0].name = "pds";
    fields[19].name = "CONTROLE";
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("MSEN.DBF"));
    test_files::write(path, emptyTable(fields));
    auto table = Fichier_Categorie::openTable(path, platform::DbfTable::OpenMode::ReadWrite);
    ASSERT_TRUE(table.ok()) << table.error().message.toStdString();
}

TEST(FichierCategorie, AHeaderCountingMoreRowsThanACategoryHoldsIsRefused)
{
    struct Case {
        const char* name;
        int rows;
        bool opens;
    };
    const Case cases[] = {
        {"the most a category holds", common::Fichier_Categorie::kMaxLignes, true},
        {"one more", common::Fichier_Categorie::kMaxLignes + 1, false},
        {"21 million", 21'000'000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MSEN.DBF"));
        // The header promises the rows and the file holds them, blank.
        const QByteArray header = test_dbf::header(test_category::kCategoryFields, c.rows, 124, 3, 9);
        test_files::write(path, header);
        // The file is grown to header size plus 100 bytes a row, so its size agrees with the
        // header. Sparse growth keeps the 21-million-row case, about 2.1 GB, cheap.
        test_files::growSparse(path, header.size() + qint64(c.rows) * 100);

        auto table = common::Fichier_Categorie::openTable(path, platform::DbfTable::OpenMode::ReadWrite);

        ASSERT_EQ(table.ok(), c.opens);
        if (!c.opens) {
            EXPECT_EQ(table.error().kind, platform::ErrorKind::Malformed);
            // The refusal names the file it read.
            EXPECT_TRUE(table.error().message.contains(path)) << table.error().message.toStdString();
        }
    }
}

}  // namespace
