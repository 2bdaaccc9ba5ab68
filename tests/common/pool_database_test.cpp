/*
 * Tests the pool database that a weight class's pool draw is written into. Cree_Base_Poule
 * creates, or recreates, an SQLite file in the class folder, named from the sex, the age letter
 * and the trimmed weight code. Ajoute_Combattant_Poule then appends one member row, cut from a
 * fixed-width competitor line. Each fixture sets a PoolClass in a temporary folder, and rowsOf
 * opens the file anew for every check. The tests require creation before adding, and require
 * recreation to empty all four tables. A failed rebuild, a file held by another process, or a file
 * of another structure must leave the existing bytes untouched.
 */
#include "common/base_categorie.h"
#include "common/replace_through_temporary.h"
#include "platform/database.h"
#include "platform/platform_texts.h"

#include "holding_process.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <vector>

using common::WeightClassDraw::Ajoute_Combattant_Poule;
using common::WeightClassDraw::Cree_Base_Poule;
using common::WeightClassDraw::PoolClass;
using platform::Database;
using platform::ErrorKind;

namespace {

// Rows of a query as strings; NULL shows as "<null>".
std::vector<QStringList> rowsOf(const QString& path, const QString& sql, const QVariantList& params = {})
{
    // A failed open or query both fails the test through EXPECT and returns the rows gathered so
    // far, so callers need no check of their own.
    std::vector<QStringList> rows;
    auto db = Database::open(path, Database::Mode::OpenExisting);
    EXPECT_TRUE(db.ok()) << db.error().message.toStdString();
    if (!db.ok())
        return rows;
    auto q = db.value().query(sql, params);
    EXPECT_TRUE(q.ok()) << q.error().message.toStdString();
    if (!q.ok())
        return rows;
    while (q.value().next()) {
        QStringList row;
        for (int i = 0; i < q.value().record().count(); ++i)
            row << (q.value().isNull(i) ? QStringLiteral("<null>") : q.value().value(i).toString());
        rows.push_back(row);
    }
    return rows;
}

// The 51-character competitor line with its parts at their positions.
QString line(const QString& code, const QString& ligue4, const QString& club, const QString& nom, const QString& grade)
{
    // The line starts as 51 spaces, and each part overwrites as many characters as it has,
    // starting at its own offset: code 0, ligue 4, club 10, nom 27, grade 49. "IDF" fills
    // positions 0 to 2, and position 3 stays blank. A two-character grade ends exactly at 51, so
    // the length holds.
    QString l(51, QLatin1Char(' '));
    l.replace(0, code.size(), code);
    l.replace(4, ligue4.size(), ligue4);
    l.replace(10, club.size(), club);
    l.replace(27, nom.size(), nom);
    l.replace(49, grade.size(), grade);
    return l;
}

class PoolDatabase : public ::testing::Test {
protected:
    // With sex "M", age letter "S" and weight code " 3", the database is MS3.mdb, as path() gives.
    // The label "-73" fits NPoids TEXT(4).
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pool.folder = dir.path();
        pool.sex = QStringLiteral("M");
        pool.ageLetter = QStringLiteral("S");
        pool.weightCode = QStringLiteral(" 3");
        pool.weightLabel = QStringLiteral("-73");
        pool.ageCode = QStringLiteral("SEN");
    }

    QString path() const { return dir.filePath(QStringLiteral("MS3.mdb")); }

