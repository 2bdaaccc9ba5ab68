/*
 * Tests how Ecrit_Fichier_TIV writes a weight class's draw file and how DrawFile and Enreg_Tirage
 * read it back. Whole files are compared against records built by hand. A fixture supplies a
 * temporary folder, a manual clock set to kDrawTime and an input builder that places competitors
 * 1..n in given slots. Expected files are vectors indexed by record number, with 91 bytes a record
 * and index 0 unused. The cases cover byes climbing the tree, one- and two-sheet sizes, header
 * records 193 to 195, refusals that leave the folder as it was, a file held open elsewhere, and
 * short, torn or NUL-filled files.
 */
#include "common/draw_file.h"
#include "common/ecrit_fichier_tiv.h"
#include "common/enreg_tirage.h"
#include "platform/manual_clock.h"
#include "platform/platform_texts.h"

#include "hand_draw_record.h"
#include "holding_process.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <array>
#include <utility>
#include <vector>

using common::DrawFile;
using common::Enreg_Tirage;
using common::WeightClassDraw::DrawFileInput;
using common::WeightClassDraw::Ecrit_Fichier_TIV;
using platform::ErrorKind;

namespace {

using hand_draw::Fields;
using hand_draw::handRecord;
using hand_draw::kBlankRecord;

// ---- Competitors and their lines ------------------------------------------

struct Competitor {
    // The fields as the line carries them; the ligue may be longer than the four characters that
    // lineOf and slotBytes keep.
    QString code, ligue, club, nom, grade;
};

// The 51-character competitor line: code at position 1, league (4) at 5, club
// at 11, name at 28, grade at 50, blanks between.
QString lineOf(const Competitor& c)
{
    // Starts as 51 blanks. Each field is cut to its width first, so the replace overwrites in
    // place and the line stays 51 characters.
    QString line(51, QLatin1Char(' '));
    // Positions are 1-based, hence position - 1. Example: the club at 11 covers indexes 10..24.
    const auto put = [&line](int position, const QString& value) { line.replace(position - 1, value.size(), value); };
    put(1, c.code.left(3));
    put(5, c.ligue.left(4));
    put(11, c.club.left(15));
    put(28, c.nom.left(20));
    put(50, c.grade.left(2));
    return line;
}

Competitor competitor(int n)
{
    // Competitor 7 gets code "I07", ligue "LIGUE7" (only "LIGU" reaches the record), club "CLUB
    // 7", name "NOM 7" and grade "1D".
    return {QStringLiteral("I%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("LIGUE%1").arg(n),
            QStringLiteral("CLUB %1").arg(n), QStringLiteral("NOM %1").arg(n), QStringLiteral("1D")};
}

std::vector<Competitor> competitors(int n)
{
    std::vector<Competitor> people;
    for (int i = 1; i <= n; ++i)
        people.push_back(competitor(i));
    return people;
}

// What the slot record of competitor c holds.
QByteArray slotBytes(const Competitor& c)
{
    // The ligue is cut to four characters here as in lineOf, so the record expected matches what
    // the line could carry.
    return handRecord({c.code.toLatin1(), c.ligue.left(4).toLatin1(), c.club.toLatin1(), c.nom.toLatin1(),
                       c.grade.toLatin1()});
}

// Both titles are split across the fields of records 193 and 194 by putHeader. kDrawTime is the
// clock's starting time, which record 195 must show.
const QString kTitle1 = QStringLiteral("CHAMPIONNAT DE FRANCE SENIORS 1ERE DIVISION 2024");
const QString kTitle2 = QStringLiteral("12 MARS 2024 - PARIS");
const QDateTime kDrawTime(QDate(2024, 3, 7), QTime(9, 5, 3));

// Records 193 to 195 for a draw of the given count code.
void putHeader(std::vector<QByteArray>& file, const QByteArray& countCode)
{
    const QByteArray t1 = kTitle1.toLatin1();
    const QByteArray t2 = kTitle2.toLatin1();
    // Title 1 is stored in pieces: characters 0..19 in the fourth field, 20..29 in the second and
    // 30..44 in the third. Record 193 alone carries the count code.
    file[193] = handRecord({countCode, t1.mid(20, 10), t1.mid(30, 15), t1.mid(0, 20)});
    file[194] = handRecord({{}, t2.mid(20, 10), t2.mid(30, 15), t2.mid(0, 20)});
    // Date as month-day-year, then the time, both taken from kDrawTime.
    file[195] = handRecord({{}, {}, "03-07-2024", "09:05:03"});
}

QByteArray joined(const std::vector<QByteArray>& file)
{
    QByteArray bytes;
    // Starts at 1 because index 0 is never a record, so the bytes begin with record 1.
    for (size_t n = 1; n < file.size(); ++n)
        bytes += file[n];
    return bytes;
}

// Where two files first differ, as record number and offset in the record.
std::string firstDifference(const QByteArray& actual, const QByteArray& expected)
{
    if (actual == expected)
        return "identical";
    const qsizetype n = qMin(actual.size(), expected.size());
    qsizetype i = 0;
    while (i < n && actual[i] == expected[i])
        ++i;
    // Records are 91 bytes and numbered from 1. Example: byte 200 is record 3, offset 18.
    return QStringLiteral("sizes %1 and %2 (expected); first difference at byte %3: record %4, offset %5")
        .arg(actual.size())
        .arg(expected.size())
        .arg(i)
        .arg(i / 91 + 1)
        .arg(i % 91)
        .toStdString();
}

class DrawFileWriting : public ::testing::Test {
protected:
    // Stops each test before it runs if the temporary folder could not be made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Competitors 1..slots.size() in the given slots.
    DrawFileInput input(int count, const std::vector<int>& slots, const std::vector<Competitor>& people) const
    {
        DrawFileInput in;
        in.folder = dir.path();
        in.sex = QStringLiteral("M");
        in.ageLetter = QStringLiteral("S");
        // Sex "M", age "S" and the trimmed weight code give the file name MS1.TIV.
        in.weightCode = QStringLiteral(" 1");
        in.competitorCount = count;
        // places is indexed by slot and holds the competitor number, with 0 for an empty slot.
        // lines is indexed by competitor number, and its entry 0 is never filled.
        in.places = QList<int>(130, 0);
        in.lines = QStringList(129, QString());
        for (size_t i = 0; i < slots.size(); ++i) {
            // Competitor i + 1 goes to slot slots[i]. Its line is kept under its number.
            in.places[slots[i]] = int(i) + 1;
            in.lines[int(i) + 1] = lineOf(people[i]);
        }
        in.title1 = kTitle1;
        in.title2 = kTitle2;
        return in;
    }

    QStringList filesInFolder() const
    {
        // Hidden and system entries are listed too, so a temporary file left by the writer would
        // show.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir dir;
    // Every test starts at kDrawTime unless it sets another time.
    platform::ManualClock clock{kDrawTime};
};

// ---- Whole files for the counts of a draw ----------------------------------

struct DrawCase {
    const char* name;
    int count;
    std::vector<int> slots;  // slot of competitor 1, 2, ..
    QByteArray countCode;    // Code of record 193
    // Parents the byes fill: (record, competitor number).
    std::vector<std::pair<int, int>> byes;
};

// Lets googletest print a case by its name in failure messages.
void PrintTo(const DrawCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<int> slotsFrom1To(int n)
{
    std::vector<int> slots;
    for (int s = 1; s <= n; ++s)
        slots.push_back(s);
    return slots;
}

int slotRecordOf(int slot)
{
    // Slots 1..64 are odd records 1..127 of the first sheet, and slots 65..128 are odd records
    // from 301. Example: slot 65 is record 301 and slot 128 is record 427.
    return slot <= 64 ? 2 * slot - 1 : 300 + 2 * (slot - 64) - 1;
}

// The byes read as a tree: a competitor alone under a node is copied up to it, adding the next
// power of two each step. Example: slot 33 is record 65, which climbs to 66, 68, 72, 80 and 96.
// Two competitors that reach 32 and 96 leave 64, their final, blank.
const DrawCase kDrawCases[] = {
    {"OneCompetitorClimbsToTheWinner", 1, {1}, " 1 ", {{2, 1}, {4, 1}, {8, 1}, {16, 1}, {32, 1}, {64, 1}}},
    {"TwoInSlots1And33MeetInTheFinal",
     2,
     {1, 33},
     " 2 ",
     {{2, 1}, {4, 1}, {8, 1}, {16, 1}, {32, 1}, {66, 2}, {68, 2}, {72, 2}, {80, 2}, {96, 2}}},
    {"PairBothNamedIsAFight", 2, {1, 2}, " 2 ", {}},
    // Record 2 holds competitor 1 while 5 and 7 still fight: the outer child 7
    // of the empty node 6 is named, so nothing moves to 4.
    {"OuterChildNamedStopsTheAdvance", 3, {1, 3, 4}, " 3 ", {{2, 1}}},
    {"NineSpreadOverTheEighths",
     9,
     {1, 5, 9, 17, 25, 33, 41, 49, 57},
     " 9 ",
     {{2, 1},   {4, 1},   {10, 2},  {12, 2},  {18, 3},  {20, 3},  {24, 3},  {34, 4},  {36, 4},
      {40, 4},  {50, 5},  {52, 5},  {56, 5},  {66, 6},  {68, 6},  {72, 6},  {82, 7},  {84, 7},
      {88, 7},  {98, 8},  {100, 8}, {104, 8}, {114, 9}, {116, 9}, {120, 9}}},
    {"SixtyFourFillEveryOddRecord", 64, slotsFrom1To(64), " 64", {}},
    {"SixtyFiveTakeASecondSheet",
     65,
     slotsFrom1To(65),
     " 65",
     {{302, 65}, {304, 65}, {308, 65}, {316, 65}, {332, 65}, {364, 65}}},
    {"HundredTwentyEightFillBothSheets", 128, slotsFrom1To(128), "128", {}},
};

// The writing fixture, run once for each DrawCase.
class DrawFileCases : public DrawFileWriting, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawFileCases, FileMatchesTheLayoutByteForByte)
{
    const DrawCase& c = GetParam();
    const std::vector<Competitor> people = competitors(int(c.slots.size()));

    // The clock is passed in, so the header's date and time are those of the fixture.
    auto written = Ecrit_Fichier_TIV(input(c.count, c.slots, people), clock);
    ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
    EXPECT_EQ(written.value(), dir.filePath(QStringLiteral("MS1.TIV")));

    // Counts above 64 need the second sheet: 492 records against 195.
    const int records = c.count > 64 ? 492 : 195;
    // All records not named below stay blank.
    std::vector<QByteArray> expected(records + 1, kBlankRecord);
    for (size_t i = 0; i < c.slots.size(); ++i)
        expected[slotRecordOf(c.slots[i])] = slotBytes(people[i]);
    // Byes are written after the slots, so a parent holds the advancing competitor's record.
    for (const auto& [record, who] : c.byes)
        expected[record] = slotBytes(people[who - 1]);
    // The header goes in last, over records 193 to 195.
    putHeader(expected, c.countCode);

    const QByteArray actual = test_files::read(written.value());
    // 195 records make 17745 bytes, and 492 make 44772.
    EXPECT_EQ(actual.size(), records * 91);
    EXPECT_TRUE(actual == joined(expected)) << firstDifference(actual, joined(expected));
    // The writer may use a temporary file, but only the draw file may remain.
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("MS1.TIV")}) << "no temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(Counts, DrawFileCases, ::testing::ValuesIn(kDrawCases),
                         [](const ::testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

TEST_F(DrawFileWriting, SizeAndCountOf193ForEachCount)
{
    const struct {
        int count;
        const char* code;
        qint64 bytes;
    } cases[] = {{1, " 1 ", 17745},  {9, " 9 ", 17745},   {25, " 25", 17745}, {64, " 64", 17745},
                 {65, " 65", 44772}, {100, "100", 44772}, {128, "128", 44772}};
    for (const auto& c : cases) {
        auto written = Ecrit_Fichier_TIV(input(c.count, slotsFrom1To(c.count), competitors(c.count)), clock);
        ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
        const QByteArray bytes = test_files::read(written.value());
        EXPECT_EQ(bytes.size(), c.bytes) << c.count;
        // The first three bytes of record 193, which starts at byte 192 * 91.
        const QByteArray code = bytes.mid(192 * 91, 3);
        EXPECT_EQ(code, QByteArray(c.code)) << c.count;
        // Whatever its alignment, the code reads back as the count.
        EXPECT_EQ(code.trimmed().toInt(), c.count) << c.count;
    }
}

TEST_F(DrawFileWriting, TimeAndDateOfTheDrawComeFromTheClock)
{
    const struct {
        QDateTime at;
        const char* time;
        const char* date;
    } cases[] = {
        {QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3)), "09:05:03", "03-07-2024"},
        {QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)), "23:59:59", "12-31-2025"},
        {QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0)), "00:00:00", "01-01-2026"},
    };
    for (const auto& c : cases) {
        clock.setNow(c.at);
        auto written = Ecrit_Fichier_TIV(input(1, {1}, {competitor(1)}), clock);
        ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
        // Record 195 starts at byte 194 * 91.
        const QByteArray record195 = test_files::read(written.value()).mid(194 * 91, 91);
        EXPECT_EQ(record195, handRecord({{}, {}, c.date, c.time})) << c.time;
        // The time fills the 20-byte field at offset 28 and the date the 15-byte field at offset
        // 13, each padded with blanks.
        EXPECT_EQ(record195.mid(28, 20), QByteArray(c.time) + QByteArray(12, ' '));
        EXPECT_EQ(record195.mid(13, 15), QByteArray(c.date) + QByteArray(5, ' '));
    }
}

