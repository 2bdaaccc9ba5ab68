/*
 * Tests the two-line title files "<code>.par", which hold a title and a date-and-place line.
 * EnregistreFichierPar writes the file with CRLF endings and one byte per character.
 * lireFichierTitre reads back its first two lines whole. OuvreFichierPar reads the file and takes
 * any missing line from the values on screen, then writes the file again. Files are found whatever
 * the case of their name, and text that cannot be stored on one line in that encoding is refused
 * without touching the file.
 */
#include "common/fichier_titre.h"

#include "tests/support/test_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace common;

// Full path of `name` inside the temporary directory.
QString path(const QTemporaryDir& dir, const char* name)
{
    return QDir(dir.path()).filePath(QString::fromLatin1(name));
}

TEST(FichierTitre, CommasQuotesAndLeadingBlanksRoundTrip)
{
    QTemporaryDir dir;
    // Leading blanks, commas and quotes are stored as they stand, with no quoting, and é becomes
    // the single byte 0xE9.
    const Fichier_Titre titre{QStringLiteral("  Coupe \"Open\", r\u00e9gionale"),
                              QStringLiteral("   Paris, \"Halle\" 5,6 mai")};
    ASSERT_TRUE(EnregistreFichierPar(dir.path(), QStringLiteral("MSEN"), titre).ok());

    const QByteArray expected("  Coupe \"Open\", r\xe9gionale\r\n"
                              "   Paris, \"Halle\" 5,6 mai\r\n");
    const QByteArray written = test_files::read(path(dir, "MSEN.par"));
    EXPECT_TRUE(test_files::sameBytes(expected, written));

    // Reading the written file gives back an equal value, and writing that value again gives the
    // same bytes.
    auto lu = lireFichierTitre(path(dir, "MSEN.par"));
    ASSERT_TRUE(lu.ok()) << lu.error().message.toStdString();
    EXPECT_EQ(lu.value(), titre);

    ASSERT_TRUE(EnregistreFichierPar(dir.path(), QStringLiteral("MSEN"), lu.value()).ok());
    EXPECT_TRUE(test_files::sameBytes(expected, test_files::read(path(dir, "MSEN.par"))));
}

struct ReadCase {
    const char* name;
    QByteArray bytes;
    bool ok;
    const char* titre;
    const char* dateLieu;
};

// At least two lines are needed. The second may lack its end, lines may end with LF alone, and
// lines after the second are ignored. Fewer than two lines is Malformed, including an empty file.
const ReadCase kReadCases[] = {
    {"two lines", QByteArray("Open\r\nParis\r\n"), true, "Open", "Paris"},
    {"second line without its end", QByteArray("Open\r\nParis"), true, "Open", "Paris"},
    {"empty second line", QByteArray("Open\r\n\r\n"), true, "Open", ""},
    {"two empty lines", QByteArray("\r\n\r\n"), true, "", ""},
    {"lines ended by LF alone", QByteArray("Open\nParis\n"), true, "Open", "Paris"},
    {"further lines ignored", QByteArray("Open\r\nParis\r\nmore\r\n"), true, "Open", "Paris"},
    {"one line", QByteArray("Open\r\n"), false, nullptr, nullptr},
    {"one line without its end", QByteArray("Open"), false, nullptr, nullptr},
    {"empty file", QByteArray(), false, nullptr, nullptr},
};

TEST(FichierTitre, ReadsTheFirstTwoLinesWhole)
{
    for (const ReadCase& c : kReadCases) {
        // Labels any failure with the case's name, since all cases share one test.
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        test_files::write(path(dir, "FJUN.par"), c.bytes);
        auto lu = lireFichierTitre(path(dir, "FJUN.par"));
        ASSERT_EQ(lu.ok(), c.ok);
        if (c.ok)
            EXPECT_EQ(lu.value(), (Fichier_Titre{QString::fromLatin1(c.titre),
                                                 QString::fromLatin1(c.dateLieu)}));
        else
            EXPECT_EQ(lu.error().kind, platform::ErrorKind::Malformed);
    }
}

