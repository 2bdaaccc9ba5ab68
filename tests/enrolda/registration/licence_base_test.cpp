// The licence base fichcbt.mdb: its creation, its look-ups by licence number
// and by name, and above all that a base which exists but cannot be opened is
// never touched.
#include "enrolda/registration/licence_base.h"

#include "common/fichier_categorie.h"
#include "enrolda/frame/enrolda_messages.h"
#include "enrolda/registration/licence_number_entry.h"
#include "platform/dbf_table.h"
#include "platform/platform_texts.h"
#include "tests/support/test_files.h"
#include "tests/enrolda/category_fixture.h"
#include "tests/support/dbf_rows.h"

#include <gtest/gtest.h>

#include <optional>

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace {

using enrolda::Licence;
using enrolda::LicenceBase;
using enrolda::LicenceNumberEntry;

// A connection of the test's own, to look at or prepare a file without going
// through the code under test.
class RawSqlite {
public:
    // Opens its own Qt connection to the file, separate from any the code under test holds. A
    // failed open is only recorded, so the object still exists, and each later exec or rows call
    // reports its own failure.
    explicit RawSqlite(const QString& path)
    {
        // Qt keys connections by name. The counter gives each instance a distinct name,
        // "licence-test-1", "licence-test-2" and so on, so two instances alive at once never share
        // one.
        static int counter = 0;
        name_ = QStringLiteral("licence-test-%1").arg(++counter);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
    }
    // database(name_, false) fetches the connection without reopening it. The close comes first,
    // then removeDatabase drops the name so the counter's next value starts clean.
    ~RawSqlite()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    // Binds the params positionally, in list order, to the ? marks. An ASSERT failing here leaves
    // only this helper, not the calling test, so later steps still run and report.
    void exec(const QString& sql, const QVariantList& params = {})
    {
        QSqlQuery q(QSqlDatabase::database(name_));
        ASSERT_TRUE(q.prepare(sql)) << sql.toStdString();
        for (const QVariant& v : params)
            q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << sql.toStdString();
    }
    // Every row of a query, each as "a|b|c".
    QStringList rows(const QString& sql)
    {
        QStringList out;
        QSqlQuery q(QSqlDatabase::database(name_));
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << q.value(i).toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

private:
    QString name_;
};

// Each test gets a fresh temporary folder, which is deleted when the fixture goes.
class LicenceBaseTest : public ::testing::Test {
protected:
    QString folder() const { return dir_.path(); }
    QString basePath() const { return dir_.filePath(QStringLiteral("fichcbt.mdb")); }

    // The base is found by folder, not by file path. EXPECT rather than ASSERT lets the error
    // message from open be printed.
    LicenceBase openBase()
    {
        auto opened = LicenceBase::open(folder());
        EXPECT_TRUE(opened.ok()) << opened.error().message.toStdString();
        return std::move(opened).value();
    }

    // Rows as the licence import stores them (numbers trimmed) and as the
    // store shortcut does (values followed by a blank), written directly.
    void seed(const QList<QStringList>& rows)
    {
        {
            // The base is opened and dropped at once, so the file and its table exist and its
            // connection is closed before the raw inserts. A row of three items binds an empty
            // Club through r.value(3).
            auto base = openBase();
        }
        RawSqlite raw(basePath());
        for (const QStringList& r : rows)
            raw.exec(QStringLiteral("INSERT INTO Fichcbt (CodeOlympique, Nom, Sexe, Club) VALUES (?, ?, ?, ?)"),
                     {r[0], r[1], r[2], r.value(3)});
    }

    QTemporaryDir dir_;
};

// A base that does not exist yet is made at open: sixteen columns in this order, two non-unique
// single-column indexes named Nom and codeolympique, and no row. A fresh base stands on no row and
// has no look-up failure flagged.
TEST_F(LicenceBaseTest, MissingBaseIsCreatedWithItsTableAndIndexes)
{
    auto base = openBase();
    EXPECT_EQ(base.path(), basePath());
    EXPECT_FALSE(base.current().has_value());
    EXPECT_FALSE(base.noMatch());

    RawSqlite raw(basePath());
    EXPECT_EQ(raw.rows(QStringLiteral("SELECT name FROM pragma_table_info('Fichcbt') ORDER BY cid")),
              QStringList({"CodeOlympique", "Nom", "Club", "Ligue", "Dep", "IR", "Sexe", "Age", "PDS", "NPoids",
                           "DATENAIS", "DATEFEM", "Grade", "DATEcreation", "DATEMisejour", "operateur"}));
    EXPECT_EQ(raw.rows(QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list('Fichcbt') ORDER BY name")),
              QStringList({"Nom|0", "codeolympique|0"}));
    EXPECT_EQ(raw.rows(QStringLiteral("SELECT name FROM pragma_index_info('Nom')")), QStringList({"Nom"}));
    EXPECT_EQ(raw.rows(QStringLiteral("SELECT name FROM pragma_index_info('codeolympique')")),
              QStringList({"CodeOlympique"}));
    EXPECT_EQ(raw.rows(QStringLiteral("SELECT count(*) FROM Fichcbt")), QStringList({"0"}));
}

TEST_F(LicenceBaseTest, ExistingBaseIsOpenedNotRecreated)
{
    // The seeded file is renamed to another letter case. Open must still find it: the folder
    // listing then holds only FichCbt.MDB, so no fichcbt.mdb was created beside it, and open
    // stands on the one seeded row.
    seed({{"12345", "MARTIN Luc", "M"}});
    // Found in any letter case; no second file is created beside it.
    ASSERT_TRUE(QFile::rename(basePath(), dir_.filePath(QStringLiteral("FichCbt.MDB"))));
    auto base = openBase();
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList({"FichCbt.MDB"}));
    ASSERT_TRUE(base.current().has_value());
    EXPECT_EQ(base.current()->Nom, "MARTIN Luc");
    EXPECT_EQ(base.count().valueOr(-1), 1);
}

TEST_F(LicenceBaseTest, ACreatedBaseLeavesNoOtherFileBesideIt)
{
    auto base = openBase();
    // Hidden files are listed too, so any side file the creation left behind would show up in the
    // list.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList({"fichcbt.mdb"}));
}

TEST_F(LicenceBaseTest, CreationNeverReplacesAFile)
{
    test_files::write(basePath(), "licences");
    // Creation over an existing path must report failure and leave the file's eight bytes
    // "licences" as they were.
    platform::Status created = LicenceBase::Cree_Fichier_base(basePath());
    EXPECT_FALSE(created.ok());
    EXPECT_EQ(test_files::read(basePath()), QByteArray("licences"));
}

struct NumberCase {
    const char* name;
    const char* typed;
    // Also drives the expected outcome: nullptr means the look-up returns false, sets noMatch and
    // clears current.
    const char* found;  // the Nom of the row found; nullptr for none
};

TEST_F(LicenceBaseTest, LicenceNumberSearchIgnoresTrailingBlanksAndCase)
{
    // The rows cover both stored forms: "67890 " has the trailing blank, the others are trimmed.
    // "1234567890123456" fills exactly sixteen characters.
    seed({{"12345", "TRIMMED", "M"},
          {"67890 ", "PADDED", "M"},
          {"ab12", "LOWER", "F"},
          {"1234567890123456", "SIXTEEN", "M"},
          {"O'12\"3", "QUOTES", "M"}});
    // "12345678901234567890" cut to sixteen characters is "1234567890123456", which is why it
    // finds SIXTEEN. Only trailing blanks are dropped, so " 12345" keeps its leading blank and
    // finds nothing.
    const NumberCase cases[] = {
        {"trimmed number typed as stored", "12345", "TRIMMED"},
        {"typed with trailing blanks", "12345    ", "TRIMMED"},
        {"stored with a trailing blank", "67890", "PADDED"},
        {"other letter case", "AB12", "LOWER"},
        {"typed beyond 16 characters is cut", "12345678901234567890", "SIXTEEN"},
        {"apostrophe and double quote", "O'12\"3", "QUOTES"},
        {"a prefix is not the number", "1234", nullptr},
        {"empty box", "", nullptr},
        {"leading blank counts", " 12345", nullptr},
    };
    auto base = openBase();
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each look-up replaces the state left by the previous case: a hit sets current and clears
        // noMatch, a miss does the reverse.
        auto found = base.findLicenceNumber(QString::fromUtf8(c.typed));
        ASSERT_TRUE(found.ok()) << found.error().message.toStdString();
        EXPECT_EQ(found.value(), c.found != nullptr);
        EXPECT_EQ(base.noMatch(), c.found == nullptr);
        if (c.found) {
            ASSERT_TRUE(base.current().has_value());
            EXPECT_EQ(base.current()->Nom, QString::fromUtf8(c.found));
        } else {
            EXPECT_FALSE(base.current().has_value());
        }
    }
}

struct NameCase {
    const char* name;
    // Chooses between findName, the exact match, and findNameAtOrAfter, which takes the first name
    // sorting at or after the typed text.
    bool exact;         // findName, else findNameAtOrAfter
    const char* typed;
    const char* found;  // nullptr for none
};

TEST_F(LicenceBaseTest, NameSearches)
{
    // Compared without case, the names sort D'ANNECY Jean, DUPONT "Jo", dupuis Marc, DURAND Paul,
    // MARTIN Luc. The apostrophe sorts before letters, so D'ANNECY comes first.
    seed({{"1", "MARTIN Luc", "M"},
          {"2", "DURAND Paul ", "M"},
          {"3", "D'ANNECY Jean", "M"},
          {"4", "DUPONT \"Jo\"", "M"},
          {"5", "dupuis Marc", "M"}});
    // "DUQ" sorts after "DUPUIS" and before "DURAND", so the at-or-after look-up lands on DURAND
    // Paul. "ZZ" sorts past MARTIN, so it finds nothing. Empty text sorts before everything, so it
    // gives the first name.
    const NameCase cases[] = {
        {"exact name", true, "MARTIN Luc", "MARTIN Luc"},
        {"exact name stored with a trailing blank", true, "DURAND Paul", "DURAND Paul "},
        {"exact name typed padded to the field", true, "D'ANNECY Jean       ", "D'ANNECY Jean"},
        {"exact name in other case", true, "martin luc", "MARTIN Luc"},
        {"exact name with double quotes", true, "DUPONT \"Jo\"", "DUPONT \"Jo\""},
        {"exact: a prefix is not the name", true, "MARTIN", nullptr},
        {"typed prefix", false, "DUR", "DURAND Paul "},
        {"typed prefix, other case", false, "DUPU", "dupuis Marc"},
        {"typed apostrophe", false, "D'A", "D'ANNECY Jean"},
        {"typed double quote", false, "DUPONT \"", "DUPONT \"Jo\""},
        {"between two names", false, "DUQ", "DURAND Paul "},
        {"empty text: first name", false, "", "D'ANNECY Jean"},
        {"past the last name", false, "ZZ", nullptr},
    };
    auto base = openBase();
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString typed = QString::fromUtf8(c.typed);
        auto found = c.exact ? base.findName(typed) : base.findNameAtOrAfter(typed);
        ASSERT_TRUE(found.ok()) << found.error().message.toStdString();
        EXPECT_EQ(found.value(), c.found != nullptr);
        EXPECT_EQ(base.noMatch(), c.found == nullptr);
        if (c.found) {
            // value_or(Licence{}) keeps an empty current from being dereferenced. It yields an
            // empty Nom, and the comparison then fails instead of crashing.
            EXPECT_EQ(base.current().value_or(Licence{}).Nom, QString::fromUtf8(c.found));
        }
    }
    // Re-reading clears the flag and stands on the first name.
    ASSERT_TRUE(base.reread().ok());
    EXPECT_FALSE(base.noMatch());
    EXPECT_EQ(base.current().value_or(Licence{}).Nom, "D'ANNECY Jean");
}