TEST_F(DrawFileWriting, FieldsAreCutFromTheLineAndWrittenInWindows1252)
{
    // A club of exactly 15 and a name of exactly 20 characters, the widths lineOf keeps, so
    // nothing of them is lost. The ligue is longer than its four.
    const Competitor full{QStringLiteral("IDF"), QStringLiteral("ILE DE FRANCE"), QStringLiteral("JUDO CLUB ABCDE"),
                          QStringLiteral("\u00C9LODIE MARTIN-DUBOIS"), QStringLiteral("2D")};
    ASSERT_EQ(full.club.size(), 15);
    ASSERT_EQ(full.nom.size(), 20);
    auto written = Ecrit_Fichier_TIV(input(2, {1, 2}, {full, competitor(2)}), clock);
    ASSERT_TRUE(written.ok()) << written.error().message.toStdString();

    const QByteArray record1 = test_files::read(written.value()).left(91);
    // The ligue keeps "ILE " and the É is written as the single byte 0xC9.
    EXPECT_EQ(record1, handRecord({"IDF", "ILE ", "JUDO CLUB ABCDE", "\xC9LODIE MARTIN-DUBOIS", "2D"}));
    EXPECT_EQ(record1.mid(13, 15), QByteArray("JUDO CLUB ABCDE")) << "a club of 15 characters is whole";
}

