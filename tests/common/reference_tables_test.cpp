/*
 * Checks the readers of a competition folder's two reference tables, weight classes and clubs,
 * against table bytes built in memory by test_dbf::table or copied from fixtures. Weight classes
 * of one sex and age group come back ordered by numeric code, matched whatever the letter case,
 * with deleted rows left out. A gap or repeat in the codes, a missing field, or a code or duration
 * out of range is refused as Malformed, with the file name and, for numbers, the row in the
 * message. Clubs come back in name order, case ignored. Further tests tie both field lists to the
 * shipped CSV definitions and check the labels shown for team classes.
 */
#include "common/catpoids.h"
#include "common/club_table.h"

#include "tests/common/catpoids_fields.h"
#include "tests/common/dbf_bytes.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace common;
using test_dbf::table;

using test_dbf::kCatpoidsFields;

const QList<test_dbf::Field> kClubFields = {
    {"NOM", 'C', 30}, {"DEP", 'C', 2},    {"LIGUE", 'C', 10},
    {"IR", 'C', 3},   {"NCLUB", 'C', 10}, {"NLIGUE", 'C', 10},
};

// Men seniors in scrambled order, so "2" must come before "10"; other groups
// mixed in; one row deleted.
const QList<QList<QByteArray>> kCatpoidsRows = {
    {"M", "S", "10", "+100", "5", "00"}, {"M", "S", "2", "-66", "5", "00"},
    {"F", "S", "1", "-48", "4", "00"},   {"M", "S", "1", "-60", "5", "00"},
    {"M", "J", "1", "-55", "4", "00"},   {"M", "S", "3", "-73", "5", "00"},
    {"m", "s", "4", "-81", "5", "30"},   {"M", "S", "5", "-90", "5", "00"},
    {"M", "S", "6", "L6", "5", "00"},    {"M", "S", "7", "L7", "5", "00"},
    {"M", "S", "8", "L8", "5", "00"},    {"M", "S", "9", "L9", "5", "00"},
    {"M", "S", "4", "XXX", "9", "99"},
};
// Index 12 is the "XXX" row; without the deletion, code 4 would be given twice for men seniors,
// which the errors test shows is refused.
constexpr int kDeletedCatpoidsRow = 12;

TEST(Catpoids, WeightClassesOfASexAndAgeInNumericCodeOrder)
{
    QTemporaryDir dir;
    test_files::write(QDir(dir.path()).filePath(QStringLiteral("CATPOIDS.DBF")),
                      table(kCatpoidsFields, kCatpoidsRows, kDeletedCatpoidsRow));

    // Codes 1 to 10 must come back in numeric order, so "10" lands after "9" rather than after
    // "1", and the lowercase "m","s" row still counts as a men senior's.
    auto classes = Catpoids::weightClasses(dir.path(), QStringLiteral("M"), QStringLiteral("S"));
    ASSERT_TRUE(classes.ok()) << classes.error().message.toStdString();
    const QStringList expectedLabels = {"-60", "-66", "-73", "-81", "-90",
                                        "L6", "L7", "L8", "L9", "+100"};
    ASSERT_EQ(classes.value().size(), expectedLabels.size());
    for (int i = 0; i < expectedLabels.size(); ++i) {
        EXPECT_EQ(classes.value()[i].code, i + 1);
        EXPECT_EQ(classes.value()[i].label, expectedLabels[i]);
    }
    // The lowercase row's minutes "5" and seconds "30" are read as the integers 5 and 30.
    EXPECT_EQ(classes.value()[3], (Catpoids::WeightClass{4, QStringLiteral("-81"), 5, 30}));

    // Lowercase arguments match the "F","S" row just as lowercase rows match uppercase arguments.
    auto women = Catpoids::weightClasses(dir.path(), QStringLiteral("f"), QStringLiteral("s"));
    ASSERT_TRUE(women.ok());
    EXPECT_EQ(women.value(), (QList<Catpoids::WeightClass>{{1, QStringLiteral("-48"), 4, 0}}));

    // A group with no rows gives an empty list, not an error.
    auto none = Catpoids::weightClasses(dir.path(), QStringLiteral("F"), QStringLiteral("B"));
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.value().isEmpty());
}