    QStringList filesInFolder() const
    {
        // Hidden and system files are listed too, so a leftover file of any kind beside the
        // database fails the comparisons.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir dir;
    PoolClass pool;
};

TEST_F(PoolDatabase, CreatesTheFourTablesWithTheirColumnsInOrderAndEmpty)
{
    auto created = Cree_Base_Poule(pool);
    ASSERT_TRUE(created.ok()) << created.error().message.toStdString();
    // The weight code " 3" loses its space, so the stem is "MS3", the same as the draw file's.
    EXPECT_EQ(created.value(), path()) << "the draw file's stem, the weight code trimmed";

    // Ordering by rowid gives the tables in the order they were created.
    EXPECT_EQ(rowsOf(path(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid")),
              (std::vector<QStringList>{{QStringLiteral("Poule")},
                                        {QStringLiteral("Combat")},
                                        {QStringLiteral("OrdreCombat")},
                                        {QStringLiteral("FINALE")}}));

    const struct {
        const char* table;
        QStringList columns;  // name and declared type, in order
    } expected[] = {
        {"Poule",
         {"PDS TEXT(2)", "NPoids TEXT(4)", "Nom TEXT(20)", "Club TEXT(15)", "IR TEXT(3)", "Ligue TEXT(10)",
          "Dep TEXT(2)", "Sexe TEXT(1)", "Age TEXT(1)", "Grade TEXT(2)", "Poule TEXT(2)", "Place TEXT(2)",
          "Pts SMALLINT", "Vict SMALLINT", "Classement TEXT(2)"}},
        {"Combat",
         {"Poule TEXT(2)", "Combattant TEXT(2)", "Adversaire TEXT(2)", "Nom TEXT(20)", "score TEXT(5)", "Vict TEXT(1)",
          "Pts TEXT(3)"}},
        {"OrdreCombat", {"Poule TEXT(2)", "Ordre TEXT(2)", "Combat1 TEXT(2)", "Combat2 TEXT(2)"}},
        {"FINALE",
         {"Poule TEXT(2)", "Niveau TEXT(2)", "Combattant TEXT(2)", "Adversaire TEXT(2)", "Nom TEXT(20)",
          "score TEXT(5)", "Vict TEXT(1)", "Pts TEXT(3)"}},
    };
    for (const auto& t : expected) {
        QStringList columns;
        const QString table = QString::fromLatin1(t.table);
        // Column facts: no default, not required, no key.
        for (const QStringList& row :
             rowsOf(path(), QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)"),
                    {table})) {
            columns << row[0] + QLatin1Char(' ') + row[1];
            EXPECT_EQ(row.mid(2), (QStringList{"0", "<null>", "0"})) << t.table << " " << row[0].toStdString();
        }
        EXPECT_EQ(columns, t.columns) << t.table;
        EXPECT_TRUE(rowsOf(path(), QStringLiteral("SELECT * FROM ") + table).empty()) << t.table;
    }
    // The file must hold no index at all, not even on a single table.
    EXPECT_TRUE(rowsOf(path(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")).empty());
}

TEST_F(PoolDatabase, MembersAreAddedWithTheLinePartsAsTheyStand)
{
    ASSERT_TRUE(Cree_Base_Poule(pool).ok());
    const QString members[] = {
        line(QStringLiteral("IDF"), QStringLiteral("ILE "), QStringLiteral("JUDO CLUB ABCDE"),
             QStringLiteral("DUPONT JEAN"), QStringLiteral("1D")),
        line(QStringLiteral("BR"), QStringLiteral("BRET"), QStringLiteral("DOJO"), QStringLiteral("\u00C9MILE ROBERT"),
             QStringLiteral("2D")),
        line(QStringLiteral("PAC"), QStringLiteral("PACA"), QStringLiteral("NICE JUDO"), QStringLiteral("MARTIN LUC"),
             QStringLiteral("3D")),
    };
    // The two numbers are the pool and the place; the third member, added with 16 and 1, reads
    // back as Poule "16" and Place "1".
    ASSERT_TRUE(Ajoute_Combattant_Poule(pool, members[0], 1, 1).ok());
    ASSERT_TRUE(Ajoute_Combattant_Poule(pool, members[1], 1, 2).ok());
    platform::Status third = Ajoute_Combattant_Poule(pool, members[2], 16, 1);
    ASSERT_TRUE(third.ok()) << third.error().message.toStdString();

    const auto rows = rowsOf(path(), QStringLiteral("SELECT PDS, NPoids, Nom, Club, IR, Ligue, Dep, Sexe, Age, Grade, "
                                                    "Poule, Place, Pts, Vict, Classement FROM Poule ORDER BY rowid"));
    // The values are fixed-width slices of the line, kept with their trailing spaces: Nom is 20
    // characters, Club 15 and IR 3 ("BR "). PDS keeps the weight code's leading space. Dep, Pts,
    // Vict and Classement are left NULL.
    const std::vector<QStringList> expected = {
        {" 3", "-73", "DUPONT JEAN         ", "JUDO CLUB ABCDE", "IDF", "ILE ", "<null>", "M", "S", "1D", "1", "1",
         "<null>", "<null>", "<null>"},
        {" 3", "-73", QStringLiteral("\u00C9MILE ROBERT        "), "DOJO           ", "BR ", "BRET", "<null>", "M",
         "S", "2D", "1", "2", "<null>", "<null>", "<null>"},
        {" 3", "-73", "MARTIN LUC          ", "NICE JUDO      ", "PAC", "PACA", "<null>", "M", "S", "3D", "16", "1",
         "<null>", "<null>", "<null>"},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(PoolDatabase, AddingBeforeCreatingIsNotFoundAndAWideValueIsRefused)
{
    // Nothing has been created yet, so the add finds no database and reports NotFound.
    platform::Status missing = Ajoute_Combattant_Poule(pool, line("IDF", "ILE ", "C", "N", "1D"), 1, 1);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, ErrorKind::NotFound);

    ASSERT_TRUE(Cree_Base_Poule(pool).ok());
    pool.weightLabel = QStringLiteral("-100kg");
    platform::Status wide = Ajoute_Combattant_Poule(pool, line("IDF", "ILE ", "C", "N", "1D"), 1, 1);
    ASSERT_FALSE(wide.ok());
    EXPECT_EQ(wide.error().kind, ErrorKind::Invalid);
    EXPECT_TRUE(wide.error().message.contains(QStringLiteral("NPoids"))) << wide.error().message.toStdString();
    EXPECT_TRUE(rowsOf(path(), QStringLiteral("SELECT * FROM Poule")).empty());
}

TEST_F(PoolDatabase, DrawingTheClassAgainLeavesOnlyTheNewDraw)
{
    // The first draw, with a bout Tableau recorded, under another case.
    pool.sex = QStringLiteral("m");
    pool.ageLetter = QStringLiteral("s");
    ASSERT_TRUE(Cree_Base_Poule(pool).ok());
    ASSERT_TRUE(Ajoute_Combattant_Poule(pool, line("IDF", "ILE ", "C", "ANCIEN", "1D"), 1, 1).ok());
    {
        auto db = Database::open(dir.filePath(QStringLiteral("ms3.mdb")), Database::Mode::OpenExisting);
        ASSERT_TRUE(db.ok());
        // A Combat row is written directly, so the redraw has a non-empty table other than Poule
        // to clear.
        ASSERT_TRUE(db.value()
                        .exec(QStringLiteral("INSERT INTO Combat (Poule, Combattant, Nom) VALUES (?, ?, ?)"),
                              {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("ANCIEN")})
                        .ok());
    }

    pool.sex = QStringLiteral("M");
    pool.ageLetter = QStringLiteral("S");
    auto again = Cree_Base_Poule(pool);
    ASSERT_TRUE(again.ok()) << again.error().message.toStdString();
    EXPECT_EQ(again.value(), dir.filePath(QStringLiteral("ms3.mdb"))) << "the existing file, whatever its case";
    ASSERT_TRUE(Ajoute_Combattant_Poule(pool, line("PAC", "PACA", "C", "NOUVEAU", "1D"), 1, 1).ok());

    EXPECT_EQ(rowsOf(again.value(), QStringLiteral("SELECT Nom FROM Poule")),
              (std::vector<QStringList>{{QStringLiteral("NOUVEAU             ")}}));
    for (const char* table : {"Combat", "OrdreCombat", "FINALE"})
        EXPECT_TRUE(rowsOf(again.value(), QStringLiteral("SELECT * FROM ") + QLatin1String(table)).empty()) << table;
    // A single file, in its first case, shows the redraw made no second database.
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("ms3.mdb")});
}

TEST_F(PoolDatabase, AFailureMidBuildLeavesTheOldDatabaseIntact)
{
    ASSERT_TRUE(Cree_Base_Poule(pool).ok());
    ASSERT_TRUE(Ajoute_Combattant_Poule(pool, line("IDF", "ILE ", "C", "ANCIEN", "1D"), 1, 1).ok());
    const QByteArray before = test_files::read(path());

    // The build stops after its first table, as a full disk would stop it.
    platform::Status failed = common::replaceThroughTemporary(path(), [](const QString& temporary) {
        auto db = Database::open(temporary, Database::Mode::CreateIfMissing);
        if (!db.ok())
            return platform::Status(db.error());
        if (platform::Status s = db.value().exec(QStringLiteral("CREATE TABLE Poule (PDS TEXT(2))")); !s.ok())
            return s;
        return platform::Status(platform::makeError(ErrorKind::Io, temporary + QStringLiteral(": disk full")));
    });
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().kind, ErrorKind::Io);
    EXPECT_EQ(test_files::read(path()), before);
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("MS3.mdb")}) << "the half-built file is removed";
}

// This is the gtest name the helper process runs. The DISABLED_ prefix keeps the holder out of
// ordinary runs, so it runs only when named.
constexpr char kHelperTestPoolDatabaseTest[] = "PoolDatabaseHolder.DISABLED_HoldsTheFileOpen";

TEST(PoolDatabaseHolder, DISABLED_HoldsTheFileOpen)
{
    test_holding::holdUntilStdinCloses();
}

TEST_F(PoolDatabase, DatabaseOpenInAnotherProcessIsNotReplaced)
{
    ASSERT_TRUE(Cree_Base_Poule(pool).ok());
    ASSERT_TRUE(Ajoute_Combattant_Poule(pool, line("IDF", "ILE ", "C", "SUR LE TAPIS", "1D"), 1, 1).ok());
    const QByteArray before = test_files::read(path());

    // The helper opens the database and keeps it open until stop() closes its input.
    test_holding::HoldingProcess mat(path(), QStringLiteral("database"), QString::fromLatin1(kHelperTestPoolDatabaseTest));
    ASSERT_TRUE(mat.ready()) << mat.output();

    auto created = Cree_Base_Poule(pool);
    ASSERT_FALSE(created.ok());
    EXPECT_EQ(created.error().kind, ErrorKind::InUse);
    // The wording is filled with an empty argument, so the message must contain the wording's
    // fixed text, whatever name it was given.
    EXPECT_TRUE(created.error().message.contains(platform::wording(platform::texts::kFileInUse).arg(QString()))) << created.error().message.toStdString();
    EXPECT_EQ(test_files::read(path()), before);
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("MS3.mdb")});

    // Once the holder has stopped, creation succeeds and replaces the file, leaving Poule empty.
    mat.stop();
    ASSERT_TRUE(Cree_Base_Poule(pool).ok());
    EXPECT_TRUE(rowsOf(path(), QStringLiteral("SELECT * FROM Poule")).empty());
}

}  // namespace