// The typed look-ups read names as people do: accents, case and Œ aside,
// whatever order the code points would give; Enter's search passes over a
// holder of the other sex; a row another connection writes is found at the
// next look-up.
TEST_F(LicenceBaseTest, TypedLookUpsReadNamesAsPeopleDo)
{
    // The seeded names carry É, ë and the Œ ligature, and two OLLIVIER holders of different sex
    // sit side by side.
    seed({{"1", "\u00c9MERY Rapha\u00ebl", "M"},
          {"2", "FABRE Luc", "M"},
          {"3", "C\u0152UR \u00c9tienne", "M"},
          {"4", "COLIN Guy", "M"},
          {"5", "OLLIVIER Ana\u00ebl", "M"},
          {"6", "OLLIVIER Ana\u00eblle", "F"},
          {"7", "OLLIVIER Anne", "F"}});
    struct Case {
        const char* name;
        const char* typed;
        const char* sexe;     // nullptr: the at-or-after look-up
        const char* found;    // its licence number; nullptr for none
    };
    // In raw code-point order É comes after every ASCII letter, so "D" would land on FABRE. Read
    // with accents aside, ÉMERY sorts as EMERY and "D" lands on row 1. "coeur" reaches CŒUR only
    // if Œ is read as OE.
    const Case cases[] = {
        {"accents aside", "emery rap", nullptr, "1"},
        {"OE for the ligature", "coeur", nullptr, "3"},
        {"between two names", "D", nullptr, "1"},
        {"past the last name", "Z", nullptr, nullptr},
        {"holder of the sex", "emery", "M", "1"},
        {"no holder of the sex", "emery", "F", nullptr},
        {"the man passed over", "ollivier ana", "F", "6"},
        {"the man taken for the men", "ollivier ana", "M", "5"},
        {"not the start of a name", "livier", "F", nullptr},
        {"empty text", "", "F", nullptr},
    };
    auto base = openBase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString typed = QString::fromUtf8(c.typed);
        // The sexe field picks the look-up: with a sex it is findHolder, without one
        // findNameAtOrAfter.
        auto found = c.sexe ? base.findHolder(typed, QString::fromLatin1(c.sexe)) : base.findNameAtOrAfter(typed);
        ASSERT_TRUE(found.ok()) << found.error().message.toStdString();
        EXPECT_EQ(found.value(), c.found != nullptr);
        if (c.found) {
            EXPECT_EQ(base.current().value_or(Licence{}).CodeOlympique, QString::fromLatin1(c.found));
        }
    }
    // The temporary RawSqlite closes at the end of this statement, so the row is committed by
    // another connection before the open base looks again. ÖZTÜRK must then be found under
    // "ozturk".
    RawSqlite(basePath()).exec(QStringLiteral("INSERT INTO Fichcbt (CodeOlympique, Nom, Sexe) VALUES (?, ?, ?)"),
                               {QStringLiteral("8"), QStringLiteral("\u00d6ZT\u00dcRK Elif"), QStringLiteral("F")});
    auto added = base.findHolder(QStringLiteral("ozturk"), QStringLiteral("F"));
    ASSERT_TRUE(added.ok());
    EXPECT_TRUE(added.value());
}

