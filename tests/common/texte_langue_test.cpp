/*
 * Checks Texte_Langue, which reads interface texts from the langue table of BASEMUL.mdb in a given
 * folder. A policy fixes which PROGRAMME rows are read and how a language setting picks a column.
 * selectLanguage takes the setting, and text() returns the text for a form key and an ID. It falls
 * back to French, then to the default, and adds the default as a new row when no row exists. SetUp
 * creates the table, and open() and count() read the file directly to check what the lookups
 * wrote.
 */
#include "common/texte_langue.h"

#include "platform/database.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace common;
using platform::Database;

// fra and gbr are QVariants so that a row can hold a null text, which the lookups treat apart from
// an empty one.
struct Row {
    const char* programme;
    const char* forme;
    int id;
    QVariant fra;
    QVariant gbr;
};

class TexteLangueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        auto db = open(Database::Mode::CreateIfMissing);
        ASSERT_TRUE(db.value()
                        .exec(QStringLiteral("CREATE TABLE langue (PROGRAMME TEXT, FORME TEXT, "
                                             "ID INTEGER, fra TEXT, GBR TEXT)"))
                        .ok());
        // The LANGUE rows list the languages, inserted here with the higher ID first. In SAISIE,
        // 101 has no English, 102 has no text at all and 103 has an empty English.
        insert(db.value(), {
                               {"LANGUE", "LANGUE", 1, QStringLiteral("English"), QVariant()},
                               {"LANGUE", "LANGUE", 0, QStringLiteral("Fran\u00e7ais"), QVariant()},
                               {"SAISIE", "SAISIE", 100, QStringLiteral("Fichier"), QStringLiteral("File")},
                               {"SAISIE", "SAISIE", 101, QStringLiteral("Poids"), QVariant()},
                               {"SAISIE", "SAISIE", 102, QVariant(), QVariant()},
                               {"SAISIE", "SAISIE", 103, QStringLiteral("Vide"), QStringLiteral("")},
                               {"TABLEAU", "Feuille", 7, QStringLiteral("Tapis"), QStringLiteral("Mat")},
                               {"TABLEAU", "Fen\u00eatre", 8, QStringLiteral("Vue"), QStringLiteral("View")},
                               {"IMPREVO", "OrdCBT", 1013, QStringLiteral("Couleur"), QStringLiteral("Color")},
                           });
    }

    // Defaults to OpenExisting, so the checks never create the file.
    platform::Result<Database> open(Database::Mode mode = Database::Mode::OpenExisting)
    {
        return Database::open(QDir(dir_.path()).filePath(QStringLiteral("BASEMUL.mdb")), mode);
    }

    static void insert(Database& db, const QList<Row>& rows)
    {
        // All rows go in one transaction. The first failing insert's status ends it, and the test
        // fails with its message.
        const platform::Status inserted = db.transaction([&]() -> platform::Status {
            for (const Row& r : rows) {
                platform::Status s = db.exec(QStringLiteral("INSERT INTO langue VALUES (?, ?, ?, ?, ?)"),
                                             {QString::fromLatin1(r.programme),
                                              QString::fromUtf8(r.forme), r.id, r.fra, r.gbr});
                if (!s)
                    return s;
            }
            return {};
        });
        ASSERT_TRUE(inserted.ok()) << inserted.error().message.toStdString();
    }

    // Returns -1 when the query fails or gives no row, so an error cannot pass for a count of 0.
    // The form key is compared as given, and the tests below count no row under a key in other
    // capitals.
    int count(const QString& programme, const QString& forme, int id)
    {
        auto db = open();
        auto q = db.value().query(
            QStringLiteral("SELECT count(*) FROM langue WHERE PROGRAMME = ? AND FORME = ? AND ID = ?"),
            {programme, forme, id});
        if (!q.ok() || !q.value().next())
            return -1;
        return q.value().value(0).toInt();
    }

    // Builds a new Texte_Langue for each call. A failed lookup comes back as "<error>", so the
    // comparison shows it.
    QString text(const TexteLanguePolicy& policy, int setting, const char* forme, int id,
                 const QString& defaut)
    {
        Texte_Langue lookup(policy, dir_.path());
        EXPECT_TRUE(lookup.selectLanguage(setting).ok());
        auto texte = lookup.text(QString::fromUtf8(forme), id, defaut);
        EXPECT_TRUE(texte.ok()) << texte.error().message.toStdString();
        return texte.valueOr(QStringLiteral("<error>"));
    }

    QTemporaryDir dir_;
};