namespace {

TEST(PoolDatabaseName, SameStemAsTheDrawFileAndBareWithoutAFolder)
{
    using namespace common::Base_Categorie;
    // Sex, age letter and trimmed weight code make the stem, and ".mdb" is added.
    EXPECT_EQ(fileName(QStringLiteral("M"), QStringLiteral("S"), QStringLiteral(" 3")), QStringLiteral("MS3.mdb"));
    auto bare = pathIn(QString(), QStringLiteral("F"), QStringLiteral("J"), QStringLiteral("12"));
    ASSERT_TRUE(bare.ok());
    EXPECT_EQ(bare.value(), QStringLiteral("FJ12.mdb"));
    // A weight code of "../3" would lead out of the folder, so pathIn refuses it as Invalid.
    auto outside = pathIn(QStringLiteral("/tmp"), QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("../3"));
    ASSERT_FALSE(outside.ok());
    EXPECT_EQ(outside.error().kind, ErrorKind::Invalid);
}

TEST_F(PoolDatabase, AMemberIsNotAddedToADatabaseOfAnotherStructureOrDamaged)
{
    struct Case {
        const char* name;
        const char* fixture;  // a reproducer kept in fixtures/; none: made here
        QStringList schema;
        const char* named;    // what the message names besides the file
    };
    const QString poule = QStringLiteral(
        "CREATE TABLE Poule (PDS TEXT(2), NPoids TEXT(4), Nom TEXT(20), Club TEXT(15), IR TEXT(3), Ligue TEXT(10), "
        "Dep TEXT(2), Sexe TEXT(1), Age TEXT(1), Grade TEXT(2), Poule TEXT(2), Place TEXT(2), Pts SMALLINT, "
        "Vict SMALLINT, Classement TEXT(2))");
    // This is Combat without its Nom column, used by the last case with its table name stored as
    // bytes.
    const QString combatWithoutNom = QStringLiteral(
        "CREATE TABLE Combat (Poule TEXT(2), Combattant TEXT(2), Adversaire TEXT(2), score TEXT(5), Vict TEXT(1), "
        "Pts TEXT(3))");
    // Every case must be refused as Malformed, with a message naming the file and the part shown
    // in named, and with the file's bytes unchanged.
    const Case cases[] = {
        {"a score column that stores numbers", "pool_score_declared_fEXT.mdb", {}, "score"},
        {"a damaged page", "pool_damaged_page.mdb", {}, "damaged"},
        {"a rank declared as an integer", nullptr,
         {QString(poule).replace(QLatin1String("Classement TEXT(2)"), QLatin1String("Classement INTEGER"))},
         "Classement"},
        {"a column missing", nullptr, {QStringLiteral("CREATE TABLE Poule (PDS TEXT(2), Nom TEXT(20), Poule TEXT(2))")},
         "no column NPoids"},
        {"no table Poule", nullptr, {QStringLiteral("CREATE TABLE Combat (Nom TEXT(20))")}, "no table Poule"},
        {"no table Combat", nullptr, {poule}, "no table Combat"},
        // SQLite still loads a table whose schema row holds its name as bytes.
        {"a column missing from a table whose name is stored as bytes", nullptr,
         {poule, combatWithoutNom, QStringLiteral("PRAGMA writable_schema = ON"),
          QStringLiteral("UPDATE sqlite_master SET name = CAST(name AS BLOB) WHERE name = 'Combat'")},
         "table Combat has no column Nom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from no file, since the fixture copy below does not overwrite an
        // existing target.
        QFile::remove(path());
        if (c.fixture) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(JUDO_SOURCE_DIR "/tests/common/fixtures/") + QLatin1String(c.fixture), path()));
            // Owner write permission is added to the copied fixture, so a refusal cannot come from
            // the file being unwritable.
            ASSERT_TRUE(QFile::setPermissions(path(), QFile::permissions(path()) | QFileDevice::WriteOwner));
        } else {
            auto made = Database::open(path(), Database::Mode::CreateIfMissing);
            ASSERT_TRUE(made.ok());
            for (const QString& statement : c.schema)
                ASSERT_TRUE(made.value().exec(statement).ok()) << statement.toStdString();
        }
        const QByteArray before = test_files::read(path());

        const platform::Status added = Ajoute_Combattant_Poule(pool, line("IDF", "PARI", "JC PARIS", "DUPONT", "1D"), 1, 1);

        ASSERT_FALSE(added.ok());
        EXPECT_EQ(added.error().kind, ErrorKind::Malformed);
        EXPECT_TRUE(added.error().message.contains(path())) << added.error().message.toStdString();
        EXPECT_TRUE(added.error().message.contains(QLatin1String(c.named))) << added.error().message.toStdString();
        EXPECT_EQ(test_files::read(path()), before);
    }
}

}  // namespace