// A name imported with a tab, a club with a line break: the draw holds a
// blank for each, as no draw holds a control character, and every program
// then takes the file for the draw it is.
TEST_F(DrawFileWriting, ControlCharactersOfALineAreWrittenAsBlanksAndTheDrawPassesTheCheck)
{
    const Competitor imported{QStringLiteral("IDF"), QStringLiteral("IDF"), QStringLiteral("JUDO\nCLUB"),
                              QStringLiteral("MARTIN\tPaul"), QStringLiteral("1D")};
    auto written = Ecrit_Fichier_TIV(input(2, {1, 2}, {imported, competitor(2)}), clock);
    ASSERT_TRUE(written.ok()) << written.error().message.toStdString();

    // The line break in the club and the tab in the name each become one blank.
    EXPECT_EQ(test_files::read(written.value()).left(91), handRecord({"IDF", "IDF", "JUDO CLUB", "MARTIN Paul", "1D"}));
    // The file is read back read-only so that drawCheck judges it as another program would.
    auto opened = DrawFile::open(written.value(), DrawFile::Mode::ReadOnly);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    const platform::Status check = opened.value()->drawCheck();
    EXPECT_TRUE(check.ok()) << check.error().message.toStdString();
}

TEST_F(DrawFileWriting, ExistingDrawWithResultsIsReplacedByACleanOne)
{
    // An earlier draw of the class, found under another case, full of results.
    const QString old = dir.filePath(QStringLiteral("ms1.tiv"));
    // 300 records, more than a one-sheet draw has, each holding links and scores.
    QByteArray results;
    for (int n = 1; n <= 300; ++n)
        results += handRecord({"I01", "LIG", "CLUB", "ANCIEN", "1D", {3, 5, 9, 17, 33, 65, 0, 4}, "I", "W", "uchi mata"});
    test_files::write(old, results);

    auto written = Ecrit_Fichier_TIV(input(1, {1}, {competitor(1)}), clock);
    ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
    // The file found in lower case is the one written, under its own name.
    EXPECT_EQ(written.value(), old);

    // The new draw has just 195 records: the old records past 195 are gone, and none of the
    // results remain.
    std::vector<QByteArray> expected(196, kBlankRecord);
    // Competitor 1 at slot record 1 climbs alone through every parent to 64.
    for (int r : {1, 2, 4, 8, 16, 32, 64})
        expected[r] = slotBytes(competitor(1));
    putHeader(expected, " 1 ");
    const QByteArray actual = test_files::read(old);
    EXPECT_TRUE(actual == joined(expected)) << firstDifference(actual, joined(expected));
    // No upper-case twin of the file was made beside it.
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("ms1.tiv")});
}