// A club's codes as its holders have them: the set most of them share, the
// club's name read as people read it, whatever the spelling of each holder's
// row; a holder another program adds since counts at the next look-up.
TEST_F(LicenceBaseTest, AClubsCodesAreThoseMostOfItsHoldersShare)
{
    {
        // Creates the base and closes it before the raw connection fills it.
        auto created = openBase();
    }
    RawSqlite raw(basePath());
    // JC BREST has three holders once "jc brest  " is counted with it: two give 29 and one gives
    // 22, so 29 wins. JUDO CLUB NORD starts at one holder for 59 and one for 62. The holder with
    // empty codes for SANS CODE, and the one with codes but no club, are expected to give no
    // result.
    const QList<QStringList> holders = {
        // Club, Dep, Ligue, IR
        {"JC BREST", "29", "BRE", "03"},      {"jc brest  ", "29", "BRE", "03"}, {"JC BREST", "22", "BRE", "03"},
        {"ÉVEIL JUDO", "69", "ARA", "06"},    {"SANS CODE", "", "", ""},         {"", "75", "IDF", "01"},
        {"JUDO CLUB NORD", "59", "HDF", "01"}, {"JUDO CLUB NORD", "62", "HDF", "01"},
    };
    for (const QStringList& h : holders)
        raw.exec(QStringLiteral("INSERT INTO Fichcbt (Nom, Sexe, Club, Dep, Ligue, IR) VALUES ('X', 'M', ?, ?, ?, ?)"),
                 {h[0], h[1], h[2], h[3]});
    struct Case {
        const char* name;
        const char* club;
        const char* codes;  // "Dep|Ligue|IR"; nullptr for none
    };
    const Case cases[] = {
        {"most holders' codes, spellings counted together", "JC BREST", "29|BRE|03"},
        {"letter case, accents and blanks aside", "eveil judo ", "69|ARA|06"},
        {"a tie: the first stored", "Judo Club Nord", "59|HDF|01"},
        {"holders without codes", "SANS CODE", nullptr},
        {"no holder of that club", "ASPTT PAU", nullptr},
        {"an empty name", "", nullptr},
    };
    auto base = openBase();
    // Turns a found result into "Dep|Ligue|IR". A failed look-up is reported and then treated like
    // no result, so the comparison below still runs.
    auto codesOf = [&base](const char* club) -> std::optional<QString> {
        auto found = base.clubCodes(QString::fromUtf8(club));
        EXPECT_TRUE(found.ok()) << found.error().message.toStdString();
        if (!found.ok() || !found.value())
            return std::nullopt;
        return QStringList{found.value()->dep, found.value()->ligue, found.value()->ir}.join(QLatin1Char('|'));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codesOf(c.club), c.codes ? std::optional<QString>(QString::fromLatin1(c.codes)) : std::nullopt);
    }
    // Two more holders of the Nord club with the other codes, written by
    // another connection (the licence import on another PC).
    for (int i = 0; i < 2; ++i)
        raw.exec(QStringLiteral("INSERT INTO Fichcbt (Nom, Sexe, Club, Dep, Ligue, IR) VALUES ('Y', 'M', ?, ?, ?, ?)"),
                 {QStringLiteral("JUDO CLUB NORD"), QStringLiteral("62"), QStringLiteral("HDF"), QStringLiteral("01")});
    EXPECT_EQ(codesOf("JUDO CLUB NORD"), std::optional<QString>(QStringLiteral("62|HDF|01")));
}