TEST_F(TexteLangueTest, LanguagesComeInIdOrder)
{
    // Français (ID 0) comes before English (ID 1), although SetUp inserted English first.
    Texte_Langue lookup(kTextesEnrolda, dir_.path());
    auto langues = lookup.languages();
    ASSERT_TRUE(langues.ok()) << langues.error().message.toStdString();
    EXPECT_EQ(langues.value(), (QStringList{QStringLiteral("Fran\u00e7ais"), QStringLiteral("English")}));
}

struct LookupCase {
    const char* name;
    const TexteLanguePolicy* policy;
    int setting;
    const char* forme;
    int id;
    const char* expected;
};

// With kTextesEnrolda and kTextesTableau, the setting is a language position: 1 reads GBR, and a
// position outside the list, such as 7 or -1, reads French. With kTextesImprevo, it is a column
// position: 3 is French, 4 is English, and 0 falls back to French. A null text falls back to
// French, then to the default, while an empty text is returned as it stands.
const LookupCase kLookupCases[] = {
    {"French", &kTextesEnrolda, 0, "SAISIE", 100, "Fichier"},
    {"English", &kTextesEnrolda, 1, "SAISIE", 100, "File"},
    {"English Null gives French", &kTextesEnrolda, 1, "SAISIE", 101, "Poids"},
    {"both Null gives the default", &kTextesEnrolda, 1, "SAISIE", 102, "defaut"},
    {"empty English stays empty", &kTextesEnrolda, 1, "SAISIE", 103, ""},
    {"unknown language index gives French", &kTextesEnrolda, 7, "SAISIE", 100, "Fichier"},
    {"negative language index gives French", &kTextesEnrolda, -1, "SAISIE", 100, "Fichier"},
    {"form key in capitals", &kTextesTableau, 1, "FEUILLE", 7, "Mat"},
    {"form key in small letters", &kTextesTableau, 1, "feuille", 7, "Mat"},
    {"form key with an accent", &kTextesTableau, 1, "Fen\u00eatre", 8, "View"},
    {"Imprevo stores the column: 3 is French", &kTextesImprevo, 3, "ordcbt", 1013, "Couleur"},
    {"Imprevo stores the column: 4 is English", &kTextesImprevo, 4, "OrdCBT", 1013, "Color"},
    {"Imprevo column below French gives French", &kTextesImprevo, 0, "OrdCBT", 1013, "Couleur"},
    {"another program's text is not read", &kTextesTableau, 0, "SAISIE", 100, "defaut"},
};

TEST_F(TexteLangueTest, LooksUpTheChosenLanguageWithFrenchFallback)
{
    for (const LookupCase& c : kLookupCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(*c.policy, c.setting, c.forme, c.id, QStringLiteral("defaut")),
                  QString::fromLatin1(c.expected));
    }
}

TEST_F(TexteLangueTest, MissingRowIsAddedAndTheDefaultReturnedAtOnce)
{
    const QString defaut = QStringLiteral("Signature de l'Officiel");
    // The added row holds the default in fra and a null GBR under the form key as given. The
    // default comes back even though English is chosen.
    EXPECT_EQ(text(kTextesEnrolda, 1, "saisieparam", 12, defaut), defaut);
    EXPECT_EQ(count(QStringLiteral("SAISIE"), QStringLiteral("saisieparam"), 12), 1);

    auto db = open();
    auto q = db.value().query(
        QStringLiteral("SELECT fra, GBR FROM langue WHERE PROGRAMME = 'SAISIE' AND ID = 12"));
    ASSERT_TRUE(q.ok() && q.value().next());
    EXPECT_EQ(q.value().value(0).toString(), defaut);
    EXPECT_TRUE(q.value().value(1).isNull());
    // The query and the connection are released before the next lookup opens the file.
    q.value().finish();
    db.value().close();

    // Found from now on, in any letter case of the form key, in English too.
    EXPECT_EQ(text(kTextesEnrolda, 1, "SAISIEPARAM", 12, QStringLiteral("autre")), defaut);
    EXPECT_EQ(count(QStringLiteral("SAISIE"), QStringLiteral("saisieparam"), 12), 1);
    EXPECT_EQ(count(QStringLiteral("SAISIE"), QStringLiteral("SAISIEPARAM"), 12), 0);
}