TEST_F(DrawFileWriting, InputThatWouldLoseACompetitorIsRefusedAndNothingWritten)
{
    // Three records of 'R' that each refused input must leave untouched.
    const QByteArray before = QByteArray(91 * 3, 'R');
    test_files::write(dir.filePath(QStringLiteral("MS1.TIV")), before);

    struct Case {
        const char* name;
        DrawFileInput in;
    };
    std::vector<Case> cases;
    {
        // Slot 3 names competitor 7, but lines holds only competitors 1 and 2.
        DrawFileInput in = input(2, {1, 2}, {competitor(1), competitor(2)});
        in.places[3] = 7;  // competitor 7 has no line
        cases.push_back({"slot naming a competitor without a line", in});
    }
    {
        // A count of 2 gives a one-sheet draw, but slot 70 lies on the second sheet.
        DrawFileInput in = input(2, {1, 70}, {competitor(1), competitor(2)});
        cases.push_back({"second-sheet slot in a one-sheet draw", in});
    }
    // 128 is the most the two sheets hold.
    cases.push_back({"count above 128", input(129, {1}, {competitor(1)})});
    {
        DrawFileInput in = input(1, {1}, {competitor(1)});
        // The weight code goes into the file name, so a path part in it would lead outside the
        // folder.
        in.weightCode = QStringLiteral("../1");
        cases.push_back({"weight code leading out of the folder", in});
    }
    for (const Case& c : cases) {
        auto written = Ecrit_Fichier_TIV(c.in, clock);
        ASSERT_FALSE(written.ok()) << c.name;
        EXPECT_EQ(written.error().kind, ErrorKind::Invalid) << c.name;
        // Each refusal comes before anything is written, so the earlier file keeps its bytes.
        EXPECT_EQ(test_files::read(dir.filePath(QStringLiteral("MS1.TIV"))), before) << c.name;
    }
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("MS1.TIV")});
}