TEST(FichierTitre, MissingFileIsWrittenFromTheBoxes)
{
    QTemporaryDir dir;
    // With no file present, the values passed in are returned and written; empty values give two
    // empty CRLF lines.
    auto titre = OuvreFichierPar(dir.path(), QStringLiteral("MSEN"), Fichier_Titre{});
    ASSERT_TRUE(titre.ok()) << titre.error().message.toStdString();
    EXPECT_EQ(titre.value(), Fichier_Titre{});
    EXPECT_TRUE(test_files::sameBytes(QByteArray("\r\n\r\n"), test_files::read(path(dir, "MSEN.par"))));
}

TEST(FichierTitre, AShortFileKeepsItsLinesAndTakesOnlyTheMissingOnesFromTheBoxes)
{
    const Fichier_Titre affiche{QStringLiteral("Coupe"), QStringLiteral("Lyon")};
    const struct {
        const char* name;
        QByteArray stored;
        QByteArray written;
        Fichier_Titre shown;
    } cases[] = {
        {"one line", "Ancien titre\r\n", "Ancien titre\r\nLyon\r\n", {QStringLiteral("Ancien titre"), QStringLiteral("Lyon")}},
        {"one line without its end", "Ancien titre", "Ancien titre\r\nLyon\r\n",
         {QStringLiteral("Ancien titre"), QStringLiteral("Lyon")}},
        {"one empty line", "\r\n", "\r\nLyon\r\n", {QString(), QStringLiteral("Lyon")}},
        {"empty file", "", "Coupe\r\nLyon\r\n", affiche},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        test_files::write(path(dir, "MSEN.par"), c.stored);
        auto titre = OuvreFichierPar(dir.path(), QStringLiteral("MSEN"), affiche);
        ASSERT_TRUE(titre.ok()) << titre.error().message.toStdString();
        EXPECT_EQ(titre.value(), c.shown);
        EXPECT_TRUE(test_files::sameBytes(c.written, test_files::read(path(dir, "MSEN.par"))));
    }
}

TEST(FichierTitre, FileOfAnotherCaseIsReadAndRewrittenInPlace)
{
    QTemporaryDir dir;
    test_files::write(path(dir, "MSen.par"), QByteArray("Open\r\nParis\r\n"));
    // Asked for MSEN, the file MSen.par is found and read.
    auto titre = OuvreFichierPar(dir.path(), QStringLiteral("MSEN"), Fichier_Titre{});
    ASSERT_TRUE(titre.ok());
    EXPECT_EQ(titre.value(), (Fichier_Titre{QStringLiteral("Open"), QStringLiteral("Paris")}));

    ASSERT_TRUE(EnregistreFichierPar(dir.path(), QStringLiteral("MSEN"),
                                     Fichier_Titre{QStringLiteral("A"), QStringLiteral("B")})
                    .ok());
    // The write goes into the existing MSen.par, so no second file named MSEN.par appears.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("MSen.par")});
    EXPECT_TRUE(test_files::sameBytes(QByteArray("A\r\nB\r\n"), test_files::read(path(dir, "MSen.par"))));
}

TEST(FichierTitre, LineBreakOrUnencodableTextIsRefusedAndFileKept)
{
    // A CR or LF inside either field, and a character outside the file's one-byte encoding, are
    // each refused.
    const Fichier_Titre refused[] = {
        {QStringLiteral("Coupe\r\nde France"), QStringLiteral("Paris")},
        {QStringLiteral("Coupe"), QStringLiteral("Paris\n")},
        {QStringLiteral("Coupe \u4e2d"), QStringLiteral("Paris")},
    };
    for (const Fichier_Titre& titre : refused) {
        QTemporaryDir dir;
        test_files::write(path(dir, "MSEN.par"), QByteArray("Open\r\nParis\r\n"));
        const platform::Status ecrit = EnregistreFichierPar(dir.path(), QStringLiteral("MSEN"), titre);
        ASSERT_FALSE(ecrit.ok());
        EXPECT_EQ(ecrit.error().kind, platform::ErrorKind::Invalid);
        EXPECT_TRUE(ecrit.error().message.contains(QStringLiteral("MSEN.par")));
        // The file is left byte for byte as it was, and the error is Invalid and names MSEN.par.
        EXPECT_TRUE(test_files::sameBytes(QByteArray("Open\r\nParis\r\n"),
                                          test_files::read(path(dir, "MSEN.par"))));
    }
}

}  // namespace