TEST_F(LicenceBaseTest, AddAndUpdateKeepEveryFieldCutToItsWidth)
{
    // The values are longer than the columns: CodeOlympique 19 characters, Nom 29, Club 18. The
    // other fields fit and must come back unchanged.
    auto base = openBase();
    Licence l;
    l.CodeOlympique = QStringLiteral("1234567890123456789");
    l.Nom = QStringLiteral("O'BRIEN \"Sean\" Patrick-Joseph");
    l.Club = QStringLiteral("CLUB D'ANNECY JUDO");
    l.Ligue = QStringLiteral("SAVOIE");
    l.Dep = QStringLiteral("74");
    l.IR = QStringLiteral("RA");
    l.Sexe = QStringLiteral("M");
    l.Age = QStringLiteral("S");
    l.DATENAIS = QDate(1999, 4, 12);
    l.Grade = QStringLiteral("1D");
    l.DATEcreation = QDate(2024, 3, 9);
    l.DATEMisejour = QDate(2024, 3, 9);
    l.operateur = QStringLiteral(" ");
    auto id = base.add(l);
    ASSERT_TRUE(id.ok()) << id.error().message.toStdString();

    // The search uses the cut name, since that is what was stored.
    ASSERT_TRUE(base.findName(QStringLiteral("O'BRIEN \"Sean\" Patri")).value());
    Licence stored = *base.current();
    Licence expected = l;
    expected.id = id.value();
    // The widths in use: CodeOlympique keeps 16 characters ("1234567890123456"), Nom 20 ("O'BRIEN
    // \"Sean\" Patri", counting quotes and blanks) and Club 15 ("CLUB D'ANNECY J").
    expected.CodeOlympique = QStringLiteral("1234567890123456");
    expected.Nom = QStringLiteral("O'BRIEN \"Sean\" Patri");
    expected.Club = QStringLiteral("CLUB D'ANNECY J");
    EXPECT_EQ(stored, expected);

    stored.Club = QStringLiteral("D'ANNECY");
    stored.DATEMisejour = QDate(2024, 3, 10);
    // The update rewrites the row found by id: current shows the new club and the count stays 1,
    // so no second row was added.
    ASSERT_TRUE(base.update(stored).ok());
    EXPECT_EQ(base.current()->Club, "D'ANNECY");
    EXPECT_EQ(base.count().valueOr(-1), 1);

    Licence missing = stored;
    // An id past the only row must give NotFound, not a silent success.
    missing.id = stored.id + 100;
    platform::Status updated = base.update(missing);
    ASSERT_FALSE(updated.ok());
    EXPECT_EQ(updated.error().kind, platform::ErrorKind::NotFound);
}