// ---- Another program holding the draw file open ---------------------------

constexpr char kHelperTest[] = "DrawFileHolder.DISABLED_HoldsTheFileOpen";

// Helper run by the process that holds the file: it keeps the file open until its input closes.
// The DISABLED_ prefix keeps googletest from running it with the other tests.
TEST(DrawFileHolder, DISABLED_HoldsTheFileOpen)
{
    test_holding::holdUntilStdinCloses();
}

TEST_F(DrawFileWriting, DrawFileOpenInAnotherProcessIsNotReplaced)
{
    const QString path = dir.filePath(QStringLiteral("MS1.TIV"));
    // 195 records holding links and scores, standing for a draw in use whose bytes must survive.
    QByteArray before;
    for (int n = 1; n <= 195; ++n)
        before += handRecord({"I01", {}, {}, "SUR LE TAPIS", {}, {n, 0, 0, 0, 0, 0, 0, 2}, "I", "W"});
    test_files::write(path, before);

    // Holds the file open in another process, running the helper test named by kHelperTest. The
    // test goes on only once that process reports it is ready.
    test_holding::HoldingProcess mat(path, QStringLiteral("draw"), QString::fromLatin1(kHelperTest));
    ASSERT_TRUE(mat.ready()) << mat.output();

    auto written = Ecrit_Fichier_TIV(input(1, {1}, {competitor(1)}), clock);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().kind, ErrorKind::InUse);
    // The message holds the file-in-use wording with its argument left empty, so the test does not
    // depend on the path it shows.
    EXPECT_TRUE(written.error().message.contains(platform::wording(platform::texts::kFileInUse).arg(QString()))) << written.error().message.toStdString();
    EXPECT_EQ(test_files::read(path), before);
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("MS1.TIV")});

    mat.stop();
    // Once the other process lets go, the same write succeeds and gives a one-sheet file.
    auto again = Ecrit_Fichier_TIV(input(1, {1}, {competitor(1)}), clock);
    ASSERT_TRUE(again.ok()) << again.error().message.toStdString();
    EXPECT_EQ(test_files::read(path).size(), 195 * 91);
}

