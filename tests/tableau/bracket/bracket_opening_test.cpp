#include "tableau/bracket/avance_exempts.h"
#include "tableau/bracket/bracket_opening.h"

#include "platform/cp1252.h"
#include "platform/platform_texts.h"

#include "bracket_draw_files.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <vector>

using bracket_files::drawBytes;
using bracket_files::Fields;
using bracket_files::handRecord;
using bracket_files::header;
using bracket_files::person;
using bracket_files::recordOf;
using platform::ErrorKind;
using tableau::Ouvre_Tableau;

namespace {

Fields with(Fields f, std::array<int, 8> links)
{
    f.links = links;
    return f;
}

const Fields A = person("AUBERT Alain");
const Fields B = person("BRUN Bruno");
const Fields C = person("CARON Cedric");
const Fields D = person("DUVAL Denis");
const Fields E = person("ENAULT Eric");
const Fields F = person("FAURE Fabien");
const Fields G = person("GARNIER Gilles");

struct ByeCase {
    const char* name;
    std::map<int, Fields> given;     // besides the header
    std::map<int, Fields> expected;  // records the walk writes
    const char* count = " 16";
    int records = 195;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const ByeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ByeAdvance : public ::testing::TestWithParam<ByeCase> {};

TEST_P(ByeAdvance, WritesExactlyTheParentsOfTheByes)
{
    const ByeCase& c = GetParam();
    QTemporaryDir dir;
    std::map<int, Fields> given = c.given;
    given[193] = header(c.count);
    const QByteArray before = drawBytes(given, c.records);
    test_files::write(dir.filePath("MS1.TIV"), before);

    auto opened = Ouvre_Tableau(dir.path() + "/", "MS1", false);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    opened.value().file.reset();

    QByteArray expected = before;
    for (const auto& [n, f] : c.expected)
        expected.replace((n - 1) * 91, 91, handRecord(f));
    // A one-sheet bracket's header holds the named slots' count.
    int slots = 0;
    for (const auto& [n, f] : c.given)
        slots += (n % 2 == 1 && n < 128) ? 1 : 0;
    if (c.records == 195)
        expected.replace(192 * 91, 91, handRecord(header(QByteArray(" ") + QByteArray::number(slots))));
    EXPECT_TRUE(test_files::sameBytes(expected, test_files::read(dir.filePath("MS1.TIV"))));
}

std::vector<ByeCase> byeCases()
{
    std::vector<ByeCase> cases;
    // Slot 1 named, slot 2 blank, the fight of slots 3 and 4 to be fought: the
    // outer child 7 is named, so A stays in 2.
    cases.push_back({"first_level_case_a", {{1, A}, {5, C}, {7, D}}, {{2, with(A, {3})}}});
    cases.push_back({"first_level_case_b", {{3, B}, {5, C}, {7, D}}, {{2, with(B, {1})}}});
    // A, blank, blank, blank: A into 2 and 4; the fight of 9 and 11 and G
    // alone at 13 (who reaches 14) stop it there.
    cases.push_back({"two_levels",
                     {{1, A}, {9, E}, {11, F}, {13, G}},
                     {{2, with(A, {3})}, {4, with(A, {3, 6})}, {14, with(G, {15})}}});
    // Blank, blank, C, blank: C into 6 with link 1 = 7, then into 4 with
    // link 2 = 2, keeping link 1.
    cases.push_back({"case_b_above_level_one",
                     {{5, C}, {9, E}, {11, F}, {13, G}},
                     {{6, with(C, {7})}, {4, with(C, {7, 2})}, {14, with(G, {15})}}});
    // The fight of 9 and 11 still to be fought, 13 and 15 blank: the outer
    // child 14 is blank, but the side is no bye, a competitor will come from
    // it. A climbs to 4 and waits there for the winner of that fight.
    cases.push_back({"a_fight_below_the_outer_child",
                     {{1, A}, {9, E}, {11, F}},
                     {{2, with(A, {3})}, {4, with(A, {3, 6})}}});
    // Alone on his half, A climbs to its winner (level 5 writes no link)
    // and waits there: the other half holds the fight of 65 and 67.
    cases.push_back({"alone_on_his_half",
                     {{1, A}, {65, E}, {67, F}},
                     {{2, with(A, {3})},
                      {4, with(A, {3, 6})},
                      {8, with(A, {3, 6, 12})},
                      {16, with(A, {3, 6, 12, 24})},
                      {32, with(A, {3, 6, 12, 24})}}});
    cases.push_back({"both_named_or_both_blank", {{1, A}, {3, B}, {5, C}, {7, D}}, {}});
    // Sheet 2 of a bracket of 70 is walked at base 300.
    ByeCase second{"second_sheet",
                   {{1, A}, {3, B}, {5, C}, {7, D}, {301, E}, {305, F}, {307, G}},
                   {{302, with(E, {303})}},
                   " 70",
                   492};
    cases.push_back(second);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, ByeAdvance, ::testing::ValuesIn(byeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A parent already holding the advancing competitor keeps what was written
// there later (a place code, a score); one whose link is still 0 gets it.
TEST(ByeAdvanceTest, SecondOpeningWritesNothingAndLaterPlaceCodeSurvives)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("MS1.TIV");
    // The draw put A into 2 without the link.
    test_files::write(path, drawBytes({{1, A}, {2, A}, {5, C}, {7, D}, {193, header(" 3")}}));
    ASSERT_TRUE(Ouvre_Tableau(dir.path() + "/", "MS1", false).ok());
    QByteArray first = test_files::read(path);
    EXPECT_EQ(recordOf(first, 2), handRecord(with(A, {3})));

    // A later fight lost by A stored place code 17 in his node.
    Fields lost = with(A, {3, 0, 0, 0, 0, 0, 0, 17});
    lost.score1 = "0001 ";
    first.replace(91, 91, handRecord(lost));
    test_files::write(path, first);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-1);
    ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    file.close();

    auto again = Ouvre_Tableau(dir.path() + "/", "MS1", false);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value().recordsWritten, 0);
    EXPECT_EQ(test_files::read(path), first);
    EXPECT_EQ(QFileInfo(path).lastModified().toUTC(), past);
}

TEST(BracketOpeningTest, OneSheetIsRecountedIntoTheHeader)
{
    QTemporaryDir dir;
    std::map<int, Fields> given{{193, header(" 30")}};
    for (int t = 1; t <= 28; ++t)
        given[2 * t - 1] = person(QByteArray("NOM ").append(QByteArray::number(t)).constData());
    Fields mat;
    mat.code = "2";
    given[197] = mat;
    test_files::write(dir.filePath("ms3.tiv"), drawBytes(given, 197));
    test_files::write(dir.filePath("msen.PAR"), "OPEN DE PARIS\r\n  12 MAI 2024 PARIS\r\n");

    auto opened = Ouvre_Tableau(dir.path() + "/", "MS3", false);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    EXPECT_EQ(opened.value().nbCombattants, 28);
    EXPECT_EQ(opened.value().tapis, "2  ");
    EXPECT_EQ(opened.value().titre1, "OPEN DE PARIS");
    EXPECT_EQ(opened.value().titre2, "  12 MAI 2024 PARIS");
    EXPECT_EQ(tableau::windowCaption("-73", opened.value().titre1, opened.value().titre2),
              "-73 OPEN DE PARIS   12 MAI 2024 PARIS");
    EXPECT_EQ(recordOf(test_files::read(dir.filePath("ms3.tiv")), 193), handRecord(header(" 28")));
}

TEST(BracketOpeningTest, CountAbove64IsTakenAsStoredAndSystematicOpensTix)
{
    QTemporaryDir dir;
    test_files::write(dir.filePath("MS3.TIX"), drawBytes({{1, A}, {3, B}, {193, header(" 70")}}, 492));
    test_files::write(dir.filePath("MS3.TIV"), drawBytes({{1, A}, {193, header(" 1")}}));
    auto opened = Ouvre_Tableau(dir.path() + "/", "MS3", true);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.value().nbCombattants, 70);
    // No title file: the caption shows the weight and one blank.
    EXPECT_EQ(opened.value().titre1, "");
    EXPECT_EQ(opened.value().titre2, " ");
    EXPECT_EQ(tableau::windowCaption("-73", opened.value().titre1, opened.value().titre2), "-73 ");
}