// Another program holding the base in an exclusive transaction: the SQLite
// command-line shell, which keeps its lock until its input closes.
class ExclusiveHolder {
public:
    // The -cmd statements run before the shell reads its input. BEGIN EXCLUSIVE takes the lock,
    // and LOCKED is printed only after that. Output is gathered until the marker appears or ten
    // seconds pass with nothing new; ready_ stays false if the shell ends or never prints it.
    explicit ExclusiveHolder(const QString& path)
    {
        process_.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral("BEGIN EXCLUSIVE;"),
                                                   QStringLiteral("-cmd"), QStringLiteral("SELECT 'LOCKED';"), path});
        QByteArray output;
        while (!output.contains("LOCKED") && process_.waitForReadyRead(10000))
            output += process_.readAllStandardOutput();
        ready_ = output.contains("LOCKED");
    }
    ~ExclusiveHolder()
    {
        // Closing the shell's input ends it, and with it the transaction and its lock. If it has
        // not ended within ten seconds it is killed, and the final wait reaps it.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000))
            process_.kill();
        process_.waitForFinished();
    }
    bool ready() const { return ready_; }

private:
    QProcess process_;
    bool ready_ = false;
};

TEST_F(LicenceBaseTest, BaseLockedByAnotherProgramIsLeftAsItIs)
{
    // The test is skipped rather than failed where the shell cannot be run.
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        GTEST_SKIP() << "the sqlite3 shell is not installed";
    seed({{"12345", "MARTIN Luc", "M"}});
    // The file's bytes are taken before the lock. They are compared while the lock is held and
    // again after it is released, so a write in either phase would show.
    const QByteArray before = test_files::read(basePath());
    {
        ExclusiveHolder holder(basePath());
        ASSERT_TRUE(holder.ready());
        // While the lock is held, open must fail with a message naming the path and giving the
        // busy wording.
        auto opened = LicenceBase::open(folder());
        ASSERT_FALSE(opened.ok());
        EXPECT_TRUE(opened.error().message.contains(basePath())) << opened.error().message.toStdString();
        EXPECT_TRUE(opened.error().message.contains(platform::wording(platform::texts::kDatabaseBusy)))
            << opened.error().message.toStdString();
        EXPECT_TRUE(test_files::sameBytes(before, test_files::read(basePath())));
    }
    EXPECT_TRUE(test_files::sameBytes(before, test_files::read(basePath())));
    // Once the shell has let go, the same file opens normally and its seeded row is intact.
    auto base = openBase();
    EXPECT_EQ(base.current().value_or(Licence{}).Nom, "MARTIN Luc");
}