// ---- Reading records back ---------------------------------------------------

TEST(EnregTirage, DecodesEveryFieldAtItsOffset)
{
    // Links include -1, 300 and 65, so the signed 16-bit values must decode from both bytes.
    const Fields f{"I01", "IDF", "JUDO CLUB ABCDE", "\xC9LODIE", "2D", {3, -1, 300, 0, 0, 0, 65, 4}, "I", "W",
                   "uchi mata"};
    const Enreg_Tirage e = Enreg_Tirage::decode(handRecord(f));
    EXPECT_EQ(e.Code, QStringLiteral("I01"));
    EXPECT_EQ(e.Ligue, QStringLiteral("IDF"));
    EXPECT_EQ(e.Club, QStringLiteral("JUDO CLUB ABCDE"));
    EXPECT_EQ(e.Nom, QStringLiteral("\u00C9LODIE"));
    EXPECT_EQ(e.Grade, QStringLiteral("2D"));
    const std::array<qint16, 8> links{3, -1, 300, 0, 0, 0, 65, 4};
    EXPECT_EQ(e.Liens, links);
    EXPECT_EQ(e.Score1, QStringLiteral("I"));
    EXPECT_EQ(e.Score2, QStringLiteral("W"));
    EXPECT_EQ(e.Texte, QStringLiteral("uchi mata"));
    EXPECT_TRUE(e.isNamed());
    // Encoding what was decoded must give back every byte, É included.
    EXPECT_EQ(e.encode(), handRecord(f)) << "encoding gives the same bytes back";
}

TEST(EnregTirage, NulBytesReadAsBlanksAndZero)
{
    QByteArray bytes = handRecord({" 25", {}, {}, "TITRE"});
    // The number 41 is the record's 91 bytes less the 50 bytes of the earlier fields.
    bytes.replace(50, 41, QByteArray(41, '\0'));  // links and scores never written
    const Enreg_Tirage e = Enreg_Tirage::decode(bytes);
    EXPECT_EQ(e.Code, QStringLiteral(" 25"));
    EXPECT_EQ(e.Liens, (std::array<qint16, 8>{}));
    EXPECT_TRUE(e.Score1.isEmpty());
    EXPECT_TRUE(e.Texte.isEmpty());

    // A record of NUL bytes only decodes to the default record, with no name.
    const Enreg_Tirage nul = Enreg_Tirage::decode(QByteArray(91, '\0'));
    EXPECT_EQ(nul, Enreg_Tirage{});
    EXPECT_FALSE(nul.isNamed());
    // Encoding writes blanks, not NULs, so a record read from NULs is written back blank.
    EXPECT_EQ(nul.encode(), kBlankRecord);
}

TEST(DrawFileName, StemOfSexAgeAndTrimmedWeightCodeFoundWhateverTheCase)
{
    // The weight code is trimmed before it joins the name: " 1" gives MS1 and "12 " gives FJ12.
    EXPECT_EQ(DrawFile::fileName(QStringLiteral("M"), QStringLiteral("S"), QStringLiteral(" 1")), QStringLiteral("MS1.TIV"));
    EXPECT_EQ(DrawFile::fileName(QStringLiteral("F"), QStringLiteral("J"), QStringLiteral("12 ")), QStringLiteral("FJ12.TIV"));

    QTemporaryDir dir;
    // With no file in the folder, the path is the upper-case name.
    auto fresh = DrawFile::pathIn(dir.path(), QStringLiteral("M"), QStringLiteral("S"), QStringLiteral(" 3"));
    ASSERT_TRUE(fresh.ok());
    EXPECT_EQ(fresh.value(), dir.filePath(QStringLiteral("MS3.TIV")));
    test_files::write(dir.filePath(QStringLiteral("ms3.tiv")), QByteArray());
    // Once ms3.tiv exists, pathIn returns it, even for "3" untrimmed where " 3" was asked before.
    auto existing = DrawFile::pathIn(dir.path(), QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("3"));
    ASSERT_TRUE(existing.ok());
    EXPECT_EQ(existing.value(), dir.filePath(QStringLiteral("ms3.tiv")));
}