TEST_F(TexteLangueTest, ATextAnotherProgramAddsAfterTheFirstLookupIsFoundNotAddedAgain)
{
    // One Texte_Langue makes a first lookup, then another connection adds TABLEAU "Repert" 77. The
    // same object then returns that row's English text and adds no row keyed "REPERT".
    Texte_Langue lookup(kTextesTableau, dir_.path());
    ASSERT_TRUE(lookup.selectLanguage(1).ok());
    ASSERT_TRUE(lookup.text(QStringLiteral("feuille"), 1, QStringLiteral("x")).ok());
    {
        auto db = open();
        insert(db.value(), {{"TABLEAU", "Repert", 77, QStringLiteral("Ailleurs"), QStringLiteral("Elsewhere")}});
    }
    auto texte = lookup.text(QStringLiteral("REPERT"), 77, QStringLiteral("defaut"));
    ASSERT_TRUE(texte.ok());
    EXPECT_EQ(texte.value(), QStringLiteral("Elsewhere"));
    EXPECT_EQ(count(QStringLiteral("TABLEAU"), QStringLiteral("Repert"), 77), 1);
    EXPECT_EQ(count(QStringLiteral("TABLEAU"), QStringLiteral("REPERT"), 77), 0);
}

TEST_F(TexteLangueTest, ALookupMadeAfterTheTableChangedReadsItAgain)
{
    const QString path = QDir(dir_.path()).filePath(QStringLiteral("BASEMUL.mdb"));
    const auto setEnglish = [](const QString& file, const QString& english) {
        auto db = Database::open(file, Database::Mode::OpenExisting);
        ASSERT_TRUE(db.ok());
        ASSERT_TRUE(
            db.value()
                .exec(QStringLiteral("UPDATE langue SET GBR = ? WHERE PROGRAMME = 'TABLEAU' AND ID = 7"), {english})
                .ok());
    };
    // Each step changes the table; the lookups made after it, each as a new
    // window makes its own, see the change.
    const struct {
        const char* change;
        std::function<void()> apply;
        const char* english;
    } steps[] = {
        {"none", [] {}, "Mat"},
        {"another PC changes the text", [&] { setEnglish(path, QStringLiteral("Tatami")); }, "Tatami"},
        {"a lookup adds a missing text",
         [&] { EXPECT_EQ(text(kTextesTableau, 1, "Feuille", 99, QStringLiteral("Nouveau")), QStringLiteral("Nouveau")); },
         "Tatami"},
        {"the file is replaced by a copy holding another text",
         [&] {
             // The copy is changed, the original removed and the copy renamed into its place, so
             // later lookups meet a different file under the same path.
             const QString copy = QDir(dir_.path()).filePath(QStringLiteral("copy.mdb"));
             ASSERT_TRUE(QFile::copy(path, copy));
             setEnglish(copy, QStringLiteral("Rug"));
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::rename(copy, path));
         },
         "Rug"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // Two lookups after each change must both read the changed text.
        for (int lookup = 0; lookup < 2; ++lookup)
            EXPECT_EQ(text(kTextesTableau, 1, "Feuille", 7, QString()), QString::fromLatin1(step.english));
    }
    // The copy was made after ID 99 was added, so the row survives the file's replacement: the
    // lookup gets "Nouveau", not "?", and the row is there once.
    EXPECT_EQ(text(kTextesTableau, 1, "Feuille", 99, QStringLiteral("?")), QStringLiteral("Nouveau"));
    EXPECT_EQ(count(QStringLiteral("TABLEAU"), QStringLiteral("Feuille"), 99), 1);
}