TEST(BracketOpeningTest, TitleFileOfOneLine)
{
    QTemporaryDir dir;
    test_files::write(dir.filePath("FJ2.TIV"), drawBytes({{1, A}, {3, B}, {193, header(" 2")}}));
    test_files::write(dir.filePath("FJun.par"), "TOURNOI");
    auto opened = Ouvre_Tableau(dir.path() + "/", "FJ2", false);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.value().titre1, "TOURNOI");
    EXPECT_EQ(opened.value().titre2, " ");
}

QStringList listing(const QString& folder)
{
    QStringList names;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        names << QStringLiteral("%1 %2").arg(info.fileName()).arg(info.size());
    return names;
}

TEST(BracketOpeningTest, MissingEmptyOrLockedFileIsReportedAndStays)
{
    QTemporaryDir dir;
    test_files::write(dir.filePath("MS2.TIV"), "");
    test_files::write(dir.filePath("MS4.TIV"), drawBytes({{1, A}, {193, header(" 9")}}));
    const QStringList before = listing(dir.path());

    auto missing = Ouvre_Tableau(dir.path() + "/", "MS1", false);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, ErrorKind::NotFound);
    EXPECT_TRUE(missing.error().message.contains("MS1.tiv"));

    auto empty = Ouvre_Tableau(dir.path() + "/", "MS2", false);
    ASSERT_FALSE(empty.ok());
    EXPECT_EQ(empty.error().kind, ErrorKind::Malformed);
    EXPECT_TRUE(empty.error().message.contains("MS2.TIV"));

    // Another program is replacing MS4: it holds the "in use" byte exclusively.
    const int fd = ::open(QFile::encodeName(dir.filePath("MS4.TIV")).constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = platform::kInUseSentinelOffset;
    lock.l_len = platform::kInUseSentinelLength;
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &lock), 0);
    auto locked = Ouvre_Tableau(dir.path() + "/", "MS4", false);
    ::close(fd);
    ASSERT_FALSE(locked.ok());
    EXPECT_EQ(locked.error().kind, ErrorKind::InUse);
    EXPECT_TRUE(locked.error().message.contains("MS4.TIV"));

    EXPECT_EQ(listing(dir.path()), before);
}