TEST(DrawFileRead, PastTheEndAndUnwrittenRecordsReadBlank)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MS1.TIV"));
    // Three records, the second all NUL bytes.
    test_files::write(path, handRecord({"I01", {}, {}, "NOM 1"}) + QByteArray(91, '\0')
                                + handRecord({{}, {}, {}, "NOM 3"}));

    auto file = DrawFile::open(path, DrawFile::Mode::ReadWrite);
    ASSERT_TRUE(file.ok()) << file.error().message.toStdString();
    const struct {
        qint64 n;
        const char* nom;
        bool pastEnd;
    } cases[] = {{1, "NOM 1", false}, {2, "", false}, {3, "NOM 3", false}, {4, "", true}, {193, "", true}};
    for (const auto& c : cases) {
        auto read = file.value()->read(c.n);
        ASSERT_TRUE(read.ok()) << c.n;
        EXPECT_EQ(read.value().record.Nom, QString::fromLatin1(c.nom)) << c.n;
        EXPECT_EQ(read.value().pastEnd, c.pastEnd) << c.n;
    }

    // A record holding just a name and a first link of 1.
    Enreg_Tirage winner;
    winner.Nom = QStringLiteral("NOM 3");
    winner.Liens[0] = 1;
    ASSERT_TRUE(file.value()->write(2, winner).ok());
    // Writing inside the file keeps its three records.
    EXPECT_EQ(file.value()->recordCount().value(), 3);
    EXPECT_EQ(test_files::read(path).mid(91, 91), handRecord({{}, {}, {}, "NOM 3", {}, {1}}));
}

TEST(DrawFile, ATornRecordWrittenPastReadsBlankNotAsTheHalfWrittenCompetitor)
{
    // Two whole records, then the first 40 bytes of a third: its Code,
    // Ligue, Club and the start of its Nom (a reproducer kept in fixtures/).
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MS1.TIV"));
    // The fixture holds two whole records and the first 40 bytes of a third.
    const QByteArray torn = test_files::read(QStringLiteral(JUDO_SOURCE_DIR "/tests/common/fixtures/MS1_torn_third_record.TIV"));
    ASSERT_EQ(torn.size(), 2 * 91 + 40);
    test_files::write(path, torn);
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
    ASSERT_TRUE(file.ok());
    ASSERT_TRUE(file.value()->read(3).value().pastEnd);

    // Writing record 5 must first cover records 3 and 4. The 40 torn bytes are replaced by NULs
    // rather than kept as the start of record 3.
    ASSERT_TRUE(file.value()->write(5, Enreg_Tirage()).ok());

    const auto third = file.value()->read(3);
    ASSERT_TRUE(third.ok());
    EXPECT_FALSE(third.value().pastEnd);
    EXPECT_EQ(third.value().record, Enreg_Tirage());
    // Two whole records, then 182 NUL bytes for records 3 and 4, then record 5 as a blank encoded
    // record.
    EXPECT_TRUE(test_files::sameBytes(torn.left(2 * 91) + QByteArray(2 * 91, '\0') + Enreg_Tirage().encode(),
                                      test_files::read(path)));
}

