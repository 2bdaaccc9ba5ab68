/*
 * Exercises platform::Database over SQLite files inside a per-test temporary directory. It covers
 * the journal mode and busy timeout set on open, in-memory databases, bound parameters, and
 * transactions that commit or roll back on the callback's Status. It also covers refusal of files
 * that are not SQLite databases, error wording that names the file, table lookup, and kept
 * prepared statements seen from a second connection. The rest covers updates that must change a
 * row, the quick integrity check, column affinity checks and read-only files. Files are built
 * through the fixture's create, which opens with CreateIfMissing.
 */
#include "platform/database.h"
#include "platform/file_lock.h"
#include "platform/platform_texts.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QFile>
#include <QTemporaryDir>

using platform::Database;
using platform::ErrorKind;
using platform::Status;
using platform::wording;
namespace texts = platform::texts;

namespace {

// Each test gets a fresh QTemporaryDir, which is removed with its contents when the fixture is
// destroyed.
class DatabaseTest : public ::testing::Test {
protected:
    // Opens name inside the test's directory, creating it when missing. A failed open is a
    // non-fatal expectation carrying the error message, and the value is moved out regardless.
    Database create(const QString& name)
    {
        auto db = Database::open(dir.filePath(name), Database::Mode::CreateIfMissing);
        EXPECT_TRUE(db.ok()) << db.error().message.toStdString();
        return std::move(db).value();
    }

    // Reads one single-value answer.
    static QVariant scalar(Database& db, const QString& sql, const QVariantList& params = {})
    {
        // A failed query or an empty result gives an invalid QVariant, which callers then read as
        // an empty string, 0 or false.
        auto q = db.query(sql, params);
        EXPECT_TRUE(q.ok()) << q.error().message.toStdString();
        return q.ok() && q.value().next() ? q.value().value(0) : QVariant();
    }