TEST_F(TexteLangueTest, QuotesInKeysAndTextsAreData)
{
    // Quotes and SQL words in a form key and a default are stored and matched as plain text.
    // Exactly one row with that key is added, and the second lookup returns the stored default
    // rather than "?".
    const QString forme = QStringLiteral("x' OR '1'='1");
    const QString defaut = QStringLiteral("l'\"autre\"");
    EXPECT_EQ(text(kTextesImprevo, 3, "x' OR '1'='1", 5, defaut), defaut);
    EXPECT_EQ(count(QStringLiteral("IMPREVO"), forme, 5), 1);
    EXPECT_EQ(text(kTextesImprevo, 3, "x' OR '1'='1", 5, QStringLiteral("?")), defaut);
}

TEST_F(TexteLangueTest, SystemFolderFoundWithOrWithoutSeparatorAndInAnyCase)
{
    // After the rename, the file is found through the folder with or without a trailing separator,
    // and no BASEMUL.mdb is created beside it.
    ASSERT_TRUE(QFile::rename(QDir(dir_.path()).filePath(QStringLiteral("BASEMUL.mdb")),
                              QDir(dir_.path()).filePath(QStringLiteral("basemul.MDB"))));
    for (const QString& folder : {dir_.path(), dir_.path() + QLatin1Char('/')}) {
        Texte_Langue lookup(kTextesEnrolda, folder);
        ASSERT_TRUE(lookup.selectLanguage(1).ok());
        auto texte = lookup.text(QStringLiteral("SAISIE"), 100, QString());
        ASSERT_TRUE(texte.ok()) << texte.error().message.toStdString();
        EXPECT_EQ(texte.value(), QStringLiteral("File"));
    }
    EXPECT_FALSE(QFile::exists(QDir(dir_.path()).filePath(QStringLiteral("BASEMUL.mdb"))));
}

TEST_F(TexteLangueTest, MissingDatabaseIsReportedAndNotCreated)
{
    QTemporaryDir empty;
    // In an empty folder, text() fails with NotFound and names the file. selectLanguage fails, the
    // language position stays 0 and no file is created.
    Texte_Langue lookup(kTextesTableau, empty.path());
    auto texte = lookup.text(QStringLiteral("feuille"), 1, QStringLiteral("Fichier"));
    ASSERT_FALSE(texte.ok());
    EXPECT_EQ(texte.error().kind, platform::ErrorKind::NotFound);
    EXPECT_TRUE(texte.error().message.contains(QStringLiteral("BASEMUL.mdb")));
    EXPECT_FALSE(lookup.selectLanguage(1).ok());
    EXPECT_EQ(lookup.languagePosition(), 0);
    EXPECT_TRUE(QDir(empty.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(TexteLangueTest, ListOfElevenLanguagesAtMostForTableau)
{
    {
        auto db = open();
        QList<Row> rows;
        // IDs 2 to 13 make fourteen languages together with 0 and 1. kTextesTableau lists eleven,
        // IDs 0 to 10 ending with "L10", while kTextesEnrolda lists all fourteen.
        for (int id = 2; id < 14; ++id)
            rows.append({"LANGUE", "LANGUE", id, QStringLiteral("L%1").arg(id), QVariant()});
        insert(db.value(), rows);
    }
    auto tableau = Texte_Langue(kTextesTableau, dir_.path()).languages();
    ASSERT_TRUE(tableau.ok());
    EXPECT_EQ(tableau.value().size(), 11);
    EXPECT_EQ(tableau.value().last(), QStringLiteral("L10"));
    auto enrolda = Texte_Langue(kTextesEnrolda, dir_.path()).languages();
    ASSERT_TRUE(enrolda.ok());
    EXPECT_EQ(enrolda.value().size(), 14);
}

}  // namespace