TEST(BracketOpeningTest, TitleStemsAndRootCorrection)
{
    const std::vector<std::pair<QString, QString>> stems{
        {"MS3", "MSen"}, {"FJ12", "FJun"}, {"ME1", "MEsp"}, {"Fm2", "Fmin"}, {"FC4", "FCad"},
        {"MB1", "MBen"}, {"MNI3", "MNI"},  {"MK2", "MKI"},   {"MV1", "MVE"},  {"MP2", "MPou"}, {"fp1", "fpou"}, {"MX1", ""},
        {"M", ""},
    };
    for (const auto& [code, stem] : stems)
        EXPECT_EQ(tableau::titleFileStem(code), stem) << code.toStdString();
    EXPECT_EQ(tableau::correctionRacine("D:\\\\"), "D:\\");
    EXPECT_EQ(tableau::correctionRacine("//"), "/");
    EXPECT_EQ(tableau::correctionRacine("/judo/"), "/judo/");
    EXPECT_EQ(tableau::countFromCode(" 28"), 28);
    EXPECT_EQ(tableau::countFromCode("7x"), 7);
    EXPECT_EQ(tableau::countFromCode("   "), 0);
    EXPECT_EQ(tableau::codeFromCount(7), " 7");
}

// The title lines of a class: its stem's file where there is one, else the
// title file of the category of its sex and age letter, as Enrolda names a
// group of its own after the first letters of Age=.
TEST(BracketOpeningTest, TheClassTitlesComeFromItsCategorysOwnTitleFile)
{
    const struct {
        const char* name;
        QStringList files;  // in the folder, each a title file but the .DBF
        const char* code;
        const char* title;  // the first line read; "" for none
    } cases[] = {
        {"a shipped group", {"MSEN.par"}, "MS3", "MSEN"},
        {"veterans named Vétérans", {"FVÉT.par", "FSEN.par"}, "FV3", "FVÉT"},
        {"veterans named Veterans", {"mvet.PAR"}, "MV2", "mvet"},
        {"the stem's file first", {"MVE.par", "MVET.par"}, "MV2", "MVE"},
        {"the one whose category file stands beside it",
         {"FVAL.par", "FVET.par", "FVET.DBF"}, "FV1", "FVET"},
        {"no category's name", {"FVETERAN.par", "FV-1.par"}, "FV1", ""},
        {"another letter", {"FPOU.par"}, "FV1", ""},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        for (const QString& name : c.files)
            test_files::write(dir.filePath(name),
                              platform::cp1252::encode(QFileInfo(name).completeBaseName()) + "\r\nLieu\r\n");
        EXPECT_EQ(tableau::classTitles(dir.path() + "/", QString::fromLatin1(c.code)).first,
                  QString::fromUtf8(c.title))
            << c.name;
    }
}

TEST(BracketOpeningTest, AnOpeningErrorNamesTheFileOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("MS4.TIV");
    test_files::write(path, drawBytes({{1, A}, {193, header(" 9")}}));
    // Read-only for everyone: the administrator the tests run as included.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    auto refused = Ouvre_Tableau(dir.path() + "/", "MS4", false);

    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message.count(QStringLiteral("MS4.TIV")), 1) << refused.error().message.toStdString();
    EXPECT_TRUE(refused.error().message.contains(platform::wording(platform::texts::kFileNotWritable).arg(QString())));
}

}  // namespace