    QTemporaryDir dir;
};

TEST_F(DatabaseTest, OpensWithARollbackJournalAndABusyTimeout)
{
    Database db = create(QStringLiteral("MS3.mdb"));
    struct Case {
        const char* pragma;
        QVariant expected;
    };
    // Each expectation is compared through toString, so the string "delete" and the integer
    // kBusyTimeoutMs are checked the same way.
    const Case cases[] = {
        {"PRAGMA journal_mode", QStringLiteral("delete")},
        {"PRAGMA busy_timeout", Database::kBusyTimeoutMs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scalar(db, QString::fromLatin1(c.pragma)).toString(), c.expected.toString()) << c.pragma;
}

TEST_F(DatabaseTest, LeavesAWalDatabaseInRollbackJournalMode)
{
    const QString path = dir.filePath(QStringLiteral("STAT.mdb"));
    {
        Database db = create(QStringLiteral("STAT.mdb"));
        ASSERT_TRUE(db.exec(QStringLiteral("PRAGMA journal_mode=WAL")).ok());
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE t (x)")).ok());
    }
    auto reopened = Database::open(path, Database::Mode::OpenExisting);
    ASSERT_TRUE(reopened.ok()) << reopened.error().message.toStdString();
    EXPECT_EQ(scalar(reopened.value(), QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
}

TEST_F(DatabaseTest, AnInMemoryDatabaseWritesNoFileAndEachIsItsOwn)
{
    // Two in-memory databases must not share tables: t created in first is absent from second.
    auto first = Database::inMemory();
    auto second = Database::inMemory();
    ASSERT_TRUE(first.ok() && second.ok());
    ASSERT_TRUE(first.value().exec(QStringLiteral("CREATE TABLE t (x TEXT)")).ok());
    ASSERT_TRUE(first.value().exec(QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("a")}).ok());
    EXPECT_EQ(scalar(first.value(), QStringLiteral("SELECT x FROM t")).toString(), QStringLiteral("a"));
    EXPECT_FALSE(second.value().hasTable(QStringLiteral("t")));
    EXPECT_EQ(first.value().path(), QStringLiteral(":memory:"));
    // Nothing may appear in the temporary directory, and no file literally named ":memory:" may
    // appear in the working directory.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_FALSE(QFile::exists(QStringLiteral(":memory:")));
}

TEST_F(DatabaseTest, BoundValuesKeepQuotesAndApostrophes)
{
    Database db = create(QStringLiteral("MS3.mdb"));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE Poule (Nom TEXT, Club TEXT, Pts INTEGER)")).ok());
    // The names mix an apostrophe, double quotes, a statement-ending string with a comment marker,
    // and non-ASCII letters. They are bound as values, never spliced into the SQL.
    const QString names[] = {
        QStringLiteral("D'ANNECY"),
        QStringLiteral("\"LE\" DOJO"),
        QStringLiteral("X'); DROP TABLE Poule; --"),
        QStringLiteral("MÜLLER Æ €"),
    };
    for (const QString& name : names)
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO Poule (Nom, Club, Pts) VALUES (?, ?, ?)"), {name, name, 3}).ok());

    // Each name is found by an equality lookup and read back unchanged. The count of 4 shows every
    // insert stayed one statement and the table survived.
    for (const QString& name : names) {
        EXPECT_EQ(scalar(db, QStringLiteral("SELECT Club FROM Poule WHERE Nom = ?"), {name}).toString(), name);
    }
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM Poule")).toInt(), 4);

    // A NULL binds as NULL, as Access left unwritten columns.
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO Poule (Nom, Pts) VALUES (?, ?)"), {QStringLiteral("A"), QVariant()}).ok());
    // Pts IS NULL yields 1 for the row inserted with an invalid QVariant, which toBool reads as
    // true.
    EXPECT_TRUE(scalar(db, QStringLiteral("SELECT Pts IS NULL FROM Poule WHERE Nom = ?"), {QStringLiteral("A")}).toBool());
}

TEST_F(DatabaseTest, TransactionCommitsOnSuccessAndRollsBackOnError)
{
    Database db = create(QStringLiteral("resultat.mdb"));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE medaille (Nom TEXT)")).ok());

    // The insert succeeds, then the callback returns its own error. The row must be rolled back,
    // and the error must come back with its message unchanged.
    Status failed = db.transaction([&]() -> Status {
        if (Status s = db.exec(QStringLiteral("INSERT INTO medaille VALUES (?)"), {QStringLiteral("LOST")}); !s)
            return s;
        return platform::makeError(ErrorKind::Invalid, QStringLiteral("second row refused"));
    });
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().message, QStringLiteral("second row refused"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM medaille")).toInt(), 0);

    // Here the callback returns the failing exec's Status. Its message names the database file,
    // and the earlier insert is rolled back too.
    Status sqlFailed = db.transaction([&]() -> Status {
        if (Status s = db.exec(QStringLiteral("INSERT INTO medaille VALUES (?)"), {QStringLiteral("LOST")}); !s)
            return s;
        return db.exec(QStringLiteral("INSERT INTO nosuchtable VALUES (?)"), {1});
    });
    ASSERT_FALSE(sqlFailed.ok());
    EXPECT_TRUE(sqlFailed.error().message.contains(QLatin1String("resultat.mdb")));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM medaille")).toInt(), 0);

    // A transaction started inside another one is refused with Invalid. Only the returned kind is
    // checked.
    Status nested = db.transaction([&]() { return db.transaction([] { return Status(); }); });
    EXPECT_EQ(nested.error().kind, ErrorKind::Invalid);

    // A callback returning ok commits, so the single row KEPT is what remains after the two
    // rolled-back attempts.
    ASSERT_TRUE(db.transaction([&] {
                      return db.exec(QStringLiteral("INSERT INTO medaille VALUES (?)"), {QStringLiteral("KEPT")});
                  }).ok());
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Nom FROM medaille")).toString(), QStringLiteral("KEPT"));
}

TEST_F(DatabaseTest, RefusesFilesThatAreNotSqliteDatabases)
{
    // The first bytes of an Access 97 file and of an Access 2007 file.
    QByteArray jet = QByteArray::fromHex("00010000") + QByteArray("Standard Jet DB") + QByteArray(2048, '\0');
    QByteArray ace = QByteArray::fromHex("00010000") + QByteArray("Standard ACE DB") + QByteArray(2048, '\0');
    struct Case {
        const char* fileName;
        QByteArray bytes;
        ErrorKind kind;
        const char* messagePart;
    };
    // The two header-prefixed files are Unsupported. A text file and a file holding only the start
    // of the SQLite header text are "not a database". A file with the full header string followed
    // by unreadable bytes is "not a readable database".
    const Case cases[] = {
        {"BASEMUL.mdb", jet, ErrorKind::Unsupported, "is an Access database"},
        {"fichcbt.mdb", ace, ErrorKind::Unsupported, "is an Access database"},
        {"MSEN.mdb", QByteArray("Nom;Club\r\nDUPONT;D'ANNECY\r\n"), ErrorKind::Malformed, "is not a database"},
        {"MS1.mdb", QByteArray("SQLite"), ErrorKind::Malformed, "is not a database"},
        {"MS2.mdb", QByteArray("SQLite format 3") + QByteArray(1, '\0') + QByteArray(200, '\xFF'), ErrorKind::Malformed,
         "is not a readable database"},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.fileName));
        test_files::write(path, c.bytes);
        // Both modes are tried on each file, so CreateIfMissing must not treat an existing file
        // that is not a database as missing.
        for (Database::Mode mode : {Database::Mode::OpenExisting, Database::Mode::CreateIfMissing}) {
            auto db = Database::open(path, mode);
            ASSERT_FALSE(db.ok()) << c.fileName;
            EXPECT_EQ(db.error().kind, c.kind) << c.fileName << ": " << db.error().message.toStdString();
            EXPECT_TRUE(db.error().message.contains(QLatin1String(c.fileName))) << c.fileName;
            EXPECT_TRUE(db.error().message.contains(QLatin1String(c.messagePart)))
                << c.fileName << ": " << db.error().message.toStdString();
            // The bytes are compared after each open, so a refused open may neither create a
            // database over the file nor write to it.
            EXPECT_EQ(test_files::read(path), c.bytes) << c.fileName << " must stay untouched";
        }
    }
}

TEST_F(DatabaseTest, OpenExistingNeedsTheFile)
{
    const QString path = dir.filePath(QStringLiteral("STAT.mdb"));
    // OpenExisting on a path that does not exist must fail with NotFound naming the file, and must
    // not create it.
    auto db = Database::open(path, Database::Mode::OpenExisting);
    ASSERT_FALSE(db.ok());
    EXPECT_EQ(db.error().kind, ErrorKind::NotFound);
    EXPECT_TRUE(db.error().message.contains(QLatin1String("STAT.mdb")));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(DatabaseTest, ErrorsNameTheFile)
{
    Database db = create(QStringLiteral("MS3.mdb"));
    // Combat was never created, so this exec fails on the schema rather than on the connection.
    Status bad = db.exec(QStringLiteral("SELECT * FROM Combat"));
    ASSERT_FALSE(bad.ok());
    // The file and what failed, in the program's words: never the statement,
    // which the operator did not write and cannot act on.
    EXPECT_EQ(bad.error().message, wording(texts::kDatabaseFailed).arg(db.path(), wording(texts::kDatabaseLayout)));

    // After close, isOpen is false and exec is refused as Invalid rather than reaching SQLite.
    db.close();
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(db.exec(QStringLiteral("SELECT 1")).error().kind, ErrorKind::Invalid);
}

TEST_F(DatabaseTest, HasTableIgnoresCaseAndSeesTempTables)
{
    Database db = create(QStringLiteral("MS3.mdb"));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE Poule (Nom TEXT)")).ok());
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TEMP TABLE MSEN (NOM TEXT)")).ok());
    EXPECT_TRUE(db.hasTable(QStringLiteral("Poule")));
    EXPECT_TRUE(db.hasTable(QStringLiteral("POULE")));
    EXPECT_TRUE(db.hasTable(QStringLiteral("msen")));
    EXPECT_FALSE(db.hasTable(QStringLiteral("Combat")));
    // This name holds quotes and an always-true condition. It must simply not be found, which
    // shows the name is not spliced into the lookup's SQL.
    EXPECT_FALSE(db.hasTable(QStringLiteral("x' OR '1'='1")));
}

TEST_F(DatabaseTest, HasTableSeesATableWhoseSchemaRowNameIsStoredAsBytes)
{
    {
        Database db = create(QStringLiteral("MS3.mdb"));
        // writable_schema lets the test rewrite the schema rows of Combat and of the view Tableau
        // so their names are stored as BLOBs. The block then closes the connection so the reopen
        // reads the altered schema.
        for (const char* sql : {"CREATE TABLE Poule (Nom TEXT(20))", "CREATE TABLE Combat (Nom TEXT(20))",
                                "CREATE VIEW Tableau AS SELECT Nom FROM Poule", "PRAGMA writable_schema = ON",
                                "UPDATE sqlite_master SET name = CAST(name AS BLOB) WHERE name IN ('Combat', 'Tableau')"})
            ASSERT_TRUE(db.exec(QString::fromLatin1(sql)).ok()) << sql;
    }
    Database db = std::move(Database::open(dir.filePath(QStringLiteral("MS3.mdb")), Database::Mode::OpenExisting)).value();
    // The typeof check proves the stored name really is a blob before hasTable is asked about it.
    ASSERT_EQ(scalar(db, QStringLiteral("SELECT typeof(name) FROM sqlite_master WHERE sql LIKE 'CREATE TABLE Combat%'")).toString(),
              QStringLiteral("blob"));
    // Statements find both under their names, so the program must see them.
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO Combat (Nom) VALUES ('DUPONT')")).ok());
    ASSERT_TRUE(db.query(QStringLiteral("SELECT Nom FROM Tableau")).ok());
    // hasTable must match these blob names case-insensitively, and the view Tableau counts as a
    // table.
    EXPECT_TRUE(db.hasTable(QStringLiteral("Combat")));
    EXPECT_TRUE(db.hasTable(QStringLiteral("COMBAT")));
    EXPECT_TRUE(db.hasTable(QStringLiteral("tableau")));
    EXPECT_FALSE(db.hasTable(QStringLiteral("FINALE")));
}

TEST_F(DatabaseTest, OpenDatabaseIsInUseAndTwoConnectionsCoexist)
{
    const QString path = dir.filePath(QStringLiteral("MS3.mdb"));
    Database first = create(QStringLiteral("MS3.mdb"));
    ASSERT_TRUE(first.exec(QStringLiteral("CREATE TABLE Poule (Nom TEXT)")).ok());
    // A second connection to the same file writes a row, and the first connection's count sees it
    // at once.
    auto second = Database::open(path, Database::Mode::OpenExisting);
    ASSERT_TRUE(second.ok()) << second.error().message.toStdString();
    ASSERT_TRUE(second.value().exec(QStringLiteral("INSERT INTO Poule VALUES (?)"), {QStringLiteral("A")}).ok());
    EXPECT_EQ(scalar(first, QStringLiteral("SELECT count(*) FROM Poule")).toInt(), 1);

    // removeFile reports InUse while either connection is open, and succeeds only after both are
    // closed.
    EXPECT_EQ(platform::removeFile(path).error().kind, ErrorKind::InUse);
    first.close();
    EXPECT_EQ(platform::removeFile(path).error().kind, ErrorKind::InUse);
    second.value().close();
    EXPECT_TRUE(platform::removeFile(path).ok());
}

// Statements run again are kept prepared between runs: a kept one must hold
// no lock on the file, see what another PC wrote and a column it added, and
// take no value left bound by its last run.
TEST_F(DatabaseTest, AStatementRunAgainHoldsNoLockAndSeesWhatAnotherConnectionChanged)
{
    Database mine = create(QStringLiteral("MS3.mdb"));
    ASSERT_TRUE(mine.exec(QStringLiteral("CREATE TABLE Poule (Num INTEGER, Nom TEXT)")).ok());
    ASSERT_TRUE(mine.exec(QStringLiteral("INSERT INTO Poule VALUES (?, ?)"), {1, QStringLiteral("A")}).ok());
    ASSERT_TRUE(mine.exec(QStringLiteral("INSERT INTO Poule VALUES (?, ?)"), {2, QStringLiteral("B")}).ok());
    const QString named = QStringLiteral("SELECT Num, Nom FROM Poule WHERE Num = ?");
    const QString all = QStringLiteral("SELECT * FROM Poule WHERE Num = ?");
    // The first row's values, joined; what remains of the rows stays unread.
    auto rowOf = [&](const QString& sql, const QVariantList& number) -> std::string {
        QStringList values;
        const Status read = mine.select(sql, number, [&values](const QSqlQuery& q) {
            for (int c = 0; c < q.record().count(); ++c)
                values << q.value(c).toString();
            // Returning false stops select after the first row, leaving the kept statement with
            // rows unread. That is the state in which it must hold no lock.
            return false;
        });
        // A failed select gives "refused", so a refusal can be compared like any row.
        return read ? values.join(QLatin1Char(',')).toStdString() : "refused";
    };
    // Both statements run once here, so the calls after the other connection's write reuse the
    // kept prepared statements.
    ASSERT_EQ(rowOf(named, {1}), "1,A");
    ASSERT_EQ(rowOf(all, {1}), "1,A");

    auto other = Database::open(dir.filePath(QStringLiteral("MS3.mdb")), Database::Mode::OpenExisting);
    ASSERT_TRUE(other.ok()) << other.error().message.toStdString();
    // The other connection updates a row and adds a column in one transaction. Its commit
    // succeeding shows the kept statements hold no lock on the file.
    const Status wrote = other.value().transaction([&] {
        if (Status s = other.value().exec(QStringLiteral("UPDATE Poule SET Nom = ? WHERE Num = ?"),
                                          {QStringLiteral("Z"), 1});
            !s)
            return s;
        return other.value().exec(QStringLiteral("ALTER TABLE Poule ADD COLUMN Rang INTEGER DEFAULT 7"));
    });
    ASSERT_TRUE(wrote.ok()) << wrote.error().message.toStdString();

    EXPECT_EQ(rowOf(named, {1}), "1,Z");
    EXPECT_EQ(rowOf(named, {2}), "2,B");
    // SELECT * run again must show the column Rang added meanwhile, with its default 7.
    EXPECT_EQ(rowOf(all, {1}), "1,Z,7");
    // With no parameter given, select is refused rather than reusing the 1 bound on the last run.
    EXPECT_EQ(rowOf(named, {}), "refused");
    // After the refusal, the same statement still answers correctly for a properly bound value.
    EXPECT_EQ(rowOf(named, {2}), "2,B");
}

TEST_F(DatabaseTest, BuiltInATemporaryFileThenPutInPlace)
{
    // A pool database drawn again: the new one is built aside and replaces
    // the old one in one rename, so a reader never meets a half-built file.
    const QString target = dir.filePath(QStringLiteral("MS3.mdb"));
    {
        // The old file is built and closed first. The replacement is written under another name
        // and closed before replaceFile puts it in the target's place.
        Database old = create(QStringLiteral("MS3.mdb"));
        ASSERT_TRUE(old.exec(QStringLiteral("CREATE TABLE Poule (Nom TEXT)")).ok());
        ASSERT_TRUE(old.exec(QStringLiteral("INSERT INTO Poule VALUES (?)"), {QStringLiteral("OLD DRAW")}).ok());
    }
    const QString building = dir.filePath(QStringLiteral("MS3.mdb.new"));
    {
        Database fresh = create(QStringLiteral("MS3.mdb.new"));
        ASSERT_TRUE(fresh.exec(QStringLiteral("CREATE TABLE Poule (Nom TEXT)")).ok());
        ASSERT_TRUE(fresh.exec(QStringLiteral("INSERT INTO Poule VALUES (?)"), {QStringLiteral("NEW DRAW")}).ok());
    }
    ASSERT_TRUE(platform::replaceFile(target, building).ok());
    auto db = Database::open(target, Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok());
    // Only the new draw's row is read, so the reopen sees the replacement file whole.
    EXPECT_EQ(scalar(db.value(), QStringLiteral("SELECT group_concat(Nom) FROM Poule")).toString(),
              QStringLiteral("NEW DRAW"));
}

TEST_F(DatabaseTest, AnUpdateThatMustChangeARowSaysWhenItChangedNone)
{
    Database db = create(QStringLiteral("MS3.mdb"));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE Poule (Nom TEXT(20), Classement TEXT(2))")).ok());
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO Poule (Nom) VALUES ('DUPONT')")).ok());

    // An update that changes a row succeeds. No row has rowid 7, so the second update changes none
    // and is reported as NotFound with the file named.
    EXPECT_TRUE(db.execChanging(QStringLiteral("UPDATE Poule SET Classement = ? WHERE rowid = ?"), {"1", 1}).ok());
    const Status none = db.execChanging(QStringLiteral("UPDATE Poule SET Classement = ? WHERE rowid = ?"), {"2", 7});

    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.error().kind, ErrorKind::NotFound);
    EXPECT_EQ(none.error().message, wording(texts::kDatabaseRowGone).arg(dir.filePath(QStringLiteral("MS3.mdb"))));
    // The first update's value is still there, and the failed one changed nothing.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Classement FROM Poule")).toString(), QStringLiteral("1"));
}

TEST_F(DatabaseTest, TheQuickCheckFindsADamagedPage)
{
    const QString path = dir.filePath(QStringLiteral("MS3.mdb"));
    {
        Database db = create(QStringLiteral("MS3.mdb"));
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE Poule (Nom TEXT(20))")).ok());
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO Poule (Nom) VALUES (?)"), {QStringLiteral("NOM %1").arg(i)}).ok());
        // The check passes before the damage, so the later failure comes from the overwritten
        // bytes.
        EXPECT_TRUE(db.quickCheck().ok());
    }
    // Page 2, the table's first page, overwritten past its header by another program.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // With SQLite's default 4096-byte pages, page 2 begins at byte 4096.
    ASSERT_TRUE(file.seek(4096 + 12));
    ASSERT_EQ(file.write(QByteArray(64, '\xFF')), 64);
    file.close();

    // The damaged file still opens; only quickCheck finds the damage.
    auto db = Database::open(path, Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    const Status sound = db.value().quickCheck();

    // The result is Malformed with the fixed wording naming the path. SQLite's own findings are
    // not passed on.
    ASSERT_FALSE(sound.ok());
    EXPECT_EQ(sound.error().kind, ErrorKind::Malformed);
    // SQLite's findings (pages, cells) are for whoever repairs the file.
    EXPECT_EQ(sound.error().message, wording(texts::kDatabaseDamagedNotWritten).arg(path));
}

// checkColumns is given a table and a list of column names with wanted affinities, and the name
// SCORE is matched against the declared score regardless of case. Text accepts TEXT(5), VARCHAR
// and no declared type, but refuses misspelt text types and INTEGER. Number accepts SMALLINT and
// BOOLEAN but refuses TEXT. A column that does not exist (scores) is refused. Each refusal is
// Malformed and names the column and the file.
TEST_F(DatabaseTest, ColumnsMustStoreWhatTheProgramWrites)
{
    using Affinity = Database::Affinity;
    struct Case {
        const char* name;
        const char* declaration;
        Affinity wanted;
        bool kept;
    };
    const Case cases[] = {
        {"a text of width 5", "score TEXT(5)", Affinity::Text, true},
        {"a varchar", "score VARCHAR(5)", Affinity::Text, true},
        {"no type at all", "score", Affinity::Text, true},
        {"a misspelt text", "score fEXT(5)", Affinity::Text, false},
        {"another misspelt text", "score TAXT(5)", Affinity::Text, false},
        {"an integer for a text", "score INTEGER", Affinity::Text, false},
        {"a small integer", "score SMALLINT", Affinity::Number, true},
        {"a boolean", "score BOOLEAN", Affinity::Number, true},
        {"a text for a number", "score TEXT(3)", Affinity::Number, false},
        {"another name", "scores TEXT(5)", Affinity::Text, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own file, t1.mdb, t2.mdb and so on, so one case's Combat table never
        // meets another's.
        Database db = create(QStringLiteral("t%1.mdb").arg(++n));
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE Combat (Nom TEXT(20), %1)").arg(QLatin1String(c.declaration))).ok());

        const Status checked = db.checkColumns(QStringLiteral("Combat"), {{QStringLiteral("Nom"), Affinity::Text},
                                                                          {QStringLiteral("SCORE"), c.wanted}});

        EXPECT_EQ(checked.ok(), c.kept);
        if (!checked.ok()) {
            EXPECT_EQ(checked.error().kind, ErrorKind::Malformed);
            EXPECT_TRUE(checked.error().message.contains(QStringLiteral("SCORE"))) << checked.error().message.toStdString();
            EXPECT_TRUE(checked.error().message.contains(db.path()));
        }
    }
}

TEST_F(DatabaseTest, AReadOnlyFileIsOnlyRead)
{
    const QString path = dir.filePath(QStringLiteral("MS3.mdb"));
    {
        Database db = create(QStringLiteral("MS3.mdb"));
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE Poule (Nom TEXT(20))")).ok());
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO Poule (Nom) VALUES ('DUPONT')")).ok());
    }
    const QByteArray before = test_files::read(path);
    // The file is made readable only. Open must still succeed, reads must work, and the update
    // must fail.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    auto db = Database::open(path, Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    EXPECT_EQ(scalar(db.value(), QStringLiteral("SELECT Nom FROM Poule")).toString(), QStringLiteral("DUPONT"));
    EXPECT_FALSE(db.value().exec(QStringLiteral("UPDATE Poule SET Nom = 'MARTIN'")).ok());
    db.value().close();
    // The bytes are identical after open, read, failed update and close, so the connection wrote
    // nothing to the file.
    EXPECT_EQ(test_files::read(path), before);
}

}  // namespace