TEST(Catpoids, ErrorsNameTheFile)
{
    struct Case {
        const char* name;
        QByteArray bytes;  // empty: no file
        platform::ErrorKind kind;
    };
    const QList<test_dbf::Field> withoutPoids = {kCatpoidsFields[0], kCatpoidsFields[1],
                                                 kCatpoidsFields[2], kCatpoidsFields[4],
                                                 kCatpoidsFields[5]};
    // Every case asks for men seniors; each file is refused for a different reason.
    const Case cases[] = {
        {"no file", QByteArray(), platform::ErrorKind::NotFound},
        {"gap in the codes",
         table(kCatpoidsFields, {{"M", "S", "1", "-60", "5", "00"}, {"M", "S", "3", "-73", "5", "00"}}),
         platform::ErrorKind::Malformed},
        {"code given twice",
         table(kCatpoidsFields, {{"M", "S", "1", "-60", "5", "00"}, {"M", "S", "1", "-73", "5", "00"}}),
         platform::ErrorKind::Malformed},
        {"field missing", table(withoutPoids, {{"M", "S", "1", "5", "00"}}),
         platform::ErrorKind::Malformed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        // An empty byte array writes nothing, so the reader finds no file and reports NotFound.
        if (!c.bytes.isEmpty())
            test_files::write(QDir(dir.path()).filePath(QStringLiteral("catpoids.dbf")), c.bytes);
        auto classes = Catpoids::weightClasses(dir.path(), QStringLiteral("M"), QStringLiteral("S"));
        ASSERT_FALSE(classes.ok());
        EXPECT_EQ(classes.error().kind, c.kind);
        // The file is written in lowercase here, and the message must carry that name.
        EXPECT_TRUE(classes.error().message.contains(QStringLiteral("catpoids.dbf")))
            << classes.error().message.toStdString();
    }
}

TEST(ClubTable, ClubsInNameOrder)
{
    QTemporaryDir dir;
    // The trailing 2 deletes "Dojo Ancien", leaving three clubs.
    test_files::write(QDir(dir.path()).filePath(QStringLiteral("Club.dbf")),
                      table(kClubFields,
                            {{"JUDO CLUB ORLEANS", "45", "CENTRE", "CEN", "0450001", "45"},
                             {"ASPTT PARIS", "75", "IDF", "IDF", "0750002", "75"},
                             {"Dojo Ancien", "13", "PROVENCE", "SUD", "", ""},
                             {"budokan lyon", "69", "RHONE", "RAL", "0690003", "69"}},
                            2));
    auto clubs = ClubTable::clubs(dir.path());
    ASSERT_TRUE(clubs.ok()) << clubs.error().message.toStdString();
    // "budokan lyon" sorts between the two uppercase names, so the order ignores case; plain byte
    // order would put it last.
    ASSERT_EQ(clubs.value().size(), 3);
    // Every field of a club row is carried into the Club unchanged.
    EXPECT_EQ(clubs.value()[0], (ClubTable::Club{"ASPTT PARIS", "75", "IDF", "IDF", "0750002", "75"}));
    EXPECT_EQ(clubs.value()[1].nom, QStringLiteral("budokan lyon"));
    EXPECT_EQ(clubs.value()[2].nom, QStringLiteral("JUDO CLUB ORLEANS"));
}

// The generator of the shipped system folder builds the tables from this file:
// it must give the fields the readers know.
TEST(ReferenceTables, FieldListsAgreeWithTheShippedDefinitions)
{
    QFile csv(QStringLiteral(JUDO_SOURCE_DIR "/data/sources/dbf_fields.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QList<platform::DbfField>> shipped;
    // Skips the CSV header line.
    csv.readLine();
    while (!csv.atEnd()) {
        // Each line is table name, field name, type letter and two integers; fields are grouped by
        // the first cell in file order.
        const QStringList cells = QString::fromUtf8(csv.readLine()).trimmed().split(QLatin1Char(','));
        // A blank line splits into one cell and fails here.
        ASSERT_EQ(cells.size(), 5);
        shipped[cells[0]].append(platform::DbfField{cells[1], cells[2].at(0).toLatin1(),
                                                    cells[3].toInt(), cells[4].toInt()});
    }
    // QMap::value gives an empty list for a table absent from the CSV, so a missing table fails
    // the comparison rather than passing.
    EXPECT_EQ(shipped.value(QStringLiteral("catpoids")), Catpoids::fields());
    EXPECT_EQ(shipped.value(QStringLiteral("club")), ClubTable::fields());
}

TEST(Catpoids, CodesAndDurationsOutOfRangeAreRefusedNamingTheRow)
{
    struct Case {
        const char* name;
        const char* file;  // a reproducer kept in fixtures/
        const char* row;
    };
    // Each fixture makes row 1 (label -60) overflow: minutes beyond int, or minutes that overflow
    // int once multiplied by 60.
    const Case cases[] = {
        {"minutes past any int", "catpoids_minutes_1e11.dbf", "row 1 (-60)"},
        {"minutes whose seconds pass any int", "catpoids_minutes_times_60_past_int.dbf", "row 1 (-60)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(QFile::copy(QStringLiteral(JUDO_SOURCE_DIR "/tests/common/fixtures/") + QLatin1String(c.file),
                                QDir(dir.path()).filePath(QStringLiteral("catpoids.dbf"))));
        auto classes = Catpoids::weightClasses(dir.path(), QStringLiteral("M"), QStringLiteral("S"));
        ASSERT_FALSE(classes.ok());
        EXPECT_EQ(classes.error().kind, platform::ErrorKind::Malformed);
        EXPECT_TRUE(classes.error().message.contains(QLatin1String(c.row))) << classes.error().message.toStdString();
        EXPECT_TRUE(classes.error().message.contains(QStringLiteral("catpoids.dbf")));
    }

    // Hand-written rows at the edges of what the fields hold.
    const QList<test_dbf::Field> wide = {{"SEXE", 'C', 1},   {"AGE", 'C', 1},         {"PDS", 'C', 12},
                                         {"POIDS", 'C', 4},  {"TEMPSMINUT", 'C', 12}, {"TEMPSSECON", 'C', 12}};
    // `second` is appended after a valid first row; `read` says whether the whole read must
    // succeed.
    struct Row {
        const char* name;
        QList<QByteArray> second;
        bool read;
    };
    // Two digits of minutes and seconds are accepted; 100 minutes, negative seconds and a code
    // beyond int are refused; a bad value in another group's row is never checked, because only
    // the asked group's rows are parsed.
    const Row rows[] = {
        {"two digits everywhere", {"M", "S", "2", "-66", "99", "99"}, true},
        {"a hundred minutes", {"M", "S", "2", "-66", "100", "00"}, false},
        {"negative seconds", {"M", "S", "2", "-66", "4", "-5"}, false},
        {"a code past any int", {"M", "S", "9999999999", "-66", "4", "00"}, false},
        {"another group's row is not read", {"F", "S", "1", "-48", "1e+11", "00"}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QTemporaryDir dir;
        // Row 1 is always valid, so any refusal must name row 2, showing rows are counted from 1.
        test_files::write(QDir(dir.path()).filePath(QStringLiteral("catpoids.dbf")),
                          table(wide, {{"M", "S", "1", "-60", "4", "00"}, r.second}));
        auto classes = Catpoids::weightClasses(dir.path(), QStringLiteral("M"), QStringLiteral("S"));
        EXPECT_EQ(classes.ok(), r.read);
        if (!classes.ok()) {
            EXPECT_TRUE(classes.error().message.contains(QStringLiteral("row 2"))) << classes.error().message.toStdString();
        }
    }
}

}  // namespace

// The name each class goes by: an age group's team classes, when it has
// several, by their label and code; every other class by its label alone.
TEST(Catpoids, SeveralTeamClassesOfAGroupAreToldApartByTheirCodes)
{
    using WC = common::Catpoids::WeightClass;
    // `group` is one age group's classes; `shown` is the expected label for each, in the same
    // order.
    const struct {
        const char* name;
        QList<WC> group;
        QStringList shown;
    } cases[] = {
        {"one team class", {{1, "-60", 4, 0}, {2, "EQU", 4, 0}}, {"-60", "EQU"}},
        {"three team classes",
         {{1, "-60", 4, 0}, {2, "EQU", 4, 0}, {3, "EQU", 4, 0}, {4, "EQU", 4, 0}},
         {"-60", "EQU 2", "EQU 3", "EQU 4"}},
        {"TEAM and EQU in any case", {{1, "Team", 3, 0}, {2, "-73", 3, 0}, {3, "equ", 3, 0}}, {"Team 1", "-73", "equ 3"}},
        {"no team class", {{1, "-60", 4, 0}, {2, "-66", 4, 0}}, {"-60", "-66"}},
    };
    // A team class is one labelled EQU or TEAM in any case; with two or more in a group each gets
    // a blank and its code, as "Team 1" and "equ 3" show, while a lone one keeps its bare label.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::Catpoids::shownLabels(c.group), c.shown);
    }
    // Asking for code 2 when the group holds only code 1 yields an empty string rather than an
    // error.
    EXPECT_EQ(common::Catpoids::shownLabel({{1, "EQU", 4, 0}}, 2), QString()) << "a code of no class";
}
