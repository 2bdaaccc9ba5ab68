/*
 * Checks how CategorySession turns an age option and the third option's name into an age code, and
 * how OuvreFichierDBF opens or creates the category table named by sex letter and age code in the
 * competition folder. Titles go to a .par file beside that table, and weight classes come from the
 * system folder's catpoids. A sex chosen applies only at the next successful opening. A failed
 * opening keeps the previous category. The open table stays held in use until another opens,
 * including across a repair of its damaged tail.
 */
#include "enrolda/frame/category_session.h"

#include "platform/dbf_table.h"
#include "platform/file_lock.h"

#include "tests/enrolda/enrolda_fixture.h"

#include <QFile>

#include <optional>

namespace {

using enrolda::CategorySession;
using enrolda_test::EnroldaFolders;

// Passed to every opening so that a created table's header carries a known date.
const QDate kToday(2024, 3, 5);


// index is the age option; setting is the name given to the third option.
struct AgeCase {
    const char* name;
    int index;
    const char* setting;
    const char* code;  // nullptr: refused
};

// Only index 2 reads the setting. The rows expect it trimmed, uppercased and cut to three letters
// ("Espoir" gives ESP, "  cadettes " gives CAD, "Es" gives ES). Paths, digits, blank settings and
// indexes outside 0 to 4 are refused.
const AgeCase kAgeCases[] = {
    {"seniors", 0, "Espoir", "SEN"},
    {"juniors", 1, "Espoir", "JUN"},
    {"third option by default", 2, "Espoir", "ESP"},
    {"third option named Cadets", 2, "Cadets", "CAD"},
    {"third option with blanks around", 2, "  cadettes ", "CAD"},
    {"minimes", 3, "Espoir", "MIN"},
    {"benjamins", 4, "Espoir", "BEN"},
    {"a short name gives a short code", 2, "Es", "ES"},
    {"a path in the setting is refused", 2, "../x", nullptr},
    {"a digit in the setting is refused", 2, "U17", nullptr},
    {"an empty setting is refused", 2, "  ", nullptr},
    {"no sixth option", 5, "Espoir", nullptr},
    {"no negative option", -1, "Espoir", nullptr},
};

TEST(CategorySession, AgeCodeComesFromTheFixedTable)
{
    for (const AgeCase& row : kAgeCases) {
        SCOPED_TRACE(row.name);
        auto code = CategorySession::codeAge(row.index, QString::fromUtf8(row.setting));
        // A refused row checks only that ok() is false, never the error text.
        if (row.code) {
            ASSERT_TRUE(code.ok()) << code.error().message.toStdString();
            EXPECT_EQ(code.value(), QString::fromLatin1(row.code));
        } else {
            EXPECT_FALSE(code.ok());
        }
    }
}

// Option 0 for men gives table MSEN and age letter S, and the session keeps its folder, path and
// index.
TEST(CategorySession, MenSeniorsInAnEmptyFolderCreatesTheFileAndItsTitles)
{
    EnroldaFolders folders;
    CategorySession session;
    session.setSexe("M");
    ASSERT_TRUE(session.OuvreFichierDBF(folders.competition(), 0, "Espoir", kToday).ok());

    const QString chemin = QDir(folders.competition()).filePath("MSEN.DBF");
    EXPECT_EQ(session.gNomTable(), "MSEN");
    EXPECT_EQ(session.gCodeAge(), "SEN");
    EXPECT_EQ(session.ageLetter(), "S");
    EXPECT_EQ(session.gCheminFichier(), chemin);
    EXPECT_EQ(session.dirx(), folders.competition());
    EXPECT_EQ(session.indexFichier(), 0);

    // No records, with the date stored as years since 1900 (124 for 2024), then month and day,
    // followed by the end mark.
    QByteArray expected = test_dbf::header(enrolda_test::kCategoryFields, 0, 124, 3, 5);
    expected.append(test_dbf::kEndMark);
    EXPECT_TRUE(test_files::sameBytes(expected, test_files::read(chemin)));

    // With no MSEN.par yet, an empty default writes two empty title lines, each ended by CRLF.
    auto titres = session.OuvreFichierPar({});
    ASSERT_TRUE(titres.ok()) << titres.error().message.toStdString();
    EXPECT_TRUE(test_files::sameBytes("\r\n\r\n", test_files::read(QDir(folders.competition()).filePath("MSEN.par"))));
}

// The fixture's only men's cadet row, "-50", is the one class expected.
TEST(CategorySession, ThirdOptionNamedCadetsOpensMcad)
{
    EnroldaFolders folders;
    CategorySession session;
    session.setSexe("M");
    ASSERT_TRUE(session.OuvreFichierDBF(folders.competition(), 2, "Cadets", kToday).ok());
    EXPECT_EQ(session.gNomTable(), "MCAD");
    EXPECT_TRUE(QFile::exists(QDir(folders.competition()).filePath("MCAD.DBF")));
    auto classes = session.weightClasses(folders.system());
    ASSERT_TRUE(classes.ok()) << classes.error().message.toStdString();
    ASSERT_EQ(classes.value().size(), 1);
    EXPECT_EQ(classes.value().at(0).label, "-50");
}

// The fixture's rows are out of order. Code values are compared as numbers, so "10" (+100) comes
// last; as text it would sort right after "1".
TEST(CategorySession, WeightClassesOfTheCategoryInCodeOrder)
{
    EnroldaFolders folders;
    CategorySession session;
    session.setSexe("M");
    ASSERT_TRUE(session.OuvreFichierDBF(folders.competition(), 0, "Espoir", kToday).ok());
    auto classes = session.weightClasses(folders.system());
    ASSERT_TRUE(classes.ok()) << classes.error().message.toStdString();
    QStringList labels;
    for (const auto& c : classes.value())
        labels.append(c.label);
    EXPECT_EQ(labels, QStringList({"-60", "-66", "-73", "-81", "-90", "-100", "-55", "-56", "-57", "+100"}));
}

// Leading blanks, quotes and commas are written as they are, one title per line.
TEST(CategorySession, TitlesWithCommasQuotesAndBlanksSurviveARoundTrip)
{
    EnroldaFolders folders;
    CategorySession session;
    session.setSexe("F");
    ASSERT_TRUE(session.OuvreFichierDBF(folders.competition(), 1, "Espoir", kToday).ok());
    const common::Fichier_Titre titres{"  Open \"Nord\", 2024", " Lille, 5 mars"};
    ASSERT_TRUE(session.EnregistreFichierPar(titres).ok());
    EXPECT_TRUE(test_files::sameBytes("  Open \"Nord\", 2024\r\n Lille, 5 mars\r\n",
                                      test_files::read(QDir(folders.competition()).filePath("FJUN.par"))));
    // The file exists, so the defaults passed are not what comes back.
    auto lu = session.OuvreFichierPar({"other", "other"});
    ASSERT_TRUE(lu.ok());
    EXPECT_EQ(lu.value(), titres);
}

// The unreadable MJUN.DBF is neither replaced nor emptied, and the error names it.
TEST(CategorySession, AFailedOpeningKeepsThePreviousCategory)
{
    EnroldaFolders folders;
    test_files::write(QDir(folders.competition()).filePath("MJUN.DBF"), "not a table");
    CategorySession session;
    session.setSexe("M");
    ASSERT_TRUE(session.OuvreFichierDBF(folders.competition(), 0, "Espoir", kToday).ok());
    const platform::Status ouvert = session.OuvreFichierDBF(folders.competition(), 1, "Espoir", kToday);
    ASSERT_FALSE(ouvert.ok());
    EXPECT_TRUE(ouvert.error().message.contains("MJUN.DBF")) << ouvert.error().message.toStdString();
    EXPECT_EQ(session.gNomTable(), "MSEN");
    EXPECT_EQ(test_files::read(QDir(folders.competition()).filePath("MJUN.DBF")), "not a table");
}

}  // namespace