struct DamagedCase {
    const char* name;
    platform::ErrorKind kind;
    // Writes the damaged or foreign file at the path given.
    std::function<void(const QString& path)> make;
    // The cause the message gives, when the case's own; none: the layer's.
    std::function<QString()> cause = {};
};

TEST_F(LicenceBaseTest, DamagedOrForeignBaseIsKept)
{
    // Each case builds its file in a folder of its own, so no case sees another's file.
    const DamagedCase cases[] = {
        {"plain text", platform::ErrorKind::Malformed,
         [](const QString& p) { test_files::write(p, "N° licence;Nom\r\n12345;MARTIN\r\n"); }},
        {"an Access file", platform::ErrorKind::Unsupported,
         [](const QString& p) {
             // A file of 2048 bytes in all, 20 bytes of header then 2028 zero bytes, which open
             // must refuse as unsupported, not as malformed.
             test_files::write(p, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2028, '\x00'));
         }},
        {"an SQLite header over garbage", platform::ErrorKind::Malformed,
         [](const QString& p) {
             // The 16-byte SQLite header followed by 4080 filler bytes, 4096 in all, so the header
             // alone does not make it readable.
             test_files::write(p, QByteArray("SQLite format 3\x00", 16) + QByteArray(4080, '\xA5'));
         }},
        {"another database", platform::ErrorKind::Malformed,
         [](const QString& p) {
             // A valid SQLite file whose only table is Poule, with no Fichcbt table.
             RawSqlite raw(p);
             raw.exec(QStringLiteral("CREATE TABLE Poule (Nom TEXT)"));
             raw.exec(QStringLiteral("INSERT INTO Poule VALUES ('MARTIN')"));
         }},
        {"a table without Grade", platform::ErrorKind::Malformed,
         [](const QString& p) {
             RawSqlite raw(p);
             // A lowercase fichcbt table with only three columns. It fails for lacking the columns
             // the base needs, such as Grade.
             raw.exec(QStringLiteral("CREATE TABLE fichcbt (CodeOlympique TEXT, Nom TEXT, Club TEXT)"));
             raw.exec(QStringLiteral("INSERT INTO fichcbt VALUES ('1', 'MARTIN', 'X')"));
         }},
        // A file that is there but holds no base is never made into one.
        {"an empty file", platform::ErrorKind::Malformed, [](const QString& p) { test_files::write(p, QByteArray()); },
         [] { return platform::wording(enrolda::messages::kLicenceBaseEmptyFile); }},
        {"a database without any table", platform::ErrorKind::Malformed,
         [](const QString& p) { RawSqlite(p).exec(QStringLiteral("PRAGMA user_version = 7")); },
         [] { return platform::wording(enrolda::messages::kLicenceBaseNoTable).arg(QStringLiteral("Fichcbt")); }},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fichcbt.mdb"));
        c.make(path);
        const QByteArray before = test_files::read(path);
        ASSERT_TRUE(QFileInfo(path).isFile());
        auto opened = LicenceBase::open(dir.path());
        ASSERT_FALSE(opened.ok());
        EXPECT_EQ(opened.error().kind, c.kind) << opened.error().message.toStdString();
        EXPECT_TRUE(opened.error().message.contains(path)) << opened.error().message.toStdString();
        if (c.cause) {
            // With its own cause, the whole message must be exactly the not-opened wording filled
            // with the path and that cause.
            EXPECT_EQ(opened.error().message, platform::wording(enrolda::messages::kLicenceBaseNotOpened).arg(path, c.cause()));
        }
        EXPECT_TRUE(test_files::sameBytes(before, test_files::read(path)));
        // Open must neither change the file nor leave any other file beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"fichcbt.mdb"}));
    }
}