// A draw file measured against what its draw writes, by hand-written bytes:
// each case names what the file holds.
TEST(DrawFileExtent, AFileThatEndsBeforeItsDrawIsCutShort)
{
    const QByteArray one = handRecord({{}, {}, {}, "NOM"});
    const auto header = [](const QByteArray& count) { return handRecord({count}); };
    // Builds n records, with the header carrying count193 only when the file reaches record 193.
    const auto records = [&](int n, const QByteArray& count193) {
        QByteArray bytes;
        for (int k = 1; k <= n; ++k)
            bytes += k == 193 ? header(count193) : one;
        return bytes;
    };
    // Fields: records is the whole records held, tornBytes the bytes past them, drawn the records
    // the header's count calls for (195 unless a count above 64 is read), and cutShort whether
    // records falls below drawn. A file of 40 records never reaches its header, so drawn stays at
    // 195.
    const struct {
        const char* what;
        QByteArray bytes;
        qint64 records, tornBytes, drawn;
        bool cutShort;
    } cases[] = {
        {"40 records and 37 bytes: cut before its header", records(40, "") + one.left(37), 40, 37, 195, true},
        {"a whole sheet of 25", records(195, " 25"), 195, 0, 195, false},
        {"a whole sheet and a torn play-off record", records(195, " 25") + one.left(50), 195, 50, 195, false},
        {"a class of 70 ending after its first sheet", records(300, " 70"), 300, 0, 492, true},
        {"a class of 70 whole", records(492, " 70"), 492, 0, 492, false},
        {"a header that holds no count: one sheet", records(195, "ABC"), 195, 0, 195, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MS1.TIV"));
        test_files::write(path, c.bytes);
        auto file = DrawFile::open(path, DrawFile::Mode::ReadOnly);
        ASSERT_TRUE(file.ok());
        // The extent is reported for a file opened read-only, so it must not need to write.
        auto extent = file.value()->extent();
        ASSERT_TRUE(extent.ok()) << extent.error().message.toStdString();
        EXPECT_EQ(extent.value().records, c.records);
        EXPECT_EQ(extent.value().tornBytes, c.tornBytes);
        EXPECT_EQ(extent.value().drawn, c.drawn);
        EXPECT_EQ(extent.value().cutShort(), c.cutShort);
    }
}

// A file kept within its records takes writes inside it and none past its
// end: single records and updates of several (all or nothing) are refused
// with the file and the record named, and the file keeps its bytes.
TEST(DrawFileExtent, NothingIsWrittenPastTheEndOfAFileKeptWithin)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MS1.TIV"));
    QByteArray bytes;
    for (int k = 1; k <= 40; ++k)
        bytes += handRecord({{}, {}, {}, "NOM " + QByteArray::number(k)});
    bytes += handRecord({{}, {}, {}, "NOM 41"}).left(37);
    test_files::write(path, bytes);
    auto opened = DrawFile::open(path, DrawFile::Mode::ReadWriteExisting);
    ASSERT_TRUE(opened.ok());
    DrawFile& file = *opened.value();
    // Records up to 40 stay writable. Record 41, only partly present, and everything past it are
    // refused.
    file.keepWithin(40);
    Enreg_Tirage winner;
    winner.Nom = QStringLiteral("VAINQUEUR");

    // One record just past the end, one in the first sheet and the header record. Each is refused
    // by write and by update alike.
    for (const qint64 n : {41, 64, 193}) {
        SCOPED_TRACE(n);
        const platform::Status one = file.write(n, winner);
        ASSERT_FALSE(one.ok());
        EXPECT_EQ(one.error().kind, platform::ErrorKind::Invalid);
        EXPECT_TRUE(one.error().message.contains(path)) << one.error().message.toStdString();
        EXPECT_TRUE(one.error().message.contains(QString::number(n))) << one.error().message.toStdString();
        EXPECT_FALSE(file.update(n, [&](const DrawFile::Read&) { return std::optional<Enreg_Tirage>(winner); }).ok());
    }
    // Record 2 is inside, but 64 is not, so the update of both writes neither.
    EXPECT_FALSE(file.update(QList<qint64>{2, 64},
                             [&](qint64, const DrawFile::Read&) { return std::optional<Enreg_Tirage>(winner); })
                     .ok());
    EXPECT_TRUE(test_files::sameBytes(bytes, test_files::read(path))) << "nothing written, inside either";

    // A write inside leaves the file's size as it was, torn tail included.
    ASSERT_TRUE(file.write(40, winner).ok()) << "inside the file";
    EXPECT_EQ(test_files::read(path).size(), bytes.size());
    EXPECT_EQ(file.read(40).value().record.Nom, QStringLiteral("VAINQUEUR"));
}

}  // namespace