// The sex option only chooses the next category: the open one keeps its sex,
// so the draw does not name the men's brackets as women's (and overwrite
// theirs) or read the women's weight classes for the men's rows.
TEST(CategorySession, ChoosingASexKeepsTheOpenCategorysSexUntilTheNextOpening)
{
    // setSexe("M") is read back at once only because no category is open yet.
    EnroldaFolders folders;
    CategorySession session;
    session.setSexe("M");
    EXPECT_EQ(session.gSexe(), "M");
    ASSERT_TRUE(session.OuvreFichierDBF(folders.competition(), 0, "Espoir", kToday).ok());

    session.setSexe("F");
    EXPECT_EQ(session.gSexe(), "M");
    EXPECT_EQ(session.gNomTable(), "MSEN");
    auto classes = session.weightClasses(folders.system());
    ASSERT_TRUE(classes.ok()) << classes.error().message.toStdString();
    // The fixture has ten men's senior rows; the women's single senior row is not read.
    EXPECT_EQ(classes.value().size(), 10);

    // A failed opening of the women's juniors leaves the men's seniors.
    test_files::write(QDir(folders.competition()).filePath("FJUN.DBF"), "not a table");
    ASSERT_FALSE(session.OuvreFichierDBF(folders.competition(), 1, "Espoir", kToday).ok());
    EXPECT_EQ(session.gSexe(), "M");

    ASSERT_TRUE(session.OuvreFichierDBF(folders.competition(), 0, "Espoir", kToday).ok());
    // The "F" chosen earlier takes effect with this opening, after the failed one.
    EXPECT_EQ(session.gSexe(), "F");
    EXPECT_EQ(session.gNomTable(), "FSEN");
}