// The licence-number box on Enter, against a category file of men seniors.
class LicenceNumberEntryTest : public LicenceBaseTest {
protected:
    // MSEN.DBF starts with one competitor, 55555. The base holds him, a woman F1, and a full row
    // whose number "M7 " is stored with a trailing blank and whose name and club hold quotes.
    void SetUp() override
    {
        categoryPath_ = dir_.filePath(QStringLiteral("MSEN.DBF"));
        enrolda_test::writeCategory(categoryPath_, {{{"NOM", "BERNARD Marc"}, {"NLICENCE", "55555"}, {"SEXE", "M"}}});
        seed({{"55555", "BERNARD Marc", "M"}, {"F1", "PETIT Anne", "F"}});
        RawSqlite raw(basePath());
        raw.exec(QStringLiteral("INSERT INTO Fichcbt (CodeOlympique, Nom, Club, Ligue, Dep, IR, Sexe, DATENAIS, Grade) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {"M7 ", "D'ANNECY \"Jo\"", "JC D'ANNECY", "SAVOIE", "74", "RA", "M", "1999-04-12", "1D"});
    }

    LicenceNumberEntry::Context context() const
    {
        // The category path, sex "M", age "S" and the selected weight. Its "3" and "-73" show up
        // in the new row as PDS and NPOIDS.
        return {categoryPath_, "M", "S", enrolda::SelectedWeight{"3", "-73"}};
    }

    QList<QStringList> categoryRows() const { return test_support::dbfRows(categoryPath_); }

    QString categoryPath_;
};

// "M7" is typed without the stored trailing blank and must still reach that row.
TEST_F(LicenceNumberEntryTest, AddsTheCompetitorWithTheRowDefaultsThenRefusesHimTwice)
{
    auto base = openBase();
    auto first = LicenceNumberEntry::Text4_Enter(base, QStringLiteral("M7"), context());
    ASSERT_TRUE(first.ok()) << first.error().message.toStdString();
    EXPECT_EQ(first.value(), LicenceNumberEntry::Outcome::Added);

    const QList<QStringList> rows = categoryRows();
    ASSERT_EQ(rows.size(), 2);
    // PDS GROUPE NBGROUPE DEP QUOTA BONUS IR LIGUE CLUB NOM GRADE PI PN XTYPE
    // AGE SEXE DATENAIS NLICENCE NPOIDS controle PLACE; the grade of the base
    // comes with the rest.
    EXPECT_EQ(rows[1], QStringList({"3", "", "", "74", "0", "50", "RA", "SAVOIE", "JC D'ANNECY", "D'ANNECY \"Jo\"", "1D",
                                    "3", "0", "Q", "S", "M", "19990412", "M7", "-73", "", ""}));

    // Entering the same number again must refuse him and leave the file at two rows.
    auto second = LicenceNumberEntry::Text4_Enter(base, QStringLiteral("M7"), context());
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value(), LicenceNumberEntry::Outcome::AlreadyInFile);
    EXPECT_EQ(categoryRows().size(), 2);
}

// A licence stored with letters the category file lacks (a base filled before
// the import took nearest forms) is registered all the same, in the nearest
// form, and the changes are handed back to be said.
TEST_F(LicenceNumberEntryTest, ANameBeyondWindows1252IsRegisteredInItsNearestForm)
{
    {
        RawSqlite raw(basePath());
        // Name, club and grade hold letters outside Windows-1252; Ligue "MAZ" does not.
        raw.exec(QStringLiteral("INSERT INTO Fichcbt (CodeOlympique, Nom, Club, Ligue, Dep, IR, Sexe, DATENAIS, Grade) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {"CZ1", "DVOŘÁK Jiří", "JC ŁÓDŹ", "MAZ", "", "POL", "M", "1996-11-30", "1Ď"});
    }
    auto base = openBase();
    // The list starts with a stale entry, so the expected result shows the list is replaced, not
    // added to.
    QList<enrolda::NearestFormChange> changes{{"stale", "stale"}};
    auto added = LicenceNumberEntry::Text4_Enter(base, QStringLiteral("CZ1"), context(), &changes);
    ASSERT_TRUE(added.ok()) << added.error().message.toStdString();
    EXPECT_EQ(added.value(), LicenceNumberEntry::Outcome::Added);
    // One change per field that had to be altered, in the order Nom, Club, Grade. Ligue needed
    // none and does not appear.
    const QList<enrolda::NearestFormChange> expected = {
        {"DVOŘÁK Jiří", "DVORÁK Jirí"}, {"JC ŁÓDŹ", "JC LÓDZ"}, {"1Ď", "1D"}};
    EXPECT_EQ(changes, expected);
    const QList<QStringList> rows = categoryRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].at(common::Fichier_Categorie::NOM), QStringLiteral("DVORÁK Jirí"));
    EXPECT_EQ(rows[1].at(common::Fichier_Categorie::CLUB), QStringLiteral("JC LÓDZ"));
    EXPECT_EQ(rows[1].at(common::Fichier_Categorie::GRADE), QStringLiteral("1D"));

    // A licence held whole says nothing.
    auto plain = LicenceNumberEntry::Text4_Enter(base, QStringLiteral("M7"), context(), &changes);
    ASSERT_TRUE(plain.ok());
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(LicenceNumberEntryTest, OutcomesThatAddNothing)
{
    struct Case {
        const char* name;
        const char* typed;
        LicenceNumberEntry::Outcome outcome;
    };
    // Each case stops before writing: the number is already in the file, F1 is a woman in this
    // men's category, or 99999 is not in the base.
    const Case cases[] = {
        {"number already in the file", "55555", LicenceNumberEntry::Outcome::AlreadyInFile},
        {"woman typed in a men's category", "F1", LicenceNumberEntry::Outcome::OtherSex},
        {"number the base lacks", "99999", LicenceNumberEntry::Outcome::NotInBase},
    };
    auto base = openBase();
    const QByteArray before = test_files::read(categoryPath_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto outcome = LicenceNumberEntry::Text4_Enter(base, QString::fromUtf8(c.typed), context());
        ASSERT_TRUE(outcome.ok()) << outcome.error().message.toStdString();
        EXPECT_EQ(outcome.value(), c.outcome);
        // The category file's bytes must stay exactly as they were before the first case.
        EXPECT_TRUE(test_files::sameBytes(before, test_files::read(categoryPath_)));
    }
}

}  // namespace
