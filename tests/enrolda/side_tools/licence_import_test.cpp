/*
 * Exercises the licence import in its three steps: LicenceImport::ouvre opens an export and checks
 * its heading, encoding and line count; litLigne sorts one line as accepted, club-code refusal or
 * malformed and shapes the stored fields; importe writes the accepted lines into the base folder,
 * adding or updating by licence number, purging on request, and returns counts with the skipped
 * lines, unread dates and changed names. The fixture gives each test a fresh folder with an empty
 * "base" subfolder, and its helpers reopen the base through LicenceBase each time, so every check
 * reads what the import left on disk. The failure tests compare the base file's bytes before and
 * after.
 */
#include "enrolda/side_tools/licence_import.h"

#include "enrolda/draw/weight_class_draw.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/side_tools/export_licences.h"
#include "platform/database.h"
#include "platform/platform_texts.h"
#include "tests/common/holding_process.h"
#include "tests/enrolda/side_tools/export_headings.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

namespace {

using enrolda::Licence;
using enrolda::LicenceBase;
using enrolda::LicenceImport;
namespace el = enrolda::Export_Licences;
using export_headings::headings;

// Must match the suite and name of the disabled test below, which a helper process runs to hold
// the base open; the DISABLED_ prefix keeps it out of normal runs.
constexpr char kHelperTestLicenceImportTest[] = "LicenceImport.DISABLED_HoldTheBaseForAnotherTest";

// The heading of an export, Windows-1252, with a column the import drops
// between "Date de naissance" and "Code Club".
const QByteArray kHeading =
    "\"Saison\";\"Code Identifiant\";\"Nom\";\"Pr\xe9nom\";\"Sexe\";\"Date de naissance\";\"Discipline\";"
    "\"Code Club\";\"D\xe9signation du Club\";\"DAN N\xb0" "1\";\"DAN N\xb0" "2\";\"DAN N\xb0" "3\";\"DAN N\xb0" "4\";"
    "\"DAN N\xb0" "5\";\"DAN N\xb0" "6\";\"DAN N\xb0" "7\";";

// A data line in the heading's columns.
QByteArray line(const QByteArray& code, const QByteArray& nom, const QByteArray& prenom, const QByteArray& naissance,
                const QByteArray& club, const QByteArray& dan1 = "", const QByteArray& dan2 = "")
{
    // Sixteen fields in kHeading's order: season, number, names, sex "M", birth date, the dropped
    // "Judo" column, club code and club name, two dan fields and five empty ones. The arguments go
    // in unescaped.
    return "\"2024\";\"" + code + "\";\"" + nom + "\";\"" + prenom + "\";\"M\";\"" + naissance + "\";\"Judo\";\"" + club
           + "\";\"JUDO CLUB DE PARIS 15\";\"" + dan1 + "\";\"" + dan2 + "\";\"\";\"\";\"\";\"\";\"\";";
}

QByteArray exportOf(const QList<QByteArray>& lines)
{
    // Every line, the last one included, ends with CRLF.
    QByteArray bytes = kHeading + "\r\n";
    for (const QByteArray& l : lines)
        bytes += l + "\r\n";
    return bytes;
}

class LicenceImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // The import is given this folder, not a file; it starts empty, so the base exists only
        // once a test seeds it or an import creates it.
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("base")));
    }

    QString baseFolder() const { return dir_.filePath(QStringLiteral("base")); }
    QString basePath() const { return LicenceBase::basePath(baseFolder()); }
    QString exportPath() const { return dir_.filePath(QStringLiteral("LICENCES.DAT")); }

    // Licences stored before the import.
    void seed(const QList<Licence>& licences)
    {
        // A fatal failure here only returns from seed, so the test carries on and fails later.
        auto base = LicenceBase::open(baseFolder());
        ASSERT_TRUE(base.ok()) << base.error().message.toStdString();
        for (const Licence& l : licences)
            ASSERT_TRUE(base.value().add(l).ok());
    }

    // Writes the export to LICENCES.DAT and imports it; a refusal from ouvre is returned as the
    // result, so callers check heading refusals the same way as import failures.
    platform::Result<LicenceImport::Counts> run(const QByteArray& exportBytes, bool purge = false,
                                               const LicenceImport::Progress& progress = {})
    {
        test_files::write(exportPath(), exportBytes);
        auto import = LicenceImport::ouvre(exportPath());
        if (!import.ok())
            return import.error();
        return import.value().importe(baseFolder(), purge, progress);
    }

    // Nullopt when the base cannot be opened or holds no row with this number; otherwise the row
    // that findLicenceNumber made current.
    std::optional<Licence> stored(const QString& number)
    {
        auto base = LicenceBase::open(baseFolder());
        EXPECT_TRUE(base.ok());
        if (!base.ok())
            return std::nullopt;
        auto found = base.value().findLicenceNumber(number);
        EXPECT_TRUE(found.ok());
        return found.ok() && found.value() ? base.value().current() : std::nullopt;
    }

    // -1 when the base cannot be opened or counted, so a missing base never reads as an empty one.
    qint64 rowCount()
    {
        auto base = LicenceBase::open(baseFolder());
        return base.ok() ? base.value().count().valueOr(-1) : -1;
    }

    // The base folder holds the base alone: nothing left aside.
    QStringList baseFolderFiles() const
    {
        // Hidden files are listed too, so a journal or copy left beside fichcbt.mdb fails the
        // tests that compare this list.
        return QDir(baseFolder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
};

// Run only by HoldingProcess as a separate program; it keeps the base held until its standard
// input closes.
TEST(LicenceImport, DISABLED_HoldTheBaseForAnotherTest)
{
    test_holding::holdUntilStdinCloses();
}

// ---- One line ----------------------------------------------------------------

QList<int> plainColumns()
{
    // Column positions of the plain heading; the file name serves only in errors, so none is
    // given.
    return el::colonnesLues(headings(), {}).value();
}

QString dataLine(const QStringList& fields)
{
    // Takes for granted that ligne accepts the fields.
    return el::ligne(fields).value();
}

// Fifteen fields in the plain heading's order, with sex "F" and no "Discipline" column; the dan
// fields are padded with empty ones up to seven.
QStringList fields(const QString& code, const QString& nom, const QString& prenom, const QString& naissance,
                   const QString& club, const QStringList& dans = {})
{
    QStringList f{QStringLiteral("2024"), code, nom, prenom, QStringLiteral("F"), naissance, club,
                  QStringLiteral("JUDO CLUB DE PARIS 15")};
    for (int i = 0; i < 7; ++i)
        f << (i < dans.size() ? dans[i] : QString());
    return f;
}

TEST(LicenceImportLine, AnAcceptedLineGivesTheFieldsOfTheBase)
{
    // Traced: the blanks around number and surname go; "jEAN-pierre" becomes "jean-pierre" after
    // the surname; the 21-character club name keeps 15, "JUDO CLUB DE PA"; club code "0175040010"
    // gives IR "01", Ligue "75" and Dep "04" from its first six characters; two filled dan fields
    // out of three give grade 2.
    const auto lecture = LicenceImport::litLigne(
        dataLine(fields(QStringLiteral(" M1234567 "), QStringLiteral(" DUPONT "), QStringLiteral("jEAN-pierre"),
                        QStringLiteral("15/06/1994"), QStringLiteral("0175040010"),
                        {QStringLiteral("12/05/1990"), QString(), QStringLiteral("03/03/1995")})),
        plainColumns());
    ASSERT_EQ(lecture.sorte, LicenceImport::Lecture::Sorte::Acceptee);
    const Licence& l = lecture.licence;
    EXPECT_EQ(l.CodeOlympique, QStringLiteral("M1234567"));
    EXPECT_EQ(l.Nom, QStringLiteral("DUPONT jean-pierre"));
    EXPECT_EQ(l.Sexe, QStringLiteral("F"));
    EXPECT_EQ(l.Club, QStringLiteral("JUDO CLUB DE PA"));
    EXPECT_EQ(l.DATENAIS, QDate(1994, 6, 15));
    EXPECT_EQ(l.IR, QStringLiteral("01"));
    EXPECT_EQ(l.Ligue, QStringLiteral("75"));
    EXPECT_EQ(l.Dep, QStringLiteral("04"));
    EXPECT_EQ(l.Grade, QStringLiteral("2"));
}

struct LineCase {
    const char* name;
    QString line;
    LicenceImport::Lecture::Sorte sorte;
    const char* nom;    // checked when accepted
    QDate naissance;    // checked when accepted
    const char* grade;  // checked when accepted
};

// Named by its case in the test's name and in a failure.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class LicenceImportLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(LicenceImportLines, SortsAndReadsTheLine)
{
    const LineCase& c = GetParam();
    const auto lecture = LicenceImport::litLigne(c.line, plainColumns());
    ASSERT_EQ(int(lecture.sorte), int(c.sorte));
    // A refused line carries no licence to check.
    if (c.sorte != LicenceImport::Lecture::Sorte::Acceptee)
        return;
    EXPECT_EQ(lecture.licence.Nom, QString::fromUtf8(c.nom));
    EXPECT_EQ(lecture.licence.DATENAIS, c.naissance);
    EXPECT_EQ(lecture.licence.Grade, QString::fromLatin1(c.grade));
}

using Sorte = LicenceImport::Lecture::Sorte;
// The club code the accepted cases use: ten characters ending in '0'. A nine-character code, or a
// tenth character other than '0', is a club-code refusal.
const QString kClubLicenceImport = QStringLiteral("0175040010");

// Worked from the table: an empty birth date stores 2020-01-01, while one that is no date stores
// an invalid date; 21 surname letters keep 20; Ř, ř and ğ become R, r and g, while Á, í and Ç
// stay; seven dan fields give grade 7; 15 fields plus 190 make 205 columns, over 201; a control
// character refuses the line, except in the season column, which is not read.
INSTANTIATE_TEST_SUITE_P(
    Table, LicenceImportLines,
    ::testing::Values(
        LineCase{"EmptyBirthDate", dataLine(fields("A1", "MARTIN", "Paul", "", kClubLicenceImport)), Sorte::Acceptee, "MARTIN Paul",
                 QDate(2020, 1, 1), "0"},
        LineCase{"BirthDateIsDayMonthYear", dataLine(fields("A1", "MARTIN", "Paul", "3/2/2001", kClubLicenceImport)), Sorte::Acceptee,
                 "MARTIN Paul", QDate(2001, 2, 3), "0"},
        LineCase{"BirthDateIsYearMonthDay", dataLine(fields("A1", "MARTIN", "Paul", "2001-02-03", kClubLicenceImport)),
                 Sorte::Acceptee, "MARTIN Paul", QDate(2001, 2, 3), "0"},
        LineCase{"BirthDateThatIsNoDate", dataLine(fields("A1", "MARTIN", "Paul", "2001/02/03", kClubLicenceImport)), Sorte::Acceptee,
                 "MARTIN Paul", QDate(), "0"},
        LineCase{"SurnameOfTwentyOneCharacters",
                 dataLine(fields("A1", "ABCDEFGHIJKLMNOPQRSTU", "Paul", "", kClubLicenceImport)), Sorte::Acceptee,
                 "ABCDEFGHIJKLMNOPQRST", QDate(2020, 1, 1), "0"},
        // The case of a compound first name is the holder's own.
        LineCase{"HyphenatedFirstNameKeepsItsCase", dataLine(fields("A1", "MARTIN", "Zoé-Paul", "", kClubLicenceImport)),
                 Sorte::Acceptee, "MARTIN Zoé-Paul", QDate(2020, 1, 1), "0"},
        LineCase{"UpperCaseCompoundFirstName", dataLine(fields("A1", "MARTIN", "JEAN-PIERRE", "", kClubLicenceImport)),
                 Sorte::Acceptee, "MARTIN Jean-Pierre", QDate(2020, 1, 1), "0"},
        LineCase{"ApostropheAndBlankKeepTheCaseAfterThem",
                 dataLine(fields("A1", "ROY", "Anne Marie-d'Arc", "", kClubLicenceImport)), Sorte::Acceptee,
                 "ROY Anne Marie-d'Arc", QDate(2020, 1, 1), "0"},
        // Letters beyond Windows-1252 take their nearest form; the others stay.
        LineCase{"CzechName", dataLine(fields("A1", "DVOŘÁK", "Jiří", "", kClubLicenceImport)), Sorte::Acceptee,
                 "DVORÁK Jirí", QDate(2020, 1, 1), "0"},
        LineCase{"TurkishName", dataLine(fields("A1", "YILMAZ", "Çağan", "", kClubLicenceImport)), Sorte::Acceptee,
                 "YILMAZ Çagan", QDate(2020, 1, 1), "0"},
        LineCase{"SevenDans", dataLine(fields("A1", "SATO", "Ken", "", kClubLicenceImport, {"1", "02", " 3", "4x", "5", "6", "7"})),
                 Sorte::Acceptee, "SATO Ken", QDate(2020, 1, 1), "7"},
        LineCase{"DanFieldsThatReadZero", dataLine(fields("A1", "SATO", "Ken", "", kClubLicenceImport, {"0", "x", " ", "-1"})),
                 Sorte::Acceptee, "SATO Ken", QDate(2020, 1, 1), "0"},
        LineCase{"ClubCodeOfNineCharacters", dataLine(fields("A1", "MARTIN", "Paul", "", "017504001")), Sorte::CodeClub,
                 "", QDate(), ""},
        LineCase{"TenthCharacterNotZero", dataLine(fields("A1", "MARTIN", "Paul", "", "0175040011")), Sorte::CodeClub,
                 "", QDate(), ""},
        LineCase{"FewerThanFifteenPositions", QStringLiteral("\"2024\";\"A1\";\"MARTIN\";"), Sorte::Malformee, "",
                 QDate(), ""},
        LineCase{"MoreThan201Columns", dataLine(fields("A1", "MARTIN", "Paul", "", kClubLicenceImport) + QStringList(190, "x")),
                 Sorte::Malformee, "", QDate(), ""},
        LineCase{"UnquotedField", QStringLiteral("2024;A1;"), Sorte::Malformee, "", QDate(), ""},
        LineCase{"NoLicenceNumber", dataLine(fields("  ", "MARTIN", "Paul", "", kClubLicenceImport)), Sorte::Malformee, "", QDate(),
                 ""},
        LineCase{"NumberLongerThanTheField", dataLine(fields("12345678901234567", "MARTIN", "Paul", "", kClubLicenceImport)),
                 Sorte::Malformee, "", QDate(), ""},
        // Control characters in a field read are damage: the line goes.
        LineCase{"NulAndEscInTheNumber",
                 dataLine(fields(QString(QStringLiteral("M00") + QChar(0) + QStringLiteral("\x1b[2J")), "MARTIN", "Paul",
                                 "", kClubLicenceImport)),
                 Sorte::Malformee, "", QDate(), ""},
        LineCase{"CarriageReturnInTheName", dataLine(fields("A1", "MAR\rTIN", "Paul", "", kClubLicenceImport)),
                 Sorte::Malformee, "", QDate(), ""},
        LineCase{"TabInTheFirstName", dataLine(fields("A1", "MARTIN", "Pa\tul", "", kClubLicenceImport)),
                 Sorte::Malformee, "", QDate(), ""},
        LineCase{"FormFeedInTheBirthDate", dataLine(fields("A1", "MARTIN", "Paul", "01/02\f/2000", kClubLicenceImport)),
                 Sorte::Malformee, "", QDate(), ""},
        LineCase{"BackspaceInTheClubCode", dataLine(fields("A1", "MARTIN", "Paul", "", "0175040010\b")),
                 Sorte::Malformee, "", QDate(), ""},
        LineCase{"DeleteInADan", dataLine(fields("A1", "MARTIN", "Paul", "", kClubLicenceImport, {"1\x7f"})),
                 Sorte::Malformee, "", QDate(), ""},
        LineCase{"SubstituteInTheFirstColumnIsNotRead",
                 dataLine(QStringList{"20\x1a" "24"} + fields("A1", "MARTIN", "Paul", "", kClubLicenceImport).mid(1)),
                 Sorte::Acceptee, "MARTIN Paul", QDate(2020, 1, 1), "0"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// ---- The import into the base -----------------------------------------------------

TEST_F(LicenceImportTest, AddsUpdatesAndCountsFromAHandWrittenExport)
{
    // A stored row with fields the import does not write (age, weight class, dates, operator), to
    // check that an update keeps them.
    Licence known;
    known.CodeOlympique = QStringLiteral("M9999999");
    known.Nom = QStringLiteral("ANCIEN Nom");
    known.Age = QStringLiteral("S");
    known.PDS = QStringLiteral("3");
    known.NPoids = QStringLiteral("-73");
    known.DATEFEM = QDate(2023, 9, 1);
    known.DATEcreation = QDate(2020, 2, 2);
    known.DATEMisejour = QDate(2022, 3, 3);
    known.operateur = QStringLiteral("secretariat");
    known.DATENAIS = QDate(1980, 1, 1);
    seed({known});

    // Line numbers count the heading as 1. Traced: DUPONT, MARTIN and the first LEROY are added;
    // the second LEROY and " M9999999" update; BERNARD (nine-character code) and PETIT (tenth
    // character 1) are club-code refusals; M5555555, with two fields, is malformed. That gives
    // Counts{3, 2, 2, 1}.
    auto counts = run(exportOf({
        line("M1234567", " DUPONT ", "jEAN-pierre", "15/06/1994", "0175040010", "12/05/1990", "03/03/1995"),
        line("M2222222", "MARTIN", "Paul", "", "0175040010"),
        line("M3333333", "BERNARD", "Luc", "", "017504001"),
        line("M4444444", "PETIT", "Marc", "", "0175040011"),
        "\"2024\";\"M5555555\";",
        line("M6666666", "LEROY", "Anne", "", "0175040010"),
        line("M6666666", "LEROY", "Anna", "", "0213060010"),
        line(" M9999999", "NOUVEAU", "Nom", "2/3/1981", "0175040010"),
    }));
    ASSERT_TRUE(counts.ok()) << counts.error().message.toStdString();
    using Why = LicenceImport::SkippedLine::Why;
    LicenceImport::Counts expectedCounts{3, 2, 2, 1};
    // Each line left out named, with why.
    expectedCounts.skippedLines = {
        {.line = 4, .why = Why::ClubCode, .text = QStringLiteral("017504001"), .licence = QStringLiteral("M3333333")},
        {.line = 5, .why = Why::ClubCode, .text = QStringLiteral("0175040011"), .licence = QStringLiteral("M4444444")},
        {.line = 6, .why = Why::MissingFields, .heading = QStringLiteral("Nom"), .number = 2},
    };
    EXPECT_EQ(counts.value(), expectedCounts);
    // The seeded row plus the three added ones.
    EXPECT_EQ(rowCount(), 4);

    const std::optional<Licence> dupont = stored(QStringLiteral("M1234567"));
    ASSERT_TRUE(dupont.has_value());
    EXPECT_EQ(dupont->Nom, QStringLiteral("DUPONT jean-pierre"));
    EXPECT_EQ(dupont->IR, QStringLiteral("01"));
    EXPECT_EQ(dupont->Ligue, QStringLiteral("75"));
    EXPECT_EQ(dupont->Dep, QStringLiteral("04"));
    EXPECT_EQ(dupont->Grade, QStringLiteral("2"));
    EXPECT_EQ(dupont->DATENAIS, QDate(1994, 6, 15));
    EXPECT_EQ(dupont->Club, QStringLiteral("JUDO CLUB DE PA"));
    EXPECT_EQ(dupont->Sexe, QStringLiteral("M"));
    // A new row gets no age and no operator from the import.
    EXPECT_TRUE(dupont->Age.isEmpty());
    EXPECT_TRUE(dupont->operateur.isEmpty());

    // An empty birth date stores 2020-01-01.
    EXPECT_EQ(stored(QStringLiteral("M2222222"))->DATENAIS, QDate(2020, 1, 1));
    EXPECT_FALSE(stored(QStringLiteral("M3333333")).has_value());
    EXPECT_FALSE(stored(QStringLiteral("M4444444")).has_value());
    // Given twice: one row, the second line's.
    const std::optional<Licence> leroy = stored(QStringLiteral("M6666666"));
    ASSERT_TRUE(leroy.has_value());
    EXPECT_EQ(leroy->Nom, QStringLiteral("LEROY Anna"));
    EXPECT_EQ(leroy->IR, QStringLiteral("02"));

    // The leading blank found the stored number: the row is updated, and
    // the fields the import does not write are kept.
    const std::optional<Licence> updated = stored(QStringLiteral("M9999999"));
    ASSERT_TRUE(updated.has_value());
    // The expected row is the seeded one with only the fields the line gives replaced; the id
    // comes from the stored row because the comparison includes it, and DATEMisejour keeps its
    // seeded value.
    Licence expected = known;
    expected.id = updated->id;
    expected.Nom = QStringLiteral("NOUVEAU Nom");
    expected.Sexe = QStringLiteral("M");
    expected.Club = QStringLiteral("JUDO CLUB DE PA");
    expected.DATENAIS = QDate(1981, 3, 2);
    expected.IR = QStringLiteral("01");
    expected.Ligue = QStringLiteral("75");
    expected.Dep = QStringLiteral("04");
    expected.Grade = QStringLiteral("0");
    EXPECT_EQ(*updated, expected);
    // No journal or copy is left beside the base.
    EXPECT_EQ(baseFolderFiles(), QStringList{QStringLiteral("fichcbt.mdb")});
}

TEST_F(LicenceImportTest, ANumberStoredInSmallLettersOrPaddedIsFoundAsTheBaseFindsIt)
{
    // Two rows that the base's number search can both match: one in lower case and padded with
    // blanks, one exact.
    Licence lower;
    lower.CodeOlympique = QStringLiteral("m7777777    ");
    lower.Nom = QStringLiteral("PREMIER");
    Licence same;
    same.CodeOlympique = QStringLiteral("M7777777");
    same.Nom = QStringLiteral("SECOND");
    seed({lower, same});
    auto counts = run(exportOf({line("M7777777", "NOUVEAU", "Nom", "", "0175040010")}));
    ASSERT_TRUE(counts.ok());
    // One update and no addition, so the other row is left as it was and the count stays 2.
    EXPECT_EQ(counts.value(), (LicenceImport::Counts{0, 1, 0, 0}));
    // The row the base's own number search finds first is the one updated.
    auto base = LicenceBase::open(baseFolder());
    ASSERT_TRUE(base.ok());
    ASSERT_TRUE(base.value().findLicenceNumber(QStringLiteral("M7777777")).value());
    EXPECT_EQ(base.value().current()->Nom, QStringLiteral("NOUVEAU Nom"));
    EXPECT_EQ(rowCount(), 2);
}

TEST_F(LicenceImportTest, ABirthDateThatIsNoDateKeepsTheStoredOne)
{
    Licence known;
    known.CodeOlympique = QStringLiteral("M1");
    known.DATENAIS = QDate(1980, 1, 1);
    seed({known});
    // "1980-13-45" has month 13, so the line is accepted but the stored 1980-01-01 stays.
    ASSERT_TRUE(run(exportOf({line("M1", "A", "B", "1980-13-45", "0175040010")})).ok());
    EXPECT_EQ(stored(QStringLiteral("M1"))->DATENAIS, QDate(1980, 1, 1));
}

// The same export, one licence holder with accents in his names and club,
// as the federation's site and spreadsheets save it.
QByteArray utf8Heading()
{
    // "Saison" and the fourteen headings in UTF-8, without the "Discipline" column of kHeading.
    QByteArray heading = "\"Saison\";\"Code Identifiant\";\"Nom\";\"Pr\xc3\xa9nom\";\"Sexe\";\"Date de naissance\";"
                         "\"Code Club\";\"D\xc3\xa9signation du Club\";";
    for (char dan = '1'; dan <= '7'; ++dan)
        heading += QByteArray("\"DAN N\xc2\xb0") + dan + "\";";
    return heading;
}

struct EncodingCase {
    const char* name;
    QByteArray bytes;
    LicenceImport::Encoding encoding;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const EncodingCase& c, std::ostream* os)
{
    *os << c.name;
}

class LicenceImportEncoding : public LicenceImportTest, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(LicenceImportEncoding, ReadsTheNamesInTheExportsOwnEncoding)
{
    test_files::write(exportPath(), GetParam().bytes);
    auto import = LicenceImport::ouvre(exportPath());
    ASSERT_TRUE(import.ok()) << import.error().message.toStdString();
    // The encoding that ouvre found from the bytes.
    EXPECT_EQ(import.value().encoding(), GetParam().encoding);
    auto counts = import.value().importe(baseFolder(), false, {});
    ASSERT_TRUE(counts.ok()) << counts.error().message.toStdString();
    EXPECT_EQ(counts.value(), (LicenceImport::Counts{1, 0, 0, 0}));
    const std::optional<Licence> stored = this->stored(QStringLiteral("M1"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Nom, QStringLiteral("LÉGER Élodie"));
    EXPECT_EQ(stored->Club, QStringLiteral("JUDO CLUB SÈTE"));
    EXPECT_EQ(stored->DATENAIS, QDate(2001, 2, 3));
    EXPECT_EQ(stored->Grade, QStringLiteral("1"));
}

// Each case stores the same holder: birth dates written day/month/year, year-month-day or
// day.month.year all read 2001-02-03, and one filled dan field gives grade 1; the last case also
// starts with a byte order mark and ends its lines with LF alone.
INSTANTIATE_TEST_SUITE_P(
    Table, LicenceImportEncoding,
    ::testing::Values(
        EncodingCase{"Windows1252",
                     kHeading + "\r\n\"2024\";\"M1\";\"L\xc9GER\";\"\xc9lodie\";\"F\";\"03/02/2001\";\"Judo\";"
                                "\"0175040010\";\"JUDO CLUB S\xc8TE\";\"01/01/2015\";\"\";\"\";\"\";\"\";\"\";\"\";\r\n",
                     LicenceImport::Encoding::Windows1252},
        EncodingCase{"Utf8WithoutMark",
                     utf8Heading() + "\r\n\"2024\";\"M1\";\"L\xc3\x89GER\";\"\xc3\x89lodie\";\"F\";\"2001-02-03\";"
                                     "\"0175040010\";\"JUDO CLUB S\xc3\x88TE\";\"2015\";\"\";\"\";\"\";\"\";\"\";\"\";\r\n",
                     LicenceImport::Encoding::Utf8},
        EncodingCase{"Utf8WithByteOrderMark",
                     "\xef\xbb\xbf" + utf8Heading() + "\n\"2024\";\"M1\";\"L\xc3\x89GER\";\"\xc3\x89lodie\";\"F\";"
                                     "\"03.02.2001\";\"0175040010\";\"JUDO CLUB S\xc3\x88TE\";\"2015\";\"\";\"\";\"\";\"\";\"\";"
                                     "\"\";\n",
                     LicenceImport::Encoding::Utf8}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

TEST_F(LicenceImportTest, AUtf8LineThatIsNoUtf8IsMalformedAndUnreadDatesAreNamedByLine)
{
    QByteArray bytes = utf8Heading() + "\r\n";
    const auto data = [](const QByteArray& code, const QByteArray& nom, const QByteArray& naissance) {
        return "\"2024\";\"" + code + "\";\"" + nom + "\";\"Jo\";\"M\";\"" + naissance
               + "\";\"0175040010\";\"JC\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\r\n";
    };
    bytes += data("M1", "DUPONT", "15/06/1994");
    bytes += data("M2", "MARTIN", "31/02/2001");
    bytes += data("M3", "L\xc9GER", "15/06/1994");  // Windows-1252 inside a UTF-8 export
    bytes += data("M4", "PETIT", "");
    bytes += data("M5", "BRUN", "juin 1994");
    Licence known;
    known.CodeOlympique = QStringLiteral("M5");
    known.DATENAIS = QDate(1994, 6, 1);
    seed({known});

    auto counts = run(bytes);
    ASSERT_TRUE(counts.ok()) << counts.error().message.toStdString();
    // Traced: M1, M2 and M4 are added, M5 is updated and M3 is left out as not UTF-8; M2's 31
    // February and M5's "juin 1994" are reported as unread with their lines, while M4's empty date
    // is not reported and is stored as 2020-01-01.
    LicenceImport::Counts expected{3, 1, 0, 1};
    expected.unreadDates = {{3, QStringLiteral("M2"), QStringLiteral("31/02/2001")},
                            {6, QStringLiteral("M5"), QStringLiteral("juin 1994")}};
    expected.skippedLines = {{.line = 4, .why = LicenceImport::SkippedLine::Why::NotUtf8}};
    EXPECT_EQ(counts.value(), expected);
    EXPECT_FALSE(stored(QStringLiteral("M3")).has_value());
    // An added row whose date could not be read stores an invalid date.
    EXPECT_FALSE(stored(QStringLiteral("M2"))->DATENAIS.isValid());
    EXPECT_EQ(stored(QStringLiteral("M4"))->DATENAIS, QDate(2020, 1, 1));
    // An updated row keeps the birth date the line could not give.
    EXPECT_EQ(stored(QStringLiteral("M5"))->DATENAIS, QDate(1994, 6, 1));
}

// A UTF-8 export with letters the category files cannot hold: every holder is
// stored, registrable, and the summary names the lines whose names changed.
TEST_F(LicenceImportTest, NamesBeyondWindows1252AreStoredInTheirNearestFormAndTheirLinesNamed)
{
    QByteArray bytes = utf8Heading() + "\r\n";
    const auto data = [](const QByteArray& code, const QByteArray& nom, const QByteArray& prenom,
                         const QByteArray& club) {
        return "\"2024\";\"" + code + "\";\"" + nom + "\";\"" + prenom + "\";\"M\";\"1996-11-30\";\"0175040010\";\""
               + club + "\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\r\n";
    };
    bytes += data("M1", "DVO\xc5\x98\xc3\x81K", "Jan", "JC PRAHA");                  // DVOŘÁK
    bytes += data("M2", "L\xc3\x89GER", "Zo\xc3\xa9-Paul", "JC S\xc3\x88TE");          // LÉGER Zoé-Paul: all held
    bytes += data("M3", "YILMAZ", "\xc3\x87" "a\xc4\x9f" "an", "\xc5\x81\xc3\x93" "D\xc5\xb9 JUDO");  // Çağan, ŁÓDŹ JUDO
    auto counts = run(bytes);
    ASSERT_TRUE(counts.ok()) << counts.error().message.toStdString();
    EXPECT_EQ(counts.value().added, 3);
    // Each entry gives the line, the number, and the name and club as read and as stored; M1 is
    // listed with its unchanged club because its name changed, and M2, whose letters Windows-1252
    // holds, is not listed.
    const QList<LicenceImport::NearestForm> expected = {
        {2, QStringLiteral("M1"), QStringLiteral("DVOŘÁK Jan"), QStringLiteral("DVORÁK Jan"), QStringLiteral("JC PRAHA"),
         QStringLiteral("JC PRAHA")},
        {4, QStringLiteral("M3"), QStringLiteral("YILMAZ Çağan"), QStringLiteral("YILMAZ Çagan"),
         QStringLiteral("ŁÓDŹ JUDO"), QStringLiteral("LÓDZ JUDO")},
    };
    EXPECT_EQ(counts.value().nearestForms, expected);
    EXPECT_EQ(stored(QStringLiteral("M1"))->Nom, QStringLiteral("DVORÁK Jan"));
    EXPECT_EQ(stored(QStringLiteral("M2"))->Nom, QStringLiteral("LÉGER Zoé-Paul"));
    EXPECT_EQ(stored(QStringLiteral("M2"))->Club, QStringLiteral("JC SÈTE"));
    EXPECT_EQ(stored(QStringLiteral("M3"))->Club, QStringLiteral("LÓDZ JUDO"));
    EXPECT_EQ(stored(QStringLiteral("M3"))->DATENAIS, QDate(1996, 11, 30));
}

TEST_F(LicenceImportTest, ThePurgeLeavesOnlyTheAcceptedLines)
{
    Licence known;
    known.CodeOlympique = QStringLiteral("OLD1");
    seed({known});
    // M2's eight-character club code is refused, so the purge leaves M1 alone and drops the seeded
    // OLD1.
    auto counts = run(exportOf({line("M1", "A", "B", "", "0175040010"), line("M2", "C", "D", "", "01750400")}), true);
    ASSERT_TRUE(counts.ok()) << counts.error().message.toStdString();
    EXPECT_EQ(rowCount(), 1);
    EXPECT_TRUE(stored(QStringLiteral("M1")).has_value());
    EXPECT_FALSE(stored(QStringLiteral("OLD1")).has_value());
}

TEST_F(LicenceImportTest, TheImportedBaseKeepsItsIndexesAndItsRollbackJournal)
{
    // Seeding nothing still creates the base, so its indexes can be read before any import.
    seed({});
    auto indexes = [this] {
        auto base = platform::Database::open(basePath(), platform::Database::Mode::OpenExisting);
        EXPECT_TRUE(base.ok());
        QStringList definitions;
        auto q = base.value().query(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' ORDER BY name"));
        while (q.ok() && q.value().next())
            definitions << q.value().value(0).toString();
        return definitions;
    };
    const QStringList before = indexes();
    ASSERT_EQ(before.size(), 2);
    // The plain import runs first, so M1 already exists once when the purge run imports it again.
    for (bool purge : {false, true}) {
        ASSERT_TRUE(run(exportOf({line("M1", "A", "B", "", "0175040010")}), purge).ok());
        EXPECT_EQ(indexes(), before) << purge;
        auto base = platform::Database::open(basePath(), platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(base.ok());
        auto journal = base.value().query(QStringLiteral("PRAGMA journal_mode"));
        ASSERT_TRUE(journal.ok() && journal.value().next());
        // "delete" is SQLite's plain rollback journal mode.
        EXPECT_EQ(journal.value().value(0).toString(), QStringLiteral("delete")) << purge;
        // The query asks for lower-case 'm1' and must find the row imported as M1, so the rebuilt
        // base still matches numbers without regard to case.
        auto found = base.value().query(QStringLiteral("SELECT count(*) FROM Fichcbt WHERE CodeOlympique = 'm1'"));
        ASSERT_TRUE(found.ok() && found.value().next());
        EXPECT_EQ(found.value().value(0).toInt(), 1) << purge;
    }
}

TEST_F(LicenceImportTest, WithoutABaseTheImportCreatesIt)
{
    // The base folder is empty here.
    ASSERT_TRUE(run(exportOf({line("M1", "A", "B", "", "0175040010")})).ok());
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(LicenceImportTest, TheProgressCountsEveryLineFromTheHeading)
{
    QList<QByteArray> lines;
    for (int i = 0; i < 100; ++i)
        lines << line("M" + QByteArray::number(i), "NOM", "Prenom", "", "0175040010");
    QList<QString> shown;
    // Called once per line; texteProgression turns the fraction into the percentage text.
    auto counts = run(exportOf(lines), false, [&shown](qint64 done, qint64 total) {
        shown << enrolda::WeightClassDraw::texteProgression(float(double(done) / double(total)), true);
        return true;
    });
    ASSERT_TRUE(counts.ok());
    // 100 data lines plus the heading make 101 calls, the first showing 1% and the last 100%.
    ASSERT_EQ(shown.size(), 101);
    EXPECT_EQ(shown.first(), QStringLiteral("1%"));
    EXPECT_EQ(shown.last(), QStringLiteral("100%"));
}

struct KeptCase {
    const char* name;
    bool purge;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const KeptCase& c, std::ostream* os)
{
    *os << c.name;
}

class LicenceImportKeepsTheBase : public LicenceImportTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(LicenceImportKeepsTheBase, WhenCancelledMidway)
{
    Licence known;
    known.CodeOlympique = QStringLiteral("OLD1");
    seed({known});
    const QByteArray before = test_files::read(basePath());
    QList<QByteArray> lines;
    for (int i = 0; i < 100; ++i)
        lines << line("M" + QByteArray::number(i), "NOM", "Prenom", "", "0175040010");
    // The callback returns false once done reaches 50, which cancels the import halfway.
    auto counts = run(exportOf(lines), GetParam().purge, [](qint64 done, qint64) { return done < 50; });
    ASSERT_FALSE(counts.ok());
    EXPECT_EQ(counts.error().kind, platform::ErrorKind::Cancelled);
    // The base is the same byte for byte, in both modes, with no file left beside it.
    EXPECT_TRUE(test_files::sameBytes(before, test_files::read(basePath())));
    EXPECT_EQ(baseFolderFiles(), QStringList{QStringLiteral("fichcbt.mdb")});
}

TEST_P(LicenceImportKeepsTheBase, WhenAnotherProgramHoldsIt)
{
    Licence known;
    known.CodeOlympique = QStringLiteral("OLD1");
    seed({known});
    const QByteArray before = test_files::read(basePath());
    // Runs the disabled helper test in another process on the base path; the ASSERT below stops
    // the test, printing the helper's output, if it does not report ready.
    test_holding::HoldingProcess other(basePath(), QStringLiteral("database"), QString::fromLatin1(kHelperTestLicenceImportTest));
    ASSERT_TRUE(other.ready()) << other.output();

    bool read = false;
    // read stays false only if no line reached the progress callback.
    auto counts = run(exportOf({line("M1", "A", "B", "", "0175040010")}), GetParam().purge, [&read](qint64, qint64) {
        read = true;
        return true;
    });
    ASSERT_FALSE(counts.ok());
    EXPECT_EQ(counts.error().kind, platform::ErrorKind::InUse);
    // The message holds the platform's in-use wording, formatted with an empty argument.
    EXPECT_TRUE(counts.error().message.contains(platform::wording(platform::texts::kFileInUse).arg(QString())));
    EXPECT_FALSE(read);
    // The holder is stopped before the bytes are read back.
    other.stop();
    EXPECT_TRUE(test_files::sameBytes(before, test_files::read(basePath())));
}

TEST_P(LicenceImportKeepsTheBase, WhenItIsNoLicenceBase)
{
    // Bytes that are no database, written where the base should be.
    const QByteArray notABase("a file that is no database, holding licences of another program");
    test_files::write(basePath(), notABase);
    bool read = false;
    auto counts = run(exportOf({line("M1", "A", "B", "", "0175040010")}), GetParam().purge, [&read](qint64, qint64) {
        read = true;
        return true;
    });
    ASSERT_FALSE(counts.ok());
    EXPECT_FALSE(read);
    EXPECT_TRUE(counts.error().message.contains(basePath())) << counts.error().message.toStdString();
    // The import refuses before reading any line and leaves the file's bytes as they were.
    EXPECT_EQ(test_files::read(basePath()), notABase);
}

INSTANTIATE_TEST_SUITE_P(Modes, LicenceImportKeepsTheBase,
                         ::testing::Values(KeptCase{"Copy", false}, KeptCase{"Purge", true}),
                         [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

TEST_F(LicenceImportTest, AWrongHeadingIsRefusedWhenTheFileIsChecked)
{
    QByteArray bytes = exportOf({line("M1", "A", "B", "", "0175040010")});
    // Renaming "Code Club" removes a required heading, so ouvre refuses the file and names that
    // heading.
    bytes.replace("\"Code Club\"", "\"Club\"");
    test_files::write(exportPath(), bytes);
    auto import = LicenceImport::ouvre(exportPath());
    ASSERT_FALSE(import.ok());
    EXPECT_TRUE(import.error().message.contains(QStringLiteral("Code Club"))) << import.error().message.toStdString();

    // An empty export and a missing one are refused as well.
    test_files::write(exportPath(), "");
    EXPECT_FALSE(LicenceImport::ouvre(exportPath()).ok());
    EXPECT_FALSE(LicenceImport::ouvre(dir_.filePath(QStringLiteral("MISSING.DAT"))).ok());
}

TEST_F(LicenceImportTest, TheExportIsCountedLineByLine)
{
    test_files::write(exportPath(), exportOf({line("M1", "A", "B", "", "0175040010"), line("M2", "A", "B", "", "x")}));
    auto import = LicenceImport::ouvre(exportPath());
    ASSERT_TRUE(import.ok());
    // The heading and both lines are counted, the second one even though its club code "x" would
    // be refused.
    EXPECT_EQ(import.value().total(), 3);

    // A last line without its line end, and lines ended by LF alone.
    QByteArray bytes = exportOf({line("M1", "A", "B", "", "0175040010"), line("M2", "C", "D", "", "0175040010")});
    // Line ends become LF alone, and chop removes the final one, so the last line ends the file
    // with no line end; both lines are still added.
    bytes.replace("\r\n", "\n");
    bytes.chop(1);
    auto counts = run(bytes);
    ASSERT_TRUE(counts.ok()) << counts.error().message.toStdString();
    EXPECT_EQ(counts.value(), (LicenceImport::Counts{2, 0, 0, 0}));
}

}  // namespace