namespace {

// The hold comes from the session, yet another ReadWrite table on the same path may still append.
TEST(CategorySession, TheOpenCategoryFileIsHeldInUseUntilAnotherOpens)
{
    EnroldaFolders folders;
    CategorySession session;
    session.setSexe("M");
    ASSERT_TRUE(session.OuvreFichierDBF(folders.competition(), 0, "Espoir", kToday).ok());
    const QString seniors = session.gCheminFichier();
    const platform::Status held = platform::checkNotInUse(seniors);
    ASSERT_FALSE(held.ok());
    EXPECT_EQ(held.error().kind, platform::ErrorKind::InUse);
    // Rows are still written while the file is held.
    auto table = platform::DbfTable::open(seniors, platform::DbfTable::OpenMode::ReadWrite);
    ASSERT_TRUE(table.ok());
    QStringList row(table.value().fieldCount());
    // Only one field is filled; every other field of the row is left empty.
    row[9] = QStringLiteral("MARTIN Paul");
    EXPECT_TRUE(table.value().append(row).ok());

    // Opening juniors releases the seniors' file and holds the new one.
    ASSERT_TRUE(session.OuvreFichierDBF(folders.competition(), 1, "Espoir", kToday).ok());
    EXPECT_TRUE(platform::checkNotInUse(seniors).ok());
    EXPECT_FALSE(platform::checkNotInUse(session.gCheminFichier()).ok());
}

// An interrupted copy: three competitors promised, two whole ones present.
// The repair replaces the very file the session holds, so the session's own
// hold must neither refuse it nor be left on the file put aside.
struct RepairCase {
    const char* name;
    // Takes a second FileUseLock on the session's file during the repair.
    bool anotherProgramHolds;
    // Opened on MJUN.DBF, the table is not the session's open file, so the repair must refuse it
    // as Invalid.
    const char* tableOf;  // the file the damaged table is opened on
    // The error kind expected; nullopt when the repair must succeed.
    std::optional<platform::ErrorKind> refused;
};

const RepairCase kRepairCases[] = {
    {"repaired", false, "MSEN.DBF", std::nullopt},
    {"another program holds the file", true, "MSEN.DBF", platform::ErrorKind::InUse},
    {"a file other than the open one", false, "MJUN.DBF", platform::ErrorKind::Invalid},
};

TEST(CategorySession, ARepairOfTheOpenFileKeepsItHeld)
{
    for (const RepairCase& row : kRepairCases) {
        SCOPED_TRACE(row.name);
        EnroldaFolders folders;
        QByteArray damaged = enrolda_test::categoryBytes(
            {{{"NOM", "MARTIN Paul"}}, {{"NOM", "DURAND Luc"}}, {{"NOM", "PETIT Jean"}}});
        // Drops the end mark and 60 bytes of the third record, so the header still promises three
        // records while two whole ones remain.
        damaged.chop(1 + 60);
        const QDir competition(folders.competition());
        test_files::write(competition.filePath("MSEN.DBF"), damaged);
        // Same damaged bytes under another name, for the case whose table is not the open file.
        test_files::write(competition.filePath("MJUN.DBF"), damaged);
        CategorySession session;
        session.setSexe("M");
        ASSERT_TRUE(session.OuvreFichierDBF(folders.competition(), 0, "Espoir", kToday).ok());
        const QString chemin = session.gCheminFichier();
        auto table = platform::DbfTable::open(competition.filePath(row.tableOf), platform::DbfTable::OpenMode::ReadWrite);
        ASSERT_TRUE(table.ok() && table.value().damagedTail());
        std::optional<platform::FileUseLock> other;
        if (row.anotherProgramHolds)
            other.emplace(platform::FileUseLock::acquire(chemin).value());

        const auto kept = session.repairDamagedTail(table.value());
        other.reset();
        if (row.refused) {
            ASSERT_FALSE(kept.ok());
            EXPECT_EQ(kept.error().kind, *row.refused) << kept.error().message.toStdString();
            // On refusal the file keeps its damaged bytes and no copy is put aside.
            EXPECT_TRUE(test_files::sameBytes(damaged, test_files::read(chemin)));
            EXPECT_FALSE(QFile::exists(competition.filePath("MSEN-damaged.DBF")));
        } else {
            ASSERT_TRUE(kept.ok()) << kept.error().message.toStdString();
            // The damaged bytes are moved aside under a -damaged name, and that copy is left
            // unheld.
            EXPECT_EQ(kept.value(), competition.filePath("MSEN-damaged.DBF"));
            EXPECT_TRUE(test_files::sameBytes(damaged, test_files::read(kept.value())));
            EXPECT_TRUE(platform::checkNotInUse(kept.value()).ok());
            auto repaired = platform::DbfTable::open(chemin, platform::DbfTable::OpenMode::ReadWrite);
            ASSERT_TRUE(repaired.ok());
            EXPECT_FALSE(repaired.value().damagedTail());
            // Only the two whole records remain in the rebuilt file.
            EXPECT_EQ(repaired.value().recordCount().valueOr(-1), 2);
        }
        // Whatever came of it, the file now at the path is held.
        const platform::Status held = platform::checkNotInUse(chemin);
        ASSERT_FALSE(held.ok());
        EXPECT_EQ(held.error().kind, platform::ErrorKind::InUse);
    }
}

}  // namespace
